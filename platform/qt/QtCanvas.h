#pragma once
// The canvas over a QImage (screen pictures, with pixels to read back) or
// any other paint device: a QPrinter or QPdfWriter between begin and end of
// a print job, an SVG generator. One QPainter is kept open across calls, because a
// figure is drawn with many small calls; Beenden() closes it (before the image
// is reallocated, or to finish a print job).
//
// On an image with a device pixel ratio the canvas still draws in the image's
// own pixels (at its dots per inch), and pens grow with the ratio.
//
// Lines are drawn in black without antialiasing, so that a search over the
// pixels can count those that are exactly RGB 0, 0, 0; with
// SetzeLinienGlaettung(true) smoothed, through pixel centres, so that an
// upright or level line still covers whole pixels. Text is drawn in the font colour,
// smoothed unless SetzeTextGlaettung(false). While the face is "Symbol",
// each character is mapped to its Unicode letter and drawn in the normal face.
//
// Formulas measure and draw the same short texts over and over, and shaping
// is what text costs: widths and, on an image, laid-out texts are kept per
// font state and text, in a cache that is emptied when it grows too large.

#include "platform/Canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <QStaticText>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QImage;
class QPaintDevice;

class TQtCanvas : public TCanvas {
public:
    // The image is owned by the caller and must outlive the canvas (or its
    // painter: call Beenden() before reassigning the image).
    explicit TQtCanvas(QImage& Bild);
    // Any other device, e.g. for a print job: the first drawing call begins
    // the job, Beenden() ends it. A paged device (printer, PDF) gets new pages.
    explicit TQtCanvas(QPaintDevice* Geraet);
    ~TQtCanvas() override;
    TQtCanvas(const TQtCanvas&) = delete;
    TQtCanvas& operator=(const TQtCanvas&) = delete;

    // Opens the painter now (for a printer: begins the job); false if the
    // device refuses, e.g. a PDF file that cannot be written.
    bool Beginnen();
    // Closes the painter; the next drawing call opens a new one. False if
    // closing failed (a print job that could not be finished).
    bool Beenden();
    // The image was made anew (size, resolution or ratio): the painter ends and
    // every measured text is forgotten; the font settings stay.
    void GeraetGeaendert();
    // The family used for drawing (also while the face reads "Symbol").
    QString Familie() const { return Schrift.family(); }

    void MoveTo(int X, int Y) override;
    TPixelPunkt PenPos() const override { return Stift; }
    void LineTo(int X, int Y) override;
    void Polyline(const std::vector<TPixelPunkt>& Punkte) override;
    int PenBreite() const override { return StiftBreite; }
    void SetzePenBreite(int Breite) override;
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    int TextWidth(const std::string& Text) override;
    int TextHeight() override;
    int FontSize() const override { return Groesse; }
    void SetzeFontSize(int Punkte) override;
    std::string FontName() const override { return Name; }
    void SetzeFontName(const std::string& N) override;
    unsigned FontStil() const override { return Stil; }
    void SetzeFontStil(unsigned S) override;
    TFarbe FontFarbe() const override { return Farbe; }
    void SetzeFontFarbe(TFarbe F) override { Farbe = F; }
    int PixelsPerInch() const override;
    TFarbe Pixel(int X, int Y) const override;
    void FuelleWeiss(int Links, int Oben, int Rechts, int Unten) override;
    int Breite() const override;
    int Hoehe() const override;
    void NeueSeite() override;
    void SetzeTextGlaettung(bool An) override;
    // Smooth lines and arcs (a figure on screen); off unless set.
    void SetzeLinienGlaettung(bool An);
    bool LinienGeglaettet() const { return LinienGlatt; }
    bool PixelSicht(TPixelSicht& S) const override;

    // Pages begun on a paged device: 1 and one per NeueSeite.
    int Seitenzahl() const { return Seiten; }
    // Texts held in the caches of all font states (for tests of the bound).
    size_t GespeicherteTexte() const { return AnzahlTexte; }
    // More texts than this empty the caches.
    static constexpr size_t GrenzeTexte = 2048;

private:
    // What one font state (family, size, style) knows about its texts; the
    // Symbol face shares the state of the real face, in maps of its own.
    struct TSchriftDaten {
        QString Familie;
        int Groesse = 0;
        unsigned Stil = 0;
        bool Glatt = true;
        QFont Schrift;
        std::optional<QFontMetrics> Metrik;
        std::unordered_map<std::string, int> Breiten[2];
        std::unordered_map<std::string, QStaticText> Texte[2];
    };

    QPaintDevice* Geraet() const;
    QPainter& Maler();
    const QFontMetrics& Metrik();
    QString Anzeigetext(const std::string& Text) const;
    int GemesseneBreite(const std::string& Text);
    const QStaticText& Gesetzt(const std::string& Text);
    void Gezaehlt();
    void LinienStift();
    void SchriftGeaendert();

    QImage* BildZeiger = nullptr;
    QPaintDevice* GeraetZeiger = nullptr;
    QPainter Painter;
    std::vector<std::unique_ptr<TSchriftDaten>> Schriften;
    TSchriftDaten* Aktuell = nullptr;
    size_t AnzahlTexte = 0;
    bool Symbol = false;
    QFont Schrift;
    std::string Name = "Liberation Sans";
    int Groesse = 8;
    unsigned Stil = fsNormal;
    bool Glatt = true;
    TFarbe Farbe = clSchwarz;
    int StiftBreite = 1;
    int Seiten = 1;
    TPixelPunkt Stift;
    // The painter's pen as last set here, so that the many short lines and
    // texts of a figure neither build nor compare a pen each: a black line
    // pen of that width (0: one pixel), or a text pen of that colour; neither
    // after the painter began.
    std::optional<int> GesetzteLinienBreite;
    std::optional<TFarbe> GesetzteTextFarbe;
    // Lines drawn on the image with the present pen since the last text or
    // fill: the triangles of a figure share sides, and a black line drawn again
    // over itself (either way round) changes no pixel of an image.
    std::vector<std::pair<TPixelPunkt, TPixelPunkt>> Gezogen;
    bool SchonGezogen(TPixelPunkt A, TPixelPunkt B);
    // Half a pixel for a pen of odd width, so it lies on whole pixels.
    double Versatz() const;
    bool LinienGlatt = false;
};

// TFarbe (0x00BBGGRR) to QColor and back.
QColor AlsQColor(TFarbe F);
TFarbe AlsFarbe(QRgb R);
