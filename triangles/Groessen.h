#pragma once
// A named quantity of an exercise (side, angle, altitude, right-angle mark):
// its value and state, how it writes itself into the solution and draws its
// label, which is also the click target for applying theorems. Shared by the
// triangles and theorem applications that use it.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "output/Grafik.h"
#include "platform/Canvas.h"

class TGroesse {
public:
    long double Wert = 0;
    std::string Name;
    bool Gegeben = false;
    bool Bekannt = false;
    // Already written into the current solution output.
    bool Geschrieben = false;
    // On screen the label is placed by searching; otherwise at (MarkeX, MarkeY).
    bool AutoPlatz = true;
    // Label position in world units (its centre).
    long double MarkeX = 0;
    long double MarkeY = 0;
    // Radius in world units of the arc marking an angle.
    long double Bogenradius = 1.4L;
    // The label's rectangle as last drawn on screen, for hit tests.
    TRechteck MarkenRect;
    // The value the exercise's true figure has; not shown before it is computed.
    std::optional<long double> Figurwert;

    explicit TGroesse(std::string Name);

    // Wert if known, else 0.
    long double BekannterWert() const;
    // Known from now on; Gegeben unchanged.
    void SetzeWert(long double X);
    // Given and known.
    void SetzeGegeben(long double X);
    // The name (a Greek glyph for a Greek letter name) into K's current line, once.
    void SchreibeName(TAusgabe& K);
    // "name = value" as one line, once.
    void SchreibeWert(TAusgabe& K);
    // What follows the name: " = " and "5 cm", or " ≈ " and "8,66 cm" for a
    // rounded value.
    std::pair<std::string, std::string> WertAngabe() const;
    // Draws the label: on screen searched or fixed, green when known, and
    // MarkenRect recorded; while printing at the stored place, green when
    // known, red and framed when not.
    // PlatzSuchen false keeps a searched label where it stands: a label redrawn
    // in its new colour must cover the old one, not move.
    void ZeichneMarke(TAusgabe& K, bool PlatzSuchen = true);
    // All four edges of MarkenRect belong to it.
    bool Getroffen(int X, int Y) const;
    // An angle (a Greek letter or the right-angle mark), not a length.
    bool IstWinkel() const;
};

using PGroesse = std::shared_ptr<TGroesse>;
