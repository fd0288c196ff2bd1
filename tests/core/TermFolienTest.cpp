// The typeset form of terms, checked on the foil tree (not on pixels).

#include "terms/Funktionen.h"
#include "terms/Termsatz.h"
#include "platform/Symbolschrift.h"
#include "triangles/Formeln.h"

#include "output/Ausgabe.h"
#include "tests/core/TermKonstanten.h"
#include "tests/support/TestCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PTerm N(const std::string& Name) { return std::make_shared<const TBenannteKonstante>(Name); }
PTerm R(long double X) { return std::make_shared<const TReelleKonstante>(X); }
PTerm F(const std::string& K, PTerm A) { return std::make_shared<const TStandardFunktion>(K, std::move(A)); }
PTerm Hoch(PTerm B, std::int64_t Z, std::int64_t Nen = 1)
{
    return std::make_shared<const TPotenz>(std::move(B), TBruch{Z, Nen});
}

// A wrong expectation about the tree throws: the reference cast raises std::bad_cast on a foil
// that is no TListenFolie, at() raises std::out_of_range. The result points into the tree, so what
// AlsFolie returned must outlive its use; a temporary lasts only to the end of the full
// expression.
const TFolie& Kind(const TFolie& Eltern, std::size_t I)
{
    return *dynamic_cast<const TListenFolie&>(Eltern).Kinder.at(I);
}

// A short reading of a foil tree: text "a", glyph "·" / "#1097", brackets
// "( )", fraction "[p/q]", root "√x", bars "|x|", other collections "{a b c}".
std::string Form(const TFolie& Fo)
{
    if (const auto* A = dynamic_cast<const TAFolie*>(&Fo))
        return A->Text;
    if (const auto* Z = dynamic_cast<const TZeichen*>(&Fo)) {
        // A glyph of the Symbol encoding carries its byte plus 1000, so alpha, byte 97 ('a'),
        // reads "#1097" through the default branch.
        switch (Z->Code) {
        case 183:
            return "·";
        case 43:
            return "+";
        case 1045: // the minus sign, U+2212, the Symbol encoding's byte "-"
            return "−";
        default:
            return "#" + std::to_string(Z->Code);
        }
    }
    const auto* L = dynamic_cast<const TListenFolie*>(&Fo);
    if (!L)
        return "?";
    const auto& K = L->Kinder;
    // Muster is there for its type alone; callers pass a null pointer that is not dereferenced.
    // The index test comes first, so a short list gives false instead of a read past its end.
    auto Ist = [&](std::size_t I, auto* Muster) {
        return I < K.size() && dynamic_cast<decltype(Muster)>(K[I].get()) != nullptr;
    };
    if (K.size() == 3 && Ist(1, (const TKlammer*)nullptr) && Ist(2, (const TKlammer*)nullptr))
        return "(" + Form(*K[0]) + ")";
    // Must come before the fraction test: a list with bars also has a TLinie in third place and
    // would otherwise read as a fraction.
    if (K.size() == 3 && Ist(1, (const TLinie*)nullptr) && Ist(2, (const TLinie*)nullptr))
        return "|" + Form(*K[0]) + "|";
    if (K.size() == 3 && Ist(2, (const TLinie*)nullptr))
        return "[" + Form(*K[0]) + "/" + Form(*K[1]) + "]";
    if (K.size() == 2 && Ist(0, (const TWurzelZeichen*)nullptr))
        return "√" + Form(*K[1]);
    std::string T = "{";
    for (std::size_t I = 0; I < K.size(); ++I)
        T += (I ? " " : "") + Form(*K[I]);
    return T + "}";
}

class TermFolien : public ::testing::Test {
protected:
    // Canvas must be declared before K: members are built in this order, and K takes the canvas in
    // its constructor.
    TTestCanvas Canvas{1000, 400};
    TAusgabe K{Canvas};
    // A term without a foil reads "null", so the tables can expect a refusal by the same string
    // comparison.
    std::string Satz(const PTerm& T, float S = 10)
    {
        const auto Fo = AlsFolie(Canvas, T, S);
        return Fo ? Form(*Fo) : "null";
    }
};

TEST_F(TermFolien, Klammerregeln)
{
    const PTerm A = N("a"), B = N("b"), C = N("c");
    // A sum or difference is bracketed as a factor and to the right of a minus, but not to the
    // right of a plus: a−(b+c) keeps its brackets, a+(b−c) has none. A right operand of +, − or ·
    // that begins with a minus sign is bracketed too, while the same number in front stays bare.
    // The fraction line groups by itself, so its two parts need none. −2/2 is not reduced and does
    // not count as −1.
    const struct {
        PTerm T;
        const char* Form;
    } Faelle[] = {
        {Mal(A, Plus(B, C)), "{a · ({b + c})}"},
        {Mal(Plus(A, B), C), "{({a + b}) · c}"},
        {Mal(Minus(A, B), Minus(B, C)), "{({a − b}) · ({b − c})}"},
        {Minus(A, Plus(B, C)), "{a − ({b + c})}"},
        {Minus(A, Minus(B, C)), "{a − ({b − c})}"},
        {Plus(A, Minus(B, C)), "{a + {b − c}}"},
        {Plus(A, Plus(B, C)), "{a + {b + c}}"},
        {Plus(Minus(A, B), C), "{{a − b} + c}"},
        {Plus(A, RationaleZahl(-3, 1)), "{a + (−3)}"},
        {Minus(A, KonstMinusEinhalb), "{a − ([−1/2])}"},
        {Mal(A, Mal(RationaleZahl(-2, 1), B)), "{a · ({−2 · b})}"},
        {Mal(RationaleZahl(-3, 1), A), "{−3 · a}"},
        {Plus(A, R(-3)), "{a + (−3)}"},
        {Mal(A, Durch(B, C)), "{a · [b/c]}"},
        {Durch(Plus(A, B), C), "[{a + b}/c]"},
        {Durch(A, Plus(B, C)), "[a/{b + c}]"},
        {Durch(A, RationaleZahl(-2, 1)), "[a/−2]"},
        // the product with -1 shows a minus sign
        {Mal(KonstMinusEins, Plus(A, B)), "{− ({a + b})}"},
        {Mal(KonstMinusEins, A), "{− a}"},
        {Mal(KonstMinusEins, RationaleZahl(-2, 1)), "{− (−2)}"},
        {Mal(RationaleZahl(-2, 2), A), "{[−2/2] · a}"},
        {A->Negativ(), "{− a}"},
        {Mal(KonstZwei, Plus(A, B)), "{2 · ({a + b})}"},
        {std::make_shared<const TOperatorTerm>(A, B, '%'), "null"},
    };
    for (const auto& Fa : Faelle)
        EXPECT_EQ(Satz(Fa.T), Fa.Form) << Fa.T->Termtext();
}

TEST_F(TermFolien, KonstantenUndVariable)
{
    EXPECT_EQ(Satz(KonstNull), "0");
    EXPECT_EQ(Satz(RationaleZahl(0, 5)), "0");
    EXPECT_EQ(Satz(RationaleZahl(-3, 1)), "−3");
    EXPECT_EQ(Satz(KonstMinusEinhalb), "[−1/2]");
    EXPECT_EQ(Satz(N("alpha")), "#1097");
    EXPECT_EQ(Satz(N("c")), "c");
    EXPECT_EQ(Satz(N("Höhe")), "Höhe");
    EXPECT_EQ(Satz(R(2.5L)), "2,5");
    EXPECT_EQ(Satz(VariableX), "x");
    const auto Fo = AlsFolie(Canvas, N("alpha"), 12);
    EXPECT_EQ(Fo->Schriftgroesse, 12.0f);
}

TEST_F(TermFolien, PotenzHebtDenExponentenKleinerAn)
{
    const PTerm A = N("a"), B = N("b");
    // A base that is a sum, a fraction or itself a power is bracketed; (a^2)^3 without brackets
    // would read as a^(2^3). A function such as sin(a) gets no second pair, and the exponent is
    // set apart by its raised place.
    const struct {
        PTerm T;
        const char* Form;
    } Faelle[] = {
        {Hoch(A, 2), "{a 2}"},
        {Hoch(Plus(A, B), 2), "{({a + b}) 2}"},
        {Hoch(Hoch(A, 2), 3), "{({a 2}) 3}"},
        {Hoch(KonstEinhalb, 2), "{([1/2]) 2}"},
        {Hoch(RationaleZahl(-2, 1), 2), "{−2 2}"},
        {Hoch(R(3), 2), "{3 2}"},
        {Hoch(VariableX, 2), "{x 2}"},
        {Hoch(N("alpha"), 2), "{#1097 2}"},
        {Hoch(F("sin", A), 2), "{{sin (a)} 2}"},
        {Hoch(A, 1, 2), "{a [1/2]}"},
        {Hoch(A, -1), "{a −1}"},
    };
    for (const auto& Fa : Faelle)
        EXPECT_EQ(Satz(Fa.T), Fa.Form) << Fa.T->Termtext();

    // at 10 points the exponent is set at 7, its bottom 0.7 x 10 points
    // (9 pixels) below the top of the base and close to it, 0.05 x 10 points
    // (1 pixel) right of it
    const auto Fo = AlsFolie(Canvas, Hoch(Plus(A, B), 2), 10);
    const TFolie& Basis = Kind(*Fo, 0);
    const TFolie& Exponent = Kind(*Fo, 1);
    EXPECT_EQ(Basis.Schriftgroesse, 10.0f);
    // 10 / 1.5 = 6.67 is rounded to the whole size 7.
    EXPECT_EQ(Exponent.Schriftgroesse, 7.0f);
    // Oben counts upwards and Unten downwards from the base line, so -Oben is the top edge on a
    // downward scale. 7 points at 4/3 pixels each are 9.33, rounded to 9.
    EXPECT_EQ(Exponent.Box.Unten, -Basis.Box.Oben + 9);
    EXPECT_EQ(Exponent.Box.Links, Basis.Box.Links + Basis.Box.Breite + 1);
    EXPECT_EQ(Kind(*AlsFolie(Canvas, Hoch(A, 2), 12), 1).Schriftgroesse, 8.0f);
    EXPECT_EQ(Kind(*AlsFolie(Canvas, Hoch(A, 2), 15), 1).Schriftgroesse, 10.0f);
    // 7.5 / 1.5 = 5 exactly; 9 / 1.5 = 6; 3.75 / 1.5 = 2.5 goes to the even 2
    EXPECT_EQ(Kind(*AlsFolie(Canvas, Hoch(A, 2), 3.75f), 1).Schriftgroesse, 2.0f);
}

TEST_F(TermFolien, Standardfunktionen)
{
    const PTerm A = N("a");
    // The degree sign appears only where a real constant is the direct argument of sin, cos or
    // tan: the rational 3, the 30 inside a sum and the argument of cot stay plain. exp shortens to
    // a bare e for the rational 1, even a newly made one, but not for the real 1. The root sign
    // and the bars enclose their content, so no brackets are added.
    const struct {
        PTerm T;
        const char* Form;
    } Faelle[] = {
        {F("sin", N("alpha")), "{sin (#1097)}"},
        {F("sin", R(30)), "{sin (30°)}"},
        {F("cos", R(36.87L)), "{cos (36,8700°)}"},
        {F("tan", R(-45)), "{tan (−45°)}"},
        {F("cot", R(30)), "{cot (30)}"},
        {F("arcsin", R(0.5L)), "{arcsin (0,5)}"},
        {F("sin", KonstDrei), "{sin (3)}"},
        {F("sin", Plus(A, R(30))), "{sin ({a + 30})}"},
        {F("ln", A), "{ln (a)}"},
        {F("sqrt", Plus(Hoch(A, 2), Hoch(N("b"), 2))), "√{{a 2} + {b 2}}"},
        {F("sqrt", R(25)), "√25"},
        {F("abs", Minus(A, N("b"))), "|{a − b}|"},
        {F("exp", KonstEins), "e"},
        {F("exp", RationaleZahl(1, 1)), "e"},
        {F("exp", R(1)), "{e 1}"},
        {F("exp", Plus(A, N("b"))), "{e {a + b}}"},
        {F("foo", A), "{foo (a)}"},
        {F("sin", nullptr), "null"},
    };
    // The message after << is built only when a comparison fails, so a passing run does not call
    // Termtext on the sin without an argument.
    for (const auto& Fa : Faelle)
        EXPECT_EQ(Satz(Fa.T), Fa.Form) << Fa.T->Termtext();

    // e with a smaller raised argument
    const auto E = AlsFolie(Canvas, F("exp", A), 10);
    EXPECT_EQ(Kind(*E, 1).Schriftgroesse, 7.0f);
    EXPECT_LT(Kind(*E, 1).Box.Unten, Kind(*E, 0).Box.Unten);
    // the font's bracket follows the name at once ("sin(α)")
    const auto S = AlsFolie(Canvas, F("sin", N("alpha")), 10);
    const TBox& Name = Kind(*S, 0).Box;
    EXPECT_EQ(Kind(*S, 1).Box.Links, Name.Links + Name.Breite);
    // a drawn one, around a fraction, stands S/8 points (2 pixels) apart
    const auto Q = AlsFolie(Canvas, F("sin", Durch(A, N("b"))), 10);
    const TBox& QName = Kind(*Q, 0).Box;
    EXPECT_EQ(Kind(*Q, 1).Box.Links, QName.Links + QName.Breite + 2);
    // and is centred vertically on it (integer halving may differ by one)
    const TBox& Arg = Kind(*S, 1).Box;
    // Unten - Oben is twice the depth of a box's centre below the base line; comparing it
    // undivided keeps the halved pixel visible as a difference of 1.
    EXPECT_LE(std::abs((Arg.Unten - Arg.Oben) - (Name.Unten - Name.Oben)), 1);
}

TEST_F(TermFolien, SchreibeTermLaesstEineKleineLueckeVorDerFormel)
{
    SchreibeTerm(K, N("c"));
    SchreibeTerm(K, Plus(N("a"), N("b")));
    // A null term adds nothing to the line, hence two children after three calls.
    SchreibeTerm(K, nullptr);
    ASSERT_EQ(K.AktuelleZeile->Kinder.size(), 2u);
    EXPECT_EQ(Form(*K.AktuelleZeile->Kinder[0]), "c");
    EXPECT_EQ(K.AktuelleZeile->Kinder[0]->Box.Links, 3);
    EXPECT_EQ(K.AktuelleZeile->Kinder[0]->Schriftgroesse, 10.0f);
    // Links is 3 again because it is the gap to the preceding foil, not a position in the line.
    // The right edge therefore adds up gap, width of "c" (8), gap and width of the sum.
    EXPECT_EQ(K.AktuelleZeile->Kinder[1]->Box.Links, 3);
    // the line's right edge counts the gap of both formulas
    EXPECT_EQ(K.AktuelleZeile->Box.Links + K.AktuelleZeile->Box.Breite, 3 + 8 + 3 + K.AktuelleZeile->Kinder[1]->Box.Breite);

    TAusgabe Gross(Canvas);
    // The gap follows the base size: 20 points give 5 pixels where 10 give 3, not exactly double
    // because of the rounding to whole pixels.
    Gross.Grundgroesse = 20;
    SchreibeTerm(Gross, N("c"));
    ASSERT_EQ(Gross.AktuelleZeile->Kinder.size(), 1u);
    EXPECT_EQ(Gross.AktuelleZeile->Kinder[0]->Box.Links, 5); // px(4) = Round(5.33)
    EXPECT_EQ(Gross.AktuelleZeile->Kinder[0]->Schriftgroesse, 20.0f);
}

} // namespace

// A formula's minus is the minus sign U+2212 (the Symbol encoding's "-"),
// not the hyphen: as an operator, in front of a term and in a negative number.
TEST_F(TermFolien, MinusIstDasMinuszeichen)
{
    const auto Differenz = AlsFolie(Canvas, Minus(N("a"), N("b")), 10);
    const auto* Zeichen = dynamic_cast<const TZeichen*>(&Kind(*Differenz, 1));
    ASSERT_NE(Zeichen, nullptr) << FolienBaum(*Differenz);
    // The cast below would wrap a code under 1000 to some unrelated byte, so the range is asserted
    // first. Here 1045 - 1000 = 45, the byte "-".
    ASSERT_GT(Zeichen->Code, 1000);
    EXPECT_EQ(SymbolZeichen(static_cast<unsigned char>(Zeichen->Code - 1000)), U'\u2212');

    const auto Vorzeichen = AlsFolie(Canvas, Mal(KonstMinusEins, N("a")), 10);
    const auto* Davor = dynamic_cast<const TZeichen*>(&Kind(*Vorzeichen, 0));
    ASSERT_NE(Davor, nullptr) << FolienBaum(*Vorzeichen);
    EXPECT_EQ(Davor->Code, Zeichen->Code);

    for (const PTerm& Zahl : {R(-2.5L), RationaleZahl(-3, 1), F("tan", R(-45))}) {
        std::string Text = Satz(Zahl);
        // The hyphen is ASCII and cannot match inside the UTF-8 bytes of U+2212, so the two
        // searches do not disturb each other.
        EXPECT_EQ(Text.find('-'), std::string::npos) << Text;
        EXPECT_NE(Text.find("\u2212"), std::string::npos) << Text;
    }
}
