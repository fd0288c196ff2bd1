#include "output/Ausgabe.h"
#include "platform/Anbindung.h"
#include "tests/support/TestCanvas.h"
#include "typeset/folienT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AusgabeTest : public ::testing::Test {
protected:
    TTestCanvas Bild{977, 600};

    TAusgabe K{Bild};

    void SetUp() override { SetzeDezimalTrennzeichen(","); }
    void TearDown() override { SetzeDezimalTrennzeichen(","); }

    // A foil with the given extent above and below the baseline.
    static std::unique_ptr<TFolie> Klotz(int Oben, int Unten, int Breite = 10)
    {
        auto F = std::make_unique<TFolie>(10.0f);
        F->Box = TBox(Oben, Unten, Breite);
        return F;
    }

    std::vector<std::string> Zuege() const
    {
        std::vector<std::string> Z;
        for (const auto& P : Bild.Protokoll)
            if (P.rfind("MoveTo", 0) == 0 || P == "NeueSeite")
                Z.push_back(P);
        return Z;
    }

    static std::string Text(const TFolie& F)
    {
        if (auto A = dynamic_cast<const TAFolie*>(&F))
            return A->Text;
        std::string S;
        if (auto L = dynamic_cast<const TListenFolie*>(&F))
            for (const auto& K : L->Kinder)
                S += Text(*K);
        return S;
    }
};

TEST_F(AusgabeTest, ZahlTextRundetAufVierStellenUndKuerztNurExakteWerte)
{
    const struct {
        long double X;
        const char* Erwartet;
    } Faelle[] = {
        {2.5L, "2,5"},          {3.0L, "3"},
        {0.0L, "0"},            {-0.0L, "0"},
        {-0.5L, "-0,5"},        {1.0L / 3.0L, "0,3333"},
        {2.00001L, "2,0000"},   {12.345678L, "12,3457"},
        {-0.00001L, "0,0000"},  {0.03125L, "0,0313"}, // a tie goes away from zero
        {99999.99999L, "100000,0000"}, {1234567.0L, "1234567"},
        {static_cast<double>(0.1), "0,1"},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(ZahlText(F.X), F.Erwartet) << static_cast<double>(F.X);
}

TEST_F(AusgabeTest, ZahlTextVergleichtMitDemNaechstenDouble)
{
    // The same decimal as a double comes back exactly, as an extended it does not.
    EXPECT_EQ(ZahlText(static_cast<long double>(36.87)), "36,87");
    EXPECT_EQ(ZahlText(36.87L), "36,8700");
    // Schreibe hands every number over as a double.
    K.Schreibe(36.87L);
    K.Schreibe(36.87);
    ASSERT_EQ(K.AktuelleZeile->Kinder.size(), 2u);
    EXPECT_EQ(Text(*K.AktuelleZeile->Kinder[0]), "36,87");
    EXPECT_EQ(Text(*K.AktuelleZeile->Kinder[1]), "36,87");
}

TEST_F(AusgabeTest, ZahlTextNimmtDasTrennzeichenDesBenutzers)
{
    SetzeDezimalTrennzeichen(".");
    EXPECT_EQ(ZahlText(2.5L), "2.5");
    EXPECT_EQ(ZahlText(1.0L / 3), "0.3333");
    SetzeDezimalTrennzeichen("٫");
    EXPECT_EQ(ZahlText(2.5L), "2٫5");
    EXPECT_EQ(ZahlText(4.0L), "4");
}

TEST_F(AusgabeTest, ZahlTextGrosseWerteWissenschaftlichOhneVerlorenesExponentenZiffer)
{
    // 18 integer digits are still fixed; beyond that scientific, and the
    // zeros of the exponent are kept.
    EXPECT_EQ(ZahlText(1e17L), "100000000000000000");
    EXPECT_EQ(ZahlText(1152921504606846976.0L), "1,15292150460684698E18");
    EXPECT_EQ(ZahlText(1.5e20L), "1,5E20");
    EXPECT_EQ(ZahlText(-1e30L), "-1E30");
}

TEST_F(AusgabeTest, GriechischerCodeKenntGenauDieVierundzwanzigNamen)
{
    const std::pair<const char*, int> Tabelle[] = {
        {"alpha", 1097}, {"beta", 1098},  {"gamma", 1103},   {"delta", 1100}, {"epsilon", 1101}, {"zeta", 1122},
        {"eta", 1104},   {"theta", 1113}, {"iota", 1105},    {"kappa", 1107}, {"lamda", 1108},   {"mü", 1109},
        {"nü", 1110},    {"xi", 1120},    {"omicron", 1111}, {"pi", 1112},    {"rho", 1114},     {"sigma", 1115},
        {"tau", 1116},   {"upsilon", 1117}, {"phi", 1102},   {"chi", 1099},   {"psi", 1121},     {"omega", 1119},
    };
    for (const auto& [Name, Code] : Tabelle)
        EXPECT_EQ(GriechischerCode(Name), Code) << Name;
    for (const char* Name : {"Alpha", "lambda", "my", "mu", "nu", "", "alpha ", "a", "h", "."})
        EXPECT_EQ(GriechischerCode(Name), 0) << Name;
}

// A context takes its page from its canvas and keeps lines of its own: a
// paper job's lines never mix with the screen's.
TEST_F(AusgabeTest, KontextNimmtSeiteVomCanvasUndHatEigeneZeilen)
{
    TTestCanvas Papier(300, 200);
    TAusgabe P(Papier, &Papier);
    EXPECT_EQ(P.Seitenbreite, 300);
    EXPECT_EQ(P.Seitenhoehe, 200);
    EXPECT_EQ(&P.Canvas, &Papier);
    EXPECT_EQ(P.Grafik, &Papier);
    EXPECT_EQ(K.Grafik, nullptr);
    K.Schreibe("a");
    K.NeueZeile();
    P.Schreibe("b");
    P.NeueZeile();
    ASSERT_EQ(K.Zeilen.size(), 1u);
    ASSERT_EQ(P.Zeilen.size(), 1u);
    EXPECT_EQ(Text(*K.Zeilen[0]), "a");
    EXPECT_EQ(Text(*P.Zeilen[0]), "b");
}

TEST_F(AusgabeTest, UmbruchAmRechtenRand)
{
    Bild.ZeichenBreite = 1; // widths to the pixel
    ASSERT_EQ(K.Seitenbreite, 977);
    K.FolieAusgeben(std::make_unique<TAFolie>(Bild, std::string(800, 'x'), 10.0f));
    K.FolieAusgeben(std::make_unique<TAFolie>(Bild, std::string(156, 'y'), 10.0f)); // right edge 956: fits
    EXPECT_EQ(K.AktuelleZeile->Kinder.size(), 2u);
    EXPECT_TRUE(K.Zeilen.empty());

    K.NeueZeile();
    K.FolieAusgeben(std::make_unique<TAFolie>(Bild, std::string(800, 'x'), 10.0f));
    K.FolieAusgeben(std::make_unique<TAFolie>(Bild, std::string(157, 'y'), 10.0f)); // 957: new line
    ASSERT_EQ(K.Zeilen.size(), 2u);
    EXPECT_EQ(Text(*K.Zeilen[1]), std::string(800, 'x'));
    EXPECT_EQ(Text(*K.AktuelleZeile), std::string(157, 'y'));

    // A foil as wide as the page is dropped after the line has been finished.
    K.FolieAusgeben(std::make_unique<TAFolie>(Bild, std::string(977, 'z'), 10.0f));
    ASSERT_EQ(K.Zeilen.size(), 3u);
    EXPECT_EQ(Text(*K.Zeilen[2]), std::string(157, 'y'));
    EXPECT_TRUE(K.AktuelleZeile->Kinder.empty());

    // One that alone reaches the margin stores the empty line before it.
    K.FolieAusgeben(std::make_unique<TAFolie>(Bild, std::string(976, 'w'), 10.0f));
    ASSERT_EQ(K.Zeilen.size(), 4u);
    EXPECT_TRUE(K.Zeilen[3]->Kinder.empty());
    EXPECT_EQ(Text(*K.AktuelleZeile), std::string(976, 'w'));

    K.FolieAusgeben(nullptr);
    EXPECT_EQ(K.Zeilen.size(), 4u);
}

// Paper's lines begin at its left margin, so they are broken that much
// earlier: none passes the page's right edge.
TEST_F(AusgabeTest, GedruckteZeilenEndenVorDemRechtenRand)
{
    TTestCanvas Papier(4961, 100, 600);
    TAusgabe P(Papier, &Papier);
    P.DruckModus = true;
    for (int I = 0; I < 400; ++I)
        P.FolieAusgeben(std::make_unique<TAFolie>(Papier, "Wort ", 10.0f));
    P.NeueZeile();
    ASSERT_GT(P.Zeilen.size(), 2u);
    for (const auto& Z : P.Zeilen)
        EXPECT_LE(DruckRandLinks(Papier) + Z->Box.Links + Z->Box.Breite, Papier.Breite());
}

TEST_F(AusgabeTest, NeueZeileSchliesstDieZeileAbAuchImDruck)
{
    K.Schreibe("a");
    K.NeueZeile();
    K.DruckModus = true;
    K.Schreibe("b");
    K.NeueZeile();
    K.NeueZeile();
    ASSERT_EQ(K.Zeilen.size(), 3u);
    EXPECT_EQ(Text(*K.Zeilen[0]), "a");
    EXPECT_EQ(Text(*K.Zeilen[1]), "b");
    EXPECT_TRUE(K.Zeilen[2]->Kinder.empty());
    EXPECT_TRUE(K.AktuelleZeile->Kinder.empty());
    EXPECT_FLOAT_EQ(K.AktuelleZeile->Schriftgroesse, 10.0f);

    K.ZeilenLoeschen();
    EXPECT_TRUE(K.Zeilen.empty());
}

TEST_F(AusgabeTest, SchreibeNachArtDesWertes)
{
    K.Schreibe(-42);
    K.Schreibe(2.5);
    K.Schreibe("x*i<1>");
    K.Schreibe("*u<offen");     // unclosed group: nothing
    K.Schreibe(std::string()); // an empty foil
    K.SchreibeUnterstrichen(TAusgabeWert(std::int64_t(3))); // not a string: nothing
    ASSERT_EQ(K.AktuelleZeile->Kinder.size(), 4u);
    EXPECT_EQ(Text(*K.AktuelleZeile->Kinder[0]), "-42");
    EXPECT_EQ(Text(*K.AktuelleZeile->Kinder[1]), "2,5");
    EXPECT_EQ(Text(*K.AktuelleZeile->Kinder[2]), "x1");
    EXPECT_NE(dynamic_cast<TSammelFolie*>(K.AktuelleZeile->Kinder[2].get()), nullptr);
    EXPECT_EQ(Text(*K.AktuelleZeile->Kinder[3]), "");

    K.SchreibeZeile(7);
    ASSERT_EQ(K.Zeilen.size(), 1u);
    EXPECT_EQ(K.Zeilen[0]->Kinder.size(), 5u);

    K.SchreibeUeberschrift(TAusgabeWert(2.5L)); // nothing written, line still finished
    ASSERT_EQ(K.Zeilen.size(), 2u);
    EXPECT_TRUE(K.Zeilen[1]->Kinder.empty());

    K.SchreibeUeberschrift("Gegeben:");
    ASSERT_EQ(K.Zeilen.size(), 3u);
    ASSERT_EQ(K.Zeilen[2]->Kinder.size(), 1u);
    auto* G = dynamic_cast<TSammelFolie*>(K.Zeilen[2]->Kinder[0].get());
    ASSERT_NE(G, nullptr);
    ASSERT_EQ(G->Kinder.size(), 2u);
    EXPECT_NE(dynamic_cast<TLinie*>(G->Kinder[1].get()), nullptr);

    K.SchreibeZeichen(1097);
    auto* Z = dynamic_cast<TZeichen*>(K.AktuelleZeile->Kinder.at(0).get());
    ASSERT_NE(Z, nullptr);
    EXPECT_EQ(Z->Code, 1097);
}

TEST_F(AusgabeTest, BildschirmZeilenUntereinander)
{
    K.FolieAusgeben(Klotz(13, 3)); // height 16
    K.NeueZeile();
    K.FolieAusgeben(Klotz(30, 10)); // height 40
    K.NeueZeile();

    K.ZeigeZeilen(0);
    EXPECT_EQ(Zuege(), (std::vector<std::string>{"MoveTo 10,32", "MoveTo 10,75"})); // bottom edges 35 and 85
    EXPECT_EQ(K.ZeilenY, 85);

    Bild.Leeren();
    K.ZeigeZeilen(1);
    EXPECT_EQ(Zuege(), (std::vector<std::string>{"MoveTo 10,45"}));
    EXPECT_EQ(K.ZeilenY, 55);

    Bild.Leeren();
    K.ZeigeZeilen(2);
    EXPECT_TRUE(Bild.Protokoll.empty());
    EXPECT_EQ(K.ZeilenY, 5);

    K.DruckModus = true;
    K.ZeilenY = 123;
    K.ZeigeZeilen(0);
    EXPECT_TRUE(Bild.Protokoll.empty());
    EXPECT_EQ(K.ZeilenY, 123);
}

// Only lines that reach into the picture are drawn; the cursor still counts all.
TEST_F(AusgabeTest, ZeilenUnterDemBildWerdenNichtGezeichnet)
{
    K.FolieAusgeben(Klotz(13, 3)); // top 5, bottom 35
    K.NeueZeile();
    K.FolieAusgeben(Klotz(30, 10)); // top 45, bottom 85
    K.NeueZeile();
    K.FolieAusgeben(Klotz(13, 3)); // top 99, bottom 115
    K.NeueZeile();

    K.Seitenhoehe = 46; // the second line's first pixel row is the picture's last one
    K.ZeigeZeilen(0);
    EXPECT_EQ(Zuege(), (std::vector<std::string>{"MoveTo 10,32", "MoveTo 10,75"}));
    EXPECT_EQ(K.ZeilenY, 115);

    Bild.Leeren();
    K.Seitenhoehe = 45;
    K.ZeigeZeilen(0);
    EXPECT_EQ(Zuege(), (std::vector<std::string>{"MoveTo 10,32"}));
    EXPECT_EQ(K.ZeilenY, 115);
}

TEST_F(AusgabeTest, DruckzeilenMitSeitenumbruch)
{
    K.Seitenhoehe = 100;
    K.DruckModus = true;
    K.FolieAusgeben(Klotz(13, 3));
    K.NeueZeile();
    K.FolieAusgeben(Klotz(30, 10));
    K.NeueZeile();
    K.FolieAusgeben(Klotz(13, 3));
    K.NeueZeile();
    K.ZeilenY = 20; // below the printed figure

    K.DruckeZeilen();
    // x0 = 20 pt at 96 ppi = 27; 20 + 30 = 50; 50 + 55 = 105 > 100: new page at 40 + 5; 45 + 30 = 75.
    EXPECT_EQ(Zuege(), (std::vector<std::string>{"MoveTo 27,47", "NeueSeite", "MoveTo 27,35", "MoveTo 27,72"}));
    EXPECT_EQ(K.ZeilenY, 75);

    Bild.Leeren();
    K.DruckModus = false;
    K.DruckeZeilen();
    EXPECT_TRUE(Bild.Protokoll.empty());
}

// On paper the lines stand as far apart as on screen, in millimetres: at
// 1200 pixels per inch the least step of 30 screen pixels is 375 printer pixels.
TEST_F(AusgabeTest, DruckzeilenStehenSoWeitWieAufDemBildschirm)
{
    Bild.SetzePPI(1200);
    K.Seitenhoehe = 1000;
    K.DruckModus = true;
    K.FolieAusgeben(Klotz(13, 3));
    K.NeueZeile();
    K.FolieAusgeben(Klotz(300, 100));
    K.NeueZeile();
    K.FolieAusgeben(Klotz(13, 3));
    K.NeueZeile();
    K.ZeilenY = 0;

    K.DruckeZeilen();
    // x0 = 20 pt = 333; 0 + 375 = 375; 375 + 400 + 188 (15 screen pixels) = 963;
    // 963 + 375 > 1000: a new page at 16 + 62 (5 screen pixels) = 78.
    EXPECT_EQ(Zuege(), (std::vector<std::string>{"MoveTo 333,372", "MoveTo 333,863", "NeueSeite", "MoveTo 333,75"}));
    EXPECT_EQ(K.ZeilenY, 78);
}

} // namespace
