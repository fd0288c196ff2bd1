#include "platform/ZahlText.h"

#include "platform/Anbindung.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string_view>

namespace {

// Significant digits the fast path of reading holds exactly.
constexpr int SchnellStellen = std::min(19, std::numeric_limits<long double>::digits10);

bool IstZiffer(char Z)
{
    return Z >= '0' && Z <= '9';
}

// Control characters and the space, as a trimming text box sees them.
bool IstLeer(char Z)
{
    return static_cast<unsigned char>(Z) <= ' ';
}

[[noreturn]] void Ungueltig(const std::string& Text, bool ZuGross = false)
{
    const std::string Meldung = "„" + Text + "“ ist kein gültiger Gleitkommawert";
    if (ZuGross)
        throw EZahlZuGross(Meldung);
    throw EKonvertierungsFehler(Meldung);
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

// Clinger's fast path: with few enough significant digits to be held exactly
// (Mantisse, Stellen of them) and a power of ten that long double holds
// exactly, one multiplication or division rounds once, to the value strtold
// gives. False where it does not apply.
bool SchnellGelesen(bool Negativ, std::uint64_t Mantisse, int Stellen, int Exponent, long double& Wert)
{
    // 10^k is exact while 5^k fits the significand: k <= 27 for 64 bits, 22 for 53.
    constexpr int GroessteZehnerpotenz = std::numeric_limits<long double>::digits >= 64 ? 27 : 22;
    static constexpr auto Zehnerpotenzen = [] {
        std::array<long double, 28> P{};
        P[0] = 1;
        for (std::size_t K = 1; K < P.size(); ++K)
            P[K] = P[K - 1] * 10;
        return P;
    }();
    if (Stellen > SchnellStellen)
        return false;
    if (Mantisse == 0) {
        Wert = Negativ ? -0.0L : 0.0L;
        return true;
    }
    if (Exponent < -GroessteZehnerpotenz || Exponent > GroessteZehnerpotenz)
        return false;
    const long double M = static_cast<long double>(Mantisse);
    const long double X = Exponent < 0 ? M / Zehnerpotenzen[static_cast<std::size_t>(-Exponent)]
                                       : M * Zehnerpotenzen[static_cast<std::size_t>(Exponent)];
    Wert = Negativ ? -X : X;
    return true;
}

// Seven decimals of a value below 9.9e6 (no rounding to 15 significant digits
// can reach the eighth digit before the separator there) as to_chars writes
// them, from the exact binary value with integer arithmetic: M * 10^7 * 2^-s,
// rounded to nearest, ties to even, into Puffer (48 chars at least); gives the
// end of the text. Only where long double is the 80-bit type (the WebAssembly
// build has 128 bits and takes the general path). Null where it does not
// apply. Gelesen, if not null, := the value TextAlsZahl reads from the text:
// N / 10^7 rounded once, as its fast path divides.
char* SchnellGeschrieben(long double X, const std::string& Dezimal, char* Puffer, long double* Gelesen = nullptr)
{
#if defined(__SIZEOF_INT128__)
    if constexpr (std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384) {
        const long double Betrag = std::fabs(X);
        if (!(Betrag < 9.9e6L) || Dezimal.size() > 16)
            return nullptr;
        unsigned char Bytes[sizeof(long double)];
        std::memcpy(Bytes, &Betrag, sizeof Bytes);
        std::uint64_t M;
        std::uint16_t Hoch;
        std::memcpy(&M, Bytes, 8);
        std::memcpy(&Hoch, Bytes + 8, 2);
        const int E = Hoch & 0x7FFF;
        // Betrag = M * 2^(E - 16383 - 63); a subnormal (E = 0) has the exponent of E = 1.
        const int Schub = 16383 + 63 - (E == 0 ? 1 : E);
        const unsigned __int128 P = static_cast<unsigned __int128>(M) * 10000000u;
        std::uint64_t N = 0;
        if (Schub < 128) {
            N = static_cast<std::uint64_t>(P >> Schub);
            const unsigned __int128 Rest = P & ((static_cast<unsigned __int128>(1) << Schub) - 1);
            const unsigned __int128 Haelfte = static_cast<unsigned __int128>(1) << (Schub - 1);
            if (Rest > Haelfte || (Rest == Haelfte && (N & 1)))
                ++N;
        }
        char* Z = Puffer;
        if (X < 0 && N != 0)
            *Z++ = '-';
        Z = std::to_chars(Z, Puffer + 24, N / 10000000u).ptr;
        for (const char C : Dezimal)
            *Z++ = C;
        // The seven decimals, two at a time.
        static constexpr char Paare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                        "8081828384858687888990919293949596979899";
        std::uint64_t Rest = N % 10000000u;
        Z[6] = static_cast<char>('0' + Rest % 10);
        Rest /= 10;
        for (int K = 4; K >= 0; K -= 2) {
            std::memcpy(Z + K, Paare + 2 * (Rest % 100), 2);
            Rest /= 100;
        }
        if (Gelesen) {
            const long double Wert = static_cast<long double>(N) / 10000000.0L;
            *Gelesen = X < 0 && N != 0 ? -Wert : Wert;
        }
        return Z + 7;
    }
#endif
    (void)X;
    (void)Dezimal;
    (void)Puffer;
    (void)Gelesen;
    return nullptr;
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

std::string CZahl(long double X, bool Wissenschaftlich, int Stellen)
{
    char Puffer[128];
#if defined(__cpp_lib_to_chars)
    const auto R = std::to_chars(Puffer, Puffer + sizeof Puffer, X,
                                 Wissenschaftlich ? std::chars_format::scientific : std::chars_format::fixed, Stellen);
    return std::string(Puffer, R.ptr);
#else
    const TCZahlenformat C;
    const int N = std::snprintf(Puffer, sizeof Puffer, Wissenschaftlich ? "%.*Le" : "%.*Lf", Stellen, X);
    return N > 0 && static_cast<std::size_t>(N) < sizeof Puffer ? std::string(Puffer, static_cast<std::size_t>(N))
                                                                : std::string();
#endif
}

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

    // One pass checks the grammar and gathers what the fast path needs: the
    // significant digits (leading zeros skipped) and the power of ten.
    std::size_t I = Anfang;
    bool Negativ = false;
    if (I < Ende && (Text[I] == '+' || Text[I] == '-'))
        Negativ = Text[I++] == '-';
    std::uint64_t Mantisse = 0;
    int Stellen = 0, Exponent = 0, Ziffern = 0;
    bool Trenner = false;
    while (I < Ende) {
        if (IstZiffer(Text[I])) {
            const int Ziffer = Text[I++] - '0';
            ++Ziffern;
            if (Trenner)
                --Exponent;
            if ((Mantisse != 0 || Ziffer != 0) && ++Stellen <= SchnellStellen)
                Mantisse = Mantisse * 10 + static_cast<std::uint64_t>(Ziffer);
        } else if (!Trenner && !Dezimal.empty() && Text.compare(I, Dezimal.size(), Dezimal) == 0) {
            I += Dezimal.size();
            Trenner = true;
        } else {
            break;
        }
    }
    if (Ziffern == 0)
        Ungueltig(Text);
    const std::size_t MantisseEnde = I;
    if (I < Ende && (Text[I] == 'e' || Text[I] == 'E')) {
        ++I;
        bool Minus = false;
        if (I < Ende && (Text[I] == '+' || Text[I] == '-'))
            Minus = Text[I++] == '-';
        int E = 0, ExponentZiffern = 0;
        for (; I < Ende && IstZiffer(Text[I]); ++I, ++ExponentZiffern)
            if (E < 100000)
                E = E * 10 + (Text[I] - '0');
        if (ExponentZiffern == 0)
            Ungueltig(Text);
        Exponent += Minus ? -E : E;
    }
    if (I != Ende)
        Ungueltig(Text);

    long double Wert = 0;
    if (SchnellGelesen(Negativ, Mantisse, Stellen, Exponent, Wert))
        return Wert;

    // Rebuilt in the "C" form for strtold: [-]digits[.digits][e[+-]digits]
    std::string Normal;
    if (Negativ)
        Normal += '-';
    I = Anfang;
    if (Text[I] == '+' || Text[I] == '-')
        ++I;
    while (I < MantisseEnde) {
        if (IstZiffer(Text[I])) {
            Normal += Text[I++];
        } else {
            Normal += '.';
            I += Dezimal.size();
        }
    }
    if (MantisseEnde < Ende) {
        Normal += 'e';
        Normal.append(Text, MantisseEnde + 1, Ende - MantisseEnde - 1);
    }
    const locale_t C = CGebietsschema();
    if (C == static_cast<locale_t>(nullptr))
        Ungueltig(Text);
    char* Rest = nullptr;
    errno = 0;
    Wert = strtold_l(Normal.c_str(), &Rest, C);
    if (Rest != Normal.c_str() + Normal.size() || std::isnan(Wert))
        Ungueltig(Text);
    if (std::isinf(Wert))
        Ungueltig(Text, true);
    return Wert;
}

std::string Eingabeform(const std::string& Text, const std::string& Dezimal,
                        std::initializer_list<const char*> Einheiten)
{
    const auto OhneRaender = [](std::string_view T) {
        std::size_t Anfang = 0, Ende = T.size();
        while (Anfang < Ende && IstLeer(T[Anfang]))
            ++Anfang;
        while (Ende > Anfang && IstLeer(T[Ende - 1]))
            --Ende;
        return T.substr(Anfang, Ende - Anfang);
    };
    std::string_view Sicht = OhneRaender(Text);
    for (const std::string_view Einheit : Einheiten)
        if (Sicht.size() > Einheit.size() && Sicht.ends_with(Einheit)) {
            Sicht = OhneRaender(Sicht.substr(0, Sicht.size() - Einheit.size()));
            break;
        }
    std::string T(Sicht);
    const std::string_view Anderer = Dezimal == "," ? "." : Dezimal == "." ? "," : "";
    if (Anderer.empty() || T.find(Dezimal) != std::string::npos)
        return T;
    const std::size_t Ort = T.find(Anderer);
    if (Ort != std::string::npos && T.find(Anderer, Ort + 1) == std::string::npos)
        T.replace(Ort, Anderer.size(), Dezimal);
    return T;
}

std::string ZahlText(long double X, int Nachkommastellen)
{
    const int Hoechstens = std::clamp(Nachkommastellen, 0, 4);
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
            const int Stellen = std::min(Hoechstens, 18 - GanzStellen);
            T = FestkommaBetrag(Betrag, Stellen);
            T.append(static_cast<std::size_t>(Hoechstens - Stellen), '0');
            if (Stellen == 0 && Hoechstens > 0)
                T.insert(T.size() - static_cast<std::size_t>(Hoechstens), ".");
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
    char Puffer[48];
    if (const char* Ende = SchnellGeschrieben(X, Dezimal, Puffer))
        return std::string(Puffer, static_cast<std::size_t>(Ende - Puffer));

    // 15 significant digits tell how many digits stand before the separator.
    const std::string Wissenschaftlich = CZahl(X, true, 14);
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

    std::string Fest = CZahl(X, false, 7);
    if (Fest.find_first_of("123456789") == std::string::npos && Fest[0] == '-')
        Fest.erase(0, 1); // a tiny negative number rounds to a plain 0
    const std::size_t Punkt = Fest.find('.');
    return Fest.substr(0, Punkt) + Dezimal + Fest.substr(Punkt + 1);
}

std::string ZahlAlsText(long double X, const std::string& Dezimal, long double& Gelesen)
{
    char Puffer[48];
    if (const char* Ende = SchnellGeschrieben(X, Dezimal, Puffer, &Gelesen))
        return std::string(Puffer, static_cast<std::size_t>(Ende - Puffer));
    std::string Text = ZahlAlsText(X, Dezimal);
    Gelesen = TextAlsZahl(Text, Dezimal);
    return Text;
}
