#pragma once
// One exercise and everything done with it: start it from the catalogue, draw
// its figure and its solution on the canvases it is handed, offer the theorem
// applications for a clicked label, apply one, tell the state of every
// quantity, and print figure and solution on any canvas with a page size.
// The window, the command line, the tests and the benchmarks all work
// through it; none of them repeats its steps.

#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "triangles/Antwort.h"
#include "triangles/Beispiele.h"
#include "triangles/Diagnose.h"
#include "triangles/Dreiecke.h"
#include "triangles/Formeln.h"
#include "triangles/Groessen.h"
#include "triangles/Loesungsschritt.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCanvas;

class TAufgabe {
public:
    // A theorem application offered for an unknown quantity, as a menu shows it.
    struct TAngebot {
        std::string Beschriftung;
        // An offer of a replaced exercise does nothing.
        std::weak_ptr<TFormel> Formel;
    };

    // Loesung is the solution picture, Figur the figure picture: labels are
    // searched and clicked there. Both must outlive the exercise. The figure's
    // scale follows from Figur's size and resolution.
    TAufgabe(TCanvas& Loesung, TCanvas& Figur);
    ~TAufgabe();
    TAufgabe(const TAufgabe&) = delete;
    TAufgabe& operator=(const TAufgabe&) = delete;

    // Clears both pictures and draws example Nr of the catalogue's type Typ
    // (an index of Katalog): sides, arcs, labels and "Gegeben:". A Typ outside
    // the catalogue draws the triangles already there again. No application
    // is applied afterwards.
    void Starte(int Typ, int Nr);

    // The same for new numbers: random given values for the type, in the
    // arrangement of one of its examples, drawn from the seed Zufall (the same
    // seed gives the same values), with "Zahlen Nr. <Zufall>" in a corner of
    // the figure. A Typ outside the catalogue draws the triangles already there.
    void StarteMitNeuenZahlen(int Typ, std::uint32_t Zufall);
    // The seed of the new numbers on show; empty for an example of the catalogue.
    std::optional<std::uint32_t> Zufallszahl() const;

    // Clears the solution picture and draws the solution lines from line
    // AbZeile on, from its top.
    void ZeigeLoesung(int AbZeile);
    // Writes the screen lines again, broken for the solution picture's width,
    // when they were broken for another one.
    void Umbrechen();
    // The number of solution lines on screen.
    int Zeilenanzahl() const;
    // The solution lines on screen.
    const TZeilenliste& Zeilen() const { return Bildschirm.Zeilen; }
    // The drawing context of the screen pictures, for drawing parts of the
    // exercise on its own (tests, benchmarks).
    TAusgabe& Ausgabe() { return Bildschirm; }
    // Where screen line Zeile stands in the solution picture when the lines
    // are shown from AbZeile on.
    TZeilenPlatz ZeilenPlatz(int Zeile, int AbZeile);
    // The smallest first line from which the last line is wholly in the
    // solution picture: where scrolling ends, with the last line at the bottom.
    int LetzteErsteZeile();

    // The applications that yield the unknown quantity whose label lies
    // under figure pixel (X, Y), from its known quantities; empty if none.
    std::vector<TAngebot> Angebote(int X, int Y);
    // The same for a click on the middle of G's label.
    std::vector<TAngebot> Angebote(const TGroesse& G);
    // Applies the offer: a defined value becomes a step of the solution and
    // makes the quantity known; the screen then shows its line and its label
    // green (an undefined one only its line). Answers whether the value was
    // defined. The caller shows the solution.
    bool Anwenden(const TAngebot& Angebot);

    // The switch "Ergebnis selbst ausrechnen": a chosen theorem first asks
    // for the pupil's value.
    bool SelbstRechnen = false;
    // How the solution is written, on screen and on paper: computed values
    // rounded to Nachkommastellen decimals (1 to 4), each theorem first as
    // learned. Set them through Schreibweise once lines are written.
    int Nachkommastellen = 2;
    bool AnsatzZeigen = true;
    // Sets both and writes the screen's solution anew in that way (a waiting
    // question stays). The caller shows the solution.
    void Schreibweise(int Nachkommastellen, bool AnsatzZeigen);
    // Pixels of the solution picture kept free at the end of the line that
    // waits for the pupil's value: the answer field stands there.
    int AntwortRaum = 0;

    enum class TWahl { Angewandt, Frage, Nichts };
    // A chosen offer: applied at once (Anwenden), or with SelbstRechnen its
    // line is written up to " = " as the last screen line and waits for the
    // pupil's value (Antworte). Nichts when the offer is gone or its value is
    // not defined. The caller shows the solution.
    TWahl Waehle(const TAngebot& Angebot);
    // The application waiting for the pupil's value, or null.
    PFormel Frage() const { return Offen; }
    // The screen line that waits for the value (its last one when it wraps).
    int FragenZeile() const { return Zeilenanzahl() - 1; }
    struct TAntwort {
        TUrteil Urteil;
        // The line was written: right, or wrong a second time and shown.
        bool Geschrieben;
        // For a wrong value: the typical mistake that gives it, if one does.
        std::optional<TDiagnose> Diagnose;
    };
    // The pupil's value for the waiting application. A right one writes the
    // line; a wrong one leaves a second try, and after that the line is
    // written with the right value. Neither a text that is no number nor a
    // value rounded to fewer decimals counts as a try.
    TAntwort Antworte(const std::string& Text);
    // Takes the waiting line away; nothing is counted.
    void FrageVerwerfen();

    // How the applied steps came about: the pupil's value right at the first
    // try, right after help (the second try, or shown), or not asked for.
    struct TWertung {
        int ErsterVersuch = 0;
        int NachHilfe = 0;
        int OhneEigeneRechnung = 0;
        // Wrong values whose mistake was recognised, by kind (TFehlerArt).
        std::array<int, FehlerArten> Fehler{};
    };
    TWertung Wertung() const;
    // What the mistake diagnosis needs of the waiting application; its
    // value shown with Stellen decimals.
    TDiagnoseSchritt DiagnoseSchritt(const TFormel& F, int Stellen) const;

    // Every quantity of the exercise once, in triangle order (right-angle
    // marks too), with its state.
    std::vector<PGroesse> Groessen() const;
    // Every theorem application of the exercise, in triangle order.
    std::vector<PFormel> Formeln() const;

    // Takes back the last applied application: its line goes, its quantity is
    // unknown again, every label stays where it was. Answers false when
    // nothing is applied. The caller shows the solution.
    bool Rueckgaengig();

    // An exercise has been drawn (there is something to print).
    bool Gezeichnet() const { return Dreiecke.Count() > 0; }

    // There are quantities and none is unknown any more. The line that says
    // so stands under the solution once the last quantity is computed.
    bool Geloest() const;

    // The quantity whose label lies under figure pixel (X, Y), or null.
    PGroesse GroesseBei(int X, int Y) const;
    // Points at G's label (a hint): Hinweisrahmen gives the frame to draw over
    // the figure until G is known or the exercise is drawn again.
    void RahmeEin(const TGroesse& G);
    std::optional<TRechteck> Hinweisrahmen() const;
    // The catalogue's type last started (an index of Katalog), -1 for none.
    int GestartetTyp() const { return GestarteterTyp; }

    // The remaining steps the shortest way: fewest lines, on a tie the
    // theorems met first at school. Empty when solved or when the known
    // quantities do not suffice.
    std::vector<PFormel> Musterloesung() const;

    // A hint: the first step of the model solution, whose result can be
    // computed now; null when there is none.
    PFormel Tipp() const;

    // The unknown quantities that must be known before G can be computed, on
    // the cheapest route to it; empty when G is known, computable now or
    // out of reach.
    std::vector<PGroesse> ErstZuBerechnen(const PGroesse& G) const;

    // The printout on Papier, whose size is the page size: the head
    // (Bezeichnung), the figure at its centimetre size with its labels as
    // they stand (one still to compute framed), below it "Gegeben:", every
    // step of the solution and, once solved, the line that says so (with the
    // score when the pupil computes), with page breaks. The screen is left alone. Answers
    // the lower edge of the last line, in pixels of Papier's last page.
    int Drucke(TCanvas& Papier);
    // The same into the paper job's context P (its canvas is the paper), which
    // keeps the printed lines.
    int Drucke(TAusgabe& P);

    // "Rechtwinkliges Dreieck, Beispiel 2" or "Allgemeines Dreieck, Zahlen
    // Nr. 4711": the exercise type and example or seed; "Dreieck" for
    // triangles built by hand.
    std::string Bezeichnung() const;

    // A worksheet on Papier, one page: the title line Titel, "Name: … Datum:
    // …", the task, the figure at its centimetre size (or its scale) in black
    // with each given value written at its label and each sought name framed,
    // "Gegeben:" and "Gesucht:" with the units, and room to write below. Every
    // drawing setting of Papier is set first, so a sheet looks the same
    // whatever was drawn on Papier before. The labels are planned on the
    // paper; the screen is left alone.
    void DruckeArbeitsblatt(TCanvas& Papier, const std::string& Titel);
    void DruckeArbeitsblatt(TAusgabe& P, const std::string& Titel);
    // Its answer key: "Lösung zu " Titel, the task and the same figure, then
    // the model solution and the table "Ergebnisse:" of every sought value,
    // with page breaks, each further page headed with the key's title; at
    // about single spacing where that keeps it on one page. The exercise is
    // solved afterwards.
    // Answers the lower edge of its last line, in pixels of Papier's last page.
    int DruckeLoesungsblatt(TCanvas& Papier, const std::string& Titel);
    int DruckeLoesungsblatt(TAusgabe& P, const std::string& Titel);
    // A sheet on a part of a page (Teil: a half or a quarter, its size the
    // part's): the title, "Name: … Datum: …" where asked for, the task (each
    // broken to the part's width), the seed of new numbers, and the figure
    // with the given values at their labels and the sought ones framed, at
    // its centimetre size or 1 : n of it where that would not leave a quarter
    // of the part to write in ("Maßstab 1 : n" under it). A part wide
    // enough has "Gegeben:" and "Gesucht:" right of the figure. Nothing is
    // drawn outside the part. Answers the lower edge of what was drawn.
    int DruckeTeilblatt(TCanvas& Teil, const std::string& Titel, bool MitNamenszeile = true);

    TDreiecke Dreiecke;
    TMassstab Massstab;

    // The solution: the applied steps, in order. Screen, paper, pictures and
    // keys are written from it; nothing applies a theorem again.
    const std::vector<TLoesungsschritt>& Schritte() const { return Loesung; }
    // The applications of the steps, in order.
    std::vector<PFormel> AngewandteFormeln() const;
    // Forgets the last step and makes its quantity unknown again, drawing
    // nothing (its lines stay): to measure one step again and again.
    void LetztenSchrittVergessen();

private:
    // The screen context up to date with the pictures' size and the scale.
    void Einrichten();
    // Clears both pictures, builds the exercise (Typ outside the catalogue:
    // keeps the triangles there) and draws it.
    void Zeichne(int Typ, int Nr, const TVorgabe& Vorgabe);
    // "Zahlen Nr. ..." in the first corner of the figure picture that is free;
    // on paper right under the figure, at its right end.
    void SchreibeZufallszahl(TAusgabe& K);
    // The figure picture cleared and the figure drawn again with its labels.
    void FigurNeuZeichnen();
    // Moves the figure on screen so that it and its labels stand in the
    // middle of the picture.
    void MitteFigur();
    // A sheet's labels planned on P's figure and drawn black, each with its
    // value where it is known, a sought one framed, and the corners' letters.
    void BeschrifteBlattfigur(TAusgabe& P);

    std::optional<std::uint32_t> Zufall;
    // The quantity a hint points at.
    std::weak_ptr<TGroesse> Gerahmt;
    // The top left corner of the seed's text, in world units.
    TPunkt ZufallsOrt;
    // A paper job's context P: paper mode, this exercise's scale and type size.
    void AufsPapier(TAusgabe& P) const;
    // Moves P's figure down so that its top corner stands a little below a
    // head that ends at Y.
    void FigurUnterDenKopf(TAusgabe& P, int Y) const;
    // Once solved: "Alle Größen sind berechnet.", with the score when the
    // pupil computes.
    void SchreibeAbschluss(TAusgabe& K) const;
    // Worksheet (MitLoesung false) or answer key.
    int DruckeBlatt(TAusgabe& P, const std::string& Titel, bool MitLoesung);

    enum class TSchritt { OhneEigeneRechnung, ErsterVersuch, NachHilfe };
    // The screen's lines written anew from the steps ("Gegeben:", the steps,
    // the solved line, a waiting question), in the current width and way.
    void LoesungNeuSchreiben();
    // Applies F and records how, then writes it on screen (ZeigeSchritt).
    bool Anwenden(const PFormel& F, TSchritt Art);
    // The one apply: S becomes the last step, its quantity takes its value;
    // nothing is drawn.
    void Uebernimm(const TLoesungsschritt& S, TSchritt Art);
    // The screen's writer of the last step: its line, its label green, and
    // when that solves the exercise the line that says so (with the score
    // when the pupil computes).
    void ZeigeSchritt(const TLoesungsschritt& S);
    // The steps of the solution, and for each how it came about.
    std::vector<TLoesungsschritt> Loesung;
    std::vector<TSchritt> Arten;
    // The application waiting for the pupil's value, the wrong tries so far,
    // and the number of screen lines before its unfinished line.
    PFormel Offen;
    int Versuche = 0;
    // Recognised mistakes of the exercise so far, by kind.
    std::array<int, FehlerArten> Fehler{};
    std::size_t ZeilenVorFrage = 0;
    // Writes S's line up to " = " as the line that waits for the pupil's value.
    void SchreibeFrage(const TLoesungsschritt& S);
    // The width the screen lines are broken for.
    int Zeilenbreite = 0;

    TCanvas& Loesungsbild;
    TCanvas& Figur;
    // The drawing context of the two pictures; its lines are the solution on screen.
    TAusgabe Bildschirm;
    // Loesung has been cleared and nothing drawn on it since: a new exercise
    // clears it, and the window shows its solution right after.
    bool LoesungWeiss = false;
    // The exercise of the catalogue last started, for undo; -1 for triangles
    // built by hand.
    int GestarteterTyp = -1;
    int GestartetesBeispiel = 0;
    TVorgabe GestarteteVorgabe;
};
