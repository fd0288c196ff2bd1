#include "output/Grafik.h"

#include "output/Ausgabe.h"
#include "platform/Runden.h"
#include "typeset/folienT.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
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
    return Runde(((X - Fenster.XMin) * K.Massstab.X + Fenster.RandX) / 2.54L * PPI(K));
}

int PixelY(const TAusgabe& K, long double Y)
{
    return Runde(((Fenster.YMax - Y) * K.Massstab.Y + Fenster.RandY) / 2.54L * PPI(K)) + K.GrafikVersatzY;
}

long double WeltX(const TAusgabe& K, int P)
{
    return (P / PPI(K) * 2.54L - Fenster.RandX) / K.Massstab.X + Fenster.XMin;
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
    const int X1 = PixelX(K, P.X), Y1 = PixelY(K, P.Y), X2 = PixelX(K, Q.X), Y2 = PixelY(K, Q.Y);
    if (K.Grafik) {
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

    if (K.Grafik) {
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
    SchreibeMarke(K, *MarkenFolie(MarkenCanvas(K), Name, K.Grundgroesse), R, Farbe, X, Y);
}

void SchreibeMarke(TAusgabe& K, TFolie& F, TRechteck& R, TFarbe Farbe, long double X, long double Y)
{
    int HB, HH;
    HalbeMasse(F, HB, HH);
    const int PX = PixelX(K, X), PY = PixelY(K, Y);
    R = {PX - HB, PY - HH, PX + HB, PY + HH};
    if (K.Grafik)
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
