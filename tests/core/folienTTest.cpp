/*
 * Checks the measuring and drawing of foils on a test canvas that logs its calls and keeps pixels,
 * so that the expected numbers follow from fixed metrics: at 96 ppi a character is normally 8
 * pixels wide, and its cell reaches 13 above the baseline and 3 below. A foil takes its size from
 * the canvas when it is built, so a test that changes the metrics does it before building. Drawing
 * starts at the pen and leaves the pen where the next foil goes on, which is why many tests set it
 * first and compare it afterwards. Children are picked by index, so their order matters.
 */
#include "typeset/folienT.h"

#include "tests/support/TestCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

class Folien : public ::testing::Test {
protected:
    TTestCanvas C{300, 120};
    void SetUp() override
    {
        C.SetzeFontSize(10);
        // Setting the size is counted as well, so the counter is cleared last;
        // SchriftgroesseNurWennSieAbweicht counts from 0.
        C.FontSizeGesetzt = 0;
    }

    std::vector<std::string> Zeilen(const std::string& Anfang) const
    {
        std::vector<std::string> Z;
        for (const auto& P : C.Protokoll)
            if (P.rfind(Anfang, 0) == 0)
                Z.push_back(P);
        return Z;
    }
};

// A foil that is no list throws bad_cast and a missing child out_of_range, so a wrong tree fails
// the test instead of reading stray memory.
const TFolie& Kind(const TFolie& F, size_t I)
{
    return *dynamic_cast<const TListenFolie&>(F).Kinder.at(I);
}

// The foil's class, as the first word of its dump.
std::string Art(const TFolie& F)
{
    const std::string B = FolienBaum(F);
    return B.substr(0, B.find(' '));
}

size_t AnzahlKinder(const TFolie& F)
{
    auto* L = dynamic_cast<const TListenFolie*>(&F);
    return L ? L->Kinder.size() : 0;
}

} // namespace

// The result is points * ppi / 72, with halves going to the even neighbour: 1.125 pt at 96 ppi is
// 1.5 and becomes 2, 0.375 pt is 0.5 and becomes 0.
TEST_F(Folien, PunkteInPixel)
{
    const struct { int PPI; double Punkte; int Pixel; } Faelle[] = {
        {96, 7, 9}, {96, 2, 3}, {96, 1.125, 2}, {96, 0.375, 0}, {96, 4.5, 6}, {96, 1, 1},
        {96, 11.25 / 30, 0}, {96, 12.0 / 30, 1}, {600, 10.0 / 30, 3}, {600, 0.06, 0}, {600, 7.2, 60},
    };
    for (const auto& F : Faelle) {
        C.SetzePPI(F.PPI);
        EXPECT_EQ(PunkteInPixel(C, F.Punkte), F.Pixel) << F.PPI << " ppi, " << F.Punkte << " pt";
    }
}

TEST_F(Folien, GeraeteloserCanvasMisstNichtsUndStuerztNicht)
{
    TGeraeteloserCanvas G;
    EXPECT_EQ(PunkteInPixel(G, 7), 9);
    auto F = Bruch(G, TextFolie(G, "*u<a>b", 10), Wurzel(G, std::make_unique<TZeichen>(G, 1097, 10), 3));
    F->Darstellen(G);
    // Code 1097 is drawn in Symbol (see ZeichenZeichnen), so after the drawing the ordinary font
    // name has to be back.
    EXPECT_EQ(G.FontName(), "Liberation Sans");
}

TEST_F(Folien, StiftRelativUndZeichenprotokoll)
{
    C.MoveTo(10, 20);
    C.Protokoll.clear();
    StiftRelativ(C, 0, 0);
    EXPECT_TRUE(C.Protokoll.empty());
    StiftRelativ(C, 3, -2);
    EXPECT_EQ(C.PenPos(), (TPixelPunkt{13, 18}));

    // ZeichnenBeenden leaves the pen alone when VersatzY is 0.
    TFolie F(10);
    F.Versetze(5, 0);
    C.Protokoll.clear();
    F.ZeichnenBeginnen(C);
    F.ZeichnenBeenden(C);
    EXPECT_EQ(C.Protokoll, (std::vector<std::string>{"MoveTo 18,18"}));
    // Versetze adds to the earlier shift, giving (5,4): the pen goes from 18,18 to 23,22, and
    // ZeichnenBeenden takes back the 4 but leaves the 5.
    F.Versetze(0, 4);
    F.ZeichnenBeginnen(C);
    F.ZeichnenBeenden(C);
    EXPECT_EQ(C.PenPos(), (TPixelPunkt{23, 18}));
}

// Each case moves a fresh foil, so its offset afterwards is exactly the shift that was computed.
// Oben counts upwards and Unten downwards from the baseline, while y grows downwards:
// SetzeUnter(5, 1) on a foil with Oben 3 must bring the top edge to 6, hence 6 + 3 = 9. Horizontal
// halves go to the even number, vertical division cuts toward zero.
TEST_F(Folien, Platzierung)
{
    // The other foil: left edge 1, width 4, 10 above, 3 below.
    TFolie Andere(10);
    Andere.Box = TBox(10, 3, 4, 1, 0, 0, 0, 0, 0);
    const struct {
        const char* Name;
        TBox Start;
        std::function<void(TFolie&)> Tu;
        int DX, DY;
    } Faelle[] = {
        {"ZentriereHorizontal 2.5 -> 2", TBox(0, 0, 5), [](TFolie& F) { F.ZentriereHorizontal(0); }, -2, 0},
        {"ZentriereHorizontal 3.5 -> 4", TBox(0, 0, 7), [](TFolie& F) { F.ZentriereHorizontal(0); }, -4, 0},
        {"ZentriereVertikal -5 div 2", TBox(0, 5, 1), [](TFolie& F) { F.ZentriereVertikal(0); }, 0, -2},
        {"SetzeLinksVon", TBox(0, 0, 5, 1), [](TFolie& F) { F.SetzeLinksVon(10, 2); }, 2, 0},
        {"SetzeRechtsVon", TBox(0, 0, 5, 1), [](TFolie& F) { F.SetzeRechtsVon(10, 2); }, 11, 0},
        {"SetzeRechtsVon negativer Abstand", TBox(0, 0, 5, 1), [](TFolie& F) { F.SetzeRechtsVon(10, -2); }, 7, 0},
        {"SetzeUnter", TBox(3, 0, 1), [](TFolie& F) { F.SetzeUnter(5, 1); }, 0, 9},
        {"SetzeUeber", TBox(0, 4, 1), [](TFolie& F) { F.SetzeUeber(5, 1); }, 0, 0},
        {"ZentriereHorizontalZu", TBox(0, 0, 5), [&](TFolie& F) { F.ZentriereHorizontalZu(Andere); }, 1, 0},
        // (3 - 10) div 2 = -3 (toward zero), then -3 + (4 - 0) div 2
        {"ZentriereVertikalZu", TBox(4, 0, 1), [&](TFolie& F) { F.ZentriereVertikalZu(Andere); }, 0, -1},
        {"SetzeRechtsNeben", TBox(0, 0, 5), [&](TFolie& F) { F.SetzeRechtsNeben(Andere, 2); }, 7, 0},
        {"SetzeLinksNeben", TBox(0, 0, 5), [&](TFolie& F) { F.SetzeLinksNeben(Andere, 2); }, -6, 0},
        {"SetzeUnterhalb", TBox(4, 0, 1), [&](TFolie& F) { F.SetzeUnterhalb(Andere, 1); }, 0, 8},
        {"SetzeOberhalb", TBox(0, 2, 1), [&](TFolie& F) { F.SetzeOberhalb(Andere, 1); }, 0, -13},
        {"SetzeAnfangAuf", TBox(1, 1, 1, 0, 0, 2, 3), [](TFolie& F) { F.SetzeAnfangAuf(10, -6); }, 8, -9},
        {"SetzeEndeAuf", TBox(1, 1, 1, 0, 0, 0, 0, 5, -1), [](TFolie& F) { F.SetzeEndeAuf(0, 0); }, -5, 1},
    };
    for (const auto& Fall : Faelle) {
        TFolie F(10);
        F.Box = Fall.Start;
        Fall.Tu(F);
        EXPECT_EQ(F.VersatzX, Fall.DX) << Fall.Name;
        EXPECT_EQ(F.VersatzY, Fall.DY) << Fall.Name;
        TBox Erwartet = Fall.Start;
        Erwartet.Versetze(Fall.DX, Fall.DY);
        EXPECT_EQ(F.Box, Erwartet) << Fall.Name;
    }
}

TEST_F(Folien, ZeichenUndTextMetrik)
{
    for (const int H : {16, 15}) {
        C.ZellenHoehe = H;
        const int O = H == 16 ? 13 : 12;
        TZeichen Z(C, 97, 10);
        EXPECT_EQ(Art(Z), "TZeichen");
        EXPECT_EQ(Z.VersatzY, -O);
        EXPECT_EQ(Z.Box, TBox(O, H - O, 8, 0, 0, 0, -O, 8, -O)) << BoxText(Z.Box);

        // Four characters make 32 pixels although the ö takes two bytes in UTF-8. The start anchor
        // of a text stays at -9 for both cell heights, whereas that of TZeichen follows the
        // baseline.
        TAFolie T(C, "Höhe", 10);
        EXPECT_EQ(Art(T), "TAFolie");
        EXPECT_EQ(T.Box, TBox(O, H - O, 32, 0, 0, 0, -9, 32, -O)) << BoxText(T.Box);
    }
    TAFolie Leer(C, "", 10);
    EXPECT_EQ(Leer.Box, TBox(0, 0, 0, 0, 0, 0, -9, 0, 0));
    EXPECT_TRUE(Leer.Box.Leer());
    C.MoveTo(7, 40);
    C.Protokoll.clear();
    Leer.Darstellen(C);
    EXPECT_TRUE(C.Protokoll.empty());
    EXPECT_EQ(C.PenPos(), (TPixelPunkt{7, 40}));
}

TEST_F(Folien, ZeichenZeichnen)
{
    C.SetzeFontName("Arial");
    // Code 1097 comes out as character 97 in Symbol although Arial is set, 183 in Arial itself.
    // Both are drawn at y 37, 13 above the pen at 50, and the pen goes on by 8.
    TZeichen Alpha(C, 1097, 10), Punkt(C, 183, 10);
    C.MoveTo(20, 50);
    Alpha.Darstellen(C);
    EXPECT_EQ(C.PenPos(), (TPixelPunkt{28, 50}));
    Punkt.Darstellen(C);
    EXPECT_EQ(Zeilen("TextOut"),
              (std::vector<std::string>{"TextOut 20,37 'a' Symbol 10", "TextOut 28,37 '\u00B7' Arial 10"}));
    EXPECT_EQ(C.FontName(), "Arial");
}

TEST_F(Folien, SchriftgroesseNurWennSieAbweicht)
{
    TAFolie A(C, "x", 10);
    A.Darstellen(C);
    EXPECT_EQ(C.FontSizeGesetzt, 0);
    TAFolie B(C, "x", 6.4f);
    EXPECT_EQ(C.FontSize(), 6);
    EXPECT_EQ(C.FontSizeGesetzt, 1);
    // 6 is not 6.4: a fractional size is set again each time, to the same 6
    TZeichen Z(C, 'y', 6.4f);
    B.Darstellen(C);
    EXPECT_EQ(C.FontSizeGesetzt, 3);
    EXPECT_EQ(C.FontSize(), 6);
    TAFolie D(C, "x", 10.5f); // Round to even
    EXPECT_EQ(C.FontSize(), 10);
    TAFolie E(C, "x", 10);
    // The fourth setting came from D: 10.5 was rounded to 10, which already matches what E asks
    // for, so E adds none.
    EXPECT_EQ(C.FontSizeGesetzt, 4);
}

// The end anchor lies 3 to the right of the stroke's end, so that what follows keeps a gap: 40 + 3
// = 43 and -30 + 3 = -27. A vertical stroke gets the same 3 although its width is 0.
TEST_F(Folien, LinieBox)
{
    const struct { int DX, DY; TBox Box; } Faelle[] = {
        {40, 0, TBox(3, 0, 40, 0, 3, 0, 0, 43, 0)},
        {-30, 0, TBox(3, 0, 30, -30, 3, 0, 0, -27, 0)},
        {0, 20, TBox(3, 20, 0, 0, 3, 0, 0, 3, 20)},
        {0, -20, TBox(23, 3, 0, 0, 3, 0, 0, 3, -20)},
    };
    for (const auto& F : Faelle) {
        TLinie L(C, F.DX, F.DY, 10);
        EXPECT_EQ(L.Rand, 3.0f);
        EXPECT_EQ(Art(L), "TLinie");
        EXPECT_EQ(L.Box, F.Box) << F.DX << "," << F.DY << ": " << BoxText(L.Box);
    }
}

// The expected pen widths equal PunkteInPixel(S / 30) + 1: 11.25 pt gives 0.5, rounded to 0, hence
// 1; 12 pt gives 0.53, rounded to 1, hence 2. Drawing leaves the pen at the stroke's bare end,
// without the 3 that the end anchor adds.
TEST_F(Folien, LinieZeichnetUndLaesstDenStiftAmEnde)
{
    const struct { float S; int PPI; int Stiftbreite; } Faelle[] = {{10, 96, 1}, {11.25f, 96, 1}, {12, 96, 2}, {10, 600, 4}};
    for (const auto& F : Faelle) {
        C.SetzePPI(F.PPI);
        TLinie L(C, 0, 20, F.S);
        C.MoveTo(5, 10);
        L.Darstellen(C);
        EXPECT_EQ(C.PenPos(), (TPixelPunkt{5, 30}));
        EXPECT_EQ(C.PenBreite(), F.Stiftbreite) << F.S << " pt " << F.PPI << " ppi";
    }
    C.SetzePPI(96);
    EXPECT_EQ(C.Pixel(5, 10), clSchwarz);
    EXPECT_EQ(C.Pixel(5, 29), clSchwarz);
}

// The pen stands at the lower end of the straight part, which runs from 50 up to 30 for height 20.
// Round brackets slant 3 pixels beyond both ends, to 53 and 27, which is what Oben 23 and Unten 3
// cover; square ones have level hooks yet keep the same box. The closing forms turn the hooks to
// the left.
TEST_F(Folien, Klammer)
{
    TKlammer K(C, 20, true, false, 10);
    EXPECT_EQ(Art(K), "TKlammer");
    EXPECT_EQ(K.Box, TBox(23, 3, 3, 0, 0, 0, 0, 0, 20));
    const struct { bool Oeffnend, Eckig; const char* Zug; } Faelle[] = {
        {true, false, "Polyline 53,53 50,50 50,30 53,27"},
        {false, false, "Polyline 47,53 50,50 50,30 47,27"},
        {true, true, "Polyline 53,50 50,50 50,30 53,30"},
        {false, true, "Polyline 47,50 50,50 50,30 47,30"},
    };
    for (const auto& F : Faelle) {
        C.Protokoll.clear();
        TKlammer Kl(C, 20, F.Oeffnend, F.Eckig, 10);
        EXPECT_EQ(Kl.Box, K.Box);
        C.MoveTo(50, 50);
        Kl.Darstellen(C);
        EXPECT_EQ(Zeilen("Polyline"), std::vector<std::string>{F.Zug});
        EXPECT_EQ(C.PenPos(), (TPixelPunkt{50, 50}));
    }
}

TEST_F(Folien, WurzelZeichen)
{
    TWurzelZeichen W(C, 30, 50, 3, 10);
    EXPECT_EQ(Art(W), "TWurzelZeichen");
    EXPECT_EQ(W.Box, TBox(30, 0, 66, 0, 0, 0, -30, 66, -30));
    C.MoveTo(50, 60);
    W.Darstellen(C);
    // With a = 4 the points lie at x0, x0 + a, x0 + 2a and x0 + 4a, then the overbar runs on for
    // 50: 50 + 16 + 50 = 116. The width 66 in the box is the same 16 + 50.
    EXPECT_EQ(Zeilen("Polyline"), std::vector<std::string>{"Polyline 50,30 54,30 58,60 66,30 116,30"});
    EXPECT_EQ(C.Pixel(58, 60), clSchwarz); // the lowest point, at (x0 + 2a, y0)
}

TEST_F(Folien, ListeReihtAneinander)
{
    TListenFolie L(10);
    EXPECT_EQ(Art(L), "TListenFolie");
    L.Hinzufuegen(std::make_unique<TAFolie>(C, "ab", 10));
    L.Hinzufuegen(nullptr);
    L.Hinzufuegen(std::make_unique<TAFolie>(C, "c", 10));
    // A null child, as TextFolie can return it, is skipped and counts neither as a child nor in
    // the width.
    EXPECT_EQ(L.Kinder.size(), 2u);
    EXPECT_EQ(L.Box, TBox(13, 3, 24, 0, 0, 0, -9, 24, -13)) << BoxText(L.Box);
    C.MoveTo(10, 50);
    L.Darstellen(C);
    EXPECT_EQ(Zeilen("TextOut"),
              (std::vector<std::string>{"TextOut 10,37 'ab' Liberation Sans 10", "TextOut 26,37 'c' Liberation Sans 10"}));
    EXPECT_EQ(C.PenPos(), (TPixelPunkt{34, 50}));

    // A child added after the list was moved keeps its place.
    L.Versetze(5, 2);
    auto D = std::make_unique<TAFolie>(C, "d", 10);
    TFolie* Roh = D.get();
    L.Hinzufuegen(std::move(D));
    EXPECT_EQ(Roh->VersatzX, -5);
    EXPECT_EQ(Roh->VersatzY, -13 - 2);
}

TEST_F(Folien, SammlungZeichntAusEinemUrsprung)
{
    TSammelFolie G(10);
    EXPECT_EQ(Art(G), "TSammelFolie");
    EXPECT_TRUE(G.Box.Leer());
    G.Hinzufuegen(std::make_unique<TAFolie>(C, "abc", 10));
    auto L = std::make_unique<TLinie>(C, 0, 20, 10);
    L->Versetze(30, 0);
    G.Hinzufuegen(std::move(L));
    G.Hinzufuegen(std::make_unique<TAFolie>(C, "d", 10));
    EXPECT_EQ(G.Vorschub, 33); // the line's advance point
    G.Versetze(7, 0);
    C.MoveTo(10, 50);
    G.Darstellen(C);
    EXPECT_EQ(Zeilen("TextOut"),
              (std::vector<std::string>{"TextOut 17,37 'abc' Liberation Sans 10", "TextOut 17,37 'd' Liberation Sans 10"}));
    EXPECT_EQ(C.PenPos(), (TPixelPunkt{10 + 7 + 33, 50}));
}

TEST_F(Folien, KinderWerdenVomErstenZumLetztenFreigegeben)
{
    // Declared outside the block so that it outlives the foils, whose destructors write into it.
    // The order is worth a test because the C++ standard does not fix the order in which a vector
    // destroys its elements.
    std::vector<int> Reihenfolge;
    struct TSonde : TFolie {
        std::vector<int>& R;
        int N;
        TSonde(std::vector<int>& R, int N) : TFolie(10), R(R), N(N) { Box = TBox(1, 1, 1); }
        ~TSonde() override { R.push_back(N); }
    };
    {
        auto G = std::make_unique<TSammelFolie>(10);
        for (int I = 1; I <= 3; ++I)
            G->Hinzufuegen(std::make_unique<TSonde>(Reihenfolge, I));
    }
    EXPECT_EQ(Reihenfolge, (std::vector<int>{1, 2, 3}));
}

TEST_F(Folien, TextMarkup)
{
    // Widths add up from 8 per character, 4 before a rest or an underlined group and 3 before an
    // index: x*u<y> is 8 + 4 + 8 = 20, Höhe*i<ü> is 32 + 3 + 8 = 43. An unknown command drops its
    // content, so *1<xy> leaves an empty group and a*q<bc> just the a. An unclosed *u<xy gives no
    // foil, while the shorter *u<x and *u<> count as plain text of four characters.
    const struct {
        const char* Text;
        std::string Art; // empty: no foil
        size_t Kinder;
        int Links, Breite;
    } Faelle[] = {
        {"abc", "TAFolie", 0, 0, 24},
        {"a*b", "TAFolie", 0, 0, 24},
        {"*u<>", "TAFolie", 0, 0, 32},
        {"*u<x", "TAFolie", 0, 0, 32},
        {"x*u<y>", "TSammelFolie", 3, 0, 20},
        {"*u<xy", "", 0, 0, 0},
        {"ab*u<xy", "", 0, 0, 0},
        {"a*b*u<cd>", "TAFolie", 0, 0, 72}, // two places after the first "*" is no "<"
        {"*1<xy>", "TSammelFolie", 0, 0, 0},
        {"a*q<bc>", "TSammelFolie", 1, 0, 8},
        {"*u<Gegeben:>", "TSammelFolie", 2, 0, 64},
        {"Höhe*i<ü>", "TSammelFolie", 2, 0, 43},
    };
    for (const auto& F : Faelle) {
        auto T = TextFolie(C, F.Text, 10);
        if (F.Art.empty()) {
            EXPECT_EQ(T, nullptr) << F.Text;
            continue;
        }
        ASSERT_NE(T, nullptr) << F.Text;
        EXPECT_EQ(Art(*T), F.Art) << F.Text;
        EXPECT_EQ(AnzahlKinder(*T), F.Kinder) << F.Text << "\n" << FolienBaum(*T);
        EXPECT_EQ(T->Box.Links, F.Links) << F.Text;
        EXPECT_EQ(T->Box.Breite, F.Breite) << F.Text << "\n" << FolienBaum(*T);
        if (F.Art == "TAFolie") {
            EXPECT_EQ(static_cast<TAFolie&>(*T).Text, F.Text);
        }
    }
}

TEST_F(Folien, UnterstrichenesGegeben)
{
    auto T = TextFolie(C, "*u<Gegeben:>", 10);
    ASSERT_EQ(AnzahlKinder(*T), 2u);
    const TFolie& Text = Kind(*T, 0);
    const TFolie& Linie = Kind(*T, 1);
    EXPECT_EQ(Text.Box.Oben, 13);
    EXPECT_EQ(Text.Box.Unten, 3);
    EXPECT_EQ(Art(Linie), "TLinie");
    EXPECT_EQ(Linie.Box.Breite, Text.Box.Breite);
    EXPECT_EQ(Linie.Box.Links, Text.Box.Links);
    EXPECT_EQ(Linie.VersatzY, 6); // the stroke
    EXPECT_EQ(T->Box.Oben, 13);
    EXPECT_EQ(T->Box.Unten, 6) << FolienBaum(*T);

    C.MoveTo(10, 50);
    T->Darstellen(C);
    // The stroke lies at 50 + 6 and covers the 64 pixels of the text, columns 10 to 73; row 55
    // stays white because the pen is one pixel wide.
    EXPECT_EQ(C.Pixel(10, 56), clSchwarz);
    EXPECT_EQ(C.Pixel(73, 56), clSchwarz);
    EXPECT_EQ(C.Pixel(10, 55), clWeiss);
    EXPECT_EQ(C.PenPos(), (TPixelPunkt{10 + 64 + 3, 50}));
}

TEST_F(Folien, VerschachtelteGruppeUndIndex)
{
    auto U = TextFolie(C, "*u<a<b>c>d", 10);
    ASSERT_EQ(AnzahlKinder(*U), 3u) << FolienBaum(*U);
    // Inner brackets are counted in pairs, so the group ends at the second >, not at the first
    // one.
    EXPECT_EQ(static_cast<const TAFolie&>(Kind(*U, 0)).Text, "a<b>c");
    EXPECT_EQ(static_cast<const TAFolie&>(Kind(*U, 2)).Text, "d");
    EXPECT_EQ(Kind(*U, 2).Box.Links, 40 + 4);

    auto I = TextFolie(C, "A*i<1>", 10);
    ASSERT_EQ(AnzahlKinder(*I), 2u);
    const TFolie& Index = Kind(*I, 1);
    EXPECT_EQ(Index.Schriftgroesse, 8.0f);
    EXPECT_EQ(Index.Box.Links, 8 + 3);
    EXPECT_EQ(Index.Box.Oben, 5); // top edge px(4) above the baseline
    EXPECT_EQ(I->Box.AnfangX, 0); // the prefix's start anchor
    EXPECT_EQ(I->Box.AnfangY, -9);
    EXPECT_EQ(I->Box.EndeX, Index.Box.EndeX);
}

// Choices where the markup leaves the outcome open: the text stays readable.
TEST_F(Folien, TextNachUnbekanntemBefehlUndOffenerRest)
{
    // Unknown command: the rest follows the prefix with the usual gap, or starts the group.
    auto Q = TextFolie(C, "a*q<bc>d", 10);
    ASSERT_EQ(AnzahlKinder(*Q), 2u) << FolienBaum(*Q);
    EXPECT_EQ(static_cast<const TAFolie&>(Kind(*Q, 1)).Text, "d");
    EXPECT_EQ(Kind(*Q, 1).Box.Links, 8 + 4);
    auto Q2 = TextFolie(C, "*q<bc>d", 10);
    ASSERT_EQ(AnzahlKinder(*Q2), 1u);
    EXPECT_EQ(Kind(*Q2, 0).Box.Links, 0);

    // A rest that opens a group without closing it is shown as plain text.
    auto R = TextFolie(C, "*u<a>*u<xy", 10);
    // Alone, *u<xy gives no foil at all, as TextMarkup shows; as a rest behind a closed group it
    // must not vanish.
    ASSERT_EQ(AnzahlKinder(*R), 3u) << FolienBaum(*R);
    EXPECT_EQ(static_cast<const TAFolie&>(Kind(*R, 2)).Text, "*u<xy");
    EXPECT_EQ(Kind(*R, 2).Box.Links, 8 + 4);
}

// Groups in a row nest their rests, groups in groups their contents: past the
// bound the rest of the text stands as it was typed, and very long or deep
// texts are built without exhausting the stack.
TEST_F(Folien, GruppenJenseitsDerGrenzeBleibenText)
{
    std::string Reihe;
    for (int I = 0; I <= MaxTextFolienTiefe; ++I)
        Reihe += "*u<a>";
    const auto R = TextFolie(C, Reihe, 10);
    const TFolie* G = R.get();
    for (int I = 0; I < MaxTextFolienTiefe; ++I) {
        ASSERT_NE(dynamic_cast<const TSammelFolie*>(G), nullptr) << "group " << I;
        ASSERT_EQ(AnzahlKinder(*G), 3u);
        G = &Kind(*G, 2); // content, line, rest
    }
    ASSERT_NE(dynamic_cast<const TAFolie*>(G), nullptr);
    EXPECT_EQ(static_cast<const TAFolie*>(G)->Text, "*u<a>");

    const int K = 5 * MaxTextFolienTiefe;
    std::string Tief;
    for (int I = 0; I < K; ++I)
        Tief += "*u<";
    Tief += "x" + std::string(static_cast<size_t>(K), '>');
    const auto T = TextFolie(C, Tief, 10);
    G = T.get();
    for (int I = 0; I < MaxTextFolienTiefe; ++I) {
        ASSERT_NE(dynamic_cast<const TSammelFolie*>(G), nullptr) << "group " << I;
        G = &Kind(*G, 0); // the content
    }
    ASSERT_NE(dynamic_cast<const TAFolie*>(G), nullptr);
    const std::string& Rest = static_cast<const TAFolie*>(G)->Text;
    // Each level not built keeps its 3 bytes of *u< and its closing >, plus the single x: for 10
    // levels left that is 41.
    EXPECT_EQ(Rest.size(), static_cast<size_t>(4 * (K - MaxTextFolienTiefe) + 1)); // "*u<" ... "x" ... ">"
    EXPECT_EQ(Rest.substr(0, 6), "*u<*u<");
}

TEST_F(Folien, BruchBreiteUndZentrierung)
{
    C.ZeichenBreite = 10;
    auto Z = TextFolie(C, "ab", 10);
    // Widths are fixed when a foil is built, so changing the canvas between the two gives 20 and
    // 34; the bar takes the wider one and the numerator moves in by (34 - 20) / 2 = 7.
    C.ZeichenBreite = 17;
    auto N = TextFolie(C, "ab", 10);
    auto B = Bruch(C, std::move(Z), std::move(N));
    ASSERT_EQ(B->Kinder.size(), 3u);
    EXPECT_EQ(B->Kinder[2]->Box.Breite, 34);
    EXPECT_EQ(B->Kinder[0]->Box.Links, 7);
    EXPECT_EQ(B->Kinder[1]->Box.Links, 0);
}

TEST_F(Folien, BruchBeiZehnPunkt)
{
    auto B = Bruch(C, TextFolie(C, "1", 10), TextFolie(C, "2", 10));
    const TFolie& Zaehler = *B->Kinder[0];
    const TFolie& Nenner = *B->Kinder[1];
    const TFolie& Strich = *B->Kinder[2];
    EXPECT_EQ(Strich.VersatzY, -5);
    // -Oben is the y of the top edge. The bar's box reaches from -8 to -5, the numerator ends 1
    // above it and the denominator starts 3 below it.
    EXPECT_EQ(-Strich.Box.Oben, -8);
    EXPECT_EQ(Strich.Box.Unten, -5);
    EXPECT_EQ(Zaehler.Box.Unten, -9);
    EXPECT_EQ(-Nenner.Box.Oben, -2);
    EXPECT_EQ(B->Box.AnfangX, 0);
    EXPECT_EQ(B->Box.AnfangY, -6);
    EXPECT_EQ(B->Box.EndeX, B->Box.Breite);
    EXPECT_EQ(B->Box.EndeY, -6);

    C.MoveTo(20, 60);
    B->Darstellen(C);
    EXPECT_EQ(C.Pixel(20, 55), clSchwarz);
    EXPECT_EQ(C.Pixel(27, 55), clSchwarz);
    EXPECT_EQ(C.Pixel(20, 54), clWeiss);
    EXPECT_EQ(C.PenPos(), (TPixelPunkt{20 + 8 + 3, 60}));
}

TEST_F(Folien, KlammernUndBetrag)
{
    // Around one line of text: the font's own brackets, tight and on the
    // text's baseline, not drawn strokes taller than the letter.
    auto K = Klammern(C, TextFolie(C, "x", 10), false, 10);
    ASSERT_EQ(K->Kinder.size(), 3u);
    EXPECT_EQ(K->VersatzX, 18); // F's start anchor at x = 2 * px(7)
    const TFolie& F = *K->Kinder[0];
    const auto& Auf = static_cast<const TKlammer&>(*K->Kinder[1]);
    const auto& Zu = static_cast<const TKlammer&>(*K->Kinder[2]);
    EXPECT_TRUE(Auf.Glyphe);
    EXPECT_TRUE(Zu.Glyphe);
    EXPECT_EQ(F.Box.AnfangY, -9);
    EXPECT_EQ(Auf.Box.Links + Auf.Box.Breite, F.Box.Links); // no gap
    EXPECT_EQ(Zu.Box.Links, F.Box.Links + F.Box.Breite);
    EXPECT_EQ(Auf.VersatzY, F.VersatzY); // the same baseline
    C.MoveTo(0, 50);
    K->Darstellen(C);
    EXPECT_TRUE(Zeilen("Polyline").empty());
    const auto Texte = Zeilen("TextOut");
    ASSERT_EQ(Texte.size(), 3u);
    EXPECT_NE(Texte[1].find("'('"), std::string::npos) << Texte[1];
    EXPECT_NE(Texte[2].find("')'"), std::string::npos) << Texte[2];
    EXPECT_EQ(C.PenPos(), (TPixelPunkt{18 + K->Vorschub, 50}));

    // Around a fraction: drawn strokes as tall as it, a little apart.
    C.Protokoll.clear();
    auto G = Klammern(C, Bruch(C, TextFolie(C, "x", 10), TextFolie(C, "y", 10)), false, 10);
    const TFolie& Q = *G->Kinder[0];
    const auto& GAuf = static_cast<const TKlammer&>(*G->Kinder[1]);
    EXPECT_FALSE(GAuf.Glyphe);
    EXPECT_EQ(GAuf.Klammerhoehe, Q.Box.Oben + Q.Box.Unten);
    EXPECT_EQ(GAuf.Box.Links + GAuf.Box.Breite + 3, Q.Box.Links);
    C.MoveTo(0, 50);
    G->Darstellen(C);
    EXPECT_EQ(Zeilen("Polyline").size(), 2u);

    auto B = Betrag(C, TextFolie(C, "x", 10), 10);
    ASSERT_EQ(B->Kinder.size(), 3u);
    // The strokes stand 3 from the content on either side: 9 - 3 = 6 and 9 + 8 + 3 = 20, with the
    // advance another 3 further on at 23.
    EXPECT_EQ(B->Kinder[0]->Box.Links, 9);
    EXPECT_EQ(B->Kinder[1]->Box.Links, 6);
    EXPECT_EQ(B->Kinder[2]->Box.Links, 20);
    EXPECT_EQ(B->Kinder[1]->VersatzY, -11);
    EXPECT_EQ(B->Vorschub, 23);
    EXPECT_EQ(B->VersatzX, 9);
}

TEST_F(Folien, WurzelMitUndOhneGrad)
{
    auto Q = Wurzel(C, TextFolie(C, "x", 10), 2);
    ASSERT_EQ(Q->Kinder.size(), 2u);
    const auto& W = static_cast<const TWurzelZeichen&>(*Q->Kinder[0]);
    EXPECT_EQ(W.Grad, 2);
    // 3 more than the text's cell of 16, for the gap under the overbar; the bar likewise runs 3
    // past the 8 of the text. With the 16 of the sign itself this makes the total width 27.
    EXPECT_EQ(W.Wurzelhoehe, 19);
    EXPECT_EQ(W.Strichlaenge, 11);
    EXPECT_EQ(W.Box.Oben, 16); // overbar 3b above the text's top
    EXPECT_EQ(W.Box.Unten, 3); // lowest point on the text's bottom edge
    EXPECT_EQ(Q->VersatzX, 18);
    EXPECT_EQ(Q->Box.Links + Q->VersatzX - 18, 0);
    EXPECT_EQ(Q->Box.Breite, 27);
    EXPECT_EQ(Q->Box.AnfangY, -9);

    auto D = Wurzel(C, TextFolie(C, "x", 10), 3);
    ASSERT_EQ(D->Kinder.size(), 3u);
    const auto& Grad = static_cast<const TAFolie&>(*D->Kinder[2]);
    EXPECT_EQ(Grad.Text, "3");
    EXPECT_EQ(Grad.Schriftgroesse, 7.0f);
    EXPECT_EQ(Grad.Box.Links, -18);
    // A negative Unten means that the bottom edge lies above the baseline, here by 17 and so 1
    // above the overbar at 16.
    EXPECT_EQ(Grad.Box.Unten, -17);
}

TEST_F(Folien, FolienBaumZeigtDieBoxen)
{
    auto T = TextFolie(C, "a*i<1>", 10);
    const std::string B = FolienBaum(*T);
    EXPECT_NE(B.find("TSammelFolie"), std::string::npos) << B;
    EXPECT_NE(B.find("  TAFolie 'a' (13+3)x8 @0+0"), std::string::npos) << B;
}

TEST_F(Folien, ZufaelligesMarkupStuerztNicht)
{
    // The lone bytes \xff and \xc3 are no valid UTF-8, so broken input has to get through as well.
    // The upper bound 15 of Teil must match this table of 16 entries.
    const char* Bausteine[] = {"*", "<", ">", "i", "u", "q", "a", "ö", "°", "\xff", "\xc3", " ", "1", "*u<", "*i<", ">>"};
    std::mt19937 Zufall(4711);
    std::uniform_int_distribution<int> Laenge(0, 40), Teil(0, 15);
    for (int N = 0; N < 20000; ++N) {
        std::string Text;
        for (int K = Laenge(Zufall); K > 0; --K)
            Text += Bausteine[Teil(Zufall)];
        auto F = TextFolie(C, Text, 10);
        if (Text.find('*') == std::string::npos) {
            ASSERT_NE(F, nullptr) << Text;
            EXPECT_EQ(Art(*F), "TAFolie") << Text;
        }
        if (F) {
            C.MoveTo(0, 60);
            F->Darstellen(C);
            // Whatever was nested, drawing has to bring the pen back to the baseline, or the text
            // that follows would slip up or down.
            EXPECT_EQ(C.PenPos().Y, 60) << Text;
            C.Leeren();
        }
    }
    // Deep nesting and long chains of groups.
    std::string Tief, Kette;
    for (int K = 0; K < 500; ++K) {
        Tief = "*u<" + Tief + "x>";
        Kette += "*i<a>";
    }
    EXPECT_NE(TextFolie(C, Tief, 10), nullptr);
    auto K = TextFolie(C, Kette, 10);
    ASSERT_NE(K, nullptr);
    // 500 characters of 8 and 499 gaps of 4 make 5996. This holds only if each index becomes a
    // group of its own, so MaxTextFolienTiefe must not be less than 500.
    EXPECT_EQ(K->Box.Breite, 500 * 8 + 499 * 4);
}
