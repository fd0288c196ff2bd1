// The number reader against its grammar. The first byte picks the decimal
// separator ("," "." the Arabic "٫" or none), the rest is the typed text.
// Blanks around the number, an optional sign, digits with at most one
// separator and at least one digit, an optional exponent with at least one
// digit: such a text is read as the value that std::from_chars gives for it
// in C form (a value too small becomes 0 or a subnormal; one too large is
// refused); every other text is refused with the reader's own error.
#include "fuzz/FuzzPruefung.h"
#include "platform/ZahlText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// [+-]? (D+ (T D*)? | T D+) ([eE] [+-]? D+)?  with D a digit and T the separator.
bool PasstZurGrammatik(const std::string& K, const std::string& T)
{
    std::size_t I = 0;
    const auto Ziffern = [&] {
        const std::size_t A = I;
        while (I < K.size() && K[I] >= '0' && K[I] <= '9')
            ++I;
        return I - A;
    };
    const auto Trenner = [&] {
        if (T.empty() || K.compare(I, T.size(), T) != 0)
            return false;
        I += T.size();
        return true;
    };
    if (I < K.size() && (K[I] == '+' || K[I] == '-'))
        ++I;
    if (Ziffern() > 0) {
        if (Trenner())
            Ziffern();
    } else if (!Trenner() || Ziffern() == 0) {
        return false;
    }
    if (I < K.size() && (K[I] == 'e' || K[I] == 'E')) {
        ++I;
        if (I < K.size() && (K[I] == '+' || K[I] == '-'))
            ++I;
        if (Ziffern() == 0)
            return false;
    }
    return I == K.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse)
{
    if (Groesse == 0)
        return 0;
    static const std::string Trenner[] = {",", ".", "\xD9\xAB", ""};
    const std::string& Dezimal = Trenner[Daten[0] % 4];
    const std::string Text(reinterpret_cast<const char*>(Daten + 1), Groesse - 1);

    // The grammar, on the text without its blanks (every byte up to the space).
    std::size_t Anfang = 0, Ende = Text.size();
    while (Anfang < Ende && static_cast<unsigned char>(Text[Anfang]) <= ' ')
        ++Anfang;
    while (Ende > Anfang && static_cast<unsigned char>(Text[Ende - 1]) <= ' ')
        --Ende;
    const std::string Kern = Text.substr(Anfang, Ende - Anfang);
    const bool Passt = PasstZurGrammatik(Kern, Dezimal);

    bool Gelesen = false;
    long double Wert = 0;
    try {
        Wert = TextAlsZahl(Text, Dezimal);
        Gelesen = true;
    } catch (const EKonvertierungsFehler&) {
    }
    if (!Passt) {
        FuzzPruefe(!Gelesen, "Text außerhalb der Grammatik gelesen: \"" + Text + "\"");
        return 0;
    }

    // The same number in C form, for std::from_chars (which takes no "+").
    std::string C;
    for (std::size_t I = 0; I < Kern.size();) {
        if (!Dezimal.empty() && Kern.compare(I, Dezimal.size(), Dezimal) == 0) {
            C += '.';
            I += Dezimal.size();
        } else {
            if (!(I == 0 && Kern[I] == '+'))
                C += Kern[I];
            ++I;
        }
    }
    long double Erwartet = 0;
    const auto [Stelle, Fehler] = std::from_chars(C.data(), C.data() + C.size(), Erwartet);
    FuzzPruefe(Stelle == C.data() + C.size() || Fehler != std::errc(), "from_chars liest \"" + C + "\" nicht ganz");
    if (Fehler == std::errc()) {
        FuzzPruefe(Gelesen, "gültige Zahl abgelehnt: \"" + Text + "\"");
        FuzzPruefe(Wert == Erwartet, "anderer Wert für \"" + Text + "\"");
    } else if (Gelesen) {
        // Out of range and still read: only a value too small may become 0 or a subnormal.
        FuzzPruefe(std::fabs(Wert) < LDBL_MIN, "zu große Zahl gelesen: \"" + Text + "\"");
    }
    return 0;
}
