/*
 * Tests the formula builders one by one and then their application. A table of all builders checks
 * the name, inputs, result and term, and that a missing quantity yields no formula. The fixture
 * tests apply formulas through the exercise and follow the outcome into the written line, the
 * quantity's state, the list of applied formulas and the label's colour. The parameterised tests
 * put the numbers of two true triangles into the equation as learned and into its solved form, so
 * a swapped role shows up as a wrong value.
 */
#include "tests/core/DreieckeUmgebung.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace {

using TBauer = std::function<PFormel(PGroesse, PGroesse, PGroesse, PGroesse)>;

// One row per builder. Baue has the same four-argument shape for each of them, so the tests can
// loop over the table whatever number of quantities a builder really takes.
struct TBauerFall {
    const char* Builder;
    int Argumente; // including the result
    TBauer Baue;
    const char* Name;
    const char* Termtext; // the inputs are named a, b, c in order
};

// Adapts a builder with two inputs and a result; the fourth quantity is dropped.
template <class F> TBauer Zwei(F Bauer)
{
    return [Bauer](PGroesse A, PGroesse B, PGroesse C, PGroesse) { return Bauer(A, B, C); };
}

// Here the number counts arguments, not inputs as in Zwei: three inputs and the result.
template <class F> TBauer Vier(F Bauer)
{
    return [Bauer](PGroesse A, PGroesse B, PGroesse C, PGroesse D) { return Bauer(A, B, C, D); };
}

// The table is built on the first call and shared by both tests that loop over it. The term texts
// also fix the argument order: PythagorasKathete takes the leg before the hypotenuse, hence b² -
// a², and TangensWinkel takes the adjacent leg first, hence b / a.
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

// Makes a quantity that counts as given, ready to serve as an input.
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
        // A formula has three input slots. Those past Anzahl must be null: for Nebenwinkel only
        // slot 0 is filled, and its result is the second quantity.
        for (int I = 0; I < 3; ++I)
            EXPECT_EQ(Formel->Eingaben[I], I < F.Argumente - 1 ? G[I] : nullptr) << I;
        EXPECT_EQ(Formel->Ergebnis, G[F.Argumente - 1]);
        ASSERT_TRUE(Formel->Term);
        EXPECT_EQ(Formel->Term->Termtext(), F.Termtext);
        // The term with numbers in place of names does not exist until the formula is computed.
        EXPECT_FALSE(Formel->Eingesetzt);
    }
}

TEST(Formeln, BauerMitFehlenderGroesseGebenNichts)
{
    for (const auto& F : AlleBauer()) {
        // The gap runs over the result as well as the inputs, so a formula without a quantity to
        // solve for is refused too. It stops at Argumente, because leaving out a quantity the
        // adapter drops would change nothing.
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
    // beta is the result of this formula and an input of the next, so a single SetzeWert on it
    // leaves the first as it was and makes the second applicable.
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
    EXPECT_EQ(Bildschirmtexte(Aufgabe)[0],
              "{alpha}+{beta}+{gamma} = 180° ⇒ {gamma} = 180°−{alpha}−{beta} = 180°−30°−60° = 90°  (Winkelsumme 180°)");
    EXPECT_TRUE(gamma->Bekannt);
    // A computed quantity is known but not given; the two flags keep the exercise's data apart
    // from what has been worked out.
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
    // Pixel (200, 200) is converted to figure coordinates, as a label's place is kept in those.
    // Its sum 400 lies below 440, so the label starts on black and has to move.
    gamma->MarkeX = WeltX(K, 200);
    gamma->MarkeY = WeltY(K, 200);
    // Black above the diagonal x + y = 440: less cover further down and
    // right, but none free within the search's reach.
    for (int Y = 0; Y < 500; ++Y)
        for (int X = 0; X < 600 && X + Y < 440; ++X)
            Figur.SetzePixel(X, Y, clSchwarz);
    gamma->ZeichneMarke(K);
    // Taken as a copy before the formula is applied, since applying draws the label again and sets
    // the rectangle anew.
    const TRechteck Rot = gamma->MarkenRect;
    // Without a move on the first drawing, the comparison below would hold trivially and prove
    // nothing.
    ASSERT_NE(PixelX(K, gamma->MarkeX), 200); // the search did move it

    Aufgabe.Anwenden({"", Winkelsumme(Bekannt("alpha", 30), Bekannt("beta", 60), gamma)});
    EXPECT_EQ(gamma->MarkenRect.Links, Rot.Links);
    EXPECT_EQ(gamma->MarkenRect.Oben, Rot.Oben);
    EXPECT_EQ(gamma->MarkenRect.Rechts, Rot.Rechts);
    EXPECT_EQ(gamma->MarkenRect.Unten, Rot.Unten);
    // Staying put must not turn the label into one with a fixed place: it still counts as
    // automatically placed.
    EXPECT_TRUE(gamma->AutoPlatz);
}

TEST_F(FormelAnwenden, HoehensatzAbschnitt)
{
    auto q = std::make_shared<TGroesse>("q");
    // q = h² / p = 36 / 4 = 9.
    ASSERT_TRUE(Aufgabe.Anwenden({"", HoehensatzAbschnitt(Bekannt("h", 6), Bekannt("p", 4), q)}));
    ASSERT_EQ(Aufgabe.Zeilen().size(), 1u);
    const std::string Zeile = Bildschirmtexte(Aufgabe)[0];
    // The exponent comes out as a plain 2, because the flattened text keeps the characters of a
    // raised part but not its position.
    EXPECT_EQ(Zeile.rfind("h2 = p·q ⇒ q = ", 0), 0u) << Zeile;
    EXPECT_NE(Zeile.find(" = 9 cm  (Höhensatz)"), std::string::npos) << Zeile;
    EXPECT_TRUE(q->Bekannt);
    EXPECT_EQ(q->Wert, 9);
}

TEST_F(FormelAnwenden, BeimDruckenNurDieZeile)
{
    auto c = std::make_shared<TGroesse>("c");
    const PFormel F = PythagorasHypotenuse(Bekannt("a", 3), Bekannt("b", 4), c);
    TTestCanvas Drucker(1200, 1000, 300);
    TAusgabe Papier(Drucker, &Drucker);
    Papier.DruckModus = true;
    // Computing and writing are separate from applying. This pair only puts a line on the output
    // it is handed, whereas Aufgabe.Anwenden also records the formula, makes the result known and
    // redraws its label, none of which may happen here.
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
    // The rows fail in different places: arcsin(5 / 3) is outside the range of the sine, 3² - 5² =
    // -16 has no root, sin 0° = 0 is a divisor, and so is p = 0 in h² / p.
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
        // The exercise is shared by all rows, so the lines of the previous one have to go before
        // exactly one is expected.
        Aufgabe.Ausgabe().ZeilenLoeschen();
        auto x = std::make_shared<TGroesse>("x");
        const PFormel Formel = F.Baue(x);
        EXPECT_FALSE(Aufgabe.Anwenden({"", Formel}));
        ASSERT_EQ(Aufgabe.Zeilen().size(), 1u);
        const std::string Zeile = Bildschirmtexte(Aufgabe)[0];
        const std::string Ende = std::string(" = nicht definiert  (") + F.Satz + ")";
        // Guards the subtraction in the next check: both sizes are unsigned, and a line shorter
        // than the ending would wrap round to a huge start position.
        ASSERT_GE(Zeile.size(), Ende.size());
        EXPECT_EQ(Zeile.substr(Zeile.size() - Ende.size()), Ende) << Zeile;
        EXPECT_FALSE(x->Bekannt);
        // For an unknown quantity BekannterWert gives 0, so a failed computation leaves no stray
        // number behind.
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
    // The inputs are chosen for results that can be checked by hand: 9 + 16 - 24 · cos 60° = 13,
    // (9 + 16 - 25) / 24 = 0 = cos 90°, 3 · 1 / 0.5 = 6, and sqrt(10 · 2.5) = 5. Numbers in the
    // term text carry a decimal comma, as in 2,5.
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
        // Can be read only after Anwenden, which fills in the substituted term.
        EXPECT_EQ(Formel->Eingesetzt->Termtext(), F.Eingesetzt);
        EXPECT_NEAR(static_cast<double>(x->Wert), static_cast<double>(F.Wert), 1e-12);
    }
}

namespace {

// The theorem as learned, before it is solved: its two sides in names, and
// both sides equal for the values of a true triangle. Right triangle: legs
// a = 3, b = 4, hypotenuse c = 5, altitude h = 2,4 on c, p = 1,8 (under a)
// and q = 3,2. General triangle: a = 5, b = 7, c = 8, beta = 60°.
const long double Grad = 180 / std::numbers::pi_v<long double>;
// The altitude and the segments follow from the sides: h = 3 · 4 / 5 = 2.4, p = 9 / 5 = 1.8 and q
// = 16 / 5 = 3.2. The angles are computed in long double rather than typed in, so that both sides
// of an equation agree to 1e-12.
const std::map<std::string, long double> Rechtwinklig{
    {"a", 3}, {"b", 4}, {"c", 5}, {"h", 2.4L}, {"p", 1.8L}, {"q", 3.2L},
    {"alpha", std::atan2(3.0L, 4.0L) * Grad}, {"beta", std::atan2(4.0L, 3.0L) * Grad}, {"gamma", 90}};
// The sides fit beta exactly: 25 + 64 - 80 · cos 60° = 49 = 7². The other cosines come from the
// same rule, (49 + 64 - 25) / 112 and (25 + 49 - 64) / 70. Both angles are acute, so the arcsin in
// SinussatzWinkel can return alpha.
const std::map<std::string, long double> Allgemein{
    {"a", 5}, {"b", 7}, {"c", 8},
    {"alpha", std::acos(88.0L / 112) * Grad}, {"beta", 60}, {"gamma", std::acos(10.0L / 70) * Grad}};

// Dreieck points to the triangle whose numbers the row uses. Baue is handed a function that turns
// a name into a quantity, so a row states only which names play which role.
struct TAnsatzFall {
    const char* Name;
    const std::map<std::string, long double>* Dreieck;
    std::function<PFormel(const std::function<PGroesse(const char*)>&)> Baue;
    const char* Links;
    const char* Rechts;
};

class Ansatz : public ::testing::TestWithParam<TAnsatzFall> {};

// Evaluates a term after replacing every name of the triangle by its number. Ersetze returns a new
// term, which is why T is reassigned in each round; the formula's own term stays in names and can
// be evaluated again.
long double Wert(PTerm T, const std::map<std::string, long double>& Dreieck)
{
    for (const auto& [Name, Zahl] : Dreieck)
        T = T->Ersetze(std::make_shared<TBenannteKonstante>(Name), std::make_shared<TReelleKonstante>(Zahl));
    // Starts as false, so the check below passes only if the evaluation reports success itself.
    bool Ok = false;
    const long double W = T->Auswerten(Ok, 0);
    EXPECT_TRUE(Ok);
    return W;
}

TEST_P(Ansatz, GleichungInNamenGiltImDreieck)
{
    const TAnsatzFall& F = GetParam();
    const PFormel Formel = F.Baue([](const char* Name) { return std::make_shared<TGroesse>(Name); });
    ASSERT_TRUE(Formel && Formel->AnsatzLinks && Formel->AnsatzRechts);
    EXPECT_EQ(Formel->AnsatzLinks->Termtext(), F.Links);
    EXPECT_EQ(Formel->AnsatzRechts->Termtext(), F.Rechts);
    // Two independent checks follow from here: the learned equation balances, which tests its two
    // sides, and the solved term hits the result's true value, which tests the rearrangement. For
    // HoehensatzAbschnitt these are 2.4² = 1.8 · 3.2 and 2.4² / 1.8 = 3.2.
    EXPECT_NEAR(static_cast<double>(Wert(Formel->AnsatzLinks, *F.Dreieck)),
                static_cast<double>(Wert(Formel->AnsatzRechts, *F.Dreieck)), 1e-12);
    // The solved form gives the result's value of the same triangle.
    EXPECT_NEAR(static_cast<double>(Wert(Formel->Term, *F.Dreieck)),
                static_cast<double>(F.Dreieck->at(Formel->Ergebnis->Name)), 1e-12);

    // Its line: the equation as learned, then "⇒" and the quantity solved for.
    for (int I = 0; I < Formel->Anzahl; ++I) {
        // Until now the quantities had only names. Berechne needs their values, so each input gets
        // its number from the same triangle, while the result stays unknown.
        TGroesse& E = *Formel->Eingaben[static_cast<std::size_t>(I)];
        E.SetzeGegeben(F.Dreieck->at(E.Name));
    }
    TTestCanvas Bild(2000, 400);
    TAusgabe K(Bild);
    SchreibeSchritt(K, Berechne(Formel));
    ASSERT_FALSE(K.Zeilen.empty());
    const std::string Zeile = ZeilenText(*K.Zeilen.front());
    // The result's name goes through the same typesetting and flattening as the line, so that
    // alpha is looked for as {alpha}, the way it appears there.
    const std::string Name = ZeilenText(*MarkenFolie(Bild, Formel->Ergebnis->Name, 10));
    EXPECT_NE(Zeile.find(" ⇒ " + Name + " = "), std::string::npos) << Zeile;
    // The first and the last arrow are the same one, so the line holds exactly one.
    EXPECT_EQ(Zeile.find(" ⇒ "), Zeile.rfind(" ⇒ ")) << Zeile;
}

using FG = std::function<PGroesse(const char*)>;

// In each row the result is the last argument and must be a name in the row's triangle, because
// its true value is looked up there. The closing function turns the row's Name into the test's
// name, so names must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Saetze, Ansatz,
    ::testing::Values(
        TAnsatzFall{"Differenz", &Rechtwinklig, [](const FG& G) { return Differenz(G("c"), G("p"), G("q")); }, "c", "(p+q)"},
        TAnsatzFall{"Winkelsumme", &Allgemein,
                    [](const FG& G) { return Winkelsumme(G("alpha"), G("beta"), G("gamma")); }, "((alpha+beta)+gamma)", "180°"},
        TAnsatzFall{"PythagorasHypotenuse", &Rechtwinklig,
                    [](const FG& G) { return PythagorasHypotenuse(G("a"), G("b"), G("c")); }, "(c^2)", "((a^2)+(b^2))"},
        TAnsatzFall{"PythagorasKathete", &Rechtwinklig,
                    [](const FG& G) { return PythagorasKathete(G("a"), G("c"), G("b")); }, "((a^2)+(b^2))", "(c^2)"},
        TAnsatzFall{"HoehensatzHoehe", &Rechtwinklig,
                    [](const FG& G) { return HoehensatzHoehe(G("p"), G("q"), G("h")); }, "(h^2)", "(p*q)"},
        TAnsatzFall{"HoehensatzAbschnitt", &Rechtwinklig,
                    [](const FG& G) { return HoehensatzAbschnitt(G("h"), G("p"), G("q")); }, "(h^2)", "(p*q)"},
        TAnsatzFall{"KathetensatzKathete", &Rechtwinklig,
                    [](const FG& G) { return KathetensatzKathete(G("c"), G("p"), G("a")); }, "(a^2)", "(c*p)"},
        TAnsatzFall{"KathetensatzHypotenuse", &Rechtwinklig,
                    [](const FG& G) { return KathetensatzHypotenuse(G("a"), G("p"), G("c")); }, "(a^2)", "(c*p)"},
        TAnsatzFall{"KathetensatzAbschnitt", &Rechtwinklig,
                    [](const FG& G) { return KathetensatzAbschnitt(G("a"), G("c"), G("p")); }, "(a^2)", "(c*p)"},
        TAnsatzFall{"SinusGegenkathete", &Rechtwinklig,
                    [](const FG& G) { return SinusGegenkathete(G("alpha"), G("c"), G("a")); }, "sin(alpha)", "(a/c)"},
        TAnsatzFall{"SinusHypotenuse", &Rechtwinklig,
                    [](const FG& G) { return SinusHypotenuse(G("alpha"), G("a"), G("c")); }, "sin(alpha)", "(a/c)"},
        TAnsatzFall{"SinusWinkel", &Rechtwinklig,
                    [](const FG& G) { return SinusWinkel(G("a"), G("c"), G("alpha")); }, "sin(alpha)", "(a/c)"},
        TAnsatzFall{"CosinusAnkathete", &Rechtwinklig,
                    [](const FG& G) { return CosinusAnkathete(G("alpha"), G("c"), G("b")); }, "cos(alpha)", "(b/c)"},
        TAnsatzFall{"CosinusHypotenuse", &Rechtwinklig,
                    [](const FG& G) { return CosinusHypotenuse(G("alpha"), G("b"), G("c")); }, "cos(alpha)", "(b/c)"},
        TAnsatzFall{"CosinusWinkel", &Rechtwinklig,
                    [](const FG& G) { return CosinusWinkel(G("b"), G("c"), G("alpha")); }, "cos(alpha)", "(b/c)"},
        TAnsatzFall{"TangensGegenkathete", &Rechtwinklig,
                    [](const FG& G) { return TangensGegenkathete(G("alpha"), G("b"), G("a")); }, "tan(alpha)", "(a/b)"},
        TAnsatzFall{"TangensAnkathete", &Rechtwinklig,
                    [](const FG& G) { return TangensAnkathete(G("alpha"), G("a"), G("b")); }, "tan(alpha)", "(a/b)"},
        TAnsatzFall{"TangensWinkel", &Rechtwinklig,
                    [](const FG& G) { return TangensWinkel(G("b"), G("a"), G("alpha")); }, "tan(alpha)", "(a/b)"},
        TAnsatzFall{"SinussatzSeite", &Allgemein,
                    [](const FG& G) { return SinussatzSeite(G("b"), G("beta"), G("alpha"), G("a")); }, "(a/sin(alpha))", "(b/sin(beta))"},
        TAnsatzFall{"SinussatzWinkel", &Allgemein,
                    [](const FG& G) { return SinussatzWinkel(G("b"), G("beta"), G("a"), G("alpha")); }, "(sin(alpha)/a)", "(sin(beta)/b)"},
        TAnsatzFall{"CosinussatzSeite", &Allgemein,
                    [](const FG& G) { return CosinussatzSeite(G("a"), G("c"), G("beta"), G("b")); }, "(b^2)", "(((a^2)+(c^2))-((2*(a*c))*cos(beta)))"},
        TAnsatzFall{"CosinussatzWinkel", &Allgemein,
                    [](const FG& G) { return CosinussatzWinkel(G("a"), G("c"), G("b"), G("beta")); }, "(b^2)", "(((a^2)+(c^2))-((2*(a*c))*cos(beta)))"}),
    [](const ::testing::TestParamInfo<TAnsatzFall>& Info) { return std::string(Info.param.Name); });

// c = p + q needs no rearranging, so Summe carries no separate equation. That is why it has no row
// in the table above, whose test demands both sides.
TEST(Ansatz, SummeIstSchonDieGelernteForm)
{
    const PFormel F = Summe(std::make_shared<TGroesse>("p"), std::make_shared<TGroesse>("q"),
                            std::make_shared<TGroesse>("c"));
    EXPECT_FALSE(F->AnsatzLinks);
}

} // namespace
