#pragma once
// Round: the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// The one rounding helper of the program.

#include <climits>
#include <cmath>
#include <limits>

inline int Runde(long double X)
{
    if (!(X == X))
        return 0;
    // Pixel coordinates are rounded by the thousand per figure, and nearbyintl
    // saves and restores the floating-point environment each time. Where the
    // significand of long double has no fraction bits left (at 1.5 * 2^63 for
    // x87's 64 bits, 1.5 * 2^112 for the 113 bits of WebAssembly's), adding
    // and taking away that number rounds the same way: to nearest, ties to
    // even. Enough for every value that can become an int.
    constexpr long double Schieber = [] {
        long double S = 1.5L;
        for (int I = 1; I < std::numeric_limits<long double>::digits; ++I)
            S *= 2;
        return S;
    }();
    long double R;
    if (std::fabs(X) < Schieber / 4) {
        R = (X + Schieber) - Schieber;
    } else {
        R = std::nearbyintl(X); // default mode: to nearest, ties to even
    }
    if (R >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (R <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(R);
}
