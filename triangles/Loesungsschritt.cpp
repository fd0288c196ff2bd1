#include "triangles/Loesungsschritt.h"

#include "triangles/Notation.h"

#include <cmath>
#include <numbers>

TLoesungsschritt Berechne(const PFormel& F)
{
    TLoesungsschritt S;
    S.Formel = F;
    S.Groesse = F->Ergebnis;
    for (int K = 0; K < F->Anzahl; ++K)
        S.Eingaben.push_back(F->Eingaben[static_cast<std::size_t>(K)]->Wert);
    S.Wert = F->Ergebniswert(S.Definiert);
    S.Eingesetzt = F->Eingesetzt;
    if (S.Definiert)
        WertText(S.Wert, S.Genau);
    return S;
}

void SchreibeAnsatz(TAusgabe& K, const TLoesungsschritt& S)
{
    S.Groesse->SchreibeName(K);
    K.Schreibe(" = ");
    SchreibeTerm(K, S.Formel->Term);
    K.Schreibe(" = ");
    SchreibeTerm(K, S.Eingesetzt);
}

namespace {

// After a law of sines for an angle: the other triangle's angle, if one fits.
void SchreibeZweitesDreieck(TAusgabe& K, const TLoesungsschritt& S)
{
    constexpr long double Pi = std::numbers::pi_v<long double>;
    const long double Seite = S.Eingaben[0], Winkel = S.Eingaben[1], Gegenseite = S.Eingaben[2];
    const long double Sinus = Gegenseite * std::sin(Winkel * Pi / 180) / Seite;
    if (!(Sinus > 0 && Sinus < 1))
        return;
    // The two angles of this sine add up to 180°: the other one is exact
    // where the chosen one is.
    const long double Anderer = 180 - S.Wert;
    // The other angle fits when it leaves room for a third one; near 90° the
    // two are one and the same triangle.
    if (!(Winkel + Anderer < 180 - 1e-9L) || std::fabs(Anderer - S.Wert) < 1e-6L)
        return;
    K.Schreibe("Auch ");
    K.Schreibe(LesbarerName(S.Groesse->Name));
    // "=" or "≈" by the same rule as the lines.
    bool Genau = false;
    const std::string Text = WertText(Anderer, Genau);
    K.Schreibe((Genau ? " = " : " ≈ ") + Text + "° passt zu diesen Werten; die Figur entscheidet.");
    K.NeueZeile();
}

} // namespace

void SchreibeSchritt(TAusgabe& K, const TLoesungsschritt& S)
{
    const bool NameGeschrieben = S.Groesse->Geschrieben;
    SchreibeAnsatz(K, S);
    if (S.Definiert) {
        bool Genau = false;
        const std::string Text = WertText(S.Wert, Genau);
        K.Schreibe(Genau ? " = " : " ≈ ");
        K.Schreibe(Text + Einheit(*S.Groesse));
    } else {
        K.Schreibe(" = ");
        K.Schreibe("nicht definiert");
    }
    K.SchreibeZeile("  (" + S.Formel->Name + ")");
    if (!S.Definiert)
        S.Groesse->Geschrieben = NameGeschrieben; // another try writes the name again
    else if (S.Formel->SinussatzFuerWinkel)
        SchreibeZweitesDreieck(K, S);
}
