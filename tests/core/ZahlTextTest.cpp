#include "platform/ZahlText.h"

#include <gtest/gtest.h>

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
    const long double Klein = TextAlsZahl("1e-4940", ",");
    EXPECT_GT(Klein, 0.0L);
    EXPECT_LT(Klein, 1e-4930L);
}
