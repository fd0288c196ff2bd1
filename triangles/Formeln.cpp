#include "triangles/Formeln.h"

#include "output/Ausgabe.h"
#include "terms/Brueche.h"
#include "terms/Funktionen.h"
#include "terms/Termsatz.h"

namespace {

PTerm Benannt(const PGroesse& G)
{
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

PTerm Zahl(long double X)
{
    return std::make_shared<TReelleKonstante>(X);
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
    for (int I = 0; I < Anzahl; ++I)
        T = T->Ersetze(Benannt(Eingaben[I]), Zahl(Eingaben[I]->BekannterWert()));
    Eingesetzt = T;
}

bool TFormel::Anwenden()
{
    Einsetzen();
    const bool NameGeschrieben = Ergebnis->Geschrieben;
    Ergebnis->SchreibeName();
    Schreibe(" = ");
    SchreibeTerm(Term);
    Schreibe(" = ");
    SchreibeTerm(Eingesetzt);
    Schreibe(" = ");
    bool Ok = false;
    const long double V = Eingesetzt->Auswerten(Ok, 0);
    if (Ok)
        Schreibe(V);
    else
        Schreibe("nicht definiert");
    SchreibeZeile("  (" + Name + ")");
    if (Ok)
        Ergebnis->SetzeWert(V);
    else
        Ergebnis->Geschrieben = NameGeschrieben; // another try writes the name again
    return Ok;
}

void SchreibeTerm(const PTerm& T)
{
    std::unique_ptr<TFolie> F = AlsFolie(T, static_cast<float>(Grundgroesse));
    if (!F)
        return;
    F->SetzeRechtsVon(0, PunkteInPixel(0.2 * Grundgroesse));
    FolieAusgeben(std::move(F));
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
                [](PTerm X, PTerm Y) { return Minus(Minus(Zahl(180), X), Y); });
}

PFormel Nebenwinkel(PGroesse A, PGroesse B)
{
    if (Unvollstaendig(A, B, B, B))
        return nullptr;
    auto F = std::make_shared<TFormel>("Nebenwinkel", A, nullptr, nullptr, B);
    F->Term = Minus(Zahl(180), Benannt(A));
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
    return Zwei("Cosinusfunktion", A, B, C, [](PTerm X, PTerm Y) { return Mal(Y, Funktion("cos", X)); });
}

PFormel CosinusHypotenuse(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Cosinusfunktion", A, B, C, [](PTerm X, PTerm Y) { return Durch(Y, Funktion("cos", X)); });
}

PFormel CosinusWinkel(PGroesse A, PGroesse B, PGroesse C)
{
    return Zwei("Cosinusfunktion", A, B, C,
                [](PTerm X, PTerm Y) { return Funktion("arccos", Durch(X, Y)); });
}

// The double s is the program's own spelling of this theorem's name.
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
    return Drei("Sinussatz", A, B, C, D, [](PTerm X, PTerm Y, PTerm Z) {
        return Funktion("arcsin", Mal(Durch(Funktion("sin", Y), X), Z));
    });
}

PFormel CosinussatzSeite(PGroesse A, PGroesse B, PGroesse C, PGroesse D)
{
    return Drei("Cosinussatz", A, B, C, D, [](PTerm X, PTerm Y, PTerm Z) {
        return Funktion("sqrt", Minus(Plus(Quadrat(X), Quadrat(Y)),
                                      Mal(Mal(KonstZwei, Mal(X, Y)), Funktion("cos", Z))));
    });
}

PFormel CosinussatzWinkel(PGroesse A, PGroesse B, PGroesse C, PGroesse D)
{
    return Drei("Cosinussatz", A, B, C, D, [](PTerm X, PTerm Y, PTerm Z) {
        return Funktion("arccos",
                        Durch(Minus(Plus(Quadrat(X), Quadrat(Y)), Quadrat(Z)), Mal(KonstZwei, Mal(X, Y))));
    });
}
