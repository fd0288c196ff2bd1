// Qt's own dialogs speak the desktop's language.
#include "shell/Uebersetzung.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(Uebersetzung, QtsDialogeSprechenDeutsch)
{
    if (!LadeQtUebersetzung(QLocale(QLocale::German, QLocale::Germany)))
        GTEST_SKIP() << "Qt's German translations are not installed (qt6-translations-l10n)";
    // The print dialog's button and the dialogs' standard buttons.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Drucken"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST(Uebersetzung, OhneUebersetzungBleibtEnglisch)
{
    EXPECT_FALSE(LadeQtUebersetzung(QLocale(QLocale::Swahili, QLocale::Kenya)));
}

} // namespace
