/*
 * Builds triangles from shared quantity objects and turns them into a drawn, labelled figure with
 * the theorem applications that answer a click. A quantity is known by its address: two triangles
 * holding the same pointer share one label anchor and both offer theorems for it. Theorem lists
 * are built at the first request and then kept. Drawing comes before labelling: ZeichneAlle
 * collects lines and anchors in the drawing context, PlaneMarken finds places for them, and
 * BeschrifteAlle writes at these places. A click runs through the triangles and gathers the
 * applicable applications whose result is the quantity hit.
 */
#include "triangles/Dreiecke.h"

#include "output/Ausgabe.h"

#include "typeset/folienT.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

// The test for 90 is exact. A null gamma, or one not known to be 90, makes the triangle oblique,
// and a value gamma receives later does not change that.
TDreieck::TDreieck(TPunkt A, TPunkt B, TPunkt C, PGroesse a, PGroesse b, PGroesse c, PGroesse alpha,
                   PGroesse beta, PGroesse gamma)
    : PunktA(A), PunktB(B), PunktC(C), Stuecke{a, b, c, alpha, beta, gamma},
      Rechtwinklig(gamma && gamma->BekannterWert() == 90)
{
}

namespace {

// Appends an application unless it is null: a builder gives null where a
// quantity is missing.
struct TAnhaengen {
    // A reference, so the const call operator can still append. The list must outlive this helper.
    std::vector<PFormel>& Liste;
    void operator()(PFormel F) const
    {
        if (F)
            Liste.push_back(std::move(F));
    }
};

} // namespace

const std::vector<PFormel>& TDreieck::FormelListe() const
{
    // Building waits for the first call because BaueFormeln is virtual: called from the
    // constructor it would miss the applications of a derived class. The added plans run after it,
    // which keeps them behind the triangle's own.
    if (!Formeln) {
        Formeln.emplace();
        BaueFormeln(*Formeln);
        for (const auto& Bauplan : Zusaetze)
            TAnhaengen{*Formeln}(Bauplan());
    }
    return *Formeln;
}

// Each plan is run once: by FormelListe when the list is first built, or right here when it
// already exists.
void TDreieck::NeuerBauplan(std::function<PFormel()> Bauplan)
{
    // The plan is kept even if the list exists. Bauplan is moved from here, so the call below has
    // to go through Zusaetze.back().
    Zusaetze.push_back(std::move(Bauplan));
    // A list already built grows at once.
    if (Formeln)
        TAnhaengen{*Formeln}(Zusaetze.back()());
}

void TDreieck::BaueFormeln(std::vector<PFormel>& Liste) const
{
    // The binding follows the index order of Stuecke; reordering that array would silently swap
    // sides and angles in the calls below.
    const auto& [a, b, c, alpha, beta, gamma] = Stuecke;
    const TAnhaengen Neu{Liste};
    // Each angle takes the last place once, so any of the three can be found from the other two.
    Neu(Winkelsumme(alpha, beta, gamma));
    Neu(Winkelsumme(alpha, gamma, beta));
    Neu(Winkelsumme(gamma, beta, alpha));

    // Here c is the hypotenuse, and a and b are the legs. The sine and cosine rules would hold as
    // well, but a right triangle is not offered them.
    if (Rechtwinklig) {
        Neu(PythagorasHypotenuse(a, b, c));
        Neu(PythagorasKathete(a, c, b));
        Neu(PythagorasKathete(b, c, a));
        Neu(SinusGegenkathete(alpha, c, a));
        Neu(SinusGegenkathete(beta, c, b));
        Neu(SinusHypotenuse(beta, b, c));
        Neu(SinusHypotenuse(alpha, a, c));
        Neu(SinusWinkel(a, c, alpha));
        Neu(SinusWinkel(b, c, beta));
        Neu(CosinusAnkathete(alpha, c, b));
        Neu(CosinusAnkathete(beta, c, a));
        Neu(CosinusHypotenuse(beta, a, c));
        Neu(CosinusHypotenuse(alpha, b, c));
        Neu(CosinusWinkel(b, c, alpha));
        Neu(CosinusWinkel(a, c, beta));
        Neu(TangensGegenkathete(alpha, b, a));
        Neu(TangensGegenkathete(beta, a, b));
        Neu(TangensAnkathete(alpha, a, b));
        Neu(TangensAnkathete(beta, b, a));
        Neu(TangensWinkel(a, b, beta));
        Neu(TangensWinkel(b, a, alpha));
    } else {
        Neu(CosinussatzSeite(b, c, alpha, a));
        Neu(CosinussatzSeite(a, c, beta, b));
        Neu(CosinussatzSeite(a, b, gamma, c));
        Neu(CosinussatzWinkel(a, b, c, gamma));
        Neu(CosinussatzWinkel(b, c, a, alpha));
        Neu(CosinussatzWinkel(a, c, b, beta));
        // The sine rule links two pairs of a side and its opposite angle. Three pairs give six
        // directions, hence six calls for a side and six for an angle.
        Neu(SinussatzSeite(a, alpha, beta, b));
        Neu(SinussatzSeite(b, beta, alpha, a));
        Neu(SinussatzSeite(a, alpha, gamma, c));
        Neu(SinussatzSeite(c, gamma, alpha, a));
        Neu(SinussatzSeite(b, beta, gamma, c));
        Neu(SinussatzSeite(c, gamma, beta, b));
        Neu(SinussatzWinkel(a, alpha, b, beta));
        Neu(SinussatzWinkel(b, beta, a, alpha));
        Neu(SinussatzWinkel(a, alpha, c, gamma));
        Neu(SinussatzWinkel(c, gamma, a, alpha));
        Neu(SinussatzWinkel(b, beta, c, gamma));
        Neu(SinussatzWinkel(c, gamma, b, beta));
    }
}

namespace {

TOrt Ort(TPunkt P)
{
    return {static_cast<double>(P.X), static_cast<double>(P.Y)};
}

// After a side or an arc is drawn: a printout writes the quantity again, and
// on screen a searched label starts from the new point.
void NachDemZeichnen(const TAusgabe& K, const PGroesse& G, long double MarkeX, long double MarkeY)
{
    if (K.DruckModus)
        G->Geschrieben = false;
    // A label with a fixed place keeps it, and a printout leaves the places of the screen
    // untouched.
    if (G->AutoPlatz && !K.DruckModus) {
        G->MarkeX = MarkeX;
        G->MarkeY = MarkeY;
    }
}

} // namespace

void TDreieck::Zeichne(TAusgabe& K)
{
    K.GrafikUnterkante = 0;
    for (int I = 1; I <= 3; ++I) {
        ZeichneSeite(K, I);
        ZeichneWinkel(K, I);
    }
}

void TDreieck::ZeichneSeite(TAusgabe& K, int I)
{
    static const std::array<std::pair<TPunkt TDreieck::*, TPunkt TDreieck::*>, 3> Enden{{
        {&TDreieck::PunktB, &TDreieck::PunktC},
        {&TDreieck::PunktA, &TDreieck::PunktC},
        {&TDreieck::PunktA, &TDreieck::PunktB},
    }};
    static constexpr TPunkt TDreieck::* Gegenueber[3] = {&TDreieck::PunktA, &TDreieck::PunktB, &TDreieck::PunktC};
    long double MitteX = 0, MitteY = 0;
    const TPunkt P = this->*Enden[I - 1].first, Q = this->*Enden[I - 1].second;
    ZeichneStrecke(K, P, Q, MitteX, MitteY, I == Hoehenseite ? TLinienart::Hilfslinie : TLinienart::Seite);
    // The line is already drawn at this point, so a side without a quantity is still visible; it
    // merely gets no label.
    const PGroesse& G = Stuecke[I - 1];
    if (!G)
        return;
    // One anchor per quantity, from the first triangle that draws it. The altitude h is a side of
    // both part triangles, and the first part triangle supplies its anchor.
    if (K.Sammeln && std::none_of(K.Anker.begin(), K.Anker.end(), [&](const TMarkenanker& A) {
            return A.Wer == G.get();
        })) {
        TMarkenanker A;
        A.Wer = G.get();
        A.Wunsch.Art = TMarkenArt::Seite;
        A.Wunsch.P = Ort(P);
        A.Wunsch.Q = Ort(Q);
        // The opposite corner marks the inner side of the line. For h it is B, the corner facing h
        // in the first part triangle.
        A.Wunsch.Innen = Ort(this->*Gegenueber[I - 1]);
        if (!G->AutoPlatz)
            A.Wunsch.Vorzug = TOrt{static_cast<double>(G->MarkeX), static_cast<double>(G->MarkeY)};
        K.Anker.push_back(A);
    }
    NachDemZeichnen(K, G, MitteX, MitteY);
}

void TDreieck::ZeichneWinkel(TAusgabe& K, int I)
{
    // The angles follow the three sides: I = 1 gives index 3, alpha. Unlike a side, an angle
    // without a quantity is not drawn at all.
    const PGroesse& G = Stuecke[I + 2];
    if (!G)
        return;
    // The arc runs from the ray to the first point to the ray to the third.
    const TPunkt* Punkte[3][3] = {
        {&PunktB, &PunktA, &PunktC},
        {&PunktC, &PunktB, &PunktA},
        {&PunktA, &PunktC, &PunktB},
    };
    long double MarkeX = 0, MarkeY = 0;
    ZeichneBogen(K, *Punkte[I - 1][0], *Punkte[I - 1][1], *Punkte[I - 1][2], G->Bogenradius, MarkeX, MarkeY);
    if (K.Sammeln && std::none_of(K.Anker.begin(), K.Anker.end(), [&](const TMarkenanker& A) {
            return A.Wer == G.get();
        })) {
        TMarkenanker A;
        A.Wer = G.get();
        A.Wunsch.Art = TMarkenArt::Winkel;
        // Takes the arc ZeichneBogen has just recorded, so no other arc may be drawn between that
        // call and this line.
        A.Wunsch.Bogen = K.Figurboegen.back();
        A.Wunsch.P = A.Wunsch.Bogen.S;
        // A quantity named "." is the dot of a right angle; PlaneMarken then reserves the size of
        // a dot instead of that of a text.
        A.Punkt = G->Name == ".";
        K.Anker.push_back(A);
    }
    NachDemZeichnen(K, G, MarkeX, MarkeY);
}

void TDreieck::Beschrifte(TAusgabe& K)
{
    for (int I = 0; I < 3; ++I) {
        if (Stuecke[I])
            Stuecke[I]->ZeichneMarke(K);
        if (Stuecke[I + 3])
            Stuecke[I + 3]->ZeichneMarke(K);
    }
}

void TDreieck::SchreibeGegeben(TAusgabe& K)
{
    for (const auto& G : Stuecke)
        if (G && G->Gegeben)
            G->SchreibeWert(K);
}

bool TDreieck::Anklicken(int X, int Y, std::vector<PFormel>& Angebote)
{
    PGroesse G;
    // The first hit wins, and sides are tested before angles.
    for (int I = 0; I < 6 && !G; ++I)
        if (Stuecke[I] && Stuecke[I]->Getroffen(X, Y))
            G = Stuecke[I];
    if (!G || G->Bekannt)
        return false;
    BaueMenue(G, Angebote);
    // Looks at the whole list, so offers from a triangle asked earlier also make this true.
    return !Angebote.empty();
}

void TDreieck::BaueMenue(const PGroesse& G, std::vector<PFormel>& Angebote)
{
    // Compares pointers, not names or values: an application fits when its result is the very
    // object that was clicked.
    for (const auto& F : FormelListe())
        if (F->Ergebnis == G && F->Anwendbar())
            Angebote.push_back(F);
}

TDreieckMitHoehe::TDreieckMitHoehe(TPunkt A, TPunkt B, TPunkt C, PGroesse a, PGroesse b, PGroesse c,
                                   PGroesse alpha, PGroesse beta, PGroesse gamma, PGroesse h, PGroesse p,
                                   PGroesse q, PGroesse delta, PGroesse epsilon)
    : TDreieck(A, B, C, a, b, c, alpha, beta, gamma), Hoehe(h), AbschnittP(p), AbschnittQ(q)
{
    const long double UX = B.X - A.X, UY = B.Y - A.Y;
    const long double VX = C.X - A.X, VY = C.Y - A.Y;
    // The share of AB at which the foot of the altitude lies, by projecting AC onto AB. With A (0,
    // 0), B (5, 0) and C (1.8, 2.4) it is 5 · 1.8 / 25 = 0.36, so the foot is (1.8, 0). A and B
    // must differ, or this divides by zero.
    const long double T = (UX * VX + UY * VY) / (UX * UX + UY * UY);
    Fusspunkt.X = T * UX + A.X;
    Fusspunkt.Y = T * UY + A.Y;
    TeilwinkelDelta = delta;
    TeilwinkelEpsilon = epsilon;

    // Both must hold 90 before the part triangles are made, since a triangle reads its gamma in
    // the constructor. They are two objects because anchors go by address, and each dot needs its
    // own.
    for (PGroesse* W : {&RechterWinkel1, &RechterWinkel2}) {
        *W = std::make_shared<TGroesse>(".");
        (*W)->SetzeGegeben(90);
        (*W)->Figurwert = 90;
        (*W)->Bogenradius = 0.7L;
    }

    // The foot is passed as the third corner, so the right angle falls on the part triangle's
    // gamma and c becomes its hypotenuse: a here, b in the second one.
    Teildreieck1 = std::make_unique<TDreieck>(B, C, Fusspunkt, h, p, a, beta, delta, RechterWinkel1);
    // Differences reach beyond the part triangle: p also follows from the whole base c and the
    // other segment q, and delta from gamma and epsilon.
    Teildreieck1->NeueFormel(Differenz, c, q, p);
    Teildreieck1->NeueFormel(Differenz, gamma, epsilon, delta);
    Teildreieck2 = std::make_unique<TDreieck>(C, A, Fusspunkt, q, h, b, epsilon, alpha, RechterWinkel2);
    // The altitude is side a of the first part triangle but side b of the second, hence 1 and 2.
    Teildreieck1->Hoehenseite = 1;
    Teildreieck2->Hoehenseite = 2;
    Teildreieck2->NeueFormel(Differenz, c, p, q);
    Teildreieck2->NeueFormel(Differenz, gamma, delta, epsilon);
}

void TDreieckMitHoehe::BaueFormeln(std::vector<PFormel>& Liste) const
{
    TDreieck::BaueFormeln(Liste);
    const PGroesse &a = Stuecke[0], &b = Stuecke[1], &c = Stuecke[2], &gamma = Stuecke[5];
    const PGroesse &h = Hoehe, &p = AbschnittP, &q = AbschnittQ;
    const TAnhaengen Neu{Liste};
    Neu(Summe(p, q, c));
    Neu(Summe(TeilwinkelDelta, TeilwinkelEpsilon, gamma));
    // These theorems need the right angle at C. With p = 3.2, q = 1.8 and c = 5: h² = 3.2 · 1.8 =
    // 5.76 gives h = 2.4, a² = 5 · 3.2 = 16 gives a = 4, and b² = 5 · 1.8 = 9 gives b = 3.
    if (Rechtwinklig) {
        Neu(HoehensatzHoehe(p, q, h));
        Neu(HoehensatzAbschnitt(h, p, q));
        Neu(HoehensatzAbschnitt(h, q, p));
        Neu(KathetensatzKathete(c, p, a));
        Neu(KathetensatzKathete(c, q, b));
        Neu(KathetensatzHypotenuse(a, p, c));
        Neu(KathetensatzHypotenuse(b, q, c));
        Neu(KathetensatzAbschnitt(a, c, p));
        Neu(KathetensatzAbschnitt(b, c, q));
    }
}

void TDreieckMitHoehe::Zeichne(TAusgabe& K)
{
    // The whole triangle goes first, so the anchors of a, b, alpha and beta come from it; the part
    // triangles then add those of the altitude, the segments, the part angles and the dots.
    TDreieck::Zeichne(K);
    Teildreieck1->Zeichne(K);
    Teildreieck2->Zeichne(K);
}

void TDreieckMitHoehe::Beschrifte(TAusgabe& K)
{
    TDreieck::Beschrifte(K);
    Teildreieck1->Beschrifte(K);
    Teildreieck2->Beschrifte(K);
}

void TDreieckMitHoehe::SchreibeGegeben(TAusgabe& K)
{
    // The part triangles are not asked: their quantities are covered here already, and their right
    // angles, though given, would otherwise be listed too.
    TDreieck::SchreibeGegeben(K);
    for (const PGroesse* G : {&Hoehe, &AbschnittP, &AbschnittQ, &TeilwinkelDelta, &TeilwinkelEpsilon})
        if ((*G)->Gegeben)
            (*G)->SchreibeWert(K);
}

bool TDreieckMitHoehe::Anklicken(int X, int Y, std::vector<PFormel>& Angebote)
{
    // Three separate calls, because joining them with || would stop at the first success. A click
    // on a must collect the theorems of the whole triangle and of the first part triangle.
    const bool R1 = TDreieck::Anklicken(X, Y, Angebote);
    const bool R2 = Teildreieck1->Anklicken(X, Y, Angebote);
    const bool R3 = Teildreieck2->Anklicken(X, Y, Angebote);
    PGroesse G;
    if (Hoehe->Getroffen(X, Y))
        G = Hoehe;
    else if (AbschnittP->Getroffen(X, Y))
        G = AbschnittP;
    else if (AbschnittQ->Getroffen(X, Y))
        G = AbschnittQ;
    // A plain if, not an else: where areas overlap, a part angle takes precedence over the
    // altitude and the segments.
    if (TeilwinkelDelta->Getroffen(X, Y))
        G = TeilwinkelDelta;
    if (TeilwinkelEpsilon->Getroffen(X, Y))
        G = TeilwinkelEpsilon;
    if (!G || G->Bekannt)
        return R1 || R2 || R3;
    // The part triangles have made their offers for G; this adds those of the whole figure, such
    // as the altitude theorem for h.
    BaueMenue(G, Angebote);
    return !Angebote.empty();
}

void TDreiecke::Clear()
{
    Liste.clear();
    Ecknamen.clear();
    Teiler = 1;
}

void TDreiecke::Add(std::unique_ptr<TDreieck> D)
{
    // D must not be null, as the loops over Liste dereference without a test.
    Liste.push_back(std::move(D));
}

void TDreiecke::ZeichneAlle(TAusgabe& K)
{
    K.FigurLeeren();
    // Anchors are collected only while this is set, so it is cleared again even when drawing
    // throws.
    K.Sammeln = true;
    try {
        for (auto& D : Liste)
            D->Zeichne(K);
    } catch (...) {
        K.Sammeln = false;
        throw;
    }
    for (const TEckname& E : Ecknamen) {
        TMarkenanker A;
        // The anchor keeps the address of an element of Ecknamen. Once that vector grows or is
        // cleared, the figure has to be drawn again before its labels are written.
        A.Wer = &E;
        A.Eckname = E.Name;
        A.Wunsch.Art = TMarkenArt::Ecke;
        A.Wunsch.P = Ort(E.Punkt);
        K.Anker.push_back(A);
    }
    ZeichneFigur(K);
    // Both reductions multiply: a Teiler of 2 printed at a Verkleinerung of 3 reads 1 : 6.
    if (Teiler * K.Verkleinerung > 1 && !Liste.empty())
        SchreibeMassstab(K);
}

namespace {

// Points the labels of a crowded figure may be set smaller.
constexpr int GroessteMarkenverkleinerung = 3;

} // namespace

void TDreiecke::PlaneMarken(TAusgabe& K, const TMarkenBauer& Bauer)
{
    TCanvas& C = MarkenCanvas(K);
    const unsigned Stil = C.FontStil();
    // Measured in the bold face they are drawn in.
    C.SetzeFontStil(fsFett);
    // Anchors carry a bare address; this map leads back to the quantity whose foil has to be
    // measured.
    std::map<const void*, PGroesse> Nach;
    for (const PGroesse& G : Groessen())
        Nach[G.get()] = G;
    K.Markenkleiner = 0;
    // At most four rounds, with labels 0, 1, 2 and 3 points smaller. The last plan stands even if
    // some label still has no free place.
    for (;;) {
        // One entry per anchor in the order of K.Anker, so a skipped anchor would shift the sizes
        // of all after it.
        std::vector<std::pair<int, int>> Masse;
        for (const TMarkenanker& A : K.Anker) {
            const auto Ort = Nach.find(A.Wer);
            const std::unique_ptr<TFolie> F = A.Eckname.empty() && Ort != Nach.end()
                                                  ? Bauer(C, *Ort->second)
                                                  : MarkenFolie(C, A.Eckname, Markengroesse(K));
            Masse.push_back(A.Punkt ? PunktHalbmasse(C, Markengroesse(K)) : MarkenHalbmasse(C, *F));
        }
        PlaneFigurmarken(K, Masse);
        const bool AlleFrei =
            std::all_of(K.Marken.begin(), K.Marken.end(), [](const TGeplanteMarke& M) { return M.Ort.Frei; });
        if (AlleFrei || K.Markenkleiner == GroessteMarkenverkleinerung)
            break;
        // Too crowded for a label: all a point smaller, planned again.
        std::erase_if(K.Figurlinien, [](const TFigurlinie& L) { return L.Masslinie; });
        ++K.Markenkleiner;
    }
    C.SetzeFontStil(Stil);
    // Drawn after the loop, so that the gaps fit the plan finally kept and not a discarded one.
    ZeichneMasslinien(K);
}

void TDreiecke::PlaneMarken(TAusgabe& K)
{
    // K is captured by reference and the size asked at each call, so the foils shrink with
    // K.Markenkleiner from round to round.
    PlaneMarken(K, [&K](TCanvas& C, const TGroesse& G) { return MarkenFolie(C, G.Name, Markengroesse(K)); });
}

void TDreiecke::SchreibeEcknamen(TAusgabe& K)
{
    for (const TEckname& E : Ecknamen)
        if (const TGeplanteMarke* M = K.Geplant(&E)) {
            TCanvas& C = MarkenCanvas(K);
            C.SetzeFontStil(fsFett);
            auto F = MarkenFolie(C, E.Name, Markengroesse(K));
            TRechteck R;
            ZeichneGeplanteMarke(K, *F, *M, clSchwarz, false, R);
        }
}

void TDreiecke::SchreibeMassstab(TAusgabe& K)
{
    if (!K.Grafik)
        return;
    const TUmriss U = Umriss();
    // Below the dimension lines of parts of the base too, with room for
    // their labels, as tall as its own.
    long double Unterste = U.Unten;
    for (const TFigurlinie& L : K.Figurlinien)
        Unterste = std::min({Unterste, static_cast<long double>(L.Linie.P.Y), static_cast<long double>(L.Linie.Q.Y)});
    TCanvas& C = MarkenCanvas(K);
    const auto F = MarkenFolie(C, "Maßstab 1 : " + std::to_string(Teiler * K.Verkleinerung), Markengroesse(K));
    // Half the label's height, from pixels through centimetres to world units: 12 pixels at 96 per
    // inch are 0.3175 cm, which at a K.Massstab.Y of 0.5 makes 0.635 units.
    const long double Halb = MarkenHalbmasse(C, *F).second * 2.54L / C.PixelsPerInch() / K.Massstab.Y;
    // Black, like the figure, so the labels keep clear of it.
    TRechteck R;
    // As far below the figure on paper as at its own scale.
    const long double Abstand =
        Unterste < U.Unten ? 0.25L * K.Verkleinerung + 2 * Halb : 0.55L * K.Verkleinerung;
    // With a Verkleinerung of 2 the text stands 1.1 units below a plain figure; below lower
    // dimension lines it is 0.5 units plus a full label height.
    SchreibeMarke(K, *F, R, clSchwarz, (U.Links + U.Rechts) / 2, Unterste - Abstand);
    BelegeKasten(K, R);
}

TDreiecke::TUmriss TDreiecke::Umriss() const
{
    TUmriss U;
    if (Liste.empty())
        return U;
    // Starts from a real corner, not from zero: a figure between x = 3 and x = 8 would otherwise
    // be stretched to the origin.
    U.Links = U.Rechts = Liste[0]->PunktA.X;
    U.Unten = U.Oben = Liste[0]->PunktA.Y;
    for (const auto& D : Liste)
        for (const TPunkt& P : {D->PunktA, D->PunktB, D->PunktC}) {
            U.Links = std::min(U.Links, P.X);
            U.Rechts = std::max(U.Rechts, P.X);
            U.Unten = std::min(U.Unten, P.Y);
            U.Oben = std::max(U.Oben, P.Y);
        }
    return U;
}

void TDreiecke::BeschrifteAlle(TAusgabe& K)
{
    // Without anchors there is nothing to plan, so each triangle labels itself.
    if (K.Anker.empty()) {
        for (auto& D : Liste)
            D->Beschrifte(K);
        return;
    }
    // An existing plan is kept, so places planned beforehand with another builder are used here
    // too.
    if (K.Marken.empty())
        PlaneMarken(K);
    // Each label once: a quantity of two triangles is one label.
    for (const PGroesse& G : Groessen())
        G->ZeichneMarke(K);
    SchreibeEcknamen(K);
}

void TDreiecke::SchreibeGegebenAlle(TAusgabe& K)
{
    K.SchreibeUeberschrift("Gegeben:");
    for (auto& D : Liste)
        D->SchreibeGegeben(K);
}

bool TDreiecke::AnklickenAlle(int X, int Y, std::vector<PFormel>& Angebote)
{
    // A quantity shared by several triangles gets the theorems of all of them.
    bool Etwas = false;
    for (auto& D : Liste)
        Etwas = D->Anklicken(X, Y, Angebote) || Etwas;
    return Etwas;
}

std::vector<PGroesse> TDreiecke::Groessen() const
{
    std::vector<PGroesse> Ergebnis;
    std::set<const TGroesse*> Gesehen;
    auto Nimm = [&](const PGroesse& G) {
        // Skips nulls and addresses already seen; two quantities with the same name both stay.
        if (G && Gesehen.insert(G.get()).second)
            Ergebnis.push_back(G);
    };
    auto NimmDreieck = [&](const TDreieck& D) {
        for (const auto& G : D.Stuecke)
            Nimm(G);
    };
    for (const auto& D : Liste) {
        NimmDreieck(*D);
        if (auto H = dynamic_cast<const TDreieckMitHoehe*>(D.get())) {
            for (const auto& G : {H->Hoehe, H->AbschnittP, H->AbschnittQ, H->TeilwinkelDelta, H->TeilwinkelEpsilon,
                                  H->RechterWinkel1, H->RechterWinkel2})
                Nimm(G);
            // As the constructor builds them, the part triangles hold nothing new at this point;
            // these calls matter if their quantities are replaced later.
            if (H->Teildreieck1)
                NimmDreieck(*H->Teildreieck1);
            if (H->Teildreieck2)
                NimmDreieck(*H->Teildreieck2);
        }
    }
    return Ergebnis;
}
