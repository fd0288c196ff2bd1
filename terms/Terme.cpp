#include "terms/Terme.h"

#include "output/Ausgabe.h"

#include <cmath>
#include <limits>

const char VariablenZeichen = 'x';

// Created before the globals of other units, which may build terms from them.
#define VOR_ANDEREN __attribute__((init_priority(200)))
PTerm KonstNull VOR_ANDEREN = RationaleZahl(0, 1);
PTerm KonstEins VOR_ANDEREN = RationaleZahl(1, 1);
PTerm KonstMinusEins VOR_ANDEREN = RationaleZahl(-1, 1);
PTerm KonstZwei VOR_ANDEREN = RationaleZahl(2, 1);
PTerm KonstDrei VOR_ANDEREN = RationaleZahl(3, 1);
PTerm KonstVier VOR_ANDEREN = RationaleZahl(4, 1);
PTerm KonstEinhalb VOR_ANDEREN = RationaleZahl(1, 2);
PTerm KonstMinusEinhalb VOR_ANDEREN = RationaleZahl(-1, 2);
PTerm KonstEindrittel VOR_ANDEREN = RationaleZahl(1, 3);
PTerm KonstMinusEindrittel VOR_ANDEREN = RationaleZahl(-1, 3);
PTerm KonstEinviertel VOR_ANDEREN = RationaleZahl(1, 4);
PTerm VariableX VOR_ANDEREN = std::make_shared<const TVariable>();
#undef VOR_ANDEREN

std::string ErsteZeichen(const std::string& Text, int N)
{
    std::size_t I = 0;
    int Gezaehlt = 0;
    while (I < Text.size()) {
        // a new code point starts at every byte that is not 10xxxxxx
        if ((static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80) {
            if (Gezaehlt == N)
                break;
            ++Gezaehlt;
        }
        ++I;
    }
    return Text.substr(0, I);
}

// ---------------------------------------------------------------- TTerm

void TTerm::Normiere() const {}

bool TTerm::IstNull() const { return false; }

PTerm TTerm::Ersetze(const PTerm& Alt, const PTerm& Neu) const
{
    PTerm Ergebnis = Gleich(Alt) ? Neu : Selbst();
    if (Ergebnis)
        Ergebnis->Normiere();
    return Ergebnis;
}

PTerm TTerm::Negativ() const { return Mal(KonstMinusEins, Selbst()); }

PTerm TKonstante::ErsetzeVariable(const PTerm&) const { return Selbst(); }

// ---------------------------------------------------------------- constants

TRationaleKonstante::TRationaleKonstante(const TBruch& B) : Bruchwert(B)
{
    Termtext = BruchText(B);
    Kennung = ErsteZeichen(Termtext, 8);
}

bool TRationaleKonstante::Gleich(const PTerm& T) const
{
    const auto* R = dynamic_cast<const TRationaleKonstante*>(T.get());
    return R && R->Bruchwert.Zaehler == Bruchwert.Zaehler && R->Bruchwert.Nenner == Bruchwert.Nenner;
}

long double TRationaleKonstante::Auswerten(bool& Ok, long double) const
{
    // A zero denominator is never built; should one slip in, it has no value.
    Ok = Bruchwert.Nenner != 0;
    if (!Ok)
        return 0;
    return static_cast<long double>(Bruchwert.Zaehler) / static_cast<long double>(Bruchwert.Nenner);
}

bool TRationaleKonstante::IstNull() const { return Bruchwert.Zaehler == 0; }

PTerm TRationaleKonstante::Negativ() const
{
    // the smallest numerator has no 64-bit negative; -1 times it is exact
    if (Bruchwert.Zaehler == std::numeric_limits<std::int64_t>::min())
        return TTerm::Negativ();
    return RationaleZahl(-Bruchwert.Zaehler, Bruchwert.Nenner);
}

TReelleKonstante::TReelleKonstante(long double X) : Zahl(X)
{
    Termtext = ZahlText(X);
    Kennung = ErsteZeichen(Termtext, 5);
}

bool TReelleKonstante::Gleich(const PTerm& T) const
{
    const auto* R = dynamic_cast<const TReelleKonstante*>(T.get());
    return R && R->Zahl == Zahl;
}

long double TReelleKonstante::Auswerten(bool& Ok, long double) const
{
    Ok = true;
    return Zahl;
}

TBenannteKonstante::TBenannteKonstante(const std::string& Name)
{
    Kennung = ErsteZeichen(Name, 8);
    Termtext = Kennung;
}

bool TBenannteKonstante::Gleich(const PTerm& T) const
{
    const auto* B = dynamic_cast<const TBenannteKonstante*>(T.get());
    return B && B->Kennung == Kennung;
}

long double TBenannteKonstante::Auswerten(bool& Ok, long double) const
{
    Ok = Kennung == "pi" || Kennung == "e";
    if (!Ok)
        return 0;
    if (Kennung == "pi")
        return 3.14159265358979323851L;
    return std::exp(1.0L);
}

// ---------------------------------------------------------------- variable

TVariable::TVariable()
{
    Kennung = std::string(1, VariablenZeichen);
    Termtext = Kennung;
}

bool TVariable::Gleich(const PTerm& T) const
{
    return dynamic_cast<const TVariable*>(T.get()) != nullptr;
}

long double TVariable::Auswerten(bool& Ok, long double X) const
{
    Ok = true;
    return X;
}

PTerm TVariable::ErsetzeVariable(const PTerm& T) const { return T; }

// ---------------------------------------------------------------- operator terms

namespace {

int OperationenVon(const PTerm& T) { return T ? T->Operationen : 0; }
std::string TextVon(const PTerm& T) { return T ? T->Termtext : std::string(); }

// Values that leave the extended range have no meaning in a solution.
long double Endlich(bool& Ok, long double Wert)
{
    if (Ok && std::isfinite(Wert))
        return Wert;
    Ok = false;
    return 0;
}

} // namespace

TOperatorTerm::TOperatorTerm(PTerm Links, PTerm Rechts, char Op)
    : LinkerOperand(std::move(Links)), RechterOperand(std::move(Rechts)), Operator(Op)
{
    Kennung = "OpTerm";
    Operationen = OperationenVon(LinkerOperand) + OperationenVon(RechterOperand) + 1;
    Normiere();
    Termtext = "(" + TextVon(LinkerOperand) + Operator + TextVon(RechterOperand) + ")";
}

bool TOperatorTerm::Gleich(const PTerm& T) const
{
    if (!T || T->Operationen != Operationen)
        return false;
    if (LinkerOperand)
        LinkerOperand->Normiere();
    if (RechterOperand)
        RechterOperand->Normiere();
    const auto* O = dynamic_cast<const TOperatorTerm*>(T.get());
    if (!O || O->Operator != Operator)
        return false;
    if (!LinkerOperand || !RechterOperand)
        return false;
    return LinkerOperand->Gleich(O->LinkerOperand) && RechterOperand->Gleich(O->RechterOperand);
}

long double TOperatorTerm::Auswerten(bool& Ok, long double X) const
{
    Ok = false;
    if (!LinkerOperand || !RechterOperand)
        return 0;
    bool OkL = false, OkR = false;
    const long double L = LinkerOperand->Auswerten(OkL, X);
    const long double R = RechterOperand->Auswerten(OkR, X);
    Ok = OkL && OkR;
    if (!Ok)
        return 0;
    switch (Operator) {
    case '+':
        return Endlich(Ok, L + R);
    case '-':
        return Endlich(Ok, L - R);
    case '*':
        return Endlich(Ok, L * R);
    case '/':
        Ok = R != 0;
        return Ok ? Endlich(Ok, L / R) : 0;
    default:
        return 0;
    }
}

PTerm TOperatorTerm::ErsetzeVariable(const PTerm& T) const
{
    if (!LinkerOperand || !RechterOperand)
        return nullptr;
    PTerm L = LinkerOperand->ErsetzeVariable(T);
    if (!L)
        return nullptr;
    PTerm R = RechterOperand->ErsetzeVariable(T);
    if (!R)
        return nullptr;
    if (Operator == '/' && R->IstNull())
        return nullptr;
    return std::make_shared<const TOperatorTerm>(L, R, Operator);
}

PTerm TOperatorTerm::Ersetze(const PTerm& Alt, const PTerm& Neu) const
{
    PTerm Ergebnis;
    if (Gleich(Alt))
        Ergebnis = Neu;
    else
        Ergebnis = std::make_shared<const TOperatorTerm>(
            LinkerOperand ? LinkerOperand->Ersetze(Alt, Neu) : nullptr,
            RechterOperand ? RechterOperand->Ersetze(Alt, Neu) : nullptr, Operator);
    if (Ergebnis)
        Ergebnis->Normiere();
    return Ergebnis;
}

PTerm TOperatorTerm::Negativ() const
{
    if (Operator == '*' && LinkerOperand && LinkerOperand->Gleich(KonstMinusEins))
        return RechterOperand;
    if ((Operator == '*' || Operator == '/') && RechterOperand && RechterOperand->Gleich(KonstMinusEins))
        return LinkerOperand;
    return TTerm::Negativ();
}

// ---------------------------------------------------------------- powers

TPotenz::TPotenz(PTerm Basis, const TBruch& E) : Exponent(E)
{
    Kennung = "Potenz";
    Argument = std::move(Basis);
    Operationen = OperationenVon(Argument) + 1;
    Normiere();
    Termtext = "(" + TextVon(Argument) + "^" + BruchText(Exponent) + ")";
}

bool TPotenz::Gleich(const PTerm& T) const
{
    const auto* P = dynamic_cast<const TPotenz*>(T.get());
    if (!P || !GleichB(Exponent, P->Exponent))
        return false;
    return Argument && Argument->Gleich(P->Argument);
}

long double TPotenz::Auswerten(bool& Ok, long double X) const
{
    Ok = false;
    if (!Argument)
        return 0;
    const long double V = Argument->Auswerten(Ok, X);
    if (!Ok)
        return 0;
    if (Exponent.Nenner == 1) {
        // Multiplied out one factor at a time, as on paper; past a million
        // factors the loop would take too long and powl gives the same limit.
        const std::uint64_t N = Exponent.Zaehler < 0 ? 0 - static_cast<std::uint64_t>(Exponent.Zaehler)
                                                     : static_cast<std::uint64_t>(Exponent.Zaehler);
        long double R = 1;
        if (N <= 1000000) {
            for (std::uint64_t I = 0; I < N; ++I)
                R *= V;
        } else {
            R = std::pow(V, static_cast<long double>(N));
        }
        if (Exponent.Zaehler < 0) {
            Ok = R != 0;
            if (!Ok)
                return 0;
            R = 1 / R;
        }
        return Endlich(Ok, R);
    }
    if (Exponent.Nenner == 0) {
        Ok = false;
        return 0;
    }
    const long double Q = static_cast<long double>(Exponent.Zaehler) / static_cast<long double>(Exponent.Nenner);
    Ok = V > 0 || (V == 0 && Q > 0);
    if (!Ok)
        return 0;
    if (V == 0)
        return 0;
    return Endlich(Ok, std::exp(Q * std::log(V)));
}

PTerm TPotenz::ErsetzeVariable(const PTerm& T) const
{
    if (!Argument)
        return nullptr;
    PTerm B = Argument->ErsetzeVariable(T);
    if (!B)
        return nullptr;
    return std::make_shared<const TPotenz>(B, Exponent);
}

PTerm TPotenz::Ersetze(const PTerm& Alt, const PTerm& Neu) const
{
    PTerm Ergebnis;
    if (Gleich(Alt))
        Ergebnis = Neu;
    else
        Ergebnis = std::make_shared<const TPotenz>(Argument ? Argument->Ersetze(Alt, Neu) : nullptr, Exponent);
    if (Ergebnis)
        Ergebnis->Normiere();
    return Ergebnis;
}

// ---------------------------------------------------------------- builders

PTerm Plus(PTerm A, PTerm B) { return std::make_shared<const TOperatorTerm>(std::move(A), std::move(B), '+'); }
PTerm Minus(PTerm A, PTerm B) { return std::make_shared<const TOperatorTerm>(std::move(A), std::move(B), '-'); }
PTerm Mal(PTerm A, PTerm B) { return std::make_shared<const TOperatorTerm>(std::move(A), std::move(B), '*'); }
PTerm Durch(PTerm A, PTerm B) { return std::make_shared<const TOperatorTerm>(std::move(A), std::move(B), '/'); }

PTerm RationaleZahl(std::int64_t Z, std::int64_t N)
{
    return std::make_shared<const TRationaleKonstante>(TBruch{Z, N});
}

bool IstOperator(const PTerm& T, const std::string& Zeichen)
{
    const auto* O = dynamic_cast<const TOperatorTerm*>(T.get());
    return O && Zeichen.find(O->Operator) != std::string::npos;
}

bool BeginntNegativ(const PTerm& T)
{
    if (const auto* R = dynamic_cast<const TRationaleKonstante*>(T.get()))
        return R->Bruchwert.Zaehler < 0;
    if (const auto* Z = dynamic_cast<const TReelleKonstante*>(T.get()))
        return Z->Termtext.rfind('-', 0) == 0;
    if (const auto* O = dynamic_cast<const TOperatorTerm*>(T.get()))
        return O->Operator == '*' && BeginntNegativ(O->LinkerOperand);
    return false;
}

// ---------------------------------------------------------------- typesetting

namespace {

std::unique_ptr<TFolie> Text(const std::string& T, float S) { return std::make_unique<TAFolie>(T, S); }

// Gap between the pieces of a formula.
int Luecke(float S) { return PunkteInPixel(0.2 * S); }

} // namespace

std::unique_ptr<TFolie> TRationaleKonstante::AlsFolie(float S) const
{
    if (Bruchwert.Zaehler == 0)
        return Text("0", S);
    if (Bruchwert.Nenner == 1)
        return Text(std::to_string(Bruchwert.Zaehler), S);
    return Bruch(Text(std::to_string(Bruchwert.Zaehler), S), Text(std::to_string(Bruchwert.Nenner), S));
}

std::unique_ptr<TFolie> TReelleKonstante::AlsFolie(float S) const { return Text(Termtext, S); }

std::unique_ptr<TFolie> TBenannteKonstante::AlsFolie(float S) const
{
    if (const std::uint16_t Code = GriechischerCode(Kennung))
        return std::make_unique<TZeichen>(Code, S);
    return TextFolie(Kennung, S);
}

std::unique_ptr<TFolie> TVariable::AlsFolie(float S) const { return Text(std::string(1, VariablenZeichen), S); }

std::unique_ptr<TFolie> TOperatorTerm::AlsFolie(float S) const
{
    if (!LinkerOperand || !RechterOperand)
        return nullptr;
    std::unique_ptr<TFolie> L = LinkerOperand->AlsFolie(S);
    std::unique_ptr<TFolie> R = RechterOperand->AlsFolie(S);
    if (!L || !R)
        return nullptr;
    if (Operator == '/')
        return Bruch(std::move(L), std::move(R));

    const bool Produkt = Operator == '*';
    if (Produkt && IstOperator(LinkerOperand, "+-"))
        L = Klammern(std::move(L), false, S);
    if (((Produkt || Operator == '-') && IstOperator(RechterOperand, "+-")) ||
        ((Produkt || Operator == '+' || Operator == '-') && BeginntNegativ(RechterOperand)))
        R = Klammern(std::move(R), false, S);

    const int G = Luecke(S);
    auto Ergebnis = std::make_unique<TSammelFolie>(S);
    // -1 * t is shown as -t
    if (Produkt && LinkerOperand->Gleich(KonstMinusEins)) {
        auto Minuszeichen = std::make_unique<TZeichen>(45, S);
        R->SetzeRechtsNeben(*Minuszeichen, G);
        Ergebnis->Hinzufuegen(std::move(Minuszeichen));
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
        Code = 45;
        break;
    default:
        return nullptr;
    }
    auto Zeichen = std::make_unique<TZeichen>(Code, S);
    Zeichen->SetzeRechtsNeben(*L, G);
    R->SetzeRechtsNeben(*Zeichen, G);
    Ergebnis->Hinzufuegen(std::move(L));
    Ergebnis->Hinzufuegen(std::move(Zeichen));
    Ergebnis->Hinzufuegen(std::move(R));
    return Ergebnis;
}

std::unique_ptr<TFolie> Hochgestellt(std::unique_ptr<TFolie> Basis, std::unique_ptr<TFolie> Hoch, float S)
{
    Hoch->SetzeOberhalb(*Basis, -PunkteInPixel(0.7 * S));
    Hoch->SetzeRechtsNeben(*Basis, PunkteInPixel(0.2 * S));
    auto Ergebnis = std::make_unique<TSammelFolie>(S);
    Ergebnis->Hinzufuegen(std::move(Basis));
    Ergebnis->Hinzufuegen(std::move(Hoch));
    return Ergebnis;
}

std::unique_ptr<TFolie> TPotenz::AlsFolie(float S) const
{
    if (!Argument)
        return nullptr;
    std::unique_ptr<TFolie> B = Argument->AlsFolie(S);
    if (!B)
        return nullptr;
    std::unique_ptr<TFolie> E = TRationaleKonstante(Exponent).AlsFolie(Exponentgroesse(S));
    const auto* Rational = dynamic_cast<const TRationaleKonstante*>(Argument.get());
    if (dynamic_cast<const TOperatorTerm*>(Argument.get()) || dynamic_cast<const TPotenz*>(Argument.get()) ||
        (Rational && Rational->Bruchwert.Nenner != 1))
        B = Klammern(std::move(B), false, S);
    return Hochgestellt(std::move(B), std::move(E), S);
}

void SchreibeTerm(const PTerm& T)
{
    if (!T)
        return;
    std::unique_ptr<TFolie> F = T->AlsFolie(static_cast<float>(Grundgroesse));
    if (!F)
        return;
    F->SetzeRechtsVon(0, PunkteInPixel(0.2 * Grundgroesse));
    FolieAusgeben(std::move(F));
}
