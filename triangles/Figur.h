#pragma once
// The true figure of an exercise. A sketch gives the arrangement (which side
// lies where, the orientation, where a point divides a side); the figure is
// the sketch moved until the given values hold. Newton's method started from
// the sketch's own parameters finds the solution nearest the sketch, so an
// angle that is obtuse in the true figure comes out obtuse, not as its
// acute twin of the law of sines.

#include "output/Grafik.h"

#include <functional>
#include <optional>
#include <vector>

// One measure of the figure: the distance of points P and Q, or (R >= 0) the
// angle at Q swept counter-clockwise from the ray towards P to the ray
// towards R, in degrees (0 to 360), the way the angle arcs are drawn.
struct TMass {
    int P = 0;
    int Q = 0;
    int R = -1;
};

long double Miss(const std::vector<TPunkt>& Punkte, const TMass& M);

// A sketch with its free parameters: Aufbau turns parameters into the
// points, Start holds the sketch's own parameters.
struct TSkizze {
    std::function<std::vector<TPunkt>(const std::vector<long double>&)> Aufbau;
    std::vector<long double> Start;
};

// Right angle at C: points A, B, C and F, the foot of the altitude from C.
// Parameters: the length of AB and the angle at A; A and the direction of AB
// stay as sketched.
TSkizze RechtwinkligeSkizze(TPunkt A, TPunkt B, TPunkt C);
// Any triangle: points A, B, C. Parameters: the length of AB and C in the
// frame of AB.
TSkizze AllgemeineSkizze(TPunkt A, TPunkt B, TPunkt C);
// The subdivided triangle: points P1, P2, P3, P4 on P1P3, and F, the foot of
// the altitude from P4 on P1P2. Parameters: the length of P1P2, P3 in the
// frame of P1P2 and where P4 divides P1P3.
TSkizze UnterteilteSkizze(TPunkt P1, TPunkt P2, TPunkt P3, TPunkt P4);

struct TBedingung {
    TMass Mass;
    long double Wert;
};

// The points whose measures take the given values, as many conditions as
// the sketch has parameters; none when Newton's method does not converge.
std::optional<std::vector<TPunkt>> Anpassen(const TSkizze& Skizze, const std::vector<TBedingung>& Bedingungen);

// Where the figure is drawn: the points divided by Teiler (the scale 1 : Teiler)
// and moved into the picture's world window.
struct TZeichnung {
    std::vector<TPunkt> Punkte;
    int Teiler = 1;
};

// Draws the true points at true centimetres if they fit into the picture,
// otherwise at the smallest whole scale 1 : n that fits; the lower left
// corner of their box goes where the sketch's was, moved back into the
// picture where needed. Room is left under a scaled figure for its scale,
// and UntenFrei (cm) under every figure as far as the picture's height
// allows (the dimension lines of parts of its base).
TZeichnung Einpassen(const std::vector<TPunkt>& Wahr, const std::vector<TPunkt>& Skizze, long double UntenFrei = 0);

// A fixed label place beside the segment P-Q of the sketch, carried to the
// segment P2-Q2 of the drawing: the same fraction along it and the same
// distance beside it.
TPunkt Uebertrage(TPunkt Marke, TPunkt P, TPunkt Q, TPunkt P2, TPunkt Q2);
