#include "output/Markenplatz.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
// How far an angle's label may stand from its arc at least, in its own heights.
constexpr double NaeheJeHoehe = 1.4;

TOrt Plus(TOrt A, TOrt B) { return {A.X + B.X, A.Y + B.Y}; }
TOrt Minus(TOrt A, TOrt B) { return {A.X - B.X, A.Y - B.Y}; }
TOrt Mal(double S, TOrt A) { return {S * A.X, S * A.Y}; }
double Laenge(TOrt A) { return std::hypot(A.X, A.Y); }
TOrt Richtung(double W) { return {std::cos(W), std::sin(W)}; }

double AbstandPunktKasten(TOrt P, const TKasten& K)
{
    const double DX = std::max({K.Links - P.X, 0.0, P.X - K.Rechts});
    const double DY = std::max({K.Unten - P.Y, 0.0, P.Y - K.Oben});
    return std::hypot(DX, DY);
}

TOrt NaechsterPunkt(TOrt P, const TGeradenstueck& L)
{
    const TOrt D = Minus(L.Q, L.P);
    const double LL = D.X * D.X + D.Y * D.Y;
    const double T = LL > 0 ? std::clamp(((P.X - L.P.X) * D.X + (P.Y - L.P.Y) * D.Y) / LL, 0.0, 1.0) : 0;
    return Plus(L.P, Mal(T, D));
}

double Kreuz(TOrt A, TOrt B) { return A.X * B.Y - A.Y * B.X; }

// The segments cross at a point inside both (touching at an end is not crossing).
bool Kreuzen(const TGeradenstueck& A, const TGeradenstueck& B)
{
    const TOrt R = Minus(A.Q, A.P), S = Minus(B.Q, B.P);
    const double N = Kreuz(R, S);
    if (std::fabs(N) < 1e-12)
        return false;
    const TOrt PQ = Minus(B.P, A.P);
    const double T = Kreuz(PQ, S) / N, U = Kreuz(PQ, R) / N;
    constexpr double Rand = 1e-9;
    return T > Rand && T < 1 - Rand && U > Rand && U < 1 - Rand;
}

// The corners' farthest distance from P.
double WeitesterAbstand(TOrt P, const TKasten& K)
{
    const double DX = std::max(std::fabs(P.X - K.Links), std::fabs(P.X - K.Rechts));
    const double DY = std::max(std::fabs(P.Y - K.Unten), std::fabs(P.Y - K.Oben));
    return std::hypot(DX, DY);
}

// Points along the arc, at most two degrees apart.
std::vector<TOrt> Bogenpunkte(const TKreisbogen& B)
{
    const int N = std::max(2, static_cast<int>(std::ceil(B.Weite / (Pi / 90))));
    std::vector<TOrt> Punkte;
    Punkte.reserve(static_cast<std::size_t>(N) + 1);
    for (int I = 0; I <= N; ++I)
        Punkte.push_back(Plus(B.S, Mal(B.R, Richtung(B.Von + B.Weite * I / N))));
    return Punkte;
}

// How far from the centre of a box of half extents HB, HH its edge lies in the unit direction D.
double Randweite(TOrt D, double HB, double HH)
{
    const double AX = std::fabs(D.X), AY = std::fabs(D.Y);
    if (AX * HH > AY * HB)
        return HB / AX;
    return HH / AY;
}

// Half the box's extent along the unit normal N: its centre stands that far
// (plus room) from a line of that normal.
double Stuetze(TOrt N, double HB, double HH)
{
    return HB * std::fabs(N.X) + HH * std::fabs(N.Y);
}

class TPlaner {
public:
    TPlaner(const TMarkengelaende& G) : Gelaende(G) {}

    TMarkenort Plane(const TMarkenwunsch& W)
    {
        Kandidaten.clear();
        if (W.Vorzug)
            Kandidaten.push_back(*W.Vorzug);
        switch (W.Art) {
        case TMarkenArt::Seite: SeitenKandidaten(W); break;
        case TMarkenArt::Winkel: WinkelKandidaten(W); break;
        case TMarkenArt::Ecke: EckenKandidaten(W); break;
        }
        if (W.Art == TMarkenArt::Winkel) {
            // Where a line of the figure stands between a place and the arc,
            // the label reads as the neighbour's: such places last.
            const TKreisbogen& B = W.Bogen;
            const TOrt Mitte = Plus(B.S, Mal(B.R, Richtung(B.Von + B.Weite / 2)));
            std::stable_partition(Kandidaten.begin(), Kandidaten.end(), [&](TOrt O) {
                return std::none_of(Gelaende.Linien.begin(), Gelaende.Linien.end(),
                                    [&](const TGeradenstueck& L) { return Kreuzen({O, Mitte}, L); });
            });
        }
        TMarkenort Ort;
        if (Kandidaten.empty())
            Kandidaten.push_back(W.P);
        const auto Versuche = [&]() {
            for (const TOrt& M : Kandidaten) {
                const TKasten K = KastenUm(M, W.HalbeBreite, W.HalbeHoehe);
                if (Frei(K, W)) {
                    Ort = {K, true, {}};
                    Setze(Ort, W);
                    return true;
                }
            }
            return false;
        };
        if (Versuche())
            return Ort;
        // A crowded figure (a small one drawn reduced, its labels at their
        // true size): the free place nearest the anchor, in rings further out.
        const TOrt Erster = Kandidaten.front();
        Kandidaten.clear();
        RingKandidaten(W);
        if (Versuche())
            return Ort;
        Ort = {KastenUm(Erster, W.HalbeBreite, W.HalbeHoehe), false, {}};
        Setze(Ort, W);
        return Ort;
    }

private:
    const TMarkengelaende& Gelaende;
    std::vector<TKasten> Gesetzt;
    std::vector<TOrt> Kandidaten;
    // The dimension lines of labels placed so far.
    std::vector<TGeradenstueck> Masslinien;

    void Setze(TMarkenort& Ort, const TMarkenwunsch& W)
    {
        Gesetzt.push_back(Ort.Kasten);
        if (!W.Masslinie)
            return;
        const TKasten& K = Ort.Kasten;
        const double L = Gelaende.Luft;
        Ort.Masslinie = AusserhalbVon(*W.Masslinie, {K.Links - L, K.Unten - L, K.Rechts + L, K.Oben + L});
        Masslinien.insert(Masslinien.end(), Ort.Masslinie.begin(), Ort.Masslinie.end());
    }

    // A label taller than usual (a figure drawn small, its labels not) may
    // stand a little further off, by its own height.
    double BogenNaehe(const TMarkenwunsch& W) const
    {
        return std::max(Gelaende.BogenNaehe, NaeheJeHoehe * 2 * W.HalbeHoehe);
    }

    int Stufen() const
    {
        return Gelaende.Schritt > 0 ? 10 : 1;
    }

    bool Frei(const TKasten& K, const TMarkenwunsch& W) const
    {
        const TKasten& R = Gelaende.Rahmen;
        if (K.Links < R.Links || K.Rechts > R.Rechts || K.Unten < R.Unten || K.Oben > R.Oben)
            return false;
        const auto Trifft = [&K](const std::vector<TKasten>& Kaesten, const std::vector<TGeradenstueck>& Linien) {
            return std::any_of(Kaesten.begin(), Kaesten.end(), [&K](const TKasten& B) { return Ueberlappen(K, B); })
                || std::any_of(Linien.begin(), Linien.end(),
                               [&K](const TGeradenstueck& L) { return SchneidetLinie(K, L); });
        };
        if (Trifft(Gelaende.Belegt, Gelaende.Linien) || Trifft(Gesetzt, Masslinien))
            return false;
        for (const TKreisbogen& B : Gelaende.Boegen)
            if (SchneidetBogen(K, B))
                return false;
        if (W.Art == TMarkenArt::Winkel && AbstandZumBogen(K, W.Bogen) > BogenNaehe(W))
            return false;
        return true;
    }

    void SeitenKandidaten(const TMarkenwunsch& W)
    {
        const TOrt PQ = Minus(W.Q, W.P);
        const double L = Laenge(PQ);
        if (!(L > 0))
            return;
        const TOrt U = Mal(1 / L, PQ);
        TOrt N = {-U.Y, U.X};
        const TOrt M = Mal(0.5, Plus(W.P, W.Q));
        if ((W.Innen.X - M.X) * N.X + (W.Innen.Y - M.Y) * N.Y > 0)
            N = Mal(-1, N);
        const double S = Stuetze(N, W.HalbeBreite, W.HalbeHoehe);
        static constexpr double Anteile[] = {0, 0.12, -0.12, 0.25, -0.25, 0.37, -0.37};
        const auto Reihe = [&](int K, double Seite) {
            for (double A : Anteile)
                Kandidaten.push_back(
                    Plus(Plus(M, Mal(A * L, U)), Mal(Seite * (S + Gelaende.Luft + K * Gelaende.Schritt), N)));
        };
        // A part's label in a gap of its dimension line first.
        if (W.Masslinie)
            for (double A : Anteile)
                Kandidaten.push_back(Plus(M, Mal(A * L, U)));
        // Outside and close first; inside before far away.
        for (int K = 0; K < 3; ++K)
            Reihe(K, 1);
        for (int K = 0; K < 3; ++K)
            Reihe(K, -1);
        // A part's label stays close to its dimension line.
        for (int K = 3; K < (W.Masslinie ? 3 : Stufen()); ++K) {
            Reihe(K, 1);
            Reihe(K, -1);
        }
    }

    void RingKandidaten(const TMarkenwunsch& W)
    {
        TOrt M = W.P;
        if (W.Art == TMarkenArt::Seite)
            M = Mal(0.5, Plus(W.P, W.Q));
        else if (W.Art == TMarkenArt::Winkel)
            M = Plus(W.Bogen.S, Mal(W.Bogen.R, Richtung(W.Bogen.Von + W.Bogen.Weite / 2)));
        // Steps of a third of the label's height, out to twelve heights; a
        // part's label no further than its dimension line's neighbourhood.
        const double Schritt = std::max(2 * W.HalbeHoehe / 3, 1e-6);
        const int Ringe = W.Masslinie ? 4 : 36;
        for (int K = 1; K <= Ringe; ++K) {
            const double Rho = K * Schritt;
            const int N = std::clamp(static_cast<int>(2 * Pi * Rho / Schritt), 8, 96);
            for (int J = 0; J < N; ++J)
                Kandidaten.push_back(Plus(M, Mal(Rho, Richtung(2 * Pi * J / N))));
        }
        // Nearest what it names first (the middle of a side, an angle's arc,
        // a corner), and first where no line of the figure stands between:
        // a label across a line reads as the neighbour's.
        const TOrt D = Minus(W.Q, W.P);
        const TGeradenstueck Mitte{Plus(W.P, Mal(0.2, D)), Plus(W.P, Mal(0.8, D))};
        const auto Naechster = [&](TOrt O) {
            switch (W.Art) {
            case TMarkenArt::Seite: return NaechsterPunkt(O, Mitte);
            case TMarkenArt::Winkel: return M;
            case TMarkenArt::Ecke: break;
            }
            return W.P;
        };
        const auto Abstand = [&](TOrt O) {
            return W.Art == TMarkenArt::Winkel ? AbstandZumBogen(KastenUm(O, 0, 0), W.Bogen)
                                               : Laenge(Minus(O, Naechster(O)));
        };
        std::vector<std::pair<double, TOrt>> Sortiert;
        Sortiert.reserve(Kandidaten.size());
        for (const TOrt& O : Kandidaten) {
            const TGeradenstueck Sicht{O, Naechster(O)};
            const bool Verdeckt = std::any_of(Gelaende.Linien.begin(), Gelaende.Linien.end(),
                                              [&](const TGeradenstueck& L) { return Kreuzen(Sicht, L); });
            Sortiert.push_back({Abstand(O) + (Verdeckt ? 1e6 : 0), O});
        }
        std::stable_sort(Sortiert.begin(), Sortiert.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        Kandidaten.clear();
        for (const auto& [A, O] : Sortiert)
            Kandidaten.push_back(O);
    }

    void WinkelKandidaten(const TMarkenwunsch& W)
    {
        const TKreisbogen& B = W.Bogen;
        const double Mitte = B.Von + B.Weite / 2;
        const auto Innen = [&](double Winkel) {
            const TOrt D = Richtung(Winkel);
            const double Rho = B.R - Gelaende.Luft - Randweite(D, W.HalbeBreite, W.HalbeHoehe);
            if (Rho > 0)
                Kandidaten.push_back(Plus(B.S, Mal(Rho, D)));
        };
        const auto Aussen = [&](double Winkel, int K) {
            const TOrt D = Richtung(Winkel);
            const double Rho = B.R + Gelaende.Luft + K * Gelaende.Schritt + Randweite(D, W.HalbeBreite, W.HalbeHoehe);
            Kandidaten.push_back(Plus(B.S, Mal(Rho, D)));
        };
        static constexpr double Anteile[] = {0, 0.15, -0.15, 0.3, -0.3};
        for (double A : Anteile)
            Innen(Mitte + A * B.Weite);
        const int Aeussere = std::max(1, static_cast<int>((BogenNaehe(W) - Gelaende.Luft) / Gelaende.Schritt) + 1);
        for (int K = 0; K < Aeussere; ++K)
            for (double A : Anteile)
                Aussen(Mitte + A * B.Weite, K);
        // Then all round the vertex, nearest the bisector first: beyond the
        // rays a small angle's label still stands at its arc.
        for (int J = 1; J < 72; ++J) {
            const double Winkel = Mitte + (J % 2 == 1 ? 1 : -1) * ((J + 1) / 2) * (Pi / 36);
            Innen(Winkel);
            for (int K = 0; K < Aeussere; ++K)
                Aussen(Winkel, K);
        }
    }

    void EckenKandidaten(const TMarkenwunsch& W)
    {
        // The directions of the lines at the corner.
        const double Nah = 1e-6;
        std::vector<double> Richtungen;
        const auto Nimm = [&](TOrt Ziel) {
            const TOrt D = Minus(Ziel, W.P);
            if (Laenge(D) > Nah)
                Richtungen.push_back(std::atan2(D.Y, D.X));
        };
        for (const TGeradenstueck& L : Gelaende.Linien) {
            const double DP = Laenge(Minus(L.P, W.P)), DQ = Laenge(Minus(L.Q, W.P));
            const double LL = Laenge(Minus(L.Q, L.P));
            if (DP < Nah)
                Nimm(L.Q);
            else if (DQ < Nah)
                Nimm(L.P);
            else if (std::fabs(DP + DQ - LL) < Nah) {
                Nimm(L.P);
                Nimm(L.Q);
            }
        }
        struct TLuecke {
            double Mitte, Weite;
        };
        std::vector<TLuecke> Luecken;
        if (Richtungen.empty()) {
            Luecken.push_back({Pi / 2, 2 * Pi});
        } else {
            std::sort(Richtungen.begin(), Richtungen.end());
            for (std::size_t I = 0; I < Richtungen.size(); ++I) {
                const double A = Richtungen[I];
                const double E = I + 1 < Richtungen.size() ? Richtungen[I + 1] : Richtungen[0] + 2 * Pi;
                Luecken.push_back({(A + E) / 2, E - A});
            }
            std::stable_sort(Luecken.begin(), Luecken.end(),
                             [](const TLuecke& A, const TLuecke& B) { return A.Weite > B.Weite; });
        }
        static constexpr double Anteile[] = {0, 0.12, -0.12, 0.25, -0.25, 0.37, -0.37};
        // Past a dimension line too, when it runs close by.
        for (const TLuecke& L : Luecken)
            for (int K = 0; K < Stufen(); ++K)
                for (double A : Anteile) {
                    const TOrt D = Richtung(L.Mitte + A * L.Weite);
                    const double Rho =
                        Randweite(D, W.HalbeBreite, W.HalbeHoehe) + Gelaende.Luft + K * Gelaende.Schritt;
                    Kandidaten.push_back(Plus(W.P, Mal(Rho, D)));
                }
    }
};

} // namespace

TKasten KastenUm(TOrt M, double HB, double HH)
{
    return {M.X - HB, M.Y - HH, M.X + HB, M.Y + HH};
}

bool Ueberlappen(const TKasten& A, const TKasten& B)
{
    return A.Links <= B.Rechts && B.Links <= A.Rechts && A.Unten <= B.Oben && B.Unten <= A.Oben;
}

namespace {

// Liang-Barsky: the parameters (0 at P, 1 at Q) where the line enters and
// leaves the box; false when no part of it is inside.
bool TeilImKasten(const TGeradenstueck& L, const TKasten& K, double& T0, double& T1)
{
    T0 = 0;
    T1 = 1;
    const double DX = L.Q.X - L.P.X, DY = L.Q.Y - L.P.Y;
    const double P[4] = {-DX, DX, -DY, DY};
    const double Q[4] = {L.P.X - K.Links, K.Rechts - L.P.X, L.P.Y - K.Unten, K.Oben - L.P.Y};
    for (int I = 0; I < 4; ++I) {
        if (P[I] == 0) {
            if (Q[I] < 0)
                return false;
            continue;
        }
        const double T = Q[I] / P[I];
        if (P[I] < 0)
            T0 = std::max(T0, T);
        else
            T1 = std::min(T1, T);
        if (T0 > T1)
            return false;
    }
    return true;
}

} // namespace

bool SchneidetLinie(const TKasten& K, const TGeradenstueck& L)
{
    double T0 = 0, T1 = 1;
    return TeilImKasten(L, K, T0, T1);
}

std::vector<TGeradenstueck> AusserhalbVon(const TGeradenstueck& L, const TKasten& K)
{
    double T0 = 0, T1 = 1;
    if (!TeilImKasten(L, K, T0, T1))
        return {L};
    std::vector<TGeradenstueck> Teile;
    const auto Punkt = [&](double T) { return TOrt{L.P.X + T * (L.Q.X - L.P.X), L.P.Y + T * (L.Q.Y - L.P.Y)}; };
    if (T0 > 0)
        Teile.push_back({L.P, Punkt(T0)});
    if (T1 < 1)
        Teile.push_back({Punkt(T1), L.Q});
    return Teile;
}

bool SchneidetBogen(const TKasten& K, const TKreisbogen& B)
{
    // The whole circle passes the box only where its radius lies between the
    // box's nearest and farthest point from the centre.
    if (B.R < AbstandPunktKasten(B.S, K) || B.R > WeitesterAbstand(B.S, K))
        return false;
    const std::vector<TOrt> Punkte = Bogenpunkte(B);
    for (std::size_t I = 0; I + 1 < Punkte.size(); ++I)
        if (SchneidetLinie(K, {Punkte[I], Punkte[I + 1]}))
            return true;
    return false;
}

double AbstandZumBogen(const TKasten& K, const TKreisbogen& B)
{
    if (SchneidetBogen(K, B))
        return 0;
    double Kleinster = AbstandPunktKasten(Plus(B.S, Mal(B.R, Richtung(B.Von))), K);
    const int N = std::max(2, static_cast<int>(std::ceil(B.Weite / (Pi / 360))));
    for (int I = 1; I <= N; ++I)
        Kleinster = std::min(Kleinster, AbstandPunktKasten(Plus(B.S, Mal(B.R, Richtung(B.Von + B.Weite * I / N))), K));
    return Kleinster;
}

std::vector<TMarkenort> PlaneMarken(const TMarkengelaende& Gelaende, const std::vector<TMarkenwunsch>& Wuensche)
{
    TPlaner Planer(Gelaende);
    std::vector<TMarkenort> Orte;
    Orte.reserve(Wuensche.size());
    for (const TMarkenwunsch& W : Wuensche)
        Orte.push_back(Planer.Plane(W));
    return Orte;
}
