/*
 * Checks which formula applications a triangle builds from its quantities, in what order they
 * stand, and what a click on a label then offers. The first tests construct triangles directly and
 * read their lists. The later ones put triangles into the fixture's exercise, let it draw them,
 * and go on through click, offer, choice and redrawn solution. Quantities are shared pointers, so
 * a test keeps its own handle on a side or angle after the triangle has moved into the exercise,
 * and sees there the value that an applied formula has set.
 */
#include "tests/core/DreieckeUmgebung.h"

#include <algorithm>
#include <cstdio>

namespace {

// Each call makes a new quantity, so two calls with the same name give two unrelated objects. A
// test that later clicks or inspects a quantity has to keep the pointer it passed to the triangle.
PGroesse G(const std::string& Name)
{
    return std::make_shared<TGroesse>(Name);
}

// The value is set as given, part of the exercise's data. SetzeWert, used below for one gamma,
// makes a quantity known without that.
PGroesse Wert(const std::string& Name, long double X)
{
    auto Q = G(Name);
    Q->SetzeGegeben(X);
    return Q;
}

// "Name(in1,in2->out)" of every application, in list order.
std::vector<std::string> Signaturen(const TDreieck& D)
{
    std::vector<std::string> S;
    for (const auto& F : D.FormelListe()) {
        std::string T = F->Name + "(";
        // Anzahl bounds the loop because a formula with fewer than three inputs has null pointers
        // in the remaining slots of Eingaben.
        for (int I = 0; I < F->Anzahl; ++I)
            T += (I ? "," : "") + F->Eingaben[I]->Name;
        S.push_back(T + "->" + F->Ergebnis->Name + ")");
    }
    return S;
}

// The angle at C is almost but not exactly right: the sides from C give the dot product 4.33² -
// 7.5 · 2.5 = -0.0011. The same corners serve right and general triangles here, so the kind must
// come from gamma's value and not from the drawing.
const TPunkt A{1, 1}, B{11, 1}, C{8.5L, 5.33L};

} // namespace

TEST(Dreieck, ArtWirdBeimBauenEinmalEntschieden)
{
    struct TFall {
        const char* Was;
        PGroesse alpha, beta, gamma;
        size_t Anzahl;
    };
    // A right triangle has 3 angle sums plus 3 Pythagoras and 6 each of sine, cosine and tangent,
    // 3 + 21 = 24. A general one has 3 angle sums plus 6 cosine rules and 12 sine rules, 21.
    // Without gamma the 3 sums, 2 cosine rules and 8 sine rules drop out, leaving 8; without alpha
    // and beta only the 3 Pythagoras remain.
    const TFall Faelle[] = {
        {"gamma 90 gegeben", G("alpha"), G("beta"), Wert("gamma", 90), 3 + 21},
        {"gamma 90 bekannt", G("alpha"), G("beta"), [] { auto g = G("gamma"); g->SetzeWert(90); return g; }(), 24},
        {"gamma unbekannt", G("alpha"), G("beta"), G("gamma"), 3 + 18},
        // General, but every application that needs gamma is missing.
        {"gamma fehlt", G("alpha"), G("beta"), nullptr, 18 - 10},
        {"gamma 89.99", G("alpha"), G("beta"), Wert("gamma", 89.99L), 3 + 18},
        {"nur rechter Winkel (Typ 1)", nullptr, nullptr, Wert(".", 90), 3},
    };
    for (const auto& F : Faelle) {
        TDreieck D(A, B, C, G("a"), G("b"), G("c"), F.alpha, F.beta, F.gamma);
        EXPECT_EQ(D.FormelListe().size(), F.Anzahl) << F.Was;
        // The row without gamma holds a null pointer and must be skipped first. Only the row
        // "gamma unbekannt" gets past both conditions, and its list has to stay at 21 entries
        // instead of growing to 24.
        if (F.gamma && !F.gamma->Bekannt) {
            F.gamma->SetzeWert(90); // a later 90 changes nothing
            EXPECT_EQ(D.FormelListe().size(), F.Anzahl) << F.Was;
        }
    }
}

TEST(Dreieck, ReihenfolgeDerAnwendungen)
{
    // The order matters beyond this list: offers for a clicked quantity come in the same sequence,
    // as the menu expected in NichtDefinierterWertImDreieck shows. Moving an application therefore
    // moves menu entries too.
    TDreieck Recht(A, B, C, G("a"), G("b"), G("c"), G("al"), G("be"), Wert("ga", 90));
    const std::vector<std::string> Rechtwinklig{
        "Winkelsumme 180°(al,be->ga)", "Winkelsumme 180°(al,ga->be)", "Winkelsumme 180°(ga,be->al)",
        "Satz des Pythagoras(a,b->c)", "Satz des Pythagoras(a,c->b)", "Satz des Pythagoras(b,c->a)",
        "Sinusfunktion(al,c->a)", "Sinusfunktion(be,c->b)", "Sinusfunktion(be,b->c)", "Sinusfunktion(al,a->c)",
        "Sinusfunktion(a,c->al)", "Sinusfunktion(b,c->be)", "Kosinusfunktion(al,c->b)", "Kosinusfunktion(be,c->a)",
        "Kosinusfunktion(be,a->c)", "Kosinusfunktion(al,b->c)", "Kosinusfunktion(b,c->al)",
        "Kosinusfunktion(a,c->be)", "Tangensfunktion(al,b->a)", "Tangensfunktion(be,a->b)",
        "Tangensfunktion(al,a->b)", "Tangensfunktion(be,b->a)", "Tangensfunktion(a,b->be)",
        "Tangensfunktion(b,a->al)",
    };
    EXPECT_EQ(Signaturen(Recht), Rechtwinklig);

    TDreieck Schief(A, B, C, G("a"), G("b"), G("c"), G("al"), G("be"), G("ga"));
    const std::vector<std::string> Allgemein{
        "Winkelsumme 180°(al,be->ga)", "Winkelsumme 180°(al,ga->be)", "Winkelsumme 180°(ga,be->al)",
        "Kosinussatz(b,c,al->a)", "Kosinussatz(a,c,be->b)", "Kosinussatz(a,b,ga->c)", "Kosinussatz(a,b,c->ga)",
        "Kosinussatz(b,c,a->al)", "Kosinussatz(a,c,b->be)", "Sinussatz(a,al,be->b)", "Sinussatz(b,be,al->a)",
        "Sinussatz(a,al,ga->c)", "Sinussatz(c,ga,al->a)", "Sinussatz(b,be,ga->c)", "Sinussatz(c,ga,be->b)",
        "Sinussatz(a,al,b->be)", "Sinussatz(b,be,a->al)", "Sinussatz(a,al,c->ga)", "Sinussatz(c,ga,a->al)",
        "Sinussatz(b,be,c->ga)", "Sinussatz(c,ga,b->be)",
    };
    EXPECT_EQ(Signaturen(Schief), Allgemein);
}

TEST(DreieckMitHoehe, FusspunktUndAnwendungen)
{
    TDreieckMitHoehe Recht(A, B, C, G("a"), G("b"), G("c"), G("alpha"), G("beta"), Wert(".", 90), G("h"), G("p"),
                           G("q"), G("delta"), G("epsilon"));
    // The base from A to B is horizontal, so the foot of the altitude lies straight below C: it
    // takes X = 8.5 from C and Y = 1 from the base.
    EXPECT_NEAR(static_cast<double>(Recht.Fusspunkt.X), 8.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(Recht.Fusspunkt.Y), 1.0, 1e-15);
    // The 24 applications of a right triangle come first, then the two sums at 24 and 25, then
    // nine more at 26 to 34 from the altitude and leg theorems. Each part triangle has its own 24
    // and two differences.
    EXPECT_EQ(Recht.FormelListe().size(), 35u);
    EXPECT_EQ(Recht.Teildreieck1->FormelListe().size(), 26u);
    EXPECT_EQ(Recht.Teildreieck2->FormelListe().size(), 26u);
    const auto S = Signaturen(Recht);
    EXPECT_EQ(S[24], "Summe(p,q->c)");
    EXPECT_EQ(S[25], "Summe(delta,epsilon->.)");
    EXPECT_EQ(S[26], "Höhensatz(p,q->h)");
    EXPECT_EQ(S[34], "Kathetensatz(b,c->q)");
    // Entries 0 to 2 are the angle sums and 3 to 5 the Pythagoras forms, so index 5 is the one
    // solved for the first side. Entries 24 and 25 are the first after the regular right-triangle
    // list.
    const auto S1 = Signaturen(*Recht.Teildreieck1);
    // In the part triangle B, C, F the Pythagoras of its side 1 yields h from p and a.
    EXPECT_EQ(S1[5], "Satz des Pythagoras(p,a->h)");
    EXPECT_EQ(S1[24], "Differenz(c,q->p)");
    EXPECT_EQ(S1[25], "Differenz(.,epsilon->delta)");
    EXPECT_EQ(Signaturen(*Recht.Teildreieck2)[25], "Differenz(.,delta->epsilon)");
    // These are the marks at the foot of the altitude. They are given as 90 from the start, which
    // is why both part triangles count as right even when the whole triangle is not.
    for (const auto& W : {Recht.RechterWinkel1, Recht.RechterWinkel2}) {
        EXPECT_EQ(W->Name, ".");
        EXPECT_TRUE(W->Gegeben);
        EXPECT_EQ(W->Wert, 90);
        EXPECT_EQ(W->Bogenradius, 0.7L);
    }

    TDreieckMitHoehe Schief({0.1L, 0.1L}, {13, 0.1L}, {4, 4}, G("a"), G("b"), G("c"), G("alpha"), G("beta"),
                            G("gamma"), G("h"), G("p"), G("q"), G("delta"), G("epsilon"));
    EXPECT_NEAR(static_cast<double>(Schief.Fusspunkt.X), 4.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(Schief.Fusspunkt.Y), 0.1, 1e-15);
    // Here gamma is unknown, so the nine altitude and leg theorems are absent and only the two
    // sums join the 21 general applications. The parts keep their 26.
    EXPECT_EQ(Schief.FormelListe().size(), 3u + 18 + 2);
    EXPECT_EQ(Schief.Teildreieck1->FormelListe().size(), 26u);
    EXPECT_EQ(Schief.Teildreieck2->FormelListe().size(), 26u);
}

class DreieckKlicks : public DreieckeUmgebung {
protected:
    // Replaces whatever the exercise held by this one triangle. It must be in the collection
    // before Starte, which draws what it finds there and so gives the labels the rectangles that
    // clicks are tested against.
    void Baue(std::unique_ptr<TDreieck> D)
    {
        Aufgabe.Dreiecke.Clear();
        Aufgabe.Dreiecke.Add(std::move(D));
        Aufgabe.Starte(-1, 0); // no type: the triangles there are drawn
    }
};

TEST_F(DreieckKlicks, PythagorasNurSolangeDasErgebnisUnbekanntIst)
{
    auto a = Wert("a", 3), b = Wert("b", 4), c = G("c");
    Baue(std::make_unique<TDreieck>(A, B, C, a, b, c, G("alpha"), G("beta"), Wert(".", 90)));
    // Both acute angles are unknown, so no sine or cosine form can yield c and Pythagoras is the
    // single offer: sqrt(9 + 16) = 5.
    EXPECT_EQ(Klicke(c), std::vector<std::string>{"Satz des Pythagoras auf a und b anwenden"});
    Waehle(0);
    EXPECT_EQ(c->Wert, 5);
    EXPECT_TRUE(Klicke(c).empty());
    // Hits the corner of c's own label, so the refusal comes from c being known and not from a
    // missed click.
    EXPECT_FALSE(KlickeAuf(c->MarkenRect.Links, c->MarkenRect.Oben));
    // Between the labels nothing answers.
    EXPECT_FALSE(KlickeAuf(0, 0));
}

// A figure drawn at a scale says so under its lowest corner, in black so
// that the labels keep clear of it; at 1 : 1 nothing is written.
TEST_F(DreieckKlicks, MassstabUnterDerFigur)
{
    for (int Teiler : {1, 3}) {
        Baue(std::make_unique<TDreieck>(A, B, C, G("a"), G("b"), G("c"), G("alpha"), G("beta"), G("gamma")));
        Aufgabe.Dreiecke.Teiler = Teiler;
        // The figure alone, without its labels.
        Figur.Leeren();
        Aufgabe.Dreiecke.ZeichneAlle(Aufgabe.Ausgabe());
        std::vector<std::string> Texte;
        // rfind with start position 0 can match only at the beginning, so this keeps the entries
        // that start with "TextOut" and drops lines and arcs.
        for (const std::string& Eintrag : Figur.Protokoll)
            if (Eintrag.rfind("TextOut", 0) == 0)
                Texte.push_back(Eintrag);
        if (Teiler == 1) {
            EXPECT_TRUE(Texte.empty());
            continue;
        }
        ASSERT_EQ(Texte.size(), 1u);
        EXPECT_NE(Texte[0].find("'Maßstab 1 : 3'"), std::string::npos) << Texte[0];
        int X = 0, Y = 0;
        ASSERT_EQ(std::sscanf(Texte[0].c_str(), "TextOut %d,%d", &X, &Y), 2);
        // Pixel rows grow downwards while the figure's Y grows upwards. The lowest corner has the
        // smallest Y, here 1, and text under it needs the larger pixel row.
        EXPECT_GT(Y, PixelY(Aufgabe.Ausgabe(), std::min({A.Y, B.Y, C.Y})));
        EXPECT_EQ(Figur.FontFarbe(), clSchwarz);
    }
}

TEST_F(DreieckKlicks, LeereSammlung)
{
    Aufgabe.Starte(-1, 0);
    EXPECT_EQ(Bildschirmtexte(Aufgabe), std::vector<std::string>{"Gegeben:"});
    EXPECT_FALSE(KlickeAuf(10, 10));
}

TEST_F(DreieckKlicks, UnbekannteGroesseOhneAnwendbareFormel)
{
    auto c = G("c");
    // With only side a known, Pythagoras lacks b and every sine or cosine form for c lacks an
    // angle, so c is unknown yet has nothing to offer.
    Baue(std::make_unique<TDreieck>(A, B, C, Wert("a", 3), G("b"), c, G("alpha"), G("beta"), Wert(".", 90)));
    EXPECT_TRUE(Klicke(c).empty());
}

// A leg longer than the hypotenuse: the offered Pythagoras has no value.
TEST_F(DreieckKlicks, NichtDefinierterWertImDreieck)
{
    auto b = G("b");
    // The values contradict each other on purpose. Pythagoras would need sqrt(9 - 25), while the
    // cosine gives 3 · cos 30°, about 2.6. Knowing the inputs is enough for an offer; whether a
    // value exists shows only on choosing it.
    Baue(std::make_unique<TDreieck>(A, B, C, Wert("a", 5), b, Wert("c", 3), Wert("alpha", 30), G("beta"),
                                    Wert(".", 90)));
    const std::vector<std::string> Angebot{"Satz des Pythagoras auf a und c anwenden",
                                           "Kosinusfunktion auf α und c anwenden",
                                           "Tangensfunktion auf α und a anwenden"};
    ASSERT_EQ(Klicke(b), Angebot);
    Waehle(0);
    EXPECT_FALSE(b->Bekannt);
    // The failed attempt leaves its line on the screen but is not recorded as applied, so the
    // count below reaches 1 and not 2 after the second choice.
    EXPECT_TRUE(Aufgabe.AngewandteFormeln().empty());
    EXPECT_EQ(Bildschirmtexte(Aufgabe).back().substr(0, 4), "b = ");
    EXPECT_NE(Bildschirmtexte(Aufgabe).back().find(" = nicht definiert  (Satz des Pythagoras)"), std::string::npos);
    Figur.Leeren();
    b->ZeichneMarke(Aufgabe.Ausgabe());
    EXPECT_EQ(Figur.FontFarbe(), clRot);

    // Still offered; another theorem then gives the value, in a line of its own name.
    ASSERT_EQ(Klicke(b), Angebot);
    Waehle(1);
    EXPECT_TRUE(b->Bekannt);
    EXPECT_EQ(Aufgabe.AngewandteFormeln().size(), 1u);
    EXPECT_EQ(Bildschirmtexte(Aufgabe).back().substr(0, 4), "b = ");
}

TEST_F(DreieckKlicks, GeteilteGroesseBekommtJedenSatzEinmal)
{
    // Two triangles share c; both offer Pythagoras from a and b, the menu shows it once.
    auto a = Wert("a", 3), b = Wert("b", 4), c = G("c");
    auto Erstes = std::make_unique<TDreieck>(A, B, C, a, b, c, G("alpha"), G("beta"), Wert(".", 90));
    auto Zweites = std::make_unique<TDreieck>(A, B, C, a, b, c, nullptr, nullptr, Wert("gamma", 90));
    // Baue holds a single triangle, so its steps are repeated here for two: clear, add both, then
    // start.
    Aufgabe.Dreiecke.Clear();
    Aufgabe.Dreiecke.Add(std::move(Erstes));
    Aufgabe.Dreiecke.Add(std::move(Zweites));
    Aufgabe.Starte(-1, 0);
    EXPECT_EQ(Klicke(c).size(), 1u);
}

namespace {

// What ZeichneStrecke and ZeichneBogen leave in the canvas record.
std::vector<std::string> Strecke(const TAusgabe& K, TPunkt P, TPunkt Q)
{
    return {"MoveTo " + std::to_string(PixelX(K, P.X)) + "," + std::to_string(PixelY(K, P.Y)),
            "LineTo " + std::to_string(PixelX(K, Q.X)) + "," + std::to_string(PixelY(K, Q.Y))};
}

// An arc is recorded as the box of radius R around the vertex S, followed by the points P1 and P2
// that fix its two ends. Swapping P1 and P2 gives another record.
std::vector<std::string> Bogen(const TAusgabe& K, TPunkt P1, TPunkt S, TPunkt P2, long double R)
{
    const auto P = [&K](long double X, long double Y) {
        return std::to_string(PixelX(K, X)) + "," + std::to_string(PixelY(K, Y));
    };
    return {"Arc " + P(S.X - R, S.Y - R) + " " + P(S.X + R, S.Y + R) + " " + P(P1.X, P1.Y) + " " + P(P2.X, P2.Y)};
}

} // namespace

TEST_F(DreieckKlicks, DreieckMitHoeheZeichnetAussenUndDannDieTeildreiecke)
{
    auto Radius = [](const char* Name, long double R) {
        auto Q = G(Name);
        Q->Bogenradius = R;
        return Q;
    };
    TDreieckMitHoehe D(A, B, C, G("a"), G("b"), G("c"), Radius("alpha", 1.5L), Radius("beta", 0.9L),
                       Wert(".", 90), G("h"), G("p"), G("q"), Radius("delta", 1.7L), Radius("epsilon", 1.5L));
    // Piece 5 is the angle at C, last in the drawing order a, alpha, b, beta, c, gamma. Its radius
    // 0.8 tells it apart from the marks at the foot, which keep 0.7.
    D.Stuecke[5]->Bogenradius = 0.8L;
    const TPunkt F = D.Fusspunkt;
    Figur.Leeren();
    TAusgabe& K = Aufgabe.Ausgabe();
    D.Zeichne(K);
    std::vector<std::string> Soll;
    for (const auto& Teil : {
             Strecke(K, B, C), Bogen(K, B, A, C, 1.5L), Strecke(K, A, C), Bogen(K, C, B, A, 0.9L), Strecke(K, A, B),
             Bogen(K, A, C, B, 0.8L),
             // B, C, F: h, beta, p, delta, a, right angle
             Strecke(K, C, F), Bogen(K, C, B, F, 0.9L), Strecke(K, B, F), Bogen(K, F, C, B, 1.7L), Strecke(K, B, C),
             Bogen(K, B, F, C, 0.7L),
             // C, A, F: q, epsilon, h, alpha, b, right angle
             Strecke(K, A, F), Bogen(K, A, C, F, 1.5L), Strecke(K, C, F), Bogen(K, F, A, C, 1.5L), Strecke(K, C, A),
             Bogen(K, C, F, A, 0.7L)})
        Soll.insert(Soll.end(), Teil.begin(), Teil.end());
    // The whole record is compared, so an extra label, a missing stroke or a changed order fails.
    // Shared sides such as a and b appear twice, once for the outer triangle and once for a part.
    EXPECT_EQ(Figur.Protokoll, Soll);
}

// A click on an extra quantity collects the part triangles' items first, then
// the outer list's; among overlapping labels epsilon beats delta, delta beats
// h, p, q, and h beats p. Two extra applications make delta and epsilon
// visible in the outer list, as the subdivided figure's do.
TEST_F(DreieckKlicks, DreieckMitHoeheKlickAufEineZusatzgroesse)
{
    struct TFall {
        const char* Was;
        std::vector<std::string> Getroffen; // labels under the click
        std::vector<std::string> Angebot;
    };
    const std::string PA = "Satz des Pythagoras auf p und a anwenden", QB = "Satz des Pythagoras auf q und b anwenden";
    // Where h and delta overlap, the part triangles still answer for h with both Pythagoras
    // offers, and only the last item, from the outer list, shows that delta won there.
    const TFall Faelle[] = {
        {"h allein", {"h"}, {PA, QB, "Höhensatz auf p und q anwenden"}},
        {"h vor p", {"h", "p"}, {PA, QB, "Höhensatz auf p und q anwenden"}},
        {"delta vor h", {"h", "delta"}, {PA, QB, "Nebenwinkel auf x anwenden"}},
        {"epsilon vor delta", {"h", "delta", "epsilon"}, {PA, QB, "Nebenwinkel auf y anwenden"}},
        // delta is the second angle of the part triangle B, C, F: arcsin(p / a).
        {"delta allein", {"delta"}, {"Sinusfunktion auf p und a anwenden", "Nebenwinkel auf x anwenden"}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Was);
        std::map<std::string, PGroesse> M;
        for (const char* N : {"alpha", "beta", "h", "delta", "epsilon"})
            M[N] = G(N);
        // The value 3 carries no geometry; these quantities only have to be known so that their
        // applications can be offered.
        for (const char* N : {"a", "b", "p", "q", "x", "y"})
            M[N] = Wert(N, 3);
        auto D = std::make_unique<TDreieckMitHoehe>(A, B, C, M["a"], M["b"], G("c"), M["alpha"], M["beta"],
                                                    Wert(".", 90), M["h"], M["p"], M["q"], M["delta"], M["epsilon"]);
        D->NeueFormel(Nebenwinkel, M["x"], M["delta"]);
        D->NeueFormel(Nebenwinkel, M["y"], M["epsilon"]);
        // Unlike Baue this leaves out Starte, since drawing would place the labels and the test
        // wants to set their rectangles itself.
        Aufgabe.Dreiecke.Clear();
        Aufgabe.Dreiecke.Add(std::move(D));
        // Nothing is drawn: every other label rectangle is the point (0, 0).
        for (const auto& N : Fall.Getroffen)
            M[N]->MarkenRect = {10, 10, 20, 20};
        Menue.clear();
        EXPECT_EQ(KlickeAuf(15, 15), !Fall.Angebot.empty());
        EXPECT_EQ(Beschriftungen(), Fall.Angebot);
    }
}
