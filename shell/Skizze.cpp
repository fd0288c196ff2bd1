#include "shell/Skizze.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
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

// The triangle A B C with its arcs, the Greek names at the angles and the
// side names beside the sides; Radius and Abstand per vertex A, B, C.
QImage BeschriftetesDreieck(QPointF A, QPointF B, QPointF C, const double Radius[3], const double Abstand[3])
{
    QImage Bild(SkizzenGroesse, SkizzenGroesse, QImage::Format_RGB32);
    Bild.fill(Qt::white);
    QPainter Maler(&Bild);
    Maler.setRenderHint(QPainter::Antialiasing);
    Maler.setPen(QPen(Qt::black, 2));
    Maler.drawPolygon(QPolygonF({A, B, C}));

    Maler.setPen(QPen(Qt::black, 1.5));
    Winkelbogen(Maler, A, B, C, Radius[0]);
    Winkelbogen(Maler, B, C, A, Radius[1]);
    Winkelbogen(Maler, C, A, B, Radius[2]);

    QFont Schrift(QStringLiteral("Liberation Serif"));
    Schrift.setPixelSize(24);
    Schrift.setItalic(true);
    Maler.setFont(Schrift);
    Beschrifte(Maler, A, B, C, Abstand[0], QString::fromUtf8("α"));
    Beschrifte(Maler, B, C, A, Abstand[1], QString::fromUtf8("β"));
    Beschrifte(Maler, C, A, B, Abstand[2], QString::fromUtf8("γ"));
    Seite(Maler, B, C, A, 20, QStringLiteral("a"));
    Seite(Maler, A, C, B, 20, QStringLiteral("b"));
    Seite(Maler, A, B, C, 20, QStringLiteral("c"));
    return Bild;
}

} // namespace

QImage ZeichneDreieckSkizze()
{
    const double Radius[3] = {58, 62, 56}, Abstand[3] = {34, 40, 34};
    return BeschriftetesDreieck(QPointF(40, 295), QPointF(315, 295), QPointF(130, 55), Radius, Abstand);
}

QImage ZeichneDreieck(const TDreieckWerte& W)
{
    // c along the bottom from A to B, C above it; alpha from the three sides,
    // so that the figure is the triangle of the sides as shown.
    const double A = static_cast<double>(W.Seiten[0]), B = static_cast<double>(W.Seiten[1]),
                 C = static_cast<double>(W.Seiten[2]);
    const double CosAlpha = std::clamp((B * B + C * C - A * A) / (2 * B * C), -1.0, 1.0);
    const QPointF Welt[3] = {{0, 0}, {C, 0}, {B * CosAlpha, B * std::sqrt(1 - CosAlpha * CosAlpha)}};
    double Links = 0, Rechts = 0, Oben = 0;
    for (const QPointF& P : Welt) {
        Links = std::min(Links, P.x());
        Rechts = std::max(Rechts, P.x());
        Oben = std::max(Oben, P.y());
    }
    // Scaled into the picture with room for the labels, centred.
    const double Rand = 45, Platz = SkizzenGroesse - 2 * Rand;
    const double Faktor = Platz / std::max(Rechts - Links, Oben);
    const double X0 = Rand + (Platz - (Rechts - Links) * Faktor) / 2 - Links * Faktor;
    const double Y0 = SkizzenGroesse - Rand - (Platz - Oben * Faktor) / 2;
    QPointF Ecke[3];
    for (int K = 0; K < 3; ++K)
        Ecke[K] = QPointF(X0 + Welt[K].x() * Faktor, Y0 - Welt[K].y() * Faktor);

    const double Seite[3] = {A * Faktor, B * Faktor, C * Faktor};
    double Radius[3], Abstand[3];
    for (int K = 0; K < 3; ++K) {
        // The arc stays inside the shorter of the two sides at the vertex; a
        // narrow angle gets its name outside the arc, where there is room.
        const double Kuerzere = std::min(Seite[(K + 1) % 3], Seite[(K + 2) % 3]);
        Radius[K] = std::clamp(0.3 * Kuerzere, 10.0, 50.0);
        const double Winkel = static_cast<double>(W.Winkel[K]) / (W.Winkel[0] + W.Winkel[1] + W.Winkel[2]) * 180;
        Abstand[K] = Winkel < 40 ? Radius[K] + 16 : Radius[K] * 0.6;
    }
    return BeschriftetesDreieck(Ecke[0], Ecke[1], Ecke[2], Radius, Abstand);
}

void TSkizzenbild::paintEvent(QPaintEvent*)
{
    // Not QLabel's own painting, which would stretch the picture or leave it small.
    const QPixmap Bild = pixmap();
    if (Bild.isNull())
        return;
    QRect Ziel(QPoint(0, 0), Bild.size().scaled(contentsRect().size(), Qt::KeepAspectRatio));
    Ziel.moveCenter(contentsRect().center());
    QPainter Maler(this);
    Maler.setRenderHint(QPainter::SmoothPixmapTransform);
    Maler.drawPixmap(Ziel, Bild);
}
