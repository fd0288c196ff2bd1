#pragma once
// A canvas with fixed, font-independent metrics for tests:
//   - every character (code point) is ZeichenBreite = 8 pixels wide,
//   - the character cell is ZellenHoehe = 16 pixels high,
//   - whatever the font size, face or style.
// Both can be changed per test. Pixels live in a white buffer of Breite x Hoehe;
// LineTo and Polyline set the pixels of their lines black (Bresenham), text
// sets none. Every drawing call is appended to Protokoll as one readable line.

#include "platform/Canvas.h"

#include <string>
#include <vector>

class TTestCanvas : public TCanvas {
public:
    explicit TTestCanvas(int Breite = 200, int Hoehe = 100, int PPI = 96);

    int ZeichenBreite = 8;
    int ZellenHoehe = 16;
    std::vector<std::string> Protokoll;

    void SetzePixel(int X, int Y, TFarbe Farbe);
    void Leeren(); // all white, Protokoll cleared
    int SetzePPI(int PPI) { return PPIWert = PPI; }

    void MoveTo(int X, int Y) override;
    TPixelPunkt PenPos() const override { return Stift; }
    void LineTo(int X, int Y) override;
    void Polyline(const std::vector<TPixelPunkt>& Punkte) override;
    int PenBreite() const override { return StiftBreite; }
    void SetzePenBreite(int B) override { StiftBreite = B; }
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    int TextWidth(const std::string& Text) override;
    int TextHeight() override { return ZellenHoehe; }
    int FontSize() const override { return Groesse; }
    void SetzeFontSize(int P) override;
    std::string FontName() const override { return Name; }
    void SetzeFontName(const std::string& N) override;
    unsigned FontStil() const override { return Stil; }
    void SetzeFontStil(unsigned S) override { Stil = S; }
    TFarbe FontFarbe() const override { return Farbe; }
    void SetzeFontFarbe(TFarbe F) override { Farbe = F; }
    int PixelsPerInch() const override { return PPIWert; }
    TFarbe Pixel(int X, int Y) const override;
    void FuelleWeiss(int Links, int Oben, int Rechts, int Unten) override;
    int Breite() const override { return BreiteWert; }
    int Hoehe() const override { return HoeheWert; }
    void NeueSeite() override;
    bool PixelSicht(TPixelSicht& S) const override
    {
        S = {Pixels.data(), BreiteWert, BreiteWert, HoeheWert, 0xFFFFFFFFu};
        return true;
    }

    // Counters for font-state tests.
    int FontSizeGesetzt = 0;
    int FontNameGesetzt = 0;

private:
    void Linie(int X0, int Y0, int X1, int Y1);
    int BreiteWert, HoeheWert, PPIWert;
    std::vector<TFarbe> Pixels;
    TPixelPunkt Stift;
    int StiftBreite = 1;
    int Groesse = 8;
    std::string Name = "Liberation Sans";
    unsigned Stil = fsNormal;
    TFarbe Farbe = clSchwarz;
};

// Number of code points of a UTF-8 string.
int AnzahlZeichen(const std::string& Text);
