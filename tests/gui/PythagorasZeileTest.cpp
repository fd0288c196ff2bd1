// A whole solution line with a root, squares and the values put in, drawn on
// the Qt canvas. The picture can be kept for a look by eye (ZumAnsehen).

#include "terms/Funktionen.h"
#include "terms/Termsatz.h"
#include "triangles/Formeln.h"

#include "output/Ausgabe.h"
#include "platform/qt/QtCanvas.h"
#include "tests/support/ZumAnsehen.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

PTerm N(const std::string& Name) { return std::make_shared<const TBenannteKonstante>(Name); }
PTerm Quadrat(PTerm B) { return std::make_shared<const TPotenz>(std::move(B), BruchZwei); }

// Rows [Oben, Unten) of the picture that hold a black pixel in columns [Links, Rechts).
int SchwarzePixel(const QImage& Bild, int Links, int Rechts, int Oben, int Unten)
{
    int Anzahl = 0;
    for (int Y = Oben; Y < Unten; ++Y)
        for (int X = Links; X < Rechts; ++X)
            if ((Bild.pixel(X, Y) & 0xFFFFFF) == 0)
                ++Anzahl;
    return Anzahl;
}

TEST(PythagorasZeile, WirdWieImSchulbuchGesetzt)
{
    QImage Bild(560, 70, QImage::Format_RGB32);
    Bild.setDotsPerMeterX(3780);
    Bild.setDotsPerMeterY(3780);
    Bild.fill(Qt::white);
    TQtCanvas Canvas(Bild);
    if (!Canvas.Familie().contains("Liberation Sans"))
        GTEST_SKIP() << "Liberation Sans is not installed; the font resolved to " << Canvas.Familie().toStdString();

    Canvas.SetzeFontName("Liberation Sans");
    TAusgabe K(Canvas);

    const PTerm A = N("a"), B = N("b");
    const PTerm Formel = std::make_shared<const TStandardFunktion>("sqrt", Plus(Quadrat(A), Quadrat(B)));
    const PTerm Eingesetzt = Formel->Ersetze(A, std::make_shared<const TReelleKonstante>(3))
                                 ->Ersetze(B, std::make_shared<const TReelleKonstante>(4));
    bool Ok = false;
    const long double Wert = Eingesetzt->Auswerten(Ok, 0);
    ASSERT_TRUE(Ok);

    K.Schreibe("c");
    K.Schreibe(" = ");
    SchreibeTerm(K, Formel);
    K.Schreibe(" = ");
    SchreibeTerm(K, Eingesetzt);
    K.Schreibe(" = ");
    K.Schreibe(static_cast<double>(Wert));
    K.SchreibeZeile("  (Satz des Pythagoras)");
    K.ZeigeZeilen(0);
    Canvas.Beenden();
    ZumAnsehen(Bild, "pythagoras.png");

    ASSERT_EQ(K.Zeilen.size(), 1u);
    const TListenFolie& Zeile = *K.Zeilen[0];
    ASSERT_EQ(Zeile.Kinder.size(), 8u);
    EXPECT_EQ(dynamic_cast<const TAFolie&>(*Zeile.Kinder[6]).Text, "5");
    // the whole line fits the picture, and the root reaches above the letters
    EXPECT_LT(10 + Zeile.Box.Links + Zeile.Box.Breite, Bild.width());
    const TFolie& Wurzel = *Zeile.Kinder[2];
    const TFolie& Name = *Zeile.Kinder[0];
    EXPECT_GT(Wurzel.Box.Oben, Name.Box.Oben);

    // ink everywhere the line has pieces, and the root sign drawn in black
    const int Grundlinie = 35 - Zeile.Box.Unten;
    const int X0 = 10 + Wurzel.Box.Links;
    EXPECT_GT(SchwarzePixel(Bild, X0, X0 + Wurzel.Box.Breite, Grundlinie - Wurzel.Box.Oben, Grundlinie), 40);
    EXPECT_EQ(SchwarzePixel(Bild, 0, Bild.width(), Grundlinie + Zeile.Box.Unten + 3, Bild.height()), 0);
}

} // namespace
