/*
 * Gives every replaceable function object its standard behaviour, a lambda that hands the work to
 * Qt. The message boxes and dialogs hold the caller until they are closed, while the popup menu
 * returns at once. GeschriebenMelden opens the folder through the object OeffneUrl, so a
 * replacement put there takes effect here too.
 */
#include "shell/Rueckfragen.h"

#include "shell/ArbeitsblattDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QUrl>

namespace {

const QString Titel = QString::fromUtf8("Dreiecke lösen");

} // namespace

std::function<void(QMessageBox::Icon, const QString&)> Meldung = [](QMessageBox::Icon Art, const QString& Text) {
    // With no active window the parent is null and the box stands on its own.
    QMessageBox Box(Art, Titel, Text, QMessageBox::Ok, QApplication::activeWindow());
    Box.exec();
};

std::function<bool(const QUrl&)> OeffneUrl = [](const QUrl& Adresse) { return QDesktopServices::openUrl(Adresse); };

std::function<QString()> ProgrammOrdner = [] { return QCoreApplication::applicationDirPath(); };

// popup returns while the menu is still open, so Menue must outlive this call.
std::function<void(QMenu*, const QPoint&)> MenueOeffnen = [](QMenu* Menue, const QPoint& Ort) { Menue->popup(Ort); };

std::function<bool(QPrintDialog*)> DruckDialogZeigen = [](QPrintDialog* Dialog) {
    return Dialog->exec() == QDialog::Accepted;
};

std::function<QString(QWidget*, const QString&, const QString&, const QString&)> DateiWaehlen =
    [](QWidget* Eltern, const QString& Titel, const QString& Vorschlag, const QString& Filter) {
        return QFileDialog::getSaveFileName(Eltern, Titel, Vorschlag, Filter);
    };

std::function<bool(TArbeitsblattDialog*)> ArbeitsblattDialogZeigen = [](TArbeitsblattDialog* Dialog) {
    return Dialog->exec() == QDialog::Accepted;
};

std::function<void(const QString&, const QString&)> GeschriebenMelden = [](const QString& Text, const QString& Ordner) {
    QMessageBox Box(QMessageBox::Information, Titel, Text, QMessageBox::Ok, QApplication::activeWindow());
    QPushButton* Oeffnen = Box.addButton(QString::fromUtf8("Ordner öffnen"), QMessageBox::ActionRole);
    Box.exec();
    // Box owns the added button, so the comparison has to happen while Box still lives. OK or
    // closing the box opens nothing.
    if (Box.clickedButton() == Oeffnen)
        OeffneUrl(QUrl::fromLocalFile(Ordner));
};
