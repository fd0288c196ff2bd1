/*
 * Prints an exercise on a paged Qt device and reports failures as EDruckFehler. PdfDatei prepares
 * a PDF writer over a memory buffer and hands it to DruckeAufgabe, which begins the job, draws and
 * ends it.
 */
#include "shell/Druck.h"

#include "platform/qt/QtCanvas.h"
#include "shell/Export.h"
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
    // Null for a device that is no QPrinter, such as PdfDatei's writer; abort and outputFileName
    // need the printer.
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

QByteArray PdfDatei(TAufgabe& Aufgabe, const TExportOptionen& Optionen)
{
    // Drawn in memory, so that a failure leaves an existing file as it was;
    // no printer and no window are needed.
    QByteArray Pdf;
    {
        // The block destroys writer and buffer before Pdf, which they refer to, is returned.
        QBuffer Puffer(&Pdf);
        Puffer.open(QIODevice::WriteOnly);
        QPdfWriter Seiten(&Puffer);
        // Resolution and page must be set before DruckeAufgabe starts painting.
        Seiten.setResolution(Optionen.Aufloesung);
        Seiten.setPageLayout(Optionen.Seite);
        DruckeAufgabe(Aufgabe, Seiten);
    }
    return Pdf;
}
