#include "platform/qt/Bild.h"

#include "platform/qt/QtCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// 96 pixels per inch at ratio 1, so centimetre scales and point sizes match the screen.
constexpr double PunkteProMeter = 96 / 0.0254;
} // namespace

QImage BildschirmBild(int Breite, int Hoehe, qreal Verhaeltnis)
{
    QImage Bild(static_cast<int>(std::lround(Breite * Verhaeltnis)), static_cast<int>(std::lround(Hoehe * Verhaeltnis)),
        QImage::Format_RGB32);
    const int Dichte = static_cast<int>(std::lround(PunkteProMeter * Verhaeltnis));
    Bild.setDotsPerMeterX(Dichte);
    Bild.setDotsPerMeterY(Dichte);
    Bild.setDevicePixelRatio(Verhaeltnis);
    Bild.fill(Qt::white);
    return Bild;
}

TBild::TBild(int Breite, int Hoehe, QWidget* Eltern)
    : QWidget(Eltern), Groesse(Breite, Hoehe), Verhaeltnis(devicePixelRatioF())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(Groesse);
    NeuesBild(Groesse);
    resize(Breite, Hoehe);
}

TBild::~TBild() = default;

void TBild::NeuesBild(QSize Einheiten)
{
    // The painter of the old picture ends before the picture goes.
    if (Leinwand)
        Leinwand->Beenden();
    Bildgroesse = Einheiten;
    Inhalt = BildschirmBild(Einheiten.width(), Einheiten.height(), Verhaeltnis);
    if (Leinwand)
        Leinwand->GeraetGeaendert();
    update();
}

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

void TBild::SetzePixelVerhaeltnis(qreal Neu)
{
    if (Neu <= 0 || Neu == Verhaeltnis)
        return;
    Verhaeltnis = Neu;
    NeuesBild(Bildgroesse);
    emit this->Neu();
}

void TBild::SetzeGroesseFolgen(bool F)
{
    Folgen = F;
    if (Folgen && size() != Bildgroesse) {
        NeuesBild(size());
        emit Neu();
    }
}

void TBild::resizeEvent(QResizeEvent*)
{
    if (Folgen && size() != Bildgroesse) {
        NeuesBild(size());
        emit Neu();
    }
}

QPointF TBild::Versatz() const
{
    // Whole screen units, so the picture's pixels meet the screen's.
    return QPoint(std::max(0, (width() - Bildgroesse.width()) / 2), std::max(0, (height() - Bildgroesse.height()) / 2));
}

QPoint TBild::WidgetPunkt(QPoint P) const
{
    return (Versatz() + QPointF(P) / Verhaeltnis).toPoint();
}

QPoint TBild::Bildpunkt(QPointF WidgetOrt) const
{
    const QPointF P = (WidgetOrt - Versatz()) * Verhaeltnis;
    return {static_cast<int>(std::floor(P.x())), static_cast<int>(std::floor(P.y()))};
}

void TBild::paintEvent(QPaintEvent*)
{
    QPainter Maler(this);
    const QPointF Ecke = Versatz();
    const QRectF Flaeche(Ecke, QSizeF(Inhalt.size()) / Verhaeltnis);
    // White around a picture that keeps its size, also under the fraction of
    // a screen pixel its last row and column leave on a scaled screen (an
    // unpainted strip there shows as a dark line).
    if (Flaeche != QRectF(rect())) {
        QRegion Rand(rect());
        Rand -= Flaeche.toRect().adjusted(0, 0, -1, -1);
        for (const QRect& R : Rand)
            Maler.fillRect(R, Qt::white);
    }
    Maler.drawImage(Ecke, Inhalt);
    if (!Hinweis.isEmpty()) {
        Maler.setPen(QPen(Qt::black, 1));
        Maler.drawRect(QRectF(Ecke + QPointF(Hinweis.topLeft()) / Verhaeltnis, QSizeF(Hinweis.size()) / Verhaeltnis));
    }
    if (!Rahmen.isEmpty()) {
        Maler.setPen(QPen(Qt::black, 1, Qt::DashLine));
        const QRectF R(Ecke + QPointF(Rahmen.topLeft()) / Verhaeltnis, QSizeF(Rahmen.size()) / Verhaeltnis);
        Maler.drawRect(R.adjusted(-3, -3, 3, 3));
    }
}

void TBild::SetzeHinweisRahmen(const QRect& Rechteck)
{
    if (Rechteck == Hinweis)
        return;
    Hinweis = Rechteck;
    update();
}

void TBild::SetzeFokusRahmen(const QRect& Rechteck)
{
    Rahmen = Rechteck;
    update();
}

void TBild::mousePressEvent(QMouseEvent* Ereignis)
{
    const QPoint P = Bildpunkt(Ereignis->position());
    emit Gedrueckt(P.x(), P.y());
}
