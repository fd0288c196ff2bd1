/*
 * Turns a term tree into a tree of typeset pieces. AlsFolie chooses a helper by the term's dynamic
 * type, and the helpers call AlsFolie again for their operands. Finished pieces are placed
 * relative to one another and then moved into a TSammelFolie; placing must come first, because the
 * move empties the local pointers. A null result from any operand makes the entire formula null.
 */
#include "terms/Termsatz.h"

#include "terms/Funktionen.h"

#include <string>

namespace {

// The minus sign (U+2212), not the hyphen: byte "-" of the Symbol encoding.
constexpr std::uint16_t Minuszeichen = 1000 + '-';

// A number's text with a minus sign in place of its leading hyphen.
std::string MitMinuszeichen(const std::string& T)
{
    // Only a leading hyphen is replaced; hyphens further inside the text stay.
    return !T.empty() && T[0] == '-' ? "\u2212" + T.substr(1) : T;
}

std::unique_ptr<TFolie> Text(TCanvas& C, const std::string& T, float S)
{
    return std::make_unique<TAFolie>(C, MitMinuszeichen(T), S);
}

// Gap between the pieces of a formula.
int Luecke(const TCanvas& C, float S) { return PunkteInPixel(C, 0.2 * S); }

std::unique_ptr<TFolie> RationaleFolie(TCanvas& C, const TRationaleKonstante& K, float S)
{
    const TBruch& B = K.Bruchwert;
    // Tested before the denominator, so 0/5 is shown as 0 and not as a fraction.
    if (B.Zaehler == 0)
        return Text(C, "0", S);
    if (B.Nenner == 1)
        return Text(C, std::to_string(B.Zaehler), S);
    return Bruch(C, Text(C, std::to_string(B.Zaehler), S), Text(C, std::to_string(B.Nenner), S));
}

std::unique_ptr<TFolie> BenannteFolie(TCanvas& C, const TBenannteKonstante& K, float S)
{
    // Code 0 means there is no Greek letter for this name, which is then set as ordinary text.
    if (const std::uint16_t Code = GriechischerCode(K.Kennung))
        return std::make_unique<TZeichen>(C, Code, S);
    return TextFolie(C, K.Kennung, S);
}

std::unique_ptr<TFolie> OperatorFolie(TCanvas& C, const TOperatorTerm& T, float S)
{
    const PTerm& Links = T.LinkerOperand;
    const PTerm& Rechts = T.RechterOperand;
    const char Operator = T.Operator;
    if (!Links || !Rechts)
        return nullptr;
    std::unique_ptr<TFolie> L = AlsFolie(C, *Links, S);
    std::unique_ptr<TFolie> R = AlsFolie(C, *Rechts, S);
    if (!L || !R)
        return nullptr;
    // The fraction bar already groups both operands, so this returns before the bracket rules.
    if (Operator == '/')
        return Bruch(C, std::move(L), std::move(R));

    const bool Produkt = Operator == '*';
    // Without brackets (a+b)*c would read as a+b*c.
    if (Produkt && IstOperator(Links, "+-"))
        L = Klammern(C, std::move(L), false, S);
    // A sum or difference on the right needs brackets after a minus, since a-(b-c) would otherwise
    // read a-b-c; after a plus the grouping does not change the value. The second condition keeps
    // two signs from meeting, as in a+(-3).
    if (((Produkt || Operator == '-') && IstOperator(Rechts, "+-")) ||
        ((Produkt || Operator == '+' || Operator == '-') && BeginntNegativ(Rechts)))
        R = Klammern(C, std::move(R), false, S);

    const int G = Luecke(C, S);
    auto Ergebnis = std::make_unique<TSammelFolie>(S);
    // -1 * t is shown as -t
    if (Produkt && Links->Gleich(KonstMinusEins)) {
        // L is dropped here and only the sign is set. R already has any brackets it needs, so
        // (-1)*(a+b) appears as −(a+b).
        auto Vorzeichen = std::make_unique<TZeichen>(C, Minuszeichen, S);
        R->SetzeRechtsNeben(*Vorzeichen, G);
        Ergebnis->Hinzufuegen(std::move(Vorzeichen));
        Ergebnis->Hinzufuegen(std::move(R));
        return Ergebnis;
    }
    std::uint16_t Code;
    switch (Operator) {
    case '*':
        Code = 183;
        break;
    case '+':
        Code = 43;
        break;
    case '-':
        Code = Minuszeichen;
        break;
    // '/' has returned above, so only an unknown operator gets here; returning keeps Code from
    // being read unset.
    default:
        return nullptr;
    }
    auto Zeichen = std::make_unique<TZeichen>(C, Code, S);
    // The order matters: R is placed from the position of the sign, which itself depends on L.
    Zeichen->SetzeRechtsNeben(*L, G);
    R->SetzeRechtsNeben(*Zeichen, G);
    Ergebnis->Hinzufuegen(std::move(L));
    Ergebnis->Hinzufuegen(std::move(Zeichen));
    Ergebnis->Hinzufuegen(std::move(R));
    return Ergebnis;
}

std::unique_ptr<TFolie> PotenzFolie(TCanvas& C, const TPotenz& P, float S)
{
    if (!P.Argument)
        return nullptr;
    std::unique_ptr<TFolie> B = AlsFolie(C, *P.Argument, S);
    if (!B)
        return nullptr;
    // Wraps the exponent in a temporary constant to reuse the fraction layout. A stack object is
    // acceptable here because RationaleFolie reads only Bruchwert and asks for no shared handle.
    std::unique_ptr<TFolie> E = RationaleFolie(C, TRationaleKonstante(P.Exponent), Exponentgroesse(S));
    const auto* Rational = dynamic_cast<const TRationaleKonstante*>(P.Argument.get());
    // Without brackets the exponent would seem to belong to the last part only: (a+b)^2 would look
    // like a+b^2. Powers and fractions as base are treated alike.
    if (dynamic_cast<const TOperatorTerm*>(P.Argument.get()) || dynamic_cast<const TPotenz*>(P.Argument.get()) ||
        (Rational && Rational->Bruchwert.Nenner != 1))
        B = Klammern(C, std::move(B), false, S);
    return Hochgestellt(C, std::move(B), std::move(E), S);
}

// A constant that already carries its degree sign keeps the one it has.
std::string MitGradzeichen(const std::string& Text)
{
    // Compared as a string because the sign takes two bytes in UTF-8. "30" becomes "30°", while
    // "30°" is left alone.
    const std::string Grad = "°";
    if (Text.size() >= Grad.size() && Text.compare(Text.size() - Grad.size(), Grad.size(), Grad) == 0)
        return Text;
    return Text + Grad;
}

std::unique_ptr<TFolie> FunktionsFolie(TCanvas& C, const TStandardFunktion& F, float S)
{
    const PTerm& Argument = F.Argument;
    const std::string& Kennung = F.Kennung;
    if (!Argument)
        return nullptr;
    // Root, exponential and absolute value have their own notation that encloses or raises the
    // argument, so they return before the name-and-brackets form.
    if (Kennung == "sqrt") {
        std::unique_ptr<TFolie> A = AlsFolie(C, *Argument, S);
        return A ? Wurzel(C, std::move(A), 2) : nullptr;
    }
    if (Kennung == "exp") {
        auto E = std::make_unique<TAFolie>(C, "e", S);
        // e^1 is shown as plain e. Only the rational 1/1 matches; a real constant 1 still gets its
        // exponent.
        if (Argument->Gleich(KonstEins))
            return E;
        std::unique_ptr<TFolie> A = AlsFolie(C, *Argument, Exponentgroesse(S));
        if (!A)
            return nullptr;
        return Hochgestellt(C, std::move(E), std::move(A), S);
    }
    if (Kennung == "abs") {
        std::unique_ptr<TFolie> A = AlsFolie(C, *Argument, S);
        return A ? Betrag(C, std::move(A), S) : nullptr;
    }
    auto Name = std::make_unique<TAFolie>(C, Kennung, S);
    std::unique_ptr<TFolie> A;
    // Only a real constant gets the degree sign; a symbol such as α or a rational number is set by
    // AlsFolie as it is.
    const auto* Zahl = dynamic_cast<const TReelleKonstante*>(Argument.get());
    // a value under sin, cos or tan is an angle in degrees
    if (Zahl && (Kennung == "sin" || Kennung == "cos" || Kennung == "tan"))
        A = Text(C, MitGradzeichen(Zahl->Termtext()), S);
    else
        A = AlsFolie(C, *Argument, S);
    if (!A)
        return nullptr;
    std::unique_ptr<TSammelFolie> K = Klammern(C, std::move(A), false, S);
    // The font's bracket follows the name at once: "sin(α)", not "sin (α)".
    const auto* Auf = K->Kinder.size() > 1 ? dynamic_cast<const TKlammer*>(K->Kinder[1].get()) : nullptr;
    // The second child is checked for being a bracket with a Glyphe; if it is not, a gap of S/8
    // points is left, 1.5 points at S = 12. Name is still needed as reference here, so both
    // placements precede its move.
    K->SetzeRechtsNeben(*Name, Auf && Auf->Glyphe ? 0 : PunkteInPixel(C, S / 8.0));
    K->ZentriereVertikalZu(*Name);
    auto Ergebnis = std::make_unique<TSammelFolie>(S);
    Ergebnis->Hinzufuegen(std::move(Name));
    Ergebnis->Hinzufuegen(std::move(K));
    return Ergebnis;
}

} // namespace

// The casts also accept derived classes, so a constant derived from TReelleKonstante is set from
// its own Termtext. A new kind of term needs a branch here, or each formula containing it yields
// null.
std::unique_ptr<TFolie> AlsFolie(TCanvas& C, const TTerm& T, float S)
{
    if (const auto* R = dynamic_cast<const TRationaleKonstante*>(&T))
        return RationaleFolie(C, *R, S);
    if (const auto* Z = dynamic_cast<const TReelleKonstante*>(&T))
        return Text(C, Z->Termtext(), S);
    if (const auto* B = dynamic_cast<const TBenannteKonstante*>(&T))
        return BenannteFolie(C, *B, S);
    if (dynamic_cast<const TVariable*>(&T))
        return Text(C, std::string(1, VariablenZeichen), S);
    if (const auto* O = dynamic_cast<const TOperatorTerm*>(&T))
        return OperatorFolie(C, *O, S);
    if (const auto* P = dynamic_cast<const TPotenz*>(&T))
        return PotenzFolie(C, *P, S);
    if (const auto* F = dynamic_cast<const TStandardFunktion*>(&T))
        return FunktionsFolie(C, *F, S);
    return nullptr;
}

std::unique_ptr<TFolie> AlsFolie(TCanvas& C, const PTerm& T, float S)
{
    return T ? AlsFolie(C, *T, S) : nullptr;
}

// Both pieces must be non-null, as they are dereferenced at once; callers check their AlsFolie
// results first.
std::unique_ptr<TFolie> Hochgestellt(TCanvas& C, std::unique_ptr<TFolie> Basis, std::unique_ptr<TFolie> Hoch, float S)
{
    // The negative distance lowers the raised piece from above the base to beside its upper part,
    // by 14 points at S = 20.
    Hoch->SetzeOberhalb(*Basis, -PunkteInPixel(C, 0.7 * S));
    // Close to its base: "c²", not "c ²".
    Hoch->SetzeRechtsNeben(*Basis, PunkteInPixel(C, 0.05 * S));
    auto Ergebnis = std::make_unique<TSammelFolie>(S);
    Ergebnis->Hinzufuegen(std::move(Basis));
    Ergebnis->Hinzufuegen(std::move(Hoch));
    return Ergebnis;
}
