#include "triangles/Antwort.h"

#include "platform/ZahlText.h"

#include <cmath>

namespace {

// The decimals the line shows and the unit of the last one.
constexpr int Stellen = 4;
constexpr long double Einheit = 1e-4L;

bool EndetMit(const std::string& Text, const std::string& Ende)
{
    return Text.size() >= Ende.size() && Text.compare(Text.size() - Ende.size(), Ende.size(), Ende) == 0;
}

std::string OhneRaender(const std::string& Text)
{
    const auto Anfang = Text.find_first_not_of(" \t\r\n");
    if (Anfang == std::string::npos)
        return {};
    return Text.substr(Anfang, Text.find_last_not_of(" \t\r\n") - Anfang + 1);
}

// Text in the form of Dezimal: the other common separator stands for it where
// the text holds only that one ("8.66" and "8,66" alike, never "1.234,5").
std::string MitTrenner(std::string Text, const std::string& Dezimal)
{
    const std::string Anderer = Dezimal == "," ? "." : Dezimal == "." ? "," : "";
    if (Anderer.empty() || Text.find(Dezimal) != std::string::npos)
        return Text;
    const auto Ort = Text.find(Anderer);
    if (Ort != std::string::npos && Text.find(Anderer, Ort + 1) == std::string::npos)
        Text.replace(Ort, Anderer.size(), Dezimal);
    return Text;
}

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
    std::string Text = OhneRaender(Eingabe);
    for (const char* Masseinheit : {"°", "cm"})
        if (EndetMit(Text, Masseinheit)) {
            Text = OhneRaender(Text.substr(0, Text.size() - std::string(Masseinheit).size()));
            break;
        }
    Text = MitTrenner(Text, Dezimal);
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
