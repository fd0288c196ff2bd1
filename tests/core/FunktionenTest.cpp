/*
 * Checks the function terms of the algebra: numeric evaluation in degrees, undefined cases, and
 * the structural operations such as text, comparison and replacement. Small builders make the
 * leaves and wrap them in a function given by its identifier. Evaluation reports through two
 * channels, the returned number and the Ok flag, so the tests look at both; an undefined term
 * returns 0 with Ok false. A table drives the value checks, and separate tests cover what a single
 * argument and result cannot express.
 */
#include "terms/Funktionen.h"

#include "platform/Anbindung.h"
#include "tests/core/TermKonstanten.h"

#include <gtest/gtest.h>

#include <cfloat>

#include <cmath>
#include <ostream>
#include <string>

namespace {

PTerm N(const std::string& Name) { return std::make_shared<const TBenannteKonstante>(Name); }
PTerm R(long double X) { return std::make_shared<const TReelleKonstante>(X); }
// Neither the identifier nor the argument is checked here, so tests can build unknown functions
// and a function with a null argument.
PTerm F(const std::string& K, PTerm A) { return std::make_shared<const TStandardFunktion>(K, std::move(A)); }

class Funktionen : public ::testing::Test {};

struct Fall {
    const char* Kennung;
    long double Argument;
    bool Ok;
    long double Wert;
    bool Exakt; // the value is a special case, not a rounding result
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fall;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Fall& C, std::ostream* Aus)
{
    *Aus << C.Kennung << "(" << static_cast<double>(C.Argument) << ")";
}

// Angles are in degrees, both as arguments and as results of the arc functions. Rows with Ok false
// carry Wert 0 and Exakt true, because an undefined function must return exactly 0. Poles are
// listed with negative angles and further turns as well, e.g. tan(270) and cot(-360).
const Fall WerteUndPole[] = {
    {"sin", 30, true, 0.5L, false},      {"cos", 60, true, 0.5L, false},
    {"tan", 45, true, 1, false},         {"tan", 90, false, 0, true},
    {"tan", 270, false, 0, true},        {"tan", -90, false, 0, true},
    {"tan", 180, true, 0, false},        {"tan", 0, true, 0, true},
    {"cot", 0, false, 0, true},          {"cot", 180, false, 0, true},
    {"cot", -360, false, 0, true},       {"cot", 45, true, 1, false},
    {"cot", 90, true, 0, false},         {"arcsin", 1, true, 90, true},
    {"arcsin", -1, true, -90, true},     {"arcsin", 0.5L, true, 30, false},
    {"arcsin", 1.0000001L, false, 0, true}, {"arcsin", -1.0000001L, false, 0, true},
    // one rounding step beyond +-1 is still a right angle, not "undefined"
    {"arcsin", 1 + 4 * LDBL_EPSILON, true, 90, true}, {"arcsin", -1 - 4 * LDBL_EPSILON, true, -90, true},
    {"arccos", 1 + 4 * LDBL_EPSILON, true, 0, true}, {"arccos", -1 - 4 * LDBL_EPSILON, true, 180, true},
    {"arcsin", 1 + 1e-15L, false, 0, true},
    {"arccos", 0, true, 90, true},       {"arccos", 1, true, 0, true},
    {"arccos", -1, true, 180, true},     {"arccos", -0.5L, true, 120, false},
    {"arccos", 0.5L, true, 60, false},   {"arccos", 1.5L, false, 0, true},
    {"arctan", 1, true, 45, false},      {"arctan", -1, true, -45, false},
    {"ln", 0, false, 0, true},           {"ln", -1, false, 0, true},
    {"ln", 1, true, 0, true},            {"sqrt", 0, true, 0, true},
    {"sqrt", -4, false, 0, true},        {"sqrt", 6.25L, true, 2.5L, true},
    {"exp", 0, true, 1, true},           {"exp", 100000, false, 0, true},
    {"abs", -2.5L, true, 2.5L, true},
};

class FunktionsWert : public ::testing::TestWithParam<Fall> {};

INSTANTIATE_TEST_SUITE_P(Funktionen, FunktionsWert, ::testing::ValuesIn(WerteUndPole),
    [](const ::testing::TestParamInfo<Fall>& Info) {
        // Several rows share an identifier, so the index keeps the test names unique, as
        // GoogleTest demands. Inserting a row renumbers those after it.
        return std::string(Info.param.Kennung) + "_" + std::to_string(Info.index);
    });

TEST_P(FunktionsWert, WertOderPol)
{
    const Fall& C = GetParam();
    // Starts as the opposite of the expected result, so a row passes only if Auswerten really
    // writes the flag, for success as well as for failure.
    bool Ok = !C.Ok;
    const long double W = F(C.Kennung, R(C.Argument))->Auswerten(Ok, 0);
    const std::string Name = std::string(C.Kennung) + "(" + std::to_string(static_cast<double>(C.Argument)) + ")";
    EXPECT_EQ(Ok, C.Ok) << Name;
    if (C.Exakt)
        EXPECT_EQ(W, C.Wert) << Name;
    else
        EXPECT_NEAR(static_cast<double>(W), static_cast<double>(C.Wert), 1e-15) << Name;
}

TEST_F(Funktionen, PolTestsSindExakt)
{
    bool Ok = false;
    // Only the exact angle is a pole. This one is 1e-7 degrees past it, about 1.7e-9 radians, so
    // the tangent is near -5.7e8: huge but defined.
    const long double W = F("tan", R(90.0000001L))->Auswerten(Ok, 0);
    EXPECT_TRUE(Ok);
    EXPECT_GT(std::fabs(W), 1e8L);
    F("cot", R(1e-9L))->Auswerten(Ok, 0);
    EXPECT_TRUE(Ok);
    // -450 is -90 less one full turn, hence a pole. Ok is true from the call before, so the false
    // must come from this one.
    F("tan", R(-450))->Auswerten(Ok, 0);
    EXPECT_FALSE(Ok);
}

// An identifier outside the table, or a missing argument, has no value: the
// caller learns it from Ok and writes "nicht definiert"; no window is involved.
TEST_F(Funktionen, UnbekannteKennungIstUndefiniert)
{
    // Near misses of "sin": a prefix, a longer word, another case and a longer identifier. The
    // lookup must match the whole identifier exactly.
    for (const char* K : {"si", "sinus", "Sin", "sinh"}) {
        const PTerm T = F(K, R(30));
        bool Ok = true;
        EXPECT_EQ(T->Auswerten(Ok, 0), 0.0L) << K;
        EXPECT_FALSE(Ok) << K;
    }
    bool Ok = true;
    EXPECT_EQ(F("sin", nullptr)->Auswerten(Ok, 0), 0.0L);
    EXPECT_FALSE(Ok);
}

TEST_F(Funktionen, UndefiniertesArgumentOhneWarnung)
{
    bool Ok = true;
    // The named constant "a" has no value, and the function around it passes this on instead of
    // computing with the 0 it receives.
    EXPECT_EQ(F("sqrt", N("a"))->Auswerten(Ok, 0), 0.0L);
    EXPECT_FALSE(Ok);
    EXPECT_EQ(F("sin", F("ln", R(-1)))->Auswerten(Ok, 0), 0.0L);
    EXPECT_FALSE(Ok);
}

TEST_F(Funktionen, AufbauVergleichUndErsetzen)
{
    const PTerm A = N("a"), B = N("b");
    const PTerm Pythagoras = F("sqrt", Plus(std::make_shared<const TPotenz>(A, BruchZwei),
                                          std::make_shared<const TPotenz>(B, BruchZwei)));
    EXPECT_EQ(Pythagoras->Termtext(), "sqrt(((a^2)+(b^2)))");
    // Two powers, one sum and the root make 4; the leaves and exponents add nothing.
    EXPECT_EQ(Pythagoras->Operationen, 4);
    EXPECT_EQ(Pythagoras->Kennung, "sqrt");
    // Identifiers are cut to eight characters, so the eleven given here lose "ijk".
    EXPECT_EQ(F("abcdefghijk", A)->Kennung, "abcdefgh");

    // Equality goes by structure, not by object: the second "a" is a separate node. Function and
    // argument must both agree, and a function never equals its own bare argument.
    EXPECT_TRUE(F("sqrt", A)->Gleich(F("sqrt", N("a"))));
    EXPECT_FALSE(F("sqrt", A)->Gleich(F("abs", A)));
    EXPECT_FALSE(F("sqrt", A)->Gleich(F("sqrt", B)));
    EXPECT_FALSE(F("sqrt", A)->Gleich(A));

    const PTerm Drei = R(3), Vier = R(4);
    // Ersetze returns a new term and leaves Pythagoras as it was, which the replacement further
    // down relies on. The result is sqrt(9 + 16), exactly 5.
    const PTerm Mit = Pythagoras->Ersetze(A, Drei)->Ersetze(B, Vier);
    EXPECT_EQ(Mit->Termtext(), "sqrt(((3^2)+(4^2)))");
    bool Ok = false;
    EXPECT_EQ(Mit->Auswerten(Ok, 0), 5.0L);
    EXPECT_TRUE(Ok);
    // The pattern is built anew but equals the whole term, so the match happens at the root and
    // the replacement itself comes back, not a function around it.
    EXPECT_EQ(Pythagoras->Ersetze(F("sqrt", Plus(std::make_shared<const TPotenz>(A, BruchZwei),
                                                  std::make_shared<const TPotenz>(B, BruchZwei))),
                                  Vier),
              Vier);

    // Putting 0 for x makes 1/x a division by zero. The inner substitution has no result, and the
    // logarithm hands the null on, so callers must check for it.
    EXPECT_EQ(F("ln", Durch(KonstEins, VariableX))->ErsetzeVariable(KonstNull), nullptr);
    // Substitution does not evaluate: the term stays sin(30) rather than becoming 0.5.
    EXPECT_EQ(F("sin", VariableX)->ErsetzeVariable(R(30))->Termtext(), "sin(30)");
    EXPECT_EQ(F("sin", A)->Negativ()->Termtext(), "((-1)*sin(a))");
    // The value of abs(0) is 0, yet the term does not count as zero, so IstNull cannot stand in
    // for evaluating it.
    EXPECT_FALSE(F("abs", KonstNull)->IstNull());
}

} // namespace
