#include "calculator/ReelleDreiecke.h"
#include "platform/ZahlText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

const TWinkelmass Grad = TWinkelmass::Grad;
const TWinkelmass Gon = TWinkelmass::Gon;

std::string Zeige(const TTabellenTexte& T)
{
    std::string S;
    for (const auto& Zeile : T) {
        for (const auto& Zelle : Zeile)
            S += "[" + Zelle + "]";
        S += "\n";
    }
    return S;
}

// Passes of the fill, stopped at Obergrenze so a broken fill cannot hang the test.
int Durchgaenge(TDreieckWerte& W, TWinkelmass Einheit, int Obergrenze = 100)
{
    int N = 0;
    while (N < Obergrenze && Ergaenze(W, Einheit))
        ++N;
    return N;
}

TDreieckWerte Werte(long double A, long double B, long double C, long double Alpha, long double Beta,
                    long double Gamma)
{
    TDreieckWerte W;
    W.Seiten[0] = A, W.Seiten[1] = B, W.Seiten[2] = C;
    W.Winkel[0] = Alpha, W.Winkel[1] = Beta, W.Winkel[2] = Gamma;
    return W;
}

} // namespace

TEST(ReelleDreiecke, BeispieleFuellenDieErwartetenTexte)
{
    const struct {
        TWinkelmass Einheit;
        TTabellenTexte Eingabe;
        TTabellenTexte Erwartet;
    } Faelle[] = {
        {Grad, {{{"", "", ""}, {"", "", ""}}}, {{{"", "", ""}, {"", "", ""}}}},
        {Grad, {{{"3", "4", ""}, {"", "", "90"}}},
         {{{"3,0000000", "4,0000000", "5,0000000"}, {"36,8698976", "53,1301024", "90,0000000"}}}},
        {Gon, {{{"3", "4", ""}, {"", "", "100"}}},
         {{{"3,0000000", "4,0000000", "5,0000000"}, {"40,9665529", "59,0334471", "100,0000000"}}}},
        {Grad, {{{"3", "4", "5"}, {"", "", ""}}},
         {{{"3,0000000", "4,0000000", "5,0000000"}, {"36,8698976", "53,1301024", "90,0000000"}}}},
        {Grad, {{{"3", "4", ""}, {"30", "", ""}}},
         {{{"3,0000000", "4,0000000", "5,7001696"}, {"30,0000000", "41,8103149", "108,1896851"}}}},
        {Grad, {{{"5", "", ""}, {"", "40", "90"}}},
         {{{"5,0000000", "4,1954982", "6,5270364"}, {"50,0000000", "40,0000000", "90,0000000"}}}},
        {Grad, {{{"", "", "10"}, {"30", "60", ""}}},
         {{{"5,0000000", "8,6602540", "10,0000000"}, {"30,0000000", "60,0000000", "90,0000000"}}}},
        {Grad, {{{"", "", ""}, {"100", "100", ""}}}, {{{"", "", ""}, {"100,0000000", "100,0000000", "-20,0000000"}}}},
        // "0" is unknown: it receives a value, or comes back empty.
        {Grad, {{{"0", "4", "5"}, {"", "", "90"}}},
         {{{"3,0000000", "4,0000000", "5,0000000"}, {"36,8698976", "53,1301024", "90,0000000"}}}},
        {Grad, {{{"0", "", ""}, {"0", "", "0"}}}, {{{"", "", ""}, {"", "", ""}}}},
        // A fully known grid is only reformatted, even when it is inconsistent.
        {Grad, {{{"1", "2", "3,25"}, {"10", "20", "30"}}},
         {{{"1,0000000", "2,0000000", "3,2500000"}, {"10,0000000", "20,0000000", "30,0000000"}}}},
    };
    for (const auto& F : Faelle) {
        TTabellenTexte T = F.Eingabe;
        FehlendeFelderAusfuellen(T, F.Einheit, ",");
        EXPECT_EQ(T, F.Erwartet) << "Eingabe:\n" << Zeige(F.Eingabe) << "Ergebnis:\n" << Zeige(T);
    }
}

TEST(ReelleDreiecke, BenutztDasUebergebeneDezimaltrennzeichen)
{
    TTabellenTexte T = {{{"3.5", "", ""}, {"", "", ""}}};
    FehlendeFelderAusfuellen(T, Grad, ".");
    EXPECT_EQ(T[0][0], "3.5000000");

    T = {{{"3.5", "", ""}, {"", "", ""}}};
    EXPECT_THROW(FehlendeFelderAusfuellen(T, Grad, ","), EKonvertierungsFehler);
}

TEST(ReelleDreiecke, RechterWinkelOhneToleranz)
{
    EXPECT_TRUE(IstRechterWinkel(90, Grad));
    EXPECT_TRUE(IstRechterWinkel(100, Gon));
    EXPECT_FALSE(IstRechterWinkel(100, Grad));
    EXPECT_FALSE(IstRechterWinkel(90, Gon));
    EXPECT_FALSE(IstRechterWinkel(90.0000001L, Grad));

    // With gamma = 90.0000001 none of the right-angle rules applies in any case.
    const TDreieckWerte Faelle[] = {
        Werte(3, 4, 0, 0, 0, 90.0000001L), Werte(3, 0, 5, 0, 0, 90.0000001L), Werte(0, 4, 5, 0, 0, 90.0000001L),
        Werte(0, 4, 0, 30, 0, 90.0000001L), Werte(3, 0, 0, 30, 0, 90.0000001L), Werte(0, 0, 5, 30, 0, 90.0000001L),
    };
    for (const auto& F : Faelle) {
        TDreieckWerte W = F;
        EXPECT_FALSE(RegelPythagoras(W, Grad));
        EXPECT_FALSE(RegelSinus(W, Grad));
        EXPECT_FALSE(RegelTangens(W, Grad));
        EXPECT_TRUE(W == F);
        W.Winkel[2] = 90;
        EXPECT_TRUE(RegelPythagoras(W, Grad) || RegelSinus(W, Grad) || RegelTangens(W, Grad));
    }
}

TEST(ReelleDreiecke, AnordnungenBehaltenDenGegenueberliegendenWinkel)
{
    const TDreieckWerte W = Werte(1, 2, 3, 10, 20, 30);
    for (const auto& P : Anordnungen) {
        const TDreieckWerte A = Vertausche(W, P);
        for (int K = 0; K < 3; ++K)
            EXPECT_EQ(A.Winkel[K], A.Seiten[K] * 10);
        EXPECT_TRUE(RueckVertausche(A, P) == W);
    }
    // Every vertex is the third one twice.
    int Dritte[3] = {0, 0, 0};
    for (const auto& P : Anordnungen)
        ++Dritte[P[2]];
    EXPECT_EQ(Dritte[0], 2);
    EXPECT_EQ(Dritte[1], 2);
    EXPECT_EQ(Dritte[2], 2);
}

TEST(ReelleDreiecke, ErsterDurchgangFuelltAllesZweiterNichts)
{
    TDreieckWerte W = Werte(3, 4, 0, 0, 0, 90);
    EXPECT_TRUE(Ergaenze(W, Grad));
    EXPECT_EQ(ZahlAlsText(W.Seiten[2], ","), "5,0000000");
    EXPECT_EQ(ZahlAlsText(W.Winkel[0], ","), "36,8698976");
    EXPECT_EQ(ZahlAlsText(W.Winkel[1], ","), "53,1301024");
    EXPECT_FALSE(Ergaenze(W, Grad));
}

// A rule whose result is exactly 0 leaves its cell unknown; it must not count as a
// fill, or every pass would fill it again.
TEST(ReelleDreiecke, ErgebnisNullBeendetDieDurchgaenge)
{
    const struct {
        TDreieckWerte W;
        TWinkelmass Einheit;
    } Faelle[] = {
        {Werte(0, 0, 0, 100, 80, 0), Grad},  // angle sum gives 0
        {Werte(0, 0, 0, 120, 80, 0), Gon},   // the same in gon
        {Werte(3, 0, 3, 0, 0, 90), Grad},    // leg equal to the hypotenuse
        {Werte(0, 4, 4, 0, 0, 100), Gon},
        {Werte(5, 0, 0, 100, 80, 0), Grad},  // the other rules still work
    };
    for (const auto& F : Faelle) {
        TDreieckWerte W = F.W;
        ASSERT_LE(Durchgaenge(W, F.Einheit), 6);
        EXPECT_FALSE(Ergaenze(W, F.Einheit));
    }

    TDreieckWerte W = Werte(0, 0, 0, 100, 80, 0);
    ASSERT_EQ(Durchgaenge(W, Grad), 0);
    EXPECT_EQ(W.Winkel[2], 0);

    // The law of sines still fills b once the angle sum gave nothing.
    W = Werte(5, 0, 0, 100, 80, 0);
    Durchgaenge(W, Grad);
    EXPECT_EQ(ZahlAlsText(W.Seiten[1], ","), "5,0000000");
    EXPECT_EQ(W.Winkel[2], 0);

    // The angle sum gives 0 for the third angle: it stays empty.
    TTabellenTexte T = {{{"", "", ""}, {"100", "80", ""}}};
    FehlendeFelderAusfuellen(T, Grad, ",");
    EXPECT_EQ(T[1][2], "");
}

// The arcsine of the law of sines is acute; with the third side or angle known the
// wanted angle is determined and may be obtuse.
TEST(ReelleDreiecke, StumpferWinkelAusDreiSeitenUndAusZweiSeitenMitWinkel)
{
    const struct {
        TTabellenTexte Eingabe;
        TWinkelmass Einheit;
        const char* Alpha;
        long double Summe;
    } Faelle[] = {
        {{{{"4", "3", "2"}, {"", "", ""}}}, Grad, "104,4775122", 180},
        {{{{"4", "3", "2"}, {"", "", ""}}}, Gon, "116,0861247", 200},
        {{{{"4", "3", ""}, {"", "", "28,955024371859853"}}}, Grad, "104,4775122", 180},
    };
    for (const auto& F : Faelle) {
        TTabellenTexte T = F.Eingabe;
        FehlendeFelderAusfuellen(T, F.Einheit, ",");
        EXPECT_EQ(T[1][0], F.Alpha) << Zeige(T);
        TDreieckWerte W;
        LeseTabelle(T, ",", W);
        EXPECT_NEAR(static_cast<double>(W.Winkel[0] + W.Winkel[1] + W.Winkel[2]), static_cast<double>(F.Summe),
                    1e-6);
    }

    // At the rule: the angle case only without the third side and angle.
    TDreieckWerte W = Werte(3, 4, 0, 30, 0, 0);
    EXPECT_TRUE(RegelSinussatz(W, Grad));
    EXPECT_EQ(ZahlAlsText(W.Winkel[1], ","), "41,8103149");
    for (const TDreieckWerte& Bekannt : {Werte(3, 4, 2, 30, 0, 0), Werte(3, 4, 0, 30, 0, 20)}) {
        W = Bekannt;
        EXPECT_FALSE(RegelSinussatz(W, Grad));
        EXPECT_EQ(W.Winkel[1], 0);
    }
}

TEST(ReelleDreiecke, GleitkommafehlerLassenDieTabelleUnveraendert)
{
    const struct {
        TTabellenTexte Eingabe;
        TWinkelmass Einheit;
        const char* Text;
    } Faelle[] = {
        // leg longer than the hypotenuse
        {{{{"5", "", "3"}, {"", "", "90"}}}, Grad, "Ungültige Gleitkommaoperation"},
        {{{{"5", "", "3"}, {"", "", "100"}}}, Gon, "Ungültige Gleitkommaoperation"},
        // no triangle for the law of sines
        {{{{"1", "3", ""}, {"60", "", ""}}}, Grad, "Ungültige Gleitkommaoperation"},
        // triangle inequality broken
        {{{{"1", "1", "5"}, {"", "", ""}}}, Grad, "Ungültige Gleitkommaoperation"},
        // fills in the first pass, fails in a later one
        {{{{"", "1", "2"}, {"120", "60", ""}}}, Grad, "Ungültige Gleitkommaoperation"},
        // the angle is so small that its radians and its sine are exactly 0
        {{{{"1", "", ""}, {"1e-4950", "", "90"}}}, Grad, "Gleitkommadivision durch Null"},
        {{{{"1", "", ""}, {"1e-4950", "", "100"}}}, Gon, "Gleitkommadivision durch Null"},
        {{{{"1e4000", "1", ""}, {"", "", "90"}}}, Grad, "Gleitkommaüberlauf"},
        {{{{"1e3000", "1e3000", ""}, {"", "", "20"}}}, Grad, "Gleitkommaüberlauf"},
        {{{{"1", "", ""}, {"1e4932", "", "90"}}}, Grad, "Gleitkommaüberlauf"},
    };
    for (const auto& F : Faelle) {
        TTabellenTexte T = F.Eingabe;
        try {
            FehlendeFelderAusfuellen(T, F.Einheit, ",");
            ADD_FAILURE() << "no error for\n" << Zeige(F.Eingabe) << "gave\n" << Zeige(T);
        } catch (const EGleitkommaFehler& E) {
            EXPECT_EQ(std::string(E.what()), F.Text) << Zeige(F.Eingabe);
        }
        EXPECT_EQ(T, F.Eingabe);
    }
}

TEST(ReelleDreiecke, KeineZahlLaesstDieTabelleUnveraendert)
{
    const TTabellenTexte Eingabe = {{{"3", "4", ""}, {"", "abc", "90"}}};
    TTabellenTexte T = Eingabe;
    try {
        FehlendeFelderAusfuellen(T, Grad, ",");
        ADD_FAILURE() << "no error";
    } catch (const EKonvertierungsFehler& E) {
        EXPECT_EQ(std::string(E.what()), "'abc' ist kein gültiger Gleitkommawert");
    }
    EXPECT_EQ(T, Eingabe);
}

TEST(ZahlAlsText, SiebenNachkommastellenOderFuenfzehnStellen)
{
    const struct {
        long double X;
        const char* Erwartet;
    } Faelle[] = {
        {0.1L + 0.2L, "0,3000000"},
        {3, "3,0000000"},
        {-20, "-20,0000000"},
        {2.0L / 3, "0,6666667"},
        {36.86989764584402L, "36,8698976"},
        {-1e-9L, "0,0000000"}, // rounds to 0, no sign
        {6e-8L, "0,0000001"},
        // the long double nearest to these lies above resp. below the half;
        // rounding through double would give the other digit
        {2.5e-7L, "0,0000003"},
        {5.5e-7L, "0,0000005"},
        {1234567.123456789L, "1234567,1234568"},
        {9999999.99999999L, "10000000,0000000"},
        {12345678.123456789L, "12345678,1234568"},
        {123456789.123456789L, "123456789,1234570"},
        {-123456789012.123456L, "-123456789012,1230000"},
        {123456789012345.678L, "123456789012346,0000000"},
        {1234567890123456.0L, "1,23456789012346E+15"},
        {999999999999999.9L, "1E+15"},
        {1e20L, "1E+20"},
        {-1.5e300L, "-1,5E+300"},
        {1e4000L, "1E+4000"},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(ZahlAlsText(F.X, ","), F.Erwartet) << static_cast<double>(F.X);
    EXPECT_EQ(ZahlAlsText(-2.5L, "."), "-2.5000000");
    EXPECT_EQ(ZahlAlsText(-2.5L, "٫"), "-2٫5000000");
}

TEST(ReelleDreiecke, LesenUndSchreibenDerTabelle)
{
    TDreieckWerte W;
    LeseTabelle({{{"", "0", " 2,5 "}, {"-1e1", "", "90"}}}, ",", W);
    EXPECT_TRUE(W == Werte(0, 0, 2.5L, -10, 0, 90));

    TTabellenTexte T = {{{"x", "x", "x"}, {"x", "x", "x"}}};
    SchreibeTabelle(Werte(0, 1, -0.0L, 0.5L, 0, 1e-9L), ",", T);
    const TTabellenTexte Erwartet = {{{"", "1,0000000", ""}, {"0,5000000", "", "0,0000000"}}};
    EXPECT_EQ(T, Erwartet);
}

// Random grids: every press ends, and either writes only finite numbers or throws
// one of the two errors with the grid untouched.
TEST(ReelleDreiecke, ZufaelligeTabellen)
{
    std::mt19937 Zufall(20240611);
    const char* const Feste[] = {"90", "100", "180", "200", "0", "-0", "45", "60", "1e4000", "-1e4000", "1e-4940",
                                 "1e-4950", "1e2466", "1e-2466", "abc", "3.500", "1,5€", "", "", "", ""};
    auto ZufallsText = [&](const std::string& Dezimal) -> std::string {
        switch (std::uniform_int_distribution<int>(0, 5)(Zufall)) {
        case 0:
        case 1: return "";
        case 2: return Feste[std::uniform_int_distribution<int>(0, std::size(Feste) - 1)(Zufall)];
        case 3: return std::to_string(std::uniform_int_distribution<int>(-5, 200)(Zufall));
        case 4: {
            const long double X = std::uniform_real_distribution<double>(-10, 200)(Zufall);
            return ZahlAlsText(X, Dezimal);
        }
        default: {
            const int Exponent = std::uniform_int_distribution<int>(-4950, 4940)(Zufall);
            const int Mantisse = std::uniform_int_distribution<int>(-99, 99)(Zufall);
            return std::to_string(Mantisse) + "e" + std::to_string(Exponent);
        }
        }
    };

    int Erfolge = 0, Fehler = 0;
    for (int Fall = 0; Fall < 6000; ++Fall) {
        const TWinkelmass Einheit = Fall % 2 ? Grad : Gon;
        const std::string Dezimal = Fall % 3 ? "," : ".";
        TTabellenTexte Eingabe;
        for (auto& Zeile : Eingabe)
            for (auto& Zelle : Zeile)
                Zelle = ZufallsText(Dezimal);

        // The passes first, with a cap, so a fill that never ends fails instead of hanging.
        try {
            TDreieckWerte W;
            LeseTabelle(Eingabe, Dezimal, W);
            ASSERT_LE(Durchgaenge(W, Einheit), 7) << Zeige(Eingabe);
        } catch (const EGleitkommaFehler&) {
        } catch (const EKonvertierungsFehler&) {
        }

        TTabellenTexte T = Eingabe;
        try {
            FehlendeFelderAusfuellen(T, Einheit, Dezimal);
            ++Erfolge;
            for (const auto& Zeile : T) {
                for (const auto& Zelle : Zeile) {
                    if (!Zelle.empty()) {
                        EXPECT_TRUE(std::isfinite(TextAlsZahl(Zelle, Dezimal))) << Zelle;
                    }
                }
            }
        } catch (const EGleitkommaFehler&) {
            ++Fehler;
            EXPECT_EQ(T, Eingabe);
        } catch (const EKonvertierungsFehler&) {
            ++Fehler;
            EXPECT_EQ(T, Eingabe);
        }
    }
    // Both outcomes occur, so the test exercises both paths.
    EXPECT_GT(Erfolge, 500);
    EXPECT_GT(Fehler, 500);
}
