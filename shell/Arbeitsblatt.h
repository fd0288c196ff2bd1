#pragma once
// A class set of worksheets and their answer keys, without a window: each
// sheet one page of a PDF (its key one or more pages of a second PDF), all
// drawn in one process, each page written as it is drawn, and the two files
// replaced whole or not at all.

#include "platform/qt/QtCanvas.h"
#include "triangles/Aufgabe.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// An exercise on pictures of the window's size, as if drawn there (its
// labels are placed on the figure picture), with no window.
class TAufgabeOhneFenster {
public:
    TAufgabeOhneFenster();

private:
    QImage LoesungsBild, FigurBild;
    TQtCanvas LoesungCanvas, FigurCanvas;

public:
    TAufgabe Aufgabe;
};

struct TKlassensatz {
    std::vector<int> Typen; // 1.., in the catalogue's order; the sheets take them in turn
    int Anzahl = 1;         // sheets
    int Beispiel = 1;       // the catalogue's example of each type
    // New numbers instead of the example: sheet k gets Zahlen Nr. Zufall + k - 1,
    // so that neighbours never share their numbers and a set can be made again.
    std::optional<std::uint32_t> Zufall;
    QByteArray Blatt;       // PDF of the worksheets (the system's bytes, see Speichern.h)
    QByteArray Loesung;     // PDF of the answer keys; empty for none
    // How the keys write: decimals of computed values, the theorem first.
    int Nachkommastellen = 2;
    bool AnsatzZeigen = true;
    // Exercises on one page of the sheets: 1, 2 or 4. Keys of more than one
    // a page follow one another, as many on a page as fit.
    int ProSeite = 1;
    // A test instead of sheets: titled so, of one exercise of each type in
    // Typen with these points each (as many); Anzahl tests, each from a new page.
    std::string Test;
    std::vector<int> Punkte;
};

// "Blatt 3: Allgemeines Dreieck": sheet Nr (from 1) of type Typ (from 1).
std::string Blatttitel(int Nr, int Typ);

// Writes the set. Weiter(k) is asked after the k-th sheet (or test); when it answers
// false, nothing is written and the answer is false. Throws EDruckFehler or
// ESpeicherFehler, naming the file; then both files stay as they were (the
// two are replaced as one, see SpeichereDateien).
// Loesungsseiten and Blattseiten, where given, := the pages of the keys and of the sheets.
bool SchreibeKlassensatz(const TKlassensatz& Satz, const std::function<bool(int)>& Weiter = {},
                         int* Loesungsseiten = nullptr, int* Blattseiten = nullptr);
