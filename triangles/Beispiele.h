#pragma once
// The exercise catalogue: one row per exercise type, its name, its generator
// and how many examples it has. The window's type choice, the command line
// and the tests are built from this table, so a new type is a new row and
// its generator.
//
// A generator builds the quantities and triangles of example Nr and puts
// them into Dreiecke in place of the previous exercise. A number outside
// 1 to Beispielzahl gives the figure without any given value.

#include <array>
#include <string_view>

class TDreiecke;

using TGenerator = void (*)(TDreiecke& Dreiecke, int Nr);

struct TAufgabentyp {
    std::string_view Name;
    TGenerator Generator;
    int Beispielzahl; // examples 1 to Beispielzahl
};

void RechtwinkligesDreieck(TDreiecke& Dreiecke, int Nr);
void RechtwinkligesDreieckMitWinkeln(TDreiecke& Dreiecke, int Nr);
void RechtwinkligesDreieckMitHoehe(TDreiecke& Dreiecke, int Nr);
void AllgemeinesDreieck(TDreiecke& Dreiecke, int Nr);
void UnterteiltesDreieck(TDreiecke& Dreiecke, int Nr);

inline constexpr auto Katalog = std::to_array<TAufgabentyp>({
    {"Rechtwinkliges Dreieck", RechtwinkligesDreieck, 4},
    {"Rechtwinkliges Dreieck mit Winkeln", RechtwinkligesDreieckMitWinkeln, 4},
    {"Rechtwinkliges Dreieck mit Winkeln und Höhe", RechtwinkligesDreieckMitHoehe, 4},
    {"Allgemeines Dreieck", AllgemeinesDreieck, 4},
    {"Unterteiltes Dreieck", UnterteiltesDreieck, 4},
});

// The most examples of any type: the range of the example choice.
constexpr int GroessteBeispielzahl()
{
    int Groesste = 1;
    for (const TAufgabentyp& T : Katalog)
        Groesste = T.Beispielzahl > Groesste ? T.Beispielzahl : Groesste;
    return Groesste;
}
