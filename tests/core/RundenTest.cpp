#include "platform/Runden.h"
#include "tests/support/TestCanvas.h"

#include <gtest/gtest.h>

TEST(Runden, HalbeZurGeradenNachbarzahl)
{
    const struct { long double X; int Erwartet; } Faelle[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {0.5L, 0}, {1.5L, 2}, {1.4999L, 1}, {-0.6L, -1}, {1.865L, 2}, {1.092L, 1},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(Runde(F.X), F.Erwartet) << static_cast<double>(F.X);
}

TEST(TestCanvas, FesteMetrikUndLinien)
{
    TTestCanvas C(10, 10);
    EXPECT_EQ(C.TextWidth("Höhe"), 32);
    EXPECT_EQ(C.TextHeight(), 16);
    C.MoveTo(0, 0);
    C.LineTo(4, 0);
    EXPECT_EQ(C.Pixel(0, 0), clSchwarz);
    EXPECT_EQ(C.Pixel(3, 0), clSchwarz);
    EXPECT_EQ(C.Pixel(4, 0), clWeiss);
    EXPECT_EQ(C.Pixel(-1, 0), clAusserhalb);
}
