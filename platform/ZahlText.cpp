#include "platform/ZahlText.h"

#include <cerrno>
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
    throw EKonvertierungsFehler("'" + Text + "' ist kein gültiger Gleitkommawert");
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
