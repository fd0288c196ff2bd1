#pragma once
// A page of several exercises: its parts (a half or a quarter of the page,
// for sheets to cut apart or a test), and the head of a test.

#include "platform/Canvas.h"

#include <string>
#include <vector>

struct TSeitenteil {
    int Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
};

// The parts of a page of C's size for ProSeite exercises (1, 2 or 4; other
// numbers as 1), below a head that ends at Oben: one under the other for 2,
// two by two for 4, a gap of a centimetre between them.
std::vector<TSeitenteil> Seitenteile(const TCanvas& C, int ProSeite, int Oben = 0);

// The head of a test on C, from its top: the title, "Name: … Datum: …" and
// "Gesamt: <Summe> Punkte" (for a key, MitNamenszeile false: the title
// only with the sum). Answers where the head ends.
int DruckeTestkopf(TCanvas& C, const std::string& Titel, int Summe, bool MitNamenszeile);

// "Aufgabe 2: Allgemeines Dreieck (6 Punkte)": exercise Nr (from 1) of type Typ (from 1) of a test.
std::string Testaufgabentitel(int Nr, int Typ, int Punkte);
