#include "platform/qt/Bild.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// 96 pixels per inch, so centimetre scales and point sizes match the screen.
constexpr int PunkteProMeter = 3780;
}

TBild::TBild(int Breite, int Hoehe, QWidget* Eltern)
    : QWidget(Eltern), Inhalt(Breite, Hoehe, QImage::Format_RGB32)
{
    Inhalt.setDotsPerMeterX(PunkteProMeter);
    Inhalt.setDotsPerMeterY(PunkteProMeter);
    Inhalt.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Breite, Hoehe);
}

void TBild::Loeschen()
{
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
