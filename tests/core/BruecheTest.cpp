/*
 * Checks fraction comparison and fraction output. Equality is decided by cross products in 64
 * bits, so the cases cover unreduced and negative fractions, zero products and both sides of the
 * overflow limit.
 */
#include "terms/Brueche.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t GrossMax = std::numeric_limits<std::int64_t>::max();

struct GleichFall {
    TBruch A, B;
    bool Erwartet;
};

TEST(GleichB, VergleichtDenWertNichtDieFelder)
{
    // Equal means A.Zaehler * B.Nenner == B.Zaehler * A.Nenner: for 1/2 and 2/4 both products are
    // 4, for -1/2 and 1/-2 both are 2.
    const GleichFall Faelle[] = {
        {{1, 2}, {2, 4}, true},   {{2, 1}, {2, 1}, true},   {{2, 1}, {1, 2}, false},
        {{-1, 2}, {1, -2}, true}, {{-1, 2}, {1, 2}, false}, {{4, 2}, BruchZwei, true},
        {{GrossMax, 1}, {GrossMax, 1}, true},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(GleichB(F.A, F.B), F.Erwartet)
            << F.A.Zaehler << "/" << F.A.Nenner << " vs " << F.B.Zaehler << "/" << F.B.Nenner;
}

TEST(GleichB, NullproduktIstEinAssertionsfehler)
{
    // A zero numerator on either side is enough to raise the assertion, even when both fractions
    // are zero.
    const TBruch Faelle[][2] = {{{0, 1}, {1, 2}}, {{1, 2}, {0, 5}}, {{0, 1}, {0, 1}}};
    for (const auto& F : Faelle) {
        // Caught by hand because the message and the unit name are checked too, which EXPECT_THROW
        // alone can't do.
        try {
            GleichB(F[0], F[1]);
            ADD_FAILURE() << "no assertion for " << F[0].Zaehler << "/" << F[0].Nenner;
        } catch (const EAssertion& E) {
            EXPECT_STREQ(E.what(), "GleichB: Überlauf mit Int64");
            EXPECT_EQ(E.Einheit, "Brueche");
        }
    }
}

TEST(GleichB, UeberlaufDerKreuzprodukteWirdGemeldet)
{
    // first product overflows
    EXPECT_THROW(GleichB({GrossMax, 1}, {1, 2}), EIntUeberlauf);
    // only the second one overflows
    EXPECT_THROW(GleichB({1, 2}, {GrossMax, 1}), EIntUeberlauf);
    // Negating the smallest value gives 2^63, one more than the type can hold.
    EXPECT_THROW(GleichB({std::numeric_limits<std::int64_t>::min(), 1}, {1, -1}), EIntUeberlauf);
    // just inside the range
    EXPECT_FALSE(GleichB({GrossMax / 2, 1}, {1, 2}));
}

TEST(BruchText, NegativeUndEchteBruecheStehenInKlammern)
{
    // Fractions are printed unreduced, a denominator of 1 is dropped, and zero is "0" whatever its
    // denominator.
    const struct {
        TBruch B;
        const char* Text;
    } Faelle[] = {
        {{0, 1}, "0"},       {{0, 5}, "0"},       {{3, 1}, "3"},       {{-3, 1}, "(-3)"},
        {{1, 2}, "(1/2)"},   {{-1, 2}, "(-1/2)"}, {{2, 4}, "(2/4)"},   {BruchZwei, "2"},
        {{-9223372036854775807LL - 1, 1}, "(-9223372036854775808)"},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(BruchText(F.B), F.Text);
}

} // namespace
