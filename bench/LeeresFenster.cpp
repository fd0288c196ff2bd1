// A bare Qt Widgets window of the main window's size that quits after its
// first paint: what starting any Qt program costs here, the yardstick for
// "dreiecke --beenden-nach-erstem-bild".
#include <QApplication>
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
    Fenster.show();
    return App.exec();
}
