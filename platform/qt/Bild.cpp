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

void TBild::SetzeAnzeigefaktor(qreal Neu)
{
    if (Folgen || Neu <= 0 || Neu > 1 || Neu == Faktor)
        return;
    Faktor = Neu;
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
}

QSize TBild::sizeHint() const
{
    return Folgen ? Groesse : Anzeigegroesse().toSize();
}

QSizeF TBild::Einheit() const
{
    if (Faktor == 1.0 || Inhalt.isNull())
        return {1.0 / Verhaeltnis, 1.0 / Verhaeltnis};
    const QSizeF A = Anzeigegroesse();
    return {A.width() / Inhalt.width(), A.height() / Inhalt.height()};
}

QSizeF TBild::Anzeigegroesse() const
{
    if (Folgen)
        return Bildgroesse;
    // Whole screen units, so the picture's edge meets the screen's pixels.
    return Faktor == 1.0 ? QSizeF(Groesse)
                         : QSizeF(std::floor(Groesse.width() * Faktor), std::floor(Groesse.height() * Faktor));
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
    const QSize Gezeigt = Anzeigegroesse().toSize();
    return QPoint(std::max(0, (width() - Gezeigt.width()) / 2), std::max(0, (height() - Gezeigt.height()) / 2));
}

QPoint TBild::WidgetPunkt(QPoint P) const
{
    const QSizeF E = Einheit();
    return (Versatz() + QPointF(P.x() * E.width(), P.y() * E.height())).toPoint();
}

QPoint TBild::Bildpunkt(QPointF WidgetOrt) const
{
    const QSizeF E = Einheit();
    const QPointF D = WidgetOrt - Versatz();
    const QPointF P(D.x() / E.width(), D.y() / E.height());
    return {static_cast<int>(std::floor(P.x())), static_cast<int>(std::floor(P.y()))};
}

void TBild::paintEvent(QPaintEvent*)
{
    QPainter Maler(this);
    const QPointF Ecke = Versatz();
    const QSizeF E = Einheit();
    const QRectF Flaeche(Ecke, Faktor == 1.0 ? QSizeF(Inhalt.size()) / Verhaeltnis : Anzeigegroesse());
    const auto Bildschirmrechteck = [&](const QRect& R) {
        return QRectF(Ecke.x() + R.left() * E.width(), Ecke.y() + R.top() * E.height(), R.width() * E.width(),
            R.height() * E.height());
    };
    // White around a picture that keeps its size, also under the fraction of
    // a screen pixel its last row and column leave on a scaled screen (an
    // unpainted strip there shows as a dark line).
    if (Flaeche != QRectF(rect())) {
        QRegion Rand(rect());
        Rand -= Flaeche.toRect().adjusted(0, 0, -1, -1);
        for (const QRect& R : Rand)
            Maler.fillRect(R, Qt::white);
    }
    if (Faktor == 1.0) {
        Maler.drawImage(Ecke, Inhalt);
    } else {
        // Averaged down: thin lines and small text stay whole.
        Maler.setRenderHint(QPainter::SmoothPixmapTransform);
        Maler.drawImage(Flaeche, Inhalt);
    }
    if (!Hinweis.isEmpty()) {
        Maler.setPen(QPen(Qt::black, 1));
        Maler.drawRect(Bildschirmrechteck(Hinweis));
    }
    if (!Rahmen.isEmpty()) {
        Maler.setPen(QPen(Qt::black, 1, Qt::DashLine));
        const QRectF R = Bildschirmrechteck(Rahmen);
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
