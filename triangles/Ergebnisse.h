#pragma once
// The short table at the end of an answer key: every sought quantity with
// the value its solution line shows, to mark a sheet by.

#include "output/Ausgabe.h"
#include "triangles/Groessen.h"
#include "triangles/Loesungsschritt.h"

#include <vector>

// "Ergebnisse:", then "a ≈ 8,6603 cm" for each of Gesucht, in that order, in
// columns as many as the page holds (at most four), row by row: the value of
// the last defined step that yields it, as its line writes it; a quantity no
// step yields is left out.
void SchreibeErgebnisse(TAusgabe& K, const std::vector<PGroesse>& Gesucht,
                        const std::vector<TLoesungsschritt>& Schritte);
