#include "triangles/Notation.h"

#include "output/Ausgabe.h"
#include "platform/Anbindung.h"
#include "platform/Symbolschrift.h"
#include "platform/ZahlText.h"
#include "triangles/Groessen.h"
#include "typeset/folienT.h"

#include <cmath>

std::string WertText(long double X, bool& Genau, int Nachkommastellen)
{
    std::string T = ZahlText(X, Nachkommastellen);
    const std::string& Trenner = DezimalTrennzeichen();
    long double Gelesen = 0;
    try {
        Gelesen = TextAlsZahl(T, Trenner);
    } catch (const EKonvertierungsFehler&) {
        Genau = false;
        return T;
    }
    // A value that came as a double is exact when its double is.
    Genau = Gelesen == X || static_cast<long double>(static_cast<double>(Gelesen)) == X;
    if (Genau && T.find(Trenner) != std::string::npos && T.find('E') == std::string::npos) {
        while (!T.empty() && T.back() == '0')
            T.pop_back();
        if (T.size() >= Trenner.size() && T.compare(T.size() - Trenner.size(), Trenner.size(), Trenner) == 0)
            T.erase(T.size() - Trenner.size());
    }
    return T;
}

std::string WertText(long double X, int Nachkommastellen)
{
    bool Genau = false;
    return WertText(X, Genau, Nachkommastellen);
}

std::string Einheit(const TGroesse& G)
{
    return G.IstWinkel() ? "°" : " cm";
}

long double Geglaettet(long double Wert, const std::optional<long double>& Figurwert)
{
    if (!Figurwert || !std::isfinite(Wert))
        return Wert;
    const long double Glatt = std::nearbyint(Wert * 10000) / 10000;
    const long double Mass = std::fmax(1.0L, std::fabs(Glatt));
    // An arcsine near 90° turns the last units of its argument into the
    // square root of them, some 1e-8 degrees; the figure's own value is far
    // more precise and decides.
    if (std::fabs(Wert - Glatt) <= 1e-7L * Mass && std::fabs(*Figurwert - Glatt) <= 1e-12L * Mass)
        return Glatt;
    return Wert;
}

std::string LesbarerName(const std::string& Name)
{
    if (Name == ".")
        return "90°";
    if (const std::uint16_t Code = GriechischerCode(Name)) {
        // The letter's byte in the Symbol encoding is a plain ASCII letter.
        return SymbolText(std::string(1, static_cast<char>(Code - 1000)));
    }
    return Name;
}
