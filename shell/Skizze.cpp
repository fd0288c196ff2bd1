#include "shell/Skizze.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

double Richtung(QPointF Von, QPointF Nach)
{
    // Degrees counter-clockwise on screen (y grows downward).
    return std::atan2(-(Nach.y() - Von.y()), Nach.x() - Von.x()) * 180.0 / std::numbers::pi;
}

QPointF Normiert(QPointF V)
{
    return V / std::hypot(V.x(), V.y());
}

// Text centred on Ort.
void Zentriert(QPainter& Maler, QPointF Ort, const QString& Text)
{
    Maler.drawText(QRectF(Ort.x() - 20, Ort.y() - 20, 40, 40), Qt::AlignCenter, Text);
}

// The arc of the inner angle at Ecke between the rays to P and Q.
void Winkelbogen(QPainter& Maler, QPointF Ecke, QPointF P, QPointF Q, double Radius)
{
    double Start = Richtung(Ecke, P);
    double Ende = Richtung(Ecke, Q);
    double Spanne = Ende - Start;
    while (Spanne > 180.0)
        Spanne -= 360.0;
    while (Spanne < -180.0)
        Spanne += 360.0;
    const QRectF Rahmen(Ecke.x() - Radius, Ecke.y() - Radius, 2 * Radius, 2 * Radius);
    Maler.drawArc(Rahmen, static_cast<int>(std::lround(Start * 16)), static_cast<int>(std::lround(Spanne * 16)));
}

// Text centred on the point a given distance from Ecke along the bisector.
void Beschrifte(QPainter& Maler, QPointF Ecke, QPointF P, QPointF Q, double Abstand, const QString& Text)
{
    const QPointF H = Normiert(Normiert(P - Ecke) + Normiert(Q - Ecke));
    Zentriert(Maler, Ecke + H * Abstand, Text);
}

// Text beside the middle of side P-Q, on the side away from Innen.
void Seite(QPainter& Maler, QPointF P, QPointF Q, QPointF Innen, double Abstand, const QString& Text)
{
    const QPointF M = (P + Q) / 2;
    QPointF N = Normiert(QPointF(-(Q.y() - P.y()), Q.x() - P.x()));
    const QPointF ZuInnen = Innen - M;
    if (N.x() * ZuInnen.x() + N.y() * ZuInnen.y() > 0)
        N = -N;
    Zentriert(Maler, M + N * Abstand, Text);
}

} // namespace

QImage ZeichneDreieckSkizze()
{
    QImage Bild(SkizzenGroesse, SkizzenGroesse, QImage::Format_RGB32);
    Bild.fill(Qt::white);
    QPainter Maler(&Bild);
    Maler.setRenderHint(QPainter::Antialiasing);
    Maler.setPen(QPen(Qt::black, 2));

    const QPointF A(40, 295);
    const QPointF B(315, 295);
    const QPointF C(130, 55);
    Maler.drawPolygon(QPolygonF({A, B, C}));

    Maler.setPen(QPen(Qt::black, 1.5));
    Winkelbogen(Maler, A, B, C, 58);
    Winkelbogen(Maler, B, C, A, 62);
    Winkelbogen(Maler, C, A, B, 56);

    QFont Schrift(QStringLiteral("Liberation Serif"));
    Schrift.setPixelSize(24);
    Schrift.setItalic(true);
    Maler.setFont(Schrift);
    Beschrifte(Maler, A, B, C, 34, QString::fromUtf8("α"));
    Beschrifte(Maler, B, C, A, 40, QString::fromUtf8("β"));
    Beschrifte(Maler, C, A, B, 34, QString::fromUtf8("γ"));
    Seite(Maler, B, C, A, 20, QStringLiteral("a"));
    Seite(Maler, A, C, B, 20, QStringLiteral("b"));
    Seite(Maler, A, B, C, 20, QStringLiteral("c"));
    return Bild;
}
