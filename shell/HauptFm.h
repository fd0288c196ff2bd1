#pragma once
// The main window: the exercise page "Aufgaben" and the calculator page
// "Fehlende Größen" in a tab widget, and the settings of the last run.
// Components carry their names as objectName.

#include <QIcon>
#include <QSize>
#include <QWidget>

class QScrollArea;
class QTabWidget;
class TAufgabenseite;
class TRechnerseite;

// The program's icon (the window's and every dialog's).
QIcon ProgrammSymbol();

// The window's size at a first start, where the screen has room for it.
constexpr int StartBreite = 1100, StartHoehe = 800;

class THauptForm : public QWidget {
    Q_OBJECT
public:
    explicit THauptForm(QWidget* Eltern = nullptr);
    ~THauptForm() override;

    TAufgabenseite& Aufgaben();
    // The calculator page, built when first asked for (or shown).
    TRechnerseite& Rechner();

    // Whether closing the window remembers its size, place and its pages' settings.
    bool EinstellungenMerken = true;

    // The smallest window in which neither page has to scroll, the figure at
    // its size; the frame around the pages is measured, so ask once the
    // window has been shown.
    QSize GroesseOhneRollen();

    QTabWidget* PageControl1 = nullptr;
    // Each page scrolls its components when the window is smaller than they need.
    QScrollArea* AufgabenSA = nullptr;
    QScrollArea* FehlendeGroessenSA = nullptr;

protected:
    void closeEvent(QCloseEvent* Ereignis) override;

private:
    // Size and place of the last run, then the pages' parts.
    void LeseEinstellungen();
    void SchreibeEinstellungen();
    TAufgabenseite* Aufgabenseite = nullptr;
    TRechnerseite* Rechnerseite = nullptr;
};
