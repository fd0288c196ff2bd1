#include "platform/qt/QtCanvas.h"
#include "typeset/folienT.h"
#include "tests/support/ZumAnsehen.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

class QtCanvas : public ::testing::Test {
protected:
    QImage Bild{320, 120, QImage::Format_RGB32};
    std::unique_ptr<TQtCanvas> C;

    void SetUp() override
    {
        Bild.setDotsPerMeterX(3780); // 96 ppi
        Bild.setDotsPerMeterY(3780);
        Bild.fill(Qt::white);
        C = std::make_unique<TQtCanvas>(Bild);
        C->SetzeFontSize(10);
        if (QFontInfo(QFont(C->Familie())).family() != "Liberation Sans")
            GTEST_SKIP() << "Liberation Sans is not installed";
    }
    void TearDown() override { C.reset(); }

    // Colours that occur in the rectangle [X1, X2) x [Y1, Y2).
    std::set<TFarbe> Farben(int X1, int Y1, int X2, int Y2) const
    {
        std::set<TFarbe> F;
        for (int Y = Y1; Y < Y2; ++Y)
            for (int X = X1; X < X2; ++X)
                F.insert(C->Pixel(X, Y));
        return F;
    }
    bool Tinte(int X1, int Y1, int X2, int Y2) const
    {
        const auto F = Farben(X1, Y1, X2, Y2);
        return F.size() > 1 || !F.count(clWeiss);
    }
};

} // namespace

TEST_F(QtCanvas, MetrikUndSchrift)
{
    EXPECT_EQ(C->PixelsPerInch(), 96);
    EXPECT_EQ(PunkteInPixel(*C, 7), 9);
    EXPECT_EQ(C->FontName(), "Liberation Sans");
    const int H = C->TextHeight();
    EXPECT_GE(H, 13);
    EXPECT_LE(H, 17);
    EXPECT_GT(C->TextWidth("W"), C->TextWidth("i"));
    EXPECT_EQ(C->TextWidth("ab"), C->TextWidth("a") + C->TextWidth("b"));
    C->TextOut(10, 5, "Höhe");
    EXPECT_EQ(C->PenPos(), (TPixelPunkt{10 + C->TextWidth("Höhe"), 5}));
    C->SetzeFontSize(20);
    EXPECT_GT(C->TextHeight(), H);
    EXPECT_EQ(C->Pixel(-1, 0), clAusserhalb);
    EXPECT_EQ(C->Pixel(320, 0), clAusserhalb);
    EXPECT_EQ(C->Breite(), 320);
    EXPECT_EQ(C->Hoehe(), 120);
}

TEST_F(QtCanvas, SymbolGesichtWirdGriechisch)
{
    C->SetzeFontName("Symbol");
    EXPECT_EQ(C->FontName(), "Symbol");
    const int Alpha = C->TextWidth("a");
    C->SetzeFontName("Liberation Sans");
    EXPECT_GT(Alpha, 0);

    // The same byte drawn in both faces gives different glyphs.
    TZeichen A(*C, 1097, 10), Latein(*C, 97, 10);
    C->MoveTo(10, 40);
    A.Darstellen(*C);
    EXPECT_EQ(C->FontName(), "Liberation Sans");
    C->MoveTo(40, 40);
    Latein.Darstellen(*C);
    int Unterschiede = 0, TintePixel = 0;
    for (int Y = 20; Y < 50; ++Y)
        for (int X = 0; X < 20; ++X) {
            Unterschiede += C->Pixel(10 + X, Y) != C->Pixel(40 + X, Y);
            TintePixel += C->Pixel(10 + X, Y) != clWeiss;
        }
    EXPECT_GT(TintePixel, 5);
    EXPECT_GT(Unterschiede, 5);
}

TEST_F(QtCanvas, LinienOhneGrauUndBogenGegenDenUhrzeigersinn)
{
    C->MoveTo(5, 5);
    C->LineTo(60, 37);
    C->Polyline({{70, 5}, {80, 40}, {100, 10}});
    // Upper-right quarter of the circle in (120, 10)-(180, 70): from the ray
    // to the right counter-clockwise to the ray upward.
    C->Arc(120, 10, 180, 70, 200, 40, 150, 0);
    EXPECT_EQ(Farben(0, 0, 320, 120), (std::set<TFarbe>{clSchwarz, clWeiss}));
    EXPECT_EQ(C->PenPos(), (TPixelPunkt{60, 37}));
    EXPECT_EQ(C->Pixel(5, 5), clSchwarz);
    EXPECT_EQ(C->Pixel(80, 40), clSchwarz);
    EXPECT_TRUE(Tinte(151, 8, 182, 39));   // upper right
    EXPECT_FALSE(Tinte(118, 8, 149, 39));  // upper left
    EXPECT_FALSE(Tinte(118, 42, 182, 72)); // lower half
    EXPECT_GT(C->ZaehleSchwarzeImRechteck(150, 0, 200, 40), 20);
    EXPECT_EQ(C->ZaehleSchwarzeImRechteck(0, 0, 319, 119), C->TCanvas::ZaehleSchwarzeImRechteck(0, 0, 319, 119));

    // Clockwise order of the rays gives the other three quarters.
    C->FuelleWeiss(0, 0, 320, 120);
    EXPECT_FALSE(Tinte(0, 0, 320, 120));
    C->Arc(120, 10, 180, 70, 150, 0, 200, 40);
    EXPECT_FALSE(Tinte(152, 8, 182, 38));
    EXPECT_TRUE(Tinte(118, 8, 149, 39));
    EXPECT_TRUE(Tinte(118, 42, 182, 72));
}

TEST_F(QtCanvas, GeglaetteteLinienGrauAmSchraegenSchwarzAmGeraden)
{
    C->SetzeLinienGlaettung(true);
    C->MoveTo(5, 5);
    C->LineTo(60, 37);   // slanting: grey steps
    C->MoveTo(100, 5);
    C->LineTo(100, 60);  // upright: still whole black pixels
    C->MoveTo(120, 80);
    C->LineTo(200, 80);  // level
    const std::set<TFarbe> Schraeg = Farben(0, 0, 70, 45);
    EXPECT_GT(Schraeg.size(), 3u);
    EXPECT_EQ(Farben(100, 6, 101, 60), (std::set<TFarbe>{clSchwarz}));
    EXPECT_EQ(Farben(121, 80, 200, 81), (std::set<TFarbe>{clSchwarz}));
    // Switched off again, nothing but black and white, as the pixel search needs.
    C->FuelleWeiss(0, 0, 320, 120);
    C->SetzeLinienGlaettung(false);
    C->MoveTo(5, 5);
    C->LineTo(60, 37);
    EXPECT_EQ(Farben(0, 0, 320, 120), (std::set<TFarbe>{clSchwarz, clWeiss}));
}

TEST_F(QtCanvas, FormelnHabenTinteWoStricheSind)
{
    auto B = Bruch(*C, TextFolie(*C, "1", 10), TextFolie(*C, "23", 10));
    auto W = Wurzel(*C, TextFolie(*C, "x", 10), 3);
    // Drawn brackets around what is taller than a line; the font's own around one line.
    auto K = Klammern(*C, Bruch(*C, TextFolie(*C, "a", 10), TextFolie(*C, "b", 10)), false, 10);
    auto Textklammern = Klammern(*C, TextFolie(*C, "a+b", 10), false, 10);
    TZeichen Alpha(*C, 1097, 10);

    const int Y0 = 60;
    C->MoveTo(20, Y0);
    B->Darstellen(*C);
    C->MoveTo(80, Y0);
    W->Darstellen(*C);
    C->MoveTo(140, Y0);
    K->Darstellen(*C);
    C->MoveTo(240, Y0);
    Alpha.Darstellen(*C);
    C->MoveTo(270, Y0);
    Textklammern->Darstellen(*C);
    ZumAnsehen(Bild, "dreiecke-qtcanvas.png");

    // Fraction bar: a black row at y0 - 5 across its whole length.
    const auto& Strich = static_cast<const TLinie&>(*B->Kinder[2]);
    for (int X = 20; X < 20 + Strich.DX; ++X)
        EXPECT_EQ(C->Pixel(X, Y0 - 5), clSchwarz) << X;
    EXPECT_TRUE(Tinte(20, Y0 - 25, 20 + Strich.DX, Y0 - 8));  // numerator
    EXPECT_TRUE(Tinte(20, Y0 - 3, 20 + Strich.DX, Y0 + 15));  // denominator

    // Root: the lowest point of the sign on the radicand's bottom edge.
    const auto& Zeichen = static_cast<const TWurzelZeichen&>(*W->Kinder[0]);
    const int A = PunkteInPixel(*C, 3);
    const int X0 = 80 + W->VersatzX + Zeichen.VersatzX, Unten = Y0 + Zeichen.VersatzY;
    EXPECT_EQ(C->Pixel(X0 + 2 * A, Unten), clSchwarz);
    EXPECT_EQ(C->Pixel(X0 + 4 * A + Zeichen.Strichlaenge - 1, Unten - Zeichen.Wurzelhoehe), clSchwarz);

    // Brackets: both vertical strokes.
    const TFolie& Auf = *K->Kinder[1];
    const TFolie& Zu = *K->Kinder[2];
    const int Hoehe = static_cast<const TKlammer&>(Auf).Klammerhoehe;
    for (const TFolie* S : {&Auf, &Zu}) {
        const int X = 140 + K->VersatzX + S->VersatzX, Y = Y0 + S->VersatzY;
        EXPECT_EQ(C->Pixel(X, Y - Hoehe / 2), clSchwarz);
    }
    // Lines are pure black: no grey in the bracket strokes' columns.
    for (const TFolie* S : {&Auf, &Zu}) {
        const int X = 140 + K->VersatzX + S->VersatzX;
        for (int Y = Y0 - 30; Y < Y0 + 10; ++Y) {
            const TFarbe F = C->Pixel(X, Y);
            EXPECT_TRUE(F == clSchwarz || F == clWeiss) << X << "," << Y;
        }
    }
    // The font's brackets have ink left and right of "a+b".
    const TBox& Innen = Textklammern->Kinder[0]->Box;
    const int X1 = 270 + Textklammern->VersatzX;
    EXPECT_TRUE(Tinte(X1 + Textklammern->Kinder[1]->Box.Links, Y0 - 15, X1 + Innen.Links, Y0 + 3));
    EXPECT_TRUE(Tinte(X1 + Innen.Links + Innen.Breite, Y0 - 15,
                      X1 + Textklammern->Kinder[2]->Box.Links + Textklammern->Kinder[2]->Box.Breite, Y0 + 3));
    // The Greek letter has ink.
    EXPECT_GT(Alpha.Box.Breite, 0);
    EXPECT_TRUE(Tinte(240, Y0 - 15, 240 + Alpha.Box.Breite, Y0 + 3));
    EXPECT_EQ(C->FontName(), "Liberation Sans");
}

TEST_F(QtCanvas, TextInSchriftfarbeUndStil)
{
    C->SetzeFontFarbe(clGruen);
    C->SetzeFontStil(fsFett);
    const int Fett = C->TextWidth("Gegeben");
    C->SetzeFontStil(fsNormal);
    EXPECT_GT(Fett, C->TextWidth("Gegeben"));
    C->TextOut(10, 10, "HHH");
    const auto F = Farben(10, 10, 40, 30);
    EXPECT_TRUE(F.count(clGruen));
    EXPECT_FALSE(F.count(clSchwarz));
}

// Without smoothing a label redrawn in green covers its red self exactly:
// only white and pure green remain.
TEST_F(QtCanvas, UngeglaetteterTextDecktSichSelbst)
{
    C->SetzeFontStil(fsFett);
    C->SetzeTextGlaettung(false);
    for (TFarbe Farbe : {clRot, clGruen}) {
        C->SetzeFontFarbe(Farbe);
        C->TextOut(10, 10, "b");
        C->SetzeFontName("Symbol");
        C->TextOut(30, 10, "a");
        C->SetzeFontName("Liberation Sans");
    }
    C->SetzeTextGlaettung(true);
    EXPECT_EQ(Farben(0, 0, 60, 40), (std::set<TFarbe>{clWeiss, clGruen}));
}

TEST(QtDrucker, SeitenUndAufloesung)
{
    QTemporaryDir Ordner;
    ASSERT_TRUE(Ordner.isValid());
    const QString Datei = Ordner.filePath(QStringLiteral("seiten.pdf"));
    QPrinter Drucker(QPrinter::HighResolution);
    Drucker.setOutputFormat(QPrinter::PdfFormat);
    Drucker.setOutputFileName(Datei);
    {
        TQtCanvas C(&Drucker);
        EXPECT_EQ(C.PixelsPerInch(), Drucker.resolution());
        EXPECT_GT(C.Breite(), 1000);
        EXPECT_EQ(C.Pixel(0, 0), clAusserhalb);
        C.SetzeFontSize(10);
        EXPECT_GT(C.TextHeight(), 40); // printer metrics, not the screen's
        auto B = Bruch(C, TextFolie(C, "1", 10), TextFolie(C, "2", 10));
        C.MoveTo(200, 200);
        B->Darstellen(C);
        C.NeueSeite();
        C.MoveTo(200, 200);
        C.TextOut(200, 200, "Seite 2");
        C.Beenden();
    }
    QFile F(Datei);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    const QByteArray Inhalt = F.readAll();
    EXPECT_EQ(Inhalt.count("/Type /Page\n") + Inhalt.count("/Type /Page\r") + Inhalt.count("/Type /Page "), 2)
        << "pages";
}

namespace {

// The text as drawn straight through QPainter, top-left of its cell at (X, Y).
QImage Vorlage(const QImage& Muster, const QFont& Schrift, TFarbe Farbe, int X, int Y, const QString& Text)
{
    QImage B(Muster.size(), Muster.format());
    B.setDotsPerMeterX(Muster.dotsPerMeterX());
    B.setDotsPerMeterY(Muster.dotsPerMeterY());
    B.fill(Qt::white);
    QPainter P(&B);
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setRenderHint(QPainter::TextAntialiasing, true);
    P.setFont(Schrift);
    P.setPen(AlsQColor(Farbe));
    P.drawText(QPoint(X, Y + QFontMetrics(Schrift, &B).ascent()), Text);
    return B;
}

} // namespace

// Kept texts must look and measure exactly like freshly shaped ones, in every
// font state, also when drawn a second time from the cache.
TEST_F(QtCanvas, GespeicherteTexteWieFrischGesetzt)
{
    struct TFall {
        int Groesse;
        unsigned Stil;
        bool Symbol;
        std::string Text;
        QString Erwartet;
    };
    const std::vector<TFall> Faelle{
        {10, fsNormal, false, "Höhensatz", "Höhensatz"},
        {10, fsFett, false, "Höhensatz", "Höhensatz"},
        {7, fsKursiv, false, "sin(a) = 0,5", "sin(a) = 0,5"},
        {12, fsUnterstrichen, false, "c² · 3", "c² · 3"},
        {10, fsFett, true, "abg", "αβγ"},
        {10, fsNormal, true, "a", "α"},
        {10, fsNormal, false, "a", "a"},
    };
    for (int Runde = 0; Runde < 2; ++Runde)
        for (const TFall& F : Faelle) {
            SCOPED_TRACE(F.Text + (F.Symbol ? " (Symbol)" : "") + " Runde " + std::to_string(Runde));
            C->SetzeFontName(F.Symbol ? "Symbol" : "Liberation Sans");
            C->SetzeFontSize(F.Groesse);
            C->SetzeFontStil(F.Stil);
            C->SetzeFontFarbe(clRot);
            QFont Schrift(C->Familie());
            Schrift.setPointSize(F.Groesse);
            Schrift.setBold(F.Stil & fsFett);
            Schrift.setItalic(F.Stil & fsKursiv);
            Schrift.setUnderline(F.Stil & fsUnterstrichen);

            C->FuelleWeiss(0, 0, Bild.width(), Bild.height());
            C->TextOut(13, 21, F.Text);
            C->Beenden();
            EXPECT_EQ(Bild, Vorlage(Bild, Schrift, clRot, 13, 21, F.Erwartet));
            const int Breite = QFontMetrics(Schrift, &Bild).horizontalAdvance(F.Erwartet);
            EXPECT_EQ(C->TextWidth(F.Text), Breite);
            EXPECT_EQ(C->PenPos(), (TPixelPunkt{13 + Breite, 21}));
        }
    C->SetzeFontName("Liberation Sans");
}

// Tens of thousands of different values must not pile up in the cache.
TEST_F(QtCanvas, SpeicherDerTexteIstBegrenzt)
{
    const int Eins = C->TextWidth("1"), Elf = C->TextWidth("11");
    for (int K = 0; K < 3 * static_cast<int>(TQtCanvas::GrenzeTexte); ++K) {
        C->TextOut(0, 0, std::to_string(K));
        ASSERT_LE(C->GespeicherteTexte(), TQtCanvas::GrenzeTexte);
    }
    EXPECT_GT(C->GespeicherteTexte(), 0u);
    EXPECT_EQ(C->TextWidth("1"), Eins);
    EXPECT_EQ(C->TextWidth("11"), Elf);
}

namespace {

struct TLinienfall {
    const char* Name;
    TPixelPunkt A, B;
};

class QtCanvasLinie : public ::testing::TestWithParam<TLinienfall> {};

QImage WeissesBild()
{
    QImage B(120, 90, QImage::Format_RGB32);
    B.fill(Qt::white);
    return B;
}

} // namespace

// A side that two triangles share is drawn once: that keeps every pixel only
// because a line drawn the other way round covers the same pixels.
TEST_P(QtCanvasLinie, UmgekehrtGezogenDieselbenPixel)
{
    const TLinienfall& F = GetParam();
    QImage Hin = WeissesBild(), Zurueck = WeissesBild();
    {
        TQtCanvas H(Hin), Z(Zurueck);
        H.MoveTo(F.A.X, F.A.Y);
        H.LineTo(F.B.X, F.B.Y);
        Z.MoveTo(F.B.X, F.B.Y);
        Z.LineTo(F.A.X, F.A.Y);
    }
    EXPECT_NE(Hin, WeissesBild());
    EXPECT_EQ(Hin, Zurueck);
}

INSTANTIATE_TEST_SUITE_P(
    QtCanvas, QtCanvasLinie,
    ::testing::Values(TLinienfall{"Flach", {3, 80}, {117, 41}}, TLinienfall{"Steil", {20, 2}, {47, 88}},
                      TLinienfall{"Diagonal", {5, 5}, {85, 85}}, TLinienfall{"Fallend", {2, 10}, {115, 77}},
                      TLinienfall{"Waagerecht", {4, 30}, {110, 30}}, TLinienfall{"Senkrecht", {60, 1}, {60, 86}},
                      TLinienfall{"HalbeSchritte", {0, 0}, {101, 50}}, TLinienfall{"Kurz", {7, 7}, {8, 9}}),
    [](const ::testing::TestParamInfo<TLinienfall>& I) { return std::string(I.param.Name); });

// A line drawn again is skipped only while nothing but black lines came
// between: text, a fill or a wider pen draw it anew.
TEST_F(QtCanvas, WiederholteLinieNachTextUndFuellungNeuGezogen)
{
    const auto Linie = [&] {
        C->MoveTo(10, 50);
        C->LineTo(300, 50);
    };
    Linie();
    C->FuelleWeiss(100, 40, 200, 60);
    Linie();
    EXPECT_EQ(C->Pixel(150, 50), clSchwarz);

    C->SetzeFontSize(20);
    C->SetzeFontFarbe(clRot);
    C->TextOut(20, 35, "████");
    ASSERT_NE(C->Pixel(40, 50), clSchwarz);
    Linie();
    EXPECT_EQ(C->Pixel(40, 50), clSchwarz);

    C->SetzePenBreite(5);
    Linie();
    EXPECT_EQ(C->Pixel(150, 52), clSchwarz);
    EXPECT_EQ(C->Pixel(150, 48), clSchwarz);
}
