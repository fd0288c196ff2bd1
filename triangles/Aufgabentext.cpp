/*
 * Turns the quantities of a figure that are not yet known into one German sentence that sets the
 * task. Aufgabentext collects them in the order of D.Groessen(), each with its readable name and
 * the kind that Art finds, then tries its wordings from the most specific to the most general.
 * Each branch relies on the earlier ones having returned, so their order matters.
 */
#include "triangles/Aufgabentext.h"

#include "triangles/Notation.h"

#include <algorithm>
#include <vector>

namespace {

enum class TArt { Seite, Hoehe, Abschnitt, Winkel };

struct TGesucht {
    std::string Name;
    TArt Art;
};

// An altitude and the two sections of its base are named as such.
TArt Art(const TDreiecke& D, const PGroesse& G)
{
    if (G->IstWinkel())
        return TArt::Winkel;
    // An altitude or section is recognised by being the same shared object as a member of a
    // TDreieckMitHoehe, not by its name. A length that matches in no such triangle counts as a
    // side.
    for (int I = 0; I < D.Count(); ++I)
        if (const auto* H = dynamic_cast<const TDreieckMitHoehe*>(&D[I])) {
            if (G == H->Hoehe)
                return TArt::Hoehe;
            if (G == H->AbschnittP || G == H->AbschnittQ)
                return TArt::Abschnitt;
        }
    return TArt::Seite;
}

std::string Einzahl(TArt A)
{
    switch (A) {
    case TArt::Hoehe: return "die Höhe";
    case TArt::Abschnitt: return "den Abschnitt";
    case TArt::Winkel: return "den Winkel";
    case TArt::Seite: break;
    }
    return "die Seite";
}

std::string Mehrzahl(TArt A)
{
    switch (A) {
    case TArt::Hoehe: return "die Höhen";
    case TArt::Abschnitt: return "die Abschnitte";
    case TArt::Winkel: return "die Winkel";
    case TArt::Seite: break;
    }
    return "die Seiten";
}

} // namespace

std::string Aufgabentext(const TDreiecke& D)
{
    std::vector<TGesucht> Gesucht;
    for (const PGroesse& G : D.Groessen())
        if (!G->Bekannt)
            Gesucht.push_back({LesbarerName(G->Name), Art(D, G)});
    if (Gesucht.empty())
        return "Alle Größen sind gegeben.";
    if (Gesucht.size() == 1)
        return "Berechne " + Einzahl(Gesucht[0].Art) + " " + Gesucht[0].Name + ".";
    const bool EineArt = std::all_of(Gesucht.begin(), Gesucht.end(),
                                     [&](const TGesucht& G) { return G.Art == Gesucht[0].Art; });
    // At least two quantities are left here. Two or three of one kind share one plural article:
    // "Berechne die Seiten a, b und c."
    if (EineArt && Gesucht.size() <= 3) {
        std::string Namen = Gesucht[0].Name;
        for (std::size_t I = 1; I < Gesucht.size(); ++I)
            Namen += (I + 1 == Gesucht.size() ? " und " : ", ") + Gesucht[I].Name;
        return "Berechne " + Mehrzahl(Gesucht[0].Art) + " " + Namen + ".";
    }
    // Two different kinds each need their own article: "Berechne die Seite a und den Winkel α."
    if (Gesucht.size() == 2)
        return "Berechne " + Einzahl(Gesucht[0].Art) + " " + Gesucht[0].Name + " und " + Einzahl(Gesucht[1].Art) + " "
               + Gesucht[1].Name + ".";
    // What remains is three quantities of mixed kinds, or four and more, and these are named by
    // kind only.
    const bool Winkel = std::any_of(Gesucht.begin(), Gesucht.end(), [](const TGesucht& G) { return G.Art == TArt::Winkel; });
    const bool Laengen = std::any_of(Gesucht.begin(), Gesucht.end(), [](const TGesucht& G) { return G.Art != TArt::Winkel; });
    // An altitude or a section is no side: then lengths are "Strecken".
    const bool NurSeiten = std::all_of(Gesucht.begin(), Gesucht.end(),
                                       [](const TGesucht& G) { return G.Art == TArt::Seite || G.Art == TArt::Winkel; });
    const std::string Strecken = NurSeiten ? "Seiten" : "Strecken";
    if (Winkel && Laengen)
        return "Berechne die fehlenden " + Strecken + " und Winkel.";
    return "Berechne die fehlenden " + (Winkel ? std::string("Winkel") : Strecken) + ".";
}
