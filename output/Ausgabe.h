#pragma once
// The solution as typeset lines: pieces are collected into the current line,
// lines are broken at the right margin and kept for the screen or the
// printer, then drawn from a scroll position or printed with page breaks.
// Also the output settings shared by all writers.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/ZahlText.h"
#include "typeset/folienT.h"

class TCanvas;

// The output context of the one exercise being worked on. It stays global
// because every writer (quantities, theorem applications, "Gegeben:") and
// every foil writes and measures through it; TAufgabe points it at its own
// canvases at the start of every call and gives the screen back after
// printing, so nothing outside the exercise object sets it; the screen lines
// are the exercise's own and handed in the same way. Handing it all down
// as an object is the next step.

// Type size in points of all solution output, quantity names and labels.
extern int Grundgroesse;
// Indent in points of every finished line.
extern int Einzug;
// Size of the output surface in pixels (solution picture, or printer page).
extern int Seitenbreite;
extern int Seitenhoehe;
// Vertical cursor: bottom edge of the line placed last.
extern int ZeilenY;
using TZeilenliste = std::vector<std::unique_ptr<TListenFolie>>;
// The screen lines of the exercise being worked on: each exercise hands its
// own list, so one drawn aside (a class set) leaves the window's alone.
// Without one, the output's own list.
TZeilenliste& BildschirmZeilen();
// Makes Liste the screen lines; null gives the output's own list back.
void SetzeBildschirmZeilen(TZeilenliste* Liste);
extern TZeilenliste DruckZeilen;
// The line being filled; never null.
extern std::unique_ptr<TListenFolie> AktuelleZeile;
// True while a printout is produced: lines go to DruckZeilen, ZeigeZeilen is off.
extern bool DruckModus;
// While printing: a text (with markup) written at the top of every page that
// DruckeZeilen begins; empty for none.
extern std::string DruckSeitenkopf;

// Back to the start values: empty lists, a fresh line, Grundgroesse 10,
// everything else 0 / false. For the start of a test.
void AusgabeZuruecksetzen();

// Makes Bild the output surface: AusgabeCanvas points at it and takes over
// the font of the previous one, the page size is Bild's, Bild is filled white.
void AusgabeBeginnen(TCanvas& Bild);

// Finishes the current line (also an empty one) into the list of the mode.
void NeueZeile();
// Appends F to the current line, breaking the line first when F would pass
// the right margin; an F as wide as the page is dropped. Null does nothing.
void FolieAusgeben(std::unique_ptr<TFolie> F);

// What Schreibe takes: an integer, a number or a text with markup.
using TAusgabeWert = std::variant<std::int64_t, long double, std::string>;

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
template <typename T> void SchreibeZeile(const T& Wert);
void SchreibeZeile(const TAusgabeWert& Wert);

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

// Draws the screen lines from index AbZeile on, from the top of AusgabeCanvas.
// The caller clears the picture first. Does nothing while printing.
void ZeigeZeilen(int AbZeile);
// Where screen line Zeile stands in the picture when the lines are drawn from
// AbZeile on (AbZeile <= Zeile), in pixels of AusgabeCanvas: top and bottom
// edge and the right end of its content.
struct TZeilenPlatz {
    int Oben = 0;
    int Unten = 0;
    int Rechts = 0;
};
TZeilenPlatz BildschirmZeilenPlatz(int Zeile, int AbZeile);
// The smallest first line from which screen line Zeile is drawn wholly inside
// the picture's height Seitenhoehe; Zeile itself when it is taller.
int ErsteZeileMitSichtbarer(int Zeile);

// Prints all printer lines from the current ZeilenY on, with page breaks.
// Does nothing outside printing.
void DruckeZeilen();
// The left margin of printed lines, in pixels of AusgabeCanvas.
int DruckRandLinks();

void BildschirmZeilenLoeschen();
void DruckZeilenLoeschen();

template <typename T> void SchreibeZeile(const T& Wert)
{
    Schreibe(Wert);
    NeueZeile();
}
