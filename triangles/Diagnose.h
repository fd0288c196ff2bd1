#pragma once
// The mistake behind a wrong own value: the value is compared with what the
// typical mistakes give for this very step (calculator in RAD or GRAD mode,
// sine, cosine and tangent or the sides of a ratio swapped, 90° or 180° minus
// the angle, rounded too early, root or square forgotten, a side of another
// triangle). Pure: a step and a typed value in, a diagnosis or none out.

#include "terms/Terme.h"

#include <optional>
#include <string>
#include <vector>

enum class TFehlerArt {
    Bogenmass,        // calculator in RAD
    Neugrad,          // calculator in GRAD (gon)
    FunktionVertauscht, // sin, cos, tan (or their inverses) swapped
    SeitenVertauscht, // numerator and denominator (opposite and adjacent) swapped
    Komplement,       // 90° minus the angle
    Supplement,       // 180° minus the angle: the other triangle of the law of sines
    ZuFruehGerundet,  // from inputs rounded to fewer places
    WurzelVergessen,
    QuadratVergessen,
    FalschesDreieck,  // a side of another triangle of the figure
};
constexpr int FehlerArten = 10;

// A value a step uses: the name its term knows it by, the value, and whether
// the pupil was given it (a given value is never rounded too early).
struct TSchrittWert {
    std::string Name;
    long double Wert = 0;
    bool Winkel = false;
    bool Gegeben = false;
};

// What the diagnosis needs to know of one step of the solution.
struct TDiagnoseSchritt {
    // The formula in the inputs' names (TBenannteKonstante), angles in degrees.
    PTerm Term;
    std::vector<TSchrittWert> Eingaben;
    // The right value (from the unrounded inputs).
    long double Wert = 0;
    bool ErgebnisWinkel = false;
    // A theorem of the right triangle (sine, cosine, tangent of an angle).
    bool Winkelfunktion = false;
    // Known sides of the figure's other triangles, for the wrong-triangle mistake.
    std::vector<TSchrittWert> Fremde;
    // The decimals the solution shows.
    int Stellen = 2;
};

struct TDiagnose {
    TFehlerArt Art;
    // What the pupil probably did, as the page says it.
    std::string Text;
};

// The mistake the typed value Getippt (Nachkommastellen: the decimals typed)
// most likely comes from; none when the value is right, when no mistake gives
// it, or when a mistake gives the right value too.
std::optional<TDiagnose> DiagnoseFuer(const TDiagnoseSchritt& Schritt, long double Getippt, int Nachkommastellen);

// The kind's name in a sentence: "den Taschenrechner im Bogenmaß (RAD)".
std::string FehlerName(TFehlerArt Art);
