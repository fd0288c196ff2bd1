#pragma once
// How the solution writes values the way a maths teacher does: a value with
// its unit, "=" before an exact value and "≈" before a rounded one, given
// values as they were given, Greek letters in menu captions.

#include <optional>
#include <string>

class TGroesse;

// The decimals a given value may have; a given value is always shown as given.
constexpr int GegebeneStellen = 4;

// The value's text rounded to Nachkommastellen decimals (1 to 4); the zeros
// at its end are dropped when the text is the value itself (8.66 gives
// «8,66», 1/3 «0,3333» with four). Genau tells which of the two it is.
std::string WertText(long double X, bool& Genau, int Nachkommastellen = GegebeneStellen);
std::string WertText(long double X, int Nachkommastellen = GegebeneStellen);

// "°" for an angle, " cm" for a length.
std::string Einheit(const TGroesse& G);

// A computed value a few units of the last place (of the sine, for an angle
// near 90°) away from a number of at most four decimals that the true figure
// has is that number: a right angle found by the law of sines is 90, not
// 89,99999997.
long double Geglaettet(long double Wert, const std::optional<long double>& Figurwert);

// The name as the pupil reads it: a Greek letter name as its letter, the
// right-angle mark as "90°".
std::string LesbarerName(const std::string& Name);
