#pragma once
// The triangle figure: world coordinates (centimetres at scale 1, y upward)
// mapped to device pixels of the context's figure canvas (y downward) at a whole number of
// centimetres per world unit, so the figure has the same physical size on
// screen and on paper. Draws sides and angle arcs and places the labels where
// they cover the fewest black pixels of the figure.

#include "platform/Gleitkommafehler.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "output/Ausgabe.h"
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

inline constexpr TFenster Fenster = {0.0L, 10.0L, 0.0L, 10.0L, 0.5L, 0.5L};

// The largest whole number of centimetres per world unit at which the world
// window fits a picture of that size at Figur's resolution; at least 1.
TMassstab BerechneMassstab(const TCanvas& Figur, int BildBreite, int BildHoehe);

// World to device and back, at the pixels per inch of K's figure canvas (96
// without one), K's scale and K's offset.
int PixelX(const TAusgabe& K, long double X);
int PixelY(const TAusgabe& K, long double Y);
long double WeltX(const TAusgabe& K, int P);
long double WeltY(const TAusgabe& K, int P);

// Line widths in points: a side, and the thinner arcs, altitude and frames.
// A hairline of one printer pixel vanishes on a photocopy.
inline constexpr double SeitenPunkte = 0.4;
inline constexpr double HilfslinienPunkte = 0.3;
enum class TLinienart { Seite, Hilfslinie };

// The pen width in pixels of C for a line of Punkte points (at most 0.75):
// on paper its true width, at least one pixel; on screen the thinnest pen,
// one screen pixel, which the canvas widens with the device pixel ratio.
int Linienbreite(const TCanvas& C, double Punkte, bool Papier);

// Draws the side P-Q (an altitude as a Hilfslinie); while K.Sammeln only
// collects it into K.Figurlinien; gives its midpoint in
// world units. On paper the lowest point drawn is kept in K.GrafikUnterkante.
void ZeichneStrecke(TAusgabe& K, TPunkt P, TPunkt Q, long double& MitteX, long double& MitteY,
                    TLinienart Art = TLinienart::Seite);
// Draws the arc of radius R (world units) around S counter-clockwise from the
// ray towards P1 to the ray towards P2; gives the label point on the bisector
// at 0.8 R. Throws EGleitkommaFehler when P1 or P2 equals S or the angle is
// straight. While K.Sammeln only collects the arc into K.Figurboegen.
void ZeichneBogen(TAusgabe& K, TPunkt P1, TPunkt S, TPunkt P2, long double R, long double& MarkeX,
                  long double& MarkeY);

// A thin frame about a point around a label whose rectangle R (which keeps
// two pixels around the label) SchreibeMarke or PlatziereMarke gave, on K's
// figure canvas: a quantity still to compute, plain on a grey copy too.
void RahmeMarke(TAusgabe& K, const TRechteck& R);

// The canvas labels are built and drawn on: the figure's, else the lines'.
TCanvas& MarkenCanvas(TAusgabe& K);
// The labels' size in points: K's type size, smaller on a figure drawn
// reduced on paper, where the figure has less room between its lines, and
// K.Markenkleiner points less.
int Markengroesse(const TAusgabe& K);

// Draws the label Name bold in Farbe centred at world (X, Y); R := its rectangle.
void SchreibeMarke(TAusgabe& K, const std::string& Name, TRechteck& R, TFarbe Farbe, long double X, long double Y);
// The same for a label foil built on MarkenCanvas(K).
void SchreibeMarke(TAusgabe& K, TFolie& F, TRechteck& R, TFarbe Farbe, long double X, long double Y);
// The label foil of a name at Groesse points, built on C: its Greek letter, or
// the marked-up text as it stands.
std::unique_ptr<TFolie> MarkenFolie(TCanvas& C, const std::string& Name, int Groesse);

// Searches a square spiral around world (X, Y) for the place where the label
// covers the fewest black pixels (stopping at the first free one), draws it
// there, X, Y := that place, R := its rectangle. Does nothing on paper or
// without a figure canvas.
void PlatziereMarke(TAusgabe& K, long double& X, long double& Y, const std::string& Name, TRechteck& R, TFarbe Farbe);
// The same for a label foil built on MarkenCanvas(K); the search may take it
// as far as its own size, for a wide label (a value written at its name).
void PlatziereMarke(TAusgabe& K, long double& X, long double& Y, TFolie& F, TRechteck& R, TFarbe Farbe);

// The search of PlatziereMarke on its own, on Bild (null: everything is
// white): the window of half extents HB, HH walks N turns of the spiral
// around (PX, PY); BestX, BestY := the top-left corner of the first free or
// else the first least covered position.
void SucheMarkenplatz(const TCanvas* Bild, int PX, int PY, int HB, int HH, int N, int& BestX, int& BestY);

// Black pixels of Bild in the closed rectangle; 0 when it is empty or Bild null.
int ZaehleSchwarz(const TCanvas* Bild, int X1, int Y1, int X2, int Y2);
// Moves the closed rectangle by (SchrittX, SchrittY) and brings Kosten, its
// black-pixel count, up to date; a single-pixel step reads only the leaving
// and the entering line.
void SchiebeRahmen(const TCanvas* Bild, int& Kosten, int& X1, int& Y1, int& X2, int& Y2, int SchrittX, int SchrittY);

// The figure collected in K: each line once (a line lying on a longer one is
// part of it and not drawn again), each arc once, and beside every side
// anchor that lies on a longer line (a part of it) a dimension line on its
// outer side with a tick at each end, where its label is planned.
void ZeichneFigur(TAusgabe& K);
// Marks the rectangle R of a text drawn in the figure as taken, with the
// room a label keeps around itself, so that labels planned later stand as
// far from it as from each other.
void BelegeKasten(TAusgabe& K, const TRechteck& R);
// Half extents in pixels of C of the box of label foil F, with the room that
// keeps it clear of what is next to it.
std::pair<int, int> MarkenHalbmasse(TCanvas& C, const TFolie& F);
// The same for a right angle's dot of Punkte points: the dot itself, about
// a seventh of the type size across, not its line's height.
std::pair<int, int> PunktHalbmasse(const TCanvas& C, int Punkte);
// Plans the places of K's anchors, whose label boxes have the half extents
// Halbmasse (pixels of MarkenCanvas(K), one pair per anchor), into K.Marken:
// parts first (each in a gap of its dimension line, whose pieces join
// K.Figurlinien), then angles, corners and sides.
void PlaneFigurmarken(TAusgabe& K, const std::vector<std::pair<int, int>>& Halbmasse);
// Draws the planned pieces of the dimension lines.
void ZeichneMasslinien(TAusgabe& K);
// The pixel rectangle of a planned label on K's figure canvas.
TRechteck MarkenRechteck(const TAusgabe& K, const TGeplanteMarke& M);
// Draws F at the planned label M in Farbe, framed when Rahmen (a quantity
// still to compute); R := its pixel rectangle.
void ZeichneGeplanteMarke(TAusgabe& K, TFolie& F, const TGeplanteMarke& M, TFarbe Farbe, bool Rahmen, TRechteck& R);
