// Worksheets and answer keys drawn by the exercise on a handed canvas.
#include "platform/Anbindung.h"
#include "tests/core/DreieckeUmgebung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// A page that records each text with its colour, in order.
class TBlattCanvas : public TTestCanvas {
public:
    TBlattCanvas(int Hoehe = 6000) : TTestCanvas(4000, Hoehe, 600) {}
    std::vector<std::pair<std::string, TFarbe>> Texte;
    void TextOut(int X, int Y, const std::string& Text) override
    {
        Texte.push_back({Text, FontFarbe()});
        TTestCanvas::TextOut(X, Y, Text);
    }
    bool Hat(const std::string& Text) const
    {
        for (const auto& T : Texte)
            if (T.first == Text)
                return true;
        return false;
    }
    int Anzahl(const std::string& Anfang) const
    {
        int N = 0;
        for (const auto& P : Protokoll)
            N += P.rfind(Anfang, 0) == 0;
        return N;
    }
};

class Arbeitsblatt : public DreieckeUmgebung {
protected:
    void SetUp() override { SetzeDezimalTrennzeichen(","); }
    int Unbekannte() const
    {
        int N = 0;
        for (const auto& [Name, G] : Groessen())
            N += !G->Bekannt;
        return N;
    }
};

// The sheet of the first right triangle: head, the given values at their
// labels, the sought side framed, "Gegeben:" and "Gesucht:".
TEST_F(Arbeitsblatt, KopfWerteAnDenMarkenUndGesuchtesGerahmt)
{
    Zeichne(0, 1); // b = 8.66, c = 10, a sought
    TBlattCanvas Papier;
    TAusgabe Blatt(Papier);
    Aufgabe.DruckeArbeitsblatt(Blatt, "Blatt 7: Rechtwinkliges Dreieck");
    for (const char* Text : {"Blatt 7: Rechtwinkliges Dreieck", "Berechne die Seite a.", "b",
                             " = 8,66 cm", "c", " = 10 cm", "a"})
        EXPECT_TRUE(Papier.Hat(Text)) << Text;
    bool NameUndDatum = false;
    for (const auto& T : Papier.Texte)
        NameUndDatum = NameUndDatum || (T.first.rfind("Name: ___", 0) == 0 && T.first.find("Datum: ___") != std::string::npos);
    EXPECT_TRUE(NameUndDatum);
    EXPECT_EQ(Papier.Anzahl("Polyline"), 1) << "one frame, around a";
    // "Gegeben:" and "Gesucht:" follow as lines, below the figure.
    std::vector<std::string> Zeilen;
    for (const auto& Z : Blatt.Zeilen)
        Zeilen.push_back(ZeilenText(*Z));
    EXPECT_EQ(Zeilen, (std::vector<std::string>{"Gegeben:", "b = 8,66 cm", "c = 10 cm", "Gesucht:", "a"}));
    // The screen's solution is untouched.
    EXPECT_EQ(Aufgabe.Zeilenanzahl(), 3);
}

// The key's values come from the triangle, not from the program's formulas:
// a = sqrt(c^2 - b^2) for the first right triangle.
TEST_F(Arbeitsblatt, LoesungsblattRechnetRichtig)
{
    // The key writes with the page's decimals.
    for (const int Stellen : {2, 4}) {
        SCOPED_TRACE(Stellen);
        Aufgabe.Nachkommastellen = Stellen;
        Zeichne(0, 1);
        TBlattCanvas Papier;
        Aufgabe.DruckeLoesungsblatt(Papier, "Blatt 7: Rechtwinkliges Dreieck");
        EXPECT_TRUE(Papier.Hat("Lösung zu Blatt 7: Rechtwinkliges Dreieck"));
        char Soll[32];
        std::snprintf(Soll, sizeof Soll, "%.*f cm", Stellen, std::sqrt(10.0 * 10.0 - 8.66 * 8.66));
        std::string Text = Soll;
        Text.replace(Text.find('.'), 1, ",");
        EXPECT_TRUE(Papier.Hat(Text)) << Text;
        EXPECT_TRUE(Aufgabe.Geloest());
    }
}

class JedesBlatt : public Arbeitsblatt, public ::testing::WithParamInterface<TAufgabenWahl> {};

// Every exercise: the worksheet is one page in black (a grey-scale copy loses
// nothing) with a frame per sought quantity; the key names its sheet on
// every page and solves the exercise.
TEST_P(JedesBlatt, EineSeiteSchwarzUndEinSchluesselBisZumEnde)
{
    Zeichne(GetParam().Typ, GetParam().Nr);
    const int Gesucht = Unbekannte();
    TBlattCanvas Blatt;
    Aufgabe.DruckeArbeitsblatt(Blatt, "Blatt 1");
    EXPECT_EQ(Blatt.Anzahl("NeueSeite"), 0);
    EXPECT_EQ(Blatt.Anzahl("Polyline"), Gesucht);
    for (const auto& [Text, Farbe] : Blatt.Texte)
        EXPECT_EQ(Farbe, clSchwarz) << Text;

    // A short page, so that the key runs over several.
    TBlattCanvas Schluessel(2500);
    Aufgabe.DruckeLoesungsblatt(Schluessel, "Blatt 1");
    EXPECT_TRUE(Aufgabe.Geloest());
    const auto& P = Schluessel.Protokoll;
    for (std::size_t I = 0; I < P.size(); ++I)
        if (P[I] == "NeueSeite") {
            auto Naechster = std::find_if(P.begin() + static_cast<long>(I), P.end(),
                                          [](const std::string& Z) { return Z.rfind("TextOut", 0) == 0; });
            ASSERT_NE(Naechster, P.end());
            EXPECT_NE(Naechster->find("'Lösung zu Blatt 1 (Fortsetzung)'"), std::string::npos) << *Naechster;
        }
    for (const auto& [Text, Farbe] : Schluessel.Texte)
        EXPECT_EQ(Farbe, clSchwarz) << Text;
}

// The key ends with a table of every sought quantity in the order of
// "Gesucht:", each with the value its solution line shows; that value is the
// true figure's (measured from its corners), to the decimals shown.
TEST_P(JedesBlatt, ErgebnisseHaltenJedenGesuchtenWertSeinerZeile)
{
    Zeichne(GetParam().Typ, GetParam().Nr);
    std::vector<PGroesse> Gesucht;
    for (const PGroesse& G : Aufgabe.Groessen())
        if (!G->Bekannt)
            Gesucht.push_back(G);
    TBlattCanvas Blatt;
    TAusgabe P(Blatt);
    Aufgabe.DruckeLoesungsblatt(P, "Blatt 1");
    std::vector<std::string> Zeilen;
    for (const auto& Z : P.Zeilen)
        Zeilen.push_back(ZeilenText(*Z));
    const auto Loesung = std::find(Zeilen.begin(), Zeilen.end(), "Lösung:");
    const auto Ergebnisse = std::find(Zeilen.begin(), Zeilen.end(), "Ergebnisse:");
    ASSERT_TRUE(Loesung < Ergebnisse && Ergebnisse != Zeilen.end());

    // The table's entries, row by row, each a child of its row.
    std::vector<std::string> Eintraege;
    for (auto I = static_cast<std::size_t>(Ergebnisse - Zeilen.begin()) + 1; I < P.Zeilen.size(); ++I)
        for (const auto& Zeile : P.Zeilen[I]->Kinder) {
            const auto* Reihe = dynamic_cast<const TSammelFolie*>(Zeile.get());
            ASSERT_NE(Reihe, nullptr) << Zeilen[I];
            for (const auto& E : Reihe->Kinder)
                Eintraege.push_back(ZeilenText(*E));
        }
    ASSERT_EQ(Eintraege.size(), Gesucht.size());
    for (std::size_t K = 0; K < Gesucht.size(); ++K) {
        const TGroesse& G = *Gesucht[K];
        const std::string& E = Eintraege[K];
        SCOPED_TRACE(E);
        const std::string Name = ZeilenText(*MarkenFolie(Blatt, G.Name, 10));
        ASSERT_EQ(E.rfind(Name + " ", 0), 0u);
        const std::string Wert = E.substr(Name.size());
        // Its line: the name (after the theorem as learned), the same value
        // before the theorem's name.
        EXPECT_TRUE(std::any_of(Loesung + 1, Ergebnisse, [&](const std::string& Z) {
            return (Z.rfind(Name + " = ", 0) == 0 || Z.find("⇒ " + Name + " = ") != std::string::npos)
                   && Z.find(Wert + "  (") != std::string::npos;
        }));
        std::string Zahl = Wert.substr(Wert.find_first_of("0123456789"));
        std::replace(Zahl.begin(), Zahl.end(), ',', '.');
        ASSERT_TRUE(G.Figurwert.has_value());
        EXPECT_NEAR(std::stod(Zahl), static_cast<double>(*G.Figurwert),
                    0.5 * std::pow(10.0, -Aufgabe.Nachkommastellen) + 1e-9);
    }
}

// The sheet's task names what "Gesucht:" lists: two quantities (or three of
// one kind) by name, more by their kinds, angles as "Winkel" and lengths as "Seiten" (or
// "Strecken" where an altitude or a section is among them).
TEST_P(JedesBlatt, AufgabeNenntWasGesuchtIst)
{
    Zeichne(GetParam().Typ, GetParam().Nr);
    TBlattCanvas Blatt;
    TAusgabe P(Blatt);
    Aufgabe.DruckeArbeitsblatt(P, "Blatt 1");
    const auto Aufgabe = std::find_if(Blatt.Texte.begin(), Blatt.Texte.end(),
                                      [](const auto& T) { return T.first.rfind("Berechne ", 0) == 0; });
    ASSERT_NE(Aufgabe, Blatt.Texte.end());
    const std::string& Text = Aufgabe->first;

    std::vector<std::string> Zeilen;
    for (const auto& Z : P.Zeilen)
        Zeilen.push_back(ZeilenText(*Z));
    const auto Kopf = std::find(Zeilen.begin(), Zeilen.end(), "Gesucht:");
    ASSERT_TRUE(Kopf != Zeilen.end() && Kopf + 1 != Zeilen.end());
    const std::map<std::string, std::string> Griechisch{
        {"{alpha}", "α"}, {"{beta}", "β"},  {"{gamma}", "γ"}, {"{delta}", "δ"}, {"{epsilon}", "ε"},
        {"{phi}", "φ"},   {"{kappa}", "κ"}, {"{rho}", "ρ"},   {"{sigma}", "σ"}};
    std::vector<std::string> Gesucht;
    bool Winkel = false, Laengen = false, Andere = false;
    for (std::size_t A = 0; A <= Kopf[1].size();) {
        const std::size_t E = std::min(Kopf[1].find(", ", A), Kopf[1].size());
        std::string Name = Kopf[1].substr(A, E - A);
        const auto G = Griechisch.find(Name);
        (G != Griechisch.end() ? Winkel : Laengen) = true;
        Andere = Andere || Name == "h" || ((Name == "p" || Name == "q") && GetParam().Typ == 2);
        Gesucht.push_back(G != Griechisch.end() ? G->second : Name);
        A = E + 2;
    }
    SCOPED_TRACE(Text + " / " + Kopf[1]);
    if (Gesucht.size() <= 2 || (Gesucht.size() == 3 && !(Winkel && Laengen) && Text.find("fehlenden") == std::string::npos)) {
        // Each as a word of its own.
        for (const std::string& Name : Gesucht) {
            const std::size_t Ort = Text.find(" " + Name);
            ASSERT_NE(Ort, std::string::npos) << Name;
            EXPECT_NE(std::string("., ").find(Text.at(Ort + 1 + Name.size())), std::string::npos)
                << Name;
        }
    } else {
        EXPECT_EQ(Text.find(" und Winkel.") != std::string::npos || Text == "Berechne die fehlenden Winkel.", Winkel);
        EXPECT_EQ(Text.find("Seiten") != std::string::npos || Text.find("Strecken") != std::string::npos, Laengen);
        if (Laengen && Gesucht.size() > 2 && GetParam().Typ == 2)
            EXPECT_NE(Text.find("Strecken"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(AlleAufgaben, JedesBlatt, ::testing::ValuesIn(AlleAufgaben()), AufgabenName);

struct TAufgabenFall {
    int Typ, Nr;
    const char* Text;
};

class AufgabeJeTyp : public Arbeitsblatt, public ::testing::WithParamInterface<TAufgabenFall> {};

// The task of one example of each type, as a teacher would write it.
TEST_P(AufgabeJeTyp, Wortlaut)
{
    Zeichne(GetParam().Typ - 1, GetParam().Nr);
    TBlattCanvas Blatt;
    Aufgabe.DruckeArbeitsblatt(Blatt, "Blatt 1");
    EXPECT_TRUE(Blatt.Hat(GetParam().Text)) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(
    FuenfTypen, AufgabeJeTyp,
    ::testing::Values(TAufgabenFall{1, 1, "Berechne die Seite a."},
                      TAufgabenFall{2, 1, "Berechne die fehlenden Seiten und Winkel."},
                      TAufgabenFall{3, 1, "Berechne die fehlenden Strecken und Winkel."},
                      TAufgabenFall{4, 3, "Berechne die Winkel α, β und γ."},
                      TAufgabenFall{5, 1, "Berechne die fehlenden Strecken und Winkel."}),
    [](const ::testing::TestParamInfo<TAufgabenFall>& Info) {
        return "Typ" + std::to_string(Info.param.Typ) + "Beispiel" + std::to_string(Info.param.Nr);
    });

} // namespace

// A key that fits an A4 page only at the closer spacing is printed so, on
// one page; new numbers of the subdivided triangle give such keys.
TEST_F(Arbeitsblatt, SchluesselEngerGesetztAufEinerSeite)
{
    int Enge = 0;
    for (std::uint32_t Zufall = 1; Zufall <= 10; ++Zufall) {
        SCOPED_TRACE(Zufall);
        Aufgabe.StarteMitNeuenZahlen(4, Zufall);
        TTestCanvas A4(4961, 7016, 600);
        TAusgabe P(A4);
        Aufgabe.DruckeLoesungsblatt(P, "Blatt 1");
        const auto Seiten = 1 + std::count(A4.Protokoll.begin(), A4.Protokoll.end(), std::string("NeueSeite"));
        if (P.Eng) {
            ++Enge;
            EXPECT_EQ(Seiten, 1);
        }
    }
    EXPECT_GT(Enge, 0);
}
