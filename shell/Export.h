#pragma once
// One exercise into a file: the table of formats and the one call that
// writes any of them. The command line's file options, the picture dialog's
// filters and the choice by a file's ending are all read from the table, so
// a new format is a new row here and a file with its writer.
//
// Every writer draws into memory; Exportiere checks the target first and
// writes the file whole or not at all.

#include "shell/Druck.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <array>
#include <string>
#include <string_view>

class TAufgabe;

// What a writer may be told beyond the exercise: the page of a paged format
// (a picture is always as wide as the default page within its margins).
struct TExportOptionen {
    QPageLayout Seite = Druckseite();
    int Aufloesung = DruckAufloesung;
};

// A writer: the file's whole content.
using TExportSchreiber = QByteArray(TAufgabe& Aufgabe, const TExportOptionen& Optionen);

struct TExportformat {
    std::string_view Name;   // "PDF"
    std::string_view Endung; // ".pdf", lower case; the command line's option is "--pdf"
    // The usage of the option; lines after the first are indented.
    std::string_view Hilfe;
    // Whether the option wants a file name on Endung (in any case).
    bool NurMitEndung;
    // Its entry in the picture dialog's filters; empty: not offered there.
    std::string_view Filter;
    TExportSchreiber* Schreiber;

    // "--pdf".
    std::string Option() const;
};

// The writers, each in the file of its kind of output.
QByteArray PdfDatei(TAufgabe& Aufgabe, const TExportOptionen& Optionen); // Druck.cpp
QByteArray SvgDatei(TAufgabe& Aufgabe, const TExportOptionen& Optionen); // Bildexport.cpp
QByteArray PngDatei(TAufgabe& Aufgabe, const TExportOptionen& Optionen); // Bildexport.cpp

// The resolution of a PNG.
constexpr int PngAufloesung = 300;

inline constexpr auto Exportformate = std::to_array<TExportformat>({
    {"PDF", ".pdf", "druckt die Aufgabe (Figur und „Gegeben:“) in die PDF-Datei DATEI", false, "", PdfDatei},
    {"SVG", ".svg", "dasselbe als Bild im SVG-Format", true, "SVG-Bild (*.svg)", SvgDatei},
    {"PNG", ".png", "dasselbe als Bild im PNG-Format mit 300 dpi", true, "PNG-Bild, 300 dpi (*.png)", PngDatei},
});

// Writes Aufgabe in Format into Ziel (the system's bytes): the target is
// checked before anything is drawn, the file replaced only when complete.
// Throws EDruckFehler or ESpeicherFehler; the old file then stays.
void Exportiere(TAufgabe& Aufgabe, const TExportformat& Format, const QByteArray& Ziel,
                const TExportOptionen& Optionen = {});

// The row named Name ("PDF"); throws std::out_of_range for a name not in the table.
const TExportformat& FormatNamens(std::string_view Name);

// The format of the picture dialog whose ending Ziel has, in any case.
// Throws EDruckFehler, naming the endings the dialog offers, for any other.
const TExportformat& FormatZurEndung(const QByteArray& Ziel);

// The picture dialog's filters: "SVG-Bild (*.svg);;PNG-Bild, 300 dpi (*.png)".
QString Bildfilter();
