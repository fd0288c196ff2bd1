#pragma once
// Round: the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// The one rounding helper of the program.

#include <climits>
#include <cmath>

inline int Runde(long double X)
{
    if (!(X == X))
        return 0;
    const long double R = std::nearbyintl(X); // default mode: to nearest, ties to even
    if (R >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (R <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(R);
}
