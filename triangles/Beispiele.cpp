/*
 * Holds the generators of the exercise types and the random shapes for their new numbers. A
 * generator creates its quantities, marks those given in example Nr, and lets Figur fit the sketch
 * and apply the Vorgabe. It then builds triangles from the drawn points and the same quantity
 * objects, replaces the previous ones and names the corners. The given values must be set before
 * Figur runs, since it makes its conditions from them. The Gestalt functions return sketch
 * parameters, which reach a generator through Vorgabe.Gestalt.
 */
#include "triangles/Beispiele.h"

#include "triangles/Beispielbau.h"
#include "triangles/Dreiecke.h"
#include "triangles/NeueZahlen.h"

#include <cmath>
#include <numbers>
#include <memory>
#include <vector>

void RechtwinkligesDreieck(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe)
{
    auto a = Neu("a"), b = Neu("b"), c = Neu("c");
    auto Rechts = RechterWinkel();
    // An Nr without a case leaves everything open, so Figur returns the sketch as it stands.
    // Example 4 gives a leg of 8 and the hypotenuse 10, so the missing leg b is 6.
    switch (Nr) {
    case 1: b->SetzeGegeben(8.66L); c->SetzeGegeben(10); break;
    case 2: a->SetzeGegeben(5); b->SetzeGegeben(8.66L); break;
    case 3: a->SetzeGegeben(5.5L); c->SetzeGegeben(11); break;
    case 4: c->SetzeGegeben(8); a->SetzeGegeben(10); break;
    default: break;
    }
    // From example 4 on the triangle is turned and its hypotenuse is named a.
    const bool Gedreht = Nr > 3;
    const TPunkt A = Gedreht ? TPunkt{10, 5} : TPunkt{1, 1};
    const TPunkt B = Gedreht ? TPunkt{1, 4} : TPunkt{11, 1};
    const TPunkt C = Gedreht ? TPunkt{3, 1} : TPunkt{8.5L, 5.33L};
    // The roles go by position: Seite1 lies opposite the first point, Seite2 opposite the second,
    // and Seite3 is the hypotenuse. Turned, these are b, c and a, so that a² = b² + c² holds
    // there. The corner names below follow the same mapping.
    const PGroesse Seite1 = Gedreht ? b : a, Seite2 = Gedreht ? c : b, Seite3 = Gedreht ? a : c;
    const TFigur F = Figur(RechtwinkligeSkizze(A, B, C), {A, B, C},
                           RechtwinkligeRollen(Seite1, Seite2, Seite3, nullptr, nullptr, Rechts), Vorgabe);
    const auto& P = F.Zeichnung.Punkte;
    Ersetze(Dreiecke, std::make_unique<TDreieck>(P[0], P[1], P[2], Seite1, Seite2, Seite3, nullptr, nullptr, Rechts),
            F.Zeichnung.Teiler);
    // A corner is named after the side opposite it.
    Dreiecke.Ecknamen = {{P[0], Gedreht ? "B" : "A"}, {P[1], Gedreht ? "C" : "B"}, {P[2], Gedreht ? "A" : "C"}};
}

void RechtwinkligesDreieckMitWinkeln(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe)
{
    auto a = Neu("a"), b = Neu("b"), c = Neu("c");
    auto alpha = MitRadius("alpha", 1.5L), beta = MitRadius("beta", 1.4L);
    auto Rechts = RechterWinkel();
    // The four examples describe one triangle with sides 5, 8.66 and 10 and angles 30° and 60°,
    // reached from different values. In case 3, c = 5 / sin 30° = 10; in case 4, a = 10 · cos 60°
    // = 5.
    switch (Nr) {
    case 1: b->SetzeGegeben(8.66L); c->SetzeGegeben(10); break;
    case 2: a->SetzeGegeben(5); b->SetzeGegeben(8.66L); break;
    case 3: a->SetzeGegeben(5); alpha->SetzeGegeben(30); break;
    case 4: c->SetzeGegeben(10); beta->SetzeGegeben(60); break;
    default: break;
    }
    const TPunkt A{1, 1}, B{11, 1}, C{8.5L, 5.33L};
    const TFigur F =
        Figur(RechtwinkligeSkizze(A, B, C), {A, B, C}, RechtwinkligeRollen(a, b, c, alpha, beta, Rechts), Vorgabe);
    const auto& P = F.Zeichnung.Punkte;
    Ersetze(Dreiecke, std::make_unique<TDreieck>(P[0], P[1], P[2], a, b, c, alpha, beta, Rechts), F.Zeichnung.Teiler);
    Dreiecke.Ecknamen = {{P[0], "A"}, {P[1], "B"}, {P[2], "C"}};
}

void RechtwinkligesDreieckMitHoehe(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe)
{
    auto a = Neu("a"), b = Neu("b"), c = Neu("c");
    auto alpha = MitRadius("alpha", 1.5L), beta = MitRadius("beta", 0.9L);
    auto Rechts = RechterWinkel();
    // These places belong to the unfitted sketch, where the foot lies near x = 8.5: h stands just
    // right of the altitude, p and q above their sections. The Verschiebe calls below carry them
    // to the fitted figure.
    auto h = MitMarke("h", 8.7L, 2.5L), p = MitMarke("p", 9.5L, 1.3L), q = MitMarke("q", 4.0L, 1.3L);
    auto delta = MitRadius("delta", 1.7L), epsilon = MitRadius("epsilon", 1.5L);
    // Again one triangle in four guises: from a = 5 and c = 10 follow p = 25 / 10 = 2.5, q = 7.5
    // and h = √(2.5 · 7.5) ≈ 4.33.
    switch (Nr) {
    case 1: a->SetzeGegeben(5); c->SetzeGegeben(10); break;
    case 2: h->SetzeGegeben(4.33L); alpha->SetzeGegeben(30); break;
    case 3: q->SetzeGegeben(7.5L); beta->SetzeGegeben(60); break;
    case 4: p->SetzeGegeben(2.5L); epsilon->SetzeGegeben(60); break;
    default: break;
    }
    const TPunkt A{1, 1}, B{11, 1}, C{8.5L, 5.33L};
    std::vector<TRolle> Rollen = RechtwinkligeRollen(a, b, c, alpha, beta, Rechts);
    // Index 3 is the foot of the altitude, which the sketch adds after the three corners. Since h
    // meets the hypotenuse at a right angle, delta equals alpha and epsilon equals beta.
    Rollen.insert(Rollen.end(), {{h, {2, 3}}, {p, {3, 1}}, {q, {0, 3}}, {delta, {3, 2, 1}}, {epsilon, {0, 2, 3}}});
    const TFigur F = Figur(RechtwinkligeSkizze(A, B, C), {A, B, C}, Rollen, Vorgabe, TeilRaum);
    F.Verschiebe(h, 2, 3);
    F.Verschiebe(p, 3, 1);
    F.Verschiebe(q, 0, 3);
    const auto& P = F.Zeichnung.Punkte;
    Ersetze(Dreiecke, std::make_unique<TDreieckMitHoehe>(P[0], P[1], P[2], a, b, c, alpha, beta, Rechts, h, p, q, delta,
                                               epsilon),
            F.Zeichnung.Teiler);
    // F: the foot of the altitude.
    Dreiecke.Ecknamen = {{P[0], "A"}, {P[1], "B"}, {P[2], "C"}, {P[3], "F"}};
}

void AllgemeinesDreieck(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe)
{
    auto a = Neu("a"), b = Neu("b"), c = Neu("c");
    auto alpha = Neu("alpha"), beta = Neu("beta"), gamma = Neu("gamma");
    // Two triangles satisfy case 1: sin beta = 4 · sin 30° / 3 ≈ 0.667 gives about 41.8° or
    // 138.2°. The fit starts from the sketch, whose angle at B is about 55° and so on the acute
    // side. The other cases each fix one triangle.
    switch (Nr) {
    case 1: a->SetzeGegeben(3); b->SetzeGegeben(4); alpha->SetzeGegeben(30); break;
    case 2: a->SetzeGegeben(3); c->SetzeGegeben(4.5L); beta->SetzeGegeben(60); break;
    case 3: a->SetzeGegeben(3); b->SetzeGegeben(4); c->SetzeGegeben(4.5L); break;
    case 4: b->SetzeGegeben(4); beta->SetzeGegeben(60); gamma->SetzeGegeben(85); break;
    default: break;
    }
    const TPunkt A{1, 2}, B{8, 1}, C{4, 9};
    const TFigur F = Figur(AllgemeineSkizze(A, B, C), {A, B, C},
                           {{a, {1, 2}}, {b, {0, 2}}, {c, {0, 1}}, {alpha, {1, 0, 2}}, {beta, {2, 1, 0}},
                            {gamma, {0, 2, 1}}},
                           Vorgabe);
    const auto& P = F.Zeichnung.Punkte;
    Ersetze(Dreiecke, std::make_unique<TDreieck>(P[0], P[1], P[2], a, b, c, alpha, beta, gamma), F.Zeichnung.Teiler);
    Dreiecke.Ecknamen = {{P[0], "A"}, {P[1], "B"}, {P[2], "C"}};
}

// Builds three overlapping triangles on the points P1 to P4, where P4 lies on the side P1P3. They
// share quantity objects, so a value found in one is known in its neighbours: c joins Oben and
// Unten, v and epsilon join Unten and Gross, a and gamma join Oben and Gross. The added formulas
// cover the relations that no single triangle contains.
void UnterteiltesDreieck(TDreiecke& Dreiecke, int Nr, const TVorgabe& Vorgabe)
{
    auto a = Neu("a");
    auto b = MitMarke("b", 7.5L, 7.0L);
    auto c = Neu("c");
    auto u = MitMarke("u", 2.1L, 1.7L);
    auto v = Neu("v");
    auto p = MitMarke("p", 8.0L, 0.5L);
    auto q = MitMarke("q", 2.0L, 0.5L);
    // Beside the altitude, low enough to keep clear of the arcs at P4.
    auto h = MitMarke("h", 4.3L, 1.45L);
    auto w = Neu("w");
    auto alpha = Neu("alpha"), beta = Neu("beta"), gamma = Neu("gamma");
    auto delta = MitRadius("delta", 2.2L);
    auto epsilon = Neu("epsilon");
    auto rho = MitRadius("rho", 1.2L);
    auto kappa = MitRadius("kappa", 1.0L);
    auto phi = MitRadius("phi", 1.8L);
    auto sigma = MitRadius("sigma", 2.5L);

    // Case 1 needs all three triangles: sigma = 180 − 40 − 50 = 90 in Gross, beta = 90 − 20 = 70
    // by difference, and alpha = 180 − 70 − 50 = 60 in Oben.
    switch (Nr) {
    case 1: a->SetzeGegeben(10); epsilon->SetzeGegeben(40); delta->SetzeGegeben(20); gamma->SetzeGegeben(50); break;
    case 2: h->SetzeGegeben(3); alpha->SetzeGegeben(60); sigma->SetzeGegeben(50); rho->SetzeGegeben(50); break;
    case 3: u->SetzeGegeben(5); v->SetzeGegeben(12); b->SetzeGegeben(11); kappa->SetzeGegeben(70); break;
    case 4: a->SetzeGegeben(10); h->SetzeGegeben(3); p->SetzeGegeben(8); phi->SetzeGegeben(120); break;
    default: break;
    }

    const TPunkt P1{0.1L, 0.1L}, P2{13, 0.1L}, P3{10, 10}, P4{4, 4};
    // Points 0 to 4: P1, P2, P3, P4 and F, the foot of h.
    const TFigur F = Figur(UnterteilteSkizze(P1, P2, P3, P4), {P1, P2, P3, P4},
                           {{a, {1, 2}},         {b, {3, 2}},         {c, {3, 1}},        {u, {0, 3}},
                            {v, {0, 1}},         {p, {4, 1}},         {q, {0, 4}},        {h, {3, 4}},
                            {w, {0, 2}},         {alpha, {1, 3, 2}},  {beta, {2, 1, 3}},  {gamma, {3, 2, 1}},
                            {delta, {3, 1, 0}},  {epsilon, {1, 0, 3}}, {rho, {0, 3, 4}},  {kappa, {4, 3, 1}},
                            {phi, {0, 3, 1}},    {sigma, {2, 1, 0}}},
                           Vorgabe, TeilRaum);
    // The five quantities made with MitMarke have labels fixed for the sketch, so each must follow
    // its segment to the drawn points.
    F.Verschiebe(b, 3, 2);
    F.Verschiebe(u, 0, 3);
    F.Verschiebe(p, 4, 1);
    F.Verschiebe(q, 0, 4);
    F.Verschiebe(h, 4, 3);
    const auto& Z = F.Zeichnung.Punkte;

    auto Oben = std::make_unique<TDreieck>(Z[3], Z[1], Z[2], a, b, c, alpha, beta, gamma);
    // The last quantity of each formula is the one it yields, and it belongs to the triangle that
    // gets the formula. Here rho, kappa and alpha fill the straight angle at P4, so two of them
    // give the third.
    Oben->NeueFormel(Winkelsumme, rho, kappa, alpha);
    Oben->NeueFormel(Differenz, sigma, delta, beta);
    Oben->NeueFormel(Differenz, w, u, b);
    Oben->NeueFormel(Nebenwinkel, phi, alpha);

    auto Unten =
        std::make_unique<TDreieckMitHoehe>(Z[0], Z[1], Z[3], c, u, v, epsilon, delta, phi, h, p, q, kappa, rho);
    Unten->NeueFormel(Nebenwinkel, alpha, phi);
    Unten->NeueFormel(Differenz, w, b, u);
    Unten->NeueFormel(Winkelsumme, alpha, rho, kappa);
    Unten->NeueFormel(Winkelsumme, kappa, alpha, rho);

    // P4 is no corner of this triangle; it splits the side w into u and b, and the line to it
    // splits sigma into delta and beta.
    auto Gross = std::make_unique<TDreieck>(Z[0], Z[1], Z[2], a, w, v, epsilon, sigma, gamma);
    Gross->NeueFormel(Summe, delta, beta, sigma);
    Gross->NeueFormel(Summe, u, b, w);

    // Ersetze takes a single triangle, so the same replacement is spelled out here for three.
    Dreiecke.Clear();
    Dreiecke.Add(std::move(Oben));
    Dreiecke.Add(std::move(Unten));
    Dreiecke.Add(std::move(Gross));
    Dreiecke.Teiler = F.Zeichnung.Teiler;
    Dreiecke.Ecknamen = {{Z[0], "P*i<1>"}, {Z[1], "P*i<2>"}, {Z[2], "P*i<3>"}, {Z[3], "P*i<4>"}, {Z[4], "F"}};
}

// The random shapes of new numbers, by the sketches' parameters.

std::vector<long double> RechtwinkligeGestalt(TZufall& Z)
{
    // The right triangle: its hypotenuse and the angle at A.
    return {Z.Zahl(3, 12), Z.Zahl(15, 75)};
}

// The narrower ranges keep the sections visible: the shortest comes from hypotenuse 5 at 25°, with
// 5 · sin² 25° ≈ 0.9. With 3 and 15° it would be only 0.2.
std::vector<long double> RechtwinkligeGestaltMitHoehe(TZufall& Z)
{
    // The same, with room for the altitude's segments.
    return {Z.Zahl(5, 12), Z.Zahl(25, 65)};
}

std::vector<long double> AllgemeineGestalt(TZufall& Z)
{
    // Any triangle: AB, and C in the frame of AB.
    const long double C = Z.Zahl(2, 12);
    // The first factor places the foot of C along AB. Below 0 or above 1 it lies outside AB, which
    // makes the angle at A or B obtuse.
    return {C, C * Z.Zahl(-0.4L, 1.4L), Z.Zahl(2, 11)};
}

std::vector<long double> UnterteilteGestalt(TZufall& Z)
{
    // The subdivided triangle: P1P2, P3 in its frame (from the angles at P1
    // and P2), where P4 divides P1P3.
    constexpr long double Pi = std::numbers::pi_v<long double>;
    // The two angles add up to at most 150°, so at least 30° remain at P3 and the divisor below
    // stays at 0.5 or more.
    const long double V = Z.Zahl(8, 12), Epsilon = Z.Zahl(35, 60) * Pi / 180, Sigma = Z.Zahl(50, 90) * Pi / 180;
    // Law of sines for P1P3, using that the angle at P3 has the same sine as Epsilon + Sigma. With
    // V = 10, 40° and 90°, W ≈ 13.05 and P3 lies at about (10, 8.39).
    const long double W = V * std::sin(Sigma) / std::sin(Epsilon + Sigma);
    return {V, W * std::cos(Epsilon), W * std::sin(Epsilon), Z.Zahl(0.4L, 0.7L)};
}
