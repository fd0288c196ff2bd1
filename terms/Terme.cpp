/*
 * Implements the nodes of a formula tree: numbers, named constants, the variable, binary operators
 * and powers. Comparison, evaluation and substitution recurse from a node into its operands;
 * substitution builds new nodes on the way up, so other holders of the old tree are not affected.
 * Evaluation returns a value together with Ok, and an undefined operand makes its parent undefined
 * too. The linear text is assembled from the operands' texts on first request and then kept in the
 * node.
 */
#include "terms/Terme.h"

#include "platform/ZahlText.h"

#include <cmath>
#include <limits>
#include <numbers>

const char VariablenZeichen = 'x';

// Created before the globals of other units, which may build terms from them.
#define VOR_ANDEREN __attribute__((init_priority(200)))
// Lower priority numbers are initialised earlier and globals without one come last, so ordinary
// globals elsewhere can already use these four handles.
const PTerm KonstEins VOR_ANDEREN = RationaleZahl(1, 1);
const PTerm KonstMinusEins VOR_ANDEREN = RationaleZahl(-1, 1);
const PTerm KonstZwei VOR_ANDEREN = RationaleZahl(2, 1);
// The constructor reads VariablenZeichen, which is constant-initialised and so already set before
// any dynamic initialisation runs.
const PTerm VariableX VOR_ANDEREN = std::make_shared<const TVariable>();
#undef VOR_ANDEREN

// Cuts only in front of a byte that starts a code point, so a multi-byte character stays whole.
// For "αβγ" and N = 2 the loop stops at the lead byte of γ, I = 4, and returns the four bytes of
// "αβ". A shorter text comes back complete.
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

const std::string& TTerm::Termtext() const
{
    // The flag is separate because a text may itself be empty. Nothing resets it, so a term must
    // not change once its text has been asked for.
    if (!TextGebildet) {
        Text = BildeTermtext();
        TextGebildet = true;
    }
    return Text;
}

bool TTerm::IstNull() const { return false; }

// Suffices for terms without operands. A class with operands must override it, or matches below
// its root would be missed.
PTerm TTerm::Ersetze(const PTerm& Alt, const PTerm& Neu) const
{
    PTerm Ergebnis = Gleich(Alt) ? Neu : Selbst();
    return Ergebnis;
}

// The general case adds a product node, so Operationen grows by one; overrides avoid this where
// the sign can be absorbed.
PTerm TTerm::Negativ() const { return Mal(KonstMinusEins, Selbst()); }

PTerm TKonstante::ErsetzeVariable(const PTerm&) const { return Selbst(); }

// ---------------------------------------------------------------- constants

TRationaleKonstante::TRationaleKonstante(const TBruch& B) : Bruchwert(B)
{
    // Only a tag: 123456789 is cut to "12345678", so comparisons must use Bruchwert instead.
    Kennung = ErsteZeichen(BruchText(B), 8);
}

std::string TRationaleKonstante::BildeTermtext() const { return BruchText(Bruchwert); }

// Compares the stored form, not the value: 1/2 and 2/4 differ here. A null T fails the cast and
// gives false.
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
    // Both parts are converted before dividing; integer division would turn 1/2 into 0.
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

// No tag: it would be cut from the text, which is formatted only when shown.
TReelleKonstante::TReelleKonstante(long double X) : Zahl(X) {}

std::string TReelleKonstante::BildeTermtext() const { return ZahlText(Zahl); }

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
    // Kennung is the only place the name is kept, so names that agree in their first eight code
    // points count as the same constant.
    Kennung = ErsteZeichen(Name, 8);
}

std::string TBenannteKonstante::BildeTermtext() const { return Kennung; }

bool TBenannteKonstante::Gleich(const PTerm& T) const
{
    const auto* B = dynamic_cast<const TBenannteKonstante*>(T.get());
    return B && B->Kennung == Kennung;
}

long double TBenannteKonstante::Auswerten(bool& Ok, long double) const
{
    // Other names are pure symbols without a value, so even 0*a is undefined when a is such a
    // constant.
    Ok = Kennung == "pi" || Kennung == "e";
    if (!Ok)
        return 0;
    if (Kennung == "pi")
        return std::numbers::pi_v<long double>;
    return std::exp(1.0L);
}

// ---------------------------------------------------------------- variable

TVariable::TVariable()
{
    Kennung = std::string(1, VariablenZeichen);
}

std::string TVariable::BildeTermtext() const { return Kennung; }

bool TVariable::Gleich(const PTerm& T) const
{
    return dynamic_cast<const TVariable*>(T.get()) != nullptr;
}

long double TVariable::Auswerten(bool& Ok, long double X) const
{
    Ok = true;
    return X;
}

// T is handed back unchanged and shared by every place where the variable stood; a null T travels
// up as a null result.
PTerm TVariable::ErsetzeVariable(const PTerm& T) const { return T; }

// ---------------------------------------------------------------- operator terms

namespace {

int OperationenVon(const PTerm& T) { return T ? T->Operationen : 0; }
std::string TextVon(const PTerm& T) { return T ? T->Termtext() : std::string(); }

// Values that leave the extended range have no meaning in a solution.
long double Endlich(bool& Ok, long double Wert)
{
    // Rejects infinity and NaN alike, for instance when 1e3000 * 1e3000 exceeds the long double
    // range.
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
}

std::string TOperatorTerm::BildeTermtext() const
{
    // Brackets are written unconditionally, so the text needs no precedence rules: a-(b-c) becomes
    // "(a-(b-c))".
    return "(" + TextVon(LinkerOperand) + Operator + TextVon(RechterOperand) + ")";
}

bool TOperatorTerm::Gleich(const PTerm& T) const
{
    // Equal trees have equal node counts, so most mismatches end here without descending. The null
    // test must come first because T is dereferenced.
    if (!T || T->Operationen != Operationen)
        return false;
    const auto* O = dynamic_cast<const TOperatorTerm*>(T.get());
    if (!O || O->Operator != Operator)
        return false;
    if (!LinkerOperand || !RechterOperand)
        return false;
    // Operands are compared by position: a+b is not Gleich to b+a.
    return LinkerOperand->Gleich(O->LinkerOperand) && RechterOperand->Gleich(O->RechterOperand);
}

long double TOperatorTerm::Auswerten(bool& Ok, long double X) const
{
    Ok = false;
    if (!LinkerOperand || !RechterOperand)
        return 0;
    // Each call overwrites its flag; with a single one, a defined right operand would hide an
    // undefined left one.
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
    // Recognises only a rational zero. With x replaced by 0, 1/x yields null, whereas 1/(x-x) is
    // built as 1/(0-0) and turns out undefined in Auswerten.
    if (Operator == '/' && R->IstNull())
        return nullptr;
    return std::make_shared<const TOperatorTerm>(L, R, Operator);
}

PTerm TOperatorTerm::Ersetze(const PTerm& Alt, const PTerm& Neu) const
{
    PTerm Ergebnis;
    // The whole term is tested before its operands, so the outermost match wins. Neu is not
    // searched again, which lets a be replaced by a+1 without endless recursion.
    if (Gleich(Alt))
        Ergebnis = Neu;
    else
        Ergebnis = std::make_shared<const TOperatorTerm>(
            LinkerOperand ? LinkerOperand->Ersetze(Alt, Neu) : nullptr,
            RechterOperand ? RechterOperand->Ersetze(Alt, Neu) : nullptr, Operator);
    return Ergebnis;
}

PTerm TOperatorTerm::Negativ() const
{
    // Dropping a factor or divisor of -1 negates the term, so negating (-1)*t gives back t. A left
    // -1 counts only in a product: removing it from (-1)/t would leave t instead of 1/t.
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
}

std::string TPotenz::BildeTermtext() const
{
    return "(" + TextVon(Argument) + "^" + BruchText(Exponent) + ")";
}

bool TPotenz::Gleich(const PTerm& T) const
{
    const auto* P = dynamic_cast<const TPotenz*>(T.get());
    // Exponents are compared by value, so x^(1/2) equals x^(2/4). GleichB throws on a zero
    // product, hence exponents must not be 0.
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
    // Only this branch accepts negative bases, and it goes by the stored denominator: (-3)^2 is 9,
    // but an exponent kept as 4/2 takes the logarithm branch below.
    if (Exponent.Nenner == 1) {
        // Multiplied out one factor at a time, as on paper; past a million
        // factors the loop would take too long and powl gives the same limit.
        const std::uint64_t N = Exponent.Zaehler < 0 ? 0 - static_cast<std::uint64_t>(Exponent.Zaehler)
                                                     : static_cast<std::uint64_t>(Exponent.Zaehler);
        // N was negated in unsigned arithmetic, where even the smallest 64-bit exponent has a
        // magnitude. For N = 0 the loop does not run and the result is 1.
        long double R = 1;
        if (N <= 1000000) {
            for (std::uint64_t I = 0; I < N; ++I)
                R *= V;
        } else {
            R = std::pow(V, static_cast<long double>(N));
        }
        // The reciprocal is taken last: 2^(-3) gives N = 3, R = 8 and finally 0.125. A zero R, as
        // from base 0, has no reciprocal.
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
    // The logarithm needs a positive base, so (-8)^(1/3) is undefined although a real cube root
    // exists. Base 0 is allowed only with a positive exponent, since 0^(-1/2) would divide by
    // zero.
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
    // Below the root only the base is searched; the exponent is a plain fraction, not a term.
    if (Gleich(Alt))
        Ergebnis = Neu;
    else
        Ergebnis = std::make_shared<const TPotenz>(Argument ? Argument->Ersetze(Alt, Neu) : nullptr, Exponent);
    return Ergebnis;
}

// ---------------------------------------------------------------- builders

PTerm Plus(PTerm A, PTerm B) { return std::make_shared<const TOperatorTerm>(std::move(A), std::move(B), '+'); }
PTerm Minus(PTerm A, PTerm B) { return std::make_shared<const TOperatorTerm>(std::move(A), std::move(B), '-'); }
PTerm Mal(PTerm A, PTerm B) { return std::make_shared<const TOperatorTerm>(std::move(A), std::move(B), '*'); }
PTerm Durch(PTerm A, PTerm B) { return std::make_shared<const TOperatorTerm>(std::move(A), std::move(B), '/'); }

// Neither reduces nor moves signs: a negative value needs its sign in Z, because BeginntNegativ
// looks only at the numerator.
PTerm RationaleZahl(std::int64_t Z, std::int64_t N)
{
    return std::make_shared<const TRationaleKonstante>(TBruch{Z, N});
}

// Zeichen is a set of characters, so "+-" matches a sum or a difference. A null T gives false.
bool IstOperator(const PTerm& T, const std::string& Zeichen)
{
    const auto* O = dynamic_cast<const TOperatorTerm*>(T.get());
    return O && Zeichen.find(O->Operator) != std::string::npos;
}

bool BeginntNegativ(const PTerm& T)
{
    if (const auto* R = dynamic_cast<const TRationaleKonstante*>(T.get()))
        return R->Bruchwert.Zaehler < 0;
    // The displayed text decides, not Zahl, because a derived constant may show its number
    // differently.
    if (const auto* Z = dynamic_cast<const TReelleKonstante*>(T.get()))
        return Z->Termtext().rfind('-', 0) == 0;
    // A product starts with its left factor, so ((-3)*a)*b is followed down to -3 and gives true.
    // A quotient is set with a bar, so its sign sits inside the numerator.
    if (const auto* O = dynamic_cast<const TOperatorTerm*>(T.get()))
        return O->Operator == '*' && BeginntNegativ(O->LinkerOperand);
    return false;
}
