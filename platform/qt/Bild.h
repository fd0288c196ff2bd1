#pragma once
// A picture component: a white QImage of exactly the widget's size at 96
// pixels per inch, painted 1:1. Mouse presses are reported in picture pixels.

#include <QImage>
#include <QWidget>

#include <memory>

class TQtCanvas;

// A white picture of that size at 96 pixels per inch, as the screen's
// pictures are: centimetre scales and point sizes come out as on the screen.
QImage BildschirmBild(int Breite, int Hoehe);

class TBild : public QWidget {
    Q_OBJECT
public:
    TBild(int Breite, int Hoehe, QWidget* Eltern = nullptr);
    ~TBild() override;

    // The picture itself; the model draws on it through a canvas over it.
    QImage& Bild() { return Inhalt; }
    const QImage& Bild() const { return Inhalt; }

    // The canvas over the picture, made on first use and kept for the
    // picture's life. Call update() after drawing through it.
    TQtCanvas& Canvas();

    // Fills the whole picture white and repaints it.
    void Loeschen();

    QSize sizeHint() const override { return Inhalt.size(); }

signals:
    void Gedrueckt(int X, int Y);

protected:
    void paintEvent(QPaintEvent* Ereignis) override;
    void mousePressEvent(QMouseEvent* Ereignis) override;

private:
    QImage Inhalt;
    // Declared after the image: its painter ends before the image goes.
    std::unique_ptr<TQtCanvas> Leinwand;
};
