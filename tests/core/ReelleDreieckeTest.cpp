#include "calculator/ReelleDreiecke.h"
#include "platform/ZahlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <ostream>
#include <vector>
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
        // A fully known grid that fits is only reformatted.
        {Grad, {{{"3", "4", "5"}, {"36,8698976", "53,1301024", "90"}}},
         {{{"3,0000000", "4,0000000", "5,0000000"}, {"36,8698976", "53,1301024", "90,0000000"}}}},
    };
    for (const auto& F : Faelle) {
        TTabellenTexte T = F.Eingabe;
        FehlendeFelderAusfuellen(T, F.Einheit, ",");
        EXPECT_EQ(T, F.Erwartet) << "Eingabe:\n" << Zeige(F.Eingabe) << "Ergebnis:\n" << Zeige(T);
    }
}

TEST(ReelleDreiecke, BenutztDasUebergebeneDezimaltrennzeichen)
{
    TTabellenTexte T = {{{"3.5", "4", "5"}, {"", "", ""}}};
    FehlendeFelderAusfuellen(T, Grad, ".");
    EXPECT_EQ(T[0][0], "3.5000000");

    // Both kinds of separator in one text: no reading is sure.
    T = {{{"1.234,5", "4", "5"}, {"", "", ""}}};
    EXPECT_THROW(FehlendeFelderAusfuellen(T, Grad, ","), ERechnerFehler);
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

// Random grids: every press ends, and either writes six positive numbers that a
// second press leaves as they are, or refuses with the grid untouched.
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
            for (const auto& Zeile : T)
                for (const auto& Zelle : Zeile)
                    EXPECT_GT(TextAlsZahl(Zelle, Dezimal), 0) << Zelle;
            TTabellenTexte Zweiter = T;
            FehlendeFelderAusfuellen(Zweiter, Einheit, Dezimal);
            EXPECT_EQ(Zweiter, T) << Zeige(Eingabe);
        } catch (const ERechnerFehler& E) {
            ++Fehler;
            EXPECT_EQ(T, Eingabe);
            EXPECT_FALSE(E.Zellen.empty()) << E.what();
        }
    }
    // Both outcomes occur, so the test exercises both paths.
    EXPECT_GT(Erfolge, 100);
    EXPECT_GT(Fehler, 500);
}

// --- refused grids ---------------------------------------------------------------

namespace {

struct TAbgelehnt {
    const char* Name;
    TWinkelmass Einheit;
    TTabellenTexte Eingabe;
    const char* Meldung;
    std::vector<TZelle> Zellen;
};

void PrintTo(const TAbgelehnt& F, std::ostream* Aus)
{
    *Aus << F.Name;
}

class Abgelehnt : public ::testing::TestWithParam<TAbgelehnt> {};

const TZelle A{0, 0}, B{0, 1}, C{0, 2}, Alpha{1, 0}, Beta{1, 1}, Gamma{1, 2};

} // namespace

TEST_P(Abgelehnt, MeldungNenntDieZellenUndDieTabelleBleibt)
{
    const TAbgelehnt& F = GetParam();
    TTabellenTexte T = F.Eingabe;
    try {
        FehlendeFelderAusfuellen(T, F.Einheit, ",");
        ADD_FAILURE() << "filled:\n" << Zeige(T);
    } catch (const ERechnerFehler& E) {
        EXPECT_EQ(std::string(E.what()), F.Meldung);
        EXPECT_EQ(E.Zellen, F.Zellen);
    }
    EXPECT_EQ(T, F.Eingabe);
}

INSTANTIATE_TEST_SUITE_P(ReelleDreiecke, Abgelehnt, ::testing::Values(
    TAbgelehnt{"WinkelsummeUeber180", Grad, {{{"5", "", ""}, {"100", "90", ""}}},
        "Die Winkel α = 100° und β = 90° ergeben zusammen 190°; im Dreieck müssen zwei Winkel zusammen kleiner "
        "als 180° sein.", {Alpha, Beta}},
    TAbgelehnt{"WinkelsummeGleich180", Grad, {{{"", "", "5"}, {"90", "90", ""}}},
        "Die Winkel α = 90° und β = 90° ergeben zusammen 180°; im Dreieck müssen zwei Winkel zusammen kleiner "
        "als 180° sein.", {Alpha, Beta}},
    TAbgelehnt{"WinkelsummeGon", Gon, {{{"", "", "5"}, {"", "120,5", "79,5"}}},
        "Die Winkel β = 120,5 gon und γ = 79,5 gon ergeben zusammen 200 gon; im Dreieck müssen zwei Winkel "
        "zusammen kleiner als 200 gon sein.", {Beta, Gamma}},
    TAbgelehnt{"DreiWinkelOhne180", Grad, {{{"2", "", ""}, {"60", "60", "61"}}},
        "Die Winkel α, β und γ ergeben zusammen 181°; im Dreieck sind es immer 180°.", {Alpha, Beta, Gamma}},
    TAbgelehnt{"NegativeSeite", Grad, {{{"-3", "4", "5"}, {"", "", ""}}},
        "Eine Seite muss größer als 0 sein (Zelle a).", {A}},
    TAbgelehnt{"NullBleibtUndWirdAbgelehnt", Grad, {{{"0", "4", "5"}, {"", "", "90"}}},
        "Eine Seite muss größer als 0 sein (Zelle a).", {A}},
    TAbgelehnt{"ZweiSeitenNull", Grad, {{{"3", "0", "-0"}, {"", "", ""}}},
        "Eine Seite muss größer als 0 sein (Zellen b und c).", {B, C}},
    TAbgelehnt{"WinkelNull", Grad, {{{"3", "4", ""}, {"", "", "0"}}},
        "Ein Winkel muss größer als 0° und kleiner als 180° sein (Zelle γ).", {Gamma}},
    TAbgelehnt{"WinkelHalbeDrehungGon", Gon, {{{"3", "4", ""}, {"", "200", ""}}},
        "Ein Winkel muss größer als 0 gon und kleiner als 200 gon sein (Zelle β).", {Beta}},
    TAbgelehnt{"WertZuKleinFuerSiebenStellen", Grad, {{{"3", "4", ""}, {"", "", "1e-9"}}},
        "Ein Wert unter 0,00000005 lässt sich mit sieben Nachkommastellen nicht zeigen (Zelle γ).", {Gamma}},
    TAbgelehnt{"DreiecksungleichungVerletzt", Grad, {{{"1", "2", "10"}, {"", "", ""}}},
        "Die Seiten 1, 2 und 10 bilden kein Dreieck: 1 + 2 ist nicht größer als 10.", {A, B, C}},
    TAbgelehnt{"DreiecksungleichungGenauGleich", Grad, {{{"2,5", "1", "1,5"}, {"", "", ""}}},
        "Die Seiten 2,5, 1 und 1,5 bilden kein Dreieck: 1 + 1,5 ist nicht größer als 2,5.", {A, B, C}},
    TAbgelehnt{"LeereTabelle", Grad, {{{"", "", ""}, {"", "", ""}}},
        "Es werden drei Angaben gebraucht, darunter mindestens eine Seite.", {A, B, C, Alpha, Beta, Gamma}},
    TAbgelehnt{"ZweiWerte", Grad, {{{"3", "4", ""}, {"", "", ""}}},
        "Es werden drei Angaben gebraucht, darunter mindestens eine Seite. Eingetragen sind erst a und b.",
        {C, Alpha, Beta, Gamma}},
    TAbgelehnt{"EinWert", Grad, {{{"", "", ""}, {"", "  ", "30"}}},
        "Es werden drei Angaben gebraucht, darunter mindestens eine Seite. Eingetragen ist erst γ.",
        {A, B, C, Alpha, Beta}},
    TAbgelehnt{"DreiWinkelOhneSeite", Grad, {{{"", "", ""}, {"60", "60", "60"}}},
        "Drei Winkel legen die Größe des Dreiecks nicht fest: es wird mindestens eine Seite gebraucht.",
        {A, B, C}},
    TAbgelehnt{"SinusUeberEins", Grad, {{{"1", "3", ""}, {"60", "", ""}}},
        "Mit a = 1, b = 3 und α = 60° gibt es kein Dreieck: sin β müsste 2,5980762 sein, ein Sinus ist aber "
        "höchstens 1.", {A, B, Alpha}},
    TAbgelehnt{"KatheteLaengerAlsHypotenuse", Grad, {{{"5", "", "3"}, {"", "", "90"}}},
        "Mit a = 5, c = 3 und γ = 90° gibt es kein Dreieck: dem rechten Winkel γ muss die längste Seite "
        "gegenüberliegen, c ist aber nicht länger als a.", {A, C, Gamma}},
    TAbgelehnt{"KatheteLaengerAlsHypotenuseGon", Gon, {{{"5", "", "3"}, {"", "", "100"}}},
        "Mit a = 5, c = 3 und γ = 100 gon gibt es kein Dreieck: dem rechten Winkel γ muss die längste Seite "
        "gegenüberliegen, c ist aber nicht länger als a.", {A, C, Gamma}},
    // A second press used to empty c and γ here: the acute β makes γ = 0.
    TAbgelehnt{"StumpferWinkelGegenueberKuerzererSeite", Grad, {{{"8", "8", ""}, {"149", "", ""}}},
        "Mit a = 8, b = 8 und α = 149° gibt es kein Dreieck: dem stumpfen Winkel α muss die längste Seite "
        "gegenüberliegen, a ist aber nicht länger als b.", {A, B, Alpha}},
    TAbgelehnt{"ZusatzwertPasstNicht", Grad, {{{"3", "4", "5"}, {"50", "", ""}}},
        "α = 50° passt nicht zu a, b und c: daraus folgt α = 36,8698976°.", {Alpha}},
    TAbgelehnt{"ZusatzwertKnappDaneben", Grad, {{{"3", "4", "5"}, {"36,87", "", ""}}},
        "α = 36,87° passt nicht zu a, b und c: daraus folgt α = 36,8698976°.", {Alpha}},
    TAbgelehnt{"ZusatzseitePasstNicht", Gon, {{{"3", "4", "6"}, {"", "", "100"}}},
        "γ = 100 gon passt nicht zu a, b und c: daraus folgt γ = 130,3106808 gon.", {Gamma}},
    TAbgelehnt{"KeineZahl", Grad, {{{"3", "abc", ""}, {"", "", "90"}}},
        "„abc“ ist keine Zahl (Zelle b).", {B}},
    TAbgelehnt{"ZweiTrennzeichen", Grad, {{{"3", "4.5.1", ""}, {"", "", "90"}}},
        "„4.5.1“ ist keine Zahl (Zelle b).", {B}},
    TAbgelehnt{"AndereWinkeleinheit", Gon, {{{"3", "4", ""}, {"", "", "90°"}}},
        "„90°“ ist keine Zahl (Zelle γ). Gewählt ist gon: der Winkel wird ohne Einheit oder in gon eingetragen.",
        {Gamma}},
    // Too small for seven decimals: a second press would read c as nothing.
    TAbgelehnt{"ErgebnisZuKlein", Grad, {{{"", "", "1"}, {"0,0000001", "90", ""}}},
        "a wäre 1,75E-9 und lässt sich mit sieben Nachkommastellen nicht zeigen: das Dreieck ist zu klein oder "
        "zu flach.", {A}},
    // So flat that the rounded sides no longer form a triangle; a second press used to fail.
    TAbgelehnt{"ZuFlachFuerSiebenStellen", Grad,
        {{{"7,04057833856470909918", "7,04068576926438582974", "0,000107430699787308150615"}, {"", "", ""}}},
        "γ wäre 3,27E-8° und lässt sich mit sieben Nachkommastellen nicht zeigen: das Dreieck ist zu klein oder "
        "zu flach.", {Gamma}},
    // Too large: said so, never a raw floating-point message.
    TAbgelehnt{"SeitenZuGross", Grad, {{{"1e3000", "1e3000", ""}, {"", "", "20"}}},
        "Eine Seite über 1E+2400 ist zu groß für den Rechner (Zellen a und b).", {A, B}},
    TAbgelehnt{"JenseitsVonLongDouble", Grad, {{{"1e5000", "4", "5"}, {"", "", ""}}},
        "„1e5000“ ist zu groß für den Rechner (Zelle a).", {A}},
    // a = c / sin 0,0000001° = 5,73E+2408.
    TAbgelehnt{"BerechneteSeiteZuGross", Grad, {{{"", "", "1e2400"}, {"90", "89,9999999", ""}}},
        "a wäre 5,73E+2408 und ist zu groß für den Rechner: er nimmt Seiten bis 1E+2400.", {A}},
    TAbgelehnt{"SeiteZuKlein", Grad, {{{"1e-300", "1e-300", "1e-300"}, {"", "", ""}}},
        "Ein Wert unter 0,00000005 lässt sich mit sieben Nachkommastellen nicht zeigen (Zellen a, b und c).",
        {A, B, C}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

namespace {

// A cell reads as the exercise page reads a pupil's value: either separator
// where the text holds one kind, a unit after the number.
struct TGelesen {
    const char* Name;
    const char* Dezimal;
    TWinkelmass Einheit;
    TTabellenTexte Eingabe;
    TTabellenTexte Erwartet;
};

void PrintTo(const TGelesen& F, std::ostream* Aus)
{
    *Aus << F.Name;
}

class Gelesen : public ::testing::TestWithParam<TGelesen> {};

} // namespace

TEST_P(Gelesen, WieAufDerAufgabenseite)
{
    const TGelesen& F = GetParam();
    TTabellenTexte T = F.Eingabe;
    FehlendeFelderAusfuellen(T, F.Einheit, F.Dezimal);
    EXPECT_EQ(T, F.Erwartet) << Zeige(T);
}

INSTANTIATE_TEST_SUITE_P(ReelleDreiecke, Gelesen, ::testing::Values(
    TGelesen{"PunktUnterKomma", ",", Grad, {{{"3", " 4.5 ", ""}, {"", "", "90"}}},
        {{{"3,0000000", "4,5000000", "5,4083269"}, {"33,6900675", "56,3099325", "90,0000000"}}}},
    TGelesen{"KommaUnterPunkt", ".", Grad, {{{"3", "4,5", ""}, {"", "", "90"}}},
        {{{"3.0000000", "4.5000000", "5.4083269"}, {"33.6900675", "56.3099325", "90.0000000"}}}},
    // Read as 3,5 and written so: the grid shows how it was read, nobody is told "3,500".
    TGelesen{"DreiNachkommastellenMitPunkt", ",", Grad, {{{"3.500", "4", "5"}, {"", "", ""}}},
        {{{"3,5000000", "4,0000000", "5,0000000"}, {"44,0486257", "52,6168016", "83,3345727"}}}},
    TGelesen{"ZentimeterUndGrad", ",", Grad, {{{"3 cm", "4cm", ""}, {"", "", "90 °"}}},
        {{{"3,0000000", "4,0000000", "5,0000000"}, {"36,8698976", "53,1301024", "90,0000000"}}}},
    TGelesen{"Gon", ",", Gon, {{{"3", "4", ""}, {"", "", "100 gon"}}},
        {{{"3,0000000", "4,0000000", "5,0000000"}, {"40,9665529", "59,0334471", "100,0000000"}}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- random solvable triangles against the triangle that made them -------------

namespace {

std::string Volltext(long double X)
{
    char Puffer[64];
    std::snprintf(Puffer, sizeof Puffer, "%.21Lg", X);
    std::string T = Puffer;
    const auto P = T.find('.');
    if (P != std::string::npos)
        T[P] = ',';
    return T;
}

struct TZufallsdreieck {
    long double Seiten[3];
    long double Winkel[3]; // in the unit of the test
};

// Angles of at least 5 degrees, sides from the law of sines with a random circumradius.
TZufallsdreieck Zufallsdreieck(std::mt19937& Zufall, TWinkelmass Einheit)
{
    std::uniform_real_distribution<double> Erster(5, 170), Umkreis(0.05, 500);
    TZufallsdreieck D;
    const long double W0 = Erster(Zufall);
    const long double W1 = std::uniform_real_distribution<double>(5, 175 - static_cast<double>(W0))(Zufall);
    const long double Grad_[3] = {W0, W1, 180 - W0 - W1};
    const long double R = Umkreis(Zufall);
    for (int K = 0; K < 3; ++K) {
        D.Seiten[K] = 2 * R * std::sin(Grad_[K] * std::numbers::pi_v<long double> / 180);
        D.Winkel[K] = Einheit == Gon ? Grad_[K] * 200 / 180 : Grad_[K];
    }
    return D;
}

} // namespace

TEST(ReelleDreiecke, ZufaelligeLoesbareDreieckeAllerFuenfArten)
{
    std::mt19937 Zufall(4711);
    const char* const Arten[] = {"SSS", "SWS", "WSW", "SWW", "SSW"};
    int Zweite = 0;
    for (int Fall = 0; Fall < 2000; ++Fall) {
        const TWinkelmass Einheit = Fall % 2 ? Grad : Gon;
        const int Art = Fall / 2 % 5;
        const TZufallsdreieck D = Zufallsdreieck(Zufall, Einheit);
        // Role k is index (E + k) mod 3: every place in the grid.
        const int E = std::uniform_int_distribution<int>(0, 2)(Zufall);
        const int I = E, J = (E + 1) % 3, K = (E + 2) % 3;
        TTabellenTexte T;
        const auto Seite = [&](int X) { T[0][X] = Volltext(D.Seiten[X]); };
        const auto Winkel = [&](int X) { T[1][X] = Volltext(D.Winkel[X]); };
        switch (Art) {
        case 0: Seite(I), Seite(J), Seite(K); break;
        case 1: Seite(I), Seite(J), Winkel(K); break;
        case 2: Winkel(I), Winkel(J), Seite(K); break;
        case 3: Winkel(I), Winkel(J), Seite(I); break;
        default: Seite(I), Seite(J), Winkel(I); break;
        }
        const TTabellenTexte Eingabe = T;
        TFuellung F;
        try {
            F = FehlendeFelderAusfuellen(T, Einheit, ",");
        } catch (const ERechnerFehler& Fehler) {
            ADD_FAILURE() << Arten[Art] << ": " << Fehler.what() << "\n" << Zeige(Eingabe);
            continue;
        }
        // Two sides and a non-included angle: the generating triangle is one of the solutions.
        const bool ZweiMoeglich = Art == 4 && D.Seiten[I] < D.Seiten[J];
        ASSERT_EQ(F.Loesungen.size(), ZweiMoeglich ? 2u : 1u) << Zeige(Eingabe);
        std::size_t Passend = 0;
        if (ZweiMoeglich && std::fabs(F.Loesungen[1].Dreieck.Winkel[J] - D.Winkel[J]) <
                                std::fabs(F.Loesungen[0].Dreieck.Winkel[J] - D.Winkel[J]))
            Passend = 1;
        Zweite += Passend;
        TTabellenTexte Geschrieben;
        SchreibeTabelle(F.Loesungen[Passend].Tabelle, ",", Geschrieben);
        if (Passend == 0)
            EXPECT_EQ(Geschrieben, T);
        TDreieckWerte Gelesen;
        LeseTabelle(Geschrieben, ",", Gelesen);
        for (int X = 0; X < 3; ++X) {
            EXPECT_NEAR(static_cast<double>(Gelesen.Seiten[X]), static_cast<double>(D.Seiten[X]),
                        5.1e-8 + 1e-12 * static_cast<double>(D.Seiten[X]))
                << Arten[Art] << "\n" << Zeige(Eingabe);
            EXPECT_NEAR(static_cast<double>(Gelesen.Winkel[X]), static_cast<double>(D.Winkel[X]), 5.1e-8)
                << Arten[Art] << "\n" << Zeige(Eingabe);
        }
        // A second press changes nothing, on either solution.
        for (const TLoesung& L : F.Loesungen) {
            TTabellenTexte Vorher;
            SchreibeTabelle(L.Tabelle, ",", Vorher);
            TTabellenTexte Nachher = Vorher;
            FehlendeFelderAusfuellen(Nachher, Einheit, ",");
            EXPECT_EQ(Nachher, Vorher) << Arten[Art];
        }
    }
    // The obtuse solution was the generating one in some cases.
    EXPECT_GT(Zweite, 10);
}

// --- two sides and a non-included angle -------------------------------------------

TEST(ReelleDreiecke, ZweiSeitenUndGegenwinkelNullEinsOderZweiLoesungen)
{
    const struct {
        const char* A;
        const char* B;
        const char* Alpha;
        TWinkelmass Einheit;
        std::vector<const char*> Beta; // one per solution
    } Faelle[] = {
        {"1", "3", "60", Grad, {}},                             // sine above 1
        {"1", "2", "30", Grad, {"90,0000000"}},                 // touching: one right triangle
        {"5", "7", "30", Grad, {"44,4270040", "135,5729960"}},  // the case
        {"7", "5", "30", Grad, {"20,9248324"}},                 // opposite side longer: one
        {"5", "5", "30", Grad, {"30,0000000"}},                 // isosceles: the obtuse one degenerates
        {"7", "5", "120", Grad, {"38,2132107"}},                // obtuse angle opposite the longer side
        {"5", "7", "120", Grad, {}},                            // obtuse angle opposite the shorter side
        {"5", "7", "33,3333333333333", Gon, {"49,3633378", "150,6366622"}},
    };
    for (const auto& F : Faelle) {
        TTabellenTexte T = {{{F.A, F.B, ""}, {F.Alpha, "", ""}}};
        std::vector<std::string> Beta;
        std::string Hinweis;
        try {
            const TFuellung Fuellung = FehlendeFelderAusfuellen(T, F.Einheit, ",");
            for (const TLoesung& L : Fuellung.Loesungen)
                Beta.push_back(ZahlAlsText(L.Tabelle.Winkel[1], ","));
            Hinweis = Fuellung.Hinweis;
            EXPECT_EQ(T[1][1], Beta[0]);
        } catch (const ERechnerFehler&) {
        }
        EXPECT_EQ(Beta, std::vector<std::string>(F.Beta.begin(), F.Beta.end())) << F.A << " " << F.B << " " << F.Alpha;
        EXPECT_EQ(Hinweis.empty(), F.Beta.size() != 2) << Hinweis;
    }

    TTabellenTexte T = {{{"5", "7", ""}, {"30", "", ""}}};
    const TFuellung F = FehlendeFelderAusfuellen(T, Grad, ",");
    EXPECT_EQ(F.Hinweis, "Zwei Dreiecke passen: a ist kürzer als b und α ist spitz, darum kann β = 44,4270040° "
                         "oder β = 135,5729960° sein (beide haben denselben Sinus).");
    TTabellenTexte Zweite;
    SchreibeTabelle(F.Loesungen[1].Tabelle, ",", Zweite);
    const TTabellenTexte Erwartet = {{{"5,0000000", "7,0000000", "2,4914636"}, {"30,0000000", "135,5729960", "14,4270040"}}};
    EXPECT_EQ(Zweite, Erwartet);
    // One extra value settles which triangle is meant.
    T = {{{"5", "7", "2,4914636"}, {"30", "", ""}}};
    const TFuellung Eine = FehlendeFelderAusfuellen(T, Grad, ",");
    EXPECT_EQ(Eine.Loesungen.size(), 1u);
    EXPECT_NEAR(double(TextAlsZahl(T[1][1], ",")), 135.572996, 1e-6);
}

TEST(ReelleDreiecke, PassendeZusatzwerteWerdenAngenommen)
{
    const TTabellenTexte Faelle[] = {
        {{{"3", "4", "5"}, {"36,8698976", "", ""}}},
        {{{"3", "4", "5"}, {"36,869897645844", "53,130102354156", "90"}}},
        {{{"", "4", "5"}, {"36,8698976", "", "90"}}},
        {{{"3", "4", "5,7001696"}, {"30", "41,8103149", "108,1896851"}}},
    };
    for (const TTabellenTexte& Eingabe : Faelle) {
        TTabellenTexte T = Eingabe;
        EXPECT_NO_THROW(FehlendeFelderAusfuellen(T, Grad, ",")) << Zeige(Eingabe);
        // The typed values stay, reformatted.
        for (int Z = 0; Z < 2; ++Z)
            for (int S = 0; S < 3; ++S)
                if (!Eingabe[Z][S].empty())
                    EXPECT_EQ(T[Z][S], ZahlAlsText(TextAlsZahl(Eingabe[Z][S], ","), ","));
    }
}

// --- derived quantities --------------------------------------------------------------

TEST(ReelleDreiecke, KenngroessenNachgerechnet)
{
    const long double W3 = std::sqrt(3.0L);
    const struct {
        const char* Name;
        TDreieckWerte W;
        TWinkelmass Einheit;
        long double Umfang, Flaeche, Ha, Hb, Hc, Inkreis, Umkreis;
        const char* Art;
    } Faelle[] = {
        // 3-4-5: A = 3*4/2, r = A/s, R = c/2
        {"345", Werte(3, 4, 5, 36.8698976L, 53.1301024L, 90), Grad, 12, 6, 4, 3, 2.4L, 1, 2.5L, "rechtwinklig"},
        {"345gon", Werte(3, 4, 5, 40.9665529L, 59.0334471L, 100), Gon, 12, 6, 4, 3, 2.4L, 1, 2.5L, "rechtwinklig"},
        // equilateral with side 2: h = sqrt 3, A = sqrt 3, r = h/3, R = 2h/3
        {"gleichseitig", Werte(2, 2, 2, 60, 60, 60), Grad, 6, W3, W3, W3, W3, W3 / 3, 2 * W3 / 3, "spitzwinklig, gleichseitig"},
        // 1, 1, sqrt 3 with 120 degrees at the top: A = sin 120 / 2, h_c = cos 60 = 1/2, R = 1
        {"stumpf", Werte(1, 1, W3, 30, 30, 120), Grad, 2 + W3, W3 / 4, W3 / 2, W3 / 2, 0.5L, W3 / 2 / (2 + W3), 1,
         "stumpfwinklig, gleichschenklig"},
        // right isosceles with legs 1: A = 1/2, h_c = sqrt(2)/2, R = sqrt(2)/2
        {"rechtGleichschenklig", Werte(1, 1, std::sqrt(2.0L), 45, 45, 90), Grad, 2 + std::sqrt(2.0L), 0.5L, 1, 1,
         std::sqrt(2.0L) / 2, 1 / (2 + std::sqrt(2.0L)), std::sqrt(2.0L) / 2, "rechtwinklig, gleichschenklig"},
    };
    for (const auto& F : Faelle) {
        const TKenngroessen K = Kenngroessen(F.W, F.Einheit);
        const double Tol = 1e-15;
        EXPECT_NEAR(double(K.Umfang), double(F.Umfang), Tol) << F.Name;
        EXPECT_NEAR(double(K.Flaeche), double(F.Flaeche), Tol) << F.Name;
        EXPECT_NEAR(double(K.Hoehe[0]), double(F.Ha), Tol) << F.Name;
        EXPECT_NEAR(double(K.Hoehe[1]), double(F.Hb), Tol) << F.Name;
        EXPECT_NEAR(double(K.Hoehe[2]), double(F.Hc), Tol) << F.Name;
        EXPECT_NEAR(double(K.Inkreisradius), double(F.Inkreis), Tol) << F.Name;
        EXPECT_NEAR(double(K.Umkreisradius), double(F.Umkreis), Tol) << F.Name;
        EXPECT_EQ(K.Art, F.Art) << F.Name;
    }
}

// --- angle unit -------------------------------------------------------------------------

TEST(ReelleDreiecke, WinkelmassHinUndZurueck)
{
    for (const long double X : {30.0L, 36.8698976L, 0.0000001L, 179.9999999L, 1e-30L}) {
        const long double Gon_ = WinkelUmrechnen(X, Grad, Gon);
        EXPECT_NEAR(double(Gon_), double(X * 10 / 9), double(X) * 1e-18);
        EXPECT_EQ(ZahlAlsText(WinkelUmrechnen(Gon_, Gon, Grad), ","), ZahlAlsText(X, ","));
    }
    EXPECT_EQ(WinkelUmrechnen(90, Grad, Gon), 100);
    EXPECT_EQ(WinkelUmrechnen(100, Gon, Grad), 90);
    EXPECT_EQ(WinkelUmrechnen(42, Gon, Gon), 42);

    // A grid filled in degrees and converted to gon fills in gon as it stands.
    TTabellenTexte T = {{{"3", "4", ""}, {"30", "", ""}}};
    TFuellung F = FehlendeFelderAusfuellen(T, Grad, ",");
    TDreieckWerte W = F.Loesungen[0].Tabelle;
    for (long double& X : W.Winkel)
        X = WinkelUmrechnen(X, Grad, Gon);
    TTabellenTexte InGon;
    SchreibeTabelle(W, ",", InGon);
    EXPECT_EQ(InGon[1][0], "33,3333333");
    TTabellenTexte Nochmal = InGon;
    FehlendeFelderAusfuellen(Nochmal, Gon, ",");
    EXPECT_EQ(Nochmal, InGon);
}

// --- its own shown values typed back -----------------------------------------------

namespace {

struct TZurueck {
    const char* Name;
    int Art; // 0 SSS, 1 SWS, 2 WSW, 3 SWW, 4 SSW
    TWinkelmass Einheit;
};

void PrintTo(const TZurueck& F, std::ostream* Aus)
{
    *Aus << F.Name;
}

class ZurueckGetippt : public ::testing::TestWithParam<TZurueck> {};

// Two decimals, as a pupil types a given value.
std::string Kurztext(long double X)
{
    char Puffer[64];
    std::snprintf(Puffer, sizeof Puffer, "%.2Lf", X);
    std::string T = Puffer;
    T[T.find('.')] = ',';
    return T;
}

} // namespace

// A grid filled from three values, then four or five of its shown values
// typed back into an empty grid: every such grid agrees with one triangle
// within what seven decimals allow, so it is filled, keeps what was typed,
// writes the rest near the shown values (as near as the typed rounding
// allows: seven decimals of angles fix a side of 100 only to a few units of
// the seventh decimal, of sides of about 1 the angles to a few units of the
// sixth) and a second press changes nothing.
TEST_P(ZurueckGetippt, VierOderFuenfGezeigteWerteWerdenAngenommen)
{
    const TZurueck& F = GetParam();
    std::mt19937 Zufall(77 + F.Art * 2 + (F.Einheit == Gon));
    int Gefuellt = 0, Geprueft = 0;
    for (int Fall = 0; Fall < 40; ++Fall) {
        const TZufallsdreieck D = Zufallsdreieck(Zufall, F.Einheit);
        const int E = std::uniform_int_distribution<int>(0, 2)(Zufall);
        const int I = E, J = (E + 1) % 3, K = (E + 2) % 3;
        TTabellenTexte T;
        const auto Seite = [&](int X) { T[0][X] = Kurztext(D.Seiten[X]); };
        const auto Winkel = [&](int X) { T[1][X] = Kurztext(D.Winkel[X]); };
        switch (F.Art) {
        case 0: Seite(I), Seite(J), Seite(K); break;
        case 1: Seite(I), Seite(J), Winkel(K); break;
        case 2: Winkel(I), Winkel(J), Seite(K); break;
        case 3: Winkel(I), Winkel(J), Seite(I); break;
        default: Seite(I), Seite(J), Winkel(I); break;
        }
        try {
            FehlendeFelderAusfuellen(T, F.Einheit, ",");
        } catch (const ERechnerFehler&) {
            continue; // rounded to two decimals, some draws give no triangle
        }
        ++Gefuellt;
        const TTabellenTexte Gezeigt = T;
        const long double Kuerzeste = std::min({D.Seiten[0], D.Seiten[1], D.Seiten[2], 1.0L});
        for (unsigned Maske = 0; Maske < 64; ++Maske) {
            const int Anzahl = __builtin_popcount(Maske);
            if ((Anzahl != 4 && Anzahl != 5) || (Maske & 7) == 0)
                continue;
            TTabellenTexte Eingabe;
            for (int Z = 0; Z < 6; ++Z)
                if (Maske & (1u << Z))
                    Eingabe[Z / 3][Z % 3] = Gezeigt[Z / 3][Z % 3];
            TTabellenTexte Neu = Eingabe;
            ++Geprueft;
            try {
                FehlendeFelderAusfuellen(Neu, F.Einheit, ",");
            } catch (const ERechnerFehler& Fehler) {
                ADD_FAILURE() << Fehler.what() << "\n" << Zeige(Eingabe);
                continue;
            }
            for (int Z = 0; Z < 6; ++Z) {
                const std::string& Zelle = Neu[Z / 3][Z % 3];
                if (Maske & (1u << Z))
                    EXPECT_EQ(Zelle, Gezeigt[Z / 3][Z % 3]) << Zeige(Eingabe);
                else
                    EXPECT_NEAR(double(TextAlsZahl(Zelle, ",")), double(TextAlsZahl(Gezeigt[Z / 3][Z % 3], ",")),
                                1e-5 * std::max(1.0, double(TextAlsZahl(Gezeigt[Z / 3][Z % 3], ","))) /
                                    double(Kuerzeste))
                        << Zeige(Eingabe) << Zeige(Neu);
            }
            TTabellenTexte Zweiter = Neu;
            FehlendeFelderAusfuellen(Zweiter, F.Einheit, ",");
            EXPECT_EQ(Zweiter, Neu);
        }
    }
    EXPECT_GT(Gefuellt, 30);
    EXPECT_GT(Geprueft, 500);
}

INSTANTIATE_TEST_SUITE_P(ReelleDreiecke, ZurueckGetippt, ::testing::Values(
    TZurueck{"SSS_Grad", 0, Grad}, TZurueck{"SSS_Gon", 0, Gon},
    TZurueck{"SWS_Grad", 1, Grad}, TZurueck{"SWS_Gon", 1, Gon},
    TZurueck{"WSW_Grad", 2, Grad}, TZurueck{"WSW_Gon", 2, Gon},
    TZurueck{"SWW_Grad", 3, Grad}, TZurueck{"SWW_Gon", 3, Gon},
    TZurueck{"SSW_Grad", 4, Grad}, TZurueck{"SSW_Gon", 4, Gon}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ReelleDreiecke, DasBeispielZurueckGetippterWerte)
{
    // Shown for a = 2, c = 2,14, β = 12,46° and typed back without β.
    TTabellenTexte T = {{{"2", "0,4703347", "2,14"}, {"66,5583404", "", "100,9816596"}}};
    const TFuellung F = FehlendeFelderAusfuellen(T, Grad, ",");
    EXPECT_EQ(T[1][1], "12,4600000");
}

// --- the values below the grid, from the unrounded triangle --------------------------

// Against the generating triangle (angles and circumradius R), by formulas
// other than the program's Heron: A = 2 R² sin α sin β sin γ, h_a = b sin γ,
// ρ = 4 R sin(α/2) sin(β/2) sin(γ/2). Values from the rounded grid miss these
// in the seventh decimal in about a quarter of the cases.
TEST(ReelleDreiecke, KenngroessenAusDemUngerundetenDreieck)
{
    std::mt19937 Zufall(31);
    const long double Pi = std::numbers::pi_v<long double>;
    for (int Fall = 0; Fall < 1000; ++Fall) {
        const TWinkelmass Einheit = Fall % 2 ? Grad : Gon;
        const int Art = Fall / 2 % 5;
        std::uniform_real_distribution<double> Erster(5, 170), Umkreis(0.01, 20);
        const long double W0 = Erster(Zufall);
        const long double W1 = std::uniform_real_distribution<double>(5, 175 - static_cast<double>(W0))(Zufall);
        const long double Rad[3] = {W0 * Pi / 180, W1 * Pi / 180, (180 - W0 - W1) * Pi / 180};
        const long double R = Umkreis(Zufall);
        long double Seiten[3], Winkel[3];
        for (int K = 0; K < 3; ++K) {
            Seiten[K] = 2 * R * std::sin(Rad[K]);
            Winkel[K] = Rad[K] * (Einheit == Gon ? 200 : 180) / Pi;
        }
        TTabellenTexte T;
        const auto Seite = [&](int X) { T[0][X] = Volltext(Seiten[X]); };
        const auto Wink = [&](int X) { T[1][X] = Volltext(Winkel[X]); };
        switch (Art) {
        case 0: Seite(0), Seite(1), Seite(2); break;
        case 1: Seite(1), Seite(2), Wink(0); break;
        case 2: Wink(0), Wink(1), Seite(2); break;
        case 3: Wink(0), Wink(1), Seite(0); break;
        default: Seite(0), Seite(1), Wink(0); break;
        }
        TFuellung F;
        try {
            F = FehlendeFelderAusfuellen(T, Einheit, ",");
        } catch (const ERechnerFehler& E) {
            ADD_FAILURE() << E.what();
            continue;
        }
        // The generating triangle is the solution whose angle beta is nearest.
        const TLoesung* L = &F.Loesungen[0];
        for (const TLoesung& X : F.Loesungen)
            if (std::fabs(X.Dreieck.Winkel[1] - Winkel[1]) < std::fabs(L->Dreieck.Winkel[1] - Winkel[1]))
                L = &X;
        const TKenngroessen K = Kenngroessen(L->Dreieck, Einheit);
        const long double Flaeche = 2 * R * R * std::sin(Rad[0]) * std::sin(Rad[1]) * std::sin(Rad[2]);
        const long double Erwartet[7] = {Seiten[0] + Seiten[1] + Seiten[2], Flaeche,
                                         Seiten[1] * std::sin(Rad[2]), Seiten[2] * std::sin(Rad[0]),
                                         Seiten[0] * std::sin(Rad[1]),
                                         4 * R * std::sin(Rad[0] / 2) * std::sin(Rad[1] / 2) * std::sin(Rad[2] / 2), R};
        const long double Berechnet[7] = {K.Umfang, K.Flaeche, K.Hoehe[0], K.Hoehe[1], K.Hoehe[2], K.Inkreisradius,
                                          K.Umkreisradius};
        for (int I = 0; I < 7; ++I)
            EXPECT_NEAR(double(Berechnet[I]), double(Erwartet[I]), 1e-11 * std::max(1.0, double(Erwartet[I])))
                << "Wert " << I << "\n" << Zeige(T);
    }
}

TEST(ReelleDreiecke, KenngroessenDerBeispiele)
{
    // Two sides and the angle opposite the longer, a sliver: r = c / (2 sin γ) = 1,6241224.
    TTabellenTexte T = {{{"0,03", "", "0,17"}, {"", "", "3"}}};
    TFuellung F = FehlendeFelderAusfuellen(T, Grad, ",");
    EXPECT_EQ(ZahlAlsText(Kenngroessen(F.Loesungen[0].Dreieck, Grad).Umkreisradius, ","), "1,6241224");

    // a = 3, b = 4, α = 30°: both triangles have h_c = b sin α = 2 and r = a / (2 sin α) = 3.
    T = {{{"3", "4", ""}, {"30", "", ""}}};
    F = FehlendeFelderAusfuellen(T, Grad, ",");
    ASSERT_EQ(F.Loesungen.size(), 2u);
    for (const TLoesung& L : F.Loesungen) {
        const TKenngroessen K = Kenngroessen(L.Dreieck, Grad);
        EXPECT_EQ(ZahlAlsText(K.Hoehe[2], ","), "2,0000000");
        EXPECT_EQ(ZahlAlsText(K.Umkreisradius, ","), "3,0000000");
    }
}

// --- sides of any size ----------------------------------------------------------------

namespace {

class Groessenordnung : public ::testing::TestWithParam<int> {};

} // namespace

// 3, 4 and the right angle at every scale from 1e-300 to 1e2400: filled with
// 5 and the same angles, or refused with a German reason that says the value
// is too small or too large; never a floating-point message.
TEST_P(Groessenordnung, RechtwinkligesDreieck)
{
    const int E = GetParam();
    const std::string Hoch = "e" + std::to_string(E);
    TTabellenTexte T = {{{"3" + Hoch, "4" + Hoch, ""}, {"", "", "90"}}};
    try {
        const TFuellung F = FehlendeFelderAusfuellen(T, Grad, ",");
        EXPECT_GE(E, -7);
        EXPECT_EQ(T[0][2], ZahlAlsText(TextAlsZahl("5" + Hoch, ","), ","));
        EXPECT_EQ(T[1][0], "36,8698976");
        EXPECT_EQ(T[1][1], "53,1301024");
        const TKenngroessen K = Kenngroessen(F.Loesungen[0].Dreieck, Grad);
        const long double Flaeche = 6 * std::pow(10.0L, 2 * E);
        EXPECT_NEAR(double(K.Flaeche / Flaeche), 1.0, 1e-15);
        EXPECT_NEAR(double(K.Umkreisradius / (2.5L * std::pow(10.0L, E))), 1.0, 1e-15);
    } catch (const ERechnerFehler& Fehler) {
        const std::string M = Fehler.what();
        EXPECT_TRUE(E < -7 || E >= 2400) << M;
        EXPECT_TRUE(M.find("nicht zeigen") != std::string::npos || M.find("zu groß") != std::string::npos) << M;
    }
}

INSTANTIATE_TEST_SUITE_P(ReelleDreiecke, Groessenordnung,
                         ::testing::Values(-300, -100, -20, -8, -7, -3, 0, 3, 7, 15, 100, 154, 155, 200, 300, 1000,
                                           2399, 2400, 3000, 5000),
                         [](const auto& Info) {
                             return (Info.param < 0 ? "Minus" : "") + std::to_string(std::abs(Info.param));
                         });
