#pragma once
// Theorem applications: one theorem bound to the quantities it uses and the
// quantity it yields, with its formula as a term in the inputs' names.

#include "terms/Terme.h"
#include "triangles/Groessen.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

using PGroesse = std::shared_ptr<TGroesse>;

class TFormel;
using PFormel = std::shared_ptr<TFormel>;

class TFormel : public std::enable_shared_from_this<TFormel> {
public:
    // E2 and E3 may be null; null inputs stand at the end.
    TFormel(const std::string& Name, int Rang, PGroesse E1, PGroesse E2, PGroesse E3, PGroesse Ergebnis);

    std::string Name;
    // When a class meets the theorem, for the model solution's ties: 0 angle
    // sum and sums of parts, 1 the right triangle's sides (Pythagoras, the
    // altitude and leg theorems), 2 sine, cosine and tangent, 3 the laws of
    // sines and cosines. A way's ranks never outweigh one line.
    int Rang = 0;
    std::array<PGroesse, 3> Eingaben; // inputs 1..3 at index 0..2
    int Anzahl = 0;                   // inputs that are not null
    PGroesse Ergebnis;
    PTerm Term;       // in the inputs' names
    PTerm Eingesetzt; // with the inputs' values, rebuilt on every application
    // The law of sines for an angle: inputs a side, its opposite angle and
    // the side opposite the result. The arcsine and its supplement may
    // both fit; the line after it then names the other one.
    bool SinussatzFuerWinkel = false;

    // Every input is known.
    bool Anwendbar() const;
    // Builds Eingesetzt from the inputs' current values.
    void Einsetzen();
    // The value the solution line shows; Ok tells whether it is defined.
    long double Ergebniswert(bool& Ok);
    // The menu caption: "Sinussatz auf a, α und b anwenden".
    std::string Beschriftung() const;
};

// Appends T's typeset form at K's type size to K's current line, with a
// small gap before it.
void SchreibeTerm(TAusgabe& K, const PTerm& T);

// True if any of the four is null.
bool Unvollstaendig(const PGroesse& A, const PGroesse& B, const PGroesse& C, const PGroesse& D);

// The builders. The last argument is the result; each returns null when any
// argument is null.
PFormel Summe(PGroesse A, PGroesse B, PGroesse C);
PFormel Differenz(PGroesse A, PGroesse B, PGroesse C);
PFormel Winkelsumme(PGroesse A, PGroesse B, PGroesse C);
PFormel Nebenwinkel(PGroesse A, PGroesse B);
PFormel PythagorasHypotenuse(PGroesse A, PGroesse B, PGroesse C);
PFormel PythagorasKathete(PGroesse A, PGroesse B, PGroesse C);
PFormel HoehensatzHoehe(PGroesse A, PGroesse B, PGroesse C);
PFormel HoehensatzAbschnitt(PGroesse A, PGroesse B, PGroesse C);
PFormel KathetensatzKathete(PGroesse A, PGroesse B, PGroesse C);
PFormel KathetensatzHypotenuse(PGroesse A, PGroesse B, PGroesse C);
PFormel KathetensatzAbschnitt(PGroesse A, PGroesse B, PGroesse C);
PFormel SinusGegenkathete(PGroesse A, PGroesse B, PGroesse C);
PFormel SinusHypotenuse(PGroesse A, PGroesse B, PGroesse C);
PFormel SinusWinkel(PGroesse A, PGroesse B, PGroesse C);
PFormel CosinusAnkathete(PGroesse A, PGroesse B, PGroesse C);
PFormel CosinusHypotenuse(PGroesse A, PGroesse B, PGroesse C);
PFormel CosinusWinkel(PGroesse A, PGroesse B, PGroesse C);
PFormel TangensGegenkathete(PGroesse A, PGroesse B, PGroesse C);
PFormel TangensAnkathete(PGroesse A, PGroesse B, PGroesse C);
PFormel TangensWinkel(PGroesse A, PGroesse B, PGroesse C);
PFormel SinussatzSeite(PGroesse A, PGroesse B, PGroesse C, PGroesse D);
PFormel SinussatzWinkel(PGroesse A, PGroesse B, PGroesse C, PGroesse D);
PFormel CosinussatzSeite(PGroesse A, PGroesse B, PGroesse C, PGroesse D);
PFormel CosinussatzWinkel(PGroesse A, PGroesse B, PGroesse C, PGroesse D);
