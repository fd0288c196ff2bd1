/*
 * Checks the conversion between long double and decimal text in both directions, with the decimal
 * separator passed in as a string that may be longer than one byte. Fixed tables pin down the
 * accepted, refused and out-of-range spellings for TextAlsZahl. Random values then compare reading
 * with strtold and writing with snprintf, and the parameterised suite joins the two directions by
 * checking the three-argument ZahlAlsText against the two-argument form and TextAlsZahl. The
 * generators have fixed seeds, so a failing value comes up again on the next run.
 */
#include "platform/ZahlText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

TEST(TextAlsZahl, GueltigeTexte)
{
    const struct {
        const char* Text;
        const char* Dezimal;
        long double Erwartet;
    } Faelle[] = {
        {"3,5", ",", 3.5L},      {" 2,5 ", ",", 2.5L},   {"1e3", ",", 1000.0L},   {"-0,5", ",", -0.5L},
        {"+7", ",", 7.0L},       {",5", ",", 0.5L},      {"5,", ",", 5.0L},       {"2,5E-2", ",", 0.025L},
        {"0", ",", 0.0L},        {"\t12\n", ",", 12.0L}, {"3.5", ".", 3.5L},      {"-1.25e+2", ".", -125.0L},
        {"3٫5", "٫", 3.5L}, // a separator of more than one byte
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(TextAlsZahl(F.Text, F.Dezimal), F.Erwartet) << F.Text;
}

// The expected literals carry the L suffix, so a reader that went through double would miss them
// wherever long double is wider: 0.1 and 0.1L then differ in their last bits.
TEST(TextAlsZahl, LiestMitVollerGenauigkeit)
{
    EXPECT_EQ(TextAlsZahl("0,1", ","), 0.1L);
    EXPECT_EQ(TextAlsZahl("3,14159265358979323851", ","), 3.14159265358979323851L);
}

TEST(TextAlsZahl, UngueltigeTexte)
{
    const struct {
        const char* Text;
        const char* Dezimal;
    } Faelle[] = {
        {"3.500", ","}, {"3,5", "."},   {"1.000,5", ","}, {"abc", ","},  {"3,5,1", ","}, {"", ","},
        {"1,5€", ","},  {"   ", ","},   {"-", ","},       {",", ","},    {"1e", ","},    {"1e+", ","},
        {"e5", ","},    {"1 000", ","}, {"--1", ","},     {"0x10", ","}, {"inf", ","},   {"nan", ","},
        {"1e99999", ","}, {"-1e5000", ","}, {"1,5 m", ","},
    };
    // 1e99999 and -1e5000 are in this table too, so the error for a number that is too large must
    // be catchable as EKonvertierungsFehler and carry the same message.
    for (const auto& F : Faelle) {
        try {
            TextAlsZahl(F.Text, F.Dezimal);
            ADD_FAILURE() << "accepted: '" << F.Text << "'";
        } catch (const EKonvertierungsFehler& E) {
            EXPECT_EQ(std::string(E.what()), "„" + std::string(F.Text) + "“ ist kein gültiger Gleitkommawert");
        }
    }
}

TEST(TextAlsZahl, ZuKleineWerteWerdenNullOderSubnormal)
{
    EXPECT_EQ(TextAlsZahl("1e-99999", ","), 0.0L);
    // In the 80-bit format the smallest normal value is about 3.4e-4932 and the smallest subnormal
    // about 3.6e-4951, so 1e-4940 must survive as a subnormal instead of turning into zero.
    const long double Klein = TextAlsZahl("1e-4940", ",");
    EXPECT_GT(Klein, 0.0L);
    EXPECT_LT(Klein, 1e-4930L);
}

// A value too large for long double is refused as such, so that a caller can say so.
TEST(TextAlsZahl, ZuGrosseZahlIstEigenerFehler)
{
    EXPECT_THROW(TextAlsZahl("1e5000", ","), EZahlZuGross);
    EXPECT_THROW(TextAlsZahl("-2,5e99999", ","), EZahlZuGross);
    EXPECT_THROW(TextAlsZahl("abc", ","), EKonvertierungsFehler);
    // EXPECT_THROW above would also accept a class derived from EKonvertierungsFehler, so the
    // exact kind is checked here. The narrower handler has to come first, or the general one would
    // take both.
    try {
        TextAlsZahl("abc", ",");
    } catch (const EZahlZuGross&) {
        ADD_FAILURE() << "no number is not too large";
    } catch (const EKonvertierungsFehler&) {
    }
}

// The reader's quick path (one rounding where digits and power of ten are
// exact) against strtold on the same text in C form.
TEST(TextAlsZahl, WieStrtold)
{
    std::mt19937_64 Zufall(5);
    for (int I = 0; I < 200000; ++I) {
        const std::uint64_t Mantisse = Zufall() % 10000000000000000000ull;
        const int Exponent = static_cast<int>(Zufall() % 80) - 40;
        const std::size_t Nachkomma = Zufall() % 21;
        std::string Text = std::to_string(Mantisse);
        // Strictly fewer decimals than digits keeps at least one digit before the comma: 12345
        // with 2 becomes 123,45, with 5 it stays whole.
        if (Nachkomma > 0 && Nachkomma < Text.size())
            Text.insert(Text.size() - Nachkomma, ",");
        if (I % 3)
            Text += "e" + std::to_string(Exponent);
        std::string C = Text;
        if (const auto P = C.find(','); P != std::string::npos)
            C[P] = '.';
        ASSERT_EQ(TextAlsZahl(Text, ","), std::strtold(C.c_str(), nullptr)) << Text;
    }
}

// The grid's seven decimals (values below 1e7, where no 15-digit rounding
// applies) against printf's own rounding of the exact binary value, ties included (dyadic fractions such as 1/256 end in a 5 at the eighth decimal).
TEST(ZahlAlsText, WiePrintfMitSiebenStellen)
{
    const auto Printf = [](long double X) {
        char Puffer[128];
        std::snprintf(Puffer, sizeof Puffer, "%.7Lf", X);
        std::string T = Puffer;
        // ZahlAlsText writes no minus before a result that rounds to zero, while printf does:
        // -0.00000004 gives -0.0000000, which holds no digit from 1 to 9 and so loses its sign
        // here.
        if (T.find_first_of("123456789") == std::string::npos && T[0] == '-')
            T.erase(0, 1);
        T[T.find('.')] = ',';
        return T;
    };
    std::mt19937_64 Zufall(9);
    for (int I = 0; I < 300000; ++I) {
        long double X = 0;
        switch (I % 4) {
        case 0: X = std::uniform_real_distribution<double>(-500, 500)(Zufall); break;
        // The forced top bit makes the mantissa a full 64 bits long; exponents from -110 to -45
        // then give values from 2^-47 to just under 2^19.
        case 1: X = std::ldexp(static_cast<long double>(Zufall() | (1ull << 63)), static_cast<int>(Zufall() % 66) - 110); break;
        case 2: X = static_cast<long double>(Zufall() % 2000000000ull) / 256.0L / static_cast<long double>(1u << (Zufall() % 12)); break;
        default: X = -static_cast<long double>(Zufall() % 99000000000000ull) * 1e-7L; break; // below 9.9e6
        }
        ASSERT_EQ(ZahlAlsText(X, ","), Printf(X)) << static_cast<double>(X);
    }
    for (const long double X : {0.0L, -0.0L, 0.00000005L, -0.00000004L, 9899999.99999995L, 0x1p-16440L})
        EXPECT_EQ(ZahlAlsText(X, ","), Printf(X));
    EXPECT_EQ(ZahlAlsText(2.5L, "٫"), "2٫5000000");
}

// Writing and reading back in one: the same text as ZahlAlsText, and the
// value that reading the text gives, to the last bit and the sign of zero.
struct TZurueckFall {
    const char* Name;
    const char* Dezimal;
    long double (*Wert)(std::mt19937_64&);
};

class ZahlAlsTextZurueck : public testing::TestWithParam<TZurueckFall> {};

TEST_P(ZahlAlsTextZurueck, WieGeschriebenUndGelesen)
{
    std::mt19937_64 Zufall(11);
    for (int I = 0; I < 100000; ++I) {
        const long double X = GetParam().Wert(Zufall);
        long double Gelesen = 1;
        const std::string Text = ZahlAlsText(X, GetParam().Dezimal, Gelesen);
        ASSERT_EQ(Text, ZahlAlsText(X, GetParam().Dezimal)) << static_cast<double>(X);
        const long double Erwartet = TextAlsZahl(Text, GetParam().Dezimal);
        ASSERT_EQ(Gelesen, Erwartet) << Text;
        // 0.0 and -0.0 compare equal, so the sign needs its own check; NegativUndWinzig reaches it
        // with values that round to zero.
        ASSERT_EQ(std::signbit(Gelesen), std::signbit(Erwartet)) << Text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Werte, ZahlAlsTextZurueck,
    testing::Values(
        TZurueckFall{"Gitterwerte", ",",
                     [](std::mt19937_64& Z) { return static_cast<long double>(std::uniform_real_distribution<double>(0, 400)(Z)); }},
        TZurueckFall{"VolleMantisse", ".",
                     [](std::mt19937_64& Z) {
                         return std::ldexp(static_cast<long double>(Z() | (1ull << 63)), static_cast<int>(Z() % 90) - 120);
                     }},
        TZurueckFall{"HalbeAchteStelle", ",",
                     [](std::mt19937_64& Z) { return static_cast<long double>(Z() % 2000000000ull) / 256.0L; }},
        TZurueckFall{"NegativUndWinzig", "٫",
                     [](std::mt19937_64& Z) { return -static_cast<long double>(Z() % 1000) * 1e-10L; }},
        TZurueckFall{"UeberDerGrenzeDesSchnellenWegs", ",",
                     [](std::mt19937_64& Z) { return std::ldexp(static_cast<long double>(Z() % 100000 + 1), static_cast<int>(Z() % 60) + 7); }}),
    [](const testing::TestParamInfo<TZurueckFall>& I) { return std::string(I.param.Name); });

// The other separator is exchanged only when it is the sole one: 4.5 becomes 4,5, but 1.234,5 and
// 1.2.3 stay as typed. A unit goes only if it is in the list and follows a number, so 3cm gives 3
// while cm and 3,5 m are kept.
TEST(Eingabeform, WieEinSchuelerTippt)
{
    const struct {
        const char* Text;
        const char* Dezimal;
        const char* Erwartet;
    } Faelle[] = {
        {" 4.5 ", ",", "4,5"}, {"4,5", ".", "4.5"},     {"3 cm", ",", "3"},      {"3cm", ",", "3"},
        {"30 °", ",", "30"},   {"1.234,5", ",", "1.234,5"}, {"1.2.3", ",", "1.2.3"}, {"cm", ",", "cm"},
        {"4.5", "٫", "4.5"},   {"3,5 m", ",", "3,5 m"},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(Eingabeform(F.Text, F.Dezimal, {"°", "cm"}), F.Erwartet) << F.Text;
}
