#pragma once
// A picture component: a white QImage at 96 pixels per inch times the
// screen's device pixel ratio, with that ratio set, so lines and text are
// drawn in the screen's own pixels and a centimetre stays a centimetre.
//
// The picture either keeps the size it was made with and stands centred in a
// widget that may grow (the figure), or follows the widget's size (the
// solution). A picture that keeps its size may be shown smaller, where the
// screen has no room for it (its owner says so beside it). Mouse presses are
// reported in picture pixels.

#include <QImage>
#include <QWidget>

#include <memory>

class TQtCanvas;

// A white picture of Breite x Hoehe screen units at 96 pixels per inch times
// Verhaeltnis, with that device pixel ratio, as the screen's pictures are:
// centimetre scales and point sizes come out as on the screen.
QImage BildschirmBild(int Breite, int Hoehe, qreal Verhaeltnis = 1.0);

class TBild : public QWidget {
    Q_OBJECT
public:
    // Breite x Hoehe in screen units (pixels at ratio 1): the picture's size
    // and the widget's minimum.
    TBild(int Breite, int Hoehe, QWidget* Eltern = nullptr);
    ~TBild() override;

    // The picture itself, in device pixels; the model draws on it through a canvas over it.
    QImage& Bild() { return Inhalt; }
    const QImage& Bild() const { return Inhalt; }

    // The canvas over the picture, made on first use and kept for the
    // picture's life. Call update() after drawing through it.
    TQtCanvas& Canvas();

    // Fills the whole picture white and repaints it.
    void Loeschen();

    // Device pixels per screen unit. Setting another ratio makes the picture
    // anew, white; its owner draws it again.
    qreal PixelVerhaeltnis() const { return Verhaeltnis; }
    void SetzePixelVerhaeltnis(qreal Neu);

    // Whether the picture follows the widget's size (made anew, white, on
    // every change) instead of keeping its own, centred.
    void SetzeGroesseFolgen(bool Folgen);

    // The share of its size a picture that keeps its size is shown at (1:
    // its own size; 0.75: three quarters, the widget's minimum too). The
    // picture stays as drawn, clicks and frames follow.
    qreal Anzeigefaktor() const { return Faktor; }
    void SetzeAnzeigefaktor(qreal Neu);
    // The picture's size on screen, in screen units.
    QSizeF Anzeigegroesse() const;

    // Where picture pixel P lies in the widget, and which picture pixel lies
    // under a widget point.
    QPoint WidgetPunkt(QPoint P) const;
    QPoint Bildpunkt(QPointF WidgetOrt) const;

    // A dashed frame around Rechteck (picture pixels) drawn over the picture,
    // not into it: the keyboard focus on a part of it. Empty: none.
    void SetzeFokusRahmen(const QRect& Rechteck);
    QRect FokusRahmen() const { return Rahmen; }
    // A solid frame around Rechteck (picture pixels), over the picture: what a
    // hint points at. Empty: none.
    void SetzeHinweisRahmen(const QRect& Rechteck);
    QRect HinweisRahmen() const { return Hinweis; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Gedrueckt(int X, int Y);
    // The picture was made anew (new size or ratio) and is white.
    void Neu();

protected:
    void paintEvent(QPaintEvent* Ereignis) override;
    void mousePressEvent(QMouseEvent* Ereignis) override;
    void resizeEvent(QResizeEvent* Ereignis) override;

private:
    // Top left corner of the picture in the widget.
    QPointF Versatz() const;
    // Screen units per picture pixel, across and down.
    QSizeF Einheit() const;
    void NeuesBild(QSize Einheiten);

    QSize Groesse;
    QSize Bildgroesse;
    qreal Verhaeltnis = 1.0;
    qreal Faktor = 1.0;
    bool Folgen = false;
    QRect Rahmen;
    QRect Hinweis;
    QImage Inhalt;
    // Declared after the image: its painter ends before the image goes.
    std::unique_ptr<TQtCanvas> Leinwand;
};
