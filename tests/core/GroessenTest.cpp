/*
 * Checks a named quantity of the triangle: its known and given state, its single appearance in the
 * written solution, and its label in the figure. The output object joins two canvases, one for the
 * solution text and one for the figure, and the tests read the drawing logs to see which of them
 * was used. Written lines are inspected as foil trees flattened to strings. Drawing a label on
 * screen also stores its rectangle, which hit testing uses afterwards.
 */
#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "tests/support/TestCanvas.h"
#include "triangles/Groessen.h"
#include "typeset/folienT.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace {

class GroessenTest : public ::testing::Test {
protected:
    TTestCanvas Loesung{600, 300};
    TTestCanvas Figur{300, 300};

    // Built from both canvases, so it has to be declared after them: members are constructed in
    // order of declaration.
    TAusgabe K{Loesung, &Figur};

    // Flattens a foil to a string: text as it stands, a sign as its code in braces, a list as its
    // children joined in order. The braces keep a sign apart from a text that spells the same
    // name. A foil of another kind yields an empty string.
    static std::string Text(const TFolie& F)
    {
        if (auto A = dynamic_cast<const TAFolie*>(&F))
            return A->Text;
        if (auto Z = dynamic_cast<const TZeichen*>(&F))
            return "{" + std::to_string(Z->Code) + "}";
        std::string S;
        if (auto L = dynamic_cast<const TListenFolie*>(&F))
            for (const auto& K : L->Kinder)
                S += Text(*K);
        return S;
    }

    static int TexteIn(const TTestCanvas& C)
    {
        int N = 0;
        // A prefix test: rfind with position 0 can match only at the start of the entry.
        for (const auto& P : C.Protokoll)
            N += P.rfind("TextOut", 0) == 0;
        return N;
    }
};

TEST_F(GroessenTest, WerteUndZustand)
{
    TGroesse G("a");
    EXPECT_EQ(G.Name, "a");
    EXPECT_EQ(G.BekannterWert(), 0);
    EXPECT_FALSE(G.Bekannt || G.Gegeben || G.Geschrieben);
    EXPECT_TRUE(G.AutoPlatz);
    EXPECT_EQ(G.Bogenradius, 1.4L);
    EXPECT_EQ(G.MarkenRect, TRechteck{});

    G.Wert = 9; // a value that is not known does not count
    EXPECT_EQ(G.BekannterWert(), 0);
    // SetzeWert makes the value count but does not mark it as given; that is left to SetzeGegeben.
    G.SetzeWert(2.5L);
    EXPECT_EQ(G.BekannterWert(), 2.5L);
    EXPECT_TRUE(G.Bekannt);
    EXPECT_FALSE(G.Gegeben);

    TGroesse H("b");
    H.SetzeGegeben(4);
    EXPECT_TRUE(H.Bekannt && H.Gegeben);
    // A later computed value replaces the number, while the mark as given stays.
    H.SetzeWert(5);
    EXPECT_TRUE(H.Gegeben);
    EXPECT_EQ(H.BekannterWert(), 5);
}

TEST_F(GroessenTest, NameUndWertWerdenNurEinmalGeschrieben)
{
    TGroesse H("h");
    H.SetzeGegeben(2.5L);
    // The first call writes the whole line and finishes it, which is why the current line is empty
    // below. The two calls after it find Geschrieben set and add nothing, although the last asks
    // only for the name.
    H.SchreibeWert(K);
    H.SchreibeWert(K);
    H.SchreibeName(K);
    ASSERT_EQ(K.Zeilen.size(), 1u);
    EXPECT_EQ(Text(*K.Zeilen[0]), "h = 2,5 cm");
    EXPECT_TRUE(K.AktuelleZeile->Kinder.empty());

    // Clearing the flag is enough to have the quantity written again, as a second full line.
    H.Geschrieben = false;
    H.SchreibeWert(K);
    ASSERT_EQ(K.Zeilen.size(), 2u);
    EXPECT_EQ(Text(*K.Zeilen[1]), "h = 2,5 cm");

    TGroesse Unbekannt("c");
    Unbekannt.Wert = 3; // not known: written as 0
    Unbekannt.SchreibeWert(K);
    EXPECT_EQ(Text(*K.Zeilen.at(2)), "c = 0 cm");
}

TEST_F(GroessenTest, GriechischerNameAlsZeichenAndereAlsText)
{
    // Only some Greek names become a sign. "lambda" stays text, and so does "Alpha", because case
    // matters.
    const std::pair<const char*, const char*> Faelle[] = {
        {"alpha", "{1097}"}, {"mü", "{1109}"}, {"h", "h"}, {".", "."}, {"lambda", "lambda"}, {"Alpha", "Alpha"}};
    for (const auto& [Name, Erwartet] : Faelle) {
        TGroesse G(Name);
        G.SchreibeName(K);
        EXPECT_TRUE(G.Geschrieben);
        ASSERT_EQ(K.AktuelleZeile->Kinder.size(), 1u) << Name;
        EXPECT_EQ(Text(*K.AktuelleZeile->Kinder[0]), Erwartet);
        G.SchreibeName(K);
        EXPECT_EQ(K.AktuelleZeile->Kinder.size(), 1u) << Name;
        // Starts an empty line, so that the count of one child holds for the next name too.
        K.NeueZeile();
    }
}

TEST_F(GroessenTest, AlleVierKantenGehoerenZumRechteck)
{
    TGroesse G("a");
    G.MarkenRect = {10, 20, 30, 40};
    const struct {
        int X, Y;
        bool Treffer;
    } Faelle[] = {
        {10, 20, true}, {30, 40, true}, {30, 20, true}, {10, 40, true}, {20, 30, true},
        {9, 30, false}, {31, 30, false}, {20, 19, false}, {20, 41, false},
    };
    // The rectangle is closed: points on its edges and corners hit, and one pixel beyond any side
    // misses.
    for (const auto& F : Faelle)
        EXPECT_EQ(G.Getroffen(F.X, F.Y), F.Treffer) << F.X << ',' << F.Y;
}

TEST_F(GroessenTest, MarkeAufDemBildschirm)
{
    TGroesse G("b");
    // The label position is kept in world coordinates, so the pixel is converted first. The label
    // "b" reaches 6 pixels sideways and 10 up and down from its centre, which gives 94 to 106 and
    // 110 to 130.
    G.MarkeX = WeltX(K, 100);
    G.MarkeY = WeltY(K, 120);
    G.ZeichneMarke(K);
    EXPECT_EQ(Figur.FontFarbe(), clRot); // unknown
    EXPECT_EQ(G.MarkenRect, (TRechteck{94, 110, 106, 130}));
    EXPECT_EQ(TexteIn(Figur), 1);
    EXPECT_EQ(TexteIn(Loesung), 0);

    // Known but not given is green on screen; a side under the label moves it.
    G.SetzeWert(3);
    // The line runs through column 100, so the label must clear it completely. The search ends
    // with the centre at (107, 114), left edge 101, and the new centre is written back to MarkeX
    // and MarkeY.
    Figur.MoveTo(100, 0);
    Figur.LineTo(100, 299);
    G.ZeichneMarke(K);
    EXPECT_EQ(Figur.FontFarbe(), clGruen);
    EXPECT_EQ(G.MarkenRect, (TRechteck{101, 104, 113, 124}));
    EXPECT_EQ(G.MarkeX, WeltX(K, 107));
    EXPECT_EQ(G.MarkeY, WeltY(K, 114));
}

TEST_F(GroessenTest, FesteMarkeWirdNichtVerschoben)
{
    TGroesse G(".");
    // With AutoPlatz off, the same line through the label is ignored and the position stays as
    // set. The rectangle is still filled in, so the label can be hit.
    G.AutoPlatz = false;
    G.MarkeX = WeltX(K, 100);
    G.MarkeY = WeltY(K, 120);
    Figur.MoveTo(100, 0);
    Figur.LineTo(100, 299);
    G.ZeichneMarke(K);
    EXPECT_EQ(G.MarkenRect, (TRechteck{94, 110, 106, 130}));
    EXPECT_EQ(G.MarkeX, WeltX(K, 100));
}

TEST_F(GroessenTest, MarkeAufPapier)
{
    TTestCanvas Drucker(300, 300, 300);
    TGroesse Berechnet("c"), Gegeben("a"), Gesucht("b");
    Berechnet.SetzeWert(5);
    Gegeben.SetzeGegeben(3);
    for (TGroesse* G : {&Berechnet, &Gegeben, &Gesucht}) {
        G->MarkeX = WeltX(K, 100);
        G->MarkeY = WeltY(K, 120);
        // The screen pass fills MarkenRect, so there is a rectangle that printing could overwrite.
        G->ZeichneMarke(K); // on screen first
    }
    const TRechteck Bildschirm = Berechnet.MarkenRect;

    TAusgabe Papier(Drucker, &Drucker);
    Papier.DruckModus = true;
    // Labelled as they stand: computed as known, and only what is still to
    // compute red and framed, which a grey copy keeps apart.
    const auto Rahmen = [&] {
        // A frame appears in the log as an entry starting with "Polyline". The lambda counts anew
        // at each call, so the checks below see the total up to that point.
        return std::count_if(Drucker.Protokoll.begin(), Drucker.Protokoll.end(),
                             [](const std::string& Z) { return Z.rfind("Polyline", 0) == 0; });
    };
    Berechnet.ZeichneMarke(Papier);
    EXPECT_EQ(Drucker.FontFarbe(), clGruen);
    Gegeben.ZeichneMarke(Papier);
    EXPECT_EQ(Drucker.FontFarbe(), clGruen);
    EXPECT_EQ(Rahmen(), 0);
    Gesucht.ZeichneMarke(Papier);
    EXPECT_EQ(Drucker.FontFarbe(), clRot);
    EXPECT_EQ(Rahmen(), 1);
    // One text for each label. The solution canvas stays empty in both passes, since labels go to
    // the figure canvas.
    EXPECT_EQ(TexteIn(Drucker), 3);
    EXPECT_EQ(TexteIn(Loesung), 0);
    // Printing keeps the screen rectangle, so clicks on the screen figure still hit.
    EXPECT_EQ(Berechnet.MarkenRect, Bildschirm);
    EXPECT_TRUE(Berechnet.Getroffen(100, 120));
}

} // namespace
