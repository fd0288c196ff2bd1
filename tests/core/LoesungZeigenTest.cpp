// The exercise writes solution lines but draws none by itself: its caller
// draws them once per drawn exercise and per applied theorem, from the line
// its scroll bar stands on.

#include "tests/core/DreieckeUmgebung.h"

#include <algorithm>

namespace {

class LoesungZeigen : public DreieckeUmgebung {
protected:
    long Ueberschriften() const
    {
        return std::count_if(Loesung.Protokoll.begin(), Loesung.Protokoll.end(),
            [](const std::string& Z) { return Z.rfind("TextOut", 0) == 0 && Z.find("'Gegeben:'") != std::string::npos; });
    }

    // Applies the first theorem offered for the named quantity, without showing the solution.
    void Wende(const std::string& Name)
    {
        ASSERT_FALSE(Klicke(Name).empty()) << Name;
        Aufgabe.Anwenden(Menue.front());
    }
};

TEST_F(LoesungZeigen, NurDerAufruferZeichnetUndNurEinmal)
{
    Loesung.Leeren();
    Aufgabe.Starte(1, 1);
    EXPECT_EQ(Ueberschriften(), 0);
    EXPECT_EQ(Aufgabe.Zeilenanzahl(), 3);
    Aufgabe.ZeigeLoesung(0);
    EXPECT_EQ(Ueberschriften(), 1);

    for (int Schritt = 1; Schritt <= 2; ++Schritt) {
        Loesung.Protokoll.clear();
        const int Vorher = Aufgabe.Zeilenanzahl();
        Wende(Schritt == 1 ? "a" : "alpha");
        EXPECT_EQ(Ueberschriften(), 0) << "step " << Schritt;
        // Its line, and under the first rounded value the note on rounding.
        EXPECT_EQ(Aufgabe.Zeilenanzahl(), Vorher + (Schritt == 1 ? 2 : 1));
        EXPECT_EQ(Aufgabe.Zeilenanzahl(), static_cast<int>(Aufgabe.Zeilen().size()));
        Aufgabe.ZeigeLoesung(0);
        EXPECT_EQ(Ueberschriften(), 1) << "step " << Schritt;
    }
}

// A window scrolled past the heading shows no heading.
TEST_F(LoesungZeigen, AbDerZeileDerScrollposition)
{
    Zeichne(3, 1);
    Loesung.Protokoll.clear();
    const auto Vorher = Aufgabe.Zeilen().size();
    Wende("beta");
    Aufgabe.ZeigeLoesung(1);
    // The law of sines, the line that names the second triangle (a = 3, b = 4,
    // alpha = 30 fit two) and the note on rounding.
    EXPECT_EQ(Aufgabe.Zeilen().size(), Vorher + 3);
    EXPECT_EQ(Ueberschriften(), 0);
}

// A second exercise drawn meanwhile (a class set) writes its own lines: the
// first keeps its solution and shows it again.
TEST_F(LoesungZeigen, ZweiteAufgabeLaesstDieZeilenDerErsten)
{
    Zeichne(1, 1);
    Wende("a");
    const int Vorher = Aufgabe.Zeilenanzahl();
    {
        TTestCanvas AndereLoesung{800, 2000};
        TTestCanvas AndereFigur{600, 500};
        TAufgabe Andere{AndereLoesung, AndereFigur};
        Andere.Starte(4, 1);
        EXPECT_GT(Andere.Zeilenanzahl(), 0);
        EXPECT_EQ(Aufgabe.Zeilenanzahl(), Vorher);
    }
    EXPECT_EQ(Aufgabe.Zeilenanzahl(), Vorher);
    Loesung.Protokoll.clear();
    Aufgabe.ZeigeLoesung(0);
    EXPECT_EQ(Ueberschriften(), 1);
    EXPECT_EQ(static_cast<int>(Aufgabe.Zeilen().size()), Vorher);
}

} // namespace
