// The figure with its solution as a picture for a word processor: SVG
// (vector, through Qt's SVG generator) or PNG at 300 dots per inch.
#include "platform/qt/QtCanvas.h"
#include "shell/Export.h"
#include "triangles/Aufgabe.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSvgGenerator>

#include <QSize>
#include <QRect>

#include <cmath>

namespace {

// The picture's width in pixels at Dpi: an A4 page's within its margins, so
// that a word processor takes it at its true size.
int Bildbreite(int Dpi)
{
    return static_cast<int>(std::lround(Druckseite().paintRect(QPageLayout::Millimeter).width() / 25.4 * Dpi));
}

// A white image at Dpi, tall enough for figure and solution.
QImage Leinwand(int Dpi, int Hoehe)
{
    QImage Bild(Bildbreite(Dpi), Hoehe, QImage::Format_RGB32);
    Bild.setDotsPerMeterX(static_cast<int>(Dpi / 0.0254 + 0.5));
    Bild.setDotsPerMeterY(static_cast<int>(Dpi / 0.0254 + 0.5));
    Bild.fill(Qt::white);
    return Bild;
}

// The height figure and solution take at Dpi: drawn once at screen
// resolution on an image that is surely tall enough, down to the last line's
// lower edge, and a margin.
int Hoehe(TAufgabe& Aufgabe, int Dpi)
{
    QImage Bild = Leinwand(96, 30 * 96); // 30 inches: more than any solution needs
    TQtCanvas Canvas(Bild);
    const int Unten = Aufgabe.Drucke(Canvas);
    return (Unten + 96 / 2) * Dpi / 96;
}

} // namespace

QByteArray SvgDatei(TAufgabe& Aufgabe, const TExportOptionen&)
{
    QByteArray Daten;
    QBuffer Puffer(&Daten);
    Puffer.open(QIODevice::WriteOnly);
    const int Dpi = 96;
    const int H = Hoehe(Aufgabe, Dpi);
    QSvgGenerator Generator;
    Generator.setOutputDevice(&Puffer);
    Generator.setResolution(Dpi);
    Generator.setSize(QSize(Bildbreite(Dpi), H));
    Generator.setViewBox(QRect(0, 0, Bildbreite(Dpi), H));
    Generator.setTitle(QStringLiteral("Dreieck"));
    TQtCanvas Canvas(&Generator);
    Aufgabe.Drucke(Canvas);
    if (!Canvas.Beenden())
        throw EDruckFehler("Das Bild konnte nicht erzeugt werden.");
    return Daten;
}

QByteArray PngDatei(TAufgabe& Aufgabe, const TExportOptionen&)
{
    QImage Bild = Leinwand(PngAufloesung, Hoehe(Aufgabe, PngAufloesung));
    {
        TQtCanvas Canvas(Bild);
        Aufgabe.Drucke(Canvas);
    }
    QByteArray Daten;
    QBuffer Puffer(&Daten);
    Puffer.open(QIODevice::WriteOnly);
    if (!Bild.save(&Puffer, "PNG"))
        throw EDruckFehler("Das Bild konnte nicht erzeugt werden.");
    return Daten;
}
