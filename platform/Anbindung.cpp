#include "platform/Anbindung.h"

namespace {
// One process, one user: set once by the window at start.
std::string Trennzeichen = ",";
}

const std::string& DezimalTrennzeichen()
{
    return Trennzeichen;
}

void SetzeDezimalTrennzeichen(const std::string& Zeichen)
{
    Trennzeichen = Zeichen;
}
