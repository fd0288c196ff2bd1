#pragma once
// Shared set-up of the triangle tests: a solution picture and a figure picture
// on test canvases, a menu recorder, and helpers to read written lines and to
// click labels the way the window does.

#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "platform/Anbindung.h"
#include "tests/support/TestCanvas.h"
#include "triangles/Beispiele.h"
#include "triangles/Dreiecke.h"
#include "triangles/Formeln.h"
#include "triangles/Groessen.h"
#include "typeset/folienT.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Flattens a foil tree into text: text runs as they stand, Greek glyphs as
// their names in braces, brackets and root signs as ( ) and "sqrt".
inline void FolienText(const TFolie& F, std::string& S)
{
    static const std::map<int, std::string> Griechisch = [] {
        std::map<int, std::string> M;
        for (const char* N : {"alpha", "beta", "gamma", "delta", "epsilon", "eta", "kappa", "rho", "sigma", "phi"})
            M[GriechischerCode(N)] = N;
        return M;
    }();
    if (auto L = dynamic_cast<const TListenFolie*>(&F)) {
        for (const auto& K : L->Kinder)
            FolienText(*K, S);
    } else if (auto T = dynamic_cast<const TAFolie*>(&F)) {
        S += T->Text;
    } else if (auto Z = dynamic_cast<const TZeichen*>(&F)) {
        if (Z->Code > 1000) {
            auto I = Griechisch.find(Z->Code);
            S += "{" + (I != Griechisch.end() ? I->second : std::to_string(Z->Code)) + "}";
        } else if (Z->Code < 128) {
            S += static_cast<char>(Z->Code);
        } else if (Z->Code == 183) {
            S += "·";
        } else {
            S += "#" + std::to_string(Z->Code);
        }
    } else if (auto K = dynamic_cast<const TKlammer*>(&F)) {
        S += K->Oeffnend ? "(" : ")";
    } else if (dynamic_cast<const TWurzelZeichen*>(&F)) {
        S += "sqrt";
    }
}

inline std::string ZeilenText(const TFolie& F)
{
    std::string S;
    FolienText(F, S);
    return S;
}

inline std::vector<std::string> Bildschirmtexte()
{
    std::vector<std::string> Texte;
    for (const auto& Z : BildschirmZeilen)
        Texte.push_back(ZeilenText(*Z));
    return Texte;
}

class DreieckeUmgebung : public ::testing::Test {
protected:
    TTestCanvas Loesung{800, 2000};
    TTestCanvas Figur{600, 500};
    TAufzeichnendeAnbindung Menue;

    void SetUp() override
    {
        AlleDreiecke.Clear();
        AngewandteFormeln.clear();
        AusgabeZuruecksetzen();
        GrafikZuruecksetzen();
        AusgabeBeginnen(Loesung);
        GrafikCanvas = &Figur;
        SetzeAnbindung(&Menue);
    }

    void TearDown() override
    {
        AlleDreiecke.Clear();
        AngewandteFormeln.clear();
        SetzeAnbindung(nullptr);
        AusgabeZuruecksetzen();
        GrafikZuruecksetzen();
        // The canvases of this test die with it.
        AusgabeCanvas = &GeraeteloserCanvas();
        GrafikCanvas = nullptr;
    }

    // What "Dreieck zeichnen" does with the chosen exercise.
    void Zeichne(int Typ, int Nr)
    {
        Loesung.Leeren();
        Figur.Leeren();
        BildschirmZeilenLoeschen();
        AusgabeBeginnen(Loesung);
        GrafikCanvas = &Figur;
        Generatoren[Typ](Nr);
        AlleDreiecke.ZeichneAlle();
        AlleDreiecke.BeschrifteAlle();
        AlleDreiecke.SchreibeGegebenAlle();
        AngewandteFormeln.clear();
    }

    // Every quantity of the current exercise by name (right-angle marks left out).
    static std::map<std::string, PGroesse> Groessen()
    {
        std::map<std::string, PGroesse> M;
        for (int I = 0; I < AlleDreiecke.Count(); ++I) {
            const TDreieck& D = AlleDreiecke[I];
            for (const auto& G : D.Stuecke)
                if (G && G->Name != ".")
                    M[G->Name] = G;
            if (auto H = dynamic_cast<const TDreieckMitHoehe*>(&D))
                for (const auto& G : {H->Hoehe, H->AbschnittP, H->AbschnittQ, H->TeilwinkelDelta, H->TeilwinkelEpsilon})
                    M[G->Name] = G;
        }
        return M;
    }

    // A click on the middle of G's label, as the window does it.
    std::vector<std::string> Klicke(const PGroesse& G)
    {
        Menue.MenueLeeren();
        const TRechteck& R = G->MarkenRect;
        AlleDreiecke.AnklickenAlle((R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2);
        return Menue.Beschriftungen();
    }

    std::vector<std::string> Klicke(const std::string& Name) { return Klicke(Groessen().at(Name)); }
};
