// New numbers: random given values that make a sound figure, checked against
// the figure's own corner points (lengths and angles measured here, not by
// the program), solved by the model solution, and repeatable from the seed.
#include "triangles/NeueZahlen.h"
#include "tests/core/DreieckeUmgebung.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <set>

namespace {

long double Abstand(TPunkt P, TPunkt Q)
{
    return std::hypot(P.X - Q.X, P.Y - Q.Y);
}

// The angle at S between the rays to P and Q, by the dot product.
long double Winkel(TPunkt P, TPunkt S, TPunkt Q)
{
    const long double UX = P.X - S.X, UY = P.Y - S.Y, VX = Q.X - S.X, VY = Q.Y - S.Y;
    const long double Cos = (UX * VX + UY * VY) / (std::hypot(UX, UY) * std::hypot(VX, VY));
    return std::acos(std::clamp(Cos, -1.0L, 1.0L)) * 180 / std::numbers::pi_v<long double>;
}

TPunkt Mal(long double F, TPunkt P)
{
    return {F * P.X, F * P.Y};
}

// Every triangle of the exercise, the part triangles of an altitude too.
std::vector<const TDreieck*> AlleDreiecke(const TDreiecke& Dreiecke)
{
    std::vector<const TDreieck*> Liste;
    for (int I = 0; I < Dreiecke.Count(); ++I) {
        Liste.push_back(&Dreiecke[I]);
        if (auto H = dynamic_cast<const TDreieckMitHoehe*>(&Dreiecke[I])) {
            Liste.push_back(H->Teildreieck1.get());
            Liste.push_back(H->Teildreieck2.get());
        }
    }
    return Liste;
}

std::string Zahl(long double X)
{
    char Puffer[32];
    std::snprintf(Puffer, sizeof Puffer, "%.6Lg", X);
    return Puffer;
}

} // namespace

class NeueZahlen : public ::testing::Test {
protected:
    TTestCanvas Loesung{800, 300};
    // The size of the window's figure picture.
    TTestCanvas Figur{705, 413};
    TAufgabe Aufgabe{Loesung, Figur};

    // "a=5.3 c=10.25": the given values in the order of the quantities.
    std::string Gegeben() const
    {
        std::string S;
        for (const PGroesse& G : Aufgabe.Groessen())
            if (G->Gegeben && G->Name != ".")
                S += (S.empty() ? "" : " ") + G->Name + "=" + Zahl(G->Wert);
        return S;
    }

    // Each quantity's true value, measured on the drawn corner points in
    // true centimetres, once per triangle it belongs to.
    std::map<const TGroesse*, std::vector<long double>> Gemessen() const
    {
        std::map<const TGroesse*, std::vector<long double>> M;
        const long double T = Aufgabe.Dreiecke.Teiler;
        for (const TDreieck* D : AlleDreiecke(Aufgabe.Dreiecke)) {
            const TPunkt A = Mal(T, D->PunktA), B = Mal(T, D->PunktB), C = Mal(T, D->PunktC);
            const long double Werte[6]
                = {Abstand(B, C), Abstand(A, C), Abstand(A, B), Winkel(B, A, C), Winkel(A, B, C), Winkel(A, C, B)};
            for (int I = 0; I < 6; ++I)
                if (D->Stuecke[I])
                    M[D->Stuecke[I].get()].push_back(Werte[I]);
        }
        return M;
    }

    // Whatever is wrong with the exercise on show, one line per fault.
    std::vector<std::string> Fehler()
    {
        std::vector<std::string> F;
        for (const TDreieck* D : AlleDreiecke(Aufgabe.Dreiecke)) {
            const TPunkt A = D->PunktA, B = D->PunktB, C = D->PunktC;
            // Counter-clockwise and far from flat: twice the area against the longest
            // side squared.
            const long double Flaeche = (B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X);
            const long double Laengste = std::max({Abstand(A, B), Abstand(B, C), Abstand(A, C)});
            if (!(Flaeche > 0.1L * Laengste * Laengste))
                F.push_back("flat or clockwise triangle");
        }
        const auto Mass = Gemessen();
        for (const PGroesse& G : Aufgabe.Groessen()) {
            const auto I = Mass.find(G.get());
            if (I == Mass.end()) {
                F.push_back(G->Name + " is in no triangle");
                continue;
            }
            for (long double W : I->second) {
                if (std::fabs(W - I->second.front()) > 1e-9L)
                    F.push_back(G->Name + " measures " + Zahl(W) + " and " + Zahl(I->second.front()));
                if (G->Name == "."       ? std::fabs(W - 90) > 1e-9L
                        : G->IstWinkel() ? !(KleinsterWinkel - 1e-9L <= W && W <= GroessterWinkel + 1e-9L)
                                         : !(KuerzesteSeite - 1e-9L <= W
                                             && W <= (G->Gegeben ? LaengsteSeite : LaengsteUnbekannteSeite) + 1e-9L))
                    F.push_back(G->Name + " = " + Zahl(W) + " out of range");
            }
            if (G->Gegeben && G->Name != ".") {
                if (std::fabs(I->second.front() - G->Wert) > 1e-9L)
                    F.push_back(G->Name + " given " + Zahl(G->Wert) + ", drawn " + Zahl(I->second.front()));
                if (std::fabs(G->Wert * 100 - std::nearbyint(G->Wert * 100)) > 1e-9L)
                    F.push_back(G->Name + " = " + Zahl(G->Wert) + " has more than two decimals");
            }
            // The rectangle has a margin of two pixels around the text.
            const TRechteck& R = G->MarkenRect;
            if (R.Links + 2 < 0 || R.Oben + 2 < 0 || R.Rechts - 2 >= Figur.Breite() || R.Unten - 2 >= Figur.Hoehe())
                F.push_back(G->Name + "'s label leaves the picture");
        }
        const auto Groessen = Aufgabe.Groessen();
        for (std::size_t I = 0; I < Groessen.size(); ++I)
            for (std::size_t K = I + 1; K < Groessen.size(); ++K) {
                const TRechteck &R = Groessen[I]->MarkenRect, &S = Groessen[K]->MarkenRect;
                if (R.Links + 2 < S.Rechts - 2 && S.Links + 2 < R.Rechts - 2 && R.Oben + 2 < S.Unten - 2
                    && S.Oben + 2 < R.Unten - 2)
                    F.push_back("the labels of " + Groessen[I]->Name + " and " + Groessen[K]->Name + " overlap");
            }
        return F;
    }
};

class NeueZahlenJeTyp : public NeueZahlen, public ::testing::WithParamInterface<int> { };

INSTANTIATE_TEST_SUITE_P(Katalog, NeueZahlenJeTyp, ::testing::Range(0, static_cast<int>(Katalog.size())),
    [](const ::testing::TestParamInfo<int>& Info) { return "Typ" + std::to_string(Info.param + 1); });

// A thousand seeds: a sound figure of the given values, every quantity
// reached by the model solution with the value the figure has, each of the
// type's arrangements met.
TEST_P(NeueZahlenJeTyp, TausendZiehungenGebenGueltigeFiguren)
{
    const int Typ = GetParam();
    std::set<std::string> Anordnungen;
    for (std::uint32_t Zufall = 1; Zufall <= 1000; ++Zufall) {
        Aufgabe.StarteMitNeuenZahlen(Typ, Zufall);
        std::string Namen;
        for (const PGroesse& G : Aufgabe.Groessen())
            if (G->Gegeben && G->Name != ".")
                Namen += G->Name + " ";
        Anordnungen.insert(Namen);
        const auto F = Fehler();
        ASSERT_TRUE(F.empty()) << "seed " << Zufall << " (" << Gegeben() << "): " << F.front();

        const auto Mass = Gemessen();
        for (const PFormel& Schritt : Aufgabe.Musterloesung())
            ASSERT_TRUE(Aufgabe.Anwenden({{}, Schritt})) << "seed " << Zufall << " " << Schritt->Name;
        ASSERT_TRUE(Aufgabe.Geloest()) << "seed " << Zufall << " (" << Gegeben() << ")";
        for (const PGroesse& G : Aufgabe.Groessen())
            ASSERT_NEAR(static_cast<double>(G->Wert), static_cast<double>(Mass.at(G.get()).front()), 1e-7)
                << "seed " << Zufall << " (" << Gegeben() << "): " << G->Name;
    }
    EXPECT_EQ(static_cast<int>(Anordnungen.size()), Katalog[static_cast<std::size_t>(Typ)].Beispielzahl);
}

// The same seed gives the same numbers and the same figure, whatever was drawn
// before.
TEST_P(NeueZahlenJeTyp, GleicherKeimGleicheZahlen)
{
    const int Typ = GetParam();
    Aufgabe.StarteMitNeuenZahlen(Typ, 4711);
    const std::string Erste = Gegeben();
    const auto Bild = Figur.Protokoll;
    Aufgabe.StarteMitNeuenZahlen(Typ, 4712);
    EXPECT_NE(Gegeben(), Erste);
    Aufgabe.Starte(4, 2);
    Figur.Leeren();
    Aufgabe.StarteMitNeuenZahlen(Typ, 4711);
    EXPECT_EQ(Gegeben(), Erste);
    EXPECT_EQ(Figur.Protokoll, Bild);
}

// On paper as wide as a page within its margins (a picture's whole width)
// the seed's note stays inside it and close under the figure, whichever
// corner it took on the screen.
TEST_P(NeueZahlenJeTyp, KeimBleibtAufDemPapier)
{
    for (const std::uint32_t Zufall : {1u, 4711u}) {
        Aufgabe.StarteMitNeuenZahlen(GetParam(), Zufall);
        TTestCanvas Papier(2126, 3000, 300);
        // Text as wide as the screen's, at the paper's resolution.
        Papier.ZeichenBreite = Figur.ZeichenBreite * 300 / 96;
        Aufgabe.Drucke(Papier);
        const std::string Text = "Zahlen Nr. " + std::to_string(Zufall);
        int Gefunden = 0;
        // The lowest line drawn before the note: the figure's.
        int Unterste = 0;
        for (const std::string& Z : Papier.Protokoll) {
            int X = 0, Y = 0;
            if (std::sscanf(Z.c_str(), "LineTo %d,%d", &X, &Y) == 2)
                Unterste = std::max(Unterste, Y);
            if (std::sscanf(Z.c_str(), "TextOut %d,%d", &X, &Y) != 2 || Z.find("'" + Text + "'") == std::string::npos)
                continue;
            ++Gefunden;
            EXPECT_GE(X, 0) << Text;
            EXPECT_LE(X + Papier.TextWidth(Text), Papier.Breite()) << Text;
            // Within a centimetre below the figure's lowest line.
            EXPECT_LE(Y, Unterste + 300 / 2.54) << Text;
        }
        EXPECT_EQ(Gefunden, 1) << Text;
    }
}

// Pinned draws: these values on every machine and with every library.
TEST_F(NeueZahlen, FesteKeimeGebenFesteWerte)
{
    const struct {
        int Typ;
        std::uint32_t Zufall;
        const char* Gegeben;
    } Faelle[] = {
        {0, 1u, "a=10.18 b=6.31"},
        {0, 4711u, "b=4.31 c=5.75"},
        {1, 4294967295u, "b=6.94 c=10.1"},
        {2, 1u, "alpha=30.9 h=5.3"},
        {2, 4711u, "a=8.4 c=11.9"},
        {3, 1u, "a=10.5 c=12 beta=83.2"},
        {3, 4711u, "a=7.8 b=7.2 alpha=89.3"},
        {3, 4294967295u, "a=7.1 b=8.06 alpha=61.28"},
        {4, 1u, "alpha=70.3 h=3.5 rho=50.1 sigma=77.7"},
        {4, 4711u, "a=9.2 gamma=63.7 epsilon=43.8 delta=30.9"},
    };
    for (const auto& F : Faelle) {
        Aufgabe.StarteMitNeuenZahlen(F.Typ, F.Zufall);
        EXPECT_EQ(Gegeben(), F.Gegeben) << "Typ " << F.Typ + 1 << " Zufall " << F.Zufall;
    }
}

// The seed stands in a corner of the figure and on paper, stays through
// undo, and goes with the next example of the catalogue.
TEST_F(NeueZahlen, KeimStehtInDerFigur)
{
    const auto Zeilen = [](const TTestCanvas& C) {
        int Anzahl = 0;
        for (const std::string& Z : C.Protokoll)
            Anzahl += Z.find("'Zahlen Nr. 4711'") != std::string::npos;
        return Anzahl;
    };
    Aufgabe.StarteMitNeuenZahlen(3, 4711);
    EXPECT_EQ(Aufgabe.Zufallszahl(), 4711u);
    EXPECT_EQ(Zeilen(Figur), 1);
    const std::string Werte = Gegeben();

    const PFormel Tipp = Aufgabe.Tipp();
    ASSERT_NE(Tipp, nullptr);
    ASSERT_TRUE(Aufgabe.Anwenden({{}, Tipp}));
    Figur.Leeren();
    ASSERT_TRUE(Aufgabe.Rueckgaengig());
    EXPECT_EQ(Aufgabe.Zufallszahl(), 4711u);
    EXPECT_EQ(Gegeben(), Werte);
    EXPECT_EQ(Zeilen(Figur), 1);

    TTestCanvas Papier(4000, 5000, 600);
    Aufgabe.Drucke(Papier);
    EXPECT_EQ(Zeilen(Papier), 1);

    Figur.Leeren();
    Aufgabe.Starte(3, 1);
    EXPECT_FALSE(Aufgabe.Zufallszahl());
    EXPECT_EQ(Zeilen(Figur), 0);
}

// A smoothed figure on screen leaves hardly a pure black pixel on a slanting
// side; the seed's corner must be free of the figure all the same. A narrow
// picture, so that the figure reaches into the corners.
class TGlatteFigur : public TTestCanvas {
public:
    using TTestCanvas::TTestCanvas;
    int ZaehleSchwarzeImRechteck(int, int, int, int) const override { return 0; }
};

TEST(NeueZahlenKeim, SteheFreiVonFigurUndMarken)
{
    TTestCanvas Loesung{800, 300};
    TGlatteFigur Figur{470, 413};
    TAufgabe Aufgabe{Loesung, Figur};
    for (int Typ = 0; Typ < static_cast<int>(Katalog.size()); ++Typ)
        for (std::uint32_t Zufall = 1; Zufall <= 200; ++Zufall) {
            Figur.Leeren();
            Aufgabe.StarteMitNeuenZahlen(Typ, Zufall);
            const std::string Text = "Zahlen Nr. " + std::to_string(Zufall);
            const auto Zeile = std::find_if(Figur.Protokoll.begin(), Figur.Protokoll.end(), [&](const std::string& Z) {
                return Z.find("'" + Text + "'") != std::string::npos;
            });
            ASSERT_NE(Zeile, Figur.Protokoll.end()) << Text;
            int X = 0, Y = 0;
            ASSERT_EQ(std::sscanf(Zeile->c_str(), "TextOut %d,%d", &X, &Y), 2);
            const TAusgabe& K = Aufgabe.Ausgabe();
            const TKasten Box{static_cast<double>(WeltX(K, X)), static_cast<double>(WeltY(K, Y + Figur.ZellenHoehe)),
                              static_cast<double>(WeltX(K, X + Figur.TextWidth(Text))),
                              static_cast<double>(WeltY(K, Y))};
            const std::string Wo = std::string(Katalog[Typ].Name) + ", " + Text;
            for (const TFigurlinie& L : K.Figurlinien)
                EXPECT_FALSE(SchneidetLinie(Box, L.Linie)) << Wo << " crosses a line";
            for (const TKreisbogen& B : K.Figurboegen)
                EXPECT_FALSE(SchneidetBogen(Box, B)) << Wo << " crosses an arc";
            for (const TGeplanteMarke& M : K.Marken)
                EXPECT_FALSE(Ueberlappen(Box, M.Ort.Kasten)) << Wo << " meets a label";
        }
}
