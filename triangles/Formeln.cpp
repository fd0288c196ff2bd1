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
template <class FTerm>
PFormel Zwei(const char* Name, PGroesse A, PGroesse B, PGroesse C, FTerm Bilde)
{
    if (Unvollstaendig(A, B, C, C))
        return nullptr;
    auto F = std::make_shared<TFormel>(Name, A, B, nullptr, C);
    F->Term = Bilde(Benannt(A), Benannt(B));
    return F;
}

template <class FTerm>
PFormel Drei(const char* Name, PGroesse A, PGroesse B, PGroesse C, PGroesse D, FTerm Bilde)
{
    if (Unvollstaendig(A, B, C, D))
        return nullptr;
    auto F = std::make_shared<TFormel>(Name, A, B, C, D);
    F->Term = Bilde(Benannt(A), Benannt(B), Benannt(C));
    return F;
}

} // namespace

TFormel::TFormel(const std::string& N, PGroesse E1, PGroesse E2, PGroesse E3, PGroesse E)
    : Name(N), Eingaben{std::move(E1), std::move(E2), std::move(E3)}, Ergebnis(std::move(E))
{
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
    PTerm T = Term;
    for (int I = 0; I < Anzahl; ++I) {
        const TGroesse& G = *Eingaben[I];
        T = T->Ersetze(Benannt(Eingaben[I]), Zahl(G.BekannterWert(), G.IstWinkel() ? "°" : ""));
    }
    Eingesetzt = T;
}

long double TFormel::Ergebniswert(bool& Ok)
{
    Einsetzen();
    Ok = false;
    return Geglaettet(Eingesetzt->Auswerten(Ok, 0), Ergebnis->Figurwert);
}

void TFormel::SchreibeAnsatz(TAusgabe& K)
{
    Einsetzen();
    Ergebnis->SchreibeName(K);
    K.Schreibe(" = ");
    SchreibeTerm(K, Term);
    K.Schreibe(" = ");
    SchreibeTerm(K, Eingesetzt);
}

bool TFormel::Anwenden(TAusgabe& K)
{
    const bool NameGeschrieben = Ergebnis->Geschrieben;
    SchreibeAnsatz(K);
    bool Ok = false;
    const long double V = Ergebniswert(Ok);
    if (Ok) {
        bool Genau = false;
        const std::string Text = WertText(V, Genau);
        K.Schreibe(Genau ? " = " : " ≈ ");
        K.Schreibe(Text + Einheit(*Ergebnis));
    } else {
        K.Schreibe(" = ");
        K.Schreibe("nicht definiert");
    }
    K.SchreibeZeile("  (" + Name + ")");
    if (Ok) {
        Ergebnis->SetzeWert(V);
        if (SinussatzFuerWinkel)
            SchreibeZweitesDreieck(K, V);
    } else {
        Ergebnis->Geschrieben = NameGeschrieben; // another try writes the name again
    }
    return Ok;
}

std::string TFormel::Beschriftung() const
{
    std::string B = Name + " auf ";
    for (int K = 0; K < Anzahl; ++K) {
        if (K > 0)
            B += K == Anzahl - 1 ? " und " : ", ";
        B += LesbarerName(Eingaben[K]->Name);
    }
    return B + " anwenden";
}

void TFormel::SchreibeZweitesDreieck(TAusgabe& K, long double Gewaehlt) const
{
    constexpr long double Pi = std::numbers::pi_v<long double>;
    const long double Seite = Eingaben[0]->Wert, Winkel = Eingaben[1]->Wert, Gegenseite = Eingaben[2]->Wert;
    const long double Sinus = Gegenseite * std::sin(Winkel * Pi / 180) / Seite;
    if (!(Sinus > 0 && Sinus < 1))
        return;
    // The two angles of this sine add up to 180°: the other one is exact
    // where the chosen one is.
    const long double Anderer = 180 - Gewaehlt;
    // The other angle fits when it leaves room for a third one; near 90° the
    // two are one and the same triangle.
    if (!(Winkel + Anderer < 180 - 1e-9L) || std::fabs(Anderer - Gewaehlt) < 1e-6L)
        return;
    K.Schreibe("Auch ");
    K.Schreibe(LesbarerName(Ergebnis->Name));
    // "=" or "≈" by the same rule as the lines.
    bool Genau = false;
    const std::string Text = WertText(Anderer, Genau);
    K.Schreibe((Genau ? " = " : " ≈ ") + Text + "° passt zu diesen Werten; die Figur entscheidet.");
    K.NeueZeile();
}

void SchreibeTerm(TAusgabe& K, const PTerm& T)
{
    std::unique_ptr<TFolie> F = AlsFolie(K.Canvas, T, static_cast<float>(K.Grundgroesse));
    if (!F)
        return;
    F->SetzeRechtsVon(0, PunkteInPixel(K.Canvas, 0.2 * K.Grundgroesse));
    K.FolieAusgeben(std::move(F));
}

bool Unvollstaendig(const PGroesse& A, const PGroesse& B, const PGroesse& C, const PGroesse& D)
{
    return !A || !B || !C || !D;
}

PFormel Summe(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Summe", A, B, C, [](PTerm X, PTerm Y) { return Plus(X, Y); });
}

PFormel Differenz(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Differenz", A, B, C, [](PTerm X, PTerm Y) { return Minus(X, Y); });
}

PFormel Winkelsumme(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Winkelsumme 180°", A, B, C,
                [](PTerm X, PTerm Y) { return Minus(Minus(Gestreckt(), X), Y); });
}

PFormel Nebenwinkel(PGroesse A, PGroesse B)
{
    if (Unvollstaendig(A, B, B, B))
        return nullptr;
    auto F = std::make_shared<TFormel>("Nebenwinkel", A, nullptr, nullptr, B);
    F->Term = Minus(Gestreckt(), Benannt(A));
    return F;
}

PFormel PythagorasHypotenuse(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Satz des Pythagoras", A, B, C,
                [](PTerm X, PTerm Y) { return Funktion("sqrt", Plus(Quadrat(X), Quadrat(Y))); });
}

PFormel PythagorasKathete(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Satz des Pythagoras", A, B, C,
                [](PTerm X, PTerm Y) { return Funktion("sqrt", Minus(Quadrat(Y), Quadrat(X))); });
}

PFormel HoehensatzHoehe(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Höhensatz", A, B, C, [](PTerm X, PTerm Y) { return Funktion("sqrt", Mal(X, Y)); });
}

PFormel HoehensatzAbschnitt(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Höhensatz", A, B, C, [](PTerm X, PTerm Y) { return Durch(Quadrat(X), Y); });
}

PFormel KathetensatzKathete(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Kathetensatz", A, B, C, [](PTerm X, PTerm Y) { return Funktion("sqrt", Mal(X, Y)); });
}

PFormel KathetensatzHypotenuse(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Kathetensatz", A, B, C, [](PTerm X, PTerm Y) { return Durch(Quadrat(X), Y); });
}

PFormel KathetensatzAbschnitt(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Kathetensatz", A, B, C, [](PTerm X, PTerm Y) { return Durch(Quadrat(X), Y); });
}

PFormel SinusGegenkathete(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Sinusfunktion", A, B, C, [](PTerm X, PTerm Y) { return Mal(Y, Funktion("sin", X)); });
}

PFormel SinusHypotenuse(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Sinusfunktion", A, B, C, [](PTerm X, PTerm Y) { return Durch(Y, Funktion("sin", X)); });
}

PFormel SinusWinkel(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Sinusfunktion", A, B, C, [](PTerm X, PTerm Y) { return Funktion("arcsin", Durch(X, Y)); });
}

PFormel CosinusAnkathete(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Kosinusfunktion", A, B, C, [](PTerm X, PTerm Y) { return Mal(Y, Funktion("cos", X)); });
}

PFormel CosinusHypotenuse(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Kosinusfunktion", A, B, C, [](PTerm X, PTerm Y) { return Durch(Y, Funktion("cos", X)); });
}

PFormel CosinusWinkel(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Kosinusfunktion", A, B, C,
                [](PTerm X, PTerm Y) { return Funktion("arccos", Durch(X, Y)); });
}

PFormel TangensGegenkathete(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Tangensfunktion", A, B, C, [](PTerm X, PTerm Y) { return Mal(Y, Funktion("tan", X)); });
}

PFormel TangensAnkathete(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Tangensfunktion", A, B, C, [](PTerm X, PTerm Y) { return Durch(Y, Funktion("tan", X)); });
}

PFormel TangensWinkel(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Tangensfunktion", A, B, C,
                [](PTerm X, PTerm Y) { return Funktion("arctan", Durch(Y, X)); });
}

PFormel SinussatzSeite(PGroesse A, PGroesse B, PGroesse C, PGroesse D)
{
    return Drei("Sinussatz", A, B, C, D, [](PTerm X, PTerm Y, PTerm Z) {
        return Mal(X, Durch(Funktion("sin", Z), Funktion("sin", Y)));
    });
}

PFormel SinussatzWinkel(PGroesse A, PGroesse B, PGroesse C, PGroesse D)
{
    // The arcsine gives the acute angle; where the figure's angle is obtuse,
    // its supplement is the one that holds.
    const bool Stumpf = D && D->Figurwert && *D->Figurwert > 90;
    auto F = Drei("Sinussatz", A, B, C, D, [Stumpf](PTerm X, PTerm Y, PTerm Z) {
        PTerm Bogen = Funktion("arcsin", Mal(Durch(Funktion("sin", Y), X), Z));
        return Stumpf ? Minus(Gestreckt(), Bogen) : Bogen;
    });
    if (F)
        F->SinussatzFuerWinkel = true;
    return F;
}

PFormel CosinussatzSeite(PGroesse A, PGroesse B, PGroesse C, PGroesse D)
{
    return Drei("Kosinussatz", A, B, C, D, [](PTerm X, PTerm Y, PTerm Z) {
        return Funktion("sqrt", Minus(Plus(Quadrat(X), Quadrat(Y)),
                                      Mal(Mal(KonstZwei, Mal(X, Y)), Funktion("cos", Z))));
    });
}

PFormel CosinussatzWinkel(PGroesse A, PGroesse B, PGroesse C, PGroesse D)
{
    return Drei("Kosinussatz", A, B, C, D, [](PTerm X, PTerm Y, PTerm Z) {
        return Funktion("arccos",
                        Durch(Minus(Plus(Quadrat(X), Quadrat(Y)), Quadrat(Z)), Mal(KonstZwei, Mal(X, Y))));
    });
}
