/*
 * Adds the origin (X0, Y0) to coordinates going to the canvas below and subtracts it from the pen
 * position coming back. Drawing is not clipped to the rectangle; only pixel reads check its
 * bounds.
 */
#include "platform/Ausschnitt.h"

TAusschnitt::TAusschnitt(TCanvas& U, int Links, int Oben, int Breite, int Hoehe, bool Z)
    : Unten(U), X0(Links), Y0(Oben), BreiteWert(Breite), HoeheWert(Hoehe), Zeichnen(Z)
{
}

void TAusschnitt::MoveTo(int X, int Y)
{
    Stift = {X, Y};
    if (Zeichnen)
        Unten.MoveTo(X0 + X, Y0 + Y);
}

TPixelPunkt TAusschnitt::PenPos() const
{
    // When drawing, the pen below decides: with X0 = 100, its X of 130 reads as 30.
    if (!Zeichnen)
        return Stift;
    const TPixelPunkt P = Unten.PenPos();
    return {P.X - X0, P.Y - Y0};
}

void TAusschnitt::LineTo(int X, int Y)
{
    Stift = {X, Y};
    if (Zeichnen)
        Unten.LineTo(X0 + X, Y0 + Y);
}

void TAusschnitt::Polyline(const std::vector<TPixelPunkt>& Punkte)
{
    if (!Zeichnen)
        return;
    std::vector<TPixelPunkt> Verschoben(Punkte);
    for (TPixelPunkt& P : Verschoben) {
        P.X += X0;
        P.Y += Y0;
    }
    Unten.Polyline(Verschoben);
}

void TAusschnitt::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    if (Zeichnen)
        Unten.Arc(X0 + X1, Y0 + Y1, X0 + X2, Y0 + Y2, X0 + X3, Y0 + Y3, X0 + X4, Y0 + Y4);
}

void TAusschnitt::TextOut(int X, int Y, const std::string& Text)
{
    // Advances by the measured width, so a measuring run's pen ends where drawn text would leave
    // it.
    Stift = {X + Unten.TextWidth(Text), Y};
    if (Zeichnen)
        Unten.TextOut(X0 + X, Y0 + Y, Text);
}

TFarbe TAusschnitt::Pixel(int X, int Y) const
{
    if (!Zeichnen || X < 0 || Y < 0 || X >= BreiteWert || Y >= HoeheWert)
        return clAusserhalb;
    return Unten.Pixel(X0 + X, Y0 + Y);
}

void TAusschnitt::FuelleWeiss(int Links, int Oben, int Rechts, int U)
{
    if (Zeichnen)
        Unten.FuelleWeiss(X0 + Links, Y0 + Oben, X0 + Rechts, Y0 + U);
}

void TAusschnitt::NeueSeite()
{
    ++SeitenWert;
    if (Zeichnen)
        Unten.NeueSeite();
    // Also when measuring, so both runs get the same room; X0 and the width stay.
    Y0 = 0;
    HoeheWert = Unten.Hoehe();
}
