#include "tests/core/DreieckeUmgebung.h"

#include <cmath>
#include <functional>

namespace {

using TBauer = std::function<PFormel(PGroesse, PGroesse, PGroesse, PGroesse)>;

struct TBauerFall {
    const char* Builder;
    int Argumente; // including the result
    TBauer Baue;
    const char* Name;
    const char* Termtext; // the inputs are named a, b, c in order
};

template <class F> TBauer Zwei(F Bauer)
{
    return [Bauer](PGroesse A, PGroesse B, PGroesse C, PGroesse) { return Bauer(A, B, C); };
}

template <class F> TBauer Vier(F Bauer)
{
    return [Bauer](PGroesse A, PGroesse B, PGroesse C, PGroesse D) { return Bauer(A, B, C, D); };
}

const std::vector<TBauerFall>& AlleBauer()
{
    static const std::vector<TBauerFall> Faelle{
        {"Summe", 3, Zwei(Summe), "Summe", "(a+b)"},
        {"Differenz", 3, Zwei(Differenz), "Differenz", "(a-b)"},
        {"Winkelsumme", 3, Zwei(Winkelsumme), "Winkelsumme 180°", "((180°-a)-b)"},
        {"Nebenwinkel", 2, [](PGroesse A, PGroesse B, PGroesse, PGroesse) { return Nebenwinkel(A, B); },
         "Nebenwinkel", "(180°-a)"},
        {"PythagorasHypotenuse", 3, Zwei(PythagorasHypotenuse), "Satz des Pythagoras", "sqrt(((a^2)+(b^2)))"},
        {"PythagorasKathete", 3, Zwei(PythagorasKathete), "Satz des Pythagoras", "sqrt(((b^2)-(a^2)))"},
        {"HoehensatzHoehe", 3, Zwei(HoehensatzHoehe), "Höhensatz", "sqrt((a*b))"},
        {"HoehensatzAbschnitt", 3, Zwei(HoehensatzAbschnitt), "Höhensatz", "((a^2)/b)"},
        {"KathetensatzKathete", 3, Zwei(KathetensatzKathete), "Kathetensatz", "sqrt((a*b))"},
        {"KathetensatzHypotenuse", 3, Zwei(KathetensatzHypotenuse), "Kathetensatz", "((a^2)/b)"},
        {"KathetensatzAbschnitt", 3, Zwei(KathetensatzAbschnitt), "Kathetensatz", "((a^2)/b)"},
        {"SinusGegenkathete", 3, Zwei(SinusGegenkathete), "Sinusfunktion", "(b*sin(a))"},
        {"SinusHypotenuse", 3, Zwei(SinusHypotenuse), "Sinusfunktion", "(b/sin(a))"},
        {"SinusWinkel", 3, Zwei(SinusWinkel), "Sinusfunktion", "arcsin((a/b))"},
        {"CosinusAnkathete", 3, Zwei(CosinusAnkathete), "Kosinusfunktion", "(b*cos(a))"},
        {"CosinusHypotenuse", 3, Zwei(CosinusHypotenuse), "Kosinusfunktion", "(b/cos(a))"},
        {"CosinusWinkel", 3, Zwei(CosinusWinkel), "Kosinusfunktion", "arccos((a/b))"},
        {"TangensGegenkathete", 3, Zwei(TangensGegenkathete), "Tangensfunktion", "(b*tan(a))"},
        {"TangensAnkathete", 3, Zwei(TangensAnkathete), "Tangensfunktion", "(b/tan(a))"},
        {"TangensWinkel", 3, Zwei(TangensWinkel), "Tangensfunktion", "arctan((b/a))"},
        {"SinussatzSeite", 4, Vier(SinussatzSeite), "Sinussatz", "(a*(sin(c)/sin(b)))"},
        {"SinussatzWinkel", 4, Vier(SinussatzWinkel), "Sinussatz", "arcsin(((sin(b)/a)*c))"},
        {"CosinussatzSeite", 4, Vier(CosinussatzSeite), "Kosinussatz",
         "sqrt((((a^2)+(b^2))-((2*(a*b))*cos(c))))"},
        {"CosinussatzWinkel", 4, Vier(CosinussatzWinkel), "Kosinussatz",
         "arccos(((((a^2)+(b^2))-(c^2))/(2*(a*b))))"},
    };
    return Faelle;
}

PGroesse Bekannt(const std::string& Name, long double Wert)
{
    auto G = std::make_shared<TGroesse>(Name);
    G->SetzeGegeben(Wert);
    return G;
}

} // namespace

TEST(Formeln, BauerGebenNameEingabenErgebnisUndTermbaum)
{
    for (const auto& F : AlleBauer()) {
        SCOPED_TRACE(F.Builder);
        std::vector<PGroesse> G;
        for (const char* N : {"a", "b", "c", "d"})
            G.push_back(std::make_shared<TGroesse>(N));
        const PFormel Formel = F.Baue(G[0], G[1], G[2], G[3]);
        ASSERT_TRUE(Formel);
        EXPECT_EQ(Formel->Name, F.Name);
        EXPECT_EQ(Formel->Anzahl, F.Argumente - 1);
        for (int I = 0; I < 3; ++I)
            EXPECT_EQ(Formel->Eingaben[I], I < F.Argumente - 1 ? G[I] : nullptr) << I;
        EXPECT_EQ(Formel->Ergebnis, G[F.Argumente - 1]);
        ASSERT_TRUE(Formel->Term);
        EXPECT_EQ(Formel->Term->Termtext(), F.Termtext);
        EXPECT_FALSE(Formel->Eingesetzt);
    }
}

TEST(Formeln, BauerMitFehlenderGroesseGebenNichts)
{
    for (const auto& F : AlleBauer()) {
        for (int Luecke = 0; Luecke < F.Argumente; ++Luecke) {
            std::vector<PGroesse> G;
            for (int I = 0; I < 4; ++I)
                G.push_back(I == Luecke ? nullptr : std::make_shared<TGroesse>("x"));
            EXPECT_FALSE(F.Baue(G[0], G[1], G[2], G[3])) << F.Builder << " ohne Argument " << Luecke + 1;
        }
    }
}

TEST(Formeln, AnwendbarWennAlleEingabenBekannt)
{
    auto alpha = std::make_shared<TGroesse>("alpha"), beta = std::make_shared<TGroesse>("beta");
    auto gamma = std::make_shared<TGroesse>("gamma");
    const PFormel N = Nebenwinkel(alpha, beta);
    const PFormel W = Winkelsumme(alpha, beta, gamma);
    EXPECT_EQ(N->Anzahl, 1);
    EXPECT_FALSE(N->Anwendbar());
    alpha->SetzeWert(30);
    EXPECT_TRUE(N->Anwendbar()); // beta does not matter
    EXPECT_FALSE(W->Anwendbar()); // second input unknown
    beta->SetzeWert(60);
    EXPECT_TRUE(W->Anwendbar());
}

// Applied through the exercise, which records it and turns its label green.
class FormelAnwenden : public DreieckeUmgebung {};

TEST_F(FormelAnwenden, WinkelsummeSchreibtZeileUndMachtBekannt)
{
    auto gamma = std::make_shared<TGroesse>("gamma");
    const PFormel F = Winkelsumme(Bekannt("alpha", 30), Bekannt("beta", 60), gamma);
    EXPECT_TRUE(Aufgabe.Anwenden({"", F}));

    ASSERT_EQ(Aufgabe.Zeilen().size(), 1u);
    EXPECT_EQ(Bildschirmtexte(Aufgabe)[0], "{gamma} = 180°−{alpha}−{beta} = 180°−30°−60° = 90°  (Winkelsumme 180°)");
    EXPECT_TRUE(gamma->Bekannt);
    EXPECT_FALSE(gamma->Gegeben);
    EXPECT_EQ(gamma->Wert, 90);
    EXPECT_EQ(F->Eingesetzt->Termtext(), "((180°-30°)-60°)");
    ASSERT_EQ(Aufgabe.AngewandteFormeln().size(), 1u);
    EXPECT_EQ(Aufgabe.AngewandteFormeln()[0], F);
    EXPECT_EQ(Aufgabe.Zeilenanzahl(), 1);
    // The label is drawn again, now green.
    EXPECT_EQ(Figur.FontFarbe(), clGruen);
}

// Where every nearby place is covered, a fresh search from the label's place
// would move it on; the green label must cover the red one exactly.
TEST_F(FormelAnwenden, BekanntGewordeneMarkeBleibtAnIhremPlatz)
{
    auto gamma = std::make_shared<TGroesse>("gamma");
    TAusgabe& K = Aufgabe.Ausgabe();
    gamma->MarkeX = WeltX(K, 200);
    gamma->MarkeY = WeltY(K, 200);
    // Black above the diagonal x + y = 440: less cover further down and
    // right, but none free within the search's reach.
    for (int Y = 0; Y < 500; ++Y)
        for (int X = 0; X < 600 && X + Y < 440; ++X)
            Figur.SetzePixel(X, Y, clSchwarz);
    gamma->ZeichneMarke(K);
    const TRechteck Rot = gamma->MarkenRect;
    ASSERT_NE(PixelX(K, gamma->MarkeX), 200); // the search did move it

    Aufgabe.Anwenden({"", Winkelsumme(Bekannt("alpha", 30), Bekannt("beta", 60), gamma)});
    EXPECT_EQ(gamma->MarkenRect.Links, Rot.Links);
    EXPECT_EQ(gamma->MarkenRect.Oben, Rot.Oben);
    EXPECT_EQ(gamma->MarkenRect.Rechts, Rot.Rechts);
    EXPECT_EQ(gamma->MarkenRect.Unten, Rot.Unten);
    EXPECT_TRUE(gamma->AutoPlatz);
}

TEST_F(FormelAnwenden, HoehensatzAbschnitt)
{
    auto q = std::make_shared<TGroesse>("q");
    ASSERT_TRUE(Aufgabe.Anwenden({"", HoehensatzAbschnitt(Bekannt("h", 6), Bekannt("p", 4), q)}));
    ASSERT_EQ(Aufgabe.Zeilen().size(), 1u);
    const std::string Zeile = Bildschirmtexte(Aufgabe)[0];
    EXPECT_EQ(Zeile.rfind("q = ", 0), 0u) << Zeile;
    EXPECT_NE(Zeile.find(" = 9 cm  (Höhensatz)"), std::string::npos) << Zeile;
    EXPECT_TRUE(q->Bekannt);
    EXPECT_EQ(q->Wert, 9);
}

TEST_F(FormelAnwenden, BeimDruckenNurDieZeile)
{
    auto c = std::make_shared<TGroesse>("c");
    const PFormel F = PythagorasHypotenuse(Bekannt("a", 3), Bekannt("b", 4), c);
    TTestCanvas Drucker(800, 1000, 300);
    TAusgabe Papier(Drucker, &Drucker);
    Papier.DruckModus = true;
    SchreibeSchritt(Papier, Berechne(F));
    EXPECT_EQ(Papier.Zeilen.size(), 1u);
    EXPECT_TRUE(Aufgabe.Zeilen().empty());
    EXPECT_TRUE(Aufgabe.AngewandteFormeln().empty());
    EXPECT_EQ(Aufgabe.Zeilenanzahl(), 0);
    EXPECT_TRUE(Figur.Protokoll.empty());
    // Writing a step applies nothing.
    EXPECT_FALSE(c->Bekannt);
}

// A value that cannot be computed is written as such and not made known.
TEST_F(FormelAnwenden, NichtDefinierterWertBleibtUnbekannt)
{
    struct TFall {
        const char* Was;
        std::function<PFormel(PGroesse Ergebnis)> Baue;
        const char* Satz;
    };
    const TFall Faelle[] = {
        {"arcsin ueber 1", [](PGroesse E) { return SinusWinkel(Bekannt("a", 5), Bekannt("c", 3), E); },
         "Sinusfunktion"},
        {"Wurzel aus negativer Zahl",
         [](PGroesse E) { return PythagorasKathete(Bekannt("a", 5), Bekannt("c", 3), E); }, "Satz des Pythagoras"},
        {"Division durch null", [](PGroesse E) { return SinusHypotenuse(Bekannt("alpha", 0), Bekannt("a", 3), E); },
         "Sinusfunktion"},
        {"Division durch null im Abschnitt",
         [](PGroesse E) { return HoehensatzAbschnitt(Bekannt("h", 3), Bekannt("p", 0), E); }, "Höhensatz"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Was);
        Aufgabe.Ausgabe().ZeilenLoeschen();
        auto x = std::make_shared<TGroesse>("x");
        const PFormel Formel = F.Baue(x);
        EXPECT_FALSE(Aufgabe.Anwenden({"", Formel}));
        ASSERT_EQ(Aufgabe.Zeilen().size(), 1u);
        const std::string Zeile = Bildschirmtexte(Aufgabe)[0];
        const std::string Ende = std::string(" = nicht definiert  (") + F.Satz + ")";
        ASSERT_GE(Zeile.size(), Ende.size());
        EXPECT_EQ(Zeile.substr(Zeile.size() - Ende.size()), Ende) << Zeile;
        EXPECT_FALSE(x->Bekannt);
        EXPECT_EQ(x->BekannterWert(), 0);
        EXPECT_TRUE(Aufgabe.AngewandteFormeln().empty());
        EXPECT_EQ(Aufgabe.Zeilenanzahl(), 1); // the line is shown
    }
}

// Every occurrence of an input is replaced by its value, and the angle
// functions work in degrees; a swapped role would give another value.
TEST_F(FormelAnwenden, EingesetzteWerteUndErgebnis)
{
    struct TFall {
        const char* Was;
        std::function<PFormel(PGroesse)> Baue;
        const char* Eingesetzt;
        long double Wert;
    };
    const TFall Faelle[] = {
        {"CosinussatzSeite", [](PGroesse E) {
             return CosinussatzSeite(Bekannt("a", 3), Bekannt("b", 4), Bekannt("gamma", 60), E);
         },
         "sqrt((((3^2)+(4^2))-((2*(3*4))*cos(60°))))", std::sqrt(13.0L)},
        {"CosinussatzWinkel", [](PGroesse E) {
             return CosinussatzWinkel(Bekannt("a", 3), Bekannt("b", 4), Bekannt("c", 5), E);
         },
         "arccos(((((3^2)+(4^2))-(5^2))/(2*(3*4))))", 90},
        {"SinussatzSeite", [](PGroesse E) {
             return SinussatzSeite(Bekannt("a", 3), Bekannt("alpha", 30), Bekannt("beta", 90), E);
         },
         "(3*(sin(90°)/sin(30°)))", 6},
        {"SinussatzWinkel", [](PGroesse E) {
             return SinussatzWinkel(Bekannt("a", 3), Bekannt("alpha", 30), Bekannt("b", 3), E);
         },
         "arcsin(((sin(30°)/3)*3))", 30},
        {"TangensWinkel", [](PGroesse E) { return TangensWinkel(Bekannt("b", 1), Bekannt("a", 1), E); },
         "arctan((1/1))", 45},
        {"PythagorasKathete", [](PGroesse E) { return PythagorasKathete(Bekannt("a", 3), Bekannt("c", 5), E); },
         "sqrt(((5^2)-(3^2)))", 4},
        {"KathetensatzKathete", [](PGroesse E) { return KathetensatzKathete(Bekannt("c", 10), Bekannt("p", 2.5L), E); },
         "sqrt((10*2,5))", 5},
        {"Nebenwinkel", [](PGroesse E) { return Nebenwinkel(Bekannt("phi", 120), E); }, "(180°-120°)", 60},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Was);
        auto x = std::make_shared<TGroesse>("x");
        const PFormel Formel = F.Baue(x);
        ASSERT_TRUE(Aufgabe.Anwenden({"", Formel}));
        EXPECT_EQ(Formel->Eingesetzt->Termtext(), F.Eingesetzt);
        EXPECT_NEAR(static_cast<double>(x->Wert), static_cast<double>(F.Wert), 1e-12);
    }
}
