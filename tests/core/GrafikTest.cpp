#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "tests/support/TestCanvas.h"
#include "typeset/folienT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class GrafikTest : public ::testing::Test {
protected:
    TTestCanvas Bild{220, 220};

    // Labels are foils, drawn where the figure is.
    TAusgabe K{Bild, &Bild};

    void FuelleSchwarz()
    {
        for (int Y = 0; Y < Bild.Hoehe(); ++Y)
            for (int X = 0; X < Bild.Breite(); ++X)
                Bild.SetzePixel(X, Y, clSchwarz);
    }

    std::string LetzterText() const
    {
        for (auto I = Bild.Protokoll.rbegin(); I != Bild.Protokoll.rend(); ++I)
            if (I->rfind("TextOut", 0) == 0)
                return *I;
        return "";
    }

    int VollZaehlen(int X1, int Y1, int X2, int Y2) const
    {
        int N = 0;
        for (int Y = Y1; Y <= Y2; ++Y)
            for (int X = X1; X <= X2; ++X)
                N += Bild.Pixel(X, Y) == clSchwarz;
        return N;
    }

    // Places the label "a" (8 x 16 pixels: half sizes 6 and 10) starting at pixel (100, 100).
    TRechteck Platziere(long double& X, long double& Y)
    {
        X = WeltX(K, 100);
        Y = WeltY(K, 100);
        TRechteck R{-1, -1, -1, -1};
        PlatziereMarke(K, X, Y, "a", R, clRot);
        return R;
    }
};

TEST_F(GrafikTest, WeltUndGeraet)
{
    EXPECT_EQ(PixelX(K, 0), 19);
    EXPECT_EQ(PixelY(K, 10), 19);
    EXPECT_EQ(PixelX(K, 10), 397);
    EXPECT_EQ(PixelY(K, 0), 397);

    for (int PPI : {96, 120, 300, 600}) {
        Bild.SetzePPI(PPI);
        for (long double Massstab_ : {1.0L, 2.0L}) {
            K.Massstab = {Massstab_, Massstab_};
            const long double HalbesPixel = 0.5L * 2.54L / PPI / Massstab_;
            for (long double W : {0.0L, 0.013L, 3.7L, 5.55L, 9.999L, 10.0L, -1.3L}) {
                EXPECT_LE(std::fabs(WeltX(K, PixelX(K, W)) - W), HalbesPixel) << PPI << ' ' << W;
                EXPECT_LE(std::fabs(WeltY(K, PixelY(K, W)) - W), HalbesPixel) << PPI << ' ' << W;
            }
        }
    }
}

TEST_F(GrafikTest, MassstabGanzeZentimeterMindestensEins)
{
    const struct {
        int PPI, Breite, Hoehe;
        long double Erwartet;
    } Faelle[] = {
        {96, 705, 413, 1}, // height-bound 1.09, width-bound 1.87
        {48, 705, 413, 2}, // 3.73 and 2.19
        {300, 705, 413, 1}, // would round to 0
        {96, 10, 10, 1},
    };
    for (const auto& F : Faelle) {
        Bild.SetzePPI(F.PPI);
        const TMassstab M = BerechneMassstab(Bild, F.Breite, F.Hoehe);
        EXPECT_EQ(M.X, F.Erwartet) << F.PPI;
        EXPECT_EQ(M.Y, F.Erwartet) << F.PPI;
    }
}

TEST_F(GrafikTest, StreckeUndUnterkanteNurBeimDrucken)
{
    long double MX = 0, MY = 0;
    K.GrafikUnterkante = 3;
    ZeichneStrecke(K, {1, 9}, {3, 6}, MX, MY);
    EXPECT_EQ(MX, 2);
    EXPECT_EQ(MY, 7.5L);
    EXPECT_EQ(Bild.Protokoll, (std::vector<std::string>{"MoveTo 57,57", "LineTo 132,170"}));
    EXPECT_EQ(K.GrafikUnterkante, 3); // on screen untouched

    K.DruckModus = true;
    K.GrafikUnterkante = 0;
    ZeichneStrecke(K, {1, 9}, {3, 6}, MX, MY);
    EXPECT_EQ(K.GrafikUnterkante, 170);
    ZeichneStrecke(K, {1, 8}, {3, 9}, MX, MY); // higher up: stays
    EXPECT_EQ(K.GrafikUnterkante, 170);
    ZeichneStrecke(K, {2, 5}, {3, 9}, MX, MY); // the first end point is lower
    EXPECT_EQ(K.GrafikUnterkante, PixelY(K, 5));
}

// A label below the lowest side pushes the printed text down, so "Gegeben:"
// never runs into it; on screen labels leave K.GrafikUnterkante alone.
TEST_F(GrafikTest, MarkeUnterDerGrundlinieZaehltBeimDrucken)
{
    long double MX = 0, MY = 0;
    TRechteck R{};
    K.GrafikUnterkante = 0;
    SchreibeMarke(K, "c", R, clGruen, 2, 4.5L);
    EXPECT_EQ(K.GrafikUnterkante, 0);

    K.DruckModus = true;
    ZeichneStrecke(K, {1, 5}, {3, 5}, MX, MY);
    ASSERT_EQ(K.GrafikUnterkante, PixelY(K, 5));
    SchreibeMarke(K, "c", R, clGruen, 2, 4.5L);
    EXPECT_GT(R.Unten, PixelY(K, 5));
    EXPECT_EQ(K.GrafikUnterkante, R.Unten);
    SchreibeMarke(K, "a", R, clGruen, 2, 8); // above the side: no change
    EXPECT_EQ(K.GrafikUnterkante, PixelY(K, 4.5L) + (R.Unten - PixelY(K, 8)));
}

TEST_F(GrafikTest, BogenUndMarkeAufDerWinkelhalbierenden)
{
    long double MX = 0, MY = 0;
    ZeichneBogen(K, {5, 2}, {2, 2}, {2, 5}, 1, MX, MY);
    ASSERT_EQ(Bild.Protokoll.size(), 1u);
    EXPECT_EQ(Bild.Protokoll[0], "Arc " + std::to_string(PixelX(K, 1)) + "," + std::to_string(PixelY(K, 1)) + " " +
                                     std::to_string(PixelX(K, 3)) + "," + std::to_string(PixelY(K, 3)) + " " +
                                     std::to_string(PixelX(K, 5)) + "," + std::to_string(PixelY(K, 2)) + " " +
                                     std::to_string(PixelX(K, 2)) + "," + std::to_string(PixelY(K, 5)));
    const long double D = 0.8L / std::sqrt(2.0L);
    EXPECT_NEAR(static_cast<double>(MX), static_cast<double>(2 + D), 1e-12);
    EXPECT_NEAR(static_cast<double>(MY), static_cast<double>(2 + D), 1e-12);

    // An obtuse angle: the bisector of (1, 0) and (-1, 1)/sqrt 2.
    ZeichneBogen(K, {4, 0}, {0, 0}, {-3, 3}, 2, MX, MY);
    const long double WX = 1 - 1 / std::sqrt(2.0L), WY = 1 / std::sqrt(2.0L), L = std::hypot(WX, WY);
    EXPECT_NEAR(static_cast<double>(MX), static_cast<double>(WX / L * 1.6L), 1e-12);
    EXPECT_NEAR(static_cast<double>(MY), static_cast<double>(WY / L * 1.6L), 1e-12);
}

TEST_F(GrafikTest, BogenOhneWinkelIstEinFehlerUndZeichnetNichts)
{
    long double MX = 7, MY = 7;
    const TPunkt Faelle[][3] = {
        {{2, 2}, {2, 2}, {2, 5}}, // first ray has no direction
        {{5, 2}, {2, 2}, {2, 2}}, // second ray has no direction
        {{5, 2}, {2, 2}, {0, 2}}, // straight angle
    };
    for (const auto& F : Faelle) {
        try {
            ZeichneBogen(K, F[0], F[1], F[2], 1, MX, MY);
            ADD_FAILURE() << "no error";
        } catch (const EGleitkommaFehler& E) {
            EXPECT_STREQ(E.what(), "Ungültige Gleitkommaoperation");
        }
    }
    EXPECT_TRUE(Bild.Protokoll.empty());
    EXPECT_EQ(MX, 7);
    EXPECT_EQ(MY, 7);
}

TEST_F(GrafikTest, ZaehlenUndSchiebenStimmenMitNeuzaehlungUeberein)
{
    TTestCanvas Klein(30, 24);
    Klein.MoveTo(0, 3);
    Klein.LineTo(29, 20);
    Klein.MoveTo(12, 0);
    Klein.LineTo(12, 24);
    unsigned Zufall = 12345;
    for (int I = 0; I < 60; ++I) {
        Zufall = Zufall * 1103515245u + 12345u;
        Klein.SetzePixel(static_cast<int>(Zufall >> 8) % 30, static_cast<int>(Zufall >> 20) % 24, clSchwarz);
    }
    const auto Voll = [&](int X1, int Y1, int X2, int Y2) {
        int N = 0;
        for (int Y = Y1; Y <= Y2; ++Y)
            for (int X = X1; X <= X2; ++X)
                N += Klein.Pixel(X, Y) == clSchwarz;
        return N;
    };
    EXPECT_EQ(ZaehleSchwarz(&Klein, 0, 0, 29, 23), Voll(0, 0, 29, 23));
    EXPECT_EQ(ZaehleSchwarz(&Klein, -5, -5, 40, 40), Voll(0, 0, 29, 23)); // outside never counts
    EXPECT_EQ(ZaehleSchwarz(&Klein, 12, 0, 11, 23), 0);
    EXPECT_EQ(ZaehleSchwarz(&Klein, 0, 5, 29, 4), 0);
    EXPECT_EQ(ZaehleSchwarz(&Klein, 12, 0, 12, 23), 24);

    // A 7 x 5 window walks in and out of the picture through every kind of step.
    int X1 = -4, Y1 = -2, X2 = 2, Y2 = 2;
    int Kosten = ZaehleSchwarz(&Klein, X1, Y1, X2, Y2);
    const std::pair<int, int> Schritte[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {3, 2}, {0, 0}, {-2, 5}};
    for (int Runde = 0; Runde < 40; ++Runde) {
        for (const auto& [SX, SY] : Schritte) {
            const int AX = X1, AY = Y1;
            SchiebeRahmen(&Klein, Kosten, X1, Y1, X2, Y2, SX, SY);
            ASSERT_EQ(X1, AX + SX);
            ASSERT_EQ(Y1, AY + SY);
            ASSERT_EQ(X2 - X1, 6);
            ASSERT_EQ(Y2 - Y1, 4);
            ASSERT_EQ(Kosten, Voll(X1, Y1, X2, Y2)) << "step " << SX << ',' << SY << " to " << X1 << ',' << Y1;
        }
        // Drift right and down across the picture, then wrap back.
        SchiebeRahmen(&Klein, Kosten, X1, Y1, X2, Y2, 1, 0);
        if (X1 > 32 || Y1 > 26)
            SchiebeRahmen(&Klein, Kosten, X1, Y1, X2, Y2, -X1 - 3, -Y1 - 1);
        ASSERT_EQ(Kosten, Voll(X1, Y1, X2, Y2));
    }
}

TEST_F(GrafikTest, FreieMarkeBleibtAmStart)
{
    long double X, Y;
    const TRechteck R = Platziere(X, Y);
    EXPECT_EQ(R, (TRechteck{94, 90, 106, 110}));
    EXPECT_EQ(X, WeltX(K, 100));
    EXPECT_EQ(Y, WeltY(K, 100));
    // Centred on (100, 100), bold, in its colour.
    EXPECT_EQ(LetzterText(), "TextOut 96,92 'a' Liberation Sans 10 fett");
    EXPECT_EQ(Bild.FontFarbe(), clRot);
}

TEST_F(GrafikTest, VerdeckteMarkeWandertDieSpiraleBisZurErstenFreienStelle)
{
    // A vertical side through the start: free only 7 columns to either side.
    Bild.MoveTo(100, 0);
    Bild.LineTo(100, 219);
    long double X, Y;
    const TRechteck R = Platziere(X, Y);
    // Right 1, down 1, left 2, up 2, ...: the 13th leg (right, 6 up) reaches 7 to the right first.
    EXPECT_EQ(R, (TRechteck{101, 84, 113, 104}));
    EXPECT_EQ(X, WeltX(K, 107));
    EXPECT_EQ(Y, WeltY(K, 94));
    EXPECT_EQ(VollZaehlen(R.Links, R.Oben, R.Rechts, R.Unten), 0);
}

TEST_F(GrafikTest, RechtsVorUnten)
{
    // One black pixel in the top-left corner: one step right and one step down free it alike.
    Bild.SetzePixel(94, 90, clSchwarz);
    long double X, Y;
    EXPECT_EQ(Platziere(X, Y), (TRechteck{95, 90, 107, 110}));
}

TEST_F(GrafikTest, OhneFreieStelleGewinntDieErsteMitDenWenigsten)
{
    // All black but two white pixels that no window covers together; each is
    // the fewest reachable, the left one is reached first (left leg of turn 2).
    FuelleSchwarz();
    Bild.SetzePixel(93, 100, clWeiss);
    Bild.SetzePixel(108, 100, clWeiss);
    long double X, Y;
    EXPECT_EQ(Platziere(X, Y), (TRechteck{93, 91, 105, 111}));
}

TEST_F(GrafikTest, BeimDruckenWirdNichtGesuchtUndNichtGezeichnet)
{
    K.DruckModus = true;
    long double X = 3.25L, Y = 4.5L;
    TRechteck R{1, 2, 3, 4};
    PlatziereMarke(K, X, Y, "alpha", R, clGruen);
    EXPECT_EQ(X, 3.25L);
    EXPECT_EQ(Y, 4.5L);
    EXPECT_EQ(R, (TRechteck{1, 2, 3, 4}));
    EXPECT_TRUE(Bild.Protokoll.empty());
}

TEST_F(GrafikTest, FesteMarkeGriechischOderText)
{
    TRechteck R;
    SchreibeMarke(K, "alpha", R, clGruen, WeltX(K, 50), WeltY(K, 60));
    // The Greek glyph is one character cell: 8 x 16.
    EXPECT_EQ(R, (TRechteck{44, 50, 56, 70}));
    EXPECT_NE(LetzterText().find("fett"), std::string::npos);
    EXPECT_EQ(Bild.FontFarbe(), clGruen);
    EXPECT_EQ(Bild.FontName(), "Liberation Sans");

    SchreibeMarke(K, "h1", R, clRot, WeltX(K, 50), WeltY(K, 60));
    EXPECT_EQ(R, (TRechteck{40, 50, 60, 70}));
    EXPECT_EQ(LetzterText(), "TextOut 42,52 'h1' Liberation Sans 10 fett");

    // A name that is an unclosed markup group is shown as it stands.
    SchreibeMarke(K, "*u<xy", R, clRot, WeltX(K, 50), WeltY(K, 60));
    EXPECT_EQ(R, (TRechteck{28, 50, 72, 70}));
    EXPECT_EQ(LetzterText(), "TextOut 30,52 '*u<xy' Liberation Sans 10 fett");
}

} // namespace

namespace {

// The same pixels, but read only through the canvas's counting call.
class TCanvasOhneSicht : public TTestCanvas {
public:
    using TTestCanvas::TTestCanvas;
    bool PixelSicht(TPixelSicht&) const override { return false; }
};

} // namespace

// The search reads the pixels directly where the canvas allows it; it must
// find what the counting call finds, also where the window leaves the picture.
TEST_F(GrafikTest, SucheMitPixelsichtWieUeberDenCanvas)
{
    TTestCanvas Direkt(40, 30);
    TCanvasOhneSicht Umweg(40, 30);
    unsigned Zufall = 777;
    for (int I = 0; I < 700; ++I) {
        Zufall = Zufall * 1103515245u + 12345u;
        const int X = static_cast<int>(Zufall >> 8) % 40, Y = static_cast<int>(Zufall >> 20) % 30;
        Direkt.SetzePixel(X, Y, clSchwarz);
        Umweg.SetzePixel(X, Y, clSchwarz);
    }
    // Not black: only exactly 0 counts.
    Direkt.SetzePixel(5, 5, 0xFF000000u);
    Umweg.SetzePixel(5, 5, 0xFF000000u);
    TPixelSicht S;
    ASSERT_TRUE(Direkt.PixelSicht(S));
    ASSERT_FALSE(Umweg.PixelSicht(S));

    struct TFall {
        int PX, PY, HB, HH, N;
    };
    const TFall Faelle[] = {{20, 15, 3, 4, 16}, {0, 0, 6, 10, 16}, {39, 29, 2, 2, 20}, {-8, 12, 4, 3, 16},
                            {20, 15, 3, 4, 33}, {20, 15, 1, 0, 7}, {20, 40, 5, 5, 16}, {5, 5, 0, 0, 16}};
    for (const TFall& F : Faelle) {
        int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        SucheMarkenplatz(&Direkt, F.PX, F.PY, F.HB, F.HH, F.N, X1, Y1);
        SucheMarkenplatz(&Umweg, F.PX, F.PY, F.HB, F.HH, F.N, X2, Y2);
        EXPECT_EQ(X1, X2) << F.PX << ',' << F.PY;
        EXPECT_EQ(Y1, Y2) << F.PX << ',' << F.PY;
    }
}
