#include "platform/qt/Bild.h"

#include "platform/qt/QtCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// 96 pixels per inch, so centimetre scales and point sizes match the screen.
constexpr int PunkteProMeter = 3780;
}

QImage BildschirmBild(int Breite, int Hoehe)
{
    QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
    Bild.setDotsPerMeterX(PunkteProMeter);
    Bild.setDotsPerMeterY(PunkteProMeter);
    Bild.fill(Qt::white);
    return Bild;
}

TBild::TBild(int Breite, int Hoehe, QWidget* Eltern) : QWidget(Eltern), Inhalt(BildschirmBild(Breite, Hoehe))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Breite, Hoehe);
}

TBild::~TBild() = default;

TQtCanvas& TBild::Canvas()
{
    if (!Leinwand)
        Leinwand = std::make_unique<TQtCanvas>(Inhalt);
    return *Leinwand;
}

void TBild::Loeschen()
{
    // Through the canvas once there is one: its painter stays open on the image.
    if (Leinwand)
        Leinwand->FuelleWeiss(0, 0, Inhalt.width(), Inhalt.height());
    else
        Inhalt.fill(Qt::white);
    update();
}

void TBild::paintEvent(QPaintEvent*)
{
    QPainter Maler(this);
    Maler.drawImage(0, 0, Inhalt);
}

void TBild::mousePressEvent(QMouseEvent* Ereignis)
{
    const QPoint P = Ereignis->position().toPoint();
    emit Gedrueckt(P.x(), P.y());
}
