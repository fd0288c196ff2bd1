/*
 * Shows local HTML pages in a text browser after turning their inline SVG figures into pictures.
 * Zeige sets the source, which makes the browser ask loadResource for the page; there the style
 * sheet is read, the figures are drawn into Bilder and the remaining HTML is adapted. When the
 * browser then meets an svg:<n> address, loadResource answers it from the same list. The list
 * therefore has to be filled by the page load before its pictures are requested.
 */
#include "shell/SaetzeFenster.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QUrl>

#include <cmath>

namespace {

QString LiesText(const QString& Datei)
{
    QFile F(Datei);
    // A file that cannot be opened counts as empty text: a missing style sheet leaves the figures
    // without its rules instead of stopping the page.
    if (!F.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(F.readAll());
}

// The rules "svg X { ... }" of the pages' style sheet as "X { ... }", for a
// <style> inside one figure.
QString FigurenStil(const QString& Stil)
{
    // The lookbehind tests for the closing brace without consuming it, so a rule directly after
    // another one still matches.
    static const QRegularExpression Regel(QStringLiteral("(?:^|(?<=\\}))\\s*svg\\s+([^{}]+)\\{([^}]*)\\}"));
    // The SVG renderer knows no "font:" shorthand: its parts one by one.
    static const QRegularExpression Schrift(QStringLiteral("font:\\s*(italic\\s+)?([0-9.]+px)\\s+([^;}]+)"));
    QString Ergebnis;
    for (auto I = Regel.globalMatch(Stil); I.hasNext();) {
        const auto T = I.next();
        QString Angaben = T.captured(2);
        // For example "svg .a { font: italic 18px Georgia; }" becomes ".a { font-size: 18px;
        // font-family: Georgia; font-style: italic; }".
        if (const auto F = Schrift.match(Angaben); F.hasMatch())
            Angaben.replace(F.capturedStart(), F.capturedLength(),
                QStringLiteral("font-size: %1; font-family: %2; font-style: %3")
                    .arg(F.captured(2), F.captured(3).trimmed(),
                        F.captured(1).isEmpty() ? QStringLiteral("normal") : QStringLiteral("italic")));
        Ergebnis += T.captured(1).trimmed() + QStringLiteral(" {") + Angaben + QStringLiteral("}\n");
    }
    return Ergebnis;
}

// Reads a plain number and rounds it: width="299.6" gives 300. A missing attribute or one with a
// unit, such as "100%", gives Sonst.
int Zahlattribut(const QString& Anfang, const char* Name, int Sonst)
{
    const QRegularExpression A(QStringLiteral("\\b%1=\"([0-9.]+)\"").arg(QLatin1String(Name)));
    const auto T = A.match(Anfang);
    return T.hasMatch() ? static_cast<int>(std::lround(T.captured(1).toDouble())) : Sonst;
}

// The blocks of the pages that a text browser does not know as blocks: a
// figure is a centred paragraph, a list entry's parts stand on lines of their own.
QString FuerTextBrowser(QString Html)
{
    Html.replace(QLatin1String("<figure>"), QLatin1String("<div align=\"center\">"));
    Html.replace(QLatin1String("</figure>"), QLatin1String("</div>"));
    Html.replace(QLatin1String("<figcaption>"), QLatin1String("<p align=\"center\">"));
    Html.replace(QLatin1String("</figcaption>"), QLatin1String("</p>"));
    // The tag is left open in the pattern so that spans with attributes match and keep them.
    Html.replace(QLatin1String("<span"), QLatin1String("<br><span"));
    return Html;
}

// A text browser that finds the drawn figures of the page it shows.
class TBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int Art, const QUrl& Adresse) override
    {
        if (Art == QTextDocument::ImageResource && Adresse.scheme() == QLatin1String("svg")) {
            const int Nr = Adresse.path().toInt();
            // Out-of-range numbers give an empty variant instead of reading past the list.
            return Nr >= 0 && Nr < Bilder.size() ? QVariant(Bilder[Nr]) : QVariant();
        }
        if (Art == QTextDocument::HtmlResource && Adresse.isLocalFile()) {
            const QString Datei = Adresse.toLocalFile();
            const QString Stil = LiesText(QFileInfo(Datei).dir().filePath(QStringLiteral("style.css")));
            // Numbering follows the list's size, so it must be empty for a new page to start again
            // at svg:0.
            Bilder.clear();
            // The figures are replaced first, so the tag changes of FuerTextBrowser never reach
            // the markup inside an SVG.
            return FuerTextBrowser(SvgAlsBilder(LiesText(Datei), Stil, devicePixelRatioF(), Bilder));
        }
        return QTextBrowser::loadResource(Art, Adresse);
    }

private:
    QList<QImage> Bilder;
};

} // namespace

QString SvgAlsBilder(const QString& Html, const QString& Stil, qreal Verhaeltnis, QList<QImage>& Bilder)
{
    // The lazy match ends at the nearest closing tag, which keeps neighbouring figures apart; the
    // dot option lets a figure span several lines.
    static const QRegularExpression Figur(
        QStringLiteral("<svg\\b([^>]*)>(.*?)</svg>"), QRegularExpression::DotMatchesEverythingOption);
    const QString Figurenstil = FigurenStil(Stil);
    QString Ergebnis;
    // End of the last figure copied; the text from here to the next figure is taken over
    // unchanged.
    qsizetype Bis = 0;
    for (auto I = Figur.globalMatch(Html); I.hasNext();) {
        const auto T = I.next();
        const QString Anfang = T.captured(1);
        const int Breite = Zahlattribut(Anfang, "width", 300);
        const int Hoehe = Zahlattribut(Anfang, "height", 200);
        // Inline SVG in HTML may omit the namespace, but the renderer reads the figure as
        // standalone XML and needs it.
        QString Svg = Anfang.contains(QLatin1String("xmlns="))
                          ? QStringLiteral("<svg")
                          : QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"");
        Svg += Anfang + QStringLiteral("><style type=\"text/css\">") + Figurenstil + QStringLiteral("</style>");
        Svg += T.captured(2) + QStringLiteral("</svg>");

        // Drawn in device pixels: 300 x 200 at a ratio of 1.5 gives 450 x 300, while the img tag
        // keeps 300 x 200.
        QImage Bild(QSize(static_cast<int>(std::lround(Breite * Verhaeltnis)),
                        static_cast<int>(std::lround(Hoehe * Verhaeltnis))),
            QImage::Format_ARGB32_Premultiplied);
        Bild.fill(Qt::white);
        QSvgRenderer Zeichner(Svg.toUtf8());
        QPainter Maler(&Bild);
        Maler.setRenderHint(QPainter::Antialiasing);
        Zeichner.render(&Maler);
        Maler.end();
        // Set only after painting, because a painter on an image with a ratio would scale its
        // coordinates by it.
        Bild.setDevicePixelRatio(Verhaeltnis);

        const QRegularExpression Beschriftung(QStringLiteral("aria-label=\"([^\"]*)\""));
        const QString Alt = Beschriftung.match(Anfang).captured(1);
        Ergebnis += Html.mid(Bis, T.capturedStart() - Bis);
        // The size before push_back is the index this picture is about to get. Alt is filled in
        // last, so a percent sign in it is not taken for a placeholder.
        Ergebnis += QStringLiteral("<img src=\"svg:%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
                        .arg(Bilder.size())
                        .arg(Breite)
                        .arg(Hoehe)
                        .arg(Alt);
        Bilder.push_back(Bild);
        Bis = T.capturedEnd();
    }
    Ergebnis += Html.mid(Bis);
    return Ergebnis;
}

TSaetzeFenster::TSaetzeFenster(QWidget* Eltern) : QWidget(Eltern, Qt::Window)
{
    setWindowTitle(QString::fromUtf8("Sätze am Dreieck"));
    if (Eltern)
        setWindowIcon(Eltern->windowIcon());
    resize(820, 700);
    Anzeige = new TBrowser(this);
    Anzeige->setObjectName(QStringLiteral("SaetzeBrowser"));
    Anzeige->setAccessibleName(QString::fromUtf8("Erläuterungen der Sätze"));
    Anzeige->setOpenLinks(true);
    // Links to other local pages open in this window and pass through loadResource as well;
    // external ones are not handed to the system.
    Anzeige->setOpenExternalLinks(false);
    auto* Rahmen = new QVBoxLayout(this);
    Rahmen->setContentsMargins(0, 0, 0, 0);
    Rahmen->addWidget(Anzeige);
}

void TSaetzeFenster::Zeige(const QString& Datei)
{
    Anzeige->setSource(QUrl::fromLocalFile(Datei));
    show();
    // show alone does not bring an already visible window to the front.
    raise();
    activateWindow();
}
