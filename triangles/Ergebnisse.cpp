/*
 * Gathers one line of text for each sought quantity that has a defined step, then prints them as a
 * table. All entries are built before anything is written, because the widest one sets the width
 * of every column.
 */
#include "triangles/Ergebnisse.h"

#include "output/Grafik.h"
#include "triangles/Notation.h"

#include <algorithm>
#include <memory>

namespace {

// Between two columns, in points.
constexpr double SpaltenAbstandPunkte = 24;
constexpr int HoechstensSpalten = 4;

} // namespace

void SchreibeErgebnisse(TAusgabe& K, const std::vector<PGroesse>& Gesucht,
                        const std::vector<TLoesungsschritt>& Schritte)
{
    const float S = static_cast<float>(K.Grundgroesse);
    std::vector<std::unique_ptr<TFolie>> Eintraege;
    for (const PGroesse& G : Gesucht) {
        // Searching from the back makes a later defined step win over an earlier one for the same
        // quantity.
        const auto Schritt = std::find_if(Schritte.rbegin(), Schritte.rend(), [&](const TLoesungsschritt& T) {
            return T.Groesse == G && T.Definiert;
        });
        if (Schritt == Schritte.rend())
            continue;
        bool Genau = false;
        const std::string Wert = WertText(Schritt->Wert, Genau, K.Nachkommastellen);
        auto E = std::make_unique<TListenFolie>(S);
        E->Hinzufuegen(MarkenFolie(K.Canvas, G->Name, K.Grundgroesse));
        E->Hinzufuegen(TextFolie(K.Canvas, (Genau ? " = " : " ≈ ") + Wert + Einheit(*G), S));
        Eintraege.push_back(std::move(E));
    }
    // Leaving here keeps the heading from standing above an empty table.
    if (Eintraege.empty())
        return;
    K.SchreibeUeberschrift("Ergebnisse:");
    int Breite = 0;
    for (const auto& E : Eintraege)
        Breite = std::max(Breite, E->Box.Links + E->Box.Breite);
    const int Spalte = Breite + PunkteInPixel(K.Canvas, SpaltenAbstandPunkte);
    const int Platz = K.Seitenbreite - 2 * DruckRandLinks(K.Canvas);
    // With Platz 1000 and Spalte 300 this gives 3 columns; 1500 would give 5 and is cut to 4. The
    // lower bound 1 keeps the row loop's step from being 0.
    const int Spalten = std::clamp(Platz / std::max(Spalte, 1), 1, HoechstensSpalten);
    for (std::size_t I = 0; I < Eintraege.size(); I += static_cast<std::size_t>(Spalten)) {
        // Each entry from the row's origin, moved to its column.
        auto Zeile = std::make_unique<TSammelFolie>(S);
        for (std::size_t J = I; J < Eintraege.size() && J < I + static_cast<std::size_t>(Spalten); ++J) {
            // With 3 columns, entry 4 lies in the row starting at I = 3 and moves by one Spalte.
            Eintraege[J]->Versetze(static_cast<int>(J - I) * Spalte, 0);
            Zeile->Hinzufuegen(std::move(Eintraege[J]));
        }
        K.FolieAusgeben(std::move(Zeile));
        K.NeueZeile();
    }
}
