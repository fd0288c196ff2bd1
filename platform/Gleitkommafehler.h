#pragma once
// A floating-point operation without a result, carrying the message the user
// sees: "Ungültige Gleitkommaoperation", "Gleitkommadivision durch Null" or
// "Gleitkommaüberlauf".

#include <stdexcept>
#include <string>

inline const char* const UngueltigeGleitkommaoperation = "Ungültige Gleitkommaoperation";

struct EGleitkommaFehler : std::runtime_error {
    EGleitkommaFehler() : std::runtime_error(UngueltigeGleitkommaoperation) {}
    explicit EGleitkommaFehler(const std::string& Meldung) : std::runtime_error(Meldung) {}
};
