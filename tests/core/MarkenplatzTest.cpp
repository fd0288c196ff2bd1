// Label places planned from the figure's geometry: over every example and a
// thousand new-number draws per type, on the screen's figure picture and on
// a printer page, each also drawn reduced (a part of a sheet or a test at
// 1 : 2 and 1 : 3, the web page's narrow screen at half and a third of its
// size), no label box meets another, a line or an arc, each stays in the
// picture, and an angle's label stands at its arc.
#include "output/Markenplatz.h"
#include "tests/support/TestCanvas.h"
#include "triangles/Beispiele.h"
#include "triangles/Dreiecke.h"
#include "triangles/NeueZahlen.h"
#include "typeset/folienT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Measures like the test canvas and draws nothing: the plan alone is checked.
class TMessCanvas : public TTestCanvas {
public:
    // Text at SchriftPPI: characters as large on paper as on screen, and
    // in proportion to the font's size (8 by 16 pixels at 10 points on screen).
    TMessCanvas(int Breite, int Hoehe, int PPI, int SchriftPPI)
        : TTestCanvas(1, 1, PPI), B(Breite), H(Hoehe), SchriftPPI(SchriftPPI)
    {
        SetzeFontSize(10);
    }
    void SetzeFontSize(int P) override
    {
        TTestCanvas::SetzeFontSize(P);
        ZeichenBreite = 8 * SchriftPPI * P / 960;
        ZellenHoehe = 16 * SchriftPPI * P / 960;
    }
    void LineTo(int X, int Y) override { MoveTo(X, Y); }
    void Polyline(const std::vector<TPixelPunkt>&) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void TextOut(int, int, const std::string&) override {}
    void FuelleWeiss(int, int, int, int) override {}
    int Breite() const override { return B; }
    int Hoehe() const override { return H; }

private:
    int B, H, SchriftPPI;
};

struct TBild {
    const char* Name;
    int Breite, Hoehe, PPI;
    // The figure this many times smaller: on paper at a smaller scale, its
    // labels a little smaller; on screen as the web page shrinks its picture
    // for a narrow screen, a canvas of that much lower resolution whose text
    // stays at three quarters of its size.
    int Verkleinerung = 1;
};

void PrintTo(const TBild& B, std::ostream* Aus)
{
    *Aus << B.Name;
}

// The window's figure picture, and an A4 page at 600 dpi.
constexpr TBild Bildschirm{"Bildschirm", 705, 413, 96};
constexpr TBild Papier{"Papier", 4961, 7016, 600};

// How far (cm of the drawing) an angle's label may stand from its arc; a
// taller label (a figure drawn reduced) as far as 1.4 times its height.
constexpr double BogenNaehe = 0.6;
// How far (cm of the drawing, or its own height) a part's label may stand
// from its dimension line: in a gap of it or beside it, not elsewhere.
constexpr double MasslinienNaehe = 0.4;

// What is wrong with the plan of the figure in Dreiecke drawn on Bild.
std::vector<std::string> Fehler(TDreiecke& Dreiecke, const TBild& Bild)
{
    const bool AufPapier = Bild.PPI != 96;
    const int N = Bild.Verkleinerung;
    TMessCanvas C(AufPapier ? Bild.Breite : Bild.Breite / N, AufPapier ? Bild.Hoehe : Bild.Hoehe / N,
                  AufPapier ? Bild.PPI : Bild.PPI / N, N > 1 && !AufPapier ? Bild.PPI * 3 / 4 : Bild.PPI);
    TAusgabe K(C, &C);
    K.DruckModus = AufPapier;
    K.Massstab = AufPapier ? TMassstab{1.0L / N, 1.0L / N} : TMassstab{1, 1};
    K.Verkleinerung = AufPapier ? N : 1;
    // A sheet's figure stays where it is, its labels within the page; a
    // reduced one (a part of a page) is moved to fit them.
    K.MarkenInDerSeite = AufPapier && N == 1;
    // On paper the figure stands below the sheet's head, an inch down.
    if (K.DruckModus)
        K.GrafikVersatzY = Bild.PPI;
    Dreiecke.ZeichneAlle(K);
    Dreiecke.PlaneMarken(K, [&K](TCanvas& Auf, const TGroesse& G) { return MarkenFolie(Auf, G.Name, Markengroesse(K)); });
    std::vector<std::string> F;
    const auto Name = [&](std::size_t I) {
        return K.Anker[I].Eckname.empty() ? static_cast<const TGroesse*>(K.Anker[I].Wer)->Name : K.Anker[I].Eckname;
    };
    const TKasten Rahmen{static_cast<double>(WeltX(K, 0)), static_cast<double>(WeltY(K, C.Hoehe() - 1)),
                         static_cast<double>(WeltX(K, C.Breite() - 1)), static_cast<double>(WeltY(K, 0))};
    for (std::size_t I = 0; I < K.Marken.size(); ++I) {
        const TKasten& B = K.Marken[I].Ort.Kasten;
        // (A part of a page moves its figure until the labels fit.)
        const bool Begrenzt = !K.DruckModus || K.MarkenInDerSeite;
        if (Begrenzt
            && (B.Links < Rahmen.Links || B.Rechts > Rahmen.Rechts || B.Unten < Rahmen.Unten || B.Oben > Rahmen.Oben))
            F.push_back(Name(I) + " leaves the picture");
        for (std::size_t J = I + 1; J < K.Marken.size(); ++J)
            if (Ueberlappen(B, K.Marken[J].Ort.Kasten))
                F.push_back(Name(I) + " meets " + Name(J));
        for (const TKasten& Belegt : K.Belegt)
            if (Ueberlappen(B, Belegt))
                F.push_back(Name(I) + " meets the scale");
        for (const TFigurlinie& L : K.Figurlinien)
            if (SchneidetLinie(B, L.Linie))
                F.push_back(Name(I) + " crosses a line");
        for (const TKreisbogen& A : K.Figurboegen)
            if (SchneidetBogen(B, A))
                F.push_back(Name(I) + " crosses an arc");
        const TMarkenwunsch& W = K.Anker[I].Wunsch;
        const double Naehe = std::max(BogenNaehe / static_cast<double>(K.Massstab.X), 1.4 * (B.Oben - B.Unten));
        if (W.Art == TMarkenArt::Winkel && AbstandZumBogen(B, W.Bogen) > Naehe + 1e-9)
            F.push_back(Name(I) + " stands away from its arc");
        if (K.Anker[I].Teil && W.Masslinie) {
            const double D = std::max(MasslinienNaehe / static_cast<double>(K.Massstab.X), B.Oben - B.Unten);
            if (!SchneidetLinie({B.Links - D, B.Unten - D, B.Rechts + D, B.Oben + D}, *W.Masslinie))
                F.push_back(Name(I) + " stands away from its dimension line");
        }
    }
    return F;
}

std::string Zeilen(const std::vector<std::string>& F)
{
    std::string T;
    for (const std::string& Z : F)
        T += Z + "\n";
    return T;
}

class Markenplatz : public ::testing::TestWithParam<TBild> {};

TEST_P(Markenplatz, JedesBeispiel)
{
    for (std::size_t Typ = 0; Typ < Katalog.size(); ++Typ)
        for (int Nr = 1; Nr <= Katalog[Typ].Beispielzahl; ++Nr) {
            TDreiecke D;
            Katalog[Typ].Generator(D, Nr);
            const auto F = Fehler(D, GetParam());
            EXPECT_TRUE(F.empty()) << Katalog[Typ].Name << ", Beispiel " << Nr << ":\n" << Zeilen(F);
        }
}

TEST_P(Markenplatz, TausendNeueZahlenJeTyp)
{
    for (std::size_t Typ = 0; Typ < Katalog.size(); ++Typ) {
        int Schlecht = 0;
        for (std::uint32_t Zufall = 1; Zufall <= 1000 && Schlecht < 5; ++Zufall) {
            TDreiecke D;
            const TNeueZahlen N = ZieheNeueZahlen(D, static_cast<int>(Typ), Zufall);
            Katalog[Typ].Generator(D, N.Nr, N.Vorgabe);
            const auto F = Fehler(D, GetParam());
            if (!F.empty())
                ++Schlecht;
            EXPECT_TRUE(F.empty()) << Katalog[Typ].Name << ", Zahlen Nr. " << Zufall << ":\n" << Zeilen(F);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bilder, Markenplatz,
                         ::testing::Values(Bildschirm, TBild{"Bildschirm_halb", 705, 413, 96, 2},
                                           TBild{"Bildschirm_drittel", 705, 413, 96, 3}, Papier,
                                           TBild{"Papier_1_zu_2", 4961, 7016, 600, 2},
                                           TBild{"Papier_1_zu_3", 4961, 7016, 600, 3}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The predicates the plan is checked with, on cases drawn by hand.
struct TSchnittFall {
    const char* Name;
    TGeradenstueck Linie;
    bool Schneidet;
};

class KastenUndLinie : public ::testing::TestWithParam<TSchnittFall> {};

TEST_P(KastenUndLinie, Schnitt)
{
    const TKasten K{0, 0, 2, 1};
    EXPECT_EQ(SchneidetLinie(K, GetParam().Linie), GetParam().Schneidet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KastenUndLinie,
    ::testing::Values(TSchnittFall{"quer", {{-1, 0.5}, {3, 0.5}}, true},
                      TSchnittFall{"innen", {{0.5, 0.5}, {1, 0.6}}, true},
                      TSchnittFall{"darueber", {{-1, 1.2}, {3, 1.2}}, false},
                      TSchnittFall{"schraeg_an_der_Ecke_vorbei", {{1.5, 2}, {3, 0.5}}, false},
                      TSchnittFall{"schraeg_durch_die_Ecke", {{1.5, 1.5}, {2.5, 0.5}}, true},
                      TSchnittFall{"endet_davor", {{-2, 0.5}, {-0.1, 0.5}}, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(KastenUndBogen, SchnittUndAbstand)
{
    // The quarter arc of radius 2 around the origin from the x axis to the y axis.
    const TKreisbogen B{{0, 0}, 2, 0, std::acos(-1.0) / 2};
    EXPECT_TRUE(SchneidetBogen({1.2, 1.2, 1.6, 1.6}, B));
    EXPECT_FALSE(SchneidetBogen({0.2, 0.2, 0.6, 0.6}, B)); // inside the arc
    EXPECT_FALSE(SchneidetBogen({-2.5, -0.5, -1.5, 0.5}, B)); // on the circle, not on the arc
    EXPECT_NEAR(AbstandZumBogen({2.5, -0.2, 3, 0.2}, B), 0.5, 1e-6);
    EXPECT_NEAR(AbstandZumBogen({0.2, 0.2, 0.6, 0.6}, B), 2 - std::hypot(0.6, 0.6), 1e-3);
}

} // namespace
