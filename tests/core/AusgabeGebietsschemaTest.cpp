// ZahlText under the process locale the window sets from a German user's
// environment. Its own executable, so the locale reaches no other test.

#include "output/Ausgabe.h"
#include "platform/Anbindung.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

TEST(ZahlTextImDeutschenGebietsschema, SchreibtUndLiestUnabhaengigVomProzessGebietsschema)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 not available (generate it, or set LOCPATH)";
    char Probe[16];
    std::snprintf(Probe, sizeof Probe, "%.1f", 2.5);
    ASSERT_STREQ(Probe, "2,5") << "the locale must write a comma for this test to mean anything";

    SetzeDezimalTrennzeichen(",");
    const struct {
        long double X;
        const char* Erwartet;
    } Faelle[] = {
        {2.5L, "2,5"}, {3.0L, "3"}, {1.0L / 3.0L, "0,3333"}, {-0.5L, "-0,5"},
        {static_cast<double>(36.87), "36,87"}, {36.87L, "36,8700"}, {1.5e20L, "1,5E20"},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(ZahlText(F.X), F.Erwartet) << static_cast<double>(F.X);

    // The process locale is left as it was.
    std::snprintf(Probe, sizeof Probe, "%.1f", 2.5);
    EXPECT_STREQ(Probe, "2,5");
    std::setlocale(LC_ALL, "C");
}
