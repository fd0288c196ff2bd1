// The mistake behind a wrong own value, on steps of the real theorems. Each
// typed value is what a pupil's calculator shows after the mistake, worked
// out here by hand (std::asin in radians, the gon as 0.9°), not by the
// program's formulas.

#include "triangles/Diagnose.h"
#include "triangles/Formeln.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
long double Bogen(long double Grad) { return Grad * Pi / 180; }
long double Grad(long double Bogenmass) { return Bogenmass * 180 / Pi; }

PGroesse G(const char* Name, long double Wert, bool Gegeben = true)
{
    auto Q = std::make_shared<TGroesse>(Name);
    if (Gegeben)
        Q->SetzeGegeben(Wert);
    else
        Q->SetzeWert(Wert);
    return Q;
}

// A step of one of the theorems, its inputs with their values.
struct TStep {
    PFormel F;
    bool Winkelfunktion = false;
};

TDiagnoseSchritt Schritt(const TStep& S, long double Richtig, std::vector<TSchrittWert> Fremde = {})
{
    TDiagnoseSchritt D;
    D.Term = S.F->Term;
    for (int I = 0; I < S.F->Anzahl; ++I) {
        const TGroesse& E = *S.F->Eingaben[static_cast<std::size_t>(I)];
        D.Eingaben.push_back({E.Name, E.Wert, E.IstWinkel(), E.Gegeben});
    }
    D.Wert = Richtig;
    D.ErgebnisWinkel = S.F->Ergebnis->IstWinkel();
    D.Winkelfunktion = S.Winkelfunktion;
    D.Fremde = std::move(Fremde);
    D.Stellen = 2;
    return D;
}

// alpha = arcsin(3 : 5) in the 3-4-5 triangle.
TStep SinusWinkel345() { return {SinusWinkel(G("a", 3), G("c", 5), G("alpha", 0, false)), true}; }
const long double Alpha345 = Grad(std::asin(0.6L));
// b = 5 · cos 30°.
TStep KosinusSeite() { return {CosinusAnkathete(G("alpha", 30), G("c", 5), G("b", 0, false)), true}; }
// a = 4 · tan 30°.
TStep TangensSeite() { return {TangensGegenkathete(G("alpha", 30), G("b", 4), G("a", 0, false)), true}; }
// c = a : sin 30° with a = 3.
TStep SinusHypotenuse3() { return {SinusHypotenuse(G("alpha", 30), G("a", 3), G("c", 0, false)), true}; }
// beta from a = 3, alpha = 30°, b = 4 (law of sines).
TStep SinussatzBeta() { return {SinussatzWinkel(G("a", 3), G("alpha", 30), G("b", 4), G("beta", 0, false))}; }
const long double Beta3430 = Grad(std::asin(std::sin(Bogen(30)) / 3 * 4));
// beta with a computed a = 4 tan 30° (2,3094...), alpha = 30°, b = 4: 60°.
TStep SinussatzBetaGerechnet()
{
    return {SinussatzWinkel(G("a", 4 * std::tan(Bogen(30)), false), G("alpha", 30), G("b", 4), G("beta", 0, false))};
}
// b = 3 sin 80° : sin 30°.
TStep SinussatzSeite3() { return {SinussatzSeite(G("a", 3), G("alpha", 30), G("beta", 80), G("b", 0, false))}; }
// c from a = 3, b = 4, gamma = 60° (law of cosines).
TStep KosinussatzSeite() { return {CosinussatzSeite(G("a", 3), G("b", 4), G("gamma", 60), G("c", 0, false))}; }
// gamma from a = 3, b = 4, c = 6.
TStep KosinussatzWinkel() { return {CosinussatzWinkel(G("a", 3), G("b", 4), G("c", 6), G("gamma", 0, false))}; }
const long double Gamma346 = Grad(std::acos((9.0L + 16 - 36) / 24));
// c = √(a² + b²) with a = 3, b = 4.
TStep Pythagoras34() { return {PythagorasHypotenuse(G("a", 3), G("b", 4), G("c", 0, false))}; }
// c = √(a² + b²) with a computed 4 tan 30°, b = 4.
TStep PythagorasGerechnet()
{
    return {PythagorasHypotenuse(G("a", 4 * std::tan(Bogen(30)), false), G("b", 4), G("c", 0, false))};
}
// q = h² : p with h = 6, p = 4.
TStep HoehensatzQ() { return {HoehensatzAbschnitt(G("h", 6), G("p", 4), G("q", 0, false))}; }
// h = √(p · q) with p = 4, q = 9.
TStep HoehensatzH() { return {HoehensatzHoehe(G("p", 4), G("q", 9), G("h", 0, false))}; }
// gamma = 180° − 30° − 60°.
TStep Winkelsumme3060() { return {Winkelsumme(G("alpha", 30), G("beta", 60), G("gamma", 0, false))}; }

struct TDiagnoseFall {
    const char* Name;
    TDiagnoseSchritt Schritt;
    long double Getippt;
    int Stellen; // decimals typed
    std::optional<TFehlerArt> Erwartet;
};

std::ostream& operator<<(std::ostream& O, const TDiagnoseFall& F) { return O << F.Name; }

const std::vector<TSchrittWert> FremdeSeiten = {{"u", 7, false, true}, {"w", 11, false, true}};

std::vector<TDiagnoseFall> Faelle()
{
    using A = TFehlerArt;
    const long double Wurzel3 = std::sqrt(3.0L);
    const long double A30 = 4 / Wurzel3; // 4 tan 30°
    return {
        // The calculator in RAD: the angle comes out in radians, a side from the sine of 30 radians.
        {"RadArcsin", Schritt(SinusWinkel345(), Alpha345), 0.64L, 2, A::Bogenmass},
        {"RadKosinusSeite", Schritt(KosinusSeite(), 5 * std::cos(Bogen(30))), 0.77L, 2, A::Bogenmass},
        {"RadKosinussatzWinkel", Schritt(KosinussatzWinkel(), Gamma346), 2.05L, 2, A::Bogenmass},
        // In GRAD: 100 gon are 90°.
        {"GonArcsin", Schritt(SinusWinkel345(), Alpha345), 40.97L, 2, A::Neugrad},
        {"GonTangensSeite", Schritt(TangensSeite(), A30), 2.04L, 2, A::Neugrad},
        {"GonSinussatz", Schritt(SinussatzBeta(), Beta3430), std::asin(std::sin(Bogen(27)) / 3 * 4) * 200 / Pi, 2,
         A::Neugrad},
        // The sine where the cosine belongs, and the other way.
        {"SinusStattKosinus", Schritt(KosinusSeite(), 5 * std::cos(Bogen(30))), 2.5L, 2, A::FunktionVertauscht},
        {"KosinusStattSinusHypotenuse", Schritt(SinusHypotenuse3(), 6), 3.46L, 2, A::FunktionVertauscht},
        {"SinusImKosinussatz", Schritt(KosinussatzSeite(), std::sqrt(13.0L)), 2.05L, 2, A::FunktionVertauscht},
        // The legs (or numerator and denominator) swapped.
        {"AnkatheteStattGegenkathete", Schritt(TangensSeite(), A30), 6.93L, 2, A::SeitenVertauscht},
        {"SinussatzSinusVertauscht", Schritt(SinussatzSeite3(), 3 * std::sin(Bogen(80)) / 0.5L), 1.52L, 2,
         A::SeitenVertauscht},
        {"HoehensatzUmgedreht", Schritt(HoehensatzQ(), 9), 0.11L, 2, A::SeitenVertauscht},
        // The other acute angle.
        {"KomplementArcsin", Schritt(SinusWinkel345(), Alpha345), 53.13L, 2, A::Komplement},
        {"KomplementSinussatz", Schritt(SinussatzBeta(), Beta3430), 48.19L, 2, A::Komplement},
        // The angle of the other triangle with the same sine.
        {"SupplementSinussatz", Schritt(SinussatzBeta(), Beta3430), 138.19L, 2, A::Supplement},
        {"SupplementArcsin", Schritt(SinusWinkel345(), Alpha345), 143.13L, 2, A::Supplement},
        // Rounded too early: a = 2,3094... taken as 2 or as 2,3.
        {"GerundetPythagoras", Schritt(PythagorasGerechnet(), std::sqrt(A30 * A30 + 16)), 4.47L, 2,
         A::ZuFruehGerundet},
        {"GerundetSinussatz", Schritt(SinussatzBetaGerechnet(), 60), Grad(std::asin(0.5L / 2.3L * 4)) + 0.001L, 2,
         A::ZuFruehGerundet},
        // The root left off: the square of the result.
        {"OhneWurzelPythagoras", Schritt(Pythagoras34(), 5), 25, 2, A::WurzelVergessen},
        {"OhneWurzelKosinussatz", Schritt(KosinussatzSeite(), std::sqrt(13.0L)), 13, 2, A::WurzelVergessen},
        {"OhneWurzelHoehensatz", Schritt(HoehensatzH(), 6), 36, 2, A::WurzelVergessen},
        // The squares left off.
        {"OhneQuadratPythagoras", Schritt(Pythagoras34(), 5), 2.65L, 2, A::QuadratVergessen},
        {"OhneQuadratHoehensatz", Schritt(HoehensatzQ(), 9), 1.5L, 2, A::QuadratVergessen},
        // A side of another triangle of the figure in place of one of this one.
        {"FremdeSeitePythagoras", Schritt(Pythagoras34(), 5, FremdeSeiten), std::sqrt(49.0L + 16), 2,
         A::FalschesDreieck},
        {"FremdeSeiteTangens", Schritt(TangensSeite(), A30, FremdeSeiten), 7 * std::tan(Bogen(30)), 2,
         A::FalschesDreieck},
        {"FremdeSeiteSinussatz", Schritt(SinussatzSeite3(), 3 * std::sin(Bogen(80)) / 0.5L, FremdeSeiten),
         11 * std::sin(Bogen(80)) / 0.5L, 2, A::FalschesDreieck},
        // Not diagnosed: the right value, within a unit, a slip of the digits,
        // a mistake that does not change the value (RAD in an angle sum).
        {"RichtigerWert", Schritt(SinusWinkel345(), Alpha345), 36.87L, 2, std::nullopt},
        {"EineEinheitDaneben", Schritt(Pythagoras34(), 5), 5.01L, 2, std::nullopt},
        {"ZiffernVertauscht", Schritt(SinusWinkel345(), Alpha345), 36.78L, 2, std::nullopt},
        {"IrgendeinWert", Schritt(KosinussatzSeite(), std::sqrt(13.0L)), 4.2L, 2, std::nullopt},
        {"WinkelsummeImBogenmass", Schritt(Winkelsumme3060(), 90), 90, 0, std::nullopt},
        {"WinkelsummeDaneben", Schritt(Winkelsumme3060(), 90), 91, 0, std::nullopt},
        {"FremdeSeiteOhneFremde", Schritt(Pythagoras34(), 5), std::sqrt(49.0L + 16), 2, std::nullopt},
    };
}

} // namespace

class Diagnose : public ::testing::TestWithParam<TDiagnoseFall> {};

TEST_P(Diagnose, NenntDenFehler)
{
    const TDiagnoseFall& F = GetParam();
    const auto D = DiagnoseFuer(F.Schritt, F.Getippt, F.Stellen);
    if (!F.Erwartet) {
        EXPECT_FALSE(D) << (D ? D->Text : "");
        return;
    }
    ASSERT_TRUE(D) << "kein Fehler erkannt";
    EXPECT_EQ(static_cast<int>(D->Art), static_cast<int>(*F.Erwartet)) << D->Text;
    EXPECT_FALSE(D->Text.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Diagnose, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<TDiagnoseFall>& Info) { return std::string(Info.param.Name); });

// Every kind has a name for the solved message, and the message names the
// side of the other triangle and the one it stood for.
TEST(DiagnoseTexte, NamenUndSeiten)
{
    for (int A = 0; A < FehlerArten; ++A)
        EXPECT_FALSE(FehlerName(static_cast<TFehlerArt>(A)).empty()) << A;
    const auto D = DiagnoseFuer(Schritt(Pythagoras34(), 5, FremdeSeiten), std::sqrt(49.0L + 16), 2);
    ASSERT_TRUE(D);
    EXPECT_NE(D->Text.find("u statt a"), std::string::npos) << D->Text;
}
