/*
 * Checks a rounding function from long double to int against fixed tables and against the C
 * library, then the drawing and text metrics of the test canvas. The rounding cases require ties
 * to go to the even neighbour, results beyond int to stop at INT_MIN or INT_MAX, and NaN to give
 * 0. A table struct feeds the parameterised edge cases, while the sweep computes its own expected
 * values; the tests share no state.
 */
#include "platform/Runden.h"
#include "tests/support/TestCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

TEST(Runden, HalbeZurGeradenNachbarzahl)
{
    // 2.5 and 3.5 must give 2 and 4, so neither rounding halves up nor cutting off the fraction
    // passes.
    const struct { long double X; int Erwartet; } Faelle[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {0.5L, 0}, {1.5L, 2}, {1.4999L, 1}, {-0.6L, -1}, {1.865L, 2}, {1.092L, 1},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(Runde(F.X), F.Erwartet) << static_cast<double>(F.X);
}

namespace {

struct TRundungsfall {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters and digits.
    const char* Name;
    long double X;
    int Erwartet;
};

class RundenGrenzen : public ::testing::TestWithParam<TRundungsfall> {};

} // namespace

// The edges of the fast path: halves on both sides of 0, the last value below
// a half, where the significand has no fraction bits left, and the ends of int.
TEST_P(RundenGrenzen, WieNaechsteGanzeZahlHalbeZurGeraden)
{
    const TRundungsfall& F = GetParam();
    EXPECT_EQ(Runde(F.X), F.Erwartet);
}

// At the ends of int, 2147483647.5 rounds to 2147483648 and is cut to INT_MAX, whereas
// -2147483647.5 reaches INT_MIN by the tie rule alone.
INSTANTIATE_TEST_SUITE_P(
    Runden, RundenGrenzen,
    ::testing::Values(
        TRundungsfall{"Null", 0.0L, 0}, TRundungsfall{"MinusNull", -0.0L, 0},
        TRundungsfall{"KnappUnterEinhalb", std::nextafter(0.5L, 0.0L), 0},
        TRundungsfall{"KnappUeberEinhalb", std::nextafter(0.5L, 1.0L), 1},
        TRundungsfall{"MinusKnappUeberEinhalb", -std::nextafter(0.5L, 1.0L), -1},
        TRundungsfall{"MinusEinhalb", -0.5L, 0}, TRundungsfall{"MinusAnderthalb", -1.5L, -2},
        TRundungsfall{"MinusZweieinhalb", -2.5L, -2}, TRundungsfall{"KnappUnterZweieinhalb", std::nextafter(2.5L, 0.0L), 2},
        TRundungsfall{"KnappUeberZweieinhalb", std::nextafter(2.5L, 3.0L), 3},
        TRundungsfall{"PixelHalbe", 1023.5L, 1024}, TRundungsfall{"PixelHalbeGerade", 1022.5L, 1022},
        TRundungsfall{"GroesstesIntPlusHalbe", 2147483647.5L, INT_MAX},
        TRundungsfall{"GroesstesIntMinusHalbe", 2147483646.5L, 2147483646},
        TRundungsfall{"KleinstesIntMinusHalbe", -2147483648.5L, INT_MIN},
        TRundungsfall{"KleinstesIntPlusHalbe", -2147483647.5L, INT_MIN},
        TRundungsfall{"Gross", 1e12L, INT_MAX}, TRundungsfall{"GrossNegativ", -1e12L, INT_MIN},
        TRundungsfall{"VorDerGrenzeDesSchiebers", 0x1p62L - 1, INT_MAX},
        TRundungsfall{"AnDerGrenzeDesSchiebers", -0x1p62L, INT_MIN},
        TRundungsfall{"Riesig", 1e300L, INT_MAX}, TRundungsfall{"Unendlich", HUGE_VALL, INT_MAX},
        TRundungsfall{"MinusUnendlich", -HUGE_VALL, INT_MIN}, TRundungsfall{"KeineZahl", NAN, 0}),
    [](const ::testing::TestParamInfo<TRundungsfall>& I) { return std::string(I.param.Name); });

// Every half and its two neighbours from -3000 to 3000 (pixel coordinates)
// rounds as the C library's rounding in its default mode does.
TEST(Runden, HalbeUndNachbarnWieDieBibliothek)
{
    for (int K = -6000; K <= 6000; ++K) {
        // Halving an int is exact in binary: odd K gives a true tie, such as 5 giving 2.5, and
        // even K a whole number.
        const long double H = K / 2.0L;
        for (const long double X : {std::nextafter(H, -HUGE_VALL), H, std::nextafter(H, HUGE_VALL)})
            ASSERT_EQ(Runde(X), static_cast<int>(std::nearbyintl(X))) << static_cast<double>(X);
    }
}

TEST(TestCanvas, FesteMetrikUndLinien)
{
    TTestCanvas C(10, 10);
    // Four characters at 8 pixels each make 32; counting the UTF-8 bytes would give 40, as the
    // umlaut takes two.
    EXPECT_EQ(C.TextWidth("Höhe"), 32);
    EXPECT_EQ(C.TextHeight(), 16);
    C.MoveTo(0, 0);
    C.LineTo(4, 0);
    EXPECT_EQ(C.Pixel(0, 0), clSchwarz);
    EXPECT_EQ(C.Pixel(3, 0), clSchwarz);
    // A line leaves out its end point, so drawing from 0 to 4 blackens pixel 3 but not pixel 4.
    EXPECT_EQ(C.Pixel(4, 0), clWeiss);
    EXPECT_EQ(C.Pixel(-1, 0), clAusserhalb);
}
