#include "shell/HauptFm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    THauptForm HauptForm;
    HauptForm.show();
    return App.exec();
}
