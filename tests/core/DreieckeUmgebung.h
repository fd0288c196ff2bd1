#pragma once
// Shared set-up of the triangle tests: an exercise on a solution picture and a
// figure picture of test canvases, and helpers to read written lines and to
// click labels and choose offers the way the window does.

#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "platform/Anbindung.h"
#include "tests/support/TestCanvas.h"
#include "triangles/Aufgabe.h"
#include "triangles/Beispiele.h"
#include "triangles/Dreiecke.h"
#include "triangles/Formeln.h"
#include "triangles/Groessen.h"
#include "typeset/folienT.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Flattens a foil tree into text: text runs as they stand, Greek glyphs as
// their names in braces, brackets and root signs as ( ) and "sqrt".
inline void FolienText(const TFolie& F, std::string& S)
{
    if (auto L = dynamic_cast<const TListenFolie*>(&F)) {
        for (const auto& K : L->Kinder)
            FolienText(*K, S);
    } else if (auto T = dynamic_cast<const TAFolie*>(&F)) {
        S += T->Text;
    } else if (auto Z = dynamic_cast<const TZeichen*>(&F)) {
        if (Z->Code == 1000 + '-') {
            S += "−"; // the minus sign
        } else if (Z->Code > 1000) {
            const std::string Name = GriechischerName(Z->Code);
            S += "{" + (Name.empty() ? std::to_string(Z->Code) : Name) + "}";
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

inline std::vector<std::string> Bildschirmtexte(const TAufgabe& A)
{
    std::vector<std::string> Texte;
    for (const auto& Z : A.Zeilen())
        Texte.push_back(ZeilenText(*Z));
    return Texte;
}

// G's value in the true figure as a pupil would type it: four decimals and
// the locale's separator, moved by Daneben units of the fourth decimal.
inline std::string Figurtext(const TGroesse& G, int Daneben = 0)
{
    char Puffer[64];
    std::snprintf(Puffer, sizeof Puffer, "%.4Lf", G.Figurwert.value_or(0) + Daneben * 1e-4L);
    std::string T = Puffer;
    T.replace(T.find('.'), 1, DezimalTrennzeichen());
    return T;
}

// One exercise of the catalogue: type (index of Katalog) and example.
struct TAufgabenWahl {
    int Typ;
    int Nr;
};

inline void PrintTo(const TAufgabenWahl& A, std::ostream* Aus)
{
    *Aus << "Typ " << A.Typ + 1 << " Beispiel " << A.Nr;
}

// Every exercise of the catalogue, in its order.
inline std::vector<TAufgabenWahl> AlleAufgaben()
{
    std::vector<TAufgabenWahl> Liste;
    for (int Typ = 0; Typ < static_cast<int>(Katalog.size()); ++Typ)
        for (int Nr = 1; Nr <= Katalog[static_cast<std::size_t>(Typ)].Beispielzahl; ++Nr)
            Liste.push_back({Typ, Nr});
    return Liste;
}

// "Typ3_Beispiel2": the name of a row, types counted from 1 as the user sees them.
inline std::string AufgabenName(const ::testing::TestParamInfo<TAufgabenWahl>& Info)
{
    return "Typ" + std::to_string(Info.param.Typ + 1) + "_Beispiel" + std::to_string(Info.param.Nr);
}

class DreieckeUmgebung : public ::testing::Test {
protected:
    TTestCanvas Loesung{800, 2000};
    TTestCanvas Figur{600, 500};
    TAufgabe Aufgabe{Loesung, Figur};
    // The offers of the last click.
    std::vector<TAufgabe::TAngebot> Menue;


    // What "Dreieck zeichnen" does with the chosen exercise, solution shown from the top.
    void Zeichne(int Typ, int Nr)
    {
        Loesung.Leeren();
        Figur.Leeren();
        Aufgabe.Starte(Typ, Nr);
        Aufgabe.ZeigeLoesung(0);
    }

    // Every quantity of the current exercise by name (right-angle marks left out).
    std::map<std::string, PGroesse> Groessen() const
    {
        std::map<std::string, PGroesse> M;
        for (const PGroesse& G : Aufgabe.Groessen())
            if (G->Name != ".")
                M[G->Name] = G;
        return M;
    }

    std::vector<std::string> Beschriftungen() const
    {
        std::vector<std::string> Texte;
        for (const auto& A : Menue)
            Texte.push_back(A.Beschriftung);
        return Texte;
    }

    // A click on the figure; true if anything is offered.
    bool KlickeAuf(int X, int Y)
    {
        Menue = Aufgabe.Angebote(X, Y);
        return !Menue.empty();
    }

    // A click on the middle of G's label, as the window does it.
    std::vector<std::string> Klicke(const PGroesse& G)
    {
        Menue = Aufgabe.Angebote(*G);
        return Beschriftungen();
    }

    std::vector<std::string> Klicke(const std::string& Name) { return Klicke(Groessen().at(Name)); }

    // Chooses offer I of the last click, and the solution is shown again.
    bool Waehle(std::size_t I)
    {
        const bool Definiert = Aufgabe.Anwenden(Menue.at(I));
        Aufgabe.ZeigeLoesung(0);
        return Definiert;
    }
};
