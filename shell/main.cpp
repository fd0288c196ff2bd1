#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QMainWindow W;
    W.setWindowTitle(QString::fromUtf8("Dreiecke lösen"));
    W.show();
    return App.exec();
}
