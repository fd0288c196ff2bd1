#include "output/Grafik.h"

#include "output/Ausgabe.h"
#include "platform/Runden.h"
#include "typeset/folienT.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace {

long double PPI(const TAusgabe& K)
{
    return K.Grafik ? K.Grafik->PixelsPerInch() : 96;
}


// Half extents of the label's rectangle, two pixels of margin on every side.
void HalbeMasse(const TFolie& F, int& HB, int& HH)
{
    HB = (F.Box.Links + F.Box.Breite + F.Box.Nachlauf) / 2 + 2;
    HH = (F.Box.Oben + F.Box.Unten) / 2 + 2;
}

void MarkeZeichnen(TCanvas& C, TFolie& F, int PX, int PY, TFarbe Farbe)
{
    F.ZentriereHorizontal(0);
    F.ZentriereVertikal(0);
    C.MoveTo(PX, PY);
    C.SetzeFontStil(fsFett);
    C.SetzeFontFarbe(Farbe);
    // Hard edges: a label that turns from red to green is drawn over itself,
    // and smoothed edges would leave a red fringe.
    C.SetzeTextGlaettung(false);
    F.Darstellen(C);
    C.SetzeTextGlaettung(true);
}

// Black pixels of a rectangle of a pixel view, summed once (a summed-area
// table) so that any window inside it is counted with four reads. A search
// that does not end at its start usually walks a dozen turns or more, and
// the sliding window would read each pixel of the spiral many times over.
class TSchwarzTafel {
public:
    TSchwarzTafel(const TPixelSicht& S, int Links, int Oben, int Rechts, int Unten)
    {
        // Pixels outside the view never count: the table covers only its part.
        L = std::max(Links, 0);
        O = std::max(Oben, 0);
        R = std::min(Rechts, S.Breite - 1);
        U = std::min(Unten, S.Hoehe - 1);
        if (R < L || U < O)
            return;
        Spalten = R - L + 2;
        Summen.assign(static_cast<std::size_t>(Spalten) * static_cast<std::size_t>(U - O + 2), 0);
        const std::uint32_t* Zeile = S.Erste + O * S.Zeilenabstand;
        for (int Y = O; Y <= U; ++Y, Zeile += S.Zeilenabstand) {
            const int* Oberhalb = &Summen[static_cast<std::size_t>((Y - O) * Spalten)];
            int* Hier = &Summen[static_cast<std::size_t>((Y - O + 1) * Spalten)];
            int Reihe = 0;
            for (int X = L; X <= R; ++X) {
                Reihe += (Zeile[X] & S.Maske) == 0;
                Hier[X - L + 1] = Oberhalb[X - L + 1] + Reihe;
            }
        }
    }

    // Black pixels in the closed rectangle; parts outside the table count 0.
    int Zaehle(int X1, int Y1, int X2, int Y2) const
    {
        X1 = std::max(X1, L);
        Y1 = std::max(Y1, O);
        X2 = std::min(X2, R);
        Y2 = std::min(Y2, U);
        if (Summen.empty() || X2 < X1 || Y2 < Y1)
            return 0;
        const auto S = [&](int X, int Y) { return Summen[static_cast<std::size_t>((Y - O) * Spalten + (X - L))]; };
        return S(X2 + 1, Y2 + 1) - S(X1, Y2 + 1) - S(X2 + 1, Y1) + S(X1, Y1);
    }

private:
    int L = 0, O = 0, R = -1, U = -1, Spalten = 0;
    std::vector<int> Summen;
};

} // namespace

std::unique_ptr<TFolie> MarkenFolie(TCanvas& C, const std::string& Name, int Groesse)
{
    const float S = static_cast<float>(Groesse);
    if (const std::uint16_t Code = GriechischerCode(Name))
        return std::make_unique<TZeichen>(C, Code, S);
    if (auto F = TextFolie(C, Name, S))
        return F;
    // A name that is not valid markup is shown as it stands.
    return std::make_unique<TAFolie>(C, Name, S);
}

TCanvas& MarkenCanvas(TAusgabe& K)
{
    return K.Grafik ? *K.Grafik : K.Canvas;
}

int Markengroesse(const TAusgabe& K)
{
    const int Groesse = K.Verkleinerung < 2 ? K.Grundgroesse
                                            : std::max(K.Grundgroesse * (K.Verkleinerung == 2 ? 8 : 7) / 10, 6);
    return std::max(Groesse - K.Markenkleiner, 5);
}

TMassstab BerechneMassstab(const TCanvas& Figur, int BildBreite, int BildHoehe)
{
    const long double P = Figur.PixelsPerInch();
    const int SX = Runde(BildBreite / P * 2.54L / (Fenster.XMax - Fenster.XMin));
    const int SY = Runde(BildHoehe / P * 2.54L / (Fenster.YMax - Fenster.YMin));
    int S = SX < SY ? SX : SY;
    // On fine screens the height-bound value rounds to 0 and the figure would collapse.
    if (S < 1)
        S = 1;
    return {static_cast<long double>(S), static_cast<long double>(S)};
}

int PixelX(const TAusgabe& K, long double X)
{
    return Runde(((X - Fenster.XMin) * K.Massstab.X + Fenster.RandX) / 2.54L * PPI(K)) + K.GrafikVersatzX;
}

int PixelY(const TAusgabe& K, long double Y)
{
    return Runde(((Fenster.YMax - Y) * K.Massstab.Y + Fenster.RandY) / 2.54L * PPI(K)) + K.GrafikVersatzY;
}

long double WeltX(const TAusgabe& K, int P)
{
    return ((P - K.GrafikVersatzX) / PPI(K) * 2.54L - Fenster.RandX) / K.Massstab.X + Fenster.XMin;
}

long double WeltY(const TAusgabe& K, int P)
{
    return Fenster.YMax - ((P - K.GrafikVersatzY) / PPI(K) * 2.54L - Fenster.RandY) / K.Massstab.Y;
}

int Linienbreite(const TCanvas& C, double Punkte, bool Papier)
{
    // Both widths are below a screen pixel (0.75 points): on screen the
    // thinnest pen, which the canvas draws one screen pixel wide, so that it
    // grows with the device pixel ratio.
    if (!Papier)
        return 1;
    return std::max(PunkteInPixel(C, Punkte), 1);
}

void ZeichneStrecke(TAusgabe& K, TPunkt P, TPunkt Q, long double& MitteX, long double& MitteY, TLinienart Art)
{
    if (K.Sammeln) {
        K.Figurlinien.push_back({{{static_cast<double>(P.X), static_cast<double>(P.Y)},
                                  {static_cast<double>(Q.X), static_cast<double>(Q.Y)}},
                                 Art == TLinienart::Hilfslinie});
        MitteX = (P.X + Q.X) / 2;
        MitteY = (P.Y + Q.Y) / 2;
        return;
    }
    const int X1 = PixelX(K, P.X), Y1 = PixelY(K, P.Y), X2 = PixelX(K, Q.X), Y2 = PixelY(K, Q.Y);
    if (K.Grafik && !K.Unsichtbar) {
        K.Grafik->SetzePenBreite(
            Linienbreite(*K.Grafik, Art == TLinienart::Seite ? SeitenPunkte : HilfslinienPunkte, K.DruckModus));
        K.Grafik->MoveTo(X1, Y1);
        K.Grafik->LineTo(X2, Y2);
    }
    MitteX = (P.X + Q.X) / 2;
    MitteY = (P.Y + Q.Y) / 2;
    if (K.DruckModus) {
        if (Y1 > K.GrafikUnterkante)
            K.GrafikUnterkante = Y1;
        if (Y2 > K.GrafikUnterkante)
            K.GrafikUnterkante = Y2;
    }
}

void ZeichneBogen(TAusgabe& K, TPunkt P1, TPunkt S, TPunkt P2, long double R, long double& MarkeX,
                  long double& MarkeY)
{
    // The bisector first: a ray of length 0 or a straight angle has none, and
    // then nothing is drawn.
    const long double L1 = std::hypot(P1.X - S.X, P1.Y - S.Y);
    const long double L2 = std::hypot(P2.X - S.X, P2.Y - S.Y);
    if (!(L1 > 0) || !(L2 > 0))
        throw EGleitkommaFehler();
    const long double WX = (P1.X - S.X) / L1 + (P2.X - S.X) / L2;
    const long double WY = (P1.Y - S.Y) / L1 + (P2.Y - S.Y) / L2;
    const long double LW = std::hypot(WX, WY);
    if (!(LW > 0))
        throw EGleitkommaFehler();

    if (K.Sammeln) {
        const long double Von = std::atan2(P1.Y - S.Y, P1.X - S.X);
        long double Weite = std::atan2(P2.Y - S.Y, P2.X - S.X) - Von;
        while (Weite <= 0)
            Weite += 2 * std::numbers::pi_v<long double>;
        K.Figurboegen.push_back({{static_cast<double>(S.X), static_cast<double>(S.Y)}, static_cast<double>(R),
                                 static_cast<double>(Von), static_cast<double>(Weite)});
    } else if (K.Grafik && !K.Unsichtbar) {
        K.Grafik->SetzePenBreite(Linienbreite(*K.Grafik, HilfslinienPunkte, K.DruckModus));
        K.Grafik->Arc(PixelX(K, S.X - R), PixelY(K, S.Y - R), PixelX(K, S.X + R), PixelY(K, S.Y + R),
                      PixelX(K, P1.X), PixelY(K, P1.Y), PixelX(K, P2.X), PixelY(K, P2.Y));
    }
    MarkeX = WX / LW * R * 0.8L + S.X;
    MarkeY = WY / LW * R * 0.8L + S.Y;
}

void RahmeMarke(TAusgabe& K, const TRechteck& R)
{
    if (!K.Grafik)
        return;
    TCanvas& C = *K.Grafik;
    // A point from the label's box, inside the 1.5 points (two screen pixels)
    // that the label search on screen kept free, so a printed frame does not
    // touch a line that passes close by; on screen at the rectangle's edge.
    const int A = std::max(PunkteInPixel(C, 1) - 2, 0);
    const int L = R.Links - A, O = R.Oben - A, Re = R.Rechts + A, U = R.Unten + A;
    C.SetzePenBreite(Linienbreite(C, HilfslinienPunkte, K.DruckModus));
    C.Polyline({{L, O}, {Re, O}, {Re, U}, {L, U}, {L, O}});
}

void SchreibeMarke(TAusgabe& K, const std::string& Name, TRechteck& R, TFarbe Farbe, long double X, long double Y)
{
    SchreibeMarke(K, *MarkenFolie(MarkenCanvas(K), Name, Markengroesse(K)), R, Farbe, X, Y);
}

void SchreibeMarke(TAusgabe& K, TFolie& F, TRechteck& R, TFarbe Farbe, long double X, long double Y)
{
    int HB, HH;
    HalbeMasse(F, HB, HH);
    const int PX = PixelX(K, X), PY = PixelY(K, Y);
    R = {PX - HB, PY - HH, PX + HB, PY + HH};
    if (K.Grafik && !K.Unsichtbar)
        MarkeZeichnen(*K.Grafik, F, PX, PY, Farbe);
    // A label may hang below the lowest side (c under the base line); the
    // printed solution text starts below GrafikUnterkante and must not run
    // into it.
    if (K.DruckModus && R.Unten > K.GrafikUnterkante)
        K.GrafikUnterkante = R.Unten;
}

namespace {

// Turns of the spiral: enough for a name to leave the lines it starts on;
// Weit: as far as the label's own size, for a label with its value.
void Platziere(TAusgabe& K, long double& X, long double& Y, TFolie& F, TRechteck& R, TFarbe Farbe, bool Weit)
{
    if (K.DruckModus || !K.Grafik)
        return;
    const int PX = PixelX(K, X), PY = PixelY(K, Y);
    int HB, HH;
    HalbeMasse(F, HB, HH);
    int N = 12 * PunkteInPixel(*K.Grafik, K.Grundgroesse / 4);
    if (N < 16)
        N = 16;
    if (Weit && N < 2 * (HB + HH))
        N = 2 * (HB + HH);

    int BestX, BestY;
    SucheMarkenplatz(K.Grafik, PX, PY, HB, HH, N, BestX, BestY);

    X = WeltX(K, BestX + HB);
    Y = WeltY(K, BestY + HH);
    MarkeZeichnen(*K.Grafik, F, BestX + HB, BestY + HH, Farbe);
    R = {BestX, BestY, BestX + 2 * HB, BestY + 2 * HH};
}

} // namespace

void PlatziereMarke(TAusgabe& K, long double& X, long double& Y, const std::string& Name, TRechteck& R, TFarbe Farbe)
{
    if (K.DruckModus || !K.Grafik)
        return;
    Platziere(K, X, Y, *MarkenFolie(*K.Grafik, Name, K.Grundgroesse), R, Farbe, false);
}

void PlatziereMarke(TAusgabe& K, long double& X, long double& Y, TFolie& F, TRechteck& R, TFarbe Farbe)
{
    Platziere(K, X, Y, F, R, Farbe, true);
}

void SucheMarkenplatz(const TCanvas* Bild, int PX, int PY, int HB, int HH, int N, int& BestX, int& BestY)
{
    int X1 = PX - HB, Y1 = PY - HH, X2 = PX + HB, Y2 = PY + HH;
    int Kosten = ZaehleSchwarz(Bild, X1, Y1, X2, Y2);
    int Best = Kosten;
    BestX = X1;
    BestY = Y1;
    if (Best == 0 || N < 1)
        return;
    // During turn I the window stays within (I + 1) / 2 pixels of its start.
    // Many searches that go on end within a few turns: the table covers
    // those first, and the whole spiral only when the search walks on.
    TPixelSicht Sicht;
    const bool MitSicht = Bild && Bild->PixelSicht(Sicht);
    std::optional<TSchwarzTafel> Tafel;
    int Gedeckt = 0;
    const auto Decke = [&](int Weite) {
        Gedeckt = Weite;
        Tafel.emplace(Sicht, PX - HB - Weite, PY - HH - Weite, PX + HB + Weite, PY + HH + Weite);
    };
    if (MitSicht)
        Decke(std::min((N + 1) / 2, 4));
    const auto Schritt = [&](int SX, int SY) {
        if (Tafel) {
            X1 += SX;
            X2 += SX;
            Y1 += SY;
            Y2 += SY;
            Kosten = Tafel->Zaehle(X1, Y1, X2, Y2);
        } else {
            SchiebeRahmen(Bild, Kosten, X1, Y1, X2, Y2, SX, SY);
        }
        if (Kosten < Best) {
            Best = Kosten;
            BestX = X1;
            BestY = Y1;
        }
    };
    // Square spiral: 1 right, 1 down, 2 left, 2 up, 3 right, ...; stops at the first free place.
    for (int I = 1; I <= N && Best != 0; ++I) {
        if (MitSicht && (I + 1) / 2 > Gedeckt)
            Decke((N + 1) / 2);
        const int S = I % 2 == 1 ? 1 : -1;
        for (int K = 0; K < I && Best != 0; ++K)
            Schritt(S, 0);
        for (int K = 0; K < I && Best != 0; ++K)
            Schritt(0, S);
    }
}

int ZaehleSchwarz(const TCanvas* Bild, int X1, int Y1, int X2, int Y2)
{
    if (X2 < X1 || Y2 < Y1 || !Bild)
        return 0;
    return Bild->ZaehleSchwarzeImRechteck(X1, Y1, X2, Y2);
}

void SchiebeRahmen(const TCanvas* Bild, int& Kosten, int& X1, int& Y1, int& X2, int& Y2, int SchrittX, int SchrittY)
{
    if (SchrittX == 1 && SchrittY == 0) {
        Kosten += ZaehleSchwarz(Bild, X2 + 1, Y1, X2 + 1, Y2) - ZaehleSchwarz(Bild, X1, Y1, X1, Y2);
        ++X1;
        ++X2;
    } else if (SchrittX == -1 && SchrittY == 0) {
        Kosten += ZaehleSchwarz(Bild, X1 - 1, Y1, X1 - 1, Y2) - ZaehleSchwarz(Bild, X2, Y1, X2, Y2);
        --X1;
        --X2;
    } else if (SchrittX == 0 && SchrittY == 1) {
        Kosten += ZaehleSchwarz(Bild, X1, Y2 + 1, X2, Y2 + 1) - ZaehleSchwarz(Bild, X1, Y1, X2, Y1);
        ++Y1;
        ++Y2;
    } else if (SchrittX == 0 && SchrittY == -1) {
        Kosten += ZaehleSchwarz(Bild, X1, Y1 - 1, X2, Y1 - 1) - ZaehleSchwarz(Bild, X1, Y2, X2, Y2);
        --Y1;
        --Y2;
    } else {
        X1 += SchrittX;
        X2 += SchrittX;
        Y1 += SchrittY;
        Y2 += SchrittY;
        Kosten = ZaehleSchwarz(Bild, X1, Y1, X2, Y2);
    }
}

namespace {

constexpr double Nah = 1e-6;

double Laenge(TOrt A) { return std::hypot(A.X, A.Y); }

// Q lies on the segment L.
bool AufStrecke(TOrt Q, const TGeradenstueck& L)
{
    const double DX = L.Q.X - L.P.X, DY = L.Q.Y - L.P.Y;
    const double LL = std::hypot(DX, DY);
    if (!(LL > 0))
        return std::hypot(Q.X - L.P.X, Q.Y - L.P.Y) < Nah;
    const double T = ((Q.X - L.P.X) * DX + (Q.Y - L.P.Y) * DY) / (LL * LL);
    const double Quer = std::fabs((Q.X - L.P.X) * DY - (Q.Y - L.P.Y) * DX) / LL;
    return Quer < Nah && T > -Nah / LL && T < 1 + Nah / LL;
}

bool Enthaelt(const TGeradenstueck& Gross, const TGeradenstueck& Klein)
{
    return AufStrecke(Klein.P, Gross) && AufStrecke(Klein.Q, Gross);
}

bool GleicheBoegen(const TKreisbogen& A, const TKreisbogen& B)
{
    return std::fabs(A.S.X - B.S.X) < Nah && std::fabs(A.S.Y - B.S.Y) < Nah && std::fabs(A.R - B.R) < Nah
           && std::fabs(A.Von - B.Von) < Nah && std::fabs(A.Weite - B.Weite) < Nah;
}

// A dimension line stands this far (cm) beside its part; its ticks reach this far to each side.
constexpr double MasslinienAbstand = 0.35;
constexpr double MassstrichLaenge = 0.12;

void Strich(TAusgabe& K, TOrt P, TOrt Q, bool Hilfslinie)
{
    long double MX = 0, MY = 0;
    ZeichneStrecke(K, {P.X, P.Y}, {Q.X, Q.Y}, MX, MY, Hilfslinie ? TLinienart::Hilfslinie : TLinienart::Seite);
}

// The lines that are drawn: none lying on another one drawn.
std::vector<TFigurlinie> GezeichneteLinien(const TAusgabe& K)
{
    std::vector<TFigurlinie> Linien;
    const auto& Alle = K.Figurlinien;
    for (std::size_t I = 0; I < Alle.size(); ++I) {
        bool Teil = false;
        for (std::size_t J = 0; J < Alle.size() && !Teil; ++J) {
            if (I == J || !Enthaelt(Alle[J].Linie, Alle[I].Linie))
                continue;
            // Of two equal lines the first is drawn.
            Teil = !Enthaelt(Alle[I].Linie, Alle[J].Linie) || J < I;
        }
        if (!Teil)
            Linien.push_back(Alle[I]);
    }
    return Linien;
}

} // namespace

void ZeichneFigur(TAusgabe& K)
{
    K.Sammeln = false;
    const std::vector<TFigurlinie> Linien = GezeichneteLinien(K);
    for (const TFigurlinie& L : Linien)
        Strich(K, L.Linie.P, L.Linie.Q, L.Hilfslinie);
    std::vector<TKreisbogen> Boegen;
    for (const TKreisbogen& B : K.Figurboegen)
        if (std::none_of(Boegen.begin(), Boegen.end(), [&](const TKreisbogen& A) { return GleicheBoegen(A, B); }))
            Boegen.push_back(B);
    K.Figurboegen = Boegen;
    for (const TKreisbogen& B : Boegen) {
        // The rays' directions from far points, so the pixel rounding hardly turns them.
        const TPunkt S{B.S.X, B.S.Y};
        const TPunkt P1{B.S.X + 100 * std::cos(B.Von), B.S.Y + 100 * std::sin(B.Von)};
        const TPunkt P2{B.S.X + 100 * std::cos(B.Von + B.Weite), B.S.Y + 100 * std::sin(B.Von + B.Weite)};
        long double MX = 0, MY = 0;
        ZeichneBogen(K, P1, S, P2, B.R, MX, MY);
    }
    K.Figurlinien = Linien;
    // Parts of a longer line: a dimension line beside them.
    const double CmJeEinheit = static_cast<double>(K.Massstab.X);
    for (TMarkenanker& A : K.Anker) {
        if (A.Wunsch.Art != TMarkenArt::Seite || !A.Eckname.empty())
            continue;
        const TGeradenstueck Seite{A.Wunsch.P, A.Wunsch.Q};
        const double L = Laenge({Seite.Q.X - Seite.P.X, Seite.Q.Y - Seite.P.Y});
        A.Teil = L > 0 && std::any_of(Linien.begin(), Linien.end(), [&](const TFigurlinie& G) {
                     return Enthaelt(G.Linie, Seite) && !Enthaelt(Seite, G.Linie);
                 });
        if (!A.Teil)
            continue;
        const TOrt U{(Seite.Q.X - Seite.P.X) / L, (Seite.Q.Y - Seite.P.Y) / L};
        TOrt N{-U.Y, U.X};
        const TOrt M{(Seite.P.X + Seite.Q.X) / 2, (Seite.P.Y + Seite.Q.Y) / 2};
        if ((A.Wunsch.Innen.X - M.X) * N.X + (A.Wunsch.Innen.Y - M.Y) * N.Y > 0)
            N = {-N.X, -N.Y};
        const double D = MasslinienAbstand / CmJeEinheit, T = MassstrichLaenge / CmJeEinheit;
        const TOrt P{Seite.P.X + D * N.X, Seite.P.Y + D * N.Y}, Q{Seite.Q.X + D * N.X, Seite.Q.Y + D * N.Y};
        // The ticks now; the line itself once its label's gap is planned.
        const std::vector<TGeradenstueck> Striche = {
            {{P.X - T * N.X, P.Y - T * N.Y}, {P.X + T * N.X, P.Y + T * N.Y}},
            {{Q.X - T * N.X, Q.Y - T * N.Y}, {Q.X + T * N.X, Q.Y + T * N.Y}}};
        for (const TGeradenstueck& Z : Striche) {
            Strich(K, Z.P, Z.Q, true);
            K.Figurlinien.push_back({Z, true, false});
        }
        A.Wunsch.P = P;
        A.Wunsch.Q = Q;
        A.Wunsch.Masslinie = TGeradenstueck{P, Q};
        A.Wunsch.Vorzug.reset();
    }
}

namespace {

int MarkenLuft(const TCanvas& C)
{
    return std::max(PunkteInPixel(C, 1.5), 1);
}

} // namespace

std::pair<int, int> PunktHalbmasse(const TCanvas& C, int Punkte)
{
    const int H = (PunkteInPixel(C, Punkte / 7.0) + 1) / 2 + MarkenLuft(C);
    return {H, H};
}

void BelegeKasten(TAusgabe& K, const TRechteck& R)
{
    const int Luft = MarkenLuft(MarkenCanvas(K));
    K.Belegt.push_back({static_cast<double>(WeltX(K, R.Links - Luft)), static_cast<double>(WeltY(K, R.Unten + Luft)),
                        static_cast<double>(WeltX(K, R.Rechts + Luft)), static_cast<double>(WeltY(K, R.Oben - Luft))});
}

std::pair<int, int> MarkenHalbmasse(TCanvas& C, const TFolie& F)
{
    const int Luft = MarkenLuft(C);
    // Centred as MarkeZeichnen centres it.
    return {(F.Box.Breite + 1) / 2 + Luft, (F.Box.Oben + F.Box.Unten + 1) / 2 + Luft};
}

void PlaneFigurmarken(TAusgabe& K, const std::vector<std::pair<int, int>>& Halbmasse)
{
    const double CmJeEinheit = static_cast<double>(K.Massstab.X);
    // World units per pixel of the canvas the labels are measured on.
    const double JePixel = 2.54 / static_cast<double>(PPI(K)) / CmJeEinheit;
    TMarkengelaende G;
    for (const TFigurlinie& L : K.Figurlinien)
        G.Linien.push_back(L.Linie);
    G.Boegen = K.Figurboegen;
    G.Belegt = K.Belegt;
    // On paper the figure is placed where it and its labels fit.
    if (K.Grafik && !K.DruckModus) {
        const TCanvas& C = *K.Grafik;
        G.Rahmen = {static_cast<double>(WeltX(K, 0)), static_cast<double>(WeltY(K, C.Hoehe() - 1)),
                    static_cast<double>(WeltX(K, C.Breite() - 1)), static_cast<double>(WeltY(K, 0))};
    } else if (K.Grafik && K.MarkenInDerSeite) {
        G.Rahmen = {static_cast<double>(WeltX(K, 0)), -1e9, static_cast<double>(WeltX(K, K.Grafik->Breite() - 1)), 1e9};
    } else {
        G.Rahmen = {-1e9, -1e9, 1e9, 1e9};
    }
    G.Luft /= CmJeEinheit;
    G.Schritt /= CmJeEinheit;
    G.BogenNaehe /= CmJeEinheit;

    const auto Rang = [](const TMarkenanker& A) {
        if (A.Teil)
            return 0;
        if (A.Wunsch.Art == TMarkenArt::Winkel)
            return 1;
        return A.Wunsch.Art == TMarkenArt::Ecke ? 2 : 3;
    };
    std::vector<std::size_t> Folge(K.Anker.size());
    for (std::size_t I = 0; I < Folge.size(); ++I)
        Folge[I] = I;
    // Of the angles the inner arcs first: they have the least room about them.
    std::stable_sort(Folge.begin(), Folge.end(), [&](std::size_t A, std::size_t B) {
        const TMarkenanker &X = K.Anker[A], &Y = K.Anker[B];
        if (Rang(X) != Rang(Y))
            return Rang(X) < Rang(Y);
        return Rang(X) == 1 && X.Wunsch.Bogen.R < Y.Wunsch.Bogen.R;
    });
    std::vector<TMarkenwunsch> Wuensche;
    for (std::size_t I : Folge) {
        TMarkenwunsch W = K.Anker[I].Wunsch;
        W.HalbeBreite = Halbmasse[I].first * JePixel;
        W.HalbeHoehe = Halbmasse[I].second * JePixel;
        Wuensche.push_back(W);
    }
    const std::vector<TMarkenort> Orte = PlaneMarken(G, Wuensche);
    K.Marken.assign(K.Anker.size(), {});
    for (std::size_t J = 0; J < Folge.size(); ++J) {
        K.Marken[Folge[J]] = {K.Anker[Folge[J]].Wer, Orte[J], K.Anker[Folge[J]].Punkt};
        for (const TGeradenstueck& L : Orte[J].Masslinie)
            K.Figurlinien.push_back({L, true, true});
    }
}

void ZeichneMasslinien(TAusgabe& K)
{
    for (const TFigurlinie& L : K.Figurlinien)
        if (L.Masslinie)
            Strich(K, L.Linie.P, L.Linie.Q, true);
}

TRechteck MarkenRechteck(const TAusgabe& K, const TGeplanteMarke& M)
{
    const TKasten& B = M.Ort.Kasten;
    return {PixelX(K, B.Links), PixelY(K, B.Oben), PixelX(K, B.Rechts), PixelY(K, B.Unten)};
}

void ZeichneGeplanteMarke(TAusgabe& K, TFolie& F, const TGeplanteMarke& M, TFarbe Farbe, bool Rahmen, TRechteck& R)
{
    R = MarkenRechteck(K, M);
    if (!K.Grafik)
        return;
    TCanvas& C = *K.Grafik;
    const TKasten& B = M.Ort.Kasten;
    // A dot stands on the base line, about a quarter of its advance high:
    // moved so that the dot itself is at the box's centre.
    const int Hoch = M.Punkt ? (F.Box.Oben - F.Box.Unten) / 2 - F.Box.Breite / 4 : 0;
    MarkeZeichnen(C, F, PixelX(K, (B.Links + B.Rechts) / 2), PixelY(K, (B.Unten + B.Oben) / 2) - Hoch, Farbe);
    if (Rahmen) {
        C.SetzePenBreite(Linienbreite(C, HilfslinienPunkte, K.DruckModus));
        C.Polyline({{R.Links, R.Oben}, {R.Rechts, R.Oben}, {R.Rechts, R.Unten}, {R.Links, R.Unten}, {R.Links, R.Oben}});
    }
    if (K.DruckModus && R.Unten > K.GrafikUnterkante)
        K.GrafikUnterkante = R.Unten;
}
