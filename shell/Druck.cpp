#include "shell/Druck.h"

#include "platform/qt/QtCanvas.h"
#include "platform/qt/Speichern.h"
#include "triangles/Aufgabe.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include <exception>
#include <string>

void DruckeAufgabe(TAufgabe& Aufgabe, QPagedPaintDevice& Seiten)
{
    QPrinter* const Drucker = dynamic_cast<QPrinter*>(&Seiten);
    TQtCanvas Papier(&Seiten);
    if (!Papier.Beginnen()) {
        if (Drucker && Drucker->outputFormat() == QPrinter::PdfFormat)
            throw EDruckFehler("Die Datei „" + Drucker->outputFileName().toStdString()
                               + "“ kann nicht geschrieben werden.");
        throw EDruckFehler("Der Druck konnte nicht begonnen werden.");
    }
    try {
        Aufgabe.Drucke(Papier);
    } catch (const std::exception& Fehler) {
        if (Drucker)
            Drucker->abort();
        Papier.Beenden();
        throw EDruckFehler(std::string("Der Druck wurde abgebrochen: ") + Fehler.what());
    }
    if (!Papier.Beenden())
        throw EDruckFehler("Der Druck konnte nicht abgeschlossen werden.");
}

QPageLayout Druckseite()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

void DruckeAufgabeInPdf(TAufgabe& Aufgabe, const QByteArray& Pfad, const QPageLayout& Seite, int Aufloesung)
{
    // Before any drawing: a file that cannot be written is named at once.
    PruefeSpeicherziel(Pfad);
    QByteArray Pdf;
    {
        QBuffer Puffer(&Pdf);
        Puffer.open(QIODevice::WriteOnly);
        QPdfWriter Seiten(&Puffer);
        Seiten.setResolution(Aufloesung);
        Seiten.setPageLayout(Seite);
        DruckeAufgabe(Aufgabe, Seiten);
    }
    SpeichereDatei(Pfad, Pdf);
}
