#include "platform/Anbindung.h"

namespace {
TAnbindung* Installiert = nullptr;
std::string Trennzeichen = ",";
}

TAufzeichnendeAnbindung& StandardAnbindung()
{
    static TAufzeichnendeAnbindung Recorder;
    return Recorder;
}

TAnbindung& Anbindung()
{
    return Installiert ? *Installiert : StandardAnbindung();
}

void SetzeAnbindung(TAnbindung* A)
{
    Installiert = A;
}

const std::string& DezimalTrennzeichen()
{
    return Trennzeichen;
}

void SetzeDezimalTrennzeichen(const std::string& Zeichen)
{
    Trennzeichen = Zeichen;
}
