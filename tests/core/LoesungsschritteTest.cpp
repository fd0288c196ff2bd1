// The solution as a list of steps: what a step holds, that writers only read
// it (printing applies nothing again), and that undo takes back one step.
#include "tests/core/DreieckeUmgebung.h"

#include "triangles/Loesungsschritt.h"
#include "triangles/Notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class Loesungsschritte : public DreieckeUmgebung, public ::testing::WithParamInterface<TAufgabenWahl> {
protected:
    void SetUp() override
    {
        SetzeDezimalTrennzeichen(",");
        Zeichne(GetParam().Typ, GetParam().Nr);
        for (const PFormel& F : Aufgabe.Musterloesung())
            ASSERT_TRUE(Aufgabe.Anwenden({"", F})) << F->Beschriftung();
        ASSERT_TRUE(Aufgabe.Geloest());
    }

    // The lines of a printout on Papier; a page of the usual size will do:
    // the lines do not depend on its height.
    std::vector<std::string> Druckzeilen(TTestCanvas& Papier)
    {
        TAusgabe P(Papier);
        Aufgabe.Drucke(P);
        std::vector<std::string> Texte;
        for (const auto& Z : P.Zeilen)
            Texte.push_back(ZeilenText(*Z));
        return Texte;
    }
};

INSTANTIATE_TEST_SUITE_P(Katalog, Loesungsschritte, ::testing::ValuesIn(AlleAufgaben()), AufgabenName);

// Each step holds its theorem's inputs as they were and the value of the true
// figure (measured from its corners, not from the program's formulas), shown
// exact only where it is a whole or short decimal.
TEST_P(Loesungsschritte, SchrittHaeltEingabenUndDenWertDerFigur)
{
    const auto& Schritte = Aufgabe.Schritte();
    ASSERT_EQ(Schritte.size(), Aufgabe.AngewandteFormeln().size());
    for (const TLoesungsschritt& S : Schritte) {
        SCOPED_TRACE(S.Formel->Beschriftung());
        ASSERT_TRUE(S.Definiert);
        EXPECT_EQ(S.Groesse, S.Formel->Ergebnis);
        ASSERT_EQ(S.Eingaben.size(), static_cast<std::size_t>(S.Formel->Anzahl));
        for (std::size_t K = 0; K < S.Eingaben.size(); ++K)
            EXPECT_EQ(S.Eingaben[K], S.Formel->Eingaben[K]->Wert);
        ASSERT_TRUE(S.Groesse->Figurwert.has_value());
        EXPECT_NEAR(static_cast<double>(S.Wert), static_cast<double>(*S.Groesse->Figurwert), 1e-6);
        EXPECT_EQ(S.Groesse->Wert, S.Wert);
        bool Genau = false;
        WertText(S.Wert, Genau);
        EXPECT_EQ(S.Genau, Genau);
    }
}

// Printing writes the steps: the same lines every time, and no value, step
// or screen line changes, even when the quantities were changed after
// applying (a writer that applied the theorems again would show that).
TEST_P(Loesungsschritte, DruckenSchreibtNurWasDieSchritteHalten)
{
    TTestCanvas Papier(800, 1100);
    const std::vector<std::string> Erster = Druckzeilen(Papier);
    ASSERT_FALSE(Erster.empty());
    const std::size_t Schritte = Aufgabe.Schritte().size();
    const int Bildschirm = Aufgabe.Zeilenanzahl();
    for (const PGroesse& G : Aufgabe.Groessen())
        if (!G->Gegeben)
            G->Wert += 1;
    std::vector<long double> Werte;
    for (const PGroesse& G : Aufgabe.Groessen())
        Werte.push_back(G->Wert);
    Papier.Leeren();
    EXPECT_EQ(Druckzeilen(Papier), Erster);
    EXPECT_EQ(Aufgabe.Schritte().size(), Schritte);
    EXPECT_EQ(Aufgabe.Zeilenanzahl(), Bildschirm);
    std::size_t I = 0;
    for (const PGroesse& G : Aufgabe.Groessen())
        EXPECT_EQ(G->Wert, Werte[I++]) << G->Name;
}

// A printout ends as the screen does once solved, and with the score where
// the pupil computes; its head names the type and example before anything else.
TEST_P(Loesungsschritte, DruckHatKopfUndEndetWieDerBildschirm)
{
    TTestCanvas Papier(1000, 1100);
    const std::vector<std::string> Gedruckt = Druckzeilen(Papier);
    ASSERT_FALSE(Gedruckt.empty());
    EXPECT_EQ(Gedruckt.back(), "Alle Größen sind berechnet.");
    EXPECT_EQ(Gedruckt.back(), ZeilenText(*Aufgabe.Zeilen().back()));

    Aufgabe.SelbstRechnen = true;
    Papier.Leeren();
    const std::vector<std::string> MitWertung = Druckzeilen(Papier);
    ASSERT_EQ(MitWertung.size(), Gedruckt.size() + 1);
    const std::string Schritte = std::to_string(Aufgabe.Schritte().size());
    EXPECT_EQ(MitWertung.back().rfind("Wertung: 0 von " + Schritte + " Schritt", 0), 0u) << MitWertung.back();
    EXPECT_NE(MitWertung.back().find(", " + Schritte + " ohne eigene Rechnung."), std::string::npos);

    const auto Text = std::find_if(Papier.Protokoll.begin(), Papier.Protokoll.end(),
                                   [](const std::string& Z) { return Z.rfind("TextOut", 0) == 0; });
    ASSERT_NE(Text, Papier.Protokoll.end());
    const std::string Kopf = std::string(Katalog[static_cast<std::size_t>(GetParam().Typ)].Name) + ", Beispiel "
                             + std::to_string(GetParam().Nr);
    EXPECT_NE(Text->find("'" + Kopf + "'"), std::string::npos) << *Text;
}

// Undo takes back the last step and only that one.
TEST_P(Loesungsschritte, RueckgaengigNimmtDenLetztenSchritt)
{
    std::vector<std::string> Saetze;
    for (const TLoesungsschritt& S : Aufgabe.Schritte())
        Saetze.push_back(S.Formel->Beschriftung());
    ASSERT_TRUE(Aufgabe.Rueckgaengig());
    const auto& Danach = Aufgabe.Schritte();
    ASSERT_EQ(Danach.size() + 1, Saetze.size());
    for (std::size_t I = 0; I < Danach.size(); ++I)
        EXPECT_EQ(Danach[I].Formel->Beschriftung(), Saetze[I]);
    EXPECT_FALSE(Aufgabe.Geloest());
}

} // namespace
