#pragma once
// Symbolic terms: constants, the variable, operator terms and powers.
//
// Terms are immutable and shared: every handle is a PTerm, no term owns its
// subterms exclusively, and no operation changes a term. Create terms with
// std::make_shared (or the builders below), never on the stack: Ersetze and
// ErsetzeVariable hand back the term itself.
//
// The virtual operations, in this order: Gleich, Auswerten, ErsetzeVariable,
// IstNull, Ersetze, Negativ. The typeset form is written by AlsFolie
// (terms/Termsatz), one writer over the whole tree.

#include "terms/Brueche.h"

#include <cstdint>
#include <memory>
#include <string>

class TTerm;
using PTerm = std::shared_ptr<const TTerm>;

class TTerm : public std::enable_shared_from_this<TTerm> {
public:
    virtual ~TTerm() = default;

    std::string Kennung; // at most 8 characters (code points); a real constant keeps none
    int Operationen = 0; // operator and function nodes in the term

    // The linear form, e.g. "((-1)*a)". Made on first use and kept: most
    // terms are never shown, and a number's text costs a formatting.
    const std::string& Termtext() const;

    // Structural equality with T (false for a null T).
    virtual bool Gleich(const PTerm& T) const = 0;
    // The value with the variable set to X; Ok tells whether it is defined
    // (the result is 0 when it is not).
    virtual long double Auswerten(bool& Ok, long double X) const = 0;
    // The term with the variable replaced by T; null when a divisor
    // would become the zero constant.
    virtual PTerm ErsetzeVariable(const PTerm& T) const = 0;
    // True only for a rational constant with numerator 0.
    virtual bool IstNull() const;
    // Every subterm Gleich to Alt replaced by Neu (Neu itself is inserted).
    virtual PTerm Ersetze(const PTerm& Alt, const PTerm& Neu) const;
    // The negated term.
    virtual PTerm Negativ() const;

protected:
    PTerm Selbst() const { return shared_from_this(); }
    // The linear form, from the operands' forms.
    virtual std::string BildeTermtext() const = 0;

private:
    mutable std::string Text;
    mutable bool TextGebildet = false;
};

class TKonstante : public TTerm {
public:
    PTerm ErsetzeVariable(const PTerm& T) const override;
};

class TRationaleKonstante : public TKonstante {
public:
    explicit TRationaleKonstante(const TBruch& B);
    TBruch Bruchwert;

    bool Gleich(const PTerm& T) const override;
    long double Auswerten(bool& Ok, long double X) const override;
    bool IstNull() const override;
    PTerm Negativ() const override;

protected:
    std::string BildeTermtext() const override;
};

class TReelleKonstante : public TKonstante {
public:
    explicit TReelleKonstante(long double X);
    long double Zahl;

    bool Gleich(const PTerm& T) const override;
    long double Auswerten(bool& Ok, long double X) const override;

protected:
    // The number in full (ZahlText); a derived constant may show it otherwise.
    std::string BildeTermtext() const override;
};

class TBenannteKonstante : public TKonstante {
public:
    explicit TBenannteKonstante(const std::string& Name);

    bool Gleich(const PTerm& T) const override;
    long double Auswerten(bool& Ok, long double X) const override;

protected:
    std::string BildeTermtext() const override;
};

class TVariable : public TTerm {
public:
    TVariable();

    bool Gleich(const PTerm& T) const override;
    long double Auswerten(bool& Ok, long double X) const override;
    PTerm ErsetzeVariable(const PTerm& T) const override;

protected:
    std::string BildeTermtext() const override;
};

class TOperatorTerm : public TTerm {
public:
    TOperatorTerm(PTerm Links, PTerm Rechts, char Op);
    PTerm LinkerOperand;
    PTerm RechterOperand;
    char Operator; // '+', '-', '*' or '/'

    bool Gleich(const PTerm& T) const override;
    long double Auswerten(bool& Ok, long double X) const override;
    PTerm ErsetzeVariable(const PTerm& T) const override;
    PTerm Ersetze(const PTerm& Alt, const PTerm& Neu) const override;
    PTerm Negativ() const override;

protected:
    std::string BildeTermtext() const override;
};

// A function applied to one argument.
class TFunktion : public TTerm {
public:
    PTerm Argument;
};

class TPotenz : public TFunktion {
public:
    TPotenz(PTerm Basis, const TBruch& E);
    TBruch Exponent;

    bool Gleich(const PTerm& T) const override;
    long double Auswerten(bool& Ok, long double X) const override;
    PTerm ErsetzeVariable(const PTerm& T) const override;
    PTerm Ersetze(const PTerm& Alt, const PTerm& Neu) const override;

protected:
    std::string BildeTermtext() const override;
};

// Builders of the theorem formulas.
PTerm Plus(PTerm A, PTerm B);
PTerm Minus(PTerm A, PTerm B);
PTerm Mal(PTerm A, PTerm B);
PTerm Durch(PTerm A, PTerm B);
PTerm RationaleZahl(std::int64_t Z, std::int64_t N);

// T is an operator term whose operator is one of the characters of Zeichen.
bool IstOperator(const PTerm& T, const std::string& Zeichen);
// The typeset form of T begins with a minus sign.
bool BeginntNegativ(const PTerm& T);

// The first N code points of Text.
std::string ErsteZeichen(const std::string& Text, int N);

// The one variable letter.
extern const char VariablenZeichen;

// Shared constants of the theorems and the typesetting, created at start.
extern const PTerm KonstEins;
extern const PTerm KonstMinusEins;
extern const PTerm KonstZwei;
extern const PTerm VariableX;
