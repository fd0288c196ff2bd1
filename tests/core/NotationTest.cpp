// What the solution lines say, as a maths teacher would read them: units,
// "=" or "≈", given values as given, the right angle as 90°, the obtuse
// angle of the law of sines and the note on a second triangle.

#include "tests/core/DreieckeUmgebung.h"
#include "triangles/Notation.h"

namespace {

struct TZeilenFall {
    const char* Name;
    int Typ, Nr;
    // The quantity to find and the theorem to find it with.
    const char* Groesse;
    const char* Satz;
    // How the page writes: decimals of computed values, the theorem first.
    int Stellen;
    bool Ansatz;
    // The lines that this application writes; the last unknown quantity
    // also brings the line that says the exercise is solved.
    std::vector<std::string> Zeilen;
};

} // namespace

class Notation : public DreieckeUmgebung, public ::testing::WithParamInterface<TZeilenFall> {
protected:
    // The index of the first item offered for G that begins with Satz, or -1.
    int Angebot(const PGroesse& G, const std::string& Satz)
    {
        const auto A = Klicke(G);
        for (std::size_t I = 0; I < A.size(); ++I)
            if (A[I].rfind(Satz, 0) == 0)
                return static_cast<int>(I);
        return -1;
    }
};

TEST_P(Notation, Zeilen)
{
    const TZeilenFall& F = GetParam();
    Aufgabe.Schreibweise(F.Stellen, F.Ansatz);
    Zeichne(F.Typ, F.Nr);
    const auto Alle = Groessen();
    const PGroesse Ziel = Alle.at(F.Groesse);
    // The other quantities in the order of their names, each by its first
    // offer, until the wanted theorem is offered.
    for (bool Weiter = true; Angebot(Ziel, F.Satz) < 0 && Weiter;) {
        Weiter = false;
        for (const auto& [Name, G] : Alle) {
            if (G == Ziel || G->Bekannt || Klicke(G).empty())
                continue;
            Waehle(0);
            Weiter = true;
            break;
        }
    }
    const int Punkt = Angebot(Ziel, F.Satz);
    ASSERT_GE(Punkt, 0) << F.Groesse << ": kein " << F.Satz;
    const std::size_t Vorher = Aufgabe.Zeilen().size();
    Waehle(static_cast<std::size_t>(Punkt));
    const auto Texte = Bildschirmtexte(Aufgabe);
    EXPECT_EQ(std::vector<std::string>(Texte.begin() + static_cast<long>(Vorher), Texte.end()), F.Zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Notation,
    ::testing::Values(
        // As the page writes by default: two decimals, the theorem as learned first.
        TZeilenFall{"ZweiStellenMitAnsatz", 0, 1, "a", "Satz", 2, true,
                    {"b2+a2 = c2 ⇒ a = sqrtc2−b2 = sqrt102−8,662 ≈ 5,00 cm  (Satz des Pythagoras)",
                     "Gerechnet wird mit den ungerundeten Werten.", "Alle Größen sind berechnet."}},
        TZeilenFall{"WinkelsummeMitAnsatz", 1, 3, "beta", "Winkelsumme", 2, true,
                    {"{alpha}+90°+{beta} = 180° ⇒ {beta} = 180°−{alpha}−90° = 180°−30°−90° = 60°  (Winkelsumme 180°)"}},
        // A computed input stands rounded as the page shows it; the note on
        // rounding stands under the line of that input already.
        TZeilenFall{"GerundeteEingabe", 3, 2, "alpha", "Sinussatz", 2, true,
                    {"sin{alpha}()a = sin{beta}()b ⇒ {alpha} = arcsinsin{beta}()b·a() = arcsinsin60°()3,97·3() ≈ 40,89°  "
                     "(Sinussatz)"}},
        TZeilenFall{"EineStelleZweitesDreieck", 3, 1, "beta", "Sinussatz", 1, false,
                    {"{beta} = arcsinsin{alpha}()a·b() = arcsinsin30°()3·4() ≈ 41,8°  (Sinussatz)",
                     "Auch β ≈ 138,2° passt zu diesen Werten; die Figur entscheidet.", "Gerechnet wird mit den ungerundeten Werten."}},
        // Four decimals without the theorem first: the lines as they were.
        // 8,66 as given, not 8,6600; the rounded result after ≈, with its unit.
        TZeilenFall{"GegebenerWertWieGegeben", 0, 1, "a", "Satz", 4, false,
                    {"a = sqrtc2−b2 = sqrt102−8,662 ≈ 5,0004 cm  (Satz des Pythagoras)",
                     "Gerechnet wird mit den ungerundeten Werten.", "Alle Größen sind berechnet."}},
        TZeilenFall{"RechterWinkelAls90Grad", 1, 3, "beta", "Winkelsumme", 4, false,
                    {"{beta} = 180°−{alpha}−90° = 180°−30°−90° = 60°  (Winkelsumme 180°)"}},
        TZeilenFall{"StumpferWinkelAusDemSinussatz", 4, 3, "phi", "Sinussatz", 4, false,
                    {"{phi} = 180°−arcsinsin{delta}()u·v() = 180°−arcsinsin20°()5·12() ≈ 124,8302°  (Sinussatz)",
                     "Auch φ ≈ 55,1698° passt zu diesen Werten; die Figur entscheidet.", "Gerechnet wird mit den ungerundeten Werten."}},
        TZeilenFall{"ZweitesDreieckPasstAuch", 3, 1, "beta", "Sinussatz", 4, false,
                    {"{beta} = arcsinsin{alpha}()a·b() = arcsinsin30°()3·4() ≈ 41,8103°  (Sinussatz)",
                     "Auch β ≈ 138,1897° passt zu diesen Werten; die Figur entscheidet.", "Gerechnet wird mit den ungerundeten Werten."}},
        // alpha opposite the shorter side a = 3 < b: its supplement leaves no room.
        TZeilenFall{"NurEinDreieckPasst", 3, 2, "alpha", "Sinussatz", 4, false,
                    {"{alpha} = arcsinsin{beta}()b·a() = arcsinsin60°()3,9686·3() ≈ 40,8934°  (Sinussatz)"}},
        TZeilenFall{"GanzeGradOhneRundungsrest", 4, 1, "sigma", "Sinussatz", 4, false,
                    {"{sigma} = arcsinsin{epsilon}()a·w() = arcsinsin40°()10·15,5572() = 90°  (Sinussatz)",
                     "Alle Größen sind berechnet."}},
        // The other angle of an exact one is exact: "=" as in the lines.
        TZeilenFall{"ZweitesDreieckExakt", 4, 1, "alpha", "Sinussatz", 4, false,
                    {"{alpha} = arcsinsin{gamma}()c·a() = arcsinsin50°()8,8455·10() = 60°  (Sinussatz)",
                     "Auch α = 120° passt zu diesen Werten; die Figur entscheidet."}},
        TZeilenFall{"ExakterWertMitGleichheitszeichen", 1, 3, "c", "Sinus", 4, false,
                    {"c = asin{alpha}() = 5sin30°() = 10 cm  (Sinusfunktion)"}}),
    [](const ::testing::TestParamInfo<TZeilenFall>& Info) { return std::string(Info.param.Name); });

namespace {

// A value as a line shows it with the chosen decimals: "=" where the text is
// the value, "≈" where rounding changed it.
struct TRundungsFall {
    const char* Name;
    long double Wert;
    int Stellen;
    const char* Text;
    bool Genau;
};

class WertMitStellen : public ::testing::TestWithParam<TRundungsFall> {};

TEST_P(WertMitStellen, TextUndGleichheitszeichen)
{
    const TRundungsFall& F = GetParam();
    bool Genau = !F.Genau;
    EXPECT_EQ(WertText(F.Wert, Genau, F.Stellen), F.Text);
    EXPECT_EQ(Genau, F.Genau);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WertMitStellen,
    ::testing::Values(TRundungsFall{"WurzelEineStelle", 8.6602540378443865L, 1, "8,7", false},
                      TRundungsFall{"WurzelZweiStellen", 8.6602540378443865L, 2, "8,66", false},
                      TRundungsFall{"WurzelDreiStellen", 8.6602540378443865L, 3, "8,660", false},
                      TRundungsFall{"WurzelVierStellen", 8.6602540378443865L, 4, "8,6603", false},
                      // Rounding keeps the value: no zeros, "=".
                      TRundungsFall{"GanzeZahl", 10, 2, "10", true},
                      TRundungsFall{"HalbEineStelle", 2.5L, 1, "2,5", true},
                      TRundungsFall{"ZweiStellenGenau", 8.66L, 2, "8,66", true},
                      // Rounding changes the value: its zeros stay, "≈".
                      TRundungsFall{"ZweiStellenBeiEiner", 8.66L, 1, "8,7", false},
                      TRundungsFall{"NullenBleiben", 5.0004L, 2, "5,00", false},
                      TRundungsFall{"AufrundenUeberDieGanzeZahl", 89.996L, 2, "90,00", false}),
    [](const ::testing::TestParamInfo<TRundungsFall>& Info) { return std::string(Info.param.Name); });

} // namespace
