#pragma once
// A rectangle of another canvas as a canvas of its own: what is drawn lands
// shifted into the rectangle, the size is the rectangle's, so that a sheet
// made for a page fills a half or a quarter of one. A new page continues on
// the next page of the canvas below, from its top, over its whole height.
// Without drawing (Zeichnen false) it only measures: text widths and fonts
// as below, nothing put on the page, new pages only counted.

#include "platform/Canvas.h"

class TAusschnitt : public TCanvas {
public:
    TAusschnitt(TCanvas& Unten, int Links, int Oben, int Breite, int Hoehe, bool Zeichnen = true);

    // Pages begun within it (1 and one per NeueSeite), and where its origin
    // now stands on the canvas below.
    int Seiten() const { return SeitenWert; }
    int Links() const { return X0; }
    int Oben() const { return Y0; }

    void MoveTo(int X, int Y) override;
    TPixelPunkt PenPos() const override;
    void LineTo(int X, int Y) override;
    void Polyline(const std::vector<TPixelPunkt>& Punkte) override;
    int PenBreite() const override { return Unten.PenBreite(); }
    void SetzePenBreite(int B) override { Unten.SetzePenBreite(B); }
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    int TextWidth(const std::string& Text) override { return Unten.TextWidth(Text); }
    int TextHeight() override { return Unten.TextHeight(); }
    int FontSize() const override { return Unten.FontSize(); }
    void SetzeFontSize(int P) override { Unten.SetzeFontSize(P); }
    std::string FontName() const override { return Unten.FontName(); }
    void SetzeFontName(const std::string& N) override { Unten.SetzeFontName(N); }
    unsigned FontStil() const override { return Unten.FontStil(); }
    void SetzeFontStil(unsigned S) override { Unten.SetzeFontStil(S); }
    TFarbe FontFarbe() const override { return Unten.FontFarbe(); }
    void SetzeFontFarbe(TFarbe F) override { Unten.SetzeFontFarbe(F); }
    int PixelsPerInch() const override { return Unten.PixelsPerInch(); }
    TFarbe Pixel(int X, int Y) const override;
    void FuelleWeiss(int Links, int Oben, int Rechts, int Unten) override;
    int Breite() const override { return BreiteWert; }
    int Hoehe() const override { return HoeheWert; }
    void NeueSeite() override;
    void SetzeTextGlaettung(bool An) override { Unten.SetzeTextGlaettung(An); }

private:
    TCanvas& Unten;
    int X0, Y0, BreiteWert, HoeheWert;
    bool Zeichnen;
    int SeitenWert = 1;
    // The pen, in the rectangle's coordinates (a measuring run moves none below).
    TPixelPunkt Stift;
};
