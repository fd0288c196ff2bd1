#pragma once
// The places of all labels of a figure, planned from its geometry before
// anything is drawn: for each label a list of candidate places around its
// anchor (beside a side on its outer side first, on the bisector of an angle
// at its arc, outside a corner), and the first one whose box hits no box
// placed before, no line, no arc and stays inside the picture is taken.
// World units (y upward) in double throughout, so the desktop and the
// browser get the same places for the same label sizes.

#include <optional>
#include <vector>

struct TOrt {
    double X = 0;
    double Y = 0;
};

// An upright box in world units; Oben > Unten.
struct TKasten {
    double Links = 0;
    double Unten = 0;
    double Rechts = 0;
    double Oben = 0;
};

struct TGeradenstueck {
    TOrt P, Q;
};

// The arc around S of radius R from the direction Von (radians,
// counter-clockwise from the x axis) over Weite radians counter-clockwise.
struct TKreisbogen {
    TOrt S;
    double R = 0;
    double Von = 0;
    double Weite = 0;
};

enum class TMarkenArt {
    Seite,  // beside the line P-Q, first on the side away from Innen
    Winkel, // at its arc Bogen
    Ecke,   // outside the corner P, in the widest gap between its lines
};

struct TMarkenwunsch {
    TMarkenArt Art = TMarkenArt::Seite;
    TOrt P, Q, Innen;
    TKreisbogen Bogen;
    // Half the label box's width and height.
    double HalbeBreite = 0;
    double HalbeHoehe = 0;
    // A place tried before all others.
    std::optional<TOrt> Vorzug;
    // A part's dimension line: its label is tried on it first, in a gap of
    // it; what stays of it keeps the labels after it away.
    std::optional<TGeradenstueck> Masslinie;
};

// What the labels must keep clear of, and the limits of the plan.
struct TMarkengelaende {
    std::vector<TGeradenstueck> Linien;
    std::vector<TKreisbogen> Boegen;
    // Boxes taken before (a scale written under the figure).
    std::vector<TKasten> Belegt;
    // Every label box stays inside it.
    TKasten Rahmen;
    // Room between a label and the line or arc it is placed at; one step
    // further out when a place is taken.
    double Luft = 0.08;
    double Schritt = 0.12;
    // The farthest a label of an angle stands from its arc; a label taller
    // than this gets 1.4 times its own height (a figure drawn reduced).
    double BogenNaehe = 0.6;
};

struct TMarkenort {
    TKasten Kasten;
    // False when no candidate was free: the first candidate is given.
    bool Frei = false;
    // The pieces of the dimension line left beside the label.
    std::vector<TGeradenstueck> Masslinie;
};

// One place for each wish, in order; each box keeps clear of those before it.
std::vector<TMarkenort> PlaneMarken(const TMarkengelaende& Gelaende, const std::vector<TMarkenwunsch>& Wuensche);

// The box of half extents HB, HH centred at M.
TKasten KastenUm(TOrt M, double HB, double HH);
// Closed boxes that share a point.
bool Ueberlappen(const TKasten& A, const TKasten& B);
bool SchneidetLinie(const TKasten& K, const TGeradenstueck& L);
// The parts of L outside K.
std::vector<TGeradenstueck> AusserhalbVon(const TGeradenstueck& L, const TKasten& K);
bool SchneidetBogen(const TKasten& K, const TKreisbogen& B);
// The least distance between the box and the arc (0 when they meet).
double AbstandZumBogen(const TKasten& K, const TKreisbogen& B);
