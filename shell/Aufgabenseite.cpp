// The exercise page: drawing an exercise, the theorem menu on the figure,
// scrolling the solution and printing. The exercise itself does the work.

#include "shell/HauptFm.h"
#include "shell/Rueckfragen.h"

#include "platform/qt/Bild.h"
#include "platform/qt/QtCanvas.h"
#include "shell/ArbeitsblattDialog.h"
#include "shell/Druck.h"
#include "shell/Export.h"
#include "output/Ausgabe.h"
#include "triangles/Aufgabe.h"
#include "triangles/Notation.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QToolButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <cstdint>
#include <random>

#include <exception>
#include <string>

namespace {

// A quantity's name as the pupil reads it, the same letters as the lines.
QString Lesbar(const std::string& Name)
{
    return QString::fromStdString(LesbarerName(Name));
}

// "a, b und c".
QString Aufzaehlung(const std::vector<PGroesse>& Groessen)
{
    QString Text;
    for (std::size_t I = 0; I < Groessen.size(); ++I) {
        if (I > 0)
            Text += I + 1 == Groessen.size() ? QStringLiteral(" und ") : QStringLiteral(", ");
        Text += Lesbar(Groessen[I]->Name);
    }
    return Text;
}

} // namespace

void THauptForm::AufgabenseiteEinrichten()
{
    // The old exercise lets go of the pictures before the new one takes them.
    Aufgabe.reset();
    Aufgabe = std::make_unique<TAufgabe>(Image1->Canvas(), Image2->Canvas());
    // The switch outlives an exercise made anew (another pixel ratio).
    Aufgabe->SelbstRechnen = SelbstRechnenCB && SelbstRechnenCB->isChecked();
    if (AnsatzAktion)
        Aufgabe->Schreibweise(GewaehlteStellen(), AnsatzAktion->isChecked());
    if (AntwortFeld)
        Aufgabe->AntwortRaum = static_cast<int>(std::lround((AntwortFeld->width() + 8) * Image1->PixelVerhaeltnis()));
    Image1->update();
}

void THauptForm::LoesungsbildNeu()
{
    // The exercise takes the new page size from its picture, its lines are
    // broken for the new width; the scroll range follows.
    Aufgabe->Umbrechen();
    LoesungNachfuehren(false);
}

void THauptForm::LoescheBild(TBild* Bild)
{
    Bild->Loeschen();
}

void THauptForm::ZeichnenButtonClick()
{
    // A number typed while the spin edit still has the focus counts too.
    NeueAufgabe([this] { Aufgabe->Starte(TypRG->ItemIndex(), BeispielNummer()); });
}

void THauptForm::NeueZahlenButtonClick()
{
    NeueAufgabe([this] {
        // Up to five digits: a number a teacher can say to the class.
        const std::uint32_t Zufall = std::random_device{}() % 99999 + 1;
        Aufgabe->StarteMitNeuenZahlen(TypRG->ItemIndex(), Zufall);
    });
}

void THauptForm::NeueAufgabe(const std::function<void()>& Starten)
{
    try {
        MusterloesungTimer->stop();
        Hinweis({});
        AntwortMeldung->clear();
        Starten();
        // A new exercise is read from "Gegeben:" on.
        Image1SB->setValue(0);
        LoesungNachfuehren(false);
    } catch (const std::exception& Fehler) {
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
    }
    Image1->update();
    FigurNachfuehren();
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
    // A red label's menu or advice: the focus frame shows which label; a
    // click beside the labels frames none.
    const PGroesse G = Aufgabe->GroesseBei(X, Y);
    if (Image2->hasFocus())
        RahmeMarke(G);
    if (Angebote.empty()) {
        // A red label with nothing to offer yet: what must come first.
        if (G && !G->Bekannt) {
            const std::vector<PGroesse> Vorher = Aufgabe->ErstZuBerechnen(G);
            Hinweis(Vorher.empty() ? QStringLiteral("Für %1 gibt es mit den bekannten Größen keinen Weg.").arg(Lesbar(G->Name))
                    : Vorher.size() == 1
                        ? QStringLiteral("Für %1 muss erst %2 bekannt sein.").arg(Lesbar(G->Name), Aufzaehlung(Vorher))
                        : QStringLiteral("Für %1 müssen erst %2 bekannt sein.").arg(Lesbar(G->Name), Aufzaehlung(Vorher)));
        }
        return;
    }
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
            MusterloesungTimer->stop();
            Hinweis({});
            AntwortMeldung->clear();
            if (Aufgabe->Waehle(Angebot) == TAufgabe::TWahl::Frage)
                Hinweis(QStringLiteral("%1 ausrechnen und eingeben.")
                            .arg(Lesbar(Angebot.Formel.lock()->Ergebnis->Name)));
            LoesungNachfuehren();
            if (Aufgabe->Frage()) {
                AntwortFeld->clear();
                AntwortFeld->setFocus();
            }
        } catch (const std::exception& Fehler) {
            Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
        }
        // The label of the quantity changed colour.
        FigurNachfuehren();
    });
    PopupMenu1->addAction(Punkt);
}

void THauptForm::LoesungNachfuehren(bool NeueZeileZeigen)
{
    // Drawn once, from where the scroll bar stands: a position that moves
    // redraws through Image1SBChange, otherwise it is drawn here.
    const int Vorher = Image1SB->value();
    Image1SB->setMaximum(Aufgabe->LetzteErsteZeile());
    if (NeueZeileZeigen)
        Image1SB->setValue(Image1SB->maximum());
    if (Image1SB->value() == Vorher)
        ZeigeLoesung();
}

void THauptForm::AntwortFeldNachfuehren()
{
    if (!Aufgabe->Frage()) {
        AntwortFeld->hide();
        AntwortMeldung->hide();
        return;
    }
    const int Zeile = Aufgabe->FragenZeile();
    const TZeilenPlatz P = Aufgabe->ZeilenPlatz(Zeile, Image1SB->value());
    const bool Sichtbar = Zeile >= Image1SB->value() && P.Unten <= Image1->Bild().height();
    const QPoint Links = Image1->WidgetPunkt(QPoint(P.Rechts, (P.Oben + P.Unten) / 2));
    AntwortFeld->move(std::min(Links.x() + 4, Image1->width() - AntwortFeld->width()),
                      Links.y() - AntwortFeld->sizeHint().height() / 2);
    AntwortFeld->setVisible(Sichtbar);
    // Beside the field, wrapped in the room up to the picture's edge; where
    // that is too narrow, under the field. Never below the picture.
    const QRect Feld = AntwortFeld->geometry();
    constexpr int Abstand = 8, Schmalste = 160;
    QPoint Ort(Feld.right() + Abstand, 0);
    int Breite = Image1->width() - Ort.x() - Abstand;
    if (Breite < Schmalste) {
        Ort.setX(std::max(0, std::min(Feld.left(), Image1->width() - Schmalste - Abstand)));
        Breite = Image1->width() - Ort.x() - Abstand;
    }
    const int Hoehe = AntwortMeldung->heightForWidth(Breite);
    Ort.setY(Ort.x() > Feld.right() ? Feld.center().y() - Hoehe / 2 : Feld.bottom() + 2);
    Ort.setY(std::max(0, std::min(Ort.y(), Image1->height() - Hoehe)));
    AntwortMeldung->setGeometry(QRect(Ort, QSize(Breite, Hoehe)));
    AntwortMeldung->setVisible(Sichtbar && !AntwortMeldung->text().isEmpty());
    AntwortFeld->setAccessibleDescription(AntwortMeldung->text());
}

void THauptForm::SelbstRechnenCBClick(bool An)
{
    Aufgabe->SelbstRechnen = An;
    if (!An && Aufgabe->Frage()) {
        Aufgabe->FrageVerwerfen();
        Hinweis({});
        LoesungNachfuehren(false);
    }
}

int THauptForm::GewaehlteStellen() const
{
    const QAction* Wahl = RundenGruppe ? RundenGruppe->checkedAction() : nullptr;
    return Wahl ? Wahl->data().toInt() : 2;
}

void THauptForm::SchreibweiseGewaehlt()
{
    const int Stellen = GewaehlteStellen();
    SchreibweiseButton->setText(QStringLiteral("Runden auf %1").arg(Stellen));
    SchreibweiseButton->setAccessibleName(RundenGruppe->checkedAction()->text().remove(QLatin1Char('&')));
    Aufgabe->Schreibweise(Stellen, AnsatzAktion->isChecked());
    LoesungNachfuehren(false);
    AntwortFeldNachfuehren();
}

void THauptForm::AntwortFeldEnter()
{
    const PFormel Frage = Aufgabe->Frage();
    if (!Frage)
        return;
    const QString Name = Lesbar(Frage->Ergebnis->Name);
    TAufgabe::TAntwort Antwort{};
    try {
        Antwort = Aufgabe->Antworte(AntwortFeld->text().toStdString());
    } catch (const std::exception& Fehler) {
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
        return;
    }
    QString Text;
    switch (Antwort.Urteil) {
    case TUrteil::Richtig:
        Hinweis(QStringLiteral("Richtig!"));
        break;
    case TUrteil::Falsch: {
        // The mistake the value comes from, where the model recognises one.
        const QString Ursache =
            Antwort.Diagnose ? QString::fromStdString(Antwort.Diagnose->Text) + QLatin1Char(' ') : QString();
        if (Antwort.Geschrieben)
            Hinweis(QStringLiteral("Noch nicht richtig. %1Die Zeile zeigt den richtigen Wert von %2.").arg(Ursache, Name));
        else
            Text = QStringLiteral("Noch nicht richtig. %1Zweiter Versuch:").arg(Ursache);
        break;
    }
    case TUrteil::Ungenau:
        Text = QString::fromStdString(UngenauText(Aufgabe->Nachkommastellen));
        break;
    case TUrteil::KeineZahl:
        Text = AntwortFeld->text().trimmed().isEmpty()
                   ? QStringLiteral("Bitte einen Wert eingeben.")
                   : QStringLiteral("„%1“ ist keine Zahl.").arg(AntwortFeld->text().trimmed());
        break;
    }
    AntwortMeldung->setText(Text);
    if (Antwort.Geschrieben) {
        AntwortFeld->clear();
        LoesungNachfuehren();
        FigurNachfuehren();
    } else {
        AntwortFeld->selectAll();
        AntwortFeldNachfuehren();
    }
}

std::vector<PGroesse> THauptForm::RoteMarken() const
{
    std::vector<PGroesse> Rote;
    for (const PGroesse& G : Aufgabe->Groessen())
        if (!G->Bekannt && G->Name != "." && G->MarkenRect.Rechts > G->MarkenRect.Links)
            Rote.push_back(G);
    return Rote;
}

void THauptForm::RahmeMarke(const PGroesse& G)
{
    const std::vector<PGroesse> Rote = RoteMarken();
    const auto Ort = std::find(Rote.begin(), Rote.end(), G);
    FokusAufMarke(Ort != Rote.end() ? static_cast<int>(Ort - Rote.begin()) : -1);
}

void THauptForm::FokusAufMarke(int Index)
{
    const std::vector<PGroesse> Rote = RoteMarken();
    FokusMarke = Index >= 0 && Index < static_cast<int>(Rote.size()) ? Index : -1;
    if (FokusMarke < 0) {
        Image2->SetzeFokusRahmen({});
        return;
    }
    const TRechteck& R = Rote[static_cast<std::size_t>(FokusMarke)]->MarkenRect;
    Image2->SetzeFokusRahmen(QRect(QPoint(R.Links, R.Oben), QPoint(R.Rechts, R.Unten)));
}

bool THauptForm::FigurTaste(QEvent* Ereignis)
{
    const int Anzahl = static_cast<int>(RoteMarken().size());
    switch (Ereignis->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason Grund = static_cast<QFocusEvent*>(Ereignis)->reason();
        // Back from the menu the same label, or the next red one if it turned green.
        if (Grund == Qt::BacktabFocusReason)
            FokusAufMarke(Anzahl - 1);
        else if (Grund == Qt::PopupFocusReason || Grund == Qt::ActiveWindowFocusReason)
            FokusAufMarke(std::min(std::max(FokusMarke, 0), Anzahl - 1));
        else if (Grund == Qt::MouseFocusReason)
            FokusAufMarke(-1); // the clicked label takes the frame (Image2MouseDown)
        else
            FokusAufMarke(0);
        return false;
    }
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(Ereignis)->reason() != Qt::PopupFocusReason)
            Image2->SetzeFokusRahmen({});
        return false;
    case QEvent::KeyPress: {
        const auto* Taste = static_cast<QKeyEvent*>(Ereignis);
        const bool Zurueck = Taste->key() == Qt::Key_Backtab
                             || (Taste->key() == Qt::Key_Tab && (Taste->modifiers() & Qt::ShiftModifier));
        if (Taste->key() == Qt::Key_Tab || Zurueck) {
            const int Neu = FokusMarke + (Zurueck ? -1 : 1);
            if (Neu < 0 || Neu >= Anzahl)
                return false; // on to the next component
            FokusAufMarke(Neu);
            return true;
        }
        if ((Taste->key() == Qt::Key_Return || Taste->key() == Qt::Key_Enter || Taste->key() == Qt::Key_Space)
            && FokusMarke >= 0 && FokusMarke < Anzahl) {
            const TRechteck& R = RoteMarken()[static_cast<std::size_t>(FokusMarke)]->MarkenRect;
            Image2MouseDown((R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void THauptForm::RolleLoesung(int Zeilen)
{
    Image1SB->setValue(Image1SB->value() + Zeilen);
}

bool THauptForm::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    // Building the page moves its components into their places before there is an exercise.
    if (!Aufgabe)
        return QWidget::eventFilter(Objekt, Ereignis);
    if (Objekt == AufgabenSA->viewport()) {
        if (Ereignis->type() == QEvent::Resize)
            SeiteAnordnen();
        return QWidget::eventFilter(Objekt, Ereignis);
    }
    if (Objekt == AntwortFeld && Ereignis->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(Ereignis)->key() == Qt::Key_Escape) {
        // Escape takes the question back, as Rückgängig does.
        RueckgaengigButtonClick();
        return true;
    }
    if (Objekt == Image2)
        return FigurTaste(Ereignis) || QWidget::eventFilter(Objekt, Ereignis);
    if (Objekt != Image1 && Objekt != Image1SB)
        return QWidget::eventFilter(Objekt, Ereignis);
    if (Ereignis->type() == QEvent::Wheel) {
        const int Rasten = static_cast<QWheelEvent*>(Ereignis)->angleDelta().y() / 120;
        RolleLoesung(-Rasten);
        return true;
    }
    if (Ereignis->type() == QEvent::KeyPress) {
        const int Taste = static_cast<QKeyEvent*>(Ereignis)->key();
        if (Taste == Qt::Key_PageDown || Taste == Qt::Key_PageUp) {
            // A page: the lines wholly shown now, at least one.
            int Seite = 0;
            while (Image1SB->value() + Seite < Aufgabe->Zeilenanzahl()
                   && Aufgabe->ZeilenPlatz(Image1SB->value() + Seite, Image1SB->value()).Unten
                          <= Image1->Bild().height())
                ++Seite;
            RolleLoesung(Taste == Qt::Key_PageDown ? std::max(Seite, 1) : -std::max(Seite, 1));
            return true;
        }
    }
    return QWidget::eventFilter(Objekt, Ereignis);
}

void THauptForm::Hinweis(const QString& Text)
{
    HinweisLabel->setText(Text);
    // Screen readers hear the new text; the figure, which the pupil clicked, tells it too.
    HinweisLabel->setAccessibleDescription(Text);
    Image2->setAccessibleDescription(Text.isEmpty() ? FigurBeschreibung() : Text);
}

void THauptForm::RueckgaengigButtonClick()
{
    MusterloesungTimer->stop();
    LetzterTipp.reset();
    AntwortMeldung->clear();
    try {
        Hinweis(Aufgabe->Rueckgaengig() ? QString() : QStringLiteral("Es ist noch kein Schritt gemacht."));
        LoesungNachfuehren();
    } catch (const std::exception& Fehler) {
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
    }
    FigurNachfuehren();
}

void THauptForm::TippButtonClick()
{
    if (!Aufgabe->Gezeichnet()) {
        Hinweis(ErstZeichnen());
        return;
    }
    const PFormel Tipp = Aufgabe->Tipp();
    if (!Tipp) {
        Hinweis(Aufgabe->Geloest() ? QStringLiteral("Alle Größen sind berechnet.")
                                   : QStringLiteral("Mit den bekannten Größen lässt sich nichts mehr berechnen."));
        return;
    }
    const QString Name = Lesbar(Tipp->Ergebnis->Name);
    if (LetzterTipp.lock() == Tipp) {
        std::vector<PGroesse> Eingaben(Tipp->Eingaben.begin(), Tipp->Eingaben.begin() + Tipp->Anzahl);
        Hinweis(QStringLiteral("Tipp: %1 mit %2 aus %3.")
                    .arg(Name, QString::fromStdString(Tipp->Name), Aufzaehlung(Eingaben)));
    } else {
        Hinweis(QStringLiteral("Tipp: %1 lässt sich jetzt berechnen.").arg(Name));
    }
    LetzterTipp = Tipp;
    Aufgabe->RahmeEin(*Tipp->Ergebnis);
    FigurNachfuehren();
}

void THauptForm::MusterloesungButtonClick()
{
    if (!Aufgabe->Gezeichnet()) {
        Hinweis(ErstZeichnen());
        return;
    }
    Hinweis({});
    if (MusterloesungTimer->isActive()) {
        // Pressed again: the rest at once, e.g. for printing.
        MusterloesungTimer->stop();
        try {
            for (const PFormel& F : Aufgabe->Musterloesung())
                if (!Aufgabe->Anwenden({{}, F}))
                    break;
            LoesungNachfuehren();
        } catch (const std::exception& Fehler) {
            Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
        }
        FigurNachfuehren();
        return;
    }
    MusterloesungSchritt();
    if (!Aufgabe->Musterloesung().empty())
        MusterloesungTimer->start();
}

void THauptForm::MusterloesungSchritt()
{
    try {
        const std::vector<PFormel> Schritte = Aufgabe->Musterloesung();
        if (Schritte.empty() || !Aufgabe->Anwenden({{}, Schritte.front()}) || Schritte.size() == 1)
            MusterloesungTimer->stop();
        if (Schritte.empty() && !Aufgabe->Geloest())
            Hinweis(QStringLiteral("Mit den bekannten Größen lässt sich nichts mehr berechnen."));
        LoesungNachfuehren();
    } catch (const std::exception& Fehler) {
        MusterloesungTimer->stop();
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
    }
    FigurNachfuehren();
}

void THauptForm::Image1SBChange(int)
{
    ZeigeLoesung();
}

void THauptForm::ZeigeLoesung()
{
    Aufgabe->ZeigeLoesung(Image1SB->value());
    Image1->update();
    AntwortFeldNachfuehren();
    // A framed label that turned green passes the frame to the next red one.
    if (!Image2->FokusRahmen().isEmpty())
        FokusAufMarke(std::min(FokusMarke, static_cast<int>(RoteMarken().size()) - 1));
}

void THauptForm::FigurNachfuehren()
{
    // The hint's frame goes once its quantity is known.
    const std::optional<TRechteck> R = Aufgabe->Hinweisrahmen();
    Image2->SetzeHinweisRahmen(R ? QRect(QPoint(R->Links, R->Oben), QPoint(R->Rechts, R->Unten)) : QRect());
    Image2->update();
}

QString THauptForm::ErstZeichnen()
{
    return QStringLiteral("Erst ein Dreieck zeichnen.");
}

bool THauptForm::GezeichnetSonstHinweis(const char* Was)
{
    if (Aufgabe->Gezeichnet())
        return true;
    Meldung(QMessageBox::Information,
            QString::fromUtf8("Es ist noch kein Dreieck gezeichnet. Wähle eine Aufgabe und drücke „Dreieck "
                              "zeichnen“, dann lässt sich %1.")
                .arg(QString::fromUtf8(Was)));
    return false;
}

void THauptForm::DruckenButtonClick()
{
    if (!GezeichnetSonstHinweis("die Lösung drucken"))
        return;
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
        Drucker->setPageLayout(Druckseite());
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
    Exportiere(*Aufgabe, FormatNamens("PDF"), QFile::encodeName(Pfad), {Vorbild.pageLayout(), Vorbild.resolution()});
}

void THauptForm::BildSpeichernButtonClick()
{
    if (!GezeichnetSonstHinweis("das Bild speichern"))
        return;
    const QString Datei = DateiWaehlen(this, QString::fromUtf8("Bild speichern"), QDir::home().filePath("dreieck.svg"),
                                       Bildfilter());
    if (Datei.isEmpty())
        return;
    try {
        Exportiere(*Aufgabe, FormatZurEndung(QFile::encodeName(Datei)), QFile::encodeName(Datei));
    } catch (const std::exception& Fehler) {
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
    }
}

void THauptForm::ArbeitsblattButtonClick()
{
    TArbeitsblattDialog Dialog(this);
    // After a mistake the dialog comes back with every entry as it was.
    while (ArbeitsblattDialogZeigen(&Dialog)) {
        Dialog.Merken();
        TKlassensatz Satz = Dialog.Satz();
        // The keys write as the page does.
        Satz.Nachkommastellen = Aufgabe->Nachkommastellen;
        Satz.AnsatzZeigen = Aufgabe->AnsatzZeigen;
        if (Satz.Typen.empty()) {
            Meldung(QMessageBox::Warning, QString::fromUtf8("Es ist kein Aufgabentyp gewählt."));
            continue;
        }
        QProgressDialog Fortschritt(QString::fromUtf8("Arbeitsblätter werden gezeichnet …"),
                                    QString::fromUtf8("Abbrechen"), 0, Satz.Anzahl, this);
        Fortschritt.setObjectName(QStringLiteral("ArbeitsblattFortschritt"));
        Fortschritt.setWindowModality(Qt::WindowModal);
        Fortschritt.setMinimumDuration(500);
        try {
            int Loesungsseiten = 0, Blattseiten = 0;
            const bool Fertig = SchreibeKlassensatz(
                Satz,
                [&](int K) {
                    Fortschritt.setValue(K);
                    return !Fortschritt.wasCanceled();
                },
                &Loesungsseiten, &Blattseiten);
            Fortschritt.reset();
            if (!Fertig) {
                Meldung(QMessageBox::Information, QString::fromUtf8("Abgebrochen: es wurde nichts gespeichert."));
                return;
            }
            const auto Seiten = [](int N) { return N == 1 ? QString::fromUtf8("1 Seite") : QString::fromUtf8("%1 Seiten").arg(N); };
            QString Text = QString::fromUtf8("Geschrieben:\n%1 (%2)").arg(QFile::decodeName(Satz.Blatt), Seiten(Blattseiten));
            if (!Satz.Loesung.isEmpty())
                Text += QString::fromUtf8("\n%1 (%2)").arg(QFile::decodeName(Satz.Loesung), Seiten(Loesungsseiten));
            GeschriebenMelden(Text, QFileInfo(QFile::decodeName(Satz.Blatt)).absolutePath());
            return;
        } catch (const std::exception& Fehler) {
            Fortschritt.reset();
            Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
        }
    }
}
