#pragma once
// The solution as typeset lines: pieces are collected into the current line,
// lines are broken at the right margin and kept for the screen or the
// printer, then drawn from a scroll position or printed with page breaks,
// all within the drawing context the writer is handed.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "output/Markenplatz.h"
#include "platform/ZahlText.h"
#include "typeset/folienT.h"

using TZeilenliste = std::vector<std::unique_ptr<TListenFolie>>;

// Centimetres per world unit of the figure.
struct TMassstab {
    long double X, Y;
};

// What an output value may be: an integer, a number or a text with markup.
using TAusgabeWert = std::variant<std::int64_t, long double, std::string>;

// Where a screen line stands in the picture when the lines are drawn from
// AbZeile on, in pixels of the context's canvas: top and bottom edge and the
// right end of its content.
struct TZeilenPlatz {
    int Oben = 0;
    int Unten = 0;
    int Rechts = 0;
};

// A line of the figure, collected before it is drawn.
struct TFigurlinie {
    TGeradenstueck Linie;
    bool Hilfslinie = false;
    // A piece of a dimension line: drawn once its label is planned.
    bool Masslinie = false;
};

// A label of the figure to be planned: a quantity's (Wer is the quantity)
// or a corner's letter (Eckname), with its wish; Teil marks a part of a
// longer side, labelled at a dimension line beside it.
struct TMarkenanker {
    const void* Wer = nullptr;
    std::string Eckname;
    TMarkenwunsch Wunsch;
    bool Teil = false;
    // A right angle's dot: its box is the dot's, not its line's, so that it
    // fits inside a small arc.
    bool Punkt = false;
};

// A planned label: its box in world units.
struct TGeplanteMarke {
    const void* Wer = nullptr;
    TMarkenort Ort;
    bool Punkt = false;
};

// The drawing context handed to every writer: the canvas the lines (and the
// foils of the lines) go to, the figure's canvas, the lines written so far,
// the cursor, the page and whether it is paper. The exercise keeps one for
// its screen pictures and makes one for each paper job; nothing else holds
// any of this.
class TAusgabe {
public:
    // Lines on Canvas, the figure on Grafik (null: the figure is computed, not
    // drawn). The page is Canvas's size. Both must outlive the context.
    explicit TAusgabe(TCanvas& Canvas, TCanvas* Grafik = nullptr);
    TAusgabe(const TAusgabe&) = delete;
    TAusgabe& operator=(const TAusgabe&) = delete;

    TCanvas& Canvas;
    TCanvas* Grafik;
    // Type size in points of all solution output, quantity names and labels.
    int Grundgroesse = 10;
    // Indent in points of every finished line.
    int Einzug = 0;
    // Size of the output surface in pixels (solution picture, or paper page).
    int Seitenbreite = 0;
    int Seitenhoehe = 0;
    // Vertical cursor: bottom edge of the line placed last.
    int ZeilenY = 0;
    // The finished lines: the screen's, or the paper's.
    TZeilenliste Zeilen;
    // The line being filled; never null.
    std::unique_ptr<TListenFolie> AktuelleZeile;
    // Paper: ZeigeZeilen draws nothing, labels are not searched, the figure's
    // lowest point is kept.
    bool DruckModus = false;
    // On paper: a text (with markup) written at the top of every page that
    // DruckeZeilen begins; empty for none.
    std::string Seitenkopf;
    // The figure's scale, its lowest device y drawn on paper, and the device
    // pixels it is moved down (a sheet's head stands above it).
    TMassstab Massstab = {1.0L, 1.0L};
    // On paper, the figure drawn this many times smaller than its scale
    // (where it would not fit its part of a page); the scale it states is
    // the product.
    int Verkleinerung = 1;
    int GrafikUnterkante = 0;
    int GrafikVersatzY = 0;
    // On paper, the figure stands where it is and its labels keep within the
    // page's width (a part of a page moves its figure to fit them instead).
    bool MarkenInDerSeite = false;
    // How the solution writes: computed values rounded to this many decimals
    // (1 to 4; given values stay as given), each theorem first as learned.
    int Nachkommastellen = 2;
    bool AnsatzZeigen = true;
    // The note that the solution computes with unrounded values stands in
    // Zeilen already.
    bool RundungGenannt = false;

    // Finishes the current line (also an empty one) into Zeilen.
    void NeueZeile();
    // Appends F to the current line, breaking the line first when F would pass
    // the right margin; an F as wide as the page is dropped. Null does nothing.
    void FolieAusgeben(std::unique_ptr<TFolie> F);

    // An integer as digits, a number through ZahlText (as a double), a string
    // through TextFolie (an unclosed markup group writes nothing).
    void Schreibe(const TAusgabeWert& Wert);
    void Schreibe(int Wert);
    void Schreibe(long Wert);
    void Schreibe(long long Wert);
    void Schreibe(double Wert);
    void Schreibe(long double Wert);
    void Schreibe(const std::string& Wert);
    void Schreibe(const char* Wert);
    // Schreibe, then NeueZeile.
    template <typename T> void SchreibeZeile(const T& Wert)
    {
        Schreibe(Wert);
        NeueZeile();
    }
    // Only a string is written, underlined; anything else writes nothing.
    void SchreibeUnterstrichen(const TAusgabeWert& Wert);
    void SchreibeUnterstrichen(const std::string& Wert);
    void SchreibeUnterstrichen(const char* Wert);
    // SchreibeUnterstrichen, then NeueZeile in every case.
    void SchreibeUeberschrift(const TAusgabeWert& Wert);
    void SchreibeUeberschrift(const std::string& Wert);
    void SchreibeUeberschrift(const char* Wert);
    // One character foil; a Greek letter for codes above 1000.
    void SchreibeZeichen(std::uint16_t Code);

    // Draws the lines from index AbZeile on, from the top of Canvas. The
    // caller clears the picture first. Does nothing on paper.
    void ZeigeZeilen(int AbZeile);
    // Where line Zeile stands when the lines are drawn from AbZeile on (AbZeile <= Zeile).
    TZeilenPlatz ZeilenPlatz(int Zeile, int AbZeile) const;
    // The smallest first line from which line Zeile is drawn wholly inside
    // the picture's height Seitenhoehe; Zeile itself when it is taller.
    int ErsteZeileMitSichtbarer(int Zeile) const;
    // Prints all lines from the current ZeilenY on, with page breaks. Does
    // nothing on screen.
    void DruckeZeilen();
    // Printed lines closer together: the least step 21 pixels at 96 dpi
    // (about single spacing) instead of 30, the lead 6 instead of 10 or 15.
    bool Eng = false;
    // How far down the lines reach when printed from ZeilenY 0 on one
    // endless page, spaced closer or not.
    int Druckhoehe(bool MitEng) const;
    // Empties Zeilen.
    void ZeilenLoeschen();

    // The figure of the last drawing: while Sammeln, sides and arcs are
    // collected here instead of drawn, and each label's anchor with them;
    // then every line and arc is drawn once and the labels' places planned
    // (Marken), which screen, paper and pictures draw at.
    bool Sammeln = false;
    // Draws nothing: the figure and its labels only planned, to measure them.
    bool Unsichtbar = false;
    std::vector<TFigurlinie> Figurlinien;
    std::vector<TKreisbogen> Figurboegen;
    std::vector<TMarkenanker> Anker;
    std::vector<TKasten> Belegt;
    std::vector<TGeplanteMarke> Marken;
    // Points the labels are set smaller than usual, where the figure is too
    // crowded for them (see Markengroesse).
    int Markenkleiner = 0;
    // Forgets the figure, its anchors and its plan.
    void FigurLeeren();
    // The planned label of Wer, or null.
    const TGeplanteMarke* Geplant(const void* Wer) const;
};

// The left margin of printed lines, in pixels of C.
int DruckRandLinks(const TCanvas& C);

