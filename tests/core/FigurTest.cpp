// The true figures against corners computed by hand (with plain trigonometry,
// not with Newton's method), and their placing in the picture.

#include "triangles/Figur.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ErwartePunkt(TPunkt Ist, long double X, long double Y)
{
    EXPECT_NEAR(static_cast<double>(Ist.X), static_cast<double>(X), 1e-9);
    EXPECT_NEAR(static_cast<double>(Ist.Y), static_cast<double>(Y), 1e-9);
}

} // namespace

TEST(Figur, MisstStreckenUndWinkelGegenDenUhrzeigersinn)
{
    const std::vector<TPunkt> P{{0, 0}, {4, 0}, {0, 3}};
    EXPECT_DOUBLE_EQ(static_cast<double>(Miss(P, {1, 2})), 5.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Miss(P, {1, 0, 2})), 90.0);
    // The other way round the angle at the same corner is the reflex one.
    EXPECT_DOUBLE_EQ(static_cast<double>(Miss(P, {2, 0, 1})), 270.0);
}

// Type 1, example 3: c = 11, a = 5.5, so the angle at A is 30 degrees and
// C = A + c cos 30 (cos 30, sin 30).
TEST(Figur, RechtwinkligMitHypotenuseElf)
{
    const TSkizze S = RechtwinkligeSkizze({1, 1}, {11, 1}, {8.5L, 5.33L});
    const auto P = Anpassen(S, {{{1, 2}, 5.5L}, {{0, 1}, 11}});
    ASSERT_TRUE(P);
    ErwartePunkt((*P)[0], 1, 1);
    ErwartePunkt((*P)[1], 12, 1);
    ErwartePunkt((*P)[2], 9.25L, 5.763139720814412L);
    ErwartePunkt((*P)[3], 9.25L, 1);
}

// Type 1, example 4: the hypotenuse AB = 10 keeps the sketch's direction
// from (10, 5) towards (1, 4); AC = 8 and BC = 6.
TEST(Figur, GedrehtesRechtwinkligesDreieck)
{
    const TSkizze S = RechtwinkligeSkizze({10, 5}, {1, 4}, {3, 1});
    const auto P = Anpassen(S, {{{0, 2}, 8}, {{0, 1}, 10}});
    ASSERT_TRUE(P);
    ErwartePunkt((*P)[1], 0.06116265326381232L, 3.895684739251535L);
    ErwartePunkt((*P)[2], 4.169215423248103L, -0.47740369331238774L);
}

// Type 5, example 3: u = 5, v = 12, b = 11, kappa = 70. The angle epsilon at
// P1 found by bisection on kappa gives P4 and P3 on one ray; phi is obtuse.
TEST(Figur, UnterteiltMitStumpfemPhi)
{
    const TSkizze S = UnterteilteSkizze({0.1L, 0.1L}, {13, 0.1L}, {10, 10}, {4, 4});
    const auto P = Anpassen(S, {{{0, 3}, 5}, {{0, 1}, 12}, {{3, 2}, 11}, {{4, 3, 1}, 70}});
    ASSERT_TRUE(P);
    ErwartePunkt((*P)[1], 12.1L, 0.1L);
    ErwartePunkt((*P)[2], 13.17917679423806L, 9.316025954014266L);
    ErwartePunkt((*P)[3], 4.1872427481993935L, 2.9800081106294587L);
    ErwartePunkt((*P)[4], 4.1872427481993935L, 0.1L);
    EXPECT_NEAR(static_cast<double>(Miss(*P, {0, 3, 1})), 124.83019337981133, 1e-9);
}

// Type 4, example 1 fits two triangles; the sketch's acute angle at B picks
// beta = 41.81 degrees with c = 5.7002, not 138.19 with c = 1.2280.
TEST(Figur, SkizzeWaehltDasSpitzeBeta)
{
    const TSkizze S = AllgemeineSkizze({1, 2}, {8, 1}, {4, 9});
    const auto P = Anpassen(S, {{{1, 2}, 3}, {{0, 2}, 4}, {{1, 0, 2}, 30}});
    ASSERT_TRUE(P);
    EXPECT_NEAR(static_cast<double>(Miss(*P, {0, 1})), 5.700169592637545, 1e-9);
    EXPECT_NEAR(static_cast<double>(Miss(*P, {2, 1, 0})), 41.810314895778596, 1e-9);
}

TEST(Figur, UnmoeglicheWerteGebenKeineFigur)
{
    const TSkizze S = RechtwinkligeSkizze({1, 1}, {11, 1}, {8.5L, 5.33L});
    // A leg longer than the hypotenuse.
    EXPECT_FALSE(Anpassen(S, {{{1, 2}, 12}, {{0, 1}, 10}}));
}

TEST(Figur, PasstInDasBildOderWirdVerkleinert)
{
    const std::vector<TPunkt> Skizze{{1, 1}, {11, 1}, {8, 5}};
    // Fits: the box's lower left corner goes where the sketch's was.
    const TZeichnung Klein = Einpassen({{0, 0}, {6, 0}, {3, 4}}, Skizze);
    EXPECT_EQ(Klein.Teiler, 1);
    ErwartePunkt(Klein.Punkte[1], 7, 1);
    ErwartePunkt(Klein.Punkte[2], 4, 5);
    // 16 cm high: drawn at 1 : 2, with room under it for the scale.
    const TZeichnung Hoch = Einpassen({{0, 0}, {6, 0}, {3, 16}}, Skizze);
    EXPECT_EQ(Hoch.Teiler, 2);
    EXPECT_NEAR(static_cast<double>(Hoch.Punkte[2].Y - Hoch.Punkte[0].Y), 8.0, 1e-12);
    EXPECT_GE(static_cast<double>(Hoch.Punkte[0].Y), 0.8);
    EXPECT_LE(static_cast<double>(Hoch.Punkte[2].Y), 10.0);
}

TEST(Figur, FesteMarkeBleibtNebenIhrerStrecke)
{
    // 30 % along the segment and 0.5 to its left, before and after.
    const TPunkt M = Uebertrage({4, 1.5L}, {1, 1}, {11, 1}, {2, 2}, {2, 6});
    ErwartePunkt(M, 1.5L, 3.2L);
}
