// main() of the window and Qt-canvas tests: one QApplication, offscreen.
// Settings go to a folder of their own that goes with the run: a test never
// reads or writes the user's.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("DreieckeTest"));
    QApplication::setApplicationName(QStringLiteral("dreiecke-test"));
    QTemporaryDir Einstellungen;
    if (!Einstellungen.isValid())
        return 1;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Einstellungen.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Einstellungen.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
