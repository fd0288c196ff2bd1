#pragma once
// The canvas over an HTML canvas element's 2D context, for the page.
// The page registers its canvas elements under numbers (Module.Leinwaende);
// this canvas draws on the one of its number in device pixels.
//
// Lines and arcs are set pixel by pixel without smoothing, as Qt draws them
// on paper, or smoothed through pixel centres where asked for (a figure on
// screen, as the desktop shows it); the copy for reading keeps the unsmoothed
// pixels either way, so that searches see a line where it runs. Text is
// drawn by the browser in Liberation Sans, the page's own font file, at the
// size in points the model asks for, at PixelsPerInch (96 times the screen's
// device pixel ratio). A label drawn without smoothing is set through a
// threshold, so that a label redrawn in another colour covers the old one.

#include "platform/Canvas.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TWebCanvas : public TCanvas {
public:
    // Papier: a printout whose pages the page collects (NeueSeite starts one).
    explicit TWebCanvas(int Nummer, bool Papier = false);

    // The element's size in device pixels and the resolution; the page calls
    // it after it sized the element. The picture is cleared white. A figure
    // shown smaller than its true size on a narrow screen reports a smaller
    // PPI, so that the model draws it smaller, while its text keeps the
    // screen's size (SchriftPPI, 0 for the same as PPI).
    void SetzeGroesse(int Breite, int Hoehe, int PPI, int SchriftPPI = 0);

    void MoveTo(int X, int Y) override { Stift = {X, Y}; }
    TPixelPunkt PenPos() const override { return Stift; }
    void LineTo(int X, int Y) override;
    void Polyline(const std::vector<TPixelPunkt>& Punkte) override;
    int PenBreite() const override { return StiftBreite; }
    void SetzePenBreite(int B) override { StiftBreite = B; }
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    int TextWidth(const std::string& Text) override;
    int TextHeight() override;
    int FontSize() const override { return Groesse; }
    void SetzeFontSize(int P) override { Groesse = P; }
    std::string FontName() const override { return Name; }
    void SetzeFontName(const std::string& N) override;
    unsigned FontStil() const override { return Stil; }
    void SetzeFontStil(unsigned S) override { Stil = S; }
    TFarbe FontFarbe() const override { return Farbe; }
    void SetzeFontFarbe(TFarbe F) override { Farbe = F; }
    int PixelsPerInch() const override { return PPI; }
    TFarbe Pixel(int X, int Y) const override;
    void FuelleWeiss(int Links, int Oben, int Rechts, int Unten) override;
    int Breite() const override { return BreiteWert; }
    int Hoehe() const override { return HoeheWert; }
    void SetzeTextGlaettung(bool An) override { Glatt = An; }
    // Smooth lines and arcs; off unless set.
    void SetzeLinienGlaettung(bool An) { LinienGlatt = An; }
    bool PixelSicht(TPixelSicht& S) const override;
    void NeueSeite() override;

    // The CSS font of the current settings, e.g. "bold 13.333px 'Liberation Sans'".
    std::string Schrift() const;

private:
    struct TMetrik {
        int Oberlaenge = 0;
        int Hoehe = 0;
    };
    const TMetrik& Metrik();
    // The pixels of a line from A to B in the pen's width, as squares.
    void Punkte(TPixelPunkt A, TPixelPunkt B);
    void Setze(int X, int Y);
    void Zeichnen(); // hands the collected squares to the element
    // The pen's width in device pixels.
    int Linienbreite() const;
    // Smoothed: the line through the points' pixel centres, stroked at once.
    void Ziehe(const std::vector<TPixelPunkt>& Punkte);
    // The copy for reading: a rectangle set to one word, a rectangle read back.
    void Faerben(int Links, int Oben, int Rechts, int Unten, std::uint32_t Wort);
    void Nachlesen(int X, int Y, int B, int H);
    static constexpr std::uint32_t Schwarz = 0xFF000000u, Weiss = 0xFFFFFFFFu;
    std::string Anzeigetext(const std::string& Text) const;

    int Nummer;
    int BreiteWert = 0;
    int HoeheWert = 0;
    int PPI = 96;
    int SchriftPPI = 96;
    TPixelPunkt Stift;
    int StiftBreite = 1;
    int Groesse = 10;
    std::string Name = "Liberation Sans";
    bool Symbol = false;
    unsigned Stil = fsNormal;
    TFarbe Farbe = clSchwarz;
    bool Glatt = true;
    bool LinienGlatt = false;
    // Squares (x, y, size) waiting to be drawn.
    std::vector<std::int32_t> Quadrate;
    // A copy of the element's pixels for the label search, read once when
    // first asked for and then kept by every drawing call.
    mutable std::vector<std::uint32_t> Kopie;
    mutable bool KopieGueltig = false;
    TMetrik Gemessen;
    bool Papier = false;
    std::map<std::string, std::map<std::string, int>> Breiten;
};
