#pragma once
// The theorem pages in a window of the program, for when no browser can be
// started. The pages' figures are inline SVG, which a text browser cannot
// show: each is drawn into a picture at the screen's pixel ratio first.

#include <QString>
#include <QWidget>

class QTextBrowser;

class TSaetzeFenster : public QWidget {
    Q_OBJECT
public:
    // A window of its own; Eltern owns it.
    explicit TSaetzeFenster(QWidget* Eltern);

    // Shows the page (an HTML file) and brings the window to the front.
    void Zeige(const QString& Datei);

    QTextBrowser* Browser() const { return Anzeige; }

private:
    QTextBrowser* Anzeige = nullptr;
};

// The page's HTML with every inline <svg> replaced by an <img> whose address
// is svg:<n>; the pictures, drawn with the rules of Stil (the pages' style
// sheet) that apply inside figures, are appended to Bilder.
QString SvgAlsBilder(const QString& Html, const QString& Stil, qreal Verhaeltnis, QList<QImage>& Bilder);
