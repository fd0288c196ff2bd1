#pragma once
// The figure with its solution as a picture for a word processor: SVG
// (vector, through Qt's SVG generator) or PNG at 300 dots per inch, chosen by
// the file's ending, drawn in memory and written whole or not at all.

class QByteArray;
class TAufgabe;

// The resolution of a PNG.
constexpr int PngAufloesung = 300;

// Writes Aufgabe's figure and solution (as printed) into Pfad (the system's
// bytes), ending in .svg or .png in any case. Throws EDruckFehler (another
// ending) or ESpeicherFehler.
void SpeichereBild(TAufgabe& Aufgabe, const QByteArray& Pfad);
