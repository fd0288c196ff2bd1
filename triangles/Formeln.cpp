/*
 * Builds theorem applications as terms and evaluates them with the current values of their
 * quantities. Each builder hands its inputs, result and a small term-making function to Zwei or
 * Drei, which refuse null quantities and fill in the names; Nebenwinkel, with its single input,
 * does this itself. Ergebniswert later has Einsetzen replace the names by numbers and evaluates
 * that copy, while the term with the names stays for reuse. The order of a builder's arguments
 * decides their roles in the formula.
 */
#include "triangles/Formeln.h"

#include "output/Ausgabe.h"
#include "terms/Brueche.h"
#include "terms/Funktionen.h"
#include "terms/Termsatz.h"
#include "triangles/Notation.h"

#include <cmath>
#include <numbers>

namespace {

// A number as the formula shows it: as given (8,66, not 8,6600), an angle with °.
class TFormelzahl : public TReelleKonstante {
public:
    // Only the pointer is kept, so E must outlive the term; the callers here pass string literals.
    TFormelzahl(long double X, const char* E) : TReelleKonstante(X), Einheit(E) {}

protected:
    std::string BildeTermtext() const override { return WertText(Zahl) + Einheit; }

private:
    const char* Einheit;
};

PTerm Zahl(long double X, const char* Einheit = "")
{
    return std::make_shared<const TFormelzahl>(X, Einheit);
}

PTerm Grad(long double X)
{
    return Zahl(X, "°");
}

// The angles every drawing's formulas use, each made once: a term never
// changes, so one can stand in any number of formulas.
const PTerm& Gestreckt()
{
    static const PTerm T = Grad(180);
    return T;
}

const PTerm& Recht()
{
    static const PTerm T = Grad(90);
    return T;
}

// The right angle's mark stands in the formula as what it is, 90°.
PTerm Benannt(const PGroesse& G)
{
    // Einsetzen looks up its inputs through this function too, so what it searches for is the same
    // 90° that was put into the term.
    if (G->Name == ".")
        return Recht();
    return std::make_shared<TBenannteKonstante>(G->Name);
}

PTerm Quadrat(const PTerm& T)
{
    return std::make_shared<TPotenz>(T, BruchZwei);
}

PTerm Funktion(const std::string& Kennung, const PTerm& Argument)
{
    return std::make_shared<TStandardFunktion>(Kennung, Argument);
}

// Builders with two inputs; the term is built from the inputs' named constants.
// The ranks of TFormel::Rang.
constexpr int Grundlage = 0, Rechtwinklig = 1, Winkelfunktion = 2, Satz = 3;

template <class FTerm>
PFormel Zwei(const char* Name, int Rang, PGroesse A, PGroesse B, PGroesse C, FTerm Bilde)
{
    // C fills the unused fourth place, since the check takes four quantities.
    if (Unvollstaendig(A, B, C, C))
        return nullptr;
    // The null goes in third place because inputs are counted and then read from the front.
    auto F = std::make_shared<TFormel>(Name, Rang, A, B, nullptr, C);
    F->Term = Bilde(Benannt(A), Benannt(B));
    return F;
}

template <class FTerm>
PFormel Drei(const char* Name, int Rang, PGroesse A, PGroesse B, PGroesse C, PGroesse D, FTerm Bilde)
{
    if (Unvollstaendig(A, B, C, D))
        return nullptr;
    auto F = std::make_shared<TFormel>(Name, Rang, A, B, C, D);
    F->Term = Bilde(Benannt(A), Benannt(B), Benannt(C));
    return F;
}

} // namespace

TFormel::TFormel(const std::string& N, int R, PGroesse E1, PGroesse E2, PGroesse E3, PGroesse E)
    : Name(N), Rang(R), Eingaben{std::move(E1), std::move(E2), std::move(E3)}, Ergebnis(std::move(E))
{
    // The loops below read Eingaben[0] to Eingaben[Anzahl - 1]. A null between two inputs would
    // give Anzahl 2 and have index 1 dereferenced.
    Anzahl = 3;
    for (const auto& G : Eingaben)
        if (!G)
            --Anzahl;
}

bool TFormel::Anwendbar() const
{
    for (int I = 0; I < Anzahl; ++I)
        if (!Eingaben[I]->Bekannt)
            return false;
    return true;
}

void TFormel::Einsetzen()
{
    // Starts from Term each time, never from the last Eingesetzt, whose names are already gone.
    // With a = 3 and b = 4, a + b becomes 3 + b and then 3 + 4. Whether the inputs are known is
    // not checked here; Anwendbar answers that.
    PTerm T = Term;
    for (int I = 0; I < Anzahl; ++I) {
        const TGroesse& G = *Eingaben[I];
        T = T->Ersetze(Benannt(Eingaben[I]), Zahl(G.BekannterWert(), G.IstWinkel() ? "°" : ""));
    }
    Eingesetzt = T;
}

long double TFormel::Ergebniswert(bool& Ok)
{
    // Substituting first makes the result follow the inputs' present values, even if the formula
    // was applied before.
    Einsetzen();
    Ok = false;
    return Geglaettet(Eingesetzt->Auswerten(Ok, 0), Ergebnis->Figurwert);
}

std::string TFormel::Beschriftung() const
{
    // One input gives "Nebenwinkel auf α anwenden"; two are joined by "und" alone, and a comma
    // appears only with three.
    std::string B = Name + " auf ";
    for (int K = 0; K < Anzahl; ++K) {
        if (K > 0)
            B += K == Anzahl - 1 ? " und " : ", ";
        B += LesbarerName(Eingaben[K]->Name);
    }
    return B + " anwenden";
}

void SchreibeTerm(TAusgabe& K, const PTerm& T)
{
    std::unique_ptr<TFolie> F = AlsFolie(K.Canvas, T, static_cast<float>(K.Grundgroesse));
    // Without a typeset form the current line is left as it was.
    if (!F)
        return;
    // A fifth of the type size: 2.4 points at size 12.
    F->SetzeRechtsVon(0, PunkteInPixel(K.Canvas, 0.2 * K.Grundgroesse));
    K.FolieAusgeben(std::move(F));
}

bool Unvollstaendig(const PGroesse& A, const PGroesse& B, const PGroesse& C, const PGroesse& D)
{
    return !A || !B || !C || !D;
}

PFormel Summe(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Summe", Grundlage, A, B, C, [](PTerm X, PTerm Y) { return Plus(X, Y); });
}

PFormel Differenz(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Differenz", Grundlage, A, B, C, [](PTerm X, PTerm Y) { return Minus(X, Y); });
}

PFormel Winkelsumme(PGroesse A, PGroesse B, PGroesse C)
{
    // Inputs of 90° and 35° give 180° - 90° - 35° = 55°.
    return Zwei("Winkelsumme 180°", Grundlage, A, B, C,
                [](PTerm X, PTerm Y) { return Minus(Minus(Gestreckt(), X), Y); });
}

PFormel Nebenwinkel(PGroesse A, PGroesse B)
{
    if (Unvollstaendig(A, B, B, B))
        return nullptr;
    // Built directly because Zwei would insist on a second input.
    auto F = std::make_shared<TFormel>("Nebenwinkel", Grundlage, A, nullptr, nullptr, B);
    F->Term = Minus(Gestreckt(), Benannt(A));
    return F;
}

PFormel PythagorasHypotenuse(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Satz des Pythagoras", Rechtwinklig, A, B, C,
                [](PTerm X, PTerm Y) { return Funktion("sqrt", Plus(Quadrat(X), Quadrat(Y))); });
}

PFormel PythagorasKathete(PGroesse A, PGroesse B, PGroesse C)
{
    // A is the known leg and B the hypotenuse: 3 and 5 give 4. Swapped, the root would get a
    // negative argument.
    return Zwei("Satz des Pythagoras", Rechtwinklig, A, B, C,
                [](PTerm X, PTerm Y) { return Funktion("sqrt", Minus(Quadrat(Y), Quadrat(X))); });
}

PFormel HoehensatzHoehe(PGroesse A, PGroesse B, PGroesse C)
{
    // A and B are the two segments of the hypotenuse, in either order: 4 and 9 give 6.
    return Zwei("Höhensatz", Rechtwinklig, A, B, C, [](PTerm X, PTerm Y) { return Funktion("sqrt", Mal(X, Y)); });
}

PFormel HoehensatzAbschnitt(PGroesse A, PGroesse B, PGroesse C)
{
    // A is the altitude, B the known segment: 6 and 4 give 36 / 4 = 9.
    return Zwei("Höhensatz", Rechtwinklig, A, B, C, [](PTerm X, PTerm Y) { return Durch(Quadrat(X), Y); });
}

PFormel KathetensatzKathete(PGroesse A, PGroesse B, PGroesse C)
{
    // A and B are the hypotenuse and the segment next to the leg, in either order: 5 and 3.2 give
    // 4.
    return Zwei("Kathetensatz", Rechtwinklig, A, B, C, [](PTerm X, PTerm Y) { return Funktion("sqrt", Mal(X, Y)); });
}

PFormel KathetensatzHypotenuse(PGroesse A, PGroesse B, PGroesse C)
{
    // B is the segment next to leg A: 4 and 3.2 give 16 / 3.2 = 5.
    return Zwei("Kathetensatz", Rechtwinklig, A, B, C, [](PTerm X, PTerm Y) { return Durch(Quadrat(X), Y); });
}

PFormel KathetensatzAbschnitt(PGroesse A, PGroesse B, PGroesse C)
{
    // The same quotient as for the hypotenuse, but here B is the hypotenuse: 4 and 5 give 3.2.
    return Zwei("Kathetensatz", Rechtwinklig, A, B, C, [](PTerm X, PTerm Y) { return Durch(Quadrat(X), Y); });
}

PFormel SinusGegenkathete(PGroesse A, PGroesse B, PGroesse C)
{
    // The angle comes first, then the hypotenuse: 30° and 10 give 5.
    return Zwei("Sinusfunktion", Winkelfunktion, A, B, C, [](PTerm X, PTerm Y) { return Mal(Y, Funktion("sin", X)); });
}

PFormel SinusHypotenuse(PGroesse A, PGroesse B, PGroesse C)
{
    // B is the leg opposite angle A: 30° and 5 give 10.
    return Zwei("Sinusfunktion", Winkelfunktion, A, B, C, [](PTerm X, PTerm Y) { return Durch(Y, Funktion("sin", X)); });
}

PFormel SinusWinkel(PGroesse A, PGroesse B, PGroesse C)
{
    // A is the opposite leg and B the hypotenuse: 5 and 10 give 30°.
    return Zwei("Sinusfunktion", Winkelfunktion, A, B, C, [](PTerm X, PTerm Y) { return Funktion("arcsin", Durch(X, Y)); });
}

PFormel CosinusAnkathete(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Kosinusfunktion", Winkelfunktion, A, B, C, [](PTerm X, PTerm Y) { return Mal(Y, Funktion("cos", X)); });
}

PFormel CosinusHypotenuse(PGroesse A, PGroesse B, PGroesse C)
{
    // B is the leg adjacent to angle A: 60° and 5 give 10.
    return Zwei("Kosinusfunktion", Winkelfunktion, A, B, C, [](PTerm X, PTerm Y) { return Durch(Y, Funktion("cos", X)); });
}

PFormel CosinusWinkel(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Kosinusfunktion", Winkelfunktion, A, B, C,
                [](PTerm X, PTerm Y) { return Funktion("arccos", Durch(X, Y)); });
}

PFormel TangensGegenkathete(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Tangensfunktion", Winkelfunktion, A, B, C, [](PTerm X, PTerm Y) { return Mal(Y, Funktion("tan", X)); });
}

PFormel TangensAnkathete(PGroesse A, PGroesse B, PGroesse C)
{
    // B is the leg opposite angle A; in TangensGegenkathete it is the adjacent one.
    return Zwei("Tangensfunktion", Winkelfunktion, A, B, C, [](PTerm X, PTerm Y) { return Durch(Y, Funktion("tan", X)); });
}

PFormel TangensWinkel(PGroesse A, PGroesse B, PGroesse C)
{
    // The quotient is B / A, unlike in the sine and cosine versions: the adjacent leg comes first,
    // the opposite leg second.
    return Zwei("Tangensfunktion", Winkelfunktion, A, B, C,
                [](PTerm X, PTerm Y) { return Funktion("arctan", Durch(Y, X)); });
}

PFormel SinussatzSeite(PGroesse A, PGroesse B, PGroesse C, PGroesse D)
{
    // Side A lies opposite angle B, and angle C opposite the result: 5, 30° and 90° give 5 * 1 /
    // 0.5 = 10.
    return Drei("Sinussatz", Satz, A, B, C, D, [](PTerm X, PTerm Y, PTerm Z) {
        return Mal(X, Durch(Funktion("sin", Z), Funktion("sin", Y)));
    });
}

PFormel SinussatzWinkel(PGroesse A, PGroesse B, PGroesse C, PGroesse D)
{
    // The arcsine gives the acute angle; where the figure's angle is obtuse,
    // its supplement is the one that holds.
    const bool Stumpf = D && D->Figurwert && *D->Figurwert > 90;
    // The choice is made once, from the figure's value at building time. Inputs 5, 30° and 8 give
    // arcsin 0.8, about 53.13°, or about 126.87° in an obtuse figure.
    auto F = Drei("Sinussatz", Satz, A, B, C, D, [Stumpf](PTerm X, PTerm Y, PTerm Z) {
        PTerm Bogen = Funktion("arcsin", Mal(Durch(Funktion("sin", Y), X), Z));
        return Stumpf ? Minus(Gestreckt(), Bogen) : Bogen;
    });
    // Drei returns null when a quantity is missing, so the mark can only be set after this check.
    if (F)
        F->SinussatzFuerWinkel = true;
    return F;
}

PFormel CosinussatzSeite(PGroesse A, PGroesse B, PGroesse C, PGroesse D)
{
    // C is the angle between sides A and B: 5, 8 and 60° give the root of 25 + 64 - 40 = 49, which
    // is 7.
    return Drei("Kosinussatz", Satz, A, B, C, D, [](PTerm X, PTerm Y, PTerm Z) {
        return Funktion("sqrt", Minus(Plus(Quadrat(X), Quadrat(Y)),
                                      Mal(Mal(KonstZwei, Mal(X, Y)), Funktion("cos", Z))));
    });
}

PFormel CosinussatzWinkel(PGroesse A, PGroesse B, PGroesse C, PGroesse D)
{
    // C is the side opposite the result: 5, 8 and 7 give arccos(40 / 80) = 60°. The arccosine
    // covers 0° to 180°, so obtuse angles need no supplement as in SinussatzWinkel.
    return Drei("Kosinussatz", Satz, A, B, C, D, [](PTerm X, PTerm Y, PTerm Z) {
        return Funktion("arccos",
                        Durch(Minus(Plus(Quadrat(X), Quadrat(Y)), Quadrat(Z)), Mal(KonstZwei, Mal(X, Y))));
    });
}
