/*
 * Divides a printed page among several exercises and writes the heading of a test. DruckeTestkopf
 * prints line by line and returns the height at which the head ends, which can be passed to
 * Seitenteile as Oben so that the parts start below it. Sizes are in pixels of the given canvas,
 * converted from millimetres or points.
 */
#include "triangles/Blattseite.h"

#include "output/Ausgabe.h"
#include "triangles/Beispiele.h"
#include "typeset/folienT.h"

namespace {

int MmInPixel(const TCanvas& C, double Mm)
{
    // Adding 0.5 before the cast rounds to the nearest pixel: 10 mm at 600 per inch are 236.2, so
    // 236.
    return static_cast<int>(Mm / 25.4 * C.PixelsPerInch() + 0.5);
}

void Zeile(TCanvas& C, int& Y, const std::string& Text, int Punkte, unsigned Stil)
{
    C.SetzeFontSize(Punkte);
    C.SetzeFontStil(Stil);
    C.TextOut(DruckRandLinks(C), Y, Text);
    // The height is read after the font is set, so the next line clears this one at its own size.
    Y += C.TextHeight() + PunkteInPixel(C, 8);
}

std::string PunkteText(int Punkte)
{
    return std::to_string(Punkte) + (Punkte == 1 ? " Punkt" : " Punkte");
}

} // namespace

std::vector<TSeitenteil> Seitenteile(const TCanvas& C, int ProSeite, int Oben)
{
    const int W = C.Breite(), H = C.Hoehe() - Oben, Luecke = MmInPixel(C, 10);
    if (ProSeite == 2) {
        const int Halb = (H - Luecke) / 2;
        return {{0, Oben, W, Halb}, {0, Oben + Halb + Luecke, W, Halb}};
    }
    if (ProSeite == 4) {
        const int B = (W - Luecke) / 2, Halb = (H - Luecke) / 2;
        return {{0, Oben, B, Halb}, {B + Luecke, Oben, B, Halb}, {0, Oben + Halb + Luecke, B, Halb},
                {B + Luecke, Oben + Halb + Luecke, B, Halb}};
    }
    return {{0, Oben, W, H}};
}

int DruckeTestkopf(TCanvas& C, const std::string& Titel, int Summe, bool MitNamenszeile)
{
    C.SetzeFontFarbe(clSchwarz);
    C.SetzeTextGlaettung(true);
    int Y = 0;
    // A key has no line for the points reached, so its title carries the sum.
    Zeile(C, Y, MitNamenszeile ? Titel : Titel + " (Gesamt: " + PunkteText(Summe) + ")", 16, fsFett);
    if (MitNamenszeile) {
        Zeile(C, Y, "Name: ______________________________     Datum: ______________", 10, fsNormal);
        Zeile(C, Y, "Gesamt: ______ von " + PunkteText(Summe), 10, fsNormal);
    }
    return Y + MmInPixel(C, 4);
}

std::string Testaufgabentitel(int Nr, int Typ, int Punkte)
{
    // Typ must lie between 1 and the number of rows in Katalog, which is indexed from 0.
    return "Aufgabe " + std::to_string(Nr) + ": " + std::string(Katalog[static_cast<std::size_t>(Typ - 1)].Name) + " ("
           + PunkteText(Punkte) + ")";
}
