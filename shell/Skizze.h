#pragma once
// The fixed drawing beside the calculator grid: a triangle with its angles
// and sides named as the grid names them.

#include "calculator/ReelleDreiecke.h"

#include <QImage>
#include <QLabel>
#include <QRectF>
#include <QString>

#include <vector>

constexpr int SkizzenGroesse = 350;

// A SkizzenGroesse x SkizzenGroesse picture: black lines on white, α at the
// lower left, β at the lower right, γ at the top; a on the right, b on the
// left, c at the bottom.
QImage ZeichneDreieckSkizze();

// The triangle of the grid's values, scaled into the same picture and
// labelled in the same places: c at the bottom, α left, β right. Any finite
// sides: they are scaled to the longest before anything is squared.
QImage ZeichneDreieck(const TDreieckWerte& W);

// Where ZeichneDreieck draws: the corners A, B, C, the radius of each arc and
// every label's box. No box crosses a side, an arc or another box.
struct TSkizzenMarke {
    QString Text;
    QRectF Kasten;
};
struct TSkizzenGeometrie {
    QPointF Ecke[3];
    double Radius[3];
    std::vector<TSkizzenMarke> Marken; // α, β, γ, a, b, c
};
TSkizzenGeometrie SkizzenGeometrie(const TDreieckWerte& W);
// The labels of G's corners and arcs, each on the first free place from the
// nearest on (the fixed sketch and the grid's triangle alike).
void PlaneSkizzenmarken(TSkizzenGeometrie& G);
// Draws G: sides, arcs and labels.
QImage ZeichneSkizze(const TSkizzenGeometrie& G);

// Image5: shows its picture as large as its place allows without distorting
// the triangle, centred.
class TSkizzenbild : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override;
};
