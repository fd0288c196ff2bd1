#include "tests/core/DreieckeUmgebung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

using TTexte = std::vector<std::string>;

struct TLoesung {
    std::set<std::string> Unbekannt;
    double Abweichung = 0; // largest misfit of angle sum or law of sines in any triangle
    TTexte NichtDefiniert; // captions of applications without a value
    std::map<std::string, long double> Werte;
};

} // namespace

class Beispiele : public DreieckeUmgebung {
protected:
    // How far a fully known triangle is from a real one: its angle sum
    // against 180 degrees and the spread of side / sin(opposite angle).
    static double Misfit(const TDreieck& D)
    {
        for (const auto& G : D.Stuecke)
            if (!G || !G->Bekannt)
                return 0;
        const long double Pi = 3.14159265358979323846264L;
        long double Summe = 0, Min = 1e30L, Max = 0;
        for (int I = 0; I < 3; ++I) {
            Summe += D.Stuecke[I + 3]->Wert;
            const long double V = D.Stuecke[I]->Wert / std::sin(D.Stuecke[I + 3]->Wert * Pi / 180);
            Min = std::min(Min, V);
            Max = std::max(Max, V);
        }
        return static_cast<double>(std::max(std::fabs(Summe - 180) / 180, (Max - Min) / Max));
    }

    // Clicks every unknown label and applies the first offered application,
    // until a whole round applies nothing.
    TLoesung LoeseAlles(int Typ, int Nr)
    {
        Zeichne(Typ, Nr);
        TLoesung L;
        std::set<std::string> Gesperrt;
        for (bool Weiter = true; Weiter;) {
            Weiter = false;
            for (const auto& [Name, G] : Groessen()) {
                if (G->Bekannt || Gesperrt.count(Name))
                    continue;
                const TTexte Angebot = Klicke(G);
                if (Angebot.empty())
                    continue;
                const size_t Vorher = Aufgabe.AngewandteFormeln().size();
                Waehle(0);
                if (Aufgabe.AngewandteFormeln().size() > Vorher) {
                    Weiter = true;
                } else {
                    L.NichtDefiniert.push_back(Name + ": " + Angebot[0]);
                    Gesperrt.insert(Name);
                }
            }
        }
        for (int I = 0; I < Aufgabe.Dreiecke.Count(); ++I) {
            const TDreieck& D = Aufgabe.Dreiecke[I];
            L.Abweichung = std::max(L.Abweichung, Misfit(D));
            if (auto H = dynamic_cast<const TDreieckMitHoehe*>(&D))
                L.Abweichung = std::max({L.Abweichung, Misfit(*H->Teildreieck1), Misfit(*H->Teildreieck2)});
        }
        for (const auto& [Name, G] : Groessen()) {
            if (G->Bekannt)
                L.Werte[Name] = G->Wert;
            else
                L.Unbekannt.insert(Name);
        }
        return L;
    }
};

// The catalogue as the user sees it: the radio group, the command line's help.
TEST(Katalog, FuenfTypenZuJeVierBeispielen)
{
    const std::vector<std::string> Namen = {"Rechtwinkliges Dreieck", "Rechtwinkliges Dreieck mit Winkeln",
        "Rechtwinkliges Dreieck mit Winkeln und Höhe", "Allgemeines Dreieck", "Unterteiltes Dreieck"};
    ASSERT_EQ(Katalog.size(), Namen.size());
    for (std::size_t I = 0; I < Namen.size(); ++I) {
        EXPECT_EQ(Katalog[I].Name, Namen[I]);
        EXPECT_EQ(Katalog[I].Beispielzahl, 4) << Namen[I];
    }
    EXPECT_EQ(GroessteBeispielzahl(), 4);
}

TEST_F(Beispiele, MenuesDerAufgaben)
{
    struct TFall {
        int Typ, Nr;
        const char* Groesse;
        TTexte Angebot;
    };
    const TFall Faelle[] = {
        {0, 1, "a", {"Satz des Pythagoras auf b und c anwenden"}},
        {0, 4, "b", {"Satz des Pythagoras auf c und a anwenden"}},
        {1, 3, "beta", {"Winkelsumme 180° auf α und 90° anwenden"}},
        {1, 3, "c", {"Sinusfunktion auf α und a anwenden"}},
        {1, 3, "b", {"Tangensfunktion auf α und a anwenden"}},
        {1, 3, "alpha", {}},
        {3, 4, "alpha", {"Winkelsumme 180° auf γ und β anwenden"}},
    };
    for (const auto& F : Faelle) {
        Zeichne(F.Typ, F.Nr);
        EXPECT_EQ(Klicke(F.Groesse), F.Angebot) << "Typ " << F.Typ << " Beispiel " << F.Nr << " " << F.Groesse;
    }
    // The right angle itself is known.
    Zeichne(1, 3);
    const PGroesse Rechts = Aufgabe.Dreiecke[0].Stuecke[5];
    ASSERT_EQ(Rechts->Name, ".");
    EXPECT_TRUE(Klicke(Rechts).empty());
}

TEST_F(Beispiele, GegebenInDerReihenfolgeDerDreiecke)
{
    struct TFall {
        int Typ, Nr;
        TTexte Zeilen;
    };
    const TFall Faelle[] = {
        {0, 1, {"Gegeben:", "b = 8,66 cm", "c = 10 cm"}},
        {2, 2, {"Gegeben:", "{alpha} = 30°", "h = 4,33 cm"}},
        {4, 1, {"Gegeben:", "a = 10 cm", "{gamma} = 50°", "{epsilon} = 40°", "{delta} = 20°"}},
    };
    for (const auto& F : Faelle) {
        Zeichne(F.Typ, F.Nr);
        EXPECT_EQ(Bildschirmtexte(Aufgabe), F.Zeilen) << "Typ " << F.Typ << " Beispiel " << F.Nr;
        EXPECT_EQ(Aufgabe.Zeilenanzahl(), static_cast<int>(F.Zeilen.size()));
    }
}

TEST_F(Beispiele, NummerAusserhalbGibtNichtsVor)
{
    for (int Typ = 0; Typ < static_cast<int>(Katalog.size()); ++Typ) {
        for (int Nr : {0, Katalog[static_cast<std::size_t>(Typ)].Beispielzahl + 1, -3}) {
            Zeichne(Typ, Nr);
            EXPECT_EQ(Bildschirmtexte(Aufgabe), TTexte{"Gegeben:"}) << Typ << " " << Nr;
        }
    }
    // Type 1 above 3 uses the turned figure of example 4, below 1 the first one.
    Zeichne(0, 7);
    EXPECT_EQ(Aufgabe.Dreiecke[0].PunktA.X, 10);
    EXPECT_EQ(Aufgabe.Dreiecke[0].Stuecke[0]->Name, "b");
    Zeichne(0, 0);
    EXPECT_EQ(Aufgabe.Dreiecke[0].PunktA.X, 1);
    EXPECT_EQ(Aufgabe.Dreiecke[0].Stuecke[0]->Name, "a");
}

TEST_F(Beispiele, AnzahlDerAnwendungen)
{
    Zeichne(0, 1);
    EXPECT_EQ(Aufgabe.Dreiecke[0].FormelListe().size(), 3u);
    Zeichne(1, 1);
    EXPECT_EQ(Aufgabe.Dreiecke[0].FormelListe().size(), 24u);
    Zeichne(2, 1);
    EXPECT_EQ(Aufgabe.Dreiecke[0].FormelListe().size(), 35u);
    Zeichne(3, 4);
    EXPECT_EQ(Aufgabe.Dreiecke[0].FormelListe().size(), 21u);
    Zeichne(4, 4);
    ASSERT_EQ(Aufgabe.Dreiecke.Count(), 3);
    EXPECT_EQ(Aufgabe.Dreiecke[0].FormelListe().size(), 21u + 4);
    EXPECT_EQ(Aufgabe.Dreiecke[1].FormelListe().size(), 21u + 2 + 4);
    EXPECT_EQ(Aufgabe.Dreiecke[2].FormelListe().size(), 21u + 2);
}

// The old exercise is gone once the next one replaces it; a menu item of the
// old one does nothing.
TEST_F(Beispiele, NeueAufgabeGibtDieAlteFrei)
{
    Zeichne(1, 3);
    std::weak_ptr<TGroesse> AltesC = Groessen().at("c");
    ASSERT_EQ(Klicke("c").size(), 1u);
    Waehle(0);
    ASSERT_EQ(Aufgabe.AngewandteFormeln().size(), 1u);
    std::weak_ptr<TFormel> AlteFormel = Aufgabe.AngewandteFormeln()[0];
    ASSERT_FALSE(Klicke("b").empty());
    const TAufgabe::TAngebot Veraltet = Menue[0];

    Aufgabe.Starte(1, 3);
    EXPECT_TRUE(Aufgabe.AngewandteFormeln().empty());
    EXPECT_TRUE(AltesC.expired());
    EXPECT_TRUE(AlteFormel.expired());
    const size_t Zeilen = Aufgabe.Zeilen().size();
    EXPECT_FALSE(Aufgabe.Anwenden(Veraltet));
    EXPECT_EQ(Aufgabe.Zeilen().size(), Zeilen);
    EXPECT_FALSE(Groessen().at("b")->Bekannt);
}

// Every exercise of the catalogue, one row each.
class JedeAufgabe : public Beispiele, public ::testing::WithParamInterface<TAufgabenWahl> {};

INSTANTIATE_TEST_SUITE_P(Katalog, JedeAufgabe, ::testing::ValuesIn(AlleAufgaben()), AufgabenName);

// Every exercise solved by always taking the first offered application.
TEST_P(JedeAufgabe, DurchklickenLoestAlles)
{
    const auto [Typ, Nr] = GetParam();
    const TLoesung L = LoeseAlles(Typ, Nr);
    std::string Zeile = "unbekannt {";
    for (const auto& N : L.Unbekannt)
        Zeile += " " + N;
    Zeile += " }";
    char Puffer[40];
    std::snprintf(Puffer, sizeof Puffer, " Abweichung %.2g", L.Abweichung);
    Zeile += Puffer;
    for (const auto& N : L.NichtDefiniert)
        Zeile += "; nicht definiert: " + N;
    EXPECT_TRUE(L.NichtDefiniert.empty()) << Zeile;
    EXPECT_TRUE(L.Unbekannt.empty()) << Zeile;
    // Example 3 of the subdivided triangle too: its law of sines for phi
    // gives the figure's obtuse angle.
    EXPECT_LT(L.Abweichung, 1e-15) << Zeile;

    struct TSoll {
        int Typ, Nr;
        const char* Name;
        double Wert;
    };
    const TSoll Soll[] = {
        {0, 2, "c", 9.999779997579946},
        {1, 3, "c", 10},
        {1, 3, "b", 8.660254037844386},
        {1, 3, "beta", 60},
        {2, 1, "p", 2.5},
        {2, 1, "q", 7.5},
        {2, 1, "h", 4.330127018922193},
        {2, 1, "alpha", 30},
        {3, 1, "beta", 41.810314895778596},
        {3, 3, "gamma", 78.58484225726951},
        {3, 3, "alpha", 40.804437690619295},
        {4, 1, "sigma", 90},
        {4, 1, "w", 15.557238268604126},
        {4, 1, "v", 11.9175359259421},
        {4, 1, "b", 10.850635751324983},
        {4, 1, "c", 8.84551930891918},
        {4, 1, "u", 4.706602517279142},
        {4, 1, "alpha", 60},
    };
    for (const auto& S : Soll) {
        if (S.Typ != Typ || S.Nr != Nr)
            continue;
        auto I = L.Werte.find(S.Name);
        ASSERT_NE(I, L.Werte.end()) << S.Name;
        EXPECT_NEAR(static_cast<double>(I->second), S.Wert, 1e-9) << S.Name;
    }
}

TEST_F(Beispiele, AbwesendeWinkelHabenKeinenBogen)
{
    const struct {
        int Typ;
        int Boegen;
    } Faelle[] = {{0, 1}, {1, 3}, {2, 7}, {3, 3}, {4, 11}};
    // Each arc once: an angle of two triangles (alpha and beta of the
    // altitude's part triangles, epsilon and gamma of the subdivided triangle)
    // is one arc.
    for (const auto& F : Faelle) {
        Zeichne(F.Typ, 1);
        int Boegen = 0;
        for (const auto& Eintrag : Figur.Protokoll)
            Boegen += Eintrag.rfind("Arc", 0) == 0;
        EXPECT_EQ(Boegen, F.Boegen) << "Typ " << F.Typ;
    }
}

// Printing draws at the stored label places, lists the given values again,
// replays the applied theorems, and leaves the screen figure clickable.
TEST_F(Beispiele, DruckenWiederholtUndLaesstDenBildschirmStehen)
{
    Zeichne(2, 1);
    for (const char* Name : {"b", "p"}) {
        ASSERT_FALSE(Klicke(Name).empty()) << Name;
        Waehle(0);
    }
    ASSERT_EQ(Aufgabe.AngewandteFormeln().size(), 2u);
    std::map<std::string, std::pair<long double, TRechteck>> Vorher;
    for (const auto& [Name, G] : Groessen())
        Vorher[Name] = {G->MarkeX, G->MarkenRect};

    TTestCanvas Drucker(4000, 5000, 600);
    const int Zeilen = Aufgabe.Zeilenanzahl();
    TAusgabe Papier(Drucker);
    Aufgabe.Drucke(Papier);
    EXPECT_EQ(Aufgabe.Zeilenanzahl(), Zeilen);

    // The heading, "Gegeben:" and the two steps, the note on rounding under the first.
    EXPECT_EQ(Papier.Zeilen.size(), 1u + 2 + 2 + 1);
    EXPECT_EQ(Aufgabe.AngewandteFormeln().size(), 2u);
    for (const auto& [Name, G] : Groessen()) {
        EXPECT_EQ(G->MarkeX, Vorher[Name].first) << Name;
        EXPECT_EQ(G->MarkenRect, Vorher[Name].second) << Name;
    }
    EXPECT_FALSE(Klicke("h").empty());
}

// What a label is printed in: the colour each text is first drawn in (the
// labels come before the lines below the figure).
class TFarbCanvas : public TTestCanvas {
public:
    using TTestCanvas::TTestCanvas;
    std::map<std::string, TFarbe> Farben;
    void TextOut(int X, int Y, const std::string& Text) override
    {
        Farben.emplace(Text, FontFarbe());
        TTestCanvas::TextOut(X, Y, Text);
    }
};

// On paper the right angle is green as on screen (known from the start), the
// given sides green and the unknown one red.
TEST_F(Beispiele, RechterWinkelWirdWieAufDemBildschirmGedruckt)
{
    Zeichne(0, 1); // b and c given, a unknown, the right angle at C
    TFarbCanvas Drucker(4000, 5000, 600);
    Aufgabe.Drucke(Drucker);
    EXPECT_EQ(Drucker.Farben.at("."), clGruen);
    EXPECT_EQ(Drucker.Farben.at("b"), clGruen);
    EXPECT_EQ(Drucker.Farben.at("a"), clRot);
}

namespace {

std::string Zahl(long double X)
{
    char Puffer[32];
    std::snprintf(Puffer, sizeof Puffer, "%.4Lg", X);
    return Puffer;
}

// A side as its name, with "@x,y" for a fixed label; an angle as its name
// and arc radius, with "=value" when it is known without being given.
std::string Seite(const PGroesse& G)
{
    if (!G)
        return "-";
    return G->Name + (G->AutoPlatz ? "" : "@" + Zahl(G->MarkeX) + "," + Zahl(G->MarkeY));
}

std::string Winkel(const PGroesse& G)
{
    if (!G)
        return "-";
    return G->Name + "/" + Zahl(G->Bogenradius) + (G->Bekannt && !G->Gegeben ? "=" + Zahl(G->Wert) : "");
}

std::string Figurtext(const TDreieck& D)
{
    auto H = dynamic_cast<const TDreieckMitHoehe*>(&D);
    std::string S = H ? "H " : "";
    S += "A(" + Zahl(D.PunktA.X) + "," + Zahl(D.PunktA.Y) + ") B(" + Zahl(D.PunktB.X) + "," + Zahl(D.PunktB.Y) +
         ") C(" + Zahl(D.PunktC.X) + "," + Zahl(D.PunktC.Y) + ") |";
    for (int I = 0; I < 3; ++I)
        S += " " + Seite(D.Stuecke[I]);
    S += " |";
    for (int I = 3; I < 6; ++I)
        S += " " + Winkel(D.Stuecke[I]);
    if (H)
        S += " | " + Seite(H->Hoehe) + " " + Seite(H->AbschnittP) + " " + Seite(H->AbschnittQ) + " " +
             Winkel(H->TeilwinkelDelta) + " " + Winkel(H->TeilwinkelEpsilon);
    return S;
}

} // namespace

// Corners, names, arc radii, fixed labels and the known right angle of every
// sketch, read straight from the generators before anything is drawn. Only a
// number without given values draws the sketch itself; examples 1 to 4 draw
// their true figures (see FigurenAusIhrenWerten).
TEST_F(Beispiele, FigurenDerFuenfTypen)
{
    const std::string Recht = "A(1,1) B(11,1) C(8.5,5.33) | a b c |";
    const struct {
        int Typ;
        std::vector<int> Nummern;
        TTexte Dreiecke;
    } Faelle[] = {
        {0, {0, -1}, {Recht + " - - ./0.8=90"}},
        {0, {5, 9}, {"A(10,5) B(1,4) C(3,1) | b c a | - - ./0.8=90"}},
        {1, {0}, {Recht + " alpha/1.5 beta/1.4 ./0.8=90"}},
        {2, {5},
         {"H " + Recht + " alpha/1.5 beta/0.9 ./0.8=90 | h@8.7,2.5 p@9.5,1.3 q@4,1.3 delta/1.7 epsilon/1.5"}},
        {3, {0}, {"A(1,2) B(8,1) C(4,9) | a b c | alpha/1.4 beta/1.4 gamma/1.4"}},
        {4, {5},
         {"A(4,4) B(13,0.1) C(10,10) | a b@7.5,7 c | alpha/1.4 beta/1.4 gamma/1.4",
          "H A(0.1,0.1) B(13,0.1) C(4,4) | c u@2.1,1.7 v | epsilon/1.4 delta/2.2 phi/1.8 | h@4.3,1.45 p@8,0.5 q@2,0.5 "
          "kappa/1 rho/1.2",
          "A(0.1,0.1) B(13,0.1) C(10,10) | a w v | epsilon/1.4 sigma/2.5 gamma/1.4"}},
    };
    for (const auto& F : Faelle) {
        for (int Nr : F.Nummern) {
            Katalog[F.Typ].Generator(Aufgabe.Dreiecke, Nr);
            TTexte Ist;
            for (int I = 0; I < Aufgabe.Dreiecke.Count(); ++I)
                Ist.push_back(Figurtext(Aufgabe.Dreiecke[I]));
            EXPECT_EQ(Ist, F.Dreiecke) << "Typ " << F.Typ << " Beispiel " << Nr;
        }
    }
}

TEST_P(JedeAufgabe, NurGegebeneWerteSindBekannt)
{
    const std::map<std::pair<int, int>, std::string> Soll = {
        {{0, 1}, "b=8.66 c=10"}, {{0, 2}, "a=5 b=8.66"}, {{0, 3}, "a=5.5 c=11"}, {{0, 4}, "a=10 c=8"},
        {{1, 1}, "b=8.66 c=10"}, {{1, 2}, "a=5 b=8.66"}, {{1, 3}, "a=5 alpha=30"}, {{1, 4}, "beta=60 c=10"},
        {{2, 1}, "a=5 c=10"}, {{2, 2}, "alpha=30 h=4.33"}, {{2, 3}, "beta=60 q=7.5"},
        {{2, 4}, "epsilon=60 p=2.5"},
        {{3, 1}, "a=3 alpha=30 b=4"}, {{3, 2}, "a=3 beta=60 c=4.5"}, {{3, 3}, "a=3 b=4 c=4.5"},
        {{3, 4}, "b=4 beta=60 gamma=85"},
        {{4, 1}, "a=10 delta=20 epsilon=40 gamma=50"}, {{4, 2}, "alpha=60 h=3 rho=50 sigma=50"},
        {{4, 3}, "b=11 kappa=70 u=5 v=12"}, {{4, 4}, "a=10 h=3 p=8 phi=120"},
    };
    const auto [Typ, Nr] = GetParam();
    Katalog[static_cast<std::size_t>(Typ)].Generator(Aufgabe.Dreiecke, Nr);
    std::string Ist;
    for (const auto& [Name, G] : Groessen()) {
        EXPECT_EQ(G->Bekannt, G->Gegeben) << Name; // only given values are known at the start
        if (G->Gegeben)
            Ist += (Ist.empty() ? "" : " ") + Name + "=" + Zahl(G->Wert);
    }
    const auto Erwartet = Soll.find({Typ, Nr});
    ASSERT_NE(Erwartet, Soll.end()) << "no given values written down for this exercise";
    EXPECT_EQ(Ist, Erwartet->second);
}

// The applications that belong to the subdivided figure only, and that every
// quantity of the figure is one object shared by all triangles and applications.
TEST_F(Beispiele, UnterteiltesDreieckTeiltSeineGroessen)
{
    Katalog[4].Generator(Aufgabe.Dreiecke, 1);
    const auto Alle = Groessen();
    const TTexte Soll[3] = {
        {"Winkelsumme 180°(rho,kappa->alpha)", "Differenz(sigma,delta->beta)", "Differenz(w,u->b)",
         "Nebenwinkel(phi->alpha)"},
        {"Nebenwinkel(alpha->phi)", "Differenz(w,b->u)", "Winkelsumme 180°(alpha,rho->kappa)",
         "Winkelsumme 180°(kappa,alpha->rho)"},
        {"Summe(delta,beta->sigma)", "Summe(u,b->w)"},
    };
    const auto Geteilt = [&](const PGroesse& G) { return G->Name == "." || Alle.at(G->Name) == G; };
    ASSERT_EQ(Aufgabe.Dreiecke.Count(), 3);
    for (int I = 0; I < 3; ++I) {
        const TDreieck& D = Aufgabe.Dreiecke[I];
        for (const auto& G : D.Stuecke)
            EXPECT_TRUE(G && Geteilt(G)) << I;
        TTexte Ende;
        for (size_t K = D.FormelListe().size() - Soll[I].size(); K < D.FormelListe().size(); ++K) {
            const PFormel& F = D.FormelListe()[K];
            std::string T = F->Name + "(";
            for (int E = 0; E < F->Anzahl; ++E) {
                T += (E ? "," : "") + F->Eingaben[E]->Name;
                EXPECT_TRUE(Geteilt(F->Eingaben[E])) << T;
            }
            EXPECT_TRUE(Geteilt(F->Ergebnis)) << T;
            Ende.push_back(T + "->" + F->Ergebnis->Name + ")");
        }
        EXPECT_EQ(Ende, Soll[I]) << "Dreieck " << I + 1;
    }
}

// The applications are built when first asked for, after values may have
// become known: they must not depend on them (the right angle, the obtuse
// angle of a law of sines come from the figure). Each unknown quantity is set
// to a value that would flip such a decision.
TEST_P(JedeAufgabe, AnwendungenSpaetGebautWieSofort)
{
    const auto Liste = [this] {
        TTexte L;
        for (const PFormel& F : Aufgabe.Formeln()) {
            std::string T = F->Beschriftung() + " -> " + F->Ergebnis->Name + ": " + F->Term->Termtext();
            L.push_back(F->SinussatzFuerWinkel ? T + " (Winkel)" : T);
        }
        return L;
    };
    const auto [Typ, Nr] = GetParam();
    Zeichne(Typ, Nr);
    const TTexte Sofort = Liste();
    ASSERT_FALSE(Sofort.empty());
    for (const long double Wert : {90.0L, 120.0L, 30.0L}) {
        Zeichne(Typ, Nr);
        for (const auto& [Name, G] : Groessen())
            if (!G->Bekannt)
                G->SetzeWert(Wert);
        EXPECT_EQ(Liste(), Sofort) << "unbekannte Größen = " << static_cast<double>(Wert);
    }
}

// Every triangle, part triangles included, lists its corners counter-clockwise,
// so each arc covers the inner angle.
TEST_P(JedeAufgabe, EckenGegenDenUhrzeigersinn)
{
    const auto Links = [](const TDreieck& D) {
        return (D.PunktB.X - D.PunktA.X) * (D.PunktC.Y - D.PunktA.Y) -
                   (D.PunktB.Y - D.PunktA.Y) * (D.PunktC.X - D.PunktA.X) >
               0;
    };
    const auto [Typ, Nr] = GetParam();
    Katalog[static_cast<std::size_t>(Typ)].Generator(Aufgabe.Dreiecke, Nr);
    for (int I = 0; I < Aufgabe.Dreiecke.Count(); ++I) {
        const TDreieck& D = Aufgabe.Dreiecke[I];
        EXPECT_TRUE(Links(D)) << I;
        if (auto H = dynamic_cast<const TDreieckMitHoehe*>(&D)) {
            EXPECT_TRUE(Links(*H->Teildreieck1)) << I;
            EXPECT_TRUE(Links(*H->Teildreieck2)) << I;
        }
    }
}
