/*
 * Records a drawing while it happens and can paint it again later without the canvas. Each drawing
 * call turns its arguments and the real canvas's present pen, font and smoothing into a
 * TMalSchritt at the end of Schritte, then passes the same call on to Echt. Setters and queries
 * add no step, because a step carries the state it needs. LineTo, TextOut and FuelleWeiss share
 * Gezogen, which keeps repeated lines out of the record. Nachmalen has to walk the steps in
 * recorded order, since a white fill covers what was painted before it.
 */
#include "bench/Aufzeichnung.h"

#include "platform/Symbolschrift.h"
#include "platform/qt/QtCanvas.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

void TAufzeichnung::MoveTo(int X, int Y) { Echt.MoveTo(X, Y); }
TPixelPunkt TAufzeichnung::PenPos() const { return Echt.PenPos(); }
int TAufzeichnung::PenBreite() const { return Echt.PenBreite(); }
void TAufzeichnung::SetzePenBreite(int Breite) { Echt.SetzePenBreite(Breite); }
int TAufzeichnung::TextWidth(const std::string& Text) { return Echt.TextWidth(Text); }
int TAufzeichnung::TextHeight() { return Echt.TextHeight(); }
int TAufzeichnung::FontSize() const { return Echt.FontSize(); }
void TAufzeichnung::SetzeFontSize(int Punkte) { Echt.SetzeFontSize(Punkte); }
std::string TAufzeichnung::FontName() const { return Echt.FontName(); }
void TAufzeichnung::SetzeFontName(const std::string& Name) { Echt.SetzeFontName(Name); }
unsigned TAufzeichnung::FontStil() const { return Echt.FontStil(); }
void TAufzeichnung::SetzeFontStil(unsigned Stil) { Echt.SetzeFontStil(Stil); }
TFarbe TAufzeichnung::FontFarbe() const { return Echt.FontFarbe(); }
void TAufzeichnung::SetzeFontFarbe(TFarbe Farbe) { Echt.SetzeFontFarbe(Farbe); }
int TAufzeichnung::PixelsPerInch() const { return Echt.PixelsPerInch(); }
TFarbe TAufzeichnung::Pixel(int X, int Y) const { return Echt.Pixel(X, Y); }
int TAufzeichnung::Breite() const { return Echt.Breite(); }
int TAufzeichnung::Hoehe() const { return Echt.Hoehe(); }
int TAufzeichnung::ZaehleSchwarzeImRechteck(int Links, int Oben, int Rechts, int Unten) const
{
    return Echt.ZaehleSchwarzeImRechteck(Links, Oben, Rechts, Unten);
}
bool TAufzeichnung::PixelSicht(TPixelSicht& S) const { return Echt.PixelSicht(S); }

// TextOut needs the setting for the font's style strategy, so a copy is kept here besides the one
// in the real canvas.
void TAufzeichnung::SetzeTextGlaettung(bool An)
{
    Glatt = An;
    Echt.SetzeTextGlaettung(An);
}

// A pen of width 1 gives 0 on a picture with ratio 1, but 2 on a picture with ratio 2; a pen of
// width 3 stays 3 on both.
int TAufzeichnung::Linienstift() const
{
    // As the canvas: the thinnest pen is one screen pixel, 0 for the painter.
    const int B = Echt.PenBreite() <= 1 ? static_cast<int>(std::lround(Bild.devicePixelRatio())) : Echt.PenBreite();
    return B > 1 ? B : 0;
}

void TAufzeichnung::LineTo(int X, int Y)
{
    // The line starts at the real canvas's pen position, so it is read before the call is passed
    // on at the end.
    const TPixelPunkt A = Echt.PenPos(), B{X, Y};
    const int Stift = Linienstift();
    // Gezogen holds lines of one pen width only: the same line drawn with another pen covers other
    // pixels and must be noted again.
    if (Stift != GezogenStift) {
        Gezogen.clear();
        GezogenStift = Stift;
    }
    // The direction does not matter: a line from A to B counts as noted if B to A was. Even then
    // the call still reaches the real canvas, so that its own state follows.
    const bool Schon = std::any_of(Gezogen.begin(), Gezogen.end(), [&](const auto& L) {
        return (L.first == A && L.second == B) || (L.first == B && L.second == A);
    });
    if (!Schon) {
        Gezogen.emplace_back(A, B);
        TMalSchritt S(TMalSchritt::Linie);
        S.Strecke = QLine(A.X, A.Y, X, Y);
        S.Stift = Stift;
        S.Glatt = Echt.LinienGeglaettet();
        Schritte.push_back(std::move(S));
    }
    Echt.LineTo(X, Y);
}

void TAufzeichnung::Polyline(const std::vector<TPixelPunkt>& Punkte)
{
    // An empty list adds no step but is still passed on. Gezogen stays as it is, because a
    // polyline only adds black and cannot erase a noted line.
    if (!Punkte.empty()) {
        TMalSchritt S(TMalSchritt::Zug);
        for (const TPixelPunkt& P : Punkte)
            S.Punkte << QPoint(P.X, P.Y);
        S.Stift = Linienstift();
        S.Glatt = Echt.LinienGeglaettet();
        Schritte.push_back(std::move(S));
    }
    Echt.Polyline(Punkte);
}

void TAufzeichnung::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    // The canvas's own arithmetic, done here once so that the replay only draws.
    int L = std::min(X1, X2), R = std::max(X1, X2), O = std::min(Y1, Y2), U = std::max(Y1, Y2);
    const double CX = (L + R) / 2.0, CY = (O + U) / 2.0, RX = (R - L) / 2.0, RY = (U - O) / 2.0;
    // A box without width or height adds no step, which also keeps the angle's divisions away from
    // zero.
    if (RX > 0 && RY > 0) {
        // The minus sign turns the downward Y axis, so angles run counter-clockwise as drawArc
        // expects. In a box from 0 to 100, a start at (50, 0) gives 90 degrees and an end at (50,
        // 100) gives -90; the span of -180 becomes 180, stored as 1440 and 2880 sixteenths.
        const auto Winkel = [&](int X, int Y) {
            return std::atan2(-(Y - CY) / RY, (X - CX) / RX) * 180.0 / std::numbers::pi;
        };
        const double Start = Winkel(X3, Y3);
        double Spanne = Winkel(X4, Y4) - Start;
        // Equal start and end directions give a span of 0, which becomes 360: the whole ellipse.
        while (Spanne <= 0)
            Spanne += 360.0;
        while (Spanne > 360.0)
            Spanne -= 360.0;
        TMalSchritt S(TMalSchritt::Bogen);
        // QPainter's thin outline reaches one pixel past a rectangle's width, so a box from 0 to
        // 100 gets width 99.
        S.Rahmen = QRectF(L, O, R - L - 1, U - O - 1);
        S.Start = static_cast<int>(std::lround(Start * 16));
        S.Spanne = static_cast<int>(std::lround(Spanne * 16));
        S.Stift = Linienstift();
        S.Glatt = Echt.LinienGeglaettet();
        Schritte.push_back(std::move(S));
    }
    Echt.Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TAufzeichnung::TextOut(int X, int Y, const std::string& Text)
{
    // A text may cover earlier lines, so a line drawn again after it has to be noted again.
    Gezogen.clear();
    const bool Symbol = Echt.FontName() == "Symbol";
    QFont Schrift(Echt.Familie());
    // QFont accepts only point sizes above zero.
    Schrift.setPointSize(Echt.FontSize() > 0 ? Echt.FontSize() : 1);
    Schrift.setBold(Echt.FontStil() & fsFett);
    Schrift.setItalic(Echt.FontStil() & fsKursiv);
    Schrift.setUnderline(Echt.FontStil() & fsUnterstrichen);
    Schrift.setStyleStrategy(Glatt ? QFont::PreferDefault : QFont::NoAntialias);
    TMalSchritt S(TMalSchritt::Text);
    S.Schrift = Schrift;
    S.Farbe = AlsQColor(Echt.FontFarbe());
    S.Ort = QPoint(X, Y);
    S.Gesetzt = QStaticText(QString::fromStdString(Symbol ? SymbolText(Text) : Text));
    // Without this QStaticText would guess the format and could read a label with angle brackets
    // as markup.
    S.Gesetzt.setTextFormat(Qt::PlainText);
    // Laid out once, as the canvas keeps its laid-out texts.
    S.Gesetzt.prepare(QTransform(), Schrift);
    Schritte.push_back(std::move(S));
    Echt.TextOut(X, Y, Text);
}

void TAufzeichnung::FuelleWeiss(int Links, int Oben, int Rechts, int Unten)
{
    Gezogen.clear();
    if (Rechts > Links && Unten > Oben) {
        TMalSchritt S(TMalSchritt::Weiss);
        // Right and lower edges are excluded: Links 10 and Rechts 15 fill columns 10 to 14.
        S.Rechteck = QRect(Links, Oben, Rechts - Links, Unten - Oben);
        Schritte.push_back(std::move(S));
    }
    Echt.FuelleWeiss(Links, Oben, Rechts, Unten);
}

void Nachmalen(QImage& Bild, const std::vector<TMalSchritt>& Schritte)
{
    QPainter Maler(&Bild);
    // Qt scales a painter by the picture's ratio; the inverse scale cancels that, so coordinate
    // 100 of a step means device pixel 100 at ratio 2 as well.
    if (const qreal R = Bild.devicePixelRatio(); R != 1.0)
        Maler.setWorldTransform(QTransform::fromScale(1.0 / R, 1.0 / R));
    Maler.setRenderHint(QPainter::Antialiasing, false);
    Maler.setRenderHint(QPainter::TextAntialiasing, true);
    // No recorded width is negative, so -1 makes the first line step set its pen.
    int Stift = -1;
    bool TextStift = false;
    QColor Farbe;
    for (const TMalSchritt& S : Schritte) {
        if (S.Art == TMalSchritt::Linie || S.Art == TMalSchritt::Zug || S.Art == TMalSchritt::Bogen) {
            // Lines and texts share the painter's one pen. It is rebuilt only after a text or on a
            // new width, which keeps needless state changes out of the replay.
            if (TextStift || S.Stift != Stift) {
                QPen P(Qt::black);
                P.setWidth(S.Stift);
                P.setCapStyle(Qt::RoundCap);
                P.setJoinStyle(Qt::RoundJoin);
                Maler.setPen(P);
                Maler.setBrush(Qt::NoBrush);
                Stift = S.Stift;
                TextStift = false;
            }
        }
        // As the canvas: half a pixel for a smoothed pen of odd width.
        const double V = S.Glatt && (S.Stift <= 1 || S.Stift % 2 == 1) ? 0.5 : 0.0;
        if (S.Art != TMalSchritt::Weiss && S.Art != TMalSchritt::Text)
            Maler.setRenderHint(QPainter::Antialiasing, S.Glatt);
        switch (S.Art) {
        case TMalSchritt::Weiss:
            Maler.fillRect(S.Rechteck, Qt::white);
            break;
        case TMalSchritt::Linie:
            Maler.drawLine(QLineF(S.Strecke).translated(V, V));
            break;
        case TMalSchritt::Zug:
            Maler.drawPolyline(QPolygonF(S.Punkte).translated(V, V));
            break;
        case TMalSchritt::Bogen:
            Maler.drawArc(S.Rahmen.translated(V, V), S.Start, S.Spanne);
            break;
        case TMalSchritt::Text:
            if (Maler.font() != S.Schrift)
                Maler.setFont(S.Schrift);
            // Farbe describes the painter's pen only while TextStift is true; after a line step
            // the pen is black and has to be set again.
            if (!TextStift || Farbe != S.Farbe) {
                Maler.setPen(QPen(S.Farbe));
                Farbe = S.Farbe;
                TextStift = true;
            }
            Maler.drawStaticText(S.Ort, S.Gesetzt);
            break;
        }
    }
}
