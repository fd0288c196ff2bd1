#pragma once
// The program's start: without arguments the window; with --pdf (or another
// export format's option) an exercise into a file without showing a window; "arbeitsblatt" a class
// set of worksheets and answer keys; --help the usage.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TExportformat;

struct TAufruf {
    enum class TArt { Fenster, Hilfe, Export, Arbeitsblatt, Fehler };
    TArt Art = TArt::Fenster;
    std::string Datei;
    // Export: the format its option named.
    const TExportformat* Format = nullptr;
    int Typ = 0;      // 1.., in the order of the catalogue
    int Beispiel = 0; // 1.., within the type's examples (others are refused)
    // New numbers from this seed instead of an example.
    std::optional<std::uint32_t> Zufall;
    // Arbeitsblatt: the types in turn, the number of sheets, the keys' file (empty: none).
    std::vector<int> Typen;
    int Anzahl = 1;
    std::string Loesung;
    // Exercises on one page: 1, 2 or 4.
    int ProSeite = 1;
    // A test of one exercise per type, titled so (empty: worksheets), with these points.
    std::string Test;
    std::vector<int> Punkte;
    // Decimals of the computed values (1 to 4); none: the default.
    std::optional<int> Stellen;
    // Quit right after the window's first paint (for start-up measurements).
    bool BeendenNachErstemBild = false;
    std::string Fehler; // what was wrong, for Art Fehler
};

// Reads the arguments after the program name.
TAufruf LeseAufruf(const std::vector<std::string>& Argumente);

// The usage text, German, ending with a newline.
std::string Aufrufhilfe();

// The whole program; returns the exit status.
int DreieckeStarten(int argc, char** argv);
