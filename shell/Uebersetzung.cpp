#include "shell/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LadeQtUebersetzung(const QLocale& Sprache)
{
    // Owned by the application: it must live as long as texts are translated.
    auto* Uebersetzer = new QTranslator(QCoreApplication::instance());
    if (!Uebersetzer->load(Sprache, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete Uebersetzer;
        return false;
    }
    QCoreApplication::installTranslator(Uebersetzer);
    return true;
}
