/*
 * Checks the term tree from its leaves upwards: comparison, evaluation, linear text, substitution
 * and negation. Nodes are immutable and shared, so the tests keep two kinds of sameness apart:
 * EXPECT_EQ on two PTerm compares addresses and shows whether a node was reused, while Gleich
 * compares structure. Substitution finds its matches by structure and builds new nodes above them,
 * leaving the original term as it was. Evaluation reports failure through its Ok argument together
 * with the value 0, whereas ErsetzeVariable reports a zero denominator by returning null.
 */
#include "terms/Terme.h"

#include "output/Ausgabe.h"
#include "tests/core/TermKonstanten.h"
#include "tests/support/TestCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

PTerm N(const std::string& Name) { return std::make_shared<const TBenannteKonstante>(Name); }
PTerm R(long double X) { return std::make_shared<const TReelleKonstante>(X); }
PTerm Hoch(PTerm B, std::int64_t Z, std::int64_t Nen = 1)
{
    return std::make_shared<const TPotenz>(std::move(B), TBruch{Z, Nen});
}

// ---------------------------------------------------------------- shared constants

TEST(Konstanten, RationaleKonstantenMitIhremText)
{
    // Negative numbers and fractions carry their own brackets in the linear text, so they can
    // stand next to an operator without more; whole numbers from 0 up stay bare.
    const struct {
        const PTerm& K;
        std::int64_t Z, Nen;
        const char* Text;
    } Faelle[] = {
        {KonstNull, 0, 1, "0"},          {KonstEins, 1, 1, "1"},
        {KonstMinusEins, -1, 1, "(-1)"}, {KonstZwei, 2, 1, "2"},
        {KonstDrei, 3, 1, "3"},          {KonstVier, 4, 1, "4"},
        {KonstEinhalb, 1, 2, "(1/2)"},   {KonstMinusEinhalb, -1, 2, "(-1/2)"},
        {KonstEindrittel, 1, 3, "(1/3)"}, {KonstMinusEindrittel, -1, 3, "(-1/3)"},
        {KonstEinviertel, 1, 4, "(1/4)"},
    };
    for (const auto& F : Faelle) {
        const auto* K = dynamic_cast<const TRationaleKonstante*>(F.K.get());
        ASSERT_NE(K, nullptr) << F.Text;
        EXPECT_EQ(K->Bruchwert.Zaehler, F.Z);
        EXPECT_EQ(K->Bruchwert.Nenner, F.Nen);
        EXPECT_EQ(K->Termtext(), F.Text);
        EXPECT_EQ(K->Kennung, F.Text);
        EXPECT_EQ(K->Operationen, 0);
    }
    ASSERT_NE(dynamic_cast<const TVariable*>(VariableX.get()), nullptr);
    EXPECT_EQ(VariableX->Termtext(), "x");
    EXPECT_EQ(VariablenZeichen, 'x');
}

TEST(Konstanten, KennungBehaeltAchtZeichenNichtAchtBytes)
{
    // The cut counts letters, not UTF-8 bytes: ten umlauts take 20 bytes, and the eight kept take
    // 16. Cutting at byte 8 would leave four of them, and in "Höhensatz" one letter too few. For a
    // long name Termtext is shortened in the same way.
    EXPECT_EQ(N("abcdefghij")->Kennung, "abcdefgh");
    EXPECT_EQ(N("abcdefghij")->Termtext(), "abcdefgh");
    EXPECT_EQ(N("Höhensatz")->Kennung, "Höhensat");
    EXPECT_EQ(N("mü")->Kennung, "mü");
    EXPECT_EQ(N("äöüäöüäöüä")->Kennung, "äöüäöüäö");
    // a real constant keeps no tag: its text is formatted only when asked for
    EXPECT_EQ(R(12.3457L)->Termtext(), "12,3457");
    EXPECT_EQ(R(12.3457L)->Kennung, "");
    // The tag is the plain beginning of the text "(-123456789)", closing bracket lost, so it
    // cannot replace Termtext.
    EXPECT_EQ(RationaleZahl(-123456789, 1)->Kennung, "(-123456");
}

// ---------------------------------------------------------------- Gleich

TEST(Gleich, JedeKlasseVergleichtStrukturell)
{
    // Constants compare by kind and by stored parts, so 1/2 differs from 2/4 and a rational 2 from
    // a real 2. Exponents compare by value instead: 2 equals 4/2. Real constants have no
    // tolerance. The row with 1e-18 needs a long double wider than double: with a 64-bit mantissa
    // the spacing near 2.5 is about 2.2e-19, while a double's 4.4e-16 would swallow the
    // difference.
    const PTerm A = N("a"), B = N("b");
    const struct {
        PTerm S, T;
        bool Erwartet;
        const char* Fall;
    } Faelle[] = {
        {RationaleZahl(1, 2), RationaleZahl(2, 4), false, "1/2 vs 2/4"},
        {RationaleZahl(1, 2), RationaleZahl(1, 2), true, "1/2 vs 1/2"},
        {KonstZwei, R(2), false, "rational 2 vs real 2"},
        {R(2), KonstZwei, false, "real 2 vs rational 2"},
        {R(2.5L), R(2.5L), true, "real 2.5"},
        {R(2.5L), R(2.5L + 1e-18L), false, "real exact"},
        {N("alpha"), N("alpha"), true, "alpha"},
        {A, B, false, "a vs b"},
        {N("A"), A, false, "case"},
        {N("pi"), R(3.14159265358979323851L), false, "pi vs real"},
        {VariableX, std::make_shared<const TVariable>(), true, "variables"},
        {VariableX, N("x"), false, "variable vs named x"},
        {Plus(A, B), Plus(N("a"), N("b")), true, "a+b"},
        {Plus(A, B), Plus(B, A), false, "not commutative"},
        {Plus(A, B), Minus(A, B), false, "operator"},
        {Plus(A, B), Plus(A, Plus(A, B)), false, "operation count"},
        {Hoch(A, 2), Hoch(N("a"), 2), true, "a^2"},
        {Hoch(A, 2), Hoch(A, 4, 2), true, "a^2 vs a^(4/2)"},
        {Hoch(A, 2), Hoch(B, 2), false, "a^2 vs b^2"},
        {Hoch(A, 2), A, false, "a^2 vs a"},
        {A, nullptr, false, "null"},
        {Plus(A, B), nullptr, false, "null op"},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(F.S->Gleich(F.T), F.Erwartet) << F.Fall;
}

TEST(Gleich, PotenzReichtDieAusnahmenVonGleichBWeiter)
{
    // A zero exponent makes the comparison of two powers throw, and Gleich lets the exception out
    // instead of answering false.
    EXPECT_THROW(Hoch(N("a"), 0)->Gleich(Hoch(N("a"), 2)), EAssertion);
    // a non-power is rejected before the exponents are compared
    EXPECT_FALSE(Hoch(N("a"), 0)->Gleich(N("a")));
}

// ---------------------------------------------------------------- Auswerten

struct WertFall {
    PTerm T;
    // The value that VariableX takes; terms without a variable ignore it, as the real constant
    // evaluated at 7 shows.
    long double X;
    bool Ok;
    // Read only when Ok is true; a failing row must yield exactly 0.
    long double Wert;
    const char* Fall;
};

void PruefeWerte(const std::vector<WertFall>& Faelle)
{
    for (const auto& F : Faelle) {
        // Starts as the opposite of the expected result, so an Auswerten that leaves Ok untouched
        // fails the test.
        bool Ok = !F.Ok;
        const long double W = F.T->Auswerten(Ok, F.X);
        EXPECT_EQ(Ok, F.Ok) << F.Fall;
        if (F.Ok)
            EXPECT_NEAR(static_cast<double>(W), static_cast<double>(F.Wert), 1e-15) << F.Fall;
        else
            EXPECT_EQ(W, 0.0L) << F.Fall;
    }
}

TEST(Auswerten, KonstantenUndVariable)
{
    PruefeWerte({
        {N("pi"), 0, true, 3.14159265358979323851L, "pi"},
        {N("e"), 0, true, 2.71828182845904523536L, "e"},
        {N("a"), 0, false, 0, "a"},
        {RationaleZahl(-1, 3), 0, true, -1.0L / 3, "-1/3"},
        {RationaleZahl(1, 0), 0, false, 0, "zero denominator"},
        {R(-2.25L), 7, true, -2.25L, "real"},
        {VariableX, 5, true, 5, "x"},
    });
    bool Ok = false;
    // The table compares after narrowing to double, which hides the last digits of a long double;
    // these two lines check them exactly.
    EXPECT_EQ(N("pi")->Auswerten(Ok, 0), 3.14159265358979323851L);
    EXPECT_EQ(N("e")->Auswerten(Ok, 0), std::exp(1.0L));
}

TEST(Auswerten, OperatorTerme)
{
    const PTerm X = VariableX;
    // An undefined operand on either side makes the whole term undefined, and so does a null one.
    // The zero denominator is found by value here: x-x is no constant, yet 1/(x-x) fails at x = 3.
    // An infinite result counts as a failure too: 1e4000 fits an 80-bit long double, whose limit
    // is about 1.2e4932, but its square 1e8000 does not.
    PruefeWerte({
        {Durch(KonstEins, Minus(X, X)), 3, false, 0, "1/(x-x)"},
        {Durch(RationaleZahl(7, 1), KonstZwei), 0, true, 3.5L, "7/2"},
        {Plus(X, KonstEins), 2, true, 3, "x+1"},
        {Minus(KonstEins, X), 3, true, -2, "1-x"},
        {Mal(X, KonstMinusEinhalb), 3, true, -1.5L, "x*(-1/2)"},
        {Plus(N("a"), KonstEins), 0, false, 0, "undefined left"},
        {Plus(KonstEins, N("a")), 0, false, 0, "undefined right"},
        {std::make_shared<const TOperatorTerm>(KonstEins, KonstZwei, '%'), 0, true, 0, "other operator"},
        {std::make_shared<const TOperatorTerm>(nullptr, KonstZwei, '+'), 0, false, 0, "missing operand"},
        {Mal(R(1e4000L), R(1e4000L)), 0, false, 0, "overflow"},
    });
}

TEST(Auswerten, Potenzen)
{
    // A whole exponent accepts a negative base, a fractional one does not: (-8)^(1/3) fails
    // although -2 is a real cube root. Zero may be raised to 0, giving 1, but not to a negative
    // exponent. The two extreme exponents guard the arithmetic on the exponent itself: the
    // smallest int64 cannot be negated in 64 bits, and a loop with one multiplication per unit
    // would not end in useful time. The largest is odd, so -1 stays -1.
    PruefeWerte({
        {Hoch(R(-2), 3), 0, true, -8, "(-2)^3"},
        {Hoch(R(-2), -1), 0, true, -0.5L, "(-2)^-1"},
        {Hoch(R(0), -1), 0, false, 0, "0^-1"},
        {Hoch(R(0), 0), 0, true, 1, "0^0"},
        {Hoch(R(4), 1, 2), 0, true, 2, "4^(1/2)"},
        {Hoch(R(-8), 1, 3), 0, false, 0, "(-8)^(1/3)"},
        {Hoch(R(0), 1, 2), 0, true, 0, "0^(1/2)"},
        {Hoch(R(0), -1, 2), 0, false, 0, "0^(-1/2)"},
        {Hoch(VariableX, 2), 3, true, 9, "x^2"},
        {Hoch(N("a"), 2), 0, false, 0, "undefined base"},
        {Hoch(R(1), std::numeric_limits<std::int64_t>::min()), 0, true, 1, "huge exponent"},
        {Hoch(R(-1), std::numeric_limits<std::int64_t>::max()), 0, true, -1, "huge odd exponent"},
        {Hoch(R(10), 5000), 0, false, 0, "overflow"},
    });
}

// ---------------------------------------------------------------- linear form

TEST(Termtext, JederOperatorTermIstGeklammert)
{
    const PTerm A = N("a"), B = N("b");
    const PTerm Summe = Plus(A, B);
    EXPECT_EQ(Summe->Termtext(), "(a+b)");
    EXPECT_EQ(Summe->Operationen, 1);
    const PTerm Produkt = Mal(KonstZwei, Summe);
    EXPECT_EQ(Produkt->Termtext(), "(2*(a+b))");
    EXPECT_EQ(Produkt->Operationen, 2);
    EXPECT_EQ(A->Negativ()->Termtext(), "((-1)*a)");
    EXPECT_EQ(Hoch(A, 2)->Termtext(), "(a^2)");
    EXPECT_EQ(Hoch(A, 2)->Operationen, 1);
    EXPECT_EQ(Hoch(VariableX, 1, 2)->Termtext(), "(x^(1/2))");
    // Each operator and each power counts once, leaves count nothing: quotient 1, square 1,
    // difference 1.
    EXPECT_EQ(Durch(Hoch(A, 2), Minus(A, B))->Operationen, 3);
    // Compound terms carry a fixed tag for their class, not the beginning of their text.
    EXPECT_EQ(Summe->Kennung, "OpTerm");
    EXPECT_EQ(Hoch(A, 2)->Kennung, "Potenz");
}

// ---------------------------------------------------------------- Ersetze, ErsetzeVariable

TEST(Ersetze, BlaetterWerdenSelbstZurueckgegeben)
{
    const PTerm A = N("a"), B = N("b"), Drei = R(3);
    // The pattern is a separate node, so the match goes by structure, while the result must be the
    // very node Drei.
    EXPECT_EQ(A->Ersetze(N("a"), Drei), Drei);
    EXPECT_EQ(B->Ersetze(A, Drei), B);
    EXPECT_EQ(KonstEinhalb->Ersetze(RationaleZahl(1, 2), Drei), Drei);
    // As in Gleich, 2/4 is not 1/2, so nothing is replaced and the constant itself comes back.
    EXPECT_EQ(KonstEinhalb->Ersetze(RationaleZahl(2, 4), Drei), KonstEinhalb);
    EXPECT_EQ(VariableX->Ersetze(A, Drei), VariableX);
    EXPECT_EQ(VariableX->Ersetze(std::make_shared<const TVariable>(), Drei), Drei);
    EXPECT_EQ(Drei->Ersetze(R(3), A), A);
}

TEST(Ersetze, ZusammengesetzteWerdenNeuGebaut)
{
    const PTerm A = N("a"), B = N("b"), Drei = R(3), Vier = R(4);
    // the Pythagoras term with the values put in
    const PTerm Term = Plus(Hoch(A, 2), Hoch(B, 2));
    // Each call returns a new term, so the second one works on the result of the first: a becomes
    // 3, then b becomes 4, and 9 + 16 gives 25.
    const PTerm Mit = Term->Ersetze(A, Drei)->Ersetze(B, Vier);
    EXPECT_EQ(Mit->Termtext(), "((3^2)+(4^2))");
    bool Ok = false;
    EXPECT_EQ(Mit->Auswerten(Ok, 0), 25);
    EXPECT_TRUE(Ok);
    EXPECT_EQ(Term->Termtext(), "((a^2)+(b^2))") << "the original stays";

    const auto* O = dynamic_cast<const TOperatorTerm*>(Mit.get());
    ASSERT_NE(O, nullptr);
    EXPECT_EQ(dynamic_cast<const TPotenz&>(*O->LinkerOperand).Argument, Drei) << "Neu is inserted, not copied";

    // a whole subterm matches
    const PTerm Ganz = Mal(KonstZwei, Plus(A, B))->Ersetze(Plus(N("a"), N("b")), Vier);
    EXPECT_EQ(Ganz->Termtext(), "(2*4)");
    // a node is new even when nothing below changed
    const PTerm Summe = Plus(A, B);
    const PTerm Kopie = Summe->Ersetze(N("z"), Vier);
    EXPECT_NE(Kopie, Summe);
    const auto& K = dynamic_cast<const TOperatorTerm&>(*Kopie);
    // Only the node itself is new; the unchanged operands are shared with the original.
    EXPECT_EQ(K.LinkerOperand, A);
    EXPECT_EQ(K.RechterOperand, B);
    EXPECT_EQ(Hoch(A, 2)->Ersetze(Hoch(N("a"), 2), Vier), Vier);
}

TEST(ErsetzeVariable, SetztEinUndErkenntDieNullImNenner)
{
    // constants stay themselves
    for (const PTerm& K : {KonstNull, KonstEinhalb, R(2), N("a")})
        EXPECT_EQ(K->ErsetzeVariable(KonstEins), K);
    EXPECT_EQ(VariableX->ErsetzeVariable(KonstDrei), KonstDrei);

    const PTerm Eins = KonstEins;
    // Null means the variable's value makes a denominator zero, so a caller must test the result
    // before using it. 0/7 counts like 0/1, since only the numerator decides.
    EXPECT_EQ(Durch(Eins, VariableX)->ErsetzeVariable(KonstNull), nullptr);
    EXPECT_EQ(Durch(Eins, VariableX)->ErsetzeVariable(RationaleZahl(0, 7)), nullptr);
    // only the zero constant counts, not a zero value
    EXPECT_NE(Durch(Eins, VariableX)->ErsetzeVariable(R(0)), nullptr);
    // a null deep down passes up through every node
    EXPECT_EQ(Plus(Eins, Hoch(Durch(Eins, VariableX), 2))->ErsetzeVariable(KonstNull), nullptr);

    const PTerm Neu = Plus(VariableX, Eins)->ErsetzeVariable(KonstNull);
    ASSERT_NE(Neu, nullptr);
    const auto& O = dynamic_cast<const TOperatorTerm&>(*Neu);
    // Zero does harm only as a denominator. As a summand it is put in like another constant, and
    // 0+1 is not simplified.
    EXPECT_EQ(O.LinkerOperand, KonstNull);
    EXPECT_EQ(O.RechterOperand, Eins);
    EXPECT_EQ(Neu->Termtext(), "(0+1)");
    EXPECT_EQ(Hoch(VariableX, 2)->ErsetzeVariable(KonstDrei)->Termtext(), "(3^2)");
}

// ---------------------------------------------------------------- IstNull, Negativ

TEST(IstNull, NurDieRationaleNull)
{
    EXPECT_TRUE(KonstNull->IstNull());
    EXPECT_TRUE(RationaleZahl(0, 7)->IstNull());
    EXPECT_FALSE(KonstEinhalb->IstNull());
    EXPECT_FALSE(R(0)->IstNull());
    EXPECT_FALSE(VariableX->IstNull());
    // The difference has the value 0, but IstNull looks at the kind of node and does not evaluate.
    EXPECT_FALSE(Minus(KonstNull, KonstNull)->IstNull());
}

TEST(Negativ, KuerztNurDasProduktMitMinusEins)
{
    const PTerm A = N("a"), B = N("b");
    EXPECT_EQ(KonstEinhalb->Negativ()->Termtext(), "(-1/2)");
    EXPECT_NE(KonstEinhalb->Negativ(), KonstMinusEinhalb) << "a new constant";
    EXPECT_EQ(RationaleZahl(-3, 1)->Negativ()->Termtext(), "3");
    const std::int64_t Kleinste = std::numeric_limits<std::int64_t>::min();
    // The smallest int64 has no positive counterpart, so changing the sign of the numerator would
    // overflow; the product with -1 is built instead.
    EXPECT_EQ(RationaleZahl(Kleinste, 1)->Negativ()->Termtext(), "((-1)*(-9223372036854775808))");
    // A factor or divisor of -1 is taken away instead of adding a second one, and the other
    // operand comes back as the same node. In the difference below, -1 is a summand, so nothing
    // cancels.
    EXPECT_EQ(Mal(KonstMinusEins, A)->Negativ(), A);
    EXPECT_EQ(Mal(A, KonstMinusEins)->Negativ(), A);
    EXPECT_EQ(Durch(A, RationaleZahl(-1, 1))->Negativ(), A);
    EXPECT_EQ(Plus(A, B)->Negativ()->Termtext(), "((-1)*(a+b))");
    EXPECT_EQ(Minus(A, KonstMinusEins)->Negativ()->Termtext(), "((-1)*(a-(-1)))");
    EXPECT_EQ(Hoch(A, 2)->Negativ()->Termtext(), "((-1)*(a^2))");
    EXPECT_EQ(R(2)->Negativ()->Termtext(), "((-1)*2)");
    EXPECT_EQ(VariableX->Negativ()->Termtext(), "((-1)*x)");
    const PTerm Neg = A->Negativ();
    const auto& P = dynamic_cast<const TOperatorTerm&>(*Neg);
    EXPECT_EQ(P.LinkerOperand, KonstMinusEins);
    EXPECT_EQ(P.RechterOperand, A);
}

TEST(BeginntNegativ, FolgtDenLinkenFaktoren)
{
    const PTerm A = N("a");
    EXPECT_TRUE(BeginntNegativ(RationaleZahl(-3, 1)));
    EXPECT_TRUE(BeginntNegativ(Mal(RationaleZahl(-2, 1), A)));
    // The search goes down the left factors: from (-1/2·a)·a to -1/2·a to -1/2, whose sign would
    // stand first in print.
    EXPECT_TRUE(BeginntNegativ(Mal(Mal(KonstMinusEinhalb, A), A)));
    EXPECT_FALSE(BeginntNegativ(KonstEinhalb));
    // A negative real constant stands in brackets after an operator: 180° − (−14,83°).
    EXPECT_TRUE(BeginntNegativ(R(-2)));
    // Sums, quotients and powers end the search, even when their first operand is negative.
    EXPECT_FALSE(BeginntNegativ(Plus(RationaleZahl(-2, 1), A)));
    EXPECT_FALSE(BeginntNegativ(Durch(RationaleZahl(-2, 1), A)));
    EXPECT_FALSE(BeginntNegativ(Hoch(RationaleZahl(-2, 1), 2)));
    EXPECT_TRUE(IstOperator(Plus(A, A), "+-"));
    EXPECT_FALSE(IstOperator(Mal(A, A), "+-"));
    // A null term and a leaf are answered with false, so callers need not test the kind of term
    // first.
    EXPECT_FALSE(IstOperator(nullptr, "+-"));
    EXPECT_FALSE(IstOperator(A, "+-"));
}

} // namespace
