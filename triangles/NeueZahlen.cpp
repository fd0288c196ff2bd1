#include "triangles/NeueZahlen.h"

#include "output/Grafik.h"
#include "platform/Gleitkommafehler.h"
#include "triangles/Dreiecke.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Plenty: of the subdivided triangle, the type hardest to draw, about one
// draw in ten is sound.
constexpr int HoechstensVersuche = 1000;

// Label points nearer than this (cm in the picture) crowd each other; a
// side's label starts on its line and is moved off it, so it needs more room.
constexpr long double MarkenAbstand = 0.65L, WandernderAbstand = 0.75L;

// Given values: sides and angles in range. Every side of the figure at least
// as long, so its label has room, but unknown ones (a sum of two sides) may be
// longer; every angle in range, so its arc has room for its label.
bool ImRahmen(long double Wert, const TGroesse& G, bool Gegeben)
{
    if (G.IstWinkel())
        return KleinsterWinkel <= Wert && Wert <= GroessterWinkel;
    return KuerzesteSeite <= Wert && Wert <= (Gegeben ? LaengsteSeite : LaengsteUnbekannteSeite);
}

// Every quantity of the figure in range, and the figure fitted to the given
// values.
bool AllesImRahmen(const std::vector<PGroesse>& Groessen)
{
    for (const PGroesse& G : Groessen) {
        if (G->Name == ".")
            continue;
        if (!G->Figurwert)
            return false;
        // A given value is checked as given: rounded, it often sits on a
        // bound, and its figure's value, equal to it but for rounding noise,
        // falls on either side of the bound with the width of long double
        // (80 bits here, 128 in WebAssembly).
        if (G->Gegeben ? !(ImRahmen(G->Wert, *G, true) && std::fabs(*G->Figurwert - G->Wert) <= 1e-9L)
                       : !ImRahmen(*G->Figurwert, *G, false))
            return false;
    }
    return true;
}

// The label points as the drawing computes them (nothing is drawn), none of
// them crowding another.
bool MarkenHabenPlatz(TDreiecke& Dreiecke, const std::vector<PGroesse>& Groessen)
{
    TGeraeteloserCanvas Leer;
    TAusgabe OhneBild(Leer);
    try {
        Dreiecke.ZeichneAlle(OhneBild);
    } catch (const EGleitkommaFehler&) {
        return false;
    }
    // Labels in arcs and fixed ones stay near their points.
    const auto Wandert = [](const TGroesse& G) { return G.AutoPlatz && !G.IstWinkel(); };
    for (std::size_t I = 0; I < Groessen.size(); ++I)
        for (std::size_t K = I + 1; K < Groessen.size(); ++K) {
            const TGroesse &G = *Groessen[I], &H = *Groessen[K];
            // The right-angle mark is a dot: a label may pass it.
            if (G.Name == "." || H.Name == ".")
                continue;
            const long double Mindestens = Wandert(G) || Wandert(H) ? WandernderAbstand : MarkenAbstand;
            if (std::hypot(G.MarkeX - H.MarkeX, G.MarkeY - H.MarkeY) < Mindestens)
                return false;
        }
    return true;
}

} // namespace

TNeueZahlen ZieheNeueZahlen(TDreiecke& Dreiecke, int Typ, std::uint32_t Zufall)
{
    const TAufgabentyp& T = Katalog.at(static_cast<std::size_t>(Typ));
    TZufall Z(Zufall);
    TNeueZahlen N;
    N.Nr = 1 + Z.Ganz(T.Beispielzahl);
    for (int Versuch = 0; Versuch < HoechstensVersuche; ++Versuch) {
        TVorgabe V;
        V.Gestalt = T.ZufallsGestalt(Z);
        V.Stellen = 1 + Z.Ganz(2);
        // The given quantities take the shape's values, rounded; the figure
        // is fitted to them from the shape.
        T.Generator(Dreiecke, N.Nr, V);
        const std::vector<PGroesse> Groessen = Dreiecke.Groessen();
        if (AllesImRahmen(Groessen) && MarkenHabenPlatz(Dreiecke, Groessen)) {
            for (const PGroesse& G : Groessen)
                if (G->Gegeben)
                    V.Werte.emplace_back(G->Name, G->Wert);
            N.Vorgabe = std::move(V);
            return N;
        }
    }
    T.Generator(Dreiecke, N.Nr);
    return N;
}
