#pragma once
// The task a sheet sets, from what it asks for, so that the task and
// "Gesucht:" never disagree: "Berechne die Seite a.", "Berechne die Winkel α
// und β.", "Berechne die fehlenden Seiten und Winkel."

#include "triangles/Dreiecke.h"

#include <string>

// The task for the quantities of D still to compute, in the order in which
// "Gesucht:" lists them: by name with their kind (side, altitude, section,
// angle) where they are two, or up to three of one kind; more by their kinds.
std::string Aufgabentext(const TDreiecke& D);
