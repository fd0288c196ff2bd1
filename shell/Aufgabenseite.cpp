// The exercise page: drawing an exercise, the theorem menu on the figure,
// scrolling the solution and printing.

#include "shell/HauptFm.h"

#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "platform/qt/Bild.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Speichern.h"
#include "triangles/Beispiele.h"
#include "triangles/Dreiecke.h"
#include "triangles/Formeln.h"
#include "typeset/folienT.h"

#include <QBuffer>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QScrollBar>

#include <exception>
#include <string>
#include <vector>

void THauptForm::AufgabenseiteEinrichten()
{
    AusgabeBeginnen(Image1->Canvas());
    GrafikCanvas = &Image2->Canvas();
    BerechneMassstab(Image2->Bild().width(), Image2->Bild().height());
    Image1->update();
}

void THauptForm::LoesungsbildNeu()
{
    if (!DruckModus && AusgabeCanvas == &Image1->Canvas()) {
        Seitenbreite = Image1->Bild().width();
        Seitenhoehe = Image1->Bild().height();
    }
    ZeigeLoesung();
}

void THauptForm::AufgabenseiteAbbauen()
{
    // The pictures' canvases go with the window.
    if (AusgabeCanvas == &Image1->Canvas() || AusgabeCanvas == &Image2->Canvas())
        AusgabeCanvas = &GeraeteloserCanvas();
    if (GrafikCanvas == &Image1->Canvas() || GrafikCanvas == &Image2->Canvas())
        GrafikCanvas = nullptr;
}

void THauptForm::LoescheBild(TBild* Bild)
{
    Bild->Loeschen();
}

void THauptForm::ZeichnenButtonClick()
{
    try {
        LoescheBild(Image1);
        LoescheBild(Image2);
        BildschirmZeilenLoeschen();
        AusgabeCanvas = &Image1->Canvas();
        GrafikCanvas = &Image2->Canvas();
        // A number typed while the spin edit still has the focus counts too.
        const int Nr = BeispielNummer();
        const int Typ = TypRG->ItemIndex();
        if (Typ >= 0 && Typ < static_cast<int>(Generatoren.size()))
            Generatoren[static_cast<std::size_t>(Typ)](Nr);
        AlleDreiecke.ZeichneAlle();
        AlleDreiecke.BeschrifteAlle();
        AlleDreiecke.SchreibeGegebenAlle();
        AngewandteFormeln.clear();
    } catch (const std::exception& Fehler) {
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
    }
    Image1->update();
    Image2->update();
}

void THauptForm::Image2MouseDown(int X, int Y)
{
    MenueLeeren();
    bool Angeboten = false;
    try {
        Angeboten = AlleDreiecke.AnklickenAlle(X, Y);
    } catch (const std::exception& Fehler) {
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
        return;
    }
    if (!Angeboten)
        return;
    // The clicked point's true place on the screen, whatever frame the window has.
    MenueOeffnen(PopupMenu1, Image2->mapToGlobal(Image2->WidgetPunkt(QPoint(X, Y)) + QPoint(20, 0)));
}

void THauptForm::Image1SBChange(int)
{
    ZeigeLoesung();
}

void THauptForm::ZeigeLoesung()
{
    LoescheBild(Image1);
    const TAusgabeCanvasAuf AufLoesung(&Image1->Canvas());
    ZeigeZeilen(Image1SB->value());
    Image1->update();
}

void THauptForm::DruckenButtonClick()
{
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

void THauptForm::Bildschirmmodus(int Breite, int Hoehe)
{
    DruckModus = false;
    Seitenbreite = Breite;
    Seitenhoehe = Hoehe;
    AusgabeCanvas = &Image1->Canvas();
    GrafikCanvas = &Image2->Canvas();
}

void THauptForm::Drucke(QPagedPaintDevice& Seiten)
{
    QPrinter* const Drucker = dynamic_cast<QPrinter*>(&Seiten);
    TQtCanvas Papier(&Seiten);
    // Declared after the paper: the screen comes back before the paper goes,
    // whatever happens in between.
    struct TBildschirmZurueck {
        THauptForm* Form;
        int Breite, Hoehe;
        ~TBildschirmZurueck() { Form->Bildschirmmodus(Breite, Hoehe); }
    } Zurueck{this, Seitenbreite, Seitenhoehe};

    Seitenbreite = Seiten.width();
    Seitenhoehe = Seiten.height();
    if (!Papier.Beginnen()) {
        if (Drucker && Drucker->outputFormat() == QPrinter::PdfFormat)
            throw EDruckFehler("Die Datei \"" + Drucker->outputFileName().toStdString()
                               + "\" kann nicht geschrieben werden.");
        throw EDruckFehler("Der Druck konnte nicht begonnen werden.");
    }
    try {
        DruckModus = true;
        DruckZeilenLoeschen();
        AusgabeCanvas = &Papier;
        GrafikCanvas = &Papier;
        AlleDreiecke.ZeichneAlle();
        AlleDreiecke.BeschrifteAlle();
        AlleDreiecke.SchreibeGegebenAlle();
        AusgabeCanvas->SetzeFontStil(fsNormal);
        AusgabeCanvas->SetzeFontFarbe(clSchwarz);
        // A copy: a replay must not see the list change under it.
        const std::vector<PFormel> Angewandt = AngewandteFormeln;
        for (const PFormel& F : Angewandt)
            F->Anwenden();
        ZeilenY = GrafikUnterkante + 50;
        DruckeZeilen();
        DruckModus = false;
    } catch (const std::exception& Fehler) {
        if (Drucker)
            Drucker->abort();
        Papier.Beenden();
        throw EDruckFehler(std::string("Der Druck wurde abgebrochen: ") + Fehler.what());
    }
    if (!Papier.Beenden())
        throw EDruckFehler("Der Druck konnte nicht abgeschlossen werden.");
}

void THauptForm::DruckeInPdf(const QString& Pfad, const QPrinter& Vorbild)
{
    // Before any drawing: a file that cannot be written is named at once.
    PruefeSpeicherziel(Pfad);
    QByteArray Pdf;
    {
        QBuffer Puffer(&Pdf);
        Puffer.open(QIODevice::WriteOnly);
        QPdfWriter Seiten(&Puffer);
        Seiten.setResolution(Vorbild.resolution());
        Seiten.setPageLayout(Vorbild.pageLayout());
        Drucke(Seiten);
    }
    SpeichereDatei(Pfad, Pdf);
}
