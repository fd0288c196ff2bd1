#include "calculator/ReelleDreiecke.h"

#include "platform/ZahlText.h"

#include <charconv>
#include <cmath>
#include <numbers>

const std::array<TAnordnung, 6> Anordnungen = {{
    {0, 1, 2}, // a, b, c
    {0, 2, 1}, // a, c, b
    {1, 0, 2}, // b, a, c
    {2, 1, 0}, // c, b, a
    {2, 0, 1}, // c, a, b
    {1, 2, 0}, // b, c, a
}};

bool operator==(const TDreieckWerte& L, const TDreieckWerte& R)
{
    for (int K = 0; K < 3; ++K)
        if (!(L.Seiten[K] == R.Seiten[K]) || !(L.Winkel[K] == R.Winkel[K]))
            return false;
    return true;
}

namespace {

const char* const DivisionDurchNull = "Gleitkommadivision durch Null";
const char* const Ueberlauf = "Gleitkommaüberlauf";

// Every operation is checked on the spot, so that the message names the first
// thing that went wrong and no NaN or infinity ever leaves a rule.
long double Geprueft(long double X)
{
    if (std::isnan(X))
        throw EGleitkommaFehler();
    if (std::isinf(X))
        throw EGleitkommaFehler(Ueberlauf);
    return X;
}

long double Plus(long double A, long double B) { return Geprueft(A + B); }
long double Minus(long double A, long double B) { return Geprueft(A - B); }
long double Mal(long double A, long double B) { return Geprueft(A * B); }

long double Durch(long double Z, long double N)
{
    if (N == 0)
        throw EGleitkommaFehler(Z == 0 ? UngueltigeGleitkommaoperation : DivisionDurchNull);
    return Geprueft(Z / N);
}

long double Wurzel(long double X)
{
    if (X < 0)
        throw EGleitkommaFehler();
    return Geprueft(std::sqrt(X));
}

long double Sin(long double X) { return Geprueft(std::sin(X)); }
long double Cos(long double X) { return Geprueft(std::cos(X)); }
long double Tan(long double X) { return Geprueft(std::tan(X)); }
long double ArcTan(long double X) { return Geprueft(std::atan(X)); }

// Principal values only, through the two-argument arctangent.
long double ArcSin(long double X) { return Geprueft(std::atan2(X, Wurzel(Minus(1, Mal(X, X))))); }
long double ArcCos(long double X) { return Geprueft(std::atan2(Wurzel(Minus(1, Mal(X, X))), X)); }

long double HalbeDrehung(TWinkelmass Einheit)
{
    return Einheit == TWinkelmass::Gon ? 200.0L : 180.0L;
}

bool Bekannt(long double X) { return X != 0; }

// A computed 0 would read as "unknown" again; it fills nothing, so that
// repeated passes cannot fill the same cell forever.
bool Fuelle(long double& Ziel, long double Wert)
{
    if (Wert == 0)
        return false;
    Ziel = Wert;
    return true;
}

} // namespace

long double ImBogenmass(long double X, TWinkelmass Einheit)
{
    return Durch(Mal(X, std::numbers::pi_v<long double>), HalbeDrehung(Einheit));
}

long double AusBogenmass(long double X, TWinkelmass Einheit)
{
    return Durch(Mal(X, HalbeDrehung(Einheit)), std::numbers::pi_v<long double>);
}

bool IstRechterWinkel(long double X, TWinkelmass Einheit)
{
    return X == HalbeDrehung(Einheit) / 2;
}

TDreieckWerte Vertausche(const TDreieckWerte& W, const TAnordnung& P)
{
    TDreieckWerte Ergebnis;
    for (int K = 0; K < 3; ++K) {
        Ergebnis.Seiten[K] = W.Seiten[P[K]];
        Ergebnis.Winkel[K] = W.Winkel[P[K]];
    }
    return Ergebnis;
}

TDreieckWerte RueckVertausche(const TDreieckWerte& W, const TAnordnung& P)
{
    TDreieckWerte Ergebnis;
    for (int K = 0; K < 3; ++K) {
        Ergebnis.Seiten[P[K]] = W.Seiten[K];
        Ergebnis.Winkel[P[K]] = W.Winkel[K];
    }
    return Ergebnis;
}

// In the rules a, b, c are Seiten[0..2] and alpha, beta, gamma the opposite Winkel[0..2].

bool RegelWinkelsumme(TDreieckWerte& W, TWinkelmass Einheit)
{
    const long double Alpha = W.Winkel[0], Beta = W.Winkel[1];
    if (Bekannt(Alpha) && Bekannt(Beta) && !Bekannt(W.Winkel[2]))
        return Fuelle(W.Winkel[2], Minus(Minus(HalbeDrehung(Einheit), Alpha), Beta));
    return false;
}

bool RegelPythagoras(TDreieckWerte& W, TWinkelmass Einheit)
{
    if (!IstRechterWinkel(W.Winkel[2], Einheit))
        return false;
    long double &A = W.Seiten[0], &B = W.Seiten[1], &C = W.Seiten[2];
    if (Bekannt(A) && Bekannt(B) && !Bekannt(C))
        return Fuelle(C, Wurzel(Plus(Mal(A, A), Mal(B, B))));
    if (Bekannt(A) && Bekannt(C) && !Bekannt(B))
        return Fuelle(B, Wurzel(Minus(Mal(C, C), Mal(A, A))));
    if (Bekannt(B) && Bekannt(C) && !Bekannt(A))
        return Fuelle(A, Wurzel(Minus(Mal(C, C), Mal(B, B))));
    return false;
}

bool RegelSinus(TDreieckWerte& W, TWinkelmass Einheit)
{
    if (!IstRechterWinkel(W.Winkel[2], Einheit))
        return false;
    long double &A = W.Seiten[0], &C = W.Seiten[2], &Alpha = W.Winkel[0];
    if (Bekannt(A) && Bekannt(C) && !Bekannt(Alpha))
        return Fuelle(Alpha, AusBogenmass(ArcSin(Durch(A, C)), Einheit));
    if (Bekannt(Alpha) && Bekannt(C) && !Bekannt(A))
        return Fuelle(A, Mal(Sin(ImBogenmass(Alpha, Einheit)), C));
    if (Bekannt(Alpha) && Bekannt(A) && !Bekannt(C))
        return Fuelle(C, Durch(A, Sin(ImBogenmass(Alpha, Einheit))));
    return false;
}

bool RegelTangens(TDreieckWerte& W, TWinkelmass Einheit)
{
    if (!IstRechterWinkel(W.Winkel[2], Einheit))
        return false;
    long double &A = W.Seiten[0], &B = W.Seiten[1], &Alpha = W.Winkel[0];
    if (Bekannt(A) && Bekannt(B) && !Bekannt(Alpha))
        return Fuelle(Alpha, AusBogenmass(ArcTan(Durch(A, B)), Einheit));
    if (Bekannt(Alpha) && Bekannt(B) && !Bekannt(A))
        return Fuelle(A, Mal(Tan(ImBogenmass(Alpha, Einheit)), B));
    if (Bekannt(Alpha) && Bekannt(A) && !Bekannt(B))
        return Fuelle(B, Durch(A, Tan(ImBogenmass(Alpha, Einheit))));
    return false;
}

bool RegelCosinussatz(TDreieckWerte& W, TWinkelmass Einheit)
{
    long double &A = W.Seiten[0], &B = W.Seiten[1], &C = W.Seiten[2], &Gamma = W.Winkel[2];
    if (!Bekannt(A) || !Bekannt(B))
        return false;
    if (Bekannt(Gamma) && !Bekannt(C))
        return Fuelle(C, Wurzel(Minus(Plus(Mal(A, A), Mal(B, B)),
                                      Mal(Cos(ImBogenmass(Gamma, Einheit)), Mal(Mal(2, A), B)))));
    if (Bekannt(C) && !Bekannt(Gamma))
        return Fuelle(Gamma, AusBogenmass(ArcCos(Durch(Minus(Plus(Mal(A, A), Mal(B, B)), Mal(C, C)),
                                                       Mal(Mal(2, A), B))),
                                          Einheit));
    return false;
}

bool RegelSinussatz(TDreieckWerte& W, TWinkelmass Einheit)
{
    long double &A = W.Seiten[0], &B = W.Seiten[1], &Alpha = W.Winkel[0], &Beta = W.Winkel[1];
    if (!Bekannt(A) || !Bekannt(Alpha))
        return false;
    if (Bekannt(Beta) && !Bekannt(B))
        return Fuelle(B, Durch(Mal(Sin(ImBogenmass(Beta, Einheit)), A), Sin(ImBogenmass(Alpha, Einheit))));
    // The arcsine gives only the acute angle. That is the answer of the ambiguous
    // case; once the third side or angle is known the angle is determined and may be
    // obtuse, and the law of cosines or the angle sum fills it exactly instead.
    if (Bekannt(B) && !Bekannt(Beta) && !Bekannt(W.Seiten[2]) && !Bekannt(W.Winkel[2]))
        return Fuelle(Beta, AusBogenmass(ArcSin(Durch(Mal(Sin(ImBogenmass(Alpha, Einheit)), B), A)), Einheit));
    return false;
}

bool Schritt(TDreieckWerte& W, TWinkelmass Einheit)
{
    return RegelWinkelsumme(W, Einheit) || RegelPythagoras(W, Einheit) || RegelSinus(W, Einheit) ||
           RegelTangens(W, Einheit) || RegelCosinussatz(W, Einheit) || RegelSinussatz(W, Einheit);
}

bool Ergaenze(TDreieckWerte& W, TWinkelmass Einheit)
{
    bool Gefuellt = false;
    for (const TAnordnung& P : Anordnungen) {
        TDreieckWerte Angeordnet = Vertausche(W, P);
        // A step that answers true has filled an empty cell (see Fuelle), so the passes end.
        if (Schritt(Angeordnet, Einheit)) {
            W = RueckVertausche(Angeordnet, P);
            Gefuellt = true;
        }
    }
    return Gefuellt;
}

void LeseTabelle(const TTabellenTexte& Texte, const std::string& Dezimal, TDreieckWerte& W)
{
    for (int K = 0; K < 3; ++K) {
        W.Seiten[K] = Texte[0][K].empty() ? 0 : TextAlsZahl(Texte[0][K], Dezimal);
        W.Winkel[K] = Texte[1][K].empty() ? 0 : TextAlsZahl(Texte[1][K], Dezimal);
    }
}

void SchreibeTabelle(const TDreieckWerte& W, const std::string& Dezimal, TTabellenTexte& Texte)
{
    for (int K = 0; K < 3; ++K) {
        Texte[0][K] = W.Seiten[K] == 0 ? "" : ZahlAlsText(W.Seiten[K], Dezimal);
        Texte[1][K] = W.Winkel[K] == 0 ? "" : ZahlAlsText(W.Winkel[K], Dezimal);
    }
}

void FehlendeFelderAusfuellen(TTabellenTexte& Texte, TWinkelmass Einheit, const std::string& Dezimal)
{
    // Work on copies and swap at the end: an exception leaves the grid as typed.
    TDreieckWerte W;
    LeseTabelle(Texte, Dezimal, W);
    // Every pass that answers true fills at least one of the six cells for good,
    // so this ends after at most seven passes.
    while (Ergaenze(W, Einheit)) {
    }
    TTabellenTexte Neu;
    SchreibeTabelle(W, Dezimal, Neu);
    Texte.swap(Neu);
}
