#pragma once
// The exercise catalogue: five exercise types of four examples each. Each
// generator builds the quantities and triangles of example Nr and puts them
// into AlleDreiecke in place of the previous exercise. A number outside 1 to
// 4 gives the figure without any given value.

#include <array>

void RechtwinkligesDreieck(int Nr);
void RechtwinkligesDreieckMitWinkeln(int Nr);
void RechtwinkligesDreieckMitHoehe(int Nr);
void AllgemeinesDreieck(int Nr);
void UnterteiltesDreieck(int Nr);

using TGenerator = void (*)(int Nr);

// The generators in the order of the exercise types (index 0 to 4).
inline constexpr std::array<TGenerator, 5> Generatoren{
    RechtwinkligesDreieck, RechtwinkligesDreieckMitWinkeln, RechtwinkligesDreieckMitHoehe,
    AllgemeinesDreieck, UnterteiltesDreieck,
};
