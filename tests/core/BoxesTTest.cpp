/*
 * Checks the box arithmetic used for typesetting: appending, overlaying and shifting boxes, then
 * measuring single characters on a test canvas. Whole boxes are mostly compared, so a wrong anchor
 * fails a test just as a wrong width does.
 */
#include "typeset/BoxesT.h"

#include "tests/support/TestCanvas.h"

#include <gtest/gtest.h>

namespace {
// The nine values all differ, so a swapped or dropped field shows up in the comparisons.
const TBox Probe(10, 3, 20, 2, 1, 0, -5, 22, -10);
}

TEST(TBox, LeerIstDieSummeNichtJedesFeld)
{
    EXPECT_TRUE(TBox().Leer());
    EXPECT_TRUE(TBox(3, -3, 0).Leer());
    EXPECT_FALSE(TBox(0, 0, 1).Leer());
    EXPECT_TRUE(TBox(0, 0, 0, 5, 5).Leer()); // Links and Nachlauf do not count
}

TEST(TBox, LeereBoxUebernimmtDieAndereSamtAnkern)
{
    // The second start box is empty because 3 - 3 + 0 = 0, yet its anchors are set; none of them
    // may survive.
    for (const TBox& Start : {TBox(), TBox(3, -3, 0, 7, 1, 4, 4, 9, 9)}) {
        TBox A = Start;
        A.Anhaengen(Probe);
        EXPECT_EQ(A, Probe) << BoxText(A);
        TBox V = Start;
        V.Vereinigen(Probe);
        EXPECT_EQ(V, Probe) << BoxText(V);
    }
}

TEST(TBox, AnhaengenSetztHinterDenVorschub)
{
    TBox A = Probe;
    // The width becomes 20 + 1 + 3 + 5 = 29, as A's trailing space and B's leading space now lie
    // inside.
    A.Anhaengen(TBox(12, 2, 5, 3, 4, 9, 9, 6, -7));
    // B's end anchor shifted by A's advance (2 + 20 + 1); B's Links is leading space.
    EXPECT_EQ(A, TBox(12, 3, 29, 2, 4, 0, -5, 29, -7)) << BoxText(A);
}

TEST(TBox, VereinigenUeberlagert)
{
    TBox A(5, 1, 10, 0, 2, 1, 1, 3, 3);
    A.Vereinigen(TBox(2, 6, 10, -4, 8, 7, 7, -2, 4));
    // The ink spans -4 to 10, hence width 14. The further advance point is -4 + 10 + 8 = 14, which
    // leaves 4 behind the ink.
    EXPECT_EQ(A, TBox(5, 6, 14, -4, 4, 1, 1, -2, 4)) << BoxText(A);

    // The first box's advance point may lie further right than the second's.
    TBox B(5, 1, 10, 0, 20, 0, 0, 0, 0);
    B.Vereinigen(TBox(1, 1, 15, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(B.Breite, 15);
    // The advance point stays at 0 + 10 + 20 = 30, 15 beyond the new right edge.
    EXPECT_EQ(B.Nachlauf, 15);
}

TEST(TBox, Versetze)
{
    TBox A = Probe;
    A.Versetze(0, 0);
    EXPECT_EQ(A, Probe);
    A.Versetze(0, 5);
    // A downward shift moves height from Oben to Unten and leaves their sum unchanged.
    EXPECT_EQ(A, TBox(5, 8, 20, 2, 1, 0, 0, 22, -5));
    EXPECT_EQ(A.Oben + A.Unten, Probe.Oben + Probe.Unten);
    A.Versetze(-3, 0);
    EXPECT_EQ(A, TBox(5, 8, 20, -1, 1, -3, 0, 19, -5));
}

TEST(ZeichenBox, ZelleHaengtUnterDemBezugspunkt)
{
    TTestCanvas C;
    C.ZellenHoehe = 15;
    EXPECT_EQ(ZeichenBox(C, std::uint16_t{97}), TBox(0, 15, 8, 0, 0, 0, 0, 8, 0));
    EXPECT_EQ(ZeichenBox(C, std::string("ü")), TBox(0, 15, 8, 0, 0, 0, 0, 8, 0));
}

TEST(ZeichenBox, SymbolNurFuerDieseEineMessung)
{
    struct TMerkCanvas : TTestCanvas {
        std::vector<std::string> Gemessen;
        int TextWidth(const std::string& T) override
        {
            Gemessen.push_back(FontName() + ":" + T);
            return TTestCanvas::TextWidth(T);
        }
    } C;
    C.SetzeFontName("Arial");
    // Restarts the count, so that only font changes made by the measurements are seen.
    C.FontNameGesetzt = 0;
    ZeichenBox(C, std::uint16_t{1097});
    ZeichenBox(C, std::uint16_t{97});
    EXPECT_EQ(C.Gemessen, (std::vector<std::string>{"Symbol:a", "Arial:a"}));
    EXPECT_EQ(C.FontName(), "Arial");
    // One change to Symbol and one back; the plain character causes none.
    EXPECT_EQ(C.FontNameGesetzt, 2);
}

TEST(ZeichenText, Latin1UndSymbolBytes)
{
    // Codes from 1000 up are Symbol bytes offset by 1000, so 1097 gives byte 97, "a".
    const struct { std::uint16_t Code; const char* Text; } Faelle[] = {
        {97, "a"}, {183, "\u00B7"}, {252, "\u00FC"}, {1097, "a"}, {1000 + 0xB0, "\u00B0"}, {1000 + 0xD6, "\u00D6"},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(ZeichenText(F.Code), F.Text) << F.Code;
}
