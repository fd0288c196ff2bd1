#pragma once
// Standard functions of one argument, angles in degrees:
// abs, sin, cos, tan, cot, exp, ln, sqrt, arcsin, arccos, arctan.

#include "terms/Terme.h"

#include <string>

class TStandardFunktion : public TFunktion {
public:
    // Any identifier is accepted; an unknown one is reported when evaluated.
    TStandardFunktion(const std::string& Kennung, PTerm Argument);

    bool Gleich(const PTerm& T) const override;
    long double Auswerten(bool& Ok, long double X) const override;
    PTerm ErsetzeVariable(const PTerm& T) const override;
    PTerm Ersetze(const PTerm& Alt, const PTerm& Neu) const override;

protected:
    std::string BildeTermtext() const override;
};
