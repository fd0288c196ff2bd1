#pragma once
// New numbers: random given values for an exercise type, in the arrangement
// of one of its examples (its figure and which quantities are given),
// repeatable from a seed. The values are read off a random shape of the
// type's figure and rounded to one or two decimals; a draw whose figure has
// a quantity out of range, would not fit its values or leaves its labels no
// room is drawn again.

#include "triangles/Beispiele.h"

#include <cstdint>
#include <random>

class TDreiecke;

// The ranges of the given values (cm, degrees); every side and angle of the
// figure is in them too, except that an unknown side may be up to
// LaengsteUnbekannteSeite long.
inline constexpr long double KuerzesteSeite = 2, LaengsteSeite = 12, LaengsteUnbekannteSeite = 16;
inline constexpr long double KleinsterWinkel = 15, GroessterWinkel = 150;

// Random numbers from a seed, the same on every machine: the standard
// distributions differ between libraries; mt19937 does not.
class TZufall {
public:
    explicit TZufall(std::uint32_t Keim) : Quelle(Keim) {}

    // Uniform in [Von, Bis).
    long double Zahl(long double Von, long double Bis)
    {
        return Von + (Bis - Von) * (static_cast<long double>(Quelle()) / 4294967296.0L);
    }

    // 0 to Anzahl - 1.
    int Ganz(int Anzahl)
    {
        return static_cast<int>((static_cast<std::uint64_t>(Quelle()) * static_cast<std::uint64_t>(Anzahl)) >> 32);
    }

private:
    std::mt19937 Quelle;
};

struct TNeueZahlen {
    // The example whose arrangement is used.
    int Nr = 1;
    // Empty when no draw was sound: then example Nr's own values.
    TVorgabe Vorgabe;
};

// The same Typ (an index of Katalog) and Zufall give the same numbers on
// every machine: the generator is std::mt19937 with mappings of our own.
// Builds its tries into Dreiecke, which holds the last one afterwards.
TNeueZahlen ZieheNeueZahlen(TDreiecke& Dreiecke, int Typ, std::uint32_t Zufall);
