#include "shell/Druck.h"

#include "platform/qt/QtCanvas.h"
#include "triangles/Aufgabe.h"

#include <QPrinter>

#include <exception>
#include <string>

void DruckeAufgabe(TAufgabe& Aufgabe, QPrinter& Drucker)
{
    TQtCanvas Papier(&Drucker);
    if (!Papier.Beginnen()) {
        if (Drucker.outputFormat() == QPrinter::PdfFormat)
            throw EDruckFehler("Die Datei \"" + Drucker.outputFileName().toStdString()
                               + "\" kann nicht geschrieben werden.");
        throw EDruckFehler("Der Druck konnte nicht begonnen werden.");
    }
    try {
        Aufgabe.Drucke(Papier);
    } catch (const std::exception& Fehler) {
        Drucker.abort();
        Papier.Beenden();
        throw EDruckFehler(std::string("Der Druck wurde abgebrochen: ") + Fehler.what());
    }
    if (!Papier.Beenden())
        throw EDruckFehler("Der Druck konnte nicht abgeschlossen werden.");
}
