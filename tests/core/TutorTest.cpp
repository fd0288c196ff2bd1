// Undo, the model solution and the hint of an exercise, checked against a
// search of the test's own over the theorem applications.
#include "tests/core/DreieckeUmgebung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

namespace {

using TMenge = std::set<const TGroesse*>;

// The order of the theorems at school, by the name a solution line shows.
int SchulRang(const std::string& Name)
{
    static const std::map<std::string, int> Raenge{
        {"Winkelsumme 180°", 0}, {"Summe", 0},           {"Differenz", 0},       {"Nebenwinkel", 0},
        {"Satz des Pythagoras", 1}, {"Höhensatz", 1},    {"Kathetensatz", 1},    {"Sinusfunktion", 2},
        {"Kosinusfunktion", 2},  {"Tangensfunktion", 2}, {"Sinussatz", 3},       {"Kosinussatz", 3},
    };
    return Raenge.at(Name);
}

// The fewest lines from Bekannt to every quantity known, and the smallest sum
// of ranks among ways of that length: a recursion over every order of
// applications, remembered per set of known quantities.
class TErschoepfend {
public:
    TErschoepfend(std::vector<PGroesse> Alle, std::vector<PFormel> Formeln)
        : Alle(std::move(Alle)), Formeln(std::move(Formeln))
    {
    }

    std::pair<int, int> Bestes(const TMenge& Bekannt)
    {
        if (Bekannt.size() == Alle.size())
            return {0, 0};
        if (auto I = Gemerkt.find(Bekannt); I != Gemerkt.end())
            return I->second;
        std::pair<int, int> Bester{Unerreichbar, 0};
        for (const PFormel& F : Formeln) {
            if (Bekannt.count(F->Ergebnis.get()))
                continue;
            bool Anwendbar = true;
            for (int K = 0; K < F->Anzahl; ++K)
                Anwendbar = Anwendbar && Bekannt.count(F->Eingaben[static_cast<std::size_t>(K)].get());
            if (!Anwendbar)
                continue;
            TMenge Danach = Bekannt;
            Danach.insert(F->Ergebnis.get());
            const auto [Zeilen, Raenge] = Bestes(Danach);
            if (Zeilen != Unerreichbar)
                Bester = std::min(Bester, {Zeilen + 1, Raenge + SchulRang(F->Name)});
        }
        return Gemerkt[Bekannt] = Bester;
    }

    static constexpr int Unerreichbar = 1000;

private:
    std::vector<PGroesse> Alle;
    std::vector<PFormel> Formeln;
    std::map<TMenge, std::pair<int, int>> Gemerkt;
};

TMenge BekannteGroessen(const TAufgabe& A)
{
    TMenge M;
    for (const PGroesse& G : A.Groessen())
        if (G->Bekannt)
            M.insert(G.get());
    return M;
}

} // namespace

class Tutor : public DreieckeUmgebung, public ::testing::WithParamInterface<TAufgabenWahl> {
protected:
    // What a pupil sees of the state: the solution's lines and which labels are green.
    std::pair<std::vector<std::string>, std::vector<bool>> Zustand()
    {
        Aufgabe.ZeigeLoesung(0);
        std::vector<bool> Bekannt;
        for (const PGroesse& G : Aufgabe.Groessen())
            Bekannt.push_back(G->Bekannt);
        return {Bildschirmtexte(Aufgabe), Bekannt};
    }
};

INSTANTIATE_TEST_SUITE_P(Katalog, Tutor, ::testing::ValuesIn(AlleAufgaben()), AufgabenName);

// The model solution takes the fewest lines, on a tie the theorems met first,
// and writing it solves the exercise.
TEST_P(Tutor, MusterloesungIstDieKuerzeste)
{
    const auto [Typ, Nr] = GetParam();
    Zeichne(Typ, Nr);
    TErschoepfend Suche(Aufgabe.Groessen(), Aufgabe.Formeln());
    const auto [Zeilen, Raenge] = Suche.Bestes(BekannteGroessen(Aufgabe));
    ASSERT_NE(Zeilen, TErschoepfend::Unerreichbar);

    const std::vector<PFormel> Schritte = Aufgabe.Musterloesung();
    EXPECT_EQ(static_cast<int>(Schritte.size()), Zeilen);
    int Summe = 0;
    for (const PFormel& F : Schritte) {
        Summe += SchulRang(F->Name);
        EXPECT_TRUE(F->Anwendbar()) << F->Name << " for " << F->Ergebnis->Name;
        EXPECT_TRUE(Aufgabe.Anwenden({{}, F})) << F->Name << " for " << F->Ergebnis->Name;
    }
    EXPECT_EQ(Summe, Raenge);
    EXPECT_TRUE(Aufgabe.Geloest());
    const auto Texte = Bildschirmtexte(Aufgabe);
    EXPECT_EQ(Texte.back(), "Alle Größen sind berechnet.");
    EXPECT_EQ(std::count(Texte.begin(), Texte.end(), Texte.back()), 1);
    EXPECT_TRUE(Aufgabe.Musterloesung().empty());
    EXPECT_EQ(Aufgabe.Tipp(), nullptr);
}

namespace {

// A frame drawn on the edge of R: its top and bottom edge wholly black (a
// line passing close by may blacken a pixel or two of it).
bool Gerahmt(const TCanvas& C, const TRechteck& R)
{
    const int Breite = R.Rechts - R.Links + 1;
    return C.ZaehleSchwarzeImRechteck(R.Links, R.Oben, R.Rechts, R.Oben) == Breite
           && C.ZaehleSchwarzeImRechteck(R.Links, R.Unten, R.Rechts, R.Unten) == Breite;
}

} // namespace

// A label still to compute is framed, and the hint's frame stands round the
// hinted label; both go once it is computed, and the label stays where it was.
TEST_P(Tutor, RahmenGehenMitDerBerechnung)
{
    const auto [Typ, Nr] = GetParam();
    Zeichne(Typ, Nr);
    while (!Aufgabe.Geloest()) {
        const PFormel Tipp = Aufgabe.Tipp();
        ASSERT_NE(Tipp, nullptr);
        const TGroesse& G = *Tipp->Ergebnis;
        const TRechteck M = G.MarkenRect;
        Aufgabe.RahmeEin(G);
        const std::optional<TRechteck> R = Aufgabe.Hinweisrahmen();
        ASSERT_TRUE(R) << G.Name;
        EXPECT_TRUE(R->Links < M.Links && R->Oben < M.Oben && M.Rechts < R->Rechts && M.Unten < R->Unten) << G.Name;
        EXPECT_TRUE(Gerahmt(Figur, M)) << G.Name << " is not framed";
        ASSERT_TRUE(Aufgabe.Anwenden({{}, Tipp})) << G.Name;
        EXPECT_FALSE(Aufgabe.Hinweisrahmen()) << G.Name;
        EXPECT_FALSE(Gerahmt(Figur, M)) << G.Name << " keeps its frame";
        EXPECT_EQ(G.MarkenRect, M) << G.Name;
    }
}

// At every step of the way the hint names a quantity that can be computed
// now, and clicking its label offers the hinted theorem.
TEST_P(Tutor, TippNenntNurBerechenbares)
{
    const auto [Typ, Nr] = GetParam();
    Zeichne(Typ, Nr);
    while (!Aufgabe.Geloest()) {
        const PFormel Tipp = Aufgabe.Tipp();
        ASSERT_NE(Tipp, nullptr);
        EXPECT_FALSE(Tipp->Ergebnis->Bekannt);
        EXPECT_TRUE(Tipp->Anwendbar());
        const auto Angebote = Aufgabe.Angebote(*Tipp->Ergebnis);
        EXPECT_TRUE(std::any_of(Angebote.begin(), Angebote.end(),
                                [&](const TAufgabe::TAngebot& A) {
                                    const PFormel F = A.Formel.lock();
                                    return F->Name == Tipp->Name && F->Eingaben == Tipp->Eingaben
                                           && F->Ergebnis == Tipp->Ergebnis;
                                }))
            << Tipp->Ergebnis->Name;

        // A label with nothing to offer names unknown quantities, which come
        // nearer: each is computable now or names others in turn.
        for (const PGroesse& G : Aufgabe.Groessen()) {
            if (G->Bekannt || !Aufgabe.Angebote(*G).empty())
                continue;
            const std::vector<PGroesse> Vorher = Aufgabe.ErstZuBerechnen(G);
            EXPECT_FALSE(Vorher.empty()) << G->Name;
            for (const PGroesse& V : Vorher) {
                EXPECT_FALSE(V->Bekannt) << G->Name << " needs " << V->Name;
                EXPECT_NE(V, G);
            }
        }
        ASSERT_TRUE(Aufgabe.Anwenden({{}, Tipp}));
    }
}

// Undo of one, several and all steps gives what the same steps without the
// undone ones give; labels keep their places.
TEST_P(Tutor, RueckgaengigWieNeuGerechnet)
{
    const auto [Typ, Nr] = GetParam();
    Zeichne(Typ, Nr);
    std::vector<std::pair<std::vector<std::string>, std::vector<bool>>> Verlauf{Zustand()};
    std::vector<TRechteck> Plaetze;
    for (const PGroesse& G : Aufgabe.Groessen())
        Plaetze.push_back(G->MarkenRect);
    for (const PFormel& F : Aufgabe.Musterloesung()) {
        ASSERT_TRUE(Aufgabe.Anwenden({{}, F}));
        Verlauf.push_back(Zustand());
    }
    ASSERT_GE(Verlauf.size(), 2u);
    for (std::size_t Schritte = Verlauf.size() - 1; Schritte-- > 0;) {
        ASSERT_TRUE(Aufgabe.Rueckgaengig());
        EXPECT_EQ(Zustand(), Verlauf[Schritte]) << "after undo back to " << Schritte << " steps";
        EXPECT_EQ(Aufgabe.AngewandteFormeln().size(), Schritte);
        const auto Groessen = Aufgabe.Groessen();
        for (std::size_t I = 0; I < Groessen.size(); ++I) {
            EXPECT_TRUE(Groessen[I]->MarkenRect == Plaetze[I]) << Groessen[I]->Name;
        }
    }
    EXPECT_FALSE(Aufgabe.Rueckgaengig());
}

// The pupil computes each value: answers taken from the true figure, not from
// the program's formulas, right at once, right at the second try, or wrong
// twice and then shown.
class SelbstRechnen : public Tutor {};

INSTANTIATE_TEST_SUITE_P(Katalog, SelbstRechnen, ::testing::ValuesIn(AlleAufgaben()), AufgabenName);

TEST_P(SelbstRechnen, WertungUndWerteDerFigur)
{
    const auto [Typ, Nr] = GetParam();
    // Four decimals: a try a few units of the last one away is wrong by
    // either way of computing.
    Aufgabe.Schreibweise(4, true);
    Zeichne(Typ, Nr);
    Aufgabe.SelbstRechnen = true;
    TAufgabe::TWertung Soll;
    std::vector<int> Arten;
    for (int Schritt = 0; !Aufgabe.Geloest(); ++Schritt) {
        const std::vector<PFormel> Weg = Aufgabe.Musterloesung();
        ASSERT_FALSE(Weg.empty());
        const PFormel F = Weg.front();
        const TGroesse& G = *F->Ergebnis;
        ASSERT_TRUE(G.Figurwert) << G.Name;
        const int Zeilen = Aufgabe.Zeilenanzahl();
        ASSERT_EQ(Aufgabe.Waehle({{}, F}), TAufgabe::TWahl::Frage);
        // The line up to its value waits (wrapped where long); the quantity
        // is still unknown.
        EXPECT_GE(Aufgabe.Zeilenanzahl(), Zeilen + 1);
        EXPECT_EQ(Aufgabe.FragenZeile(), Aufgabe.Zeilenanzahl() - 1);
        EXPECT_EQ(Aufgabe.Frage(), F);
        EXPECT_FALSE(G.Bekannt);
        EXPECT_EQ(Aufgabe.Antworte("x").Urteil, TUrteil::KeineZahl); // no try

        const int Art = Schritt % 3;
        if (Art >= 1) {
            const auto Erste = Aufgabe.Antworte(Figurtext(G, 50));
            EXPECT_EQ(Erste.Urteil, TUrteil::Falsch) << G.Name;
            EXPECT_FALSE(Erste.Geschrieben);
            EXPECT_FALSE(G.Bekannt);
        }
        const auto Letzte = Aufgabe.Antworte(Art == 2 ? Figurtext(G, -50) : Figurtext(G, Art == 0 ? 1 : -1));
        EXPECT_EQ(Letzte.Urteil, Art == 2 ? TUrteil::Falsch : TUrteil::Richtig) << G.Name;
        EXPECT_TRUE(Letzte.Geschrieben);
        EXPECT_EQ(Aufgabe.Frage(), nullptr);
        // Written with the value the figure has, right or shown.
        EXPECT_TRUE(G.Bekannt);
        EXPECT_NEAR(static_cast<double>(G.Wert), static_cast<double>(*G.Figurwert), 1e-9);
        ++(Art == 0 ? Soll.ErsterVersuch : Soll.NachHilfe);
        Arten.push_back(Art);
    }
    const auto W = Aufgabe.Wertung();
    EXPECT_EQ(W.ErsterVersuch, Soll.ErsterVersuch);
    EXPECT_EQ(W.NachHilfe, Soll.NachHilfe);
    EXPECT_EQ(W.OhneEigeneRechnung, 0);
    auto Texte = Bildschirmtexte(Aufgabe);
    // A recognised mistake (a wrong try may be one) is named on a line of its own.
    const bool MitFehler = std::any_of(W.Fehler.begin(), W.Fehler.end(), [](int N) { return N > 0; });
    if (MitFehler) {
        ASSERT_FALSE(Texte.empty());
        EXPECT_EQ(Texte.back().rfind("Häufigster Fehler: ", 0), 0u) << Texte.back();
        Texte.pop_back();
    }
    ASSERT_GE(Texte.size(), 2u);
    EXPECT_EQ(Texte[Texte.size() - 2], "Alle Größen sind berechnet.");
    const int Alle = Soll.ErsterVersuch + Soll.NachHilfe;
    EXPECT_EQ(Texte.back(), "Wertung: " + std::to_string(Soll.ErsterVersuch) + " von " + std::to_string(Alle)
                                + (Alle == 1 ? " Schritt" : " Schritten") + " beim ersten Versuch richtig, "
                                + std::to_string(Soll.NachHilfe) + " nach Hilfe.");

    // Undo keeps how the other steps came about.
    ASSERT_TRUE(Aufgabe.Rueckgaengig());
    const auto Danach = Aufgabe.Wertung();
    EXPECT_EQ(Danach.ErsterVersuch + Danach.NachHilfe, Alle - 1);
    EXPECT_EQ(Danach.ErsterVersuch, Soll.ErsterVersuch - (Arten.back() == 0 ? 1 : 0));
    EXPECT_NE(Bildschirmtexte(Aufgabe).back(), "Alle Größen sind berechnet.");
}

// A waiting line goes with undo, with another choice and with the model
// solution; nothing is counted for it.
TEST_F(SelbstRechnen, OffeneFrageGehtOhneSpur)
{
    Aufgabe.Schreibweise(4, true);
    Zeichne(1, 3);
    Aufgabe.SelbstRechnen = true;
    const auto Vorher = Bildschirmtexte(Aufgabe);
    const std::vector<PFormel> Weg = Aufgabe.Musterloesung();
    ASSERT_GE(Weg.size(), 2u);
    ASSERT_EQ(Aufgabe.Waehle({{}, Weg[0]}), TAufgabe::TWahl::Frage);
    EXPECT_TRUE(Aufgabe.Rueckgaengig());
    EXPECT_EQ(Bildschirmtexte(Aufgabe), Vorher);
    EXPECT_EQ(Aufgabe.Frage(), nullptr);
    EXPECT_FALSE(Aufgabe.Rueckgaengig()); // nothing applied yet

    ASSERT_EQ(Aufgabe.Waehle({{}, Weg[0]}), TAufgabe::TWahl::Frage);
    ASSERT_EQ(Aufgabe.Waehle({{}, Weg[0]}), TAufgabe::TWahl::Frage);
    EXPECT_EQ(Aufgabe.Zeilenanzahl(), static_cast<int>(Vorher.size()) + 1);
    EXPECT_EQ(Aufgabe.Antworte(Figurtext(*Weg[0]->Ergebnis, 2)).Urteil, TUrteil::Falsch);
    // The model solution writes the step itself: not the pupil's.
    ASSERT_TRUE(Aufgabe.Anwenden({{}, Weg[0]}));
    EXPECT_EQ(Aufgabe.Frage(), nullptr);
    EXPECT_EQ(Aufgabe.Zeilenanzahl(), static_cast<int>(Vorher.size()) + 1);
    const auto W = Aufgabe.Wertung();
    EXPECT_EQ(W.OhneEigeneRechnung, 1);
    EXPECT_EQ(W.ErsterVersuch + W.NachHilfe, 0);
    EXPECT_EQ(Aufgabe.Antworte("1").Urteil, TUrteil::KeineZahl); // no question open
}

// With the page's two decimals a pupil may compute from the values the page
// shows rounded or from the unrounded ones: both are right at every step of
// every exercise's model solution. The rounded inputs are taken from the true
// figure, not from the lines.
TEST_P(SelbstRechnen, GerundeteZwischenwerteZaehlen)
{
    const auto [Typ, Nr] = GetParam();
    Zeichne(Typ, Nr);
    ASSERT_EQ(Aufgabe.Nachkommastellen, 2);
    Aufgabe.SelbstRechnen = true;
    while (!Aufgabe.Geloest()) {
        const std::vector<PFormel> Weg = Aufgabe.Musterloesung();
        ASSERT_FALSE(Weg.empty());
        const PFormel F = Weg.front();
        PTerm Gerundet = F->Term;
        for (int I = 0; I < F->Anzahl; ++I) {
            const PGroesse& E = F->Eingaben[static_cast<std::size_t>(I)];
            if (E->Name == ".")
                continue;
            ASSERT_TRUE(E->Figurwert) << E->Name;
            const long double Wert = E->Gegeben ? E->Wert : std::nearbyint(*E->Figurwert * 100) / 100;
            Gerundet = Gerundet->Ersetze(std::make_shared<TBenannteKonstante>(E->Name),
                                         std::make_shared<TReelleKonstante>(Wert));
        }
        bool Ok = false;
        const long double AusGerundeten = Gerundet->Auswerten(Ok, 0);
        ASSERT_TRUE(Ok) << F->Ergebnis->Name;
        const int Richtung = (Typ + Nr + static_cast<int>(Aufgabe.Schritte().size())) % 2;
        char Text[64];
        std::snprintf(Text, sizeof Text, "%.2Lf",
                      Richtung ? AusGerundeten : F->Ergebnis->Figurwert.value_or(0));
        std::string Eingabe = Text;
        Eingabe.replace(Eingabe.find('.'), 1, DezimalTrennzeichen());
        ASSERT_EQ(Aufgabe.Waehle({{}, F}), TAufgabe::TWahl::Frage);
        const auto Antwort = Aufgabe.Antworte(Eingabe);
        EXPECT_EQ(Antwort.Urteil, TUrteil::Richtig)
            << F->Ergebnis->Name << ": " << Eingabe << (Richtung ? " from rounded values" : " from the figure");
        if (Antwort.Urteil != TUrteil::Richtig) {
            ASSERT_TRUE(Aufgabe.Anwenden({{}, F}));
        }
    }
    EXPECT_EQ(Aufgabe.Wertung().ErsterVersuch, static_cast<int>(Aufgabe.Schritte().size()));
}
