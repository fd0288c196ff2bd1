#include "shell/Skizze.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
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

namespace {

QFont Beschriftung()
{
    QFont Schrift(QStringLiteral("Liberation Serif"));
    Schrift.setPixelSize(24);
    Schrift.setItalic(true);
    return Schrift;
}

// Does the segment P-Q touch the box? Exactly: an end inside, or a crossing of an edge.
bool Beruehrt(const QRectF& Kasten, QPointF P, QPointF Q)
{
    if (Kasten.contains(P) || Kasten.contains(Q))
        return true;
    const QLineF Strecke(P, Q);
    const QLineF Kanten[4] = {{Kasten.topLeft(), Kasten.topRight()},
                              {Kasten.topRight(), Kasten.bottomRight()},
                              {Kasten.bottomRight(), Kasten.bottomLeft()},
                              {Kasten.bottomLeft(), Kasten.topLeft()}};
    for (const QLineF& Kante : Kanten)
        if (Strecke.intersects(Kante, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// The arc of the inner angle at Ecke between the rays to P and Q as the
// label rule sees it: 91 points along it, made once for all the boxes tried.
using TBogenpunkte = std::array<QPointF, 91>;
TBogenpunkte Bogenpunkte(QPointF Ecke, QPointF P, QPointF Q, double Radius)
{
    TBogenpunkte Punkte;
    const QPointF U = Normiert(P - Ecke), V = Normiert(Q - Ecke);
    for (int K = 0; K <= 90; ++K)
        Punkte[static_cast<std::size_t>(K)] = Ecke + Normiert(U * (90 - K) + V * K) * Radius;
    return Punkte;
}

// Does the box touch the arc?
bool BeruehrtBogen(const QRectF& Kasten, const TBogenpunkte& Bogen)
{
    return std::any_of(Bogen.begin(), Bogen.end(), [&](QPointF B) { return Kasten.contains(B); });
}

} // namespace

TSkizzenGeometrie SkizzenGeometrie(const TDreieckWerte& W)
{
    TSkizzenGeometrie G;
    // c along the bottom from A to B, C above it; alpha from the three sides,
    // so that the figure is the triangle of the sides as shown. The sides are
    // divided by the longest first (in long double): any finite side, and no
    // square overflows.
    const long double Laengste = std::max({W.Seiten[0], W.Seiten[1], W.Seiten[2]});
    const double A = static_cast<double>(W.Seiten[0] / Laengste), B = static_cast<double>(W.Seiten[1] / Laengste),
                 C = static_cast<double>(W.Seiten[2] / Laengste);
    double CosAlpha = (B * B + C * C - A * A) / (2 * B * C);
    if (!std::isfinite(CosAlpha))
        CosAlpha = 1;
    CosAlpha = std::clamp(CosAlpha, -1.0, 1.0);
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
    for (int K = 0; K < 3; ++K)
        G.Ecke[K] = QPointF(X0 + Welt[K].x() * Faktor, Y0 - Welt[K].y() * Faktor);

    const double Seite[3] = {A * Faktor, B * Faktor, C * Faktor};
    for (int K = 0; K < 3; ++K) {
        // The arc stays inside the shorter of the two sides at the vertex.
        const double Kuerzere = std::min(Seite[(K + 1) % 3], Seite[(K + 2) % 3]);
        G.Radius[K] = std::clamp(0.3 * Kuerzere, 10.0, 50.0);
    }

    // A label may touch no side, no arc, no label placed before it, and must
    // stay in the picture; each tries its places from the nearest on.
    const QFontMetricsF Masse(Beschriftung());
    const QRectF Bild(2, 2, SkizzenGroesse - 4, SkizzenGroesse - 4);
    TBogenpunkte Boegen[3];
    for (int K = 0; K < 3; ++K)
        Boegen[K] = Bogenpunkte(G.Ecke[K], G.Ecke[(K + 1) % 3], G.Ecke[(K + 2) % 3], G.Radius[K]);
    const auto Frei = [&](const QRectF& Kasten) {
        if (!Bild.contains(Kasten))
            return false;
        for (int K = 0; K < 3; ++K)
            if (Beruehrt(Kasten, G.Ecke[(K + 1) % 3], G.Ecke[(K + 2) % 3]) || BeruehrtBogen(Kasten, Boegen[K]))
                return false;
        for (const TSkizzenMarke& M : G.Marken)
            if (Kasten.intersects(M.Kasten))
                return false;
        return true;
    };
    // The text's line box and two pixels around it: the ink of an italic letter
    // stays inside. Measured once per label, not at every place tried.
    const double Hoehe = Masse.height() + 4;
    const auto Kasten = [&](QPointF Mitte, double Breite) {
        return QRectF(Mitte.x() - Breite / 2, Mitte.y() - Hoehe / 2, Breite, Hoehe);
    };
    const QString Griechisch[3] = {QString::fromUtf8("α"), QString::fromUtf8("β"), QString::fromUtf8("γ")};
    for (int K = 0; K < 3; ++K) {
        // Along the bisector: inside the arc, beyond it, or behind the vertex
        // (where neither side goes), each farther out until it is free.
        const QPointF E = G.Ecke[K];
        const QPointF H = Normiert(Normiert(G.Ecke[(K + 1) % 3] - E) + Normiert(G.Ecke[(K + 2) % 3] - E));
        std::vector<double> Orte;
        for (double D = 6; D <= G.Radius[K] + 40; D += 2)
            Orte.push_back(D);
        for (double D = 6; D <= 140; D += 2)
            Orte.push_back(-D);
        for (double D = G.Radius[K] + 42; D <= 240; D += 2)
            Orte.push_back(D);
        const double Breite = Masse.horizontalAdvance(Griechisch[K]) + 4;
        QRectF Gefunden = Kasten(E - H * 30, Breite);
        for (const double D : Orte)
            if (const QRectF R = Kasten(E + H * D, Breite); Frei(R)) {
                Gefunden = R;
                break;
            }
        G.Marken.push_back({Griechisch[K], Gefunden});
    }
    const QString Namen[3] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    for (int K = 0; K < 3; ++K) {
        // Beside the middle of the side, away from the opposite corner.
        const QPointF P = G.Ecke[(K + 1) % 3], Q = G.Ecke[(K + 2) % 3];
        const QPointF M = (P + Q) / 2;
        QPointF N = Normiert(QPointF(-(Q.y() - P.y()), Q.x() - P.x()));
        const QPointF ZuInnen = G.Ecke[K] - M;
        if (N.x() * ZuInnen.x() + N.y() * ZuInnen.y() > 0)
            N = -N;
        const double Breite = Masse.horizontalAdvance(Namen[K]) + 4;
        QRectF Gefunden = Kasten(M + N * 20, Breite);
        for (double D = 10; D <= 120; D += 2)
            if (const QRectF R = Kasten(M + N * D, Breite); Frei(R)) {
                Gefunden = R;
                break;
            }
        G.Marken.push_back({Namen[K], Gefunden});
    }
    return G;
}

QImage ZeichneDreieck(const TDreieckWerte& W)
{
    const TSkizzenGeometrie G = SkizzenGeometrie(W);
    QImage Bild(SkizzenGroesse, SkizzenGroesse, QImage::Format_RGB32);
    Bild.fill(Qt::white);
    QPainter Maler(&Bild);
    Maler.setRenderHint(QPainter::Antialiasing);
    Maler.setPen(QPen(Qt::black, 2));
    Maler.drawPolygon(QPolygonF({G.Ecke[0], G.Ecke[1], G.Ecke[2]}));
    Maler.setPen(QPen(Qt::black, 1.5));
    for (int K = 0; K < 3; ++K)
        Winkelbogen(Maler, G.Ecke[K], G.Ecke[(K + 1) % 3], G.Ecke[(K + 2) % 3], G.Radius[K]);
    Maler.setFont(Beschriftung());
    for (const TSkizzenMarke& M : G.Marken)
        Maler.drawText(M.Kasten, Qt::AlignCenter, M.Text);
    return Bild;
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
