#pragma once
// The floor of a figure's draw: a canvas that passes every call on to a real
// Qt canvas and notes the painter calls that draw pixels (white fills, lines,
// polylines, arcs, texts) with their pens and fonts, already in the painter's
// terms; and the replay of those calls straight into a QPainter, nothing
// computed, on a picture of the same size.

#include "platform/Canvas.h"

#include <QFont>
#include <QImage>
#include <QLine>
#include <QPolygon>
#include <QRectF>
#include <QStaticText>

#include <string>
#include <vector>

class TQtCanvas;

struct TMalSchritt {
    enum TArt { Weiss, Linie, Zug, Bogen, Text } Art;
    explicit TMalSchritt(TArt A) : Art(A) {}
    QRect Rechteck;      // Weiss
    QLine Strecke;       // Linie
    QPolygon Punkte;     // Zug
    QRectF Rahmen;       // Bogen: the ellipse's rectangle
    int Start = 0;       // Bogen: in 1/16 degree
    int Spanne = 0;
    int Stift = 0;       // line pen width (0: one pixel)
    bool Glatt = false;  // Linie, Zug, Bogen: smoothed, through pixel centres
    QFont Schrift;       // Text
    QColor Farbe;        // Text
    QPoint Ort;          // Text: top-left of the static text
    QStaticText Gesetzt; // Text, laid out when recorded
};

class TAufzeichnung : public TCanvas {
public:
    TAufzeichnung(TQtCanvas& Echt, const QImage& Bild) : Echt(Echt), Bild(Bild) {}
    std::vector<TMalSchritt> Schritte;

    void MoveTo(int X, int Y) override;
    TPixelPunkt PenPos() const override;
    void LineTo(int X, int Y) override;
    void Polyline(const std::vector<TPixelPunkt>& Punkte) override;
    int PenBreite() const override;
    void SetzePenBreite(int Breite) override;
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    int TextWidth(const std::string& Text) override;
    int TextHeight() override;
    int FontSize() const override;
    void SetzeFontSize(int Punkte) override;
    std::string FontName() const override;
    void SetzeFontName(const std::string& Name) override;
    unsigned FontStil() const override;
    void SetzeFontStil(unsigned Stil) override;
    TFarbe FontFarbe() const override;
    void SetzeFontFarbe(TFarbe Farbe) override;
    int PixelsPerInch() const override;
    TFarbe Pixel(int X, int Y) const override;
    void FuelleWeiss(int Links, int Oben, int Rechts, int Unten) override;
    int Breite() const override;
    int Hoehe() const override;
    void SetzeTextGlaettung(bool An) override;
    int ZaehleSchwarzeImRechteck(int Links, int Oben, int Rechts, int Unten) const override;
    bool PixelSicht(TPixelSicht& S) const override;

private:
    int Linienstift() const;
    TQtCanvas& Echt;
    const QImage& Bild;
    bool Glatt = true;
    // Lines already noted with the present pen since the last text or fill:
    // the real canvas draws a line again over itself not at all.
    std::vector<std::pair<TPixelPunkt, TPixelPunkt>> Gezogen;
    int GezogenStift = -1;
};

// Replays the steps on Bild with one painter set up as the canvas sets up its own.
void Nachmalen(QImage& Bild, const std::vector<TMalSchritt>& Schritte);
