#pragma once
// The drawing surface that typesetting, output and figure drawing work on.
// The model sees only this interface; the window supplies a Qt implementation
// (QPainter over a QImage or a QPrinter) and the tests a recording one with
// fixed metrics.
//
// Coordinates are device pixels, x to the right, y downward.
// Text is UTF-8. While the face is "Symbol", each character of a string is a
// byte of the Symbol encoding (97 = alpha ...) and implementations draw and
// measure it as the corresponding Greek letter.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Colour as 0x00BBGGRR, so that black is exactly 0.
using TFarbe = std::uint32_t;

constexpr TFarbe FarbeRGB(unsigned R, unsigned G, unsigned B)
{
    return (R & 0xFFu) | ((G & 0xFFu) << 8) | ((B & 0xFFu) << 16);
}

constexpr TFarbe clSchwarz = FarbeRGB(0, 0, 0);
constexpr TFarbe clWeiss = FarbeRGB(255, 255, 255);
constexpr TFarbe clGruen = FarbeRGB(0, 128, 0);
constexpr TFarbe clRot = FarbeRGB(255, 0, 0);
// What a pixel outside the surface reads as: never black.
constexpr TFarbe clAusserhalb = 0xFFFFFFFFu;

// Font styles, combinable.
enum TSchriftStil : unsigned {
    fsNormal = 0,
    fsFett = 1,
    fsKursiv = 2,
    fsUnterstrichen = 4,
};

struct TPixelPunkt {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPixelPunkt&, const TPixelPunkt&) = default;
};

// Read access to a surface's pixels as 32-bit words, row after row; a pixel
// is black when (word & Maske) == 0.
struct TPixelSicht {
    const std::uint32_t* Erste = nullptr; // pixel (0, 0)
    std::ptrdiff_t Zeilenabstand = 0;     // words from one row to the next
    int Breite = 0;
    int Hoehe = 0;
    std::uint32_t Maske = 0xFFFFFFFFu;
};

// Black pixels of the view in the closed rectangle [Links, Rechts] x [Oben, Unten],
// clipped to the view.
inline int ZaehleSchwarze(const TPixelSicht& S, int Links, int Oben, int Rechts, int Unten)
{
    if (Links < 0)
        Links = 0;
    if (Oben < 0)
        Oben = 0;
    if (Rechts > S.Breite - 1)
        Rechts = S.Breite - 1;
    if (Unten > S.Hoehe - 1)
        Unten = S.Hoehe - 1;
    if (Rechts < Links || Unten < Oben)
        return 0;
    const std::uint32_t* Zeile = S.Erste + Oben * S.Zeilenabstand;
    int Anzahl = 0;
    for (int Y = Oben; Y <= Unten; ++Y, Zeile += S.Zeilenabstand)
        for (int X = Links; X <= Rechts; ++X)
            Anzahl += (Zeile[X] & S.Maske) == 0;
    return Anzahl;
}

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // Pen
    virtual void MoveTo(int X, int Y) = 0;
    virtual TPixelPunkt PenPos() const = 0;
    // Draws from the pen to (X, Y); the pen then stands there.
    virtual void LineTo(int X, int Y) = 0;
    // Open polyline through the points; the pen stays where it was.
    virtual void Polyline(const std::vector<TPixelPunkt>& Punkte) = 0;
    virtual int PenBreite() const = 0;
    virtual void SetzePenBreite(int Breite) = 0;

    // Elliptical arc inside the rectangle (X1, Y1)-(X2, Y2), from the ray
    // towards (X3, Y3) counter-clockwise to the ray towards (X4, Y4).
    virtual void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) = 0;

    // Text with the top-left corner of its character cell at (X, Y); the pen
    // then stands at (X + width, Y).
    virtual void TextOut(int X, int Y, const std::string& Text) = 0;
    virtual int TextWidth(const std::string& Text) = 0;
    // Height of the font's character cell.
    virtual int TextHeight() = 0;

    // Font
    virtual int FontSize() const = 0; // whole points
    virtual void SetzeFontSize(int Punkte) = 0;
    virtual std::string FontName() const = 0;
    virtual void SetzeFontName(const std::string& Name) = 0;
    virtual unsigned FontStil() const = 0;
    virtual void SetzeFontStil(unsigned Stil) = 0;
    virtual TFarbe FontFarbe() const = 0;
    virtual void SetzeFontFarbe(TFarbe Farbe) = 0;
    virtual int PixelsPerInch() const = 0;

    // Pixels; outside the surface a read gives clAusserhalb.
    virtual TFarbe Pixel(int X, int Y) const = 0;
    // Fills the closed-open rectangle [Links, Rechts) x [Oben, Unten) white.
    virtual void FuelleWeiss(int Links, int Oben, int Rechts, int Unten) = 0;

    // Size of the surface in pixels (a picture, or a printer page).
    virtual int Breite() const = 0;
    virtual int Hoehe() const = 0;
    // Starts a new page on a printer; other surfaces ignore it.
    virtual void NeueSeite() {}
    // Smoothed (antialiased) text edges; on by default. Labels switch it off
    // so that a label redrawn in another colour covers the old one exactly.
    virtual void SetzeTextGlaettung(bool) {}

    // Number of black pixels (colour exactly 0) in the closed rectangle
    // [Links, Rechts] x [Oben, Unten]; pixels outside the surface never count.
    // Surfaces with a pixel view are counted straight from it.
    virtual int ZaehleSchwarzeImRechteck(int Links, int Oben, int Rechts, int Unten) const
    {
        if (TPixelSicht S; PixelSicht(S))
            return ZaehleSchwarze(S, Links, Oben, Rechts, Unten);
        if (Links < 0)
            Links = 0;
        if (Oben < 0)
            Oben = 0;
        if (Rechts > Breite() - 1)
            Rechts = Breite() - 1;
        if (Unten > Hoehe() - 1)
            Unten = Hoehe() - 1;
        int Anzahl = 0;
        for (int Y = Oben; Y <= Unten; ++Y)
            for (int X = Links; X <= Rechts; ++X)
                if (Pixel(X, Y) == 0)
                    ++Anzahl;
        return Anzahl;
    }
    // Direct read access for the label search, which reads thousands of short
    // lines; valid until the next drawing call. False if the surface has none.
    virtual bool PixelSicht(TPixelSicht&) const { return false; }
};
