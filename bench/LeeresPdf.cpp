// The smallest program that writes a PDF with one line of text through
// QPdfWriter: the yardstick for "dreiecke --pdf".
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    if (argc < 2)
        return 2;
    QPdfWriter Seiten(QString::fromLocal8Bit(argv[1]));
    QPainter Maler(&Seiten);
    Maler.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    Maler.drawText(1000, 1000, QStringLiteral("Gegeben:"));
    return Maler.end() ? 0 : 1;
}
