#pragma once
// The pupil's own value for a result, checked against the value the solution
// line shows: read with either decimal separator, a unit after it allowed.

#include <string>

enum class TUrteil {
    Richtig,   // within one unit of the fourth decimal of the value
    Falsch,
    Ungenau,   // the value correctly rounded to fewer decimals than the line shows
    KeineZahl, // no number: not counted as a try
};

// Every result line shows four decimals (an exact value drops its zeros, which
// still count): Text agrees with Wert rounded to four decimals within one unit
// of the fourth. Dezimal is the locale's separator; the other one of "," and
// "." is read as a separator too where the text holds only that one. A
// trailing "°" or "cm" is allowed.
TUrteil PruefeAntwort(const std::string& Text, long double Wert, const std::string& Dezimal);

// The number in Text read the same way, and the decimals typed; false when
// it is no number.
bool LiesAntwort(const std::string& Text, const std::string& Dezimal, long double& Zahl, int& Nachkommastellen);
