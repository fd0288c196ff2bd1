/*
 * Turns drawing calls into two things a test can inspect, log entries and pixels in a row-by-row
 * buffer. MoveTo, LineTo and TextOut share the pen position Stift, so their order decides where
 * the next LineTo starts; Polyline neither reads nor moves it. Lines reach the buffer through
 * Linie and SetzePixel, which clips them at the edges.
 */
#include "tests/support/TestCanvas.h"

#include <cstdlib>
#include <sstream>

int AnzahlZeichen(const std::string& Text)
{
    int N = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped: "ä" is C3 A4, so only C3
    // counts.
    for (unsigned char C : Text)
        if ((C & 0xC0u) != 0x80u)
            ++N;
    return N;
}

// A negative size counts as 0 for the buffer, since the cast to size_t would otherwise make it
// huge.
TTestCanvas::TTestCanvas(int Breite, int Hoehe, int PPI)
    : BreiteWert(Breite), HoeheWert(Hoehe), PPIWert(PPI),
      Pixels(static_cast<size_t>(Breite > 0 ? Breite : 0) * static_cast<size_t>(Hoehe > 0 ? Hoehe : 0), clWeiss)
{
}

void TTestCanvas::SetzePixel(int X, int Y, TFarbe F)
{
    if (X >= 0 && Y >= 0 && X < BreiteWert && Y < HoeheWert)
        Pixels[static_cast<size_t>(Y) * static_cast<size_t>(BreiteWert) + static_cast<size_t>(X)] = F;
}

void TTestCanvas::Leeren()
{
    // Pen position, font and counters survive this.
    std::fill(Pixels.begin(), Pixels.end(), clWeiss);
    Protokoll.clear();
}

void TTestCanvas::MoveTo(int X, int Y)
{
    Stift = {X, Y};
    Protokoll.push_back("MoveTo " + std::to_string(X) + "," + std::to_string(Y));
}

void TTestCanvas::Linie(int X0, int Y0, int X1, int Y1)
{
    // Bresenham, end point excluded as on the original platform.
    const int DX = std::abs(X1 - X0), SX = X0 < X1 ? 1 : -1;
    const int DY = -std::abs(Y1 - Y0), SY = Y0 < Y1 ? 1 : -1;
    // From 0,0 to 3,1 the error starts at 3 - 1 = 2, and the pixels set are 0,0, 1,0 and 2,1.
    int Fehler = DX + DY;
    while (!(X0 == X1 && Y0 == Y1)) {
        SetzePixel(X0, Y0, clSchwarz);
        // Taken once, so both tests see the same error and one pass can step diagonally.
        const int E2 = 2 * Fehler;
        if (E2 >= DY) { Fehler += DY; X0 += SX; }
        if (E2 <= DX) { Fehler += DX; Y0 += SY; }
    }
}

void TTestCanvas::LineTo(int X, int Y)
{
    Protokoll.push_back("LineTo " + std::to_string(X) + "," + std::to_string(Y));
    // Must run before Stift moves, because it starts at the old position.
    Linie(Stift.X, Stift.Y, X, Y);
    Stift = {X, Y};
}

void TTestCanvas::Polyline(const std::vector<TPixelPunkt>& Punkte)
{
    std::ostringstream S;
    S << "Polyline";
    for (const auto& P : Punkte)
        S << ' ' << P.X << ',' << P.Y;
    Protokoll.push_back(S.str());
    // Starting at 1 means an empty list or a single point draws nothing.
    for (size_t I = 1; I < Punkte.size(); ++I)
        Linie(Punkte[I - 1].X, Punkte[I - 1].Y, Punkte[I].X, Punkte[I].Y);
}

void TTestCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    std::ostringstream S;
    S << "Arc " << X1 << ',' << Y1 << ' ' << X2 << ',' << Y2 << ' ' << X3 << ',' << Y3 << ' ' << X4 << ',' << Y4;
    Protokoll.push_back(S.str());
}

void TTestCanvas::TextOut(int X, int Y, const std::string& Text)
{
    std::ostringstream S;
    S << "TextOut " << X << ',' << Y << " '" << Text << "' " << Name << ' ' << Groesse;
    if (Stil & fsFett)
        S << " fett";
    if (Stil & fsKursiv)
        S << " kursiv";
    if (Stil & fsUnterstrichen)
        S << " unterstrichen";
    Protokoll.push_back(S.str());
    Stift = {X + TextWidth(Text), Y};
}

int TTestCanvas::TextWidth(const std::string& Text)
{
    return ZeichenBreite * AnzahlZeichen(Text);
}

void TTestCanvas::SetzeFontSize(int P)
{
    Groesse = P;
    ++FontSizeGesetzt;
}

void TTestCanvas::SetzeFontName(const std::string& N)
{
    Name = N;
    ++FontNameGesetzt;
}

TFarbe TTestCanvas::Pixel(int X, int Y) const
{
    // Without the X test, X = BreiteWert would read the first pixel of the next row.
    if (X < 0 || Y < 0 || X >= BreiteWert || Y >= HoeheWert)
        return clAusserhalb;
    return Pixels[static_cast<size_t>(Y) * static_cast<size_t>(BreiteWert) + static_cast<size_t>(X)];
}

void TTestCanvas::FuelleWeiss(int Links, int Oben, int Rechts, int Unten)
{
    // Rechts and Unten are exclusive.
    for (int Y = Oben; Y < Unten; ++Y)
        for (int X = Links; X < Rechts; ++X)
            SetzePixel(X, Y, clWeiss);
    Protokoll.push_back("FuelleWeiss " + std::to_string(Links) + "," + std::to_string(Oben) + " " +
                        std::to_string(Rechts) + "," + std::to_string(Unten));
}

void TTestCanvas::NeueSeite()
{
    Protokoll.push_back("NeueSeite");
}
