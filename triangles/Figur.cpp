/*
 * Moves a sketched triangle until its measures take given values, then fits the result into the
 * picture. The three sketch builders each express a drawing as a few free parameters and a
 * function that rebuilds the points from them. Anpassen varies those parameters by Newton's
 * method, with Miss measuring the rebuilt points and LoeseLinear finding each step. Einpassen then
 * scales and places the solved points, and Uebertrage carries a label from a sketched segment to
 * the drawn one.
 */
#include "triangles/Figur.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

TPunkt Plus(TPunkt P, TPunkt Q) { return {P.X + Q.X, P.Y + Q.Y}; }
TPunkt Minus(TPunkt P, TPunkt Q) { return {P.X - Q.X, P.Y - Q.Y}; }
TPunkt Mal(long double S, TPunkt P) { return {S * P.X, S * P.Y}; }
long double Skalar(TPunkt P, TPunkt Q) { return P.X * Q.X + P.Y * Q.Y; }
// Positive when Q points counter-clockwise from P; the sweep in Miss and the side of the label in
// Uebertrage depend on this sign.
long double Kreuz(TPunkt P, TPunkt Q) { return P.X * Q.Y - P.Y * Q.X; }
long double Laenge(TPunkt P) { return std::hypot(P.X, P.Y); }
// Turned by 90 degrees counter-clockwise.
TPunkt Normale(TPunkt P) { return {-P.Y, P.X}; }
// P must not have length 0, so the sketch builders need their first two points to differ.
TPunkt Einheit(TPunkt P) { return Mal(1 / Laenge(P), P); }

// The foot of the perpendicular from C on the line AB.
TPunkt Lotfuss(TPunkt A, TPunkt B, TPunkt C)
{
    // For A (0, 0), B (4, 0) and C (1, 3) the factor is 4 / 16 = 0.25, which puts the foot at (1,
    // 0). A factor outside 0 to 1 is a foot beyond the segment.
    const TPunkt U = Minus(B, A);
    return Plus(A, Mal(Skalar(U, Minus(C, A)) / Skalar(U, U), U));
}

// Solves M x = b in place (Gauss with the largest pivot); false when singular.
bool LoeseLinear(std::vector<std::vector<long double>>& M, std::vector<long double>& B)
{
    // M is used up by the elimination, and B ends up holding the solution instead of the
    // right-hand side.
    const std::size_t N = B.size();
    for (std::size_t K = 0; K < N; ++K) {
        std::size_t Pivot = K;
        for (std::size_t I = K + 1; I < N; ++I)
            if (std::fabs(M[I][K]) > std::fabs(M[Pivot][K]))
                Pivot = I;
        // Written as a negated comparison so that a NaN pivot is rejected as well.
        if (!(std::fabs(M[Pivot][K]) > 1e-30L))
            return false;
        std::swap(M[K], M[Pivot]);
        std::swap(B[K], B[Pivot]);
        for (std::size_t I = K + 1; I < N; ++I) {
            const long double F = M[I][K] / M[K][K];
            for (std::size_t J = K; J < N; ++J)
                M[I][J] -= F * M[K][J];
            B[I] -= F * B[K];
        }
    }
    // From the last row up: every B[J] with J > K is already a solved unknown. The test with K--
    // ends the loop at row 0 without the unsigned index being used after it wraps.
    for (std::size_t K = N; K-- > 0;) {
        long double S = B[K];
        for (std::size_t J = K + 1; J < N; ++J)
            S -= M[K][J] * B[J];
        B[K] = S / M[K][K];
    }
    return true;
}

} // namespace

long double Miss(const std::vector<TPunkt>& Punkte, const TMass& M)
{
    const TPunkt Q = Punkte[static_cast<std::size_t>(M.Q)];
    const TPunkt P = Punkte[static_cast<std::size_t>(M.P)];
    if (M.R < 0)
        return Laenge(Minus(Q, P));
    const TPunkt U = Minus(P, Q);
    const TPunkt V = Minus(Punkte[static_cast<std::size_t>(M.R)], Q);
    // atan2 gives -180 to 180 degrees. With P towards (1, 0) and R towards (0, -1) as seen from Q
    // it gives -90, which becomes 270, the counter-clockwise sweep.
    long double W = std::atan2(Kreuz(U, V), Skalar(U, V)) * 180 / Pi;
    if (W < 0)
        W += 360;
    return W;
}

TSkizze RechtwinkligeSkizze(TPunkt A, TPunkt B, TPunkt C)
{
    const TPunkt U = Einheit(Minus(B, A));
    const TPunkt N = Normale(U);
    TSkizze S;
    // The captures are copies, since Aufbau is called after this function has returned.
    S.Aufbau = [A, U, N](const std::vector<long double>& X) {
        // With A at the origin, U along the x axis, L = 5 and cos W = 0.8, C2 is 4 * (0.8, 0.6) =
        // (3.2, 2.4), giving legs 4 and 3.
        const long double L = X[0], W = X[1] * Pi / 180;
        const TPunkt B2 = Plus(A, Mal(L, U));
        // Thales: C on the circle over AB, seen from A under the angle W.
        const TPunkt C2 = Plus(A, Mal(L * std::cos(W), Plus(Mal(std::cos(W), U), Mal(std::sin(W), N))));
        return std::vector<TPunkt>{A, B2, C2, Lotfuss(A, B2, C2)};
    };
    const TPunkt AC = Minus(C, A);
    // Only the direction of the sketched C counts, not its distance from A, so a roughly drawn
    // right angle still starts as an exact one.
    S.Start = {Laenge(Minus(B, A)), std::atan2(Skalar(AC, N), Skalar(AC, U)) * 180 / Pi};
    return S;
}

TSkizze AllgemeineSkizze(TPunkt A, TPunkt B, TPunkt C)
{
    const TPunkt U = Einheit(Minus(B, A));
    const TPunkt N = Normale(U);
    TSkizze S;
    S.Aufbau = [A, U, N](const std::vector<long double>& X) {
        return std::vector<TPunkt>{A, Plus(A, Mal(X[0], U)), Plus(A, Plus(Mal(X[1], U), Mal(X[2], N)))};
    };
    const TPunkt AC = Minus(C, A);
    // The third parameter keeps its sign, so a C sketched on the other side of AB starts on that
    // side.
    S.Start = {Laenge(Minus(B, A)), Skalar(AC, U), Skalar(AC, N)};
    return S;
}

TSkizze UnterteilteSkizze(TPunkt P1, TPunkt P2, TPunkt P3, TPunkt P4)
{
    const TPunkt U = Einheit(Minus(P2, P1));
    const TPunkt N = Normale(U);
    TSkizze S;
    S.Aufbau = [P1, U, N](const std::vector<long double>& X) {
        const TPunkt Q2 = Plus(P1, Mal(X[0], U));
        const TPunkt Q3 = Plus(P1, Plus(Mal(X[1], U), Mal(X[2], N)));
        // X[3] is a fraction of P1P3: 0 is P1, 1 is P3. P4 therefore stays on that line whatever
        // the other parameters do.
        const TPunkt Q4 = Plus(P1, Mal(X[3], Minus(Q3, P1)));
        return std::vector<TPunkt>{P1, Q2, Q3, Q4, Lotfuss(P1, Q2, Q4)};
    };
    const TPunkt P13 = Minus(P3, P1);
    S.Start = {Laenge(Minus(P2, P1)), Skalar(P13, U), Skalar(P13, N),
               Skalar(Minus(P4, P1), P13) / Skalar(P13, P13)};
    return S;
}

std::optional<std::vector<TPunkt>> Anpassen(const TSkizze& Skizze, const std::vector<TBedingung>& Bedingungen)
{
    std::vector<long double> X = Skizze.Start;
    const std::size_t N = X.size();
    // The Jacobian must be square for LoeseLinear, hence exactly one condition per parameter.
    if (Bedingungen.size() != N)
        return std::nullopt;
    const auto Abweichungen = [&](const std::vector<long double>& Y) {
        const std::vector<TPunkt> Punkte = Skizze.Aufbau(Y);
        std::vector<long double> R(N);
        for (std::size_t I = 0; I < N; ++I)
            R[I] = Miss(Punkte, Bedingungen[I].Mass) - Bedingungen[I].Wert;
        return R;
    };
    const auto Norm = [](const std::vector<long double>& R) {
        long double S = 0;
        for (long double V : R)
            S += V * V;
        return std::sqrt(S);
    };

    std::vector<long double> R = Abweichungen(X);
    for (int Schritt = 0; Schritt < 200; ++Schritt) {
        if (Norm(R) <= 1e-16L)
            break;
        // The Jacobian by central differences.
        std::vector<std::vector<long double>> J(N, std::vector<long double>(N));
        for (std::size_t K = 0; K < N; ++K) {
            // The step grows with the parameter: 50 is varied by 5e-6, while anything up to 1 is
            // varied by 1e-7.
            const long double H = 1e-7L * std::max(1.0L, std::fabs(X[K]));
            std::vector<long double> Vor = X, Zurueck = X;
            Vor[K] += H;
            Zurueck[K] -= H;
            const std::vector<long double> RV = Abweichungen(Vor), RZ = Abweichungen(Zurueck);
            for (std::size_t I = 0; I < N; ++I)
                J[I][K] = (RV[I] - RZ[I]) / (2 * H);
        }
        // D goes in as the deviations and comes out as the Newton step, which is subtracted from X
        // below.
        std::vector<long double> D = R;
        if (!LoeseLinear(J, D))
            return std::nullopt;
        // Damped: a full step that makes things worse is halved, so the
        // method stays with the solution nearest the sketch.
        long double T = 1;
        std::vector<long double> Neu(N), RNeu;
        // T runs through 1, 1/2, 1/4 and so on. A trial whose norm is NaN fails the comparison and
        // is halved too.
        for (int Halbiert = 0; Halbiert < 40; ++Halbiert, T /= 2) {
            for (std::size_t K = 0; K < N; ++K)
                Neu[K] = X[K] - T * D[K];
            RNeu = Abweichungen(Neu);
            if (Norm(RNeu) < Norm(R))
                break;
        }
        if (!(Norm(RNeu) < Norm(R)))
            break; // as close as the arithmetic allows
        X = Neu;
        R = RNeu;
    }
    long double Groesste = 0;
    for (const TBedingung& B : Bedingungen)
        Groesste = std::max(Groesste, std::fabs(B.Wert));
    // Decides for every way out of the loop, including running out of steps. The limit scales with
    // the largest given value: for 90 it is 9e-11.
    if (!(Norm(R) <= 1e-12L * std::max(1.0L, Groesste)))
        return std::nullopt;
    return Skizze.Aufbau(X);
}

namespace {

// The part of the picture's world window a figure may fill; the labels need
// the rest.
constexpr long double RandLinks = 0.3L, RandRechts = 17.6L, RandUnten = 0.1L, RandOben = 10.35L;
// Under a scaled figure: room for its scale.
constexpr long double MassstabRaum = 0.8L;

struct THuelle {
    long double XMin, YMin, XMax, YMax;
};

THuelle Huelle(const std::vector<TPunkt>& Punkte)
{
    // Starts from the first point, not from 0, so that a figure away from the origin gets a tight
    // box. The list must not be empty.
    THuelle B{Punkte[0].X, Punkte[0].Y, Punkte[0].X, Punkte[0].Y};
    for (const TPunkt& P : Punkte) {
        B.XMin = std::min(B.XMin, P.X);
        B.YMin = std::min(B.YMin, P.Y);
        B.XMax = std::max(B.XMax, P.X);
        B.YMax = std::max(B.YMax, P.Y);
    }
    return B;
}

} // namespace

TZeichnung Einpassen(const std::vector<TPunkt>& Wahr, const std::vector<TPunkt>& Skizze, long double UntenFrei)
{
    TZeichnung Z;
    const THuelle W = Huelle(Wahr), S = Huelle(Skizze);
    const long double Breite = W.XMax - W.XMin, Hoehe = W.YMax - W.YMin;
    // The available height shrinks by MassstabRaum as soon as Teiler exceeds 1. A height of 20
    // gives 10 at Teiler 2, more than the 9.45 left, so it ends at 3.
    while (Breite / Z.Teiler > RandRechts - RandLinks ||
           Hoehe / Z.Teiler > RandOben - RandUnten - (Z.Teiler > 1 ? MassstabRaum : 0))
        ++Z.Teiler;
    const long double Unten = RandUnten + (Z.Teiler > 1 ? MassstabRaum : 0);
    // The clamp relies on the loop above having made the width fit; otherwise its upper bound
    // could lie below its lower one.
    const long double X0 = std::clamp(S.XMin, RandLinks, RandRechts - Breite / Z.Teiler);
    // UntenFrei as far as the figure's height leaves it: never at the cost of its size.
    const long double Y0 =
        std::max(std::min(std::max(S.YMin, Unten + UntenFrei), RandOben - Hoehe / Z.Teiler), Unten);
    for (const TPunkt& P : Wahr)
        Z.Punkte.push_back({X0 + (P.X - W.XMin) / Z.Teiler, Y0 + (P.Y - W.YMin) / Z.Teiler});
    return Z;
}

TPunkt Uebertrage(TPunkt Marke, TPunkt P, TPunkt Q, TPunkt P2, TPunkt Q2)
{
    // The distance beside the segment is carried over unscaled. A mark at (5, 1) beside (0,
    // 0)-(10, 0) has Anteil 0.5 and Abstand 1, so beside (0, 0)-(4, 0) it lands at (2, 1). Both
    // segments need a length above 0.
    const TPunkt U = Minus(Q, P);
    const long double L = Laenge(U);
    const long double Anteil = Skalar(Minus(Marke, P), U) / (L * L);
    const long double Abstand = Kreuz(U, Minus(Marke, P)) / L;
    const TPunkt U2 = Minus(Q2, P2);
    return Plus(Plus(P2, Mal(Anteil, U2)), Mal(Abstand, Normale(Einheit(U2))));
}
