#include "triangles/Antwort.h"

#include "platform/ZahlText.h"

#include <cmath>

namespace {

// The decimals the line shows and the unit of the last one.
constexpr int Stellen = 4;
constexpr long double Einheit = 1e-4L;

// Digits after the separator, when the text has no exponent.
int Nachkommastellen(const std::string& Text, const std::string& Dezimal)
{
    if (Text.find_first_of("eE") != std::string::npos)
        return Stellen;
    const auto Ort = Text.find(Dezimal);
    if (Ort == std::string::npos)
        return 0;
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
    Eigene = Nachkommastellen(Text, Dezimal);
    return true;
}

TUrteil PruefeAntwort(const std::string& Eingabe, long double Wert, const std::string& Dezimal)
{
    long double Zahl = 0;
    int Eigene = 0;
    if (!LiesAntwort(Eingabe, Dezimal, Zahl, Eigene))
        return TUrteil::KeineZahl;
    if (!std::isfinite(Wert))
        return TUrteil::Falsch;
    // A hair of slack: 8,6604 against 8,6603 is one unit, not a little more
    // because neither is a binary fraction.
    const long double Spiel = 1e-9L * Einheit * std::fmax(1.0L, std::fabs(Wert));
    const long double Gezeigt = std::nearbyint(Wert / Einheit) * Einheit;
    if (std::fabs(Zahl - Gezeigt) <= Einheit + Spiel)
        return TUrteil::Richtig;
    if (Eigene < Stellen && std::fabs(Zahl - Wert) <= 0.5L * std::pow(10.0L, -Eigene) + Spiel)
        return TUrteil::Ungenau;
    return TUrteil::Falsch;
}
