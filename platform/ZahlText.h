#pragma once
// Number texts: reading numbers that the user typed, and writing numbers
// for the solution and for the calculator grid, with the user's decimal separator.

#include <locale.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

struct EKonvertierungsFehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A text of the number grammar whose value lies beyond the range of long double.
struct EZahlZuGross : EKonvertierungsFehler {
    using EKonvertierungsFehler::EKonvertierungsFehler;
};

// Text -> number. Dezimal is the user's decimal separator as UTF-8 (e.g. "," or ".").
// Accepted: blanks around the number, an optional sign, digits with at most one
// separator (at least one digit), an optional exponent E/e with optional sign and digits.
// Rejected (EKonvertierungsFehler "'<Text>' ist kein gültiger Gleitkommawert"): anything
// else, thousands separators included, and values beyond the range of long double
// (those as EZahlZuGross, with the same message).
// A value too small for long double becomes 0 or the nearest subnormal.
// The empty text is rejected as well; callers that mean 0 by it check for it first.
long double TextAlsZahl(const std::string& Text, const std::string& Dezimal);

// A number as a pupil types it, brought to the form TextAlsZahl reads: blanks
// around it dropped, one of the Einheiten after it dropped (with blanks before
// it), and the other common separator of "," and "." read as Dezimal where the
// text holds only that one, once ("8.66" and "8,66" alike, never "1.234,5").
std::string Eingabeform(const std::string& Text, const std::string& Dezimal,
                        std::initializer_list<const char*> Einheiten);

// A number with Nachkommastellen decimals (0 to 4) and the user's separator;
// trailing zeros are dropped when the text gives back the value as a double
// («2,5», «0,3333»).
std::string ZahlText(long double X, int Nachkommastellen = 4);

// Fixed point with 7 decimals, rounded to 7 decimals or 15 significant digits,
// whichever keeps fewer; digits past the 15th significant one print as 0.
// More than 15 digits before the separator: 15 significant digits without
// trailing zeros and a decimal exponent, e.g. "1,23456789012346E+20".
std::string ZahlAlsText(long double X, const std::string& Dezimal);
// The same, and Gelesen := TextAlsZahl of that text (which it throws from, for
// "NAN" or "INF"), mostly without reading it.
std::string ZahlAlsText(long double X, const std::string& Dezimal, long double& Gelesen);

// X in the "C" form with Stellen digits after the point: "1.25000e+01"
// (Wissenschaftlich) or "12.50" (Fest), exactly rounded, as std::to_chars
// writes it. Where the library has no floating-point to_chars (emscripten's
// libc++), printf under the "C" locale writes the same digits.
std::string CZahl(long double X, bool Wissenschaftlich, int Stellen);

// The "C" locale: the window sets the process locale from the user (a German
// one writes and reads "2,5"), and number texts made or read for the program's
// own use must not follow it.
locale_t CGebietsschema();

// printf and strtod in the "C" form for the lifetime of the object, on this thread.
class TCZahlenformat {
public:
    TCZahlenformat() : Alt(uselocale(CGebietsschema())) {}
    ~TCZahlenformat() { uselocale(Alt); }
    TCZahlenformat(const TCZahlenformat&) = delete;
    TCZahlenformat& operator=(const TCZahlenformat&) = delete;

private:
    locale_t Alt;
};
