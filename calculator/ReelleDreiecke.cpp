#include "calculator/ReelleDreiecke.h"

#include "platform/ZahlText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>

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

long double HalbeDrehung(TWinkelmass Einheit)
{
    return Einheit == TWinkelmass::Gon ? 200.0L : 180.0L;
}

bool Bekannt(long double X) { return X != 0; }

// The rules on the grid as one arrangement sees it: role k of a rule is grid
// index P[k], read and written in place, so a pass copies nothing. Every
// operation is checked on the spot and the first thing that went wrong is
// kept, so that the message names it; from then on nothing is filled and the
// pass stops, so no NaN or infinity ever reaches the grid. Nothing is thrown
// here: the callers decide what a fault means.
class TRechnung {
public:
    TRechnung(TDreieckWerte& W, TWinkelmass Einheit, const TAnordnung& P = Anordnungen[0])
        : W(W), Halbe(HalbeDrehung(Einheit)), Rechter(Halbe / 2), P(&P) {}

    void Ordne(const TAnordnung& Neu) { P = &Neu; }
    // The first fault's message, or null.
    const char* Fehler() const { return Fehlermeldung; }
    // Throws the first fault, if any.
    void Melde() const
    {
        if (Fehlermeldung)
            throw EGleitkommaFehler(Fehlermeldung);
    }

    long double Geprueft(long double X)
    {
        if (!Fehlermeldung && !std::isfinite(X))
            Fehlermeldung = std::isnan(X) ? UngueltigeGleitkommaoperation : Ueberlauf;
        return X;
    }
    long double Plus(long double A, long double B) { return Geprueft(A + B); }
    long double Minus(long double A, long double B) { return Geprueft(A - B); }
    long double Mal(long double A, long double B) { return Geprueft(A * B); }
    long double Durch(long double Z, long double N)
    {
        if (N == 0) {
            Vermerke(Z == 0 ? UngueltigeGleitkommaoperation : DivisionDurchNull);
            return 0;
        }
        return Geprueft(Z / N);
    }
    long double Wurzel(long double X)
    {
        if (X < 0) {
            Vermerke(UngueltigeGleitkommaoperation);
            return 0;
        }
        return Geprueft(std::sqrt(X));
    }
    long double Sin(long double X) { return Geprueft(std::sin(X)); }
    long double Cos(long double X) { return Geprueft(std::cos(X)); }
    long double Tan(long double X) { return Geprueft(std::tan(X)); }
    long double ArcTan(long double X) { return Geprueft(std::atan(X)); }
    // Principal values only, through the two-argument arctangent.
    long double ArcSin(long double X) { return Geprueft(std::atan2(X, Wurzel(Minus(1, Mal(X, X))))); }
    long double ArcCos(long double X) { return Geprueft(std::atan2(Wurzel(Minus(1, Mal(X, X))), X)); }
    long double ImBogenmass(long double X) { return Durch(Mal(X, std::numbers::pi_v<long double>), Halbe); }
    long double AusBogenmass(long double X) { return Durch(Mal(X, Halbe), std::numbers::pi_v<long double>); }
    // sin, cos and tan of an angle in the chosen unit. Within the half turn
    // the angle is first brought to at most half a right angle by exact
    // subtractions (its symmetries), so the library never has to reduce the
    // argument, which costs several times the function itself.
    long double SinVon(long double X)
    {
        const long double H = Halbe, R = H / 2;
        if (!(X >= 0 && X <= H))
            return Sin(ImBogenmass(X));
        if (X > R)
            X = H - X;
        return X > R / 2 ? Cos(ImBogenmass(R - X)) : Sin(ImBogenmass(X));
    }
    long double CosVon(long double X)
    {
        const long double H = Halbe, R = H / 2;
        if (!(X >= 0 && X <= H))
            return Cos(ImBogenmass(X));
        const bool Stumpf = X > R;
        if (Stumpf)
            X = H - X;
        const long double C = X > R / 2 ? Sin(ImBogenmass(R - X)) : Cos(ImBogenmass(X));
        return Stumpf ? -C : C;
    }
    long double TanVon(long double X)
    {
        const long double R = Rechter;
        if (X > R / 2 && X < R)
            return Durch(1, Tan(ImBogenmass(R - X)));
        return Tan(ImBogenmass(X));
    }

    bool Winkelsumme();
    bool Pythagoras();
    bool Sinus();
    bool Tangens();
    bool Cosinussatz();
    bool Sinussatz();
    // The six rules in order; the first that fills a value ends the step. After
    // a fault the later rules fill nothing (see Fuelle), so the first fault stays.
    bool Schritt()
    {
        return Winkelsumme() || Pythagoras() || Sinus() || Tangens() || Cosinussatz() || Sinussatz();
    }

private:
    long double& Seite(int K) { return W.Seiten[(*P)[K]]; }
    long double& Winkel(int K) { return W.Winkel[(*P)[K]]; }
    void Vermerke(const char* Meldung)
    {
        if (!Fehlermeldung)
            Fehlermeldung = Meldung;
    }
    // A computed 0 would read as "unknown" again; it fills nothing, so that
    // repeated passes cannot fill the same cell forever. Nothing is filled after a fault.
    bool Fuelle(long double& Ziel, long double Wert)
    {
        if (Fehlermeldung || Wert == 0)
            return false;
        Ziel = Wert;
        return true;
    }
    bool IstRecht(long double X) const { return X == Rechter; }

    TDreieckWerte& W;
    // The half turn and the right angle in the unit, asked for by every rule.
    const long double Halbe, Rechter;
    const TAnordnung* P;
    const char* Fehlermeldung = nullptr;
};

// In the rules a, b, c are the arranged sides 0..2 and alpha, beta, gamma the opposite angles.

bool TRechnung::Winkelsumme()
{
    const long double Alpha = Winkel(0), Beta = Winkel(1);
    if (Bekannt(Alpha) && Bekannt(Beta) && !Bekannt(Winkel(2)))
        return Fuelle(Winkel(2), Minus(Minus(Halbe, Alpha), Beta));
    return false;
}

bool TRechnung::Pythagoras()
{
    if (!IstRecht(Winkel(2)))
        return false;
    long double &A = Seite(0), &B = Seite(1), &C = Seite(2);
    if (Bekannt(A) && Bekannt(B) && !Bekannt(C))
        return Fuelle(C, Wurzel(Plus(Mal(A, A), Mal(B, B))));
    if (Bekannt(A) && Bekannt(C) && !Bekannt(B))
        return Fuelle(B, Wurzel(Minus(Mal(C, C), Mal(A, A))));
    if (Bekannt(B) && Bekannt(C) && !Bekannt(A))
        return Fuelle(A, Wurzel(Minus(Mal(C, C), Mal(B, B))));
    return false;
}

bool TRechnung::Sinus()
{
    if (!IstRecht(Winkel(2)))
        return false;
    long double &A = Seite(0), &C = Seite(2), &Alpha = Winkel(0);
    if (Bekannt(A) && Bekannt(C) && !Bekannt(Alpha))
        return Fuelle(Alpha, AusBogenmass(ArcSin(Durch(A, C))));
    if (Bekannt(Alpha) && Bekannt(C) && !Bekannt(A))
        return Fuelle(A, Mal(SinVon(Alpha), C));
    if (Bekannt(Alpha) && Bekannt(A) && !Bekannt(C))
        return Fuelle(C, Durch(A, SinVon(Alpha)));
    return false;
}

bool TRechnung::Tangens()
{
    if (!IstRecht(Winkel(2)))
        return false;
    long double &A = Seite(0), &B = Seite(1), &Alpha = Winkel(0);
    if (Bekannt(A) && Bekannt(B) && !Bekannt(Alpha))
        return Fuelle(Alpha, AusBogenmass(ArcTan(Durch(A, B))));
    if (Bekannt(Alpha) && Bekannt(B) && !Bekannt(A))
        return Fuelle(A, Mal(TanVon(Alpha), B));
    if (Bekannt(Alpha) && Bekannt(A) && !Bekannt(B))
        return Fuelle(B, Durch(A, TanVon(Alpha)));
    return false;
}

bool TRechnung::Cosinussatz()
{
    long double &A = Seite(0), &B = Seite(1), &C = Seite(2), &Gamma = Winkel(2);
    if (!Bekannt(A) || !Bekannt(B))
        return false;
    if (Bekannt(Gamma) && !Bekannt(C))
        return Fuelle(C, Wurzel(Minus(Plus(Mal(A, A), Mal(B, B)), Mal(CosVon(Gamma), Mal(Mal(2, A), B)))));
    if (Bekannt(C) && !Bekannt(Gamma))
        return Fuelle(Gamma,
                      AusBogenmass(ArcCos(Durch(Minus(Plus(Mal(A, A), Mal(B, B)), Mal(C, C)), Mal(Mal(2, A), B)))));
    return false;
}

bool TRechnung::Sinussatz()
{
    long double &A = Seite(0), &B = Seite(1), &Alpha = Winkel(0), &Beta = Winkel(1);
    if (!Bekannt(A) || !Bekannt(Alpha))
        return false;
    if (Bekannt(Beta) && !Bekannt(B))
        return Fuelle(B, Durch(Mal(SinVon(Beta), A), SinVon(Alpha)));
    // The arcsine gives only the acute angle. That is the answer of the ambiguous
    // case; once the third side or angle is known the angle is determined and may be
    // obtuse, and the law of cosines or the angle sum fills it exactly instead.
    if (Bekannt(B) && !Bekannt(Beta) && !Bekannt(Seite(2)) && !Bekannt(Winkel(2)))
        return Fuelle(Beta, AusBogenmass(ArcSin(Durch(Mal(SinVon(Alpha), B), A))));
    return false;
}

// One rule on the record as it stands, faults thrown: what the rule functions offer.
bool Regel(TDreieckWerte& W, TWinkelmass Einheit, bool (TRechnung::*Regel)())
{
    TRechnung R(W, Einheit);
    const bool Gefuellt = (R.*Regel)();
    R.Melde();
    return Gefuellt;
}

bool Voll(const TDreieckWerte& W)
{
    return Bekannt(W.Seiten[0]) && Bekannt(W.Seiten[1]) && Bekannt(W.Seiten[2]) && Bekannt(W.Winkel[0]) &&
           Bekannt(W.Winkel[1]) && Bekannt(W.Winkel[2]);
}

// One pass over the six arrangements of W, which R works on, in place; stops
// at the first fault, which R keeps. True if any value was filled.
bool Durchgang(TRechnung& R, const TDreieckWerte& W)
{
    // A rule fills only an empty cell: a full grid has nothing left to fill.
    if (Voll(W))
        return false;
    bool Gefuellt = false;
    for (const TAnordnung& P : Anordnungen) {
        R.Ordne(P);
        // A step that answers true has filled an empty cell (see Fuelle), so the passes end.
        if (R.Schritt()) {
            Gefuellt = true;
            // Nothing is left to fill, and a rule computes only what it fills.
            if (Voll(W))
                break;
        }
        if (R.Fehler())
            break;
    }
    return Gefuellt;
}

} // namespace

namespace {

// One conversion of a pass, alone: its floating-point fault is thrown.
template <class TSchritt>
long double EinzelnGerechnet(TWinkelmass Einheit, TSchritt Schritt)
{
    TDreieckWerte Leer;
    TRechnung R(Leer, Einheit);
    const long double Y = Schritt(R);
    R.Melde();
    return Y;
}

} // namespace

long double ImBogenmass(long double X, TWinkelmass Einheit)
{
    return EinzelnGerechnet(Einheit, [X](TRechnung& R) { return R.ImBogenmass(X); });
}

long double AusBogenmass(long double X, TWinkelmass Einheit)
{
    return EinzelnGerechnet(Einheit, [X](TRechnung& R) { return R.AusBogenmass(X); });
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

bool RegelWinkelsumme(TDreieckWerte& W, TWinkelmass Einheit) { return Regel(W, Einheit, &TRechnung::Winkelsumme); }
bool RegelPythagoras(TDreieckWerte& W, TWinkelmass Einheit) { return Regel(W, Einheit, &TRechnung::Pythagoras); }
bool RegelSinus(TDreieckWerte& W, TWinkelmass Einheit) { return Regel(W, Einheit, &TRechnung::Sinus); }
bool RegelTangens(TDreieckWerte& W, TWinkelmass Einheit) { return Regel(W, Einheit, &TRechnung::Tangens); }
bool RegelCosinussatz(TDreieckWerte& W, TWinkelmass Einheit) { return Regel(W, Einheit, &TRechnung::Cosinussatz); }
bool RegelSinussatz(TDreieckWerte& W, TWinkelmass Einheit) { return Regel(W, Einheit, &TRechnung::Sinussatz); }

bool Schritt(TDreieckWerte& W, TWinkelmass Einheit) { return Regel(W, Einheit, &TRechnung::Schritt); }

bool Ergaenze(TDreieckWerte& W, TWinkelmass Einheit)
{
    TRechnung R(W, Einheit);
    const bool Gefuellt = Durchgang(R, W);
    R.Melde();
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

// --- checks, both solutions, derived quantities ------------------------------

namespace {

const TZelle AlleZellen[6] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};

// Half a unit of the seventh decimal: what the grid cannot show.
const long double HalbeSiebteStelle = 5e-8L;
const long double Relativ = 1e-9L;
// The longest side the calculator takes: its square, and the area, stay
// within the range of long double (about 1E+4932).
const long double GroessteSeite = 1e2400L;
const char* const GroessteSeiteText = "1E+2400";

// How far a value may lie from another and still count as equal.
long double Unschaerfe(long double X)
{
    return Relativ * std::fabs(X) + HalbeSiebteStelle;
}

// Up to six cells without allocating: the lists the normal path of a press works with.
class TZellen {
public:
    TZellen() = default;
    TZellen(std::initializer_list<TZelle> L)
    {
        for (TZelle Z : L)
            push_back(Z);
    }
    void push_back(TZelle Z) { Z_[N++] = Z; }
    std::size_t size() const { return N; }
    bool empty() const { return N == 0; }
    const TZelle* begin() const { return Z_.data(); }
    const TZelle* end() const { return Z_.data() + N; }
    TZelle operator[](std::size_t I) const { return Z_[I]; }
    bool Enthaelt(TZelle Z) const { return std::find(begin(), end(), Z) != end(); }
    std::vector<TZelle> Liste() const { return {begin(), end()}; }

private:
    std::array<TZelle, 6> Z_{};
    std::size_t N = 0;
};

long double& Wert(TDreieckWerte& W, TZelle Z)
{
    return Z.Zeile == 0 ? W.Seiten[Z.Spalte] : W.Winkel[Z.Spalte];
}

long double Wert(const TDreieckWerte& W, TZelle Z)
{
    return Z.Zeile == 0 ? W.Seiten[Z.Spalte] : W.Winkel[Z.Spalte];
}

std::string Name(TZelle Z)
{
    static const char* const Namen[2][3] = {{"a", "b", "c"}, {"α", "β", "γ"}};
    return Namen[Z.Zeile][Z.Spalte];
}

// "a", "a und b", "a, b und c"
std::string Aufzaehlung(const std::vector<std::string>& Teile)
{
    std::string T;
    for (std::size_t I = 0; I < Teile.size(); ++I) {
        if (I > 0)
            T += I + 1 == Teile.size() ? " und " : ", ";
        T += Teile[I];
    }
    return T;
}

std::string Namen(const TZellen& Zellen)
{
    std::vector<std::string> Teile;
    for (TZelle Z : Zellen)
        Teile.push_back(Name(Z));
    return Aufzaehlung(Teile);
}

std::string ZellenText(const TZellen& Zellen)
{
    return (Zellen.size() == 1 ? "Zelle " : "Zellen ") + Namen(Zellen);
}

// The grid's number format without trailing zeros: "5", "36,8698976".
std::string Kurz(long double X, const std::string& Dezimal)
{
    std::string T = ZahlAlsText(X, Dezimal);
    const std::size_t P = T.find(Dezimal);
    if (P == std::string::npos || T.find('E') != std::string::npos)
        return T;
    std::size_t Ende = T.size();
    while (Ende > P + Dezimal.size() && T[Ende - 1] == '0')
        --Ende;
    if (Ende == P + Dezimal.size())
        Ende = P;
    return T.substr(0, Ende);
}

// Three significant digits and an exponent, for values too small or too large for the grid: "1,75E-9".
std::string Wissenschaftlich(long double X, const std::string& Dezimal)
{
    const std::string T = CZahl(X, true, 2);
    const std::size_t E = T.find('e');
    std::string Mantisse = T.substr(0, E);
    while (Mantisse.back() == '0')
        Mantisse.pop_back();
    if (Mantisse.back() == '.')
        Mantisse.pop_back();
    const std::size_t Punkt = Mantisse.find('.');
    if (Punkt != std::string::npos)
        Mantisse.replace(Punkt, 1, Dezimal);
    const int Exponent = std::stoi(T.substr(E + 1));
    // The grid's own form of an exponent: "1E+2400", "1,75E-9".
    return Mantisse + (Exponent >= 0 ? "E+" : "E") + std::to_string(Exponent);
}

std::string Einheitszeichen(TWinkelmass Einheit)
{
    return Einheit == TWinkelmass::Gon ? " gon" : "°";
}

struct TSprache {
    TWinkelmass Einheit;
    std::string Dezimal;

    std::string Zahl(TZelle Z, long double X) const
    {
        return Kurz(X, Dezimal) + (Z.Zeile == 1 ? Einheitszeichen(Einheit) : "");
    }
    std::string Genau(TZelle Z, long double X) const
    {
        return ZahlAlsText(X, Dezimal) + (Z.Zeile == 1 ? Einheitszeichen(Einheit) : "");
    }
    std::string Gleichung(TZelle Z, long double X) const { return Name(Z) + " = " + Zahl(Z, X); }
    std::string Gleichungen(const TDreieckWerte& W, const TZellen& Zellen) const
    {
        std::vector<std::string> Teile;
        for (TZelle Z : Zellen)
            Teile.push_back(Gleichung(Z, Wert(W, Z)));
        return Aufzaehlung(Teile);
    }
};

[[noreturn]] void Ablehnen(const std::string& Meldung, const TZellen& Zellen)
{
    throw ERechnerFehler(Meldung, Zellen.Liste());
}

bool IstLeer(const std::string& Text)
{
    for (char Z : Text)
        if (static_cast<unsigned char>(Z) > ' ')
            return false;
    return true;
}

struct TAngaben {
    TDreieckWerte Werte;
    // How far each typed value may lie from the triangle's: half a unit of
    // its last typed decimal, at most half a unit of the seventh (what the
    // grid shows), plus the relative 1e-9 that all values share.
    TDreieckWerte Toleranz;
    TZellen Gegeben; // cells holding a text, in grid order
};

// Half a unit of the last decimal of a number text in the reader's form, at most HalbeSiebteStelle.
long double Rundung(const std::string& Text, const std::string& Dezimal)
{
    const std::size_t Ort = Dezimal.size() == 1 ? Text.find(Dezimal[0]) : Text.find(Dezimal);
    // The first 'e' or 'E'.
    std::size_t E = Text.size();
    if (const void* P = std::memchr(Text.data(), 'e', E))
        E = static_cast<std::size_t>(static_cast<const char*>(P) - Text.data());
    if (const void* P = std::memchr(Text.data(), 'E', E))
        E = static_cast<std::size_t>(static_cast<const char*>(P) - Text.data());
    int Stellen = 0;
    if (Ort != std::string::npos)
        Stellen = static_cast<int>(E - Ort - Dezimal.size());
    if (E < Text.size()) {
        // The exponent moves the last digit: "5e-9" has nine decimals. Beyond a
        // few hundred the answer is the same.
        const std::string Exponent = Text.substr(E + 1);
        const long Wert = Exponent.size() > 6 ? (Exponent[0] == '-' ? -999999 : 999999) : std::stol(Exponent);
        Stellen -= static_cast<int>(Wert);
    }
    if (Stellen <= 7)
        return HalbeSiebteStelle;
    return Stellen > 4000 ? 0 : 0.5L * std::pow(10.0L, -Stellen);
}

TAngaben LeseAngaben(const TTabellenTexte& Texte, const TSprache& S)
{
    TAngaben A;
    for (TZelle Z : AlleZellen) {
        const std::string& T = Texte[Z.Zeile][Z.Spalte];
        if (IstLeer(T))
            continue;
        // Read as the exercise page reads a pupil's value: either separator, a unit after it.
        const std::string Gelesen = Z.Zeile == 0 ? Eingabeform(T, S.Dezimal, {"cm"})
                                    : S.Einheit == TWinkelmass::Grad ? Eingabeform(T, S.Dezimal, {"°"})
                                                                     : Eingabeform(T, S.Dezimal, {"gon"});
        long double X = 0;
        try {
            X = TextAlsZahl(Gelesen, S.Dezimal);
        } catch (const EZahlZuGross&) {
            Ablehnen("„" + T + "“ ist zu groß für den Rechner (Zelle " + Name(Z) + ").", {Z});
        } catch (const EKonvertierungsFehler&) {
            std::string M = "„" + T + "“ ist keine Zahl (Zelle " + Name(Z) + ").";
            const std::string Anderes = S.Einheit == TWinkelmass::Grad ? "gon" : "°";
            if (Z.Zeile == 1 && Gelesen.size() > Anderes.size() &&
                Gelesen.compare(Gelesen.size() - Anderes.size(), Anderes.size(), Anderes) == 0)
                M += std::string(" Gewählt ist ") + (S.Einheit == TWinkelmass::Grad ? "Grad" : "gon") +
                     ": der Winkel wird ohne Einheit oder in " + (S.Einheit == TWinkelmass::Grad ? "°" : "gon") +
                     " eingetragen.";
            Ablehnen(M, {Z});
        }
        Wert(A.Werte, Z) = X;
        Wert(A.Toleranz, Z) = Relativ * std::fabs(X) + Rundung(Gelesen, S.Dezimal);
        A.Gegeben.push_back(Z);
    }
    return A;
}

TZellen Auswahl(const TZellen& Zellen, int Zeile)
{
    TZellen Ergebnis;
    for (TZelle Z : Zellen)
        if (Z.Zeile == Zeile)
            Ergebnis.push_back(Z);
    return Ergebnis;
}

TZellen Leere(const TZellen& Gegeben)
{
    TZellen Ergebnis;
    for (TZelle Z : AlleZellen)
        if (!Gegeben.Enthaelt(Z))
            Ergebnis.push_back(Z);
    return Ergebnis;
}

// Everything that can be said about the typed values before any rule runs.
void PruefeAngaben(const TAngaben& A, const TSprache& S)
{
    const long double H = HalbeDrehung(S.Einheit);
    const TZellen Seiten = Auswahl(A.Gegeben, 0), Winkel = Auswahl(A.Gegeben, 1);
    TZellen Falsch;
    for (TZelle Z : Seiten)
        if (!(Wert(A.Werte, Z) > 0))
            Falsch.push_back(Z);
    if (!Falsch.empty())
        Ablehnen("Eine Seite muss größer als 0 sein (" + ZellenText(Falsch) + ").", Falsch);
    for (TZelle Z : Winkel)
        if (!(Wert(A.Werte, Z) > 0 && Wert(A.Werte, Z) < H))
            Falsch.push_back(Z);
    if (!Falsch.empty())
        Ablehnen("Ein Winkel muss größer als 0" + Einheitszeichen(S.Einheit) + " und kleiner als " + Kurz(H, S.Dezimal) +
                   Einheitszeichen(S.Einheit) + " sein (" + ZellenText(Falsch) + ").",
               Falsch);
    // The grid would show them as 0 and read them back as nothing.
    for (TZelle Z : A.Gegeben)
        if (Wert(A.Werte, Z) < HalbeSiebteStelle)
            Falsch.push_back(Z);
    if (!Falsch.empty())
        Ablehnen("Ein Wert unter 0" + S.Dezimal + "00000005 lässt sich mit sieben Nachkommastellen nicht zeigen (" +
                   ZellenText(Falsch) + ").",
               Falsch);
    for (TZelle Z : Seiten)
        if (Wert(A.Werte, Z) > GroessteSeite)
            Falsch.push_back(Z);
    if (!Falsch.empty())
        Ablehnen(std::string("Eine Seite über ") + GroessteSeiteText + " ist zu groß für den Rechner (" +
                     ZellenText(Falsch) + ").",
                 Falsch);

    if (A.Gegeben.size() < 3) {
        std::string M = "Es werden drei Angaben gebraucht, darunter mindestens eine Seite.";
        if (!A.Gegeben.empty())
            M += (A.Gegeben.size() == 1 ? " Eingetragen ist erst " : " Eingetragen sind erst ") + Namen(A.Gegeben) +
                 ".";
        Ablehnen(M, Leere(A.Gegeben));
    }
    if (Seiten.empty())
        Ablehnen("Drei Winkel legen die Größe des Dreiecks nicht fest: es wird mindestens eine Seite gebraucht.",
               Leere(A.Gegeben));

    if (Winkel.size() == 3) {
        long double Summe = 0, Spielraum = 0;
        for (TZelle Z : Winkel) {
            Summe += Wert(A.Werte, Z);
            Spielraum += Wert(A.Toleranz, Z);
        }
        if (std::fabs(Summe - H) > Spielraum)
            Ablehnen("Die Winkel α, β und γ ergeben zusammen " + Kurz(Summe, S.Dezimal) + Einheitszeichen(S.Einheit) +
                       "; im Dreieck sind es immer " + Kurz(H, S.Dezimal) + Einheitszeichen(S.Einheit) + ".",
                   Winkel);
    } else if (Winkel.size() == 2) {
        const long double Summe = Wert(A.Werte, Winkel[0]) + Wert(A.Werte, Winkel[1]);
        if (Summe >= H)
            Ablehnen("Die Winkel " + S.Gleichungen(A.Werte, Winkel) + " ergeben zusammen " + Kurz(Summe, S.Dezimal) +
                       Einheitszeichen(S.Einheit) + "; im Dreieck müssen zwei Winkel zusammen kleiner als " +
                       Kurz(H, S.Dezimal) + Einheitszeichen(S.Einheit) + " sein.",
                   Winkel);
    }

    if (Seiten.size() == 3) {
        int Laengste = 0;
        for (int K = 1; K < 3; ++K)
            if (A.Werte.Seiten[K] > A.Werte.Seiten[Laengste])
                Laengste = K;
        const int X = Laengste == 0 ? 1 : 0, Y = Laengste == 2 ? 1 : 2;
        const long double* L = A.Werte.Seiten;
        if (!(L[X] + L[Y] > L[Laengste]))
            Ablehnen("Die Seiten " + Aufzaehlung({Kurz(L[0], S.Dezimal), Kurz(L[1], S.Dezimal), Kurz(L[2], S.Dezimal)}) +
                       " bilden kein Dreieck: " + Kurz(L[X], S.Dezimal) + " + " + Kurz(L[Y], S.Dezimal) +
                       " ist nicht größer als " + Kurz(L[Laengste], S.Dezimal) + ".",
                   Seiten);
    }
}

// cos of an angle in the unit, brought to at most half a right angle first
// (as TRechnung::CosVon), so that the library does not reduce the argument.
long double CosImMass(long double X, TWinkelmass Einheit)
{
    const long double H = HalbeDrehung(Einheit), R = H / 2, Pi = std::numbers::pi_v<long double>;
    if (!(X >= 0 && X <= H))
        return std::cos(X * Pi / H);
    const bool Stumpf = X > R;
    if (Stumpf)
        X = H - X;
    const long double C = X > R / 2 ? std::sin((R - X) * Pi / H) : std::cos(X * Pi / H);
    return Stumpf ? -C : C;
}

// sin of an angle in the unit, the same way.
long double SinImMass(long double X, TWinkelmass Einheit)
{
    const long double H = HalbeDrehung(Einheit), R = H / 2, Pi = std::numbers::pi_v<long double>;
    if (!(X >= 0 && X <= H))
        return std::sin(X * Pi / H);
    if (X > R)
        X = H - X;
    return X > R / 2 ? std::cos((R - X) * Pi / H) : std::sin(X * Pi / H);
}

// All six values positive and finite, the angles below the half turn and
// adding up to it, the law of cosines at every vertex; all within 1e-9.
bool IstDreieck(const TDreieckWerte& D, TWinkelmass Einheit)
{
    const long double H = HalbeDrehung(Einheit);
    long double Summe = 0, Groesste = 0;
    for (int K = 0; K < 3; ++K) {
        if (!(std::isfinite(D.Seiten[K]) && D.Seiten[K] > 0 && D.Winkel[K] > 0 && D.Winkel[K] < H))
            return false;
        Summe += D.Winkel[K];
        Groesste = std::max(Groesste, D.Seiten[K]);
    }
    if (!(std::fabs(Summe - H) <= Relativ * H))
        return false;
    for (int K = 0; K < 3; ++K) {
        // Scaled to the longest side, so that no square overflows.
        const long double A = D.Seiten[(K + 1) % 3] / Groesste, B = D.Seiten[(K + 2) % 3] / Groesste,
                          C = D.Seiten[K] / Groesste;
        if (!(std::fabs(C * C - (A * A + B * B - 2 * A * B * CosImMass(D.Winkel[K], Einheit))) <=
              Relativ * (A * A + B * B + C * C)))
            return false;
    }
    return true;
}

// The triangles that three values (a "base") determine: one, or two for two
// sides and a non-included angle; none with the reason why, or with the
// floating-point fault where the numbers overflow.
struct TBasisLoesungen {
    std::array<TDreieckWerte, 2> Dreiecke;
    std::size_t Anzahl = 0;
    std::string Fehler;
    const char* Gleitkommafehler = nullptr;
};

// Passes until one fills nothing; the filled record goes to E, or E keeps the
// fault and the answer is false.
bool Ausrechnen(TDreieckWerte W, TWinkelmass Einheit, TBasisLoesungen& E)
{
    TRechnung R(W, Einheit);
    // Every pass that answers true fills a cell for good: at most seven.
    while (Durchgang(R, W) && !R.Fehler()) {
    }
    if (R.Fehler()) {
        E.Gleitkommafehler = R.Fehler();
        return false;
    }
    E.Dreiecke[E.Anzahl++] = W;
    return true;
}

// A base and its kind: 0 three sides, 1 two sides and the angle between, 2
// one side and two angles, 3 two sides and another angle.
struct TBasis {
    TZellen Zellen;
    int Rang = 0;
};

int Rang(const TZellen& B)
{
    const TZellen Seiten = Auswahl(B, 0), Winkel = Auswahl(B, 1);
    if (Seiten.size() == 2)
        return Winkel[0].Spalte == Seiten[0].Spalte || Winkel[0].Spalte == Seiten[1].Spalte ? 3 : 1;
    return Seiten.size() == 1 ? 2 : 0;
}

TBasisLoesungen LoeseBasis(const TDreieckWerte& Basis, const TBasis& B, const TSprache& S)
{
    TBasisLoesungen E;
    if (B.Rang != 3) {
        Ausrechnen(Basis, S.Einheit, E);
        return E;
    }
    const TZellen Seiten = Auswahl(B.Zellen, 0), Winkel = Auswahl(B.Zellen, 1);
    // The angle phi lies opposite side k; m is the other side, psi its opposite angle.
    const int K = Winkel[0].Spalte, M = Seiten[0].Spalte == K ? Seiten[1].Spalte : Seiten[0].Spalte;
    const long double H = HalbeDrehung(S.Einheit), Phi = Basis.Winkel[K];
    const auto Mit = [&] { return "Mit " + S.Gleichungen(Basis, B.Zellen) + " gibt es kein Dreieck: "; };
    if (Phi >= H / 2) {
        if (Basis.Seiten[K] <= Basis.Seiten[M]) {
            E.Fehler = Mit() + "dem " + (Phi == H / 2 ? "rechten" : "stumpfen") + " Winkel " + Name({1, K}) +
                       " muss die längste Seite gegenüberliegen, " + Name({0, K}) + " ist aber nicht länger als " +
                       Name({0, M}) + ".";
            return E;
        }
        Ausrechnen(Basis, S.Einheit, E);
        return E;
    }
    const long double Sinus = Basis.Seiten[M] * SinImMass(Phi, S.Einheit) / Basis.Seiten[K];
    if (Sinus > 1 + Relativ) {
        E.Fehler = Mit() + "sin " + Name({1, M}) + " müsste " + Kurz(Sinus, S.Dezimal) +
                   " sein, ein Sinus ist aber höchstens 1.";
        return E;
    }
    if (Sinus >= 1) {
        // Just touching: the one right angle (the arcsine would fail on rounding noise above 1).
        TDreieckWerte W = Basis;
        W.Winkel[M] = H / 2;
        Ausrechnen(W, S.Einheit, E);
        return E;
    }
    if (Ausrechnen(Basis, S.Einheit, E) && Basis.Seiten[K] < Basis.Seiten[M]) {
        // The obtuse angle with the same sine fits as well.
        TDreieckWerte W = Basis;
        W.Winkel[M] = H - E.Dreiecke[0].Winkel[M];
        Ausrechnen(W, S.Einheit, E);
    }
    return E;
}

// Every choice of three of the cells in Maske (bit 3 * Zeile + Spalte) with
// at least one side, those that leave least to chance first: three sides,
// two sides and the angle between, one side and two angles, two sides and
// another angle. Made once for all 64 masks.
struct TBasenListe {
    std::array<TBasis, 20> Basen;
    std::size_t Anzahl = 0;
    const TBasis* begin() const { return Basen.data(); }
    const TBasis* end() const { return Basen.data() + Anzahl; }
};

const TBasenListe& Basen(const TZellen& Gegeben)
{
    static const std::array<TBasenListe, 64> Tabelle = [] {
        std::array<TBasenListe, 64> T{};
        for (unsigned Maske = 0; Maske < 64; ++Maske) {
            TZellen Zellen;
            for (TZelle Z : AlleZellen)
                if (Maske & (1u << (3 * Z.Zeile + Z.Spalte)))
                    Zellen.push_back(Z);
            TBasenListe& L = T[Maske];
            const std::size_t N = Zellen.size();
            for (std::size_t I = 0; I < N; ++I)
                for (std::size_t J = I + 1; J < N; ++J)
                    for (std::size_t K = J + 1; K < N; ++K) {
                        const TZellen B = {Zellen[I], Zellen[J], Zellen[K]};
                        if (Auswahl(B, 0).empty())
                            continue;
                        L.Basen[L.Anzahl++] = TBasis{B, Rang(B)};
                    }
            std::stable_sort(L.Basen.begin(), L.Basen.begin() + static_cast<std::ptrdiff_t>(L.Anzahl),
                             [](const TBasis& X, const TBasis& Y) { return X.Rang < Y.Rang; });
        }
        return T;
    }();
    unsigned Maske = 0;
    for (TZelle Z : Gegeben)
        Maske |= 1u << (3 * Z.Zeile + Z.Spalte);
    return Tabelle[Maske];
}

TDreieckWerte NurBasis(const TDreieckWerte& W, const TZellen& Zellen)
{
    TDreieckWerte B;
    for (TZelle Z : Zellen)
        Wert(B, Z) = Wert(W, Z);
    return B;
}

// The largest misfit of the typed values to the triangle, in units of their tolerance.
long double Abweichung(const TAngaben& A, const TDreieckWerte& D)
{
    long double Groesste = 0;
    for (TZelle Z : A.Gegeben)
        Groesste = std::max(Groesste, std::fabs(Wert(D, Z) - Wert(A.Werte, Z)) / Wert(A.Toleranz, Z));
    return Groesste;
}

// sin and cos of 0 to pi (radians), from at most a quarter of pi, where the
// library does not reduce the argument.
void SinCos(long double X, long double& S, long double& C)
{
    const long double Pi = std::numbers::pi_v<long double>;
    const bool Stumpf = X > Pi / 2;
    if (Stumpf)
        X = Pi - X;
    if (X > Pi / 4) {
        S = std::cos(Pi / 2 - X);
        C = std::sin(Pi / 2 - X);
    } else {
        S = std::sin(X);
        C = std::cos(X);
    }
    if (Stumpf)
        C = -C;
}

// The triangle of the angles Alpha and Beta (radians) and the circumdiameter
// e^U, with the derivatives of its six values by Alpha, Beta and U.
void Dreieck(const long double P[3], long double H, TDreieckWerte& D, long double Ableitung[6][3])
{
    const long double Pi = std::numbers::pi_v<long double>, F = H / Pi, S = std::exp(P[2]);
    long double SinA, CosA, SinB, CosB;
    SinCos(P[0], SinA, CosA);
    SinCos(P[1], SinB, CosB);
    const long double SinG = SinA * CosB + CosA * SinB, CosAB = CosA * CosB - SinA * SinB;
    D.Seiten[0] = S * SinA, D.Seiten[1] = S * SinB, D.Seiten[2] = S * SinG;
    D.Winkel[0] = P[0] * F, D.Winkel[1] = P[1] * F, D.Winkel[2] = H - D.Winkel[0] - D.Winkel[1];
    const long double Zeilen[6][3] = {{S * CosA, 0, D.Seiten[0]},     {0, S * CosB, D.Seiten[1]},
                                      {S * CosAB, S * CosAB, D.Seiten[2]}, {F, 0, 0},
                                      {0, F, 0},                        {-F, -F, 0}};
    std::memcpy(Ableitung, Zeilen, sizeof Zeilen);
}

// Solves the 3x3 system M x = b by elimination with pivoting; false if singular.
bool Loese3(long double M[3][3], long double B[3], long double X[3])
{
    for (int Spalte = 0; Spalte < 3; ++Spalte) {
        int Pivot = Spalte;
        for (int Z = Spalte + 1; Z < 3; ++Z)
            if (std::fabs(M[Z][Spalte]) > std::fabs(M[Pivot][Spalte]))
                Pivot = Z;
        if (!(std::fabs(M[Pivot][Spalte]) > 0))
            return false;
        std::swap(M[Pivot], M[Spalte]);
        std::swap(B[Pivot], B[Spalte]);
        for (int Z = Spalte + 1; Z < 3; ++Z) {
            const long double F = M[Z][Spalte] / M[Spalte][Spalte];
            for (int K = Spalte; K < 3; ++K)
                M[Z][K] -= F * M[Spalte][K];
            B[Z] -= F * B[Spalte];
        }
    }
    for (int Z = 2; Z >= 0; --Z) {
        long double Summe = B[Z];
        for (int K = Z + 1; K < 3; ++K)
            Summe -= M[Z][K] * X[K];
        X[Z] = Summe / M[Z][Z];
    }
    return std::isfinite(X[0]) && std::isfinite(X[1]) && std::isfinite(X[2]);
}

// More typed values than a triangle needs, rounded as the grid rounds: the
// triangle nearest to all of them, where the largest misfit (in units of each
// value's tolerance) is least, starting from D, a triangle of three of them.
// The misfits are nearly linear at this scale, so a few Gauss-Newton rounds
// with Lawson's reweighting (which tends to the least largest misfit) find it.
// True with D replaced where every typed value then fits.
bool Anpassen(const TAngaben& A, TWinkelmass Einheit, TDreieckWerte& D)
{
    const long double H = HalbeDrehung(Einheit), Pi = std::numbers::pi_v<long double>;
    int L = 0;
    for (int K = 1; K < 3; ++K)
        if (D.Seiten[K] > D.Seiten[L])
            L = K;
    long double P[3] = {D.Winkel[0] * Pi / H, D.Winkel[1] * Pi / H,
                        std::log(D.Seiten[L] / std::sin(D.Winkel[L] * Pi / H))};
    const std::size_t N = A.Gegeben.size();
    for (int Runde = 0; Runde < 4; ++Runde) {
        TDreieckWerte T;
        long double J[6][3];
        Dreieck(P, H, T, J);
        if (!IstDreieck(T, Einheit))
            return false;
        if (Runde > 0 && Abweichung(A, T) <= 1) {
            D = T;
            return true;
        }
        // Misfit r and its gradient g per typed value, in units of its tolerance.
        long double R[6], G[6][3], Gewicht[6];
        for (std::size_t I = 0; I < N; ++I) {
            const TZelle Z = A.Gegeben[I];
            const int Zeile = 3 * Z.Zeile + Z.Spalte;
            const long double Tol = Wert(A.Toleranz, Z);
            R[I] = (Wert(T, Z) - Wert(A.Werte, Z)) / Tol;
            for (int K = 0; K < 3; ++K)
                G[I][K] = J[Zeile][K] / Tol;
            Gewicht[I] = 1.0L / static_cast<long double>(N);
        }
        long double Schritt[3] = {0, 0, 0};
        for (int Lawson = 0; Lawson < 60; ++Lawson) {
            long double M[3][3] = {}, B[3] = {};
            for (std::size_t I = 0; I < N; ++I)
                for (int X = 0; X < 3; ++X) {
                    B[X] -= Gewicht[I] * G[I][X] * R[I];
                    for (int Y = 0; Y < 3; ++Y)
                        M[X][Y] += Gewicht[I] * G[I][X] * G[I][Y];
                }
            long double Neu[3];
            if (!Loese3(M, B, Neu))
                break;
            std::copy(Neu, Neu + 3, Schritt);
            long double Groesste = 0, Summe = 0, E[6];
            for (std::size_t I = 0; I < N; ++I) {
                E[I] = std::fabs(R[I] + G[I][0] * Neu[0] + G[I][1] * Neu[1] + G[I][2] * Neu[2]);
                Groesste = std::max(Groesste, E[I]);
                Summe += Gewicht[I] * E[I];
            }
            // Fits with room to spare, or no better to be had.
            if (Groesste <= 0.5L || !(Summe > 0) || Groesste - Summe <= 1e-3L * Groesste)
                break;
            for (std::size_t I = 0; I < N; ++I)
                Gewicht[I] *= E[I] / Summe;
        }
        for (int K = 0; K < 3; ++K)
            P[K] += Schritt[K];
        if (!(P[0] > 0 && P[1] > 0 && P[0] + P[1] < Pi))
            return false;
    }
    TDreieckWerte T;
    long double J[6][3];
    Dreieck(P, H, T, J);
    if (!IstDreieck(T, Einheit) || !(Abweichung(A, T) <= 1))
        return false;
    D = T;
    return true;
}

// The first typed value outside the base that does not fit the triangle, or none.
std::optional<TZelle> PasstNicht(const TAngaben& A, const TZellen& Basis, const TDreieckWerte& Dreieck)
{
    for (TZelle Z : A.Gegeben) {
        if (Basis.Enthaelt(Z))
            continue;
        if (!(std::fabs(Wert(A.Werte, Z) - Wert(Dreieck, Z)) <= Wert(A.Toleranz, Z)))
            return Z;
    }
    return std::nullopt;
}

// Why a computed triangle cannot stand in the grid.
ERechnerFehler NichtDarstellbar(const TDreieckWerte& Dreieck, const TAngaben& A, const TSprache& S)
{
    for (TZelle Z : AlleZellen) {
        if (A.Gegeben.Enthaelt(Z))
            continue;
        const long double X = Wert(Dreieck, Z);
        if (!(X >= HalbeSiebteStelle))
            return ERechnerFehler(Name(Z) + " wäre " + Wissenschaftlich(X, S.Dezimal) +
                                      (Z.Zeile == 1 ? Einheitszeichen(S.Einheit) : "") +
                                      " und lässt sich mit sieben Nachkommastellen nicht zeigen: das Dreieck ist "
                                      "zu klein oder zu flach.",
                                  {Z});
        if (Z.Zeile == 0 && X > GroessteSeite)
            return ERechnerFehler(Name(Z) + " wäre " + Wissenschaftlich(X, S.Dezimal) + " und ist zu groß für den " +
                                      "Rechner: er nimmt Seiten bis " + GroessteSeiteText + ".",
                                  {Z});
    }
    return ERechnerFehler("Das Dreieck ist zu flach: auf sieben Nachkommastellen gerundet passen seine Werte nicht "
                          "mehr zusammen.",
                          A.Gegeben.Liste());
}

// Every computed side within what the calculator takes.
bool SeitenInReichweite(const TDreieckWerte& D)
{
    return D.Seiten[0] <= GroessteSeite && D.Seiten[1] <= GroessteSeite && D.Seiten[2] <= GroessteSeite;
}

std::string Hinweistext(int K, int M, const TLoesung& Erste, const TLoesung& Zweite, const TSprache& S)
{
    const TZelle Psi{1, M};
    return "Zwei Dreiecke passen: " + Name({0, K}) + " ist kürzer als " + Name({0, M}) + " und " + Name({1, K}) +
           " ist spitz, darum kann " + Name(Psi) + " = " + S.Genau(Psi, Wert(Erste.Dreieck, Psi)) + " oder " +
           Name(Psi) + " = " + S.Genau(Psi, Wert(Zweite.Dreieck, Psi)) + " sein (beide haben denselben Sinus).";
}

// The one triangle that base B gives and every typed value fits as it stands, or none.
std::optional<TDreieckWerte> PasstGenau(const TAngaben& A, const TBasis& B, const TSprache& S)
{
    const TBasisLoesungen L = LoeseBasis(NurBasis(A.Werte, B.Zellen), B, S);
    if (L.Gleitkommafehler || !L.Fehler.empty() || L.Anzahl != 1)
        return std::nullopt;
    const TDreieckWerte& D = L.Dreiecke[0];
    if (!IstDreieck(D, S.Einheit) || !SeitenInReichweite(D) || !(Abweichung(A, D) <= 1))
        return std::nullopt;
    return D;
}

// The one or two triangles of a base, without allocating.
struct TDreiecke {
    std::array<TDreieckWerte, 2> D{};
    std::size_t N = 0;
    void push_back(const TDreieckWerte& W) { D[N++] = W; }
    std::size_t size() const { return N; }
    bool empty() const { return N == 0; }
    const TDreieckWerte* begin() const { return D.data(); }
    const TDreieckWerte* end() const { return D.data() + N; }
    const TDreieckWerte& operator[](std::size_t I) const { return D[I]; }
};

// The triangles for the grid, before the check of a second press.
TFuellung Loese(const TAngaben& A, const TSprache& S, TBasis* Gefunden)
{
    std::optional<ERechnerFehler> ErsterFehler;
    const auto Merke = [&](ERechnerFehler F) {
        if (!ErsterFehler)
            ErsterFehler = std::move(F);
    };
    // The grid of the triangles D of Basis (one, or two of an ambiguous base).
    const auto Ergebnis = [&](const TBasis& Basis, const TDreiecke& Dreiecke) {
        TFuellung F;
        for (const TDreieckWerte& D : Dreiecke) {
            TLoesung Loesung{D, D};
            for (TZelle Z : A.Gegeben)
                Wert(Loesung.Tabelle, Z) = Wert(A.Werte, Z);
            F.Loesungen.push_back(Loesung);
        }
        if (F.Loesungen.size() == 2) {
            const TZellen Seiten = Auswahl(Basis.Zellen, 0), Winkel = Auswahl(Basis.Zellen, 1);
            F.Gegenseite = Winkel[0].Spalte;
            F.AndereSeite = Seiten[0].Spalte == F.Gegenseite ? Seiten[1].Spalte : Seiten[0].Spalte;
            F.Hinweis = Hinweistext(F.Gegenseite, F.AndereSeite, F.Loesungen[0], F.Loesungen[1], S);
        }
        if (Gefunden)
            *Gefunden = Basis;
        return F;
    };

    // With more than three values, of the bases whose triangle every typed
    // value fits as it stands the one it fits best: the cells it fills follow
    // from typed values by the rules (two typed angles give the third to the
    // last digit), as on paper. Three values: the one base.
    std::optional<std::pair<TBasis, TDreiecke>> Beste, Erste;
    long double BesteAbweichung = 0;
    for (const TBasis& Basis : Basen(A.Gegeben)) {
        const TBasisLoesungen L = LoeseBasis(NurBasis(A.Werte, Basis.Zellen), Basis, S);
        if (L.Gleitkommafehler) {
            Merke(ERechnerFehler("Mit diesen Werten wird eine Zahl zu groß oder zu klein für den Rechner.",
                                 A.Gegeben.Liste()));
            continue;
        }
        if (!L.Fehler.empty()) {
            Merke(ERechnerFehler(L.Fehler, Basis.Zellen.Liste()));
            continue;
        }
        TDreiecke Gueltig, Passend;
        long double Abw = 0;
        for (std::size_t Nr = 0; Nr < L.Anzahl; ++Nr) {
            const TDreieckWerte& D = L.Dreiecke[Nr];
            if (!IstDreieck(D, S.Einheit) || !SeitenInReichweite(D)) {
                Merke(NichtDarstellbar(D, A, S));
                continue;
            }
            Gueltig.push_back(D);
            const long double M = Abweichung(A, D);
            if (M <= 1) {
                Passend.push_back(D);
                Abw = std::max(Abw, M);
            }
        }
        if (Gueltig.empty())
            continue;
        if (A.Gegeben.size() == 3)
            return Ergebnis(Basis, Gueltig);
        if (!Erste)
            Erste = {Basis, Gueltig};
        // One triangle before two (a full grid names one), then the better fit.
        if (!Passend.empty() &&
            (!Beste || Passend.size() < Beste->second.size() ||
             (Passend.size() == Beste->second.size() && Abw < BesteAbweichung))) {
            Beste = {Basis, Passend};
            BesteAbweichung = Abw;
        }
    }
    if (Beste)
        return Ergebnis(Beste->first, Beste->second);
    if (!Erste)
        throw *ErsterFehler;

    // No three of them give a triangle that all the others fit as they stand:
    // the triangle nearest to all, if every value fits it within its rounding.
    const TBasis& Basis = Erste->first;
    TDreiecke Angepasst;
    for (TDreieckWerte D : Erste->second)
        if (Anpassen(A, S.Einheit, D) && SeitenInReichweite(D))
            Angepasst.push_back(D);
    if (!Angepasst.empty())
        return Ergebnis(Basis, Angepasst);
    const TDreieckWerte& D = Erste->second[0];
    const TZelle Falsch = PasstNicht(A, Basis.Zellen, D).value_or(A.Gegeben[0]);
    throw ERechnerFehler(S.Gleichung(Falsch, Wert(A.Werte, Falsch)) + " passt nicht zu " + Namen(Basis.Zellen) +
                             ": daraus folgt " + Name(Falsch) + " = " + S.Genau(Falsch, Wert(D, Falsch)) + ".",
                         {Falsch});
}

// Writes the grid of Tabelle into Texte and answers what a second press on
// them would: whether it leaves one triangle. The texts are the program's own,
// so nothing is read away from them, and the values it reads back come with
// the writing. A base whose one triangle every value fits answers at once:
// the full search takes a single triangle before two, whichever base gives it.
bool BleibtBeimZweitenDruck(const TDreieckWerte& Tabelle, const TSprache& S, const TBasis& Basis,
                            TTabellenTexte& Texte)
{
    try {
        TAngaben A;
        for (TZelle Z : AlleZellen) {
            std::string& T = Texte[Z.Zeile][Z.Spalte];
            long double X = Wert(Tabelle, Z);
            if (X == 0) {
                T.clear();
                continue;
            }
            T = ZahlAlsText(X, S.Dezimal, X);
            Wert(A.Werte, Z) = X;
            Wert(A.Toleranz, Z) = Relativ * std::fabs(X) + Rundung(T, S.Dezimal);
            A.Gegeben.push_back(Z);
        }
        PruefeAngaben(A, S);
        if (PasstGenau(A, Basis, S))
            return true;
        return Loese(A, S, nullptr).Loesungen.size() == 1;
    } catch (const ERechnerFehler&) {
    } catch (const EKonvertierungsFehler&) {
    }
    return false;
}

// One press on the texts as they stand: read, check, solve.
TFuellung Druck(const TTabellenTexte& Texte, const TSprache& S, TBasis* Gefunden)
{
    const TAngaben A = LeseAngaben(Texte, S);
    PruefeAngaben(A, S);
    return Loese(A, S, Gefunden);
}

// The press, and only what a second press would leave as it is; the first
// solution's texts go to Geschrieben.
TFuellung Fuelle(const TTabellenTexte& Texte, TWinkelmass Einheit, const std::string& Dezimal,
                 TTabellenTexte& Geschrieben)
{
    const TSprache S{Einheit, Dezimal};
    TBasis Basis;
    TFuellung F = Druck(Texte, S, &Basis);

    // A triangle goes into the grid only if a second press would leave it as
    // it is: a value too small for seven decimals, or so flat a triangle that
    // its rounded values no longer fit together, is refused now. The second
    // press reads six written values and so writes them back as they are; it
    // tries the base of the first first, which a full grid always holds.
    std::optional<ERechnerFehler> Fehler;
    TFuellung Bestaendig;
    for (const TLoesung& L : F.Loesungen) {
        TTabellenTexte Text;
        if (BleibtBeimZweitenDruck(L.Tabelle, S, Basis, Text)) {
            if (Bestaendig.Loesungen.empty())
                Geschrieben = std::move(Text);
            Bestaendig.Loesungen.push_back(L);
        } else if (!Fehler) {
            Fehler = NichtDarstellbar(L.Dreieck, LeseAngaben(Texte, S), S);
        }
    }
    if (Bestaendig.Loesungen.empty())
        throw *Fehler;
    if (Bestaendig.Loesungen.size() == F.Loesungen.size()) {
        Bestaendig.Hinweis = F.Hinweis;
        Bestaendig.Gegenseite = F.Gegenseite;
        Bestaendig.AndereSeite = F.AndereSeite;
    }
    return Bestaendig;
}

} // namespace

TFuellung FehlendeFelderAusfuellen(TTabellenTexte& Texte, TWinkelmass Einheit, const std::string& Dezimal)
{
    // Work on copies and write at the end: a refused grid stays as typed.
    TTabellenTexte Neu;
    TFuellung F = Fuelle(Texte, Einheit, Dezimal, Neu);
    Texte = std::move(Neu);
    return F;
}

std::string ZweiLoesungenHinweis(const TFuellung& F, TWinkelmass Einheit, const std::string& Dezimal)
{
    if (F.Loesungen.size() != 2 || F.Gegenseite < 0)
        return F.Hinweis;
    return Hinweistext(F.Gegenseite, F.AndereSeite, F.Loesungen[0], F.Loesungen[1], TSprache{Einheit, Dezimal});
}

long double WinkelUmrechnen(long double Winkel, TWinkelmass Von, TWinkelmass Nach)
{
    if (Von == Nach)
        return Winkel;
    return Winkel * HalbeDrehung(Nach) / HalbeDrehung(Von);
}

std::array<bool, 3> WinkelZellenUmrechnen(std::array<std::string, 3>& Zellen, TFuellung& Fuellung,
                                          TTabellenTexte& Geschrieben, TDreieckWerte& Genau, TWinkelmass Alt,
                                          TWinkelmass Neu, const std::string& Dezimal)
{
    std::array<bool, 3> NeuGeschrieben{};
    if (Alt == Neu)
        return NeuGeschrieben;
    for (TLoesung& L : Fuellung.Loesungen)
        for (int K = 0; K < 3; ++K) {
            L.Tabelle.Winkel[K] = WinkelUmrechnen(L.Tabelle.Winkel[K], Alt, Neu);
            L.Dreieck.Winkel[K] = WinkelUmrechnen(L.Dreieck.Winkel[K], Alt, Neu);
        }
    for (std::size_t K = 0; K < 3; ++K) {
        const std::string& Zelle = Zellen[K];
        long double Wert = 0;
        if (!Zelle.empty() && Zelle == Geschrieben[1][K]) {
            Wert = Genau.Winkel[K];
        } else {
            try {
                Wert = TextAlsZahl(Zelle, Dezimal);
            } catch (const EKonvertierungsFehler&) {
                continue;
            }
        }
        const long double Umgerechnet = WinkelUmrechnen(Wert, Alt, Neu);
        if (Wert == 0 || !std::isfinite(Umgerechnet))
            continue;
        Genau.Winkel[K] = Umgerechnet;
        Geschrieben[1][K] = ZahlAlsText(Umgerechnet, Dezimal);
        Zellen[K] = Geschrieben[1][K];
        NeuGeschrieben[K] = true;
    }
    return NeuGeschrieben;
}

TKenngroessen Kenngroessen(const TDreieckWerte& W, TWinkelmass Einheit)
{
    TKenngroessen K;
    const long double* S = W.Seiten;
    // Computed on the sides scaled to the longest by a power of two (exact),
    // so that no product of sides overflows; area and the rest scaled back.
    int Exponent = 0;
    std::frexp(std::max({S[0], S[1], S[2]}), &Exponent);
    long double L[3] = {std::ldexp(S[0], -Exponent), std::ldexp(S[1], -Exponent), std::ldexp(S[2], -Exponent)};
    const long double Seite[3] = {L[0], L[1], L[2]};
    std::sort(L, L + 3, std::greater<long double>());
    // Heron's formula in the order that keeps slivers accurate (x >= y >= z).
    const long double X = L[0], Y = L[1], Z = L[2];
    const long double Flaeche = std::sqrt((X + (Y + Z)) * (Z - (X - Y)) * (Z + (X - Y)) * (X + (Y - Z))) / 4;
    const long double Umfang = Seite[0] + Seite[1] + Seite[2];
    K.Flaeche = std::ldexp(Flaeche, 2 * Exponent);
    K.Umfang = std::ldexp(Umfang, Exponent);
    for (int I = 0; I < 3; ++I)
        K.Hoehe[I] = std::ldexp(2 * Flaeche / Seite[I], Exponent);
    K.Inkreisradius = std::ldexp(2 * Flaeche / Umfang, Exponent);
    K.Umkreisradius = std::ldexp(Seite[0] * Seite[1] * Seite[2] / (4 * Flaeche), Exponent);

    // The kind as the grid shows it: values equal to seven decimals count as equal.
    const auto Gleich = [](long double A, long double B) { return std::fabs(A - B) <= Unschaerfe(std::max(A, B)); };
    const long double Groesster = std::max({W.Winkel[0], W.Winkel[1], W.Winkel[2]});
    const long double Rechter = HalbeDrehung(Einheit) / 2;
    K.Art = Gleich(Groesster, Rechter) ? "rechtwinklig" : Groesster > Rechter ? "stumpfwinklig" : "spitzwinklig";
    const int Gleiche = Gleich(S[0], S[1]) + Gleich(S[1], S[2]) + Gleich(S[0], S[2]);
    if (Gleiche == 3)
        K.Art += ", gleichseitig";
    else if (Gleiche >= 1)
        K.Art += ", gleichschenklig";
    return K;
}
