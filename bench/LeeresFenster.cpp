// A bare Qt Widgets window of the main window's size with one text label
// that quits after its first paint: what starting any Qt program that shows
// text costs here (a font is loaded, a line laid out), the yardstick for
// "dreiecke --beenden-nach-erstem-bild".
#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

namespace {

class TLeeresFenster : public QWidget {
protected:
    void paintEvent(QPaintEvent* Ereignis) override
    {
        QWidget::paintEvent(Ereignis);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    TLeeresFenster Fenster;
    Fenster.resize(1030, 745);
    QLabel Text(QStringLiteral("Dreiecke lösen"), &Fenster);
    Text.move(10, 10);
    Fenster.show();
    return App.exec();
}
