#pragma once
// The solution as data: one step per applied theorem (the application, the
// quantity it yields, the numbers put in, the value, exact or rounded).
// Applying a theorem makes a step; the writers below turn a step into its
// line, on screen and on paper alike, without computing anything again.

#include "output/Ausgabe.h"
#include "terms/Terme.h"
#include "triangles/Formeln.h"
#include "triangles/Groessen.h"

#include <vector>

struct TLoesungsschritt {
    // The theorem bound to its quantities.
    PFormel Formel;
    // The quantity it yields.
    PGroesse Groesse;
    // The inputs' values, in the theorem's order.
    std::vector<long double> Eingaben;
    // The formula with those values.
    PTerm Eingesetzt;
    // The value the line shows; not defined: "nicht definiert", nothing known.
    long double Wert = 0;
    bool Definiert = false;
    // Shown with " = "; otherwise rounded, with " ≈ ".
    bool Genau = false;
};

// The step of F from its inputs' current values; sets no value.
TLoesungsschritt Berechne(const PFormel& F);

// The line up to its value: name (once, see TGroesse::SchreibeName), formula,
// the formula with the numbers.
void SchreibeAnsatz(TAusgabe& K, const TLoesungsschritt& S);
// The whole line: its value with the unit (or "nicht definiert") and the
// theorem's name; after a law of sines for an angle, a line on the other
// angle where one fits too.
void SchreibeSchritt(TAusgabe& K, const TLoesungsschritt& S);
