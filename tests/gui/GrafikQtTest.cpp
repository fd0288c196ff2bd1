// A triangle with its arcs and labels drawn on the Qt canvas the way the
// figure picture is. The picture can be kept for a look by eye (ZumAnsehen).

#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "platform/qt/QtCanvas.h"
#include "triangles/Groessen.h"
#include "typeset/folienT.h"
#include "tests/support/ZumAnsehen.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

QImage Weiss(int B, int H)
{
    QImage Bild(B, H, QImage::Format_RGB32);
    Bild.setDotsPerMeterX(3780); // 96 ppi
    Bild.setDotsPerMeterY(3780);
    Bild.fill(Qt::white);
    return Bild;
}

// Is there a black pixel within two pixels of (X, Y)?
bool SchwarzNahe(const QImage& Bild, int X, int Y)
{
    for (int DY = -2; DY <= 2; ++DY)
        for (int DX = -2; DX <= 2; ++DX)
            if ((Bild.pixel(X + DX, Y + DY) & 0xFFFFFF) == 0)
                return true;
    return false;
}

TEST(GrafikQt, DreieckMitBoegenUndMarkenNebenDenLinien)
{
    QImage LoesungsBild = Weiss(200, 100), FigurBild = Weiss(705, 413);
    TQtCanvas Loesung(LoesungsBild), Figur(FigurBild);
    if (!Figur.Familie().contains("Liberation Sans"))
        GTEST_SKIP() << "Liberation Sans is not installed; the font resolved to " << Figur.Familie().toStdString();

    TAusgabe K(Loesung, &Figur);
    K.Massstab = BerechneMassstab(Figur, FigurBild.width(), FigurBild.height());
    ASSERT_EQ(K.Massstab.X, 1);

    const TPunkt A{1, 1}, B{9, 1}, C{3, 7};
    TGroesse a("a"), b("b"), c("c"), alpha("alpha"), beta("beta"), gamma("gamma");
    c.SetzeGegeben(8);
    alpha.SetzeGegeben(71.57L);
    b.SetzeWert(6.32L);
    ZeichneStrecke(K, B, C, a.MarkeX, a.MarkeY);
    ZeichneStrecke(K, C, A, b.MarkeX, b.MarkeY);
    ZeichneStrecke(K, A, B, c.MarkeX, c.MarkeY);
    // Counter-clockwise from the first ray to the second covers the inner angle.
    ZeichneBogen(K, B, A, C, alpha.Bogenradius, alpha.MarkeX, alpha.MarkeY);
    ZeichneBogen(K, C, B, A, beta.Bogenradius, beta.MarkeX, beta.MarkeY);
    ZeichneBogen(K, A, C, B, gamma.Bogenradius, gamma.MarkeX, gamma.MarkeY);

    // Each arc passes through its bisector at radius R inside the angle, not outside.
    const struct {
        TPunkt S, P1, P2;
    } Winkel[] = {{A, B, C}, {B, C, A}, {C, A, B}};
    for (const auto& W : Winkel) {
        const long double U1 = std::hypot(W.P1.X - W.S.X, W.P1.Y - W.S.Y);
        const long double U2 = std::hypot(W.P2.X - W.S.X, W.P2.Y - W.S.Y);
        long double WX = (W.P1.X - W.S.X) / U1 + (W.P2.X - W.S.X) / U2;
        long double WY = (W.P1.Y - W.S.Y) / U1 + (W.P2.Y - W.S.Y) / U2;
        const long double L = std::hypot(WX, WY);
        WX /= L;
        WY /= L;
        const long double R = 1.4L;
        EXPECT_TRUE(SchwarzNahe(FigurBild, PixelX(K, W.S.X + R * WX), PixelY(K, W.S.Y + R * WY))) << W.S.X;
        EXPECT_FALSE(SchwarzNahe(FigurBild, PixelX(K, W.S.X - R * WX), PixelY(K, W.S.Y - R * WY)));
    }

    TGroesse* Alle[] = {&a, &b, &c, &alpha, &beta, &gamma};
    for (TGroesse* G : Alle)
        G->ZeichneMarke(K);
    for (TGroesse* G : Alle) {
        const TRechteck& R = G->MarkenRect;
        EXPECT_EQ(ZaehleSchwarz(&Figur, R.Links, R.Oben, R.Rechts, R.Unten), 0) << G->Name;
        // The label's ink is inside its rectangle and in its colour.
        const QRgb Erwartet = G->Bekannt ? qRgb(0, 128, 0) : qRgb(255, 0, 0);
        bool Farbig = false;
        for (int Y = R.Oben; Y <= R.Unten; ++Y)
            for (int X = R.Links; X <= R.Rechts; ++X)
                Farbig = Farbig || (FigurBild.pixel(X, Y) & 0xFFFFFF) == (Erwartet & 0xFFFFFF);
        EXPECT_TRUE(Farbig) << G->Name;
    }
    Figur.Beenden();
    ZumAnsehen(FigurBild, "dreieck-figur.png");
}

} // namespace
