#pragma once
// Where the program turns to the user outside its window: message boxes, the
// browser, file and print dialogs, popup menus. Each is a function that the
// tests replace, so that no test waits for a dialog.

#include <QMessageBox>
#include <QString>

#include <functional>

class QMenu;
class QPoint;
class QPrintDialog;
class QUrl;
class QWidget;
class TArbeitsblattDialog;

// Shows a modal box with one OK button.
extern std::function<void(QMessageBox::Icon Art, const QString& Text)> Meldung;
// Opens a page in the user's browser; false when no browser could be started.
extern std::function<bool(const QUrl& Adresse)> OeffneUrl;
extern std::function<QString()> ProgrammOrdner;
// Opens the popup menu at a screen point without waiting for the choice.
extern std::function<void(QMenu* Menue, const QPoint& Ort)> MenueOeffnen;
// Shows the print dialog; true when the user confirmed it.
extern std::function<bool(QPrintDialog* Dialog)> DruckDialogZeigen;
// Asks for a file to save into; empty when the user cancelled.
extern std::function<QString(QWidget* Eltern, const QString& Titel, const QString& Vorschlag, const QString& Filter)>
    DateiWaehlen;
// Shows the worksheet dialog; true when the user confirmed it.
extern std::function<bool(TArbeitsblattDialog* Dialog)> ArbeitsblattDialogZeigen;
// Says what was written, with a button that opens Ordner (through OeffneUrl).
extern std::function<void(const QString& Text, const QString& Ordner)> GeschriebenMelden;
