/*
 * Checks the decoding of Symbol font text to Unicode, one byte at a time through SymbolZeichen and
 * for whole strings through SymbolText.
 */
#include "platform/Symbolschrift.h"

#include <gtest/gtest.h>

TEST(Symbolschrift, GriechischeBuchstabenUndZeichen)
{
    // The last two rows expect bytes 0x80 and 0xFF back under their own number.
    const struct { unsigned char Byte; char32_t Zeichen; } Faelle[] = {
        {'a', U'α'}, {'b', U'β'}, {'g', U'γ'}, {'d', U'δ'}, {'e', U'ε'}, {'m', U'μ'}, {'p', U'π'}, {'j', U'ϕ'},
        {'f', U'φ'}, {'w', U'ω'}, {'z', U'ζ'}, {'A', U'Α'}, {'D', U'Δ'}, {'W', U'Ω'}, {'Z', U'Ζ'}, {'3', U'3'},
        {'+', U'+'}, {'-', U'−'}, {0xB0, U'°'}, {0xB4, U'×'}, {0xB9, U'≠'}, {0xD6, U'√'}, {0xE5, U'∑'},
        {0xF1, U'\u232A'}, {0xFE, U'⎭'}, {0x80, 0x80}, {0xFF, 0xFF},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(SymbolZeichen(F.Byte), F.Zeichen) << int(F.Byte);
}

TEST(Symbolschrift, TextWirdZeichenweiseUebertragen)
{
    EXPECT_EQ(SymbolText("abg"), "αβγ");
    EXPECT_EQ(SymbolText("\u00B0\u00D6"), "°√"); // Latin-1 code points stand for bytes 0xB0, 0xD6
    EXPECT_EQ(SymbolText("c\xff" "y"), "χ\xff" "ψ"); // an invalid byte passes unchanged
    // The euro sign lies beyond Latin-1, so it stands for no byte.
    EXPECT_EQ(SymbolText("€"), "€");
    EXPECT_EQ(SymbolText(""), "");
}
