// Term trees built from the bytes by a small stack machine (constants, the
// variable, the four operators, powers, the standard functions). For each tree:
// it equals itself; putting a number in for the variable gives the value the
// tree has at that number, defined exactly when it is defined there; the
// negated tree has the negated value; the typeset form can be built, measured
// and drawn; the linear text has balanced brackets.
#include "fuzz/FuzzPruefung.h"
#include "terms/Funktionen.h"
#include "terms/Terme.h"
#include "terms/Termsatz.h"
#include "typeset/folienT.h"
#include "tests/support/TestCanvas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Bounds the commands read, not the nodes made: a command that finds too few operands still
// counts. Each command adds at most one level of nesting, so this also limits how deep the
// recursive calls on a tree can go.
constexpr std::size_t MaxKnoten = 200;

// Borrows the input bytes, which must outlive it. Reading past the end gives 0, so a command cut
// off at the end of the input still gets its operands.
class TLeser {
public:
    TLeser(const std::uint8_t* D, std::size_t N) : Daten(D), Groesse(N) {}
    bool Ende() const { return Pos >= Groesse; }
    std::uint8_t Byte() { return Pos < Groesse ? Daten[Pos++] : 0; }
    // Reads the byte as signed, -128 to 127: 0xFF gives -1.
    std::int64_t Klein() { return static_cast<std::int8_t>(Byte()); }

private:
    const std::uint8_t* Daten;
    std::size_t Groesse;
    std::size_t Pos = 0;
};

// Reads postfix commands: the bytes 2, 2, 4, 0 push the variable twice and join both with "+".
// Gives null if nothing was pushed.
PTerm Baue(TLeser& L)
{
    // The modulus 11 in case 7 must match the number of names here.
    static const char* const Funktionen[] = {"abs", "sin", "cos", "tan", "cot", "exp", "ln", "sqrt",
                                             "arcsin", "arccos", "arctan"};
    std::vector<PTerm> Stapel;
    std::size_t Knoten = 0;
    while (!L.Ende() && Knoten < MaxKnoten) {
        const std::uint8_t Befehl = L.Byte();
        ++Knoten;
        switch (Befehl % 8) {
        case 0: {
            // Read in its own statement because the order in which function arguments are
            // evaluated is unspecified; the same bytes must give the same tree with any compiler.
            // The bytes 0, 2, 3 give 3/2.
            std::int64_t Nenner = L.Klein();
            Stapel.push_back(RationaleZahl(L.Klein(), Nenner == 0 ? 1 : Nenner));
            break;
        }
        case 1:
            // Eighths are exact in binary, so the constant itself carries no rounding.
            Stapel.push_back(std::make_shared<TReelleKonstante>(static_cast<long double>(L.Klein()) / 8));
            break;
        case 2:
            Stapel.push_back(VariableX);
            break;
        case 3:
            Stapel.push_back(std::make_shared<TBenannteKonstante>(L.Byte() % 2 ? "pi" : "e"));
            break;
        case 4:
        case 5:
            // With fewer than two operands the operator byte is not consumed either; it becomes
            // the next command.
            if (Stapel.size() >= 2) {
                // The right operand was pushed last, so it comes off first; this matters for "-"
                // and "/".
                PTerm R = Stapel.back();
                Stapel.pop_back();
                PTerm Li = Stapel.back();
                Stapel.pop_back();
                const char Op = "+-*/"[L.Byte() % 4];
                // Command 4 makes the plain operator node, command 5 goes through the builder
                // functions, so both ways of making a term are tested.
                Stapel.push_back(Befehl % 8 == 4 ? std::make_shared<TOperatorTerm>(Li, R, Op)
                                 : Op == '+'      ? Plus(Li, R)
                                 : Op == '-'      ? Minus(Li, R)
                                 : Op == '*'      ? Mal(Li, R)
                                                  : Durch(Li, R));
            }
            break;
        case 6:
            if (!Stapel.empty()) {
                // The denominator is 1 to 4, never 0, and the numerator -8 to 8, as % keeps the
                // sign: the bytes 6, 1, 0xFD give the exponent -3/2.
                std::int64_t Nenner = L.Byte() % 4 + 1;
                Stapel.back() = std::make_shared<TPotenz>(Stapel.back(), TBruch{L.Klein() % 9, Nenner});
            }
            break;
        case 7:
            if (!Stapel.empty())
                Stapel.back() = std::make_shared<TStandardFunktion>(Funktionen[L.Byte() % 11], Stapel.back());
            break;
        }
    }
    // Terms left below the top are dropped.
    return Stapel.empty() ? nullptr : Stapel.back();
}

// The tolerance is absolute up to magnitude 1 and relative above: at 1000 it is 1e-9. A NaN on
// either side fails.
bool Nahe(long double A, long double B)
{
    return std::fabs(A - B) <= 1e-12L * std::fmax(1.0L, std::fmax(std::fabs(A), std::fabs(B)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse)
{
    TLeser L(Daten, Groesse);
    PTerm T;
    try {
        T = Baue(L);
    } catch (const EIntUeberlauf&) {
        return 0; // a builder's fraction left the 64-bit range: refused as documented
    }
    if (!T)
        return 0;

    try {
        // A failed check aborts rather than throws, so the handlers below cannot hide it.
        FuzzPruefe(T->Gleich(T), "Term ungleich sich selbst: " + T->Termtext());
    } catch (const EIntUeberlauf&) {
    } catch (const EAssertion&) {
    }

    int Tiefe = 0;
    for (const char Z : T->Termtext()) {
        // Checked after every character, so ")(" fails although its sum is 0.
        Tiefe += Z == '(' ? 1 : Z == ')' ? -1 : 0;
        FuzzPruefe(Tiefe >= 0, "Klammern im Termtext: " + T->Termtext());
    }
    FuzzPruefe(Tiefe == 0, "Klammern im Termtext: " + T->Termtext());

    for (const long double X : {0.0L, 1.5L, -2.0L, 30.0L}) {
        bool Ok = false;
        const long double Wert = T->Auswerten(Ok, X);
        FuzzPruefe(!Ok || std::isfinite(Wert), "unendlicher Wert gilt als definiert: " + T->Termtext());

        const PTerm Eingesetzt = T->ErsetzeVariable(std::make_shared<TReelleKonstante>(X));
        if (Eingesetzt) {
            bool OkE = false;
            // 123 is none of the values tested, so a variable left in the tree shows up as a
            // different value.
            const long double WertE = Eingesetzt->Auswerten(OkE, 123.0L);
            FuzzPruefe(OkE == Ok, "eingesetzt anders definiert: " + T->Termtext());
            FuzzPruefe(!Ok || Nahe(Wert, WertE), "eingesetzt anderer Wert: " + T->Termtext());
        }

        const PTerm Negiert = T->Negativ();
        FuzzPruefe(Negiert != nullptr, "kein negierter Term: " + T->Termtext());
        bool OkN = false;
        const long double WertN = Negiert->Auswerten(OkN, X);
        FuzzPruefe(OkN == Ok, "negiert anders definiert: " + T->Termtext() + " / " + Negiert->Termtext());
        FuzzPruefe(!Ok || Nahe(-Wert, WertN), "negiert nicht der negierte Wert: " + T->Termtext());
    }

    TTestCanvas Canvas(64, 32);
    const auto F = AlsFolie(Canvas, T, 10);
    FuzzPruefe(F != nullptr, "keine Folie: " + T->Termtext());
    Canvas.MoveTo(5, 20);
    // Nothing drawn is compared; the calls only have to run through.
    F->Darstellen(Canvas);
    FolienBaum(*F);
    return 0;
}
