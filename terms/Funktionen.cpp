#include "terms/Funktionen.h"


#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

bool Bekannt(const std::string& K)
{
    static const char* const Kennungen[] = {"abs", "sin", "cos", "tan", "cot", "exp",
                                            "ln", "sqrt", "arcsin", "arccos", "arctan"};
    for (const char* N : Kennungen)
        if (K == N)
            return true;
    return false;
}

long double Grad(long double Bogen) { return Bogen / Pi * 180; }

// A sine or cosine that is +-1 in exact arithmetic (a right angle found through
// the law of sines) may come out a few units of the last place beyond it; such
// a value is taken as +-1 rather than reported as undefined. 1.0000001 stays
// out of range.
long double AufEinsGerundet(long double V)
{
    constexpr long double Toleranz = 64 * LDBL_EPSILON;
    if (V > 1 && V - 1 <= Toleranz)
        return 1;
    if (V < -1 && -1 - V <= Toleranz)
        return -1;
    return V;
}

} // namespace

TStandardFunktion::TStandardFunktion(const std::string& K, PTerm A)
{
    Kennung = ErsteZeichen(K, 8);
    Argument = std::move(A);
    Operationen = (Argument ? Argument->Operationen : 0) + 1;
}

std::string TStandardFunktion::BildeTermtext() const
{
    return Kennung + "(" + (Argument ? Argument->Termtext() : std::string()) + ")";
}

bool TStandardFunktion::Gleich(const PTerm& T) const
{
    const auto* F = dynamic_cast<const TStandardFunktion*>(T.get());
    if (!F || F->Kennung != Kennung)
        return false;
    return Argument && Argument->Gleich(F->Argument);
}

long double TStandardFunktion::Auswerten(bool& Ok, long double X) const
{
    Ok = false;
    // An identifier outside the table has no value; the caller reports it
    // like any other undefined value.
    if (!Bekannt(Kennung) || !Argument)
        return 0;
    long double V = Argument->Auswerten(Ok, X);
    if (!Ok)
        return 0;
    const long double D = V / 180 * Pi;
    long double W = 0;
    if (Kennung == "abs") {
        W = std::fabs(V);
    } else if (Kennung == "sin") {
        W = std::sin(D);
    } else if (Kennung == "cos") {
        W = std::cos(D);
    } else if (Kennung == "tan") {
        const long double T = V / 90;
        if (T == std::nearbyint(T) && std::fmod(T, 2.0L) != 0) {
            Ok = false;
            return 0;
        }
        W = std::tan(D);
    } else if (Kennung == "cot") {
        const long double T = V / 180;
        if (T == std::nearbyint(T)) {
            Ok = false;
            return 0;
        }
        W = 1 / std::tan(D);
    } else if (Kennung == "exp") {
        W = std::exp(V);
    } else if (Kennung == "ln") {
        Ok = V > 0;
        if (!Ok)
            return 0;
        W = std::log(V);
    } else if (Kennung == "sqrt") {
        Ok = V >= 0;
        if (!Ok)
            return 0;
        W = std::sqrt(V);
    } else if (Kennung == "arcsin") {
        V = AufEinsGerundet(V);
        Ok = -1 <= V && V <= 1;
        if (!Ok)
            return 0;
        if (V == 1)
            W = 90;
        else if (V == -1)
            W = -90;
        else
            W = Grad(std::atan2(V / std::sqrt(1 - V * V), 1.0L));
    } else if (Kennung == "arccos") {
        V = AufEinsGerundet(V);
        Ok = -1 <= V && V <= 1;
        if (!Ok)
            return 0;
        if (V == 0)
            W = 90;
        else {
            W = Grad(std::atan2(std::sqrt(1 - V * V) / V, 1.0L));
            if (V < 0)
                W += 180;
        }
    } else { // arctan
        W = Grad(std::atan2(V, 1.0L));
    }
    // A result beyond the extended range (exp of a large value) has no value.
    if (!std::isfinite(W)) {
        Ok = false;
        return 0;
    }
    return W;
}

PTerm TStandardFunktion::ErsetzeVariable(const PTerm& T) const
{
    if (!Argument)
        return nullptr;
    PTerm A = Argument->ErsetzeVariable(T);
    if (!A)
        return nullptr;
    return std::make_shared<const TStandardFunktion>(Kennung, A);
}

PTerm TStandardFunktion::Ersetze(const PTerm& Alt, const PTerm& Neu) const
{
    PTerm Ergebnis;
    if (Gleich(Alt))
        Ergebnis = Neu;
    else
        Ergebnis = std::make_shared<const TStandardFunktion>(Kennung, Argument ? Argument->Ersetze(Alt, Neu) : nullptr);
    return Ergebnis;
}
