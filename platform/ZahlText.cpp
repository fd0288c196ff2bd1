#include "platform/ZahlText.h"

#include "platform/Anbindung.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

bool IstZiffer(char Z)
{
    return Z >= '0' && Z <= '9';
}

// Control characters and the space, as a trimming text box sees them.
bool IstLeer(char Z)
{
    return static_cast<unsigned char>(Z) <= ' ';
}

[[noreturn]] void Ungueltig(const std::string& Text)
{
    throw EKonvertierungsFehler("„" + Text + "“ ist kein gültiger Gleitkommawert");
}

// The decimal digits of |X| rounded half away from zero to Stellen decimals,
// with a '.' when Stellen > 0.
std::string FestkommaBetrag(long double Betrag, int Stellen)
{
    // Enough digits that the exact expansion decides every practical tie.
    char Puffer[128];
    std::snprintf(Puffer, sizeof Puffer, "%.40Lf", Betrag);
    std::string Ziffern = Puffer;
    const std::size_t Punkt = Ziffern.find('.');
    std::string Ganz = Ziffern.substr(0, Punkt);
    std::string Bruch = Ziffern.substr(Punkt + 1);
    std::string Rest = Bruch.substr(static_cast<std::size_t>(Stellen));
    Bruch.resize(static_cast<std::size_t>(Stellen));
    std::string Alles = Ganz + Bruch;
    if (!Rest.empty() && Rest[0] >= '5') {
        int I = static_cast<int>(Alles.size()) - 1;
        while (I >= 0 && Alles[static_cast<std::size_t>(I)] == '9')
            Alles[static_cast<std::size_t>(I--)] = '0';
        if (I < 0)
            Alles.insert(Alles.begin(), '1');
        else
            ++Alles[static_cast<std::size_t>(I)];
    }
    const std::size_t GanzLaenge = Alles.size() - static_cast<std::size_t>(Stellen);
    if (Stellen == 0)
        return Alles;
    return Alles.substr(0, GanzLaenge) + "." + Alles.substr(GanzLaenge);
}

bool ErsetzeTrenner(std::string& T, const std::string& Von, const std::string& Nach)
{
    const std::size_t P = T.find(Von);
    if (P == std::string::npos)
        return false;
    T.replace(P, Von.size(), Nach);
    return true;
}

} // namespace

locale_t CGebietsschema()
{
    static const locale_t L = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return L;
}

long double TextAlsZahl(const std::string& Text, const std::string& Dezimal)
{
    std::size_t Anfang = 0;
    std::size_t Ende = Text.size();
    while (Anfang < Ende && IstLeer(Text[Anfang]))
        ++Anfang;
    while (Ende > Anfang && IstLeer(Text[Ende - 1]))
        --Ende;

    // Rebuilt in the "C" form: [-]digits[.digits][e[-]digits]
    std::string Normal;
    std::size_t I = Anfang;
    if (I < Ende && (Text[I] == '+' || Text[I] == '-')) {
        if (Text[I] == '-')
            Normal += '-';
        ++I;
    }
    int Ziffern = 0;
    bool Trenner = false;
    while (I < Ende) {
        if (IstZiffer(Text[I])) {
            Normal += Text[I++];
            ++Ziffern;
        } else if (!Trenner && !Dezimal.empty() && Text.compare(I, Dezimal.size(), Dezimal) == 0) {
            Normal += '.';
            I += Dezimal.size();
            Trenner = true;
        } else {
            break;
        }
    }
    if (Ziffern == 0)
        Ungueltig(Text);
    if (I < Ende && (Text[I] == 'e' || Text[I] == 'E')) {
        Normal += 'e';
        ++I;
        if (I < Ende && (Text[I] == '+' || Text[I] == '-'))
            Normal += Text[I++];
        int ExponentZiffern = 0;
        while (I < Ende && IstZiffer(Text[I])) {
            Normal += Text[I++];
            ++ExponentZiffern;
        }
        if (ExponentZiffern == 0)
            Ungueltig(Text);
    }
    if (I != Ende)
        Ungueltig(Text);

    const locale_t C = CGebietsschema();
    if (C == static_cast<locale_t>(nullptr))
        Ungueltig(Text);
    char* Rest = nullptr;
    errno = 0;
    const long double Wert = strtold_l(Normal.c_str(), &Rest, C);
    if (Rest != Normal.c_str() + Normal.size() || std::isinf(Wert) || std::isnan(Wert))
        Ungueltig(Text);
    return Wert;
}

std::string ZahlText(long double X)
{
    const TCZahlenformat CZahlen;
    const std::string& Trenner = DezimalTrennzeichen();
    std::string T;
    bool Wissenschaftlich = false;
    if (std::isnan(X)) {
        T = "NAN";
    } else if (std::isinf(X)) {
        T = X < 0 ? "-INF" : "INF";
    } else {
        const long double Betrag = std::fabs(X);
        // 18 significant digits at most; beyond 18 integer digits, scientific.
        char Puffer[64];
        std::snprintf(Puffer, sizeof Puffer, "%.17Le", Betrag);
        const int Exponent = std::atoi(std::strchr(Puffer, 'e') + 1);
        if (Betrag != 0 && Exponent + 1 > 18) {
            Wissenschaftlich = true;
            std::string Mantisse(Puffer, std::strchr(Puffer, 'e'));
            while (Mantisse.back() == '0')
                Mantisse.pop_back();
            if (Mantisse.back() == '.')
                Mantisse.pop_back();
            T = Mantisse + "E" + std::to_string(Exponent);
        } else {
            const int GanzStellen = Betrag >= 1 ? Exponent + 1 : 0;
            const int Stellen = std::min(4, 18 - GanzStellen);
            T = FestkommaBetrag(Betrag, Stellen);
            T.append(static_cast<std::size_t>(4 - Stellen), '0');
            if (Stellen == 0)
                T.insert(T.size() - 4, ".");
        }
        // A minus only in front of a digit that is not 0.
        if (X < 0 && T.find_first_of("123456789") != std::string::npos)
            T.insert(T.begin(), '-');
        ErsetzeTrenner(T, ".", Trenner);
    }

    // Read back to the nearest double; only a value given back exactly loses its zeros.
    std::string Lesbar = T;
    const bool MitTrenner = ErsetzeTrenner(Lesbar, Trenner, ".");
    char* Ende = nullptr;
    const double Gelesen = std::strtod(Lesbar.c_str(), &Ende);
    const bool Gelesen_ok = Ende && *Ende == '\0' && !Lesbar.empty();
    // The zeros of an exponent are digits, not trailing decimals.
    if (Gelesen_ok && !Wissenschaftlich && MitTrenner && X == static_cast<long double>(Gelesen)) {
        while (!T.empty() && T.back() == '0')
            T.pop_back();
    }
    if (T.size() >= Trenner.size() && T.compare(T.size() - Trenner.size(), Trenner.size(), Trenner) == 0)
        T.erase(T.size() - Trenner.size());
    while (T.size() >= 2 && T.front() == ' ')
        T.erase(T.begin());
    return T;
}

std::string ZahlAlsText(long double X, const std::string& Dezimal)
{
    if (std::isnan(X))
        return "NAN";
    if (std::isinf(X))
        return X < 0 ? "-INF" : "INF";

    // 15 significant digits tell how many digits stand before the separator.
    char Puffer[64];
    auto R = std::to_chars(Puffer, Puffer + sizeof Puffer, X, std::chars_format::scientific, 14);
    const std::string Wissenschaftlich(Puffer, R.ptr);
    const bool Negativ = Wissenschaftlich[0] == '-';
    std::string Ziffern; // the 15 significant digits
    std::size_t I = Negativ ? 1 : 0;
    for (; I < Wissenschaftlich.size() && Wissenschaftlich[I] != 'e'; ++I)
        if (Wissenschaftlich[I] != '.')
            Ziffern += Wissenschaftlich[I];
    const int Exponent = std::stoi(Wissenschaftlich.substr(I + 1));
    const std::string Vorzeichen = Negativ ? "-" : "";

    if (Exponent >= 15) {
        // More than 15 digits before the separator: scientific notation.
        std::string Rest = Ziffern.substr(1);
        while (!Rest.empty() && Rest.back() == '0')
            Rest.pop_back();
        return Vorzeichen + Ziffern[0] + (Rest.empty() ? "" : Dezimal + Rest) + "E+" + std::to_string(Exponent);
    }
    if (Exponent >= 7) {
        // 15 significant digits are fewer than 7 decimals would keep; the
        // missing decimals print as 0.
        std::string Nachkomma = Ziffern.substr(Exponent + 1);
        Nachkomma.resize(7, '0');
        return Vorzeichen + Ziffern.substr(0, Exponent + 1) + Dezimal + Nachkomma;
    }

    R = std::to_chars(Puffer, Puffer + sizeof Puffer, X, std::chars_format::fixed, 7);
    std::string Fest(Puffer, R.ptr);
    if (Fest.find_first_of("123456789") == std::string::npos && Fest[0] == '-')
        Fest.erase(0, 1); // a tiny negative number rounds to a plain 0
    const std::size_t Punkt = Fest.find('.');
    return Fest.substr(0, Punkt) + Dezimal + Fest.substr(Punkt + 1);
}
