#pragma once
// The triangle figure: world coordinates (centimetres at scale 1, y upward)
// mapped to device pixels of GrafikCanvas (y downward) at a whole number of
// centimetres per world unit, so the figure has the same physical size on
// screen and on paper. Draws sides and angle arcs and places the labels where
// they cover the fewest black pixels of the figure.

#include "platform/Gleitkommafehler.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Canvas.h"

class TFolie;

// A point of the figure in world units.
struct TPunkt {
    long double X = 0;
    long double Y = 0;
};

// Device rectangle; all four edges belong to it.
struct TRechteck {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
    friend bool operator==(const TRechteck&, const TRechteck&) = default;
};

// World window and the margins (cm) between the device origin and its
// left and top edges.
struct TFenster {
    long double XMin, XMax, YMin, YMax, RandX, RandY;
};

// Centimetres per world unit.
struct TMassstab {
    long double X, Y;
};

extern const TFenster Fenster;
// The figure's part of the output context (see output/Ausgabe.h): the scale
// of the exercise (TAufgabe keeps its own and sets this one) and its canvas.
extern TMassstab Massstab;
// The canvas the figure is drawn on (the figure picture, the printer while printing).
extern TCanvas* GrafikCanvas;
// While printing: the largest device y of a drawn segment's end point.
extern int GrafikUnterkante;
// Device pixels the figure is moved down on its surface (a sheet's head
// stands above it); 0 on screen and in a plain printout.
extern int GrafikVersatzY;

// Back to the start values: scale 1, no canvas, GrafikUnterkante and GrafikVersatzY 0.
void GrafikZuruecksetzen();

// The largest whole number of centimetres per world unit at which the world
// window fits a picture of that size at GrafikCanvas's resolution; at least 1.
void BerechneMassstab(int BildBreite, int BildHoehe);

// World to device and back, at the pixels per inch of GrafikCanvas.
int PixelX(long double X);
int PixelY(long double Y);
long double WeltX(int P);
long double WeltY(int P);

// Draws the side P-Q; gives its midpoint in world units.
void ZeichneStrecke(TPunkt P, TPunkt Q, long double& MitteX, long double& MitteY);
// Draws the arc of radius R (world units) around S counter-clockwise from the
// ray towards P1 to the ray towards P2; gives the label point on the bisector
// at 0.8 R. Throws EGleitkommaFehler when P1 or P2 equals S or the angle is straight.
void ZeichneBogen(TPunkt P1, TPunkt S, TPunkt P2, long double R, long double& MarkeX, long double& MarkeY);

// Draws the label Name bold in Farbe centred at world (X, Y); R := its rectangle.
void SchreibeMarke(const std::string& Name, TRechteck& R, TFarbe Farbe, long double X, long double Y);
// The same for a label foil built on AusgabeCanvas.
void SchreibeMarke(TFolie& F, TRechteck& R, TFarbe Farbe, long double X, long double Y);
// Searches a square spiral around world (X, Y) for the place where the label
// covers the fewest black pixels (stopping at the first free one), draws it
// there, X, Y := that place, R := its rectangle. Does nothing while printing.
// The label foil of a name: its Greek letter, or the marked-up text as it stands.
std::unique_ptr<TFolie> MarkenFolie(const std::string& Name);

void PlatziereMarke(long double& X, long double& Y, const std::string& Name, TRechteck& R, TFarbe Farbe);
// The same for a label foil built on AusgabeCanvas; the search may take it as
// far as its own size, for a wide label (a value written at its name).
void PlatziereMarke(long double& X, long double& Y, TFolie& F, TRechteck& R, TFarbe Farbe);

// The search of PlatziereMarke on its own: the window of half extents HB, HH
// walks N turns of the spiral around (PX, PY); BestX, BestY := the top-left
// corner of the first free or else the first least covered position.
void SucheMarkenplatz(int PX, int PY, int HB, int HH, int N, int& BestX, int& BestY);

// Black pixels of GrafikCanvas in the closed rectangle; 0 when it is empty.
int ZaehleSchwarz(int X1, int Y1, int X2, int Y2);
// Moves the closed rectangle by (SchrittX, SchrittY) and brings Kosten, its
// black-pixel count, up to date; a single-pixel step reads only the leaving
// and the entering line.
void SchiebeRahmen(int& Kosten, int& X1, int& Y1, int& X2, int& Y2, int SchrittX, int SchrittY);
