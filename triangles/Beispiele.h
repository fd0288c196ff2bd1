#pragma once
// The exercise catalogue: one row per exercise type, its name, its generator,
// its random shape for new numbers and how many examples it has. The window's
// type choice, the command line, new numbers and the tests are built from this
// table, so a new type is a new row and a file with its generator and shape.
//
// A generator builds the quantities and triangles of example Nr and puts
// them into Dreiecke in place of the previous exercise. A number outside
// 1 to Beispielzahl gives the figure without any given value.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TDreiecke;
class TZufall;

// What a generator builds in place of its example's own numbers.
struct TVorgabe {
    // New values for the example's given quantities, by name; a given
    // quantity not named here keeps its value.
    std::vector<std::pair<std::string, long double>> Werte;
    // A shape of the type's sketch, as the sketch's parameters (Figur.h): the
    // fit to the given values starts from it, and without Werte the given
    // quantities take its values, rounded to Stellen decimals. Empty: the
    // sketch as drawn.
    std::vector<long double> Gestalt;
    int Stellen = 2;
};

using TBauplan = void(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe);

// A generator: example Nr, or example Nr's arrangement with a Vorgabe.
struct TGenerator {
    TBauplan* Bauplan;
    constexpr TGenerator(TBauplan* B) : Bauplan(B) {}
    void operator()(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe = {}) const
    {
        Bauplan(Dreiecke, Nr, Vorgabe);
    }
};

// A random shape of the type's sketch (Figur.h), as the sketch's parameters,
// drawn from Z; wide ranges, the checks of new numbers decide.
using TGestaltZug = std::vector<long double>(TZufall& Z);

struct TAufgabentyp {
    std::string_view Name;
    TGenerator Generator;
    TGestaltZug* ZufallsGestalt;
    int Beispielzahl; // examples 1 to Beispielzahl
};

void RechtwinkligesDreieck(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe);
void RechtwinkligesDreieckMitWinkeln(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe);
void RechtwinkligesDreieckMitHoehe(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe);
void AllgemeinesDreieck(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe);
void UnterteiltesDreieck(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe);
std::vector<long double> RechtwinkligeGestalt(TZufall& Z);
std::vector<long double> RechtwinkligeGestaltMitHoehe(TZufall& Z);
std::vector<long double> AllgemeineGestalt(TZufall& Z);
std::vector<long double> UnterteilteGestalt(TZufall& Z);

inline constexpr auto Katalog = std::to_array<TAufgabentyp>({
    {"Rechtwinkliges Dreieck", RechtwinkligesDreieck, RechtwinkligeGestalt, 4},
    {"Rechtwinkliges Dreieck mit Winkeln", RechtwinkligesDreieckMitWinkeln, RechtwinkligeGestalt, 4},
    {"Rechtwinkliges Dreieck mit Winkeln und Höhe", RechtwinkligesDreieckMitHoehe, RechtwinkligeGestaltMitHoehe, 4},
    {"Allgemeines Dreieck", AllgemeinesDreieck, AllgemeineGestalt, 4},
    {"Unterteiltes Dreieck", UnterteiltesDreieck, UnterteilteGestalt, 4},
});

// The most examples of any type: the range of the example choice.
constexpr int GroessteBeispielzahl()
{
    int Groesste = 1;
    for (const TAufgabentyp& T : Katalog)
        Groesste = T.Beispielzahl > Groesste ? T.Beispielzahl : Groesste;
    return Groesste;
}
