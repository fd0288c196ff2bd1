#pragma once
// Shared pieces of the benchmark programs: the twenty exercises, the figure
// pictures for the label search and a reference search, reading the window's
// menu, the process's memory figures and starting other programs.

#include "calculator/ReelleDreiecke.h"
#include "output/Grafik.h"
#include "triangles/Groessen.h"

#include <QImage>

#include <array>
#include <memory>
#include <string>
#include <vector>

class THauptForm;
class TQtCanvas;

// One exercise: type (index of Katalog and TypRG) and example.
struct TAufgabenWahl {
    int Typ;
    int Nr;
};

// The twenty exercises in catalogue order.
const std::vector<TAufgabenWahl>& AlleAufgaben();
// "Typ 3 Nr 2" style, for the table.
std::string AufgabenName(TAufgabenWahl A);

// Where a label's search starts: the point Zeichne put in MarkeX, MarkeY.
struct TMarkenStart {
    std::string Name;
    long double X;
    long double Y;
};

// An exercise's figure (sides and arcs, no labels) on its own picture of
// Image2's size, with the start points of every searched label.
struct TFigur {
    TAufgabenWahl Aufgabe;
    std::unique_ptr<QImage> Bild;
    std::unique_ptr<TQtCanvas> Canvas;
    std::unique_ptr<TAusgabe> Kontext;
    std::vector<TMarkenStart> Marken;
    TFigur();
    TFigur(TFigur&&) noexcept;
    ~TFigur();
};

// Draws every exercise as the window does (scale from Image2's size).
std::vector<TFigur> ZeichneFiguren();

// The drawing context of the figure, as a label is drawn on it.
TAusgabe& WaehleFigur(TFigur& F);

// The same spiral as PlatziereMarke, but each position's black pixels are
// counted afresh over the whole window with ZaehleSchwarz: the yardstick for
// the incremental count.
void ReferenzPlatziere(TAusgabe& K, long double& X, long double& Y, const std::string& Name, TRechteck& R, TFarbe Farbe);

// A label's search as PlatziereMarke sets it up on the chosen figure: the
// start pixel, the half extents of the label's window and the spiral's turns.
struct TSuchfall {
    int PX, PY, HB, HH, N;
};
TSuchfall Suchfall(TAusgabe& K, const TMarkenStart& M);
// The spiral of SucheMarkenplatz, recounting the whole window at each step.
void ReferenzSuche(const TAusgabe& K, const TSuchfall& S, int& BestX, int& BestY);

// The window's solution commands. Zeichne: choose the exercise and press
// "Dreieck zeichnen". Loese: click every unknown label and choose the first
// offered application until a whole round offers nothing; gives the number
// of applied lines.
void Zeichne(THauptForm& Form, TAufgabenWahl A);
int Loese(THauptForm& Form);

// Kilobytes of the field ("VmRSS", "VmHWM") of /proc/self/status; -1 if absent.
long SpeicherKB(const char* Feld);

// Folder of the running executable (with a trailing slash).
std::string EigenerOrdner();
// Before the window is made: the current folder becomes the one of
// dreiecke and its Anleitung.rtf, message boxes go to stderr instead of
// waiting for a click, and the theorem menu is filled but not opened.
void FensterVorbereiten();
// Runs Programm with the arguments, in its own folder, on the offscreen
// platform, output discarded; gives its exit status (-1 if it did not run).
int Starte(const std::string& Programm, const std::vector<std::string>& Argumente);
// Runs Programm and gives what it wrote to stdout.
std::string Ausgabe(const std::string& Programm, const std::vector<std::string>& Argumente);

// The calculator benchmark's grids: six cell texts (three of them filled,
// seven decimals, the comma) and the unit.
struct TRechnerGitter {
    TTabellenTexte Texte;
    TWinkelmass Einheit;
};
const std::vector<TRechnerGitter>& RechnerGitter();
// What one press computes: the six cells written and the seven values below
// the grid as texts (Texte is the grid afterwards); false if refused.
bool RechnerDruck(const TRechnerGitter& G, std::array<std::string, 7>& Unten, TTabellenTexte& Texte);

// Solves per second of the independent npm solver (trigonometry-calculator,
// installed by bench.sh into build-bench/npm) on the calculator benchmark's
// grids, each the same work as RechnerDruck: parse the six cell texts, solve,
// write the six values and the seven below the grid with seven decimals; 0
// with the reason in Grund where Node.js or the package is missing.
double NpmLoesungenProSekunde(std::string& Grund);
