#include "triangles/Beispiele.h"

#include "triangles/Dreiecke.h"

#include <memory>
#include <string>

namespace {

PGroesse Neu(const std::string& Name)
{
    return std::make_shared<TGroesse>(Name);
}

PGroesse MitRadius(const std::string& Name, long double Radius)
{
    auto G = Neu(Name);
    G->Bogenradius = Radius;
    return G;
}

PGroesse MitMarke(const std::string& Name, long double X, long double Y)
{
    auto G = Neu(Name);
    G->AutoPlatz = false;
    G->MarkeX = X;
    G->MarkeY = Y;
    return G;
}

PGroesse RechterWinkel()
{
    auto G = MitRadius(".", 0.8L);
    G->SetzeWert(90);
    return G;
}

void Ersetze(TDreiecke& Dreiecke, std::unique_ptr<TDreieck> D)
{
    Dreiecke.Clear();
    Dreiecke.Add(std::move(D));
}

} // namespace

void RechtwinkligesDreieck(TDreiecke& Dreiecke, int Nr)
{
    auto a = Neu("a"), b = Neu("b"), c = Neu("c");
    auto Rechts = RechterWinkel();
    switch (Nr) {
    case 1: b->SetzeGegeben(8.66L); c->SetzeGegeben(10); break;
    case 2: a->SetzeGegeben(5); b->SetzeGegeben(8.66L); break;
    case 3: a->SetzeGegeben(5.5L); c->SetzeGegeben(11); break;
    case 4: c->SetzeGegeben(8); a->SetzeGegeben(10); break;
    default: break;
    }
    // From example 4 on the triangle is turned and its hypotenuse is named a.
    if (Nr <= 3)
        Ersetze(Dreiecke, std::make_unique<TDreieck>(TPunkt{1, 1}, TPunkt{11, 1}, TPunkt{8.5L, 5.33L}, a, b, c, nullptr,
                                           nullptr, Rechts));
    else
        Ersetze(Dreiecke, std::make_unique<TDreieck>(TPunkt{10, 5}, TPunkt{1, 4}, TPunkt{3, 1}, b, c, a, nullptr, nullptr,
                                           Rechts));
}

void RechtwinkligesDreieckMitWinkeln(TDreiecke& Dreiecke, int Nr)
{
    auto a = Neu("a"), b = Neu("b"), c = Neu("c");
    auto alpha = MitRadius("alpha", 1.5L), beta = MitRadius("beta", 1.4L);
    auto Rechts = RechterWinkel();
    switch (Nr) {
    case 1: b->SetzeGegeben(8.66L); c->SetzeGegeben(10); break;
    case 2: a->SetzeGegeben(5); b->SetzeGegeben(8.66L); break;
    case 3: a->SetzeGegeben(5); alpha->SetzeGegeben(30); break;
    case 4: c->SetzeGegeben(10); beta->SetzeGegeben(60); break;
    default: break;
    }
    Ersetze(Dreiecke, std::make_unique<TDreieck>(TPunkt{1, 1}, TPunkt{11, 1}, TPunkt{8.5L, 5.33L}, a, b, c, alpha, beta,
                                       Rechts));
}

void RechtwinkligesDreieckMitHoehe(TDreiecke& Dreiecke, int Nr)
{
    auto a = Neu("a"), b = Neu("b"), c = Neu("c");
    auto alpha = MitRadius("alpha", 1.5L), beta = MitRadius("beta", 0.9L);
    auto Rechts = RechterWinkel();
    auto h = MitMarke("h", 8.7L, 2.5L), p = MitMarke("p", 9.5L, 1.3L), q = MitMarke("q", 4.0L, 1.3L);
    auto delta = MitRadius("delta", 1.7L), epsilon = MitRadius("epsilon", 1.5L);
    switch (Nr) {
    case 1: a->SetzeGegeben(5); c->SetzeGegeben(10); break;
    case 2: h->SetzeGegeben(4.33L); alpha->SetzeGegeben(30); break;
    case 3: q->SetzeGegeben(7.5L); beta->SetzeGegeben(60); break;
    case 4: p->SetzeGegeben(2.5L); epsilon->SetzeGegeben(60); break;
    default: break;
    }
    Ersetze(Dreiecke, std::make_unique<TDreieckMitHoehe>(TPunkt{1, 1}, TPunkt{11, 1}, TPunkt{8.5L, 5.33L}, a, b, c, alpha,
                                               beta, Rechts, h, p, q, delta, epsilon));
}

void AllgemeinesDreieck(TDreiecke& Dreiecke, int Nr)
{
    auto a = Neu("a"), b = Neu("b"), c = Neu("c");
    auto alpha = Neu("alpha"), beta = Neu("beta"), gamma = Neu("gamma");
    switch (Nr) {
    case 1: a->SetzeGegeben(3); b->SetzeGegeben(4); alpha->SetzeGegeben(30); break;
    case 2: a->SetzeGegeben(3); c->SetzeGegeben(4.5L); beta->SetzeGegeben(60); break;
    case 3: a->SetzeGegeben(3); b->SetzeGegeben(4); c->SetzeGegeben(4.5L); break;
    case 4: b->SetzeGegeben(4); beta->SetzeGegeben(60); gamma->SetzeGegeben(85); break;
    default: break;
    }
    Ersetze(Dreiecke, std::make_unique<TDreieck>(TPunkt{1, 2}, TPunkt{8, 1}, TPunkt{4, 9}, a, b, c, alpha, beta, gamma));
}

void UnterteiltesDreieck(TDreiecke& Dreiecke, int Nr)
{
    auto a = Neu("a");
    auto b = MitMarke("b", 7.5L, 7.0L);
    auto c = Neu("c");
    auto u = MitMarke("u", 2.1L, 1.7L);
    auto v = Neu("v");
    auto p = MitMarke("p", 8.0L, 0.5L);
    auto q = MitMarke("q", 2.0L, 0.5L);
    auto h = Neu("h");
    auto w = Neu("w");
    auto alpha = Neu("alpha"), beta = Neu("beta"), gamma = Neu("gamma");
    auto delta = MitRadius("delta", 2.2L);
    auto epsilon = Neu("epsilon");
    auto rho = MitRadius("rho", 1.2L);
    auto kappa = MitRadius("kappa", 1.0L);
    auto phi = MitRadius("phi", 1.8L);
    auto sigma = MitRadius("sigma", 2.5L);

    switch (Nr) {
    case 1: a->SetzeGegeben(10); epsilon->SetzeGegeben(40); delta->SetzeGegeben(20); gamma->SetzeGegeben(50); break;
    case 2: h->SetzeGegeben(3); alpha->SetzeGegeben(60); sigma->SetzeGegeben(50); rho->SetzeGegeben(50); break;
    case 3: u->SetzeGegeben(5); v->SetzeGegeben(12); b->SetzeGegeben(11); kappa->SetzeGegeben(70); break;
    case 4: a->SetzeGegeben(10); h->SetzeGegeben(3); p->SetzeGegeben(8); phi->SetzeGegeben(120); break;
    default: break;
    }

    const TPunkt P1{0.1L, 0.1L}, P2{13, 0.1L}, P3{10, 10}, P4{4, 4};

    auto Oben = std::make_unique<TDreieck>(P4, P2, P3, a, b, c, alpha, beta, gamma);
    Oben->NeueFormel(Winkelsumme(rho, kappa, alpha));
    Oben->NeueFormel(Differenz(sigma, delta, beta));
    Oben->NeueFormel(Differenz(w, u, b));
    Oben->NeueFormel(Nebenwinkel(phi, alpha));

    auto Unten = std::make_unique<TDreieckMitHoehe>(P1, P2, P4, c, u, v, epsilon, delta, phi, h, p, q, kappa, rho);
    Unten->NeueFormel(Nebenwinkel(alpha, phi));
    Unten->NeueFormel(Differenz(w, b, u));
    Unten->NeueFormel(Winkelsumme(alpha, rho, kappa));
    Unten->NeueFormel(Winkelsumme(kappa, alpha, rho));

    auto Gross = std::make_unique<TDreieck>(P1, P2, P3, a, w, v, epsilon, sigma, gamma);
    Gross->NeueFormel(Summe(delta, beta, sigma));
    Gross->NeueFormel(Summe(u, b, w));

    Dreiecke.Clear();
    Dreiecke.Add(std::move(Oben));
    Dreiecke.Add(std::move(Unten));
    Dreiecke.Add(std::move(Gross));
}
