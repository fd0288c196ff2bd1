// The pupil's value against the value a solution line shows: one unit of the
// fourth decimal either way, either separator, a unit after the number.
#include "triangles/Antwort.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One case of the four-decimal table: a typed text, the value it is held against, the separator in
// force and the verdict expected.
struct TAntwortFall {
    // Becomes part of the test's name, so it has to be unique within the table and keep to ASCII
    // letters, digits and underscores.
    const char* Name;
    const char* Text;
    // Handed over unrounded; the cases expect the tolerance around its rounded form.
    long double Wert;
    const char* Dezimal;
    // Ungenau is expected where the text misses the tolerance but equals the value rounded to
    // fewer decimals: 8,66 lies 0,0003 from 8,6603, yet is 8,66025… to two places. 8,67 is no such
    // rounding and counts as Falsch.
    TUrteil Urteil;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TAntwortFall; without it a failing case would show its parameter as raw bytes.
void PrintTo(const TAntwortFall& F, std::ostream* Aus)
{
    *Aus << '"' << F.Text << "\" for " << static_cast<double>(F.Wert) << " with '" << F.Dezimal << "'";
}

class Antwort : public ::testing::TestWithParam<TAntwortFall> {};

TEST_P(Antwort, Urteil)
{
    const TAntwortFall& F = GetParam();
    // No number of decimals is passed here; the table expects four.
    EXPECT_EQ(PruefeAntwort(F.Text, F.Wert, F.Dezimal), F.Urteil);
}

// sqrt(75) = 8.660254…, shown as 8,6603.
constexpr long double Wurzel75 = 8.6602540378443864676L;

// The window lies around the shown 8,6603, not around the root itself: 8,6604 is about 0,00015
// from 8,66025… and still passes, while 8,66041 is 0,00011 from 8,6603 and fails. A negative
// number is readable and therefore Falsch; KeineZahl is for empty text, letters, mixed or repeated
// separators, and 1e99999, which is beyond the range of long double.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Antwort,
    ::testing::Values(
        TAntwortFall{"Gezeigt", "8,6603", Wurzel75, ",", TUrteil::Richtig},
        TAntwortFall{"EineEinheitDarunter", "8,6602", Wurzel75, ",", TUrteil::Richtig},
        TAntwortFall{"EineEinheitDarueber", "8,6604", Wurzel75, ",", TUrteil::Richtig},
        TAntwortFall{"ZweiEinheitenDarunter", "8,6601", Wurzel75, ",", TUrteil::Falsch},
        TAntwortFall{"ZweiEinheitenDarueber", "8,6605", Wurzel75, ",", TUrteil::Falsch},
        TAntwortFall{"KnappUeberDerGrenze", "8,66041", Wurzel75, ",", TUrteil::Falsch},
        TAntwortFall{"MehrStellenInnerhalb", "8,660254", Wurzel75, ",", TUrteil::Richtig},
        TAntwortFall{"PunktImDeutschenGebietsschema", "8.6603", Wurzel75, ",", TUrteil::Richtig},
        TAntwortFall{"KommaBeiPunkt", "8,6603", Wurzel75, ".", TUrteil::Richtig},
        TAntwortFall{"PunktBeiPunkt", "8.6604", Wurzel75, ".", TUrteil::Richtig},
        TAntwortFall{"BeideTrennzeichen", "8.660,3", Wurzel75, ",", TUrteil::KeineZahl},
        TAntwortFall{"ZweiPunkte", "8.66.03", Wurzel75, ",", TUrteil::KeineZahl},
        TAntwortFall{"MitEinheit", " 8,6603 cm ", Wurzel75, ",", TUrteil::Richtig},
        TAntwortFall{"WinkelMitGrad", "30°", 30.0L, ",", TUrteil::Richtig},
        // An exact value keeps the fourth decimal's tolerance: 90 is not 89.
        TAntwortFall{"GanzzahlGenau", "90", 90.0L, ",", TUrteil::Richtig},
        TAntwortFall{"GanzzahlDaneben", "89", 90.0L, ",", TUrteil::Falsch},
        TAntwortFall{"GenauMitNullen", "2,5000", 2.5L, ",", TUrteil::Richtig},
        TAntwortFall{"GenauEineEinheit", "2,4999", 2.5L, ",", TUrteil::Richtig},
        TAntwortFall{"GenauZweiEinheiten", "2,4998", 2.5L, ",", TUrteil::Falsch},
        // Rounded right to fewer decimals: not wrong, not enough.
        TAntwortFall{"ZweiStellenRichtigGerundet", "8,66", Wurzel75, ",", TUrteil::Ungenau},
        TAntwortFall{"GanzeZahlRichtigGerundet", "9", Wurzel75, ",", TUrteil::Ungenau},
        TAntwortFall{"ZweiStellenFalschGerundet", "8,67", Wurzel75, ",", TUrteil::Falsch},
        TAntwortFall{"DreiStellenAbgeschnitten", "8,660", Wurzel75, ".", TUrteil::Ungenau},
        TAntwortFall{"Negativ", "-8,6603", Wurzel75, ",", TUrteil::Falsch},
        TAntwortFall{"Leer", "", Wurzel75, ",", TUrteil::KeineZahl},
        TAntwortFall{"NurEinheit", "cm", Wurzel75, ",", TUrteil::KeineZahl},
        TAntwortFall{"Buchstaben", "acht", Wurzel75, ",", TUrteil::KeineZahl},
        TAntwortFall{"Unendlich", "1e99999", Wurzel75, ",", TUrteil::KeineZahl}),
    [](const ::testing::TestParamInfo<TAntwortFall>& Info) { return std::string(Info.param.Name); });

// The line rounded to Stellen decimals: one unit of the last one either way,
// around the value or around Gerundet, the value the rounded inputs give.
struct TStellenFall {
    const char* Name;
    const char* Text;
    // Sets both the width of the tolerance and the point below which a correct rounding is only
    // Ungenau: 8,7 is Richtig at one decimal, Ungenau at two.
    int Stellen;
    long double Wert;
    // Empty means that only Wert counts: 36,93 is then Falsch against 36.8699.
    std::optional<long double> Gerundet;
    TUrteil Urteil;
};

// A fixture of its own, because TestWithParam is tied to a single parameter type.
class AntwortMitStellen : public ::testing::TestWithParam<TStellenFall> {};

TEST_P(AntwortMitStellen, Urteil)
{
    const TStellenFall& F = GetParam();
    EXPECT_EQ(PruefeAntwort(F.Text, F.Wert, ",", F.Stellen, F.Gerundet), F.Urteil);
}

// The two values give two separate windows, not one span: at two decimals 36,87 and 36,93 pass,
// but 36,90 is three units from both and fails. Extra decimals do no harm, as 8,6603 at two places
// shows.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AntwortMitStellen,
    ::testing::Values(
        TStellenFall{"ZweiStellen", "8,66", 2, Wurzel75, {}, TUrteil::Richtig},
        TStellenFall{"ZweiStellenEineEinheit", "8,67", 2, Wurzel75, {}, TUrteil::Richtig},
        TStellenFall{"ZweiStellenZweiEinheiten", "8,68", 2, Wurzel75, {}, TUrteil::Falsch},
        TStellenFall{"EineStelleBeiZwei", "8,7", 2, Wurzel75, {}, TUrteil::Ungenau},
        TStellenFall{"VierStellenBeiZwei", "8,6603", 2, Wurzel75, {}, TUrteil::Richtig},
        TStellenFall{"EineStelle", "8,7", 1, Wurzel75, {}, TUrteil::Richtig},
        TStellenFall{"GanzeZahlBeiEiner", "9", 1, Wurzel75, {}, TUrteil::Ungenau},
        TStellenFall{"DreiStellen", "8,660", 3, Wurzel75, {}, TUrteil::Richtig},
        // 36,87° from the unrounded inputs, 36,93° from the rounded ones shown.
        TStellenFall{"AusGerundetenWerten", "36,93", 2, 36.8699L, 36.9313L, TUrteil::Richtig},
        TStellenFall{"AusUngerundetenWerten", "36,87", 2, 36.8699L, 36.9313L, TUrteil::Richtig},
        TStellenFall{"ZwischenBeiden", "36,90", 2, 36.8699L, 36.9313L, TUrteil::Falsch},
        TStellenFall{"OhneGerundetenWert", "36,93", 2, 36.8699L, {}, TUrteil::Falsch},
        TStellenFall{"AusGerundetenEineStelle", "36,9", 2, 36.8699L, 36.9313L, TUrteil::Ungenau}),
    [](const ::testing::TestParamInfo<TStellenFall>& Info) { return std::string(Info.param.Name); });

// A plain test can share this name because the parameterised suite is registered with its prefix,
// as Faelle/AntwortMitStellen.
TEST(AntwortMitStellen, MeldungNenntDieStellen)
{
    EXPECT_EQ(UngenauText(2), "Richtig gerundet; bitte auf zwei Stellen nach dem Komma.");
    // One decimal takes the singular, "eine Stelle", so the noun changes along with the number
    // word.
    EXPECT_EQ(UngenauText(1), "Richtig gerundet; bitte auf eine Stelle nach dem Komma.");
    EXPECT_EQ(UngenauText(4), "Richtig gerundet; bitte auf vier Stellen nach dem Komma.");
}

} // namespace
