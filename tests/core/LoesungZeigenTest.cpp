// The solution picture is drawn once per drawn exercise and per applied
// theorem: the model hands the redraw to the hook and draws nothing besides.

#include "tests/core/DreieckeUmgebung.h"

#include <algorithm>

namespace {

// Counts the hook's calls; draws like the recorder or, as a scrolled window
// would, from line AbZeile on.
class TZaehlendeAnbindung : public TAufzeichnendeAnbindung {
public:
    int Aufrufe = 0;
    int LetzteAnzahl = -1;
    int AbZeile = 0;

    void ZeilenNeuZeigen(int Anzahl, void (*Zeige)(int)) override
    {
        ++Aufrufe;
        LetzteAnzahl = Anzahl;
        Zeige(AbZeile);
        SetzeScrollMaximum(Anzahl);
    }
};

class LoesungZeigen : public DreieckeUmgebung {
protected:
    TZaehlendeAnbindung Zaehler;

    void SetUp() override
    {
        DreieckeUmgebung::SetUp();
        SetzeAnbindung(&Zaehler);
    }

    long Ueberschriften() const
    {
        return std::count_if(Loesung.Protokoll.begin(), Loesung.Protokoll.end(),
            [](const std::string& Z) { return Z.rfind("TextOut", 0) == 0 && Z.find("'Gegeben:'") != std::string::npos; });
    }

    // Applies the first theorem offered for the named quantity.
    void Wende(const std::string& Name)
    {
        Zaehler.MenueLeeren();
        const TRechteck& R = Groessen().at(Name)->MarkenRect;
        AlleDreiecke.AnklickenAlle((R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2);
        ASSERT_FALSE(Zaehler.Menue.empty()) << Name;
        Zaehler.Menue.front().Aktion();
    }
};

TEST_F(LoesungZeigen, EinmalJeAufgabeUndJeAngewandtemSatz)
{
    Zeichne(1, 1);
    EXPECT_EQ(Zaehler.Aufrufe, 1);
    EXPECT_EQ(Zaehler.LetzteAnzahl, 3);
    EXPECT_EQ(Ueberschriften(), 1);

    for (int Schritt = 1; Schritt <= 2; ++Schritt) {
        Loesung.Protokoll.clear();
        Wende(Schritt == 1 ? "a" : "alpha");
        EXPECT_EQ(Zaehler.Aufrufe, 1 + Schritt);
        EXPECT_EQ(Zaehler.LetzteAnzahl, static_cast<int>(BildschirmZeilen.size()));
        EXPECT_EQ(Zaehler.ScrollMaximum, 3 + Schritt);
        EXPECT_EQ(Ueberschriften(), 1) << "step " << Schritt;
    }
}

// A window scrolled past the heading shows no heading: the model itself
// draws nothing from the first line.
TEST_F(LoesungZeigen, DasModellZeichntNichtSelbst)
{
    Zeichne(3, 1);
    Zaehler.AbZeile = 1;
    Loesung.Protokoll.clear();
    const auto Vorher = BildschirmZeilen.size();
    Wende("beta");
    // The law of sines and the line that names the second triangle (a = 3, b = 4, alpha = 30 fit two).
    EXPECT_EQ(BildschirmZeilen.size(), Vorher + 2);
    EXPECT_EQ(Ueberschriften(), 0);
    EXPECT_EQ(Zaehler.Aufrufe, 2);
}

} // namespace
