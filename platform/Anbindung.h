#pragma once
// The user's decimal separator, which the window takes from the locale and
// the number texts use.

#include <string>

// The user's decimal separator (UTF-8), "," until the window sets the locale's.
const std::string& DezimalTrennzeichen();
void SetzeDezimalTrennzeichen(const std::string& Zeichen);
