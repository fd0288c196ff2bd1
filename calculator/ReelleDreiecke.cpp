#include "calculator/ReelleDreiecke.h"

#include "platform/ZahlText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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
        : W(W), Einheit(Einheit), P(&P) {}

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
    long double ImBogenmass(long double X) { return Durch(Mal(X, std::numbers::pi_v<long double>), HalbeDrehung(Einheit)); }
    long double AusBogenmass(long double X) { return Durch(Mal(X, HalbeDrehung(Einheit)), std::numbers::pi_v<long double>); }
    // sin, cos and tan of an angle in the chosen unit. Within the half turn
    // the angle is first brought to at most half a right angle by exact
    // subtractions (its symmetries), so the library never has to reduce the
    // argument, which costs several times the function itself.
    long double SinVon(long double X)
    {
        const long double H = HalbeDrehung(Einheit), R = H / 2;
        if (!(X >= 0 && X <= H))
            return Sin(ImBogenmass(X));
        if (X > R)
            X = H - X;
        return X > R / 2 ? Cos(ImBogenmass(R - X)) : Sin(ImBogenmass(X));
    }
    long double CosVon(long double X)
    {
        const long double H = HalbeDrehung(Einheit), R = H / 2;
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
        const long double R = HalbeDrehung(Einheit) / 2;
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
    bool IstRecht(long double X) const { return X == HalbeDrehung(Einheit) / 2; }

    TDreieckWerte& W;
    TWinkelmass Einheit;
    const TAnordnung* P;
    const char* Fehlermeldung = nullptr;
};

// In the rules a, b, c are the arranged sides 0..2 and alpha, beta, gamma the opposite angles.

bool TRechnung::Winkelsumme()
{
    const long double Alpha = Winkel(0), Beta = Winkel(1);
    if (Bekannt(Alpha) && Bekannt(Beta) && !Bekannt(Winkel(2)))
        return Fuelle(Winkel(2), Minus(Minus(HalbeDrehung(Einheit), Alpha), Beta));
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

// One pass over the six arrangements of W, which R works on, in place; stops
// at the first fault, which R keeps. True if any value was filled.
bool Durchgang(TRechnung& R, const TDreieckWerte& W)
{
    // A rule fills only an empty cell: a full grid has nothing left to fill.
    if (std::all_of(std::begin(W.Seiten), std::end(W.Seiten), Bekannt) &&
        std::all_of(std::begin(W.Winkel), std::end(W.Winkel), Bekannt))
        return false;
    bool Gefuellt = false;
    for (const TAnordnung& P : Anordnungen) {
        R.Ordne(P);
        // A step that answers true has filled an empty cell (see Fuelle), so the passes end.
        Gefuellt |= R.Schritt();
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

// How far a value may lie from another and still count as equal.
long double Unschaerfe(long double X)
{
    return Relativ * std::fabs(X) + HalbeSiebteStelle;
}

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

std::string Namen(const std::vector<TZelle>& Zellen)
{
    std::vector<std::string> Teile;
    for (TZelle Z : Zellen)
        Teile.push_back(Name(Z));
    return Aufzaehlung(Teile);
}

std::string ZellenText(const std::vector<TZelle>& Zellen)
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

// Three significant digits and an exponent, for values too small for the grid: "1,75E-9".
std::string Wissenschaftlich(long double X, const std::string& Dezimal)
{
    char Puffer[64];
    const auto R = std::to_chars(Puffer, Puffer + sizeof Puffer, X, std::chars_format::scientific, 2);
    std::string T(Puffer, R.ptr);
    const std::size_t E = T.find('e');
    std::string Mantisse = T.substr(0, E);
    while (Mantisse.back() == '0')
        Mantisse.pop_back();
    if (Mantisse.back() == '.')
        Mantisse.pop_back();
    const std::size_t Punkt = Mantisse.find('.');
    if (Punkt != std::string::npos)
        Mantisse.replace(Punkt, 1, Dezimal);
    return Mantisse + "E" + std::to_string(std::stoi(T.substr(E + 1)));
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
    std::string Gleichungen(const TDreieckWerte& W, const std::vector<TZelle>& Zellen) const
    {
        std::vector<std::string> Teile;
        for (TZelle Z : Zellen)
            Teile.push_back(Gleichung(Z, Wert(W, Z)));
        return Aufzaehlung(Teile);
    }
};

[[noreturn]] void Ablehnen(const std::string& Meldung, std::vector<TZelle> Zellen)
{
    throw ERechnerFehler(Meldung, std::move(Zellen));
}

bool IstLeer(const std::string& Text)
{
    for (char Z : Text)
        if (static_cast<unsigned char>(Z) > ' ')
            return false;
    return true;
}

std::string KeineZahl(const std::string& Text, TZelle Z, const std::string& Dezimal)
{
    std::string M = "„" + Text + "“ ist keine Zahl (Zelle " + Name(Z) + ").";
    // The other usual separator, typed from habit: 4.5 under a comma, 4,5 under a point.
    const std::string Anderer = Dezimal == "," ? "." : Dezimal == "." ? "," : "";
    if (Anderer.empty() || Text.find(Anderer) == std::string::npos)
        return M;
    std::string Vorschlag = Text;
    for (std::size_t P = Vorschlag.find(Anderer); P != std::string::npos; P = Vorschlag.find(Anderer, P + 1))
        Vorschlag.replace(P, 1, Dezimal);
    try {
        TextAlsZahl(Vorschlag, Dezimal);
    } catch (const EKonvertierungsFehler&) {
        return M;
    }
    const std::size_t Anfang = Vorschlag.find_first_not_of(" \t");
    const std::size_t Ende = Vorschlag.find_last_not_of(" \t");
    return M + " Das Dezimaltrennzeichen ist hier " + (Dezimal == "," ? "das Komma" : "der Punkt") +
           ": gemeint ist wohl " + Vorschlag.substr(Anfang, Ende - Anfang + 1) + ".";
}

struct TAngaben {
    TDreieckWerte Werte;
    std::vector<TZelle> Gegeben; // cells holding a text, in grid order
};

TAngaben LeseAngaben(const TTabellenTexte& Texte, const std::string& Dezimal)
{
    TAngaben A;
    for (TZelle Z : AlleZellen) {
        const std::string& T = Texte[Z.Zeile][Z.Spalte];
        if (IstLeer(T))
            continue;
        try {
            Wert(A.Werte, Z) = TextAlsZahl(T, Dezimal);
        } catch (const EKonvertierungsFehler&) {
            Ablehnen(KeineZahl(T, Z, Dezimal), {Z});
        }
        A.Gegeben.push_back(Z);
    }
    return A;
}

std::vector<TZelle> Auswahl(const std::vector<TZelle>& Zellen, int Zeile)
{
    std::vector<TZelle> Ergebnis;
    for (TZelle Z : Zellen)
        if (Z.Zeile == Zeile)
            Ergebnis.push_back(Z);
    return Ergebnis;
}

std::vector<TZelle> Leere(const std::vector<TZelle>& Gegeben)
{
    std::vector<TZelle> Ergebnis;
    for (TZelle Z : AlleZellen)
        if (std::find(Gegeben.begin(), Gegeben.end(), Z) == Gegeben.end())
            Ergebnis.push_back(Z);
    return Ergebnis;
}

// Everything that can be said about the typed values before any rule runs.
void PruefeAngaben(const TAngaben& A, const TSprache& S)
{
    const long double H = HalbeDrehung(S.Einheit);
    std::vector<TZelle> Falsch;
    for (TZelle Z : Auswahl(A.Gegeben, 0))
        if (!(Wert(A.Werte, Z) > 0))
            Falsch.push_back(Z);
    if (!Falsch.empty())
        Ablehnen("Eine Seite muss größer als 0 sein (" + ZellenText(Falsch) + ").", Falsch);
    for (TZelle Z : Auswahl(A.Gegeben, 1))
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

    const std::vector<TZelle> Seiten = Auswahl(A.Gegeben, 0), Winkel = Auswahl(A.Gegeben, 1);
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
            Spielraum += Unschaerfe(Wert(A.Werte, Z));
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
        const long double Gamma = D.Winkel[K] * std::numbers::pi_v<long double> / H;
        if (!(std::fabs(C * C - (A * A + B * B - 2 * A * B * std::cos(Gamma))) <= Relativ * (A * A + B * B + C * C)))
            return false;
    }
    return true;
}

// The triangles that three values (a "base") determine: one, or two for two
// sides and a non-included angle; none with the reason why, or with the
// floating-point fault where the numbers overflow.
struct TBasisLoesungen {
    std::vector<TDreieckWerte> Dreiecke;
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
    E.Dreiecke.push_back(W);
    return true;
}

TBasisLoesungen LoeseBasis(const TDreieckWerte& Basis, const std::vector<TZelle>& Zellen, const TSprache& S)
{
    TBasisLoesungen E;
    const std::vector<TZelle> Seiten = Auswahl(Zellen, 0), Winkel = Auswahl(Zellen, 1);
    const bool SSW = Seiten.size() == 2 && Winkel.size() == 1 &&
                     (Winkel[0].Spalte == Seiten[0].Spalte || Winkel[0].Spalte == Seiten[1].Spalte);
    if (!SSW) {
        Ausrechnen(Basis, S.Einheit, E);
        return E;
    }
    // The angle phi lies opposite side k; m is the other side, psi its opposite angle.
    const int K = Winkel[0].Spalte, M = Seiten[0].Spalte == K ? Seiten[1].Spalte : Seiten[0].Spalte;
    const long double H = HalbeDrehung(S.Einheit), Phi = Basis.Winkel[K];
    const std::string Mit = "Mit " + S.Gleichungen(Basis, Zellen) + " gibt es kein Dreieck: ";
    if (Phi >= H / 2) {
        if (Basis.Seiten[K] <= Basis.Seiten[M]) {
            E.Fehler = Mit + "dem " + (Phi == H / 2 ? "rechten" : "stumpfen") + " Winkel " + Name({1, K}) +
                       " muss die längste Seite gegenüberliegen, " + Name({0, K}) + " ist aber nicht länger als " +
                       Name({0, M}) + ".";
            return E;
        }
        Ausrechnen(Basis, S.Einheit, E);
        return E;
    }
    const long double Sinus = Basis.Seiten[M] * std::sin(ImBogenmass(Phi, S.Einheit)) / Basis.Seiten[K];
    if (Sinus > 1 + Relativ) {
        E.Fehler = Mit + "sin " + Name({1, M}) + " müsste " + Kurz(Sinus, S.Dezimal) +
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

// Every choice of three typed values with at least one side, those that
// leave least to chance first: three sides, two sides and the angle between,
// one side and two angles, two sides and another angle.
std::vector<std::vector<TZelle>> Basen(const std::vector<TZelle>& Gegeben)
{
    std::vector<std::pair<int, std::vector<TZelle>>> Liste;
    const std::size_t N = Gegeben.size();
    for (std::size_t I = 0; I < N; ++I)
        for (std::size_t J = I + 1; J < N; ++J)
            for (std::size_t K = J + 1; K < N; ++K) {
                const std::vector<TZelle> B = {Gegeben[I], Gegeben[J], Gegeben[K]};
                const std::vector<TZelle> Seiten = Auswahl(B, 0), Winkel = Auswahl(B, 1);
                int Rang = 0;
                if (Seiten.empty())
                    continue;
                if (Seiten.size() == 2)
                    Rang = Winkel[0].Spalte == Seiten[0].Spalte || Winkel[0].Spalte == Seiten[1].Spalte ? 3 : 1;
                else if (Seiten.size() == 1)
                    Rang = 2;
                Liste.push_back({Rang, B});
            }
    std::stable_sort(Liste.begin(), Liste.end(), [](const auto& L, const auto& R) { return L.first < R.first; });
    std::vector<std::vector<TZelle>> Ergebnis;
    for (auto& [Rang, B] : Liste)
        Ergebnis.push_back(std::move(B));
    return Ergebnis;
}

TDreieckWerte NurBasis(const TDreieckWerte& W, const std::vector<TZelle>& Zellen)
{
    TDreieckWerte B;
    for (TZelle Z : Zellen)
        Wert(B, Z) = Wert(W, Z);
    return B;
}

// How far each of the six values of triangle Nr can move when every base
// value moves by its uncertainty: the largest change per base value, summed.
// False where a nudged base gives no such triangle (the base is on an edge).
bool Spielraum(const TDreieckWerte& Basis, const std::vector<TZelle>& Zellen, std::size_t Nr,
               const TDreieckWerte& Loesung, const TSprache& S, TDreieckWerte& Ergebnis)
{
    Ergebnis = TDreieckWerte{};
    for (TZelle Z : Zellen) {
        TDreieckWerte Groesste;
        bool Irgendeine = false;
        for (const long double Richtung : {1.0L, -1.0L}) {
            TDreieckWerte Verschoben = Basis;
            Wert(Verschoben, Z) += Richtung * Unschaerfe(Wert(Basis, Z));
            const TBasisLoesungen L = LoeseBasis(Verschoben, Zellen, S);
            if (L.Gleitkommafehler || L.Dreiecke.size() <= Nr || !IstDreieck(L.Dreiecke[Nr], S.Einheit))
                continue;
            for (TZelle C : AlleZellen)
                Wert(Groesste, C) = std::max(Wert(Groesste, C), std::fabs(Wert(L.Dreiecke[Nr], C) - Wert(Loesung, C)));
            Irgendeine = true;
        }
        if (!Irgendeine)
            return false;
        for (TZelle C : AlleZellen)
            Wert(Ergebnis, C) += Wert(Groesste, C);
    }
    return true;
}

// The first typed value outside the base that does not fit the triangle, or none.
std::optional<TZelle> PasstNicht(const TAngaben& A, const std::vector<TZelle>& Basis, const TDreieckWerte& Dreieck,
                                 const TDreieckWerte& Spiel)
{
    for (TZelle Z : A.Gegeben) {
        if (std::find(Basis.begin(), Basis.end(), Z) != Basis.end())
            continue;
        const long double G = Wert(A.Werte, Z);
        if (!(std::fabs(G - Wert(Dreieck, Z)) <= Unschaerfe(G) + Wert(Spiel, Z)))
            return Z;
    }
    return std::nullopt;
}

// Why a computed triangle cannot stand in the grid.
ERechnerFehler NichtDarstellbar(const TDreieckWerte& Dreieck, const TAngaben& A, const TSprache& S)
{
    for (TZelle Z : AlleZellen) {
        if (std::find(A.Gegeben.begin(), A.Gegeben.end(), Z) != A.Gegeben.end())
            continue;
        const long double X = Wert(Dreieck, Z);
        if (!(X >= HalbeSiebteStelle))
            return ERechnerFehler(Name(Z) + " wäre " + Wissenschaftlich(X, S.Dezimal) +
                                      (Z.Zeile == 1 ? Einheitszeichen(S.Einheit) : "") +
                                      " und lässt sich mit sieben Nachkommastellen nicht zeigen: das Dreieck ist "
                                      "zu klein oder zu flach.",
                                  {Z});
    }
    return ERechnerFehler("Das Dreieck ist zu flach: auf sieben Nachkommastellen gerundet passen seine Werte nicht "
                          "mehr zusammen.",
                          A.Gegeben);
}

std::string ZweiLoesungenHinweis(const std::vector<TZelle>& Basis,
                                 const std::vector<TDreieckWerte>& Dreiecke, const TSprache& S)
{
    const std::vector<TZelle> Seiten = Auswahl(Basis, 0), Winkel = Auswahl(Basis, 1);
    const int K = Winkel[0].Spalte, M = Seiten[0].Spalte == K ? Seiten[1].Spalte : Seiten[0].Spalte;
    const TZelle Psi{1, M};
    return "Zwei Dreiecke passen: " + Name({0, K}) + " ist kürzer als " + Name({0, M}) + " und " + Name({1, K}) +
           " ist spitz, darum kann " + Name(Psi) + " = " + S.Genau(Psi, Wert(Dreiecke[0], Psi)) + " oder " +
           Name(Psi) + " = " + S.Genau(Psi, Wert(Dreiecke[1], Psi)) + " sein (beide haben denselben Sinus).";
}

// The triangles for the grid, before the check of a second press.
TFuellung Loese(const TAngaben& A, const TSprache& S)
{
    std::optional<ERechnerFehler> ErsterFehler;
    const auto Merke = [&](ERechnerFehler F) {
        if (!ErsterFehler)
            ErsterFehler = std::move(F);
    };
    for (const std::vector<TZelle>& Basis : Basen(A.Gegeben)) {
        const TDreieckWerte B = NurBasis(A.Werte, Basis);
        const TBasisLoesungen L = LoeseBasis(B, Basis, S);
        if (L.Gleitkommafehler) {
            Merke(ERechnerFehler(std::string("Mit diesen Werten lässt sich nicht rechnen: ") + L.Gleitkommafehler + ".",
                                 A.Gegeben));
            continue;
        }
        if (!L.Fehler.empty()) {
            Merke(ERechnerFehler(L.Fehler, Basis));
            continue;
        }
        TFuellung Ergebnis;
        for (std::size_t Nr = 0; Nr < L.Dreiecke.size(); ++Nr) {
            const TDreieckWerte& D = L.Dreiecke[Nr];
            if (!IstDreieck(D, S.Einheit)) {
                Merke(NichtDarstellbar(D, A, S));
                continue;
            }
            std::optional<TZelle> Falsch = PasstNicht(A, Basis, D, TDreieckWerte{});
            if (Falsch) {
                // Within what the base's own uncertainty carries through?
                TDreieckWerte Spiel;
                if (Spielraum(B, Basis, Nr, D, S, Spiel))
                    Falsch = PasstNicht(A, Basis, D, Spiel);
            }
            if (Falsch) {
                Merke(ERechnerFehler(S.Gleichung(*Falsch, Wert(A.Werte, *Falsch)) + " passt nicht zu " +
                                         Namen(Basis) + ": daraus folgt " + Name(*Falsch) + " = " +
                                         S.Genau(*Falsch, Wert(D, *Falsch)) + ".",
                                     {*Falsch}));
                continue;
            }
            TLoesung Loesung{D, D};
            for (TZelle Z : A.Gegeben)
                Wert(Loesung.Tabelle, Z) = Wert(A.Werte, Z);
            Ergebnis.Loesungen.push_back(Loesung);
        }
        if (Ergebnis.Loesungen.empty())
            continue;
        if (Ergebnis.Loesungen.size() == 2)
            Ergebnis.Hinweis = ZweiLoesungenHinweis(Basis, L.Dreiecke, S);
        return Ergebnis;
    }
    throw *ErsterFehler;
}

TFuellung Fuelle(const TTabellenTexte& Texte, TWinkelmass Einheit, const std::string& Dezimal, bool ZweitenDruckPruefen)
{
    const TSprache S{Einheit, Dezimal};
    const TAngaben A = LeseAngaben(Texte, Dezimal);
    PruefeAngaben(A, S);
    TFuellung F = Loese(A, S);
    if (!ZweitenDruckPruefen)
        return F;

    // A triangle goes into the grid only if a second press would leave it as
    // it is: a value too small for seven decimals, or so flat a triangle that
    // its rounded values no longer fit together, is refused now.
    std::optional<ERechnerFehler> Fehler;
    TFuellung Bestaendig;
    for (const TLoesung& L : F.Loesungen) {
        TTabellenTexte Geschrieben;
        SchreibeTabelle(L.Tabelle, Dezimal, Geschrieben);
        bool Bleibt = false;
        try {
            const TFuellung Zweite = Fuelle(Geschrieben, Einheit, Dezimal, false);
            TTabellenTexte Wieder;
            SchreibeTabelle(Zweite.Loesungen[0].Tabelle, Dezimal, Wieder);
            Bleibt = Zweite.Loesungen.size() == 1 && Wieder == Geschrieben;
        } catch (const ERechnerFehler&) {
        }
        if (Bleibt)
            Bestaendig.Loesungen.push_back(L);
        else if (!Fehler)
            Fehler = NichtDarstellbar(L.Dreieck, A, S);
    }
    if (Bestaendig.Loesungen.empty())
        throw *Fehler;
    if (Bestaendig.Loesungen.size() == F.Loesungen.size())
        Bestaendig.Hinweis = F.Hinweis;
    return Bestaendig;
}

} // namespace

TFuellung FehlendeFelderAusfuellen(TTabellenTexte& Texte, TWinkelmass Einheit, const std::string& Dezimal)
{
    // Work on copies and write at the end: a refused grid stays as typed.
    TFuellung F = Fuelle(Texte, Einheit, Dezimal, true);
    TTabellenTexte Neu;
    SchreibeTabelle(F.Loesungen[0].Tabelle, Dezimal, Neu);
    Texte.swap(Neu);
    return F;
}

long double WinkelUmrechnen(long double Winkel, TWinkelmass Von, TWinkelmass Nach)
{
    if (Von == Nach)
        return Winkel;
    return Winkel * HalbeDrehung(Nach) / HalbeDrehung(Von);
}

TKenngroessen Kenngroessen(const TDreieckWerte& W, TWinkelmass Einheit)
{
    TKenngroessen K;
    const long double* S = W.Seiten;
    long double L[3] = {S[0], S[1], S[2]};
    std::sort(L, L + 3, std::greater<long double>());
    // Heron's formula in the order that keeps slivers accurate (x >= y >= z).
    const long double X = L[0], Y = L[1], Z = L[2];
    K.Flaeche = std::sqrt((X + (Y + Z)) * (Z - (X - Y)) * (Z + (X - Y)) * (X + (Y - Z))) / 4;
    K.Umfang = S[0] + S[1] + S[2];
    for (int I = 0; I < 3; ++I)
        K.Hoehe[I] = 2 * K.Flaeche / S[I];
    K.Inkreisradius = 2 * K.Flaeche / K.Umfang;
    K.Umkreisradius = S[0] * S[1] * S[2] / (4 * K.Flaeche);

    const long double Groesster = std::max({W.Winkel[0], W.Winkel[1], W.Winkel[2]});
    const long double Rechter = HalbeDrehung(Einheit) / 2;
    K.Art = Groesster == Rechter ? "rechtwinklig" : Groesster > Rechter ? "stumpfwinklig" : "spitzwinklig";
    const int Gleiche = (S[0] == S[1]) + (S[1] == S[2]) + (S[0] == S[2]);
    if (Gleiche == 3)
        K.Art += ", gleichseitig";
    else if (Gleiche == 1)
        K.Art += ", gleichschenklig";
    return K;
}
