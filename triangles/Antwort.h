#pragma once
// The pupil's own value for a result, checked against the value the solution
// line shows: read with either decimal separator, a unit after it allowed.

#include <optional>
#include <string>

enum class TUrteil {
    Richtig,   // within one unit of the last decimal the line shows
    Falsch,
    Ungenau,   // the value correctly rounded to fewer decimals than the line shows
    KeineZahl, // no number: not counted as a try
};

// The decimals a line shows at most; a typed exponent counts as these.
constexpr int GezeigteStellen = 4;

// The line shows Stellen decimals (an exact value drops its zeros, which
// still count): Text agrees with Wert rounded to Stellen decimals within one
// unit of the last one. The same holds for AusGerundeten, the value a pupil
// gets from the rounded values the page shows. Dezimal is the locale's
// separator; the other one of "," and "." is read as a separator too where
// the text holds only that one. A trailing "°" or "cm" is allowed.
TUrteil PruefeAntwort(const std::string& Text, long double Wert, const std::string& Dezimal, int Stellen = 4,
                      std::optional<long double> AusGerundeten = {});

// The number in Text read the same way, and the decimals typed; false when
// it is no number.
bool LiesAntwort(const std::string& Text, const std::string& Dezimal, long double& Zahl, int& Nachkommastellen);

// What a value rounded to fewer decimals than Stellen is told:
// "Richtig gerundet; bitte auf zwei Stellen nach dem Komma."
std::string UngenauText(int Stellen);
