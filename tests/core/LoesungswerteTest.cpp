// Every exercise, solved in many random orders: every application that is
// offered at any moment yields the value the true figure has, whatever was
// applied before, and no value is negative or undefined.

#include "tests/core/DreieckeUmgebung.h"

#include <cmath>
#include <random>

namespace {

// The applications of a triangle and of its part triangles.
void SammleFormeln(const TDreieck& D, std::vector<PFormel>& Formeln)
{
    Formeln.insert(Formeln.end(), D.FormelListe().begin(), D.FormelListe().end());
    if (auto H = dynamic_cast<const TDreieckMitHoehe*>(&D)) {
        SammleFormeln(*H->Teildreieck1, Formeln);
        SammleFormeln(*H->Teildreieck2, Formeln);
    }
}

bool Nah(long double Ist, long double Soll)
{
    return std::fabs(Ist - Soll) <= 1e-9L * std::max(1.0L, std::fabs(Soll));
}

} // namespace

class Loesungswerte : public DreieckeUmgebung, public ::testing::WithParamInterface<TAufgabenWahl> {};

TEST_P(Loesungswerte, JedeAnwendungInJederReihenfolgeGibtDenWertDerFigur)
{
    const auto [Typ, Nr] = GetParam();
    for (unsigned Saat = 1; Saat <= 40; ++Saat) {
        SCOPED_TRACE("Saat " + std::to_string(Saat));
        Zeichne(Typ, Nr);
        std::mt19937 Zufall(Saat);
        std::vector<PFormel> Formeln;
        for (int I = 0; I < Aufgabe.Dreiecke.Count(); ++I)
            SammleFormeln(Aufgabe.Dreiecke[I], Formeln);
        const auto Alle = Groessen();
        for (const auto& [Name, G] : Alle)
            ASSERT_TRUE(G->Figurwert) << Name << " hat keinen Wert aus der Figur";

        for (;;) {
            // Every application that could be chosen now, evaluated without writing.
            for (const PFormel& F : Formeln) {
                if (F->Ergebnis->Bekannt || !F->Anwendbar())
                    continue;
                F->Einsetzen();
                bool Ok = false;
                const long double V = F->Eingesetzt->Auswerten(Ok, 0);
                ASSERT_TRUE(Ok) << F->Beschriftung();
                EXPECT_TRUE(Nah(V, *F->Ergebnis->Figurwert))
                    << F->Ergebnis->Name << " = " << static_cast<double>(V) << " statt "
                    << static_cast<double>(*F->Ergebnis->Figurwert) << " aus " << F->Beschriftung();
            }
            // One of them, chosen at random, applied as its menu item does.
            std::vector<PFormel> Angebote;
            for (const PFormel& F : Formeln)
                if (!F->Ergebnis->Bekannt && F->Anwendbar())
                    Angebote.push_back(F);
            if (Angebote.empty())
                break;
            const PFormel F = Angebote[Zufall() % Angebote.size()];
            ASSERT_TRUE(Aufgabe.Anwenden({F->Beschriftung(), F})) << F->Beschriftung();
            const TGroesse& G = *F->Ergebnis;
            EXPECT_TRUE(Nah(G.Wert, *G.Figurwert)) << G.Name;
            EXPECT_GT(G.Wert, 0) << G.Name;
        }
        for (const auto& [Name, G] : Alle)
            EXPECT_TRUE(G->Bekannt) << Name << " bleibt unbekannt";
        for (const std::string& Zeile : Bildschirmtexte(Aufgabe))
            EXPECT_EQ(Zeile.find("nicht definiert"), std::string::npos) << Zeile;
    }
}

INSTANTIATE_TEST_SUITE_P(Katalog, Loesungswerte, ::testing::ValuesIn(AlleAufgaben()), AufgabenName);
