#pragma once
// What the web page does with an exercise, as the window does it: start one,
// click a label, choose an offer, answer, undo, hint, model solution, and the
// state the page shows, as JSON. It holds the only binding of the page to
// TAufgabe; the desktop's reference texts for the browser tests are made
// through it as well, so both sides read the same.

#include "triangles/Aufgabe.h"

#include <cstdint>
#include <string>
#include <vector>

// A text as a JSON string (quotes, backslashes and control characters
// escaped), and a list of texts as a JSON array: what the page reads.
std::string Json(const std::string& T);
std::string Json(const std::vector<std::string>& Liste);

class TCanvas;
class TFolie;

// A solution line as text: text runs as they stand, symbols as their
// Unicode letters, brackets as ( ), a root sign as "√".
std::string Zeilentext(const TFolie& Zeile);

class TWebAufgabe {
public:
    TWebAufgabe(TCanvas& Loesung, TCanvas& Figur);

    // Typ counts from 0 (as Katalog), Nr from 1.
    void Starte(int Typ, int Nr);
    void NeueZahlen(int Typ, std::uint32_t Zufall);

    // Draws the solution from line AbZeile (clipped to where scrolling ends).
    void ZeigeLoesung(int AbZeile);
    int ErsteZeile() const { return AbZeile; }

    // The labels' menu: a click on figure pixel (X, Y) or on a quantity's
    // label; the offers' captions. Without offers the hint says why.
    std::vector<std::string> Klick(int X, int Y);
    std::vector<std::string> KlickAuf(const std::string& Name);
    // Chooses offer I of the last click: "angewandt", "frage" or "nichts".
    std::string Waehle(int I);
    // The pupil's value for the waiting line; the message beside the field.
    std::string Antworte(const std::string& Text);
    void SelbstRechnen(bool An);
    // Decimals of computed values (1 to 4) and the theorem first; the
    // solution is written anew in that way.
    void Schreibweise(int Stellen, bool Ansatz);
    bool Rueckgaengig();
    void Tipp();
    // One step of the model solution; false when none is left.
    bool MusterSchritt();
    void MusterRest();
    // The model solution's next step: quantity and the caption of its offer.
    std::vector<std::string> NaechsterSchritt();

    std::vector<std::string> Zeilentexte() const;
    // Lines, quantities with their labels, the hint, the question, the score.
    std::string Zustand();

    TAufgabe& Aufgabe() { return A; }

private:
    void Neu();
    TAufgabe A;
    std::vector<TAufgabe::TAngebot> Menue;
    PFormel LetzterTipp;
    std::string Hinweis;
    std::string Meldung; // beside the answer field
    int AbZeile = 0;
};
