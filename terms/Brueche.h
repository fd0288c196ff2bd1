#pragma once
// Exact fractions of two 64-bit integers. They are never reduced: 2/4 stays 2/4.

#include <cstdint>
#include <stdexcept>
#include <string>

struct TBruch {
    std::int64_t Zaehler; // carries the sign
    std::int64_t Nenner;  // 1 for whole numbers
};

// A product of GleichB left the 64-bit range.
class EIntUeberlauf : public std::runtime_error {
public:
    EIntUeberlauf() : std::runtime_error("Integer-Überlauf") {}
};

// A failed assertion; Einheit names the unit that raised it.
class EAssertion : public std::runtime_error {
public:
    EAssertion(const std::string& Text, const std::string& Einheit)
        : std::runtime_error(Text), Einheit(Einheit) {}
    std::string Einheit;
};

// True when A and B denote the same rational number (cross products).
// Throws EIntUeberlauf when a product overflows and EAssertion
// "GleichB: Überlauf mit Int64" when a product is 0.
bool GleichB(const TBruch& A, const TBruch& B);

// The fraction in the linear form of terms: "0", "3", "(-3)", "(1/2)", "(-1/2)".
std::string BruchText(const TBruch& B);

// 2/1, the exponent of every square.
extern const TBruch BruchZwei;
