#pragma once
// What a generator of the catalogue builds its exercise with: quantities
// with their arcs and label places, the sketch fitted to the given values,
// and the triangles put in place of the previous exercise's. A type's file
// needs this header alone.

#include "triangles/Beispiele.h"
#include "triangles/Dreiecke.h"
#include "triangles/Figur.h"

#include <memory>
#include <string>
#include <vector>

// A quantity named Name, nothing given.
PGroesse Neu(const std::string& Name);
// The same with the radius of its angle arc.
PGroesse MitRadius(const std::string& Name, long double Radius);
// The same with its label fixed at X, Y of the sketch.
PGroesse MitMarke(const std::string& Name, long double X, long double Y);
// The right angle's mark, 90 degrees.
PGroesse RechterWinkel();

// Dreiecke holds D alone, drawn at 1 : Teiler.
void Ersetze(TDreiecke& Dreiecke, std::unique_ptr<TDreieck> D, int Teiler);

// To Stellen decimals; as a decimal constant of the program would be (7.35L),
// so the solution writes it as given.
long double Gerundet(long double Wert, int Stellen);

// A quantity and what it measures in the figure.
struct TRolle {
    PGroesse G;
    TMass Mass;
};

// The sketch fitted to the given values among the roles, each role's
// quantity told its true value, and the points placed in the picture. Without
// given values (or should the fit fail) the sketch is drawn as it stands;
// Skizze then holds the sketch's own points, Zeichnung the drawn ones, with
// the points the sketch's parameters add (a foot of an altitude) after the corners.
// A Vorgabe first replaces the given values, or gives them its shape's.
struct TFigur {
    std::vector<TPunkt> Skizze;
    TZeichnung Zeichnung;

    // A fixed label of the segment I-J keeps its place beside it.
    void Verschiebe(const PGroesse& G, int I, int J) const;
};

// S's points with Ecken in place of its first ones, fitted to the given
// values of Rollen (or Vorgabe's), UntenFrei cm kept free under the figure.
TFigur Figur(TSkizze S, const std::vector<TPunkt>& Ecken, const std::vector<TRolle>& Rollen,
             const TVorgabe& Vorgabe, long double UntenFrei = 0);

// Under a base with parts: their dimension line and its labels (cm).
inline constexpr long double TeilRaum = 0.9L;

// The right triangle of types 1 to 3: points A, B, C, F.
std::vector<TRolle> RechtwinkligeRollen(PGroesse a, PGroesse b, PGroesse c, PGroesse alpha, PGroesse beta,
                                        PGroesse Rechts);
