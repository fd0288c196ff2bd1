#include "platform/qt/QtCanvas.h"

#include "platform/Symbolschrift.h"

#include <QImage>
#include <QPen>
#include <QPolygon>
#include <QPagedPaintDevice>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <numbers>

QColor AlsQColor(TFarbe F)
{
    return QColor(static_cast<int>(F & 0xFF), static_cast<int>((F >> 8) & 0xFF), static_cast<int>((F >> 16) & 0xFF));
}

TFarbe AlsFarbe(QRgb R)
{
    return FarbeRGB(static_cast<unsigned>(qRed(R)), static_cast<unsigned>(qGreen(R)), static_cast<unsigned>(qBlue(R)));
}

TQtCanvas::TQtCanvas(QImage& Bild) : BildZeiger(&Bild)
{
    SchriftGeaendert();
}

TQtCanvas::TQtCanvas(QPaintDevice* Geraet) : GeraetZeiger(Geraet)
{
    SchriftGeaendert();
}

TQtCanvas::~TQtCanvas()
{
    Beenden();
}

bool TQtCanvas::Beginnen()
{
    return Maler().isActive();
}

bool TQtCanvas::Beenden()
{
    if (Painter.isActive())
        return Painter.end();
    return true;
}

void TQtCanvas::GeraetGeaendert()
{
    Beenden();
    Aktuell = nullptr;
    Schriften.clear();
    AnzahlTexte = 0;
    SchriftGeaendert();
}

QPaintDevice* TQtCanvas::Geraet() const
{
    if (BildZeiger)
        return BildZeiger;
    return GeraetZeiger;
}

QPainter& TQtCanvas::Maler()
{
    if (!Painter.isActive() && Geraet() && !(BildZeiger && BildZeiger->isNull())) {
        Painter.begin(Geraet());
        // A painter on an image with a ratio works in screen units; the canvas
        // works in the image's pixels.
        if (const qreal R = Geraet()->devicePixelRatio(); R != 1.0)
            Painter.setWorldTransform(QTransform::fromScale(1.0 / R, 1.0 / R));
        // Smooth lines where asked for; Versatz keeps an upright one on its pixels.
        Painter.setRenderHint(QPainter::Antialiasing, LinienGlatt);
        Painter.setRenderHint(QPainter::TextAntialiasing, true);
        GesetzteLinienBreite.reset();
        GesetzteTextFarbe.reset();
        Gezogen.clear();
    }
    return Painter;
}

void TQtCanvas::SchriftGeaendert()
{
    // The default face, or the last real face while "Symbol" is emulated.
    if (Name != "Symbol")
        Schrift.setFamily(QString::fromStdString(Name));
    Schrift.setPointSize(Groesse > 0 ? Groesse : 1);
    Schrift.setBold(Stil & fsFett);
    Schrift.setItalic(Stil & fsKursiv);
    Schrift.setUnderline(Stil & fsUnterstrichen);
    Schrift.setStyleStrategy(Glatt ? QFont::PreferDefault : QFont::NoAntialias);

    const QString Familie = Schrift.family();
    for (const auto& D : Schriften)
        if (D->Groesse == Groesse && D->Stil == Stil && D->Glatt == Glatt && D->Familie == Familie) {
            Aktuell = D.get();
            return;
        }
    // A figure and its solution use a handful of sizes and styles.
    if (Schriften.size() >= 64) {
        Schriften.clear();
        AnzahlTexte = 0;
    }
    auto D = std::make_unique<TSchriftDaten>();
    D->Familie = Familie;
    D->Groesse = Groesse;
    D->Stil = Stil;
    D->Glatt = Glatt;
    D->Schrift = Schrift;
    Aktuell = D.get();
    Schriften.push_back(std::move(D));
}

const QFontMetrics& TQtCanvas::Metrik()
{
    std::optional<QFontMetrics>& M = Aktuell->Metrik;
    if (!M) {
        if (QPaintDevice* G = Geraet(); G && !(BildZeiger && BildZeiger->isNull()))
            M.emplace(Schrift, G);
        else
            M.emplace(Schrift);
    }
    return *M;
}

void TQtCanvas::Gezaehlt()
{
    // Labels and values of many exercises would otherwise pile up.
    if (++AnzahlTexte <= GrenzeTexte)
        return;
    for (const auto& D : Schriften)
        for (int K = 0; K < 2; ++K) {
            D->Breiten[K] = {};
            D->Texte[K] = {};
        }
    AnzahlTexte = 1;
}

int TQtCanvas::GemesseneBreite(const std::string& Text)
{
    auto& Breiten = Aktuell->Breiten[Symbol];
    if (auto I = Breiten.find(Text); I != Breiten.end())
        return I->second;
    const int B = Metrik().horizontalAdvance(Anzeigetext(Text));
    Gezaehlt();
    Aktuell->Breiten[Symbol].emplace(Text, B);
    return B;
}

const QStaticText& TQtCanvas::Gesetzt(const std::string& Text)
{
    auto& Texte = Aktuell->Texte[Symbol];
    if (auto I = Texte.find(Text); I != Texte.end())
        return I->second;
    QStaticText T(Anzeigetext(Text));
    T.setTextFormat(Qt::PlainText);
    Gezaehlt();
    return Aktuell->Texte[Symbol].emplace(Text, std::move(T)).first->second;
}

QString TQtCanvas::Anzeigetext(const std::string& Text) const
{
    return QString::fromStdString(Symbol ? SymbolText(Text) : Text);
}

void TQtCanvas::SetzeTextGlaettung(bool An)
{
    if (An == Glatt)
        return;
    Glatt = An;
    SchriftGeaendert();
}

void TQtCanvas::LinienStift()
{
    // The thinnest line is one pixel of the screen, not of the image: on a fine
    // screen it keeps its look. Wider pens come in image pixels already.
    const int Breite = StiftBreite <= 1 && BildZeiger
                           ? static_cast<int>(std::lround(BildZeiger->devicePixelRatio()))
                           : StiftBreite;
    const int Stiftbreite = Breite > 1 ? Breite : 0; // 0: exactly one pixel
    QPainter& P = Maler();
    if (GesetzteLinienBreite == Stiftbreite)
        return;
    QPen Stift(Qt::black);
    Stift.setWidth(Stiftbreite);
    Stift.setCapStyle(Qt::RoundCap);
    Stift.setJoinStyle(Qt::RoundJoin);
    P.setPen(Stift);
    P.setBrush(Qt::NoBrush);
    GesetzteLinienBreite = Stiftbreite;
    GesetzteTextFarbe.reset();
    Gezogen.clear();
}

void TQtCanvas::SetzeLinienGlaettung(bool An)
{
    if (An == LinienGlatt)
        return;
    LinienGlatt = An;
    if (Painter.isActive())
        Painter.setRenderHint(QPainter::Antialiasing, An);
}

double TQtCanvas::Versatz() const
{
    // A smoothed line of odd width through pixel centres covers whole pixels
    // where it runs upright or across, so those stay black.
    if (!LinienGlatt)
        return 0.0;
    const int B = GesetzteLinienBreite.value_or(0);
    return B <= 1 || B % 2 == 1 ? 0.5 : 0.0;
}

bool TQtCanvas::SchonGezogen(TPixelPunkt A, TPixelPunkt B)
{
    // On paper a line drawn twice is drawn darker; only an image's pixels stay.
    if (!BildZeiger)
        return false;
    for (const auto& [P, Q] : Gezogen)
        if ((P == A && Q == B) || (P == B && Q == A))
            return true;
    // A figure has a few dozen lines; past that, forgetting is only slower.
    if (Gezogen.size() >= 64)
        Gezogen.clear();
    Gezogen.emplace_back(A, B);
    return false;
}

void TQtCanvas::MoveTo(int X, int Y)
{
    Stift = {X, Y};
}

void TQtCanvas::LineTo(int X, int Y)
{
    LinienStift();
    if (!SchonGezogen(Stift, {X, Y})) {
        const double V = Versatz();
        Maler().drawLine(QPointF(Stift.X + V, Stift.Y + V), QPointF(X + V, Y + V));
    }
    Stift = {X, Y};
}

void TQtCanvas::Polyline(const std::vector<TPixelPunkt>& Punkte)
{
    if (Punkte.empty())
        return;
    LinienStift();
    const double V = Versatz();
    QPolygonF Zug;
    Zug.reserve(static_cast<qsizetype>(Punkte.size()));
    for (const auto& P : Punkte)
        Zug << QPointF(P.X + V, P.Y + V);
    Maler().drawPolyline(Zug);
}

void TQtCanvas::SetzePenBreite(int Breite)
{
    StiftBreite = Breite;
}

void TQtCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    if (X2 < X1)
        std::swap(X1, X2);
    if (Y2 < Y1)
        std::swap(Y1, Y2);
    const double CX = (X1 + X2) / 2.0, CY = (Y1 + Y2) / 2.0;
    const double RX = (X2 - X1) / 2.0, RY = (Y2 - Y1) / 2.0;
    if (RX <= 0 || RY <= 0)
        return;
    // Angles of the rays, counter-clockwise as seen on screen (y up), taken
    // as parameters of the ellipse so that an oval ends on the ray too.
    const auto Winkel = [&](int X, int Y) {
        return std::atan2(-(Y - CY) / RY, (X - CX) / RX) * 180.0 / std::numbers::pi;
    };
    const double Start = Winkel(X3, Y3);
    double Spanne = Winkel(X4, Y4) - Start;
    while (Spanne <= 0)
        Spanne += 360.0; // equal rays: the full ellipse
    while (Spanne > 360.0)
        Spanne -= 360.0;
    LinienStift();
    // The rectangle's right and bottom edges lie outside the ellipse.
    const double V = Versatz();
    Maler().drawArc(QRectF(X1 + V, Y1 + V, X2 - X1 - 1, Y2 - Y1 - 1), static_cast<int>(std::lround(Start * 16)),
                    static_cast<int>(std::lround(Spanne * 16)));
}

void TQtCanvas::TextOut(int X, int Y, const std::string& Text)
{
    Gezogen.clear();
    QPainter& P = Maler();
    if (P.isActive()) {
        if (P.font() != Schrift)
            P.setFont(Schrift);
        if (GesetzteTextFarbe != Farbe) {
            P.setPen(QPen(AlsQColor(Farbe)));
            GesetzteTextFarbe = Farbe;
            GesetzteLinienBreite.reset();
        }
        // The printer's engine would lay a static text out anew each time, and
        // a static text puts the underline elsewhere than drawText does.
        if (BildZeiger && !(Stil & fsUnterstrichen))
            P.drawStaticText(QPoint(X, Y), Gesetzt(Text));
        else
            P.drawText(QPoint(X, Y + Metrik().ascent()), Anzeigetext(Text));
    }
    Stift = {X + GemesseneBreite(Text), Y};
}

int TQtCanvas::TextWidth(const std::string& Text)
{
    return GemesseneBreite(Text);
}

int TQtCanvas::TextHeight()
{
    return Metrik().height();
}

void TQtCanvas::SetzeFontSize(int Punkte)
{
    if (Punkte == Groesse)
        return;
    Groesse = Punkte;
    SchriftGeaendert();
}

void TQtCanvas::SetzeFontName(const std::string& N)
{
    Name = N;
    Symbol = N == "Symbol";
    // "Symbol" keeps the real face, so switching to it and back changes no metrics.
    if (N != "Symbol" && QString::fromStdString(N) != Schrift.family())
        SchriftGeaendert();
}

void TQtCanvas::SetzeFontStil(unsigned S)
{
    if (S == Stil)
        return;
    Stil = S;
    SchriftGeaendert();
}

int TQtCanvas::PixelsPerInch() const
{
    if (const auto* Drucker = dynamic_cast<const QPrinter*>(GeraetZeiger))
        return Drucker->resolution();
    if (GeraetZeiger)
        return GeraetZeiger->logicalDpiX();
    if (BildZeiger && BildZeiger->dotsPerMeterX() > 0)
        return static_cast<int>(std::lround(BildZeiger->dotsPerMeterX() * 0.0254));
    return 96;
}

TFarbe TQtCanvas::Pixel(int X, int Y) const
{
    if (!BildZeiger || X < 0 || Y < 0 || X >= BildZeiger->width() || Y >= BildZeiger->height())
        return clAusserhalb;
    const QImage& B = *BildZeiger;
    switch (B.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return AlsFarbe(reinterpret_cast<const QRgb*>(B.constScanLine(Y))[X]);
    default:
        return AlsFarbe(B.pixel(X, Y));
    }
}

void TQtCanvas::FuelleWeiss(int Links, int Oben, int Rechts, int Unten)
{
    if (Rechts <= Links || Unten <= Oben)
        return;
    Gezogen.clear();
    QPainter& P = Maler();
    if (P.isActive())
        P.fillRect(QRect(Links, Oben, Rechts - Links, Unten - Oben), Qt::white);
}

int TQtCanvas::Breite() const
{
    if (BildZeiger)
        return BildZeiger->width();
    return GeraetZeiger ? GeraetZeiger->width() : 0;
}

int TQtCanvas::Hoehe() const
{
    if (BildZeiger)
        return BildZeiger->height();
    return GeraetZeiger ? GeraetZeiger->height() : 0;
}

void TQtCanvas::NeueSeite()
{
    auto* Seiten = dynamic_cast<QPagedPaintDevice*>(GeraetZeiger);
    if (!Seiten)
        return;
    Maler(); // a page must have begun before it can be ended
    if (Seiten->newPage())
        ++this->Seiten;
}

bool TQtCanvas::PixelSicht(TPixelSicht& S) const
{
    if (!BildZeiger || BildZeiger->isNull())
        return false;
    const QImage& B = *BildZeiger;
    const QImage::Format F = B.format();
    if (F != QImage::Format_RGB32 && F != QImage::Format_ARGB32 && F != QImage::Format_ARGB32_Premultiplied)
        return false;
    // The alpha byte plays no part in black.
    S = {reinterpret_cast<const std::uint32_t*>(B.constBits()), B.bytesPerLine() / 4, B.width(), B.height(),
         0x00FFFFFFu};
    return true;
}
