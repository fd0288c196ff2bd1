/*
 * Judges a typed number against up to two accepted values, the exact one and the one from rounded
 * inputs. LiesAntwort parses the text and counts its decimals; PruefeAntwort then returns at once
 * on a full match, but only remembers a coarser rounding, as the second value may still match
 * fully.
 */
#include "triangles/Antwort.h"

#include "platform/ZahlText.h"

#include <cmath>

namespace {

// Digits after the separator, when the text has no exponent (Mit: as many
// as the line shows).
int Nachkommastellen(const std::string& Text, const std::string& Dezimal, int Mit)
{
    // In "1,5e2" the characters after the separator are not all decimals.
    if (Text.find_first_of("eE") != std::string::npos)
        return Mit;
    const auto Ort = Text.find(Dezimal);
    if (Ort == std::string::npos)
        return 0;
    // "8,66" gives 4 - 1 - 1 = 2.
    return static_cast<int>(Text.size() - Ort - Dezimal.size());
}

} // namespace

bool LiesAntwort(const std::string& Eingabe, const std::string& Dezimal, long double& Zahl, int& Eigene)
{
    const std::string Text = Eingabeform(Eingabe, Dezimal, {"°", "cm"});
    try {
        Zahl = TextAlsZahl(Text, Dezimal);
    } catch (const EKonvertierungsFehler&) {
        return false;
    }
    Eigene = Nachkommastellen(Text, Dezimal, GezeigteStellen);
    return true;
}

TUrteil PruefeAntwort(const std::string& Eingabe, long double Wert, const std::string& Dezimal, int Stellen,
                      std::optional<long double> AusGerundeten)
{
    long double Zahl = 0;
    int Eigene = 0;
    if (!LiesAntwort(Eingabe, Dezimal, Zahl, Eigene))
        return TUrteil::KeineZahl;
    // Comes after parsing, so text without a number stays KeineZahl even here.
    if (!std::isfinite(Wert))
        return TUrteil::Falsch;
    const long double Einheit = std::pow(10.0L, -Stellen);
    TUrteil Urteil = TUrteil::Falsch;
    for (const std::optional<long double>& W : {std::optional<long double>(Wert), AusGerundeten}) {
        if (!W || !std::isfinite(*W))
            continue;
        // A hair of slack: 8,6604 against 8,6603 is one unit, not a little
        // more because neither is a binary fraction.
        const long double Spiel = 1e-9L * Einheit * std::fmax(1.0L, std::fabs(*W));
        // With Wert 8.660254 and four decimals this is 8.6603, so 8.6602 to 8.6604 pass.
        const long double Gezeigt = std::nearbyint(*W / Einheit) * Einheit;
        if (std::fabs(Zahl - Gezeigt) <= Einheit + Spiel)
            return TUrteil::Richtig;
        // For 8.660254, "8,66" is off by 0.000254, within 0.005, and becomes Ungenau; "8,67" is
        // off by 0.0097 and stays Falsch.
        if (Eigene < Stellen && std::fabs(Zahl - *W) <= 0.5L * std::pow(10.0L, -Eigene) + Spiel)
            Urteil = TUrteil::Ungenau;
    }
    return Urteil;
}

std::string UngenauText(int Stellen)
{
    static const char* const Woerter[] = {"null", "eine", "zwei", "drei", "vier"};
    // Keeps the index inside Woerter.
    const int N = Stellen < 0 ? 0 : Stellen > 4 ? 4 : Stellen;
    return std::string("Richtig gerundet; bitte auf ") + Woerter[N] + (N == 1 ? " Stelle" : " Stellen")
           + " nach dem Komma.";
}
