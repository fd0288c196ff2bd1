// The exercise page: drawing an exercise, the theorem menu on the figure,
// scrolling the solution and printing. The exercise itself does the work.

#include "shell/HauptFm.h"

#include "platform/qt/Bild.h"
#include "platform/qt/QtCanvas.h"
#include "shell/Druck.h"
#include "triangles/Aufgabe.h"

#include <QAction>
#include <QMenu>
#include <QPrintDialog>
#include <QScrollBar>

#include <exception>
#include <string>

void THauptForm::AufgabenseiteEinrichten()
{
    // The old exercise lets go of the pictures before the new one takes them.
    Aufgabe.reset();
    Aufgabe = std::make_unique<TAufgabe>(Image1->Canvas(), Image2->Canvas());
    Image1->update();
}

void THauptForm::LoesungsbildNeu()
{
    // The exercise takes the new page size from its picture.
    ZeigeLoesung();
}

void THauptForm::LoescheBild(TBild* Bild)
{
    Bild->Loeschen();
}

void THauptForm::ZeichnenButtonClick()
{
    try {
        // A number typed while the spin edit still has the focus counts too.
        Aufgabe->Starte(TypRG->ItemIndex(), BeispielNummer());
        LoesungNachfuehren();
    } catch (const std::exception& Fehler) {
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
    }
    Image1->update();
    Image2->update();
}

void THauptForm::Image2MouseDown(int X, int Y)
{
    MenueLeeren();
    std::vector<TAufgabe::TAngebot> Angebote;
    try {
        Angebote = Aufgabe->Angebote(X, Y);
    } catch (const std::exception& Fehler) {
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
        return;
    }
    if (Angebote.empty())
        return;
    for (TAufgabe::TAngebot& A : Angebote)
        MenuePunktHinzufuegen(std::move(A));
    // The clicked point's true place on the screen, whatever frame the window has.
    MenueOeffnen(PopupMenu1, Image2->mapToGlobal(Image2->WidgetPunkt(QPoint(X, Y)) + QPoint(20, 0)));
}

void THauptForm::MenueLeeren()
{
    // deleteLater: an item's action may be what asks for the clearing.
    const QList<QAction*> Punkte = PopupMenu1->actions();
    for (QAction* A : Punkte) {
        PopupMenu1->removeAction(A);
        A->deleteLater();
    }
}

void THauptForm::MenuePunktHinzufuegen(TAufgabe::TAngebot Angebot)
{
    QString Text = QString::fromStdString(Angebot.Beschriftung);
    Text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* Punkt = new QAction(Text, PopupMenu1);
    connect(Punkt, &QAction::triggered, this, [this, Angebot = std::move(Angebot)] {
        try {
            Aufgabe->Anwenden(Angebot);
            LoesungNachfuehren();
        } catch (const std::exception& Fehler) {
            Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
        }
        // The label of the quantity changed colour.
        Image2->update();
    });
    PopupMenu1->addAction(Punkt);
}

void THauptForm::LoesungNachfuehren()
{
    // Drawn once, from where the scroll bar stands: a position past the new
    // end moves and redraws through Image1SBChange, otherwise it is drawn here.
    const int Vorher = Image1SB->value();
    Image1SB->setMaximum(Aufgabe->Zeilenanzahl());
    if (Image1SB->value() == Vorher)
        ZeigeLoesung();
}

void THauptForm::Image1SBChange(int)
{
    ZeigeLoesung();
}

void THauptForm::ZeigeLoesung()
{
    Aufgabe->ZeigeLoesung(Image1SB->value());
    Image1->update();
}

void THauptForm::DruckenButtonClick()
{
    if (!Aufgabe->Gezeichnet()) {
        Meldung(QMessageBox::Information,
                QString::fromUtf8("Es ist noch kein Dreieck gezeichnet. Wähle eine Aufgabe und drücke "
                                  "„Dreieck zeichnen“, dann lässt sich die Lösung drucken."));
        return;
    }
    if (!DruckDialogZeigen(DruckDialog()))
        return;
    try {
        if (Drucker->outputFormat() == QPrinter::PdfFormat && !Drucker->outputFileName().isEmpty())
            DruckeInPdf(Drucker->outputFileName(), *Drucker);
        else
            Drucke(*Drucker);
    } catch (const std::exception& Fehler) {
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
    }
}

QPrintDialog* THauptForm::DruckDialog()
{
    if (!PrintDialog1) {
        Drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        PrintDialog1 = new QPrintDialog(Drucker.get(), this);
        PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return PrintDialog1;
}

void THauptForm::Drucke(QPagedPaintDevice& Seiten)
{
    DruckeAufgabe(*Aufgabe, Seiten);
}

void THauptForm::DruckeInPdf(const QString& Pfad, const QPrinter& Vorbild)
{
    DruckeAufgabeInPdf(*Aufgabe, Pfad, Vorbild);
}
