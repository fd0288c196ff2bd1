#include "triangles/Aufgabe.h"

#include "output/Ausgabe.h"
#include "platform/Canvas.h"
#include "triangles/Beispiele.h"
#include "typeset/folienT.h"

#include <set>

namespace {
// Printer pixels between the lowest point of the figure and the solution text.
constexpr int TextUnterDerFigur = 50;
}

TAufgabe::TAufgabe(TCanvas& L, TCanvas& F) : Loesung(L), Figur(F)
{
    AusgabeBeginnen(Loesung);
    GrafikCanvas = &Figur;
    BerechneMassstab(Figur.Breite(), Figur.Hoehe());
    Massstab = ::Massstab;
}

TAufgabe::~TAufgabe()
{
    if (AusgabeCanvas == &Loesung || AusgabeCanvas == &Figur)
        AusgabeCanvas = &GeraeteloserCanvas();
    if (GrafikCanvas == &Loesung || GrafikCanvas == &Figur)
        GrafikCanvas = nullptr;
    // The applied list refers to applications of the triangles.
    AngewandteFormeln.clear();
    Dreiecke.Clear();
}

void TAufgabe::Einrichten()
{
    AusgabeCanvas = &Loesung;
    GrafikCanvas = &Figur;
    // The solution picture may have been made anew in another size.
    Seitenbreite = Loesung.Breite();
    Seitenhoehe = Loesung.Hoehe();
    ::Massstab = Massstab;
}

void TAufgabe::Starte(int Typ, int Nr)
{
    Loesung.FuelleWeiss(0, 0, Loesung.Breite(), Loesung.Hoehe());
    Figur.FuelleWeiss(0, 0, Figur.Breite(), Figur.Hoehe());
    BildschirmZeilenLoeschen();
    Einrichten();
    if (Typ >= 0 && Typ < static_cast<int>(Katalog.size())) {
        // The applied list may refer to the applications of the old triangles.
        AngewandteFormeln.clear();
        Katalog[static_cast<std::size_t>(Typ)].Generator(Dreiecke, Nr);
    }
    Dreiecke.ZeichneAlle();
    Dreiecke.BeschrifteAlle();
    Dreiecke.SchreibeGegebenAlle();
    AngewandteFormeln.clear();
}

void TAufgabe::ZeigeLoesung(int AbZeile)
{
    Loesung.FuelleWeiss(0, 0, Loesung.Breite(), Loesung.Hoehe());
    Einrichten();
    ZeigeZeilen(AbZeile);
}

int TAufgabe::Zeilenanzahl() const
{
    return static_cast<int>(BildschirmZeilen.size());
}

std::vector<TAufgabe::TAngebot> TAufgabe::Angebote(int X, int Y)
{
    Einrichten();
    std::vector<PFormel> Formeln;
    Dreiecke.AnklickenAlle(X, Y, Formeln);
    std::vector<TAngebot> Ergebnis;
    for (const PFormel& F : Formeln)
        Ergebnis.push_back({F->Beschriftung(), F});
    return Ergebnis;
}

std::vector<TAufgabe::TAngebot> TAufgabe::Angebote(const TGroesse& G)
{
    const TRechteck& R = G.MarkenRect;
    return Angebote((R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2);
}

bool TAufgabe::Anwenden(const TAngebot& Angebot)
{
    const PFormel F = Angebot.Formel.lock();
    if (!F)
        return false;
    Einrichten();
    if (!F->Anwenden())
        return false;
    // Green right over the red label: a new search could move it a pixel or
    // two and leave the red one showing beside it.
    F->Ergebnis->ZeichneMarke(false);
    AngewandteFormeln.push_back(F);
    return true;
}

std::vector<PGroesse> TAufgabe::Groessen() const
{
    std::vector<PGroesse> Liste;
    std::set<const TGroesse*> Gesehen;
    auto Nimm = [&](const PGroesse& G) {
        if (G && Gesehen.insert(G.get()).second)
            Liste.push_back(G);
    };
    auto NimmDreieck = [&](const TDreieck& D) {
        for (const auto& G : D.Stuecke)
            Nimm(G);
    };
    for (int I = 0; I < Dreiecke.Count(); ++I) {
        const TDreieck& D = Dreiecke[I];
        NimmDreieck(D);
        if (auto H = dynamic_cast<const TDreieckMitHoehe*>(&D)) {
            for (const auto& G : {H->Hoehe, H->AbschnittP, H->AbschnittQ, H->TeilwinkelDelta, H->TeilwinkelEpsilon,
                                  H->RechterWinkel1, H->RechterWinkel2})
                Nimm(G);
            if (H->Teildreieck1)
                NimmDreieck(*H->Teildreieck1);
            if (H->Teildreieck2)
                NimmDreieck(*H->Teildreieck2);
        }
    }
    return Liste;
}

void TAufgabe::Drucke(TCanvas& Papier)
{
    // The screen comes back whatever happens on the paper.
    struct TBildschirmZurueck {
        TAufgabe& Aufgabe;
        int Breite, Hoehe;
        ~TBildschirmZurueck()
        {
            DruckModus = false;
            Seitenbreite = Breite;
            Seitenhoehe = Hoehe;
            Aufgabe.Einrichten();
        }
    } Zurueck{*this, Seitenbreite, Seitenhoehe};

    Seitenbreite = Papier.Breite();
    Seitenhoehe = Papier.Hoehe();
    DruckModus = true;
    DruckZeilenLoeschen();
    AusgabeCanvas = &Papier;
    GrafikCanvas = &Papier;
    ::Massstab = Massstab;
    Dreiecke.ZeichneAlle();
    Dreiecke.BeschrifteAlle();
    Dreiecke.SchreibeGegebenAlle();
    Papier.SetzeFontStil(fsNormal);
    Papier.SetzeFontFarbe(clSchwarz);
    // A copy: a replay must not see the list change under it.
    const std::vector<PFormel> Angewandt = AngewandteFormeln;
    for (const PFormel& F : Angewandt)
        F->Anwenden();
    ZeilenY = GrafikUnterkante + TextUnterDerFigur;
    DruckeZeilen();
}
