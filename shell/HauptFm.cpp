#include "shell/HauptFm.h"

#include "calculator/ReelleDreiecke.h"
#include "platform/Anbindung.h"
#include "platform/qt/Bild.h"
#include "platform/qt/RtfLeser.h"
#include "shell/Skizze.h"
#include "triangles/Beispiele.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <exception>

namespace {

const QString Titel = QString::fromUtf8("Dreiecke lösen");
const QString AnleitungsDatei = QStringLiteral("Anleitung.rtf");

// The exercise type group: its frame and 33 pixels a type, 177 for five.
constexpr int TypRGHoehe(int Typen)
{
    return 12 + 33 * Typen;
}

QString T(const char* Utf8)
{
    return QString::fromUtf8(Utf8);
}

} // namespace

std::function<void(QMessageBox::Icon, const QString&)> Meldung = [](QMessageBox::Icon Art, const QString& Text) {
    QMessageBox Box(Art, Titel, Text, QMessageBox::Ok, QApplication::activeWindow());
    Box.exec();
};

std::function<void(const QUrl&)> OeffneUrl = [](const QUrl& Adresse) { QDesktopServices::openUrl(Adresse); };

std::function<QString()> ProgrammOrdner = [] { return QCoreApplication::applicationDirPath(); };

std::function<void(QMenu*, const QPoint&)> MenueOeffnen = [](QMenu* Menue, const QPoint& Ort) { Menue->popup(Ort); };

std::function<bool(QPrintDialog*)> DruckDialogZeigen = [](QPrintDialog* Dialog) {
    return Dialog->exec() == QDialog::Accepted;
};

// ---------------------------------------------------------------------------

TRadioGruppe::TRadioGruppe(const QString& Titel, const QStringList& Texte, QWidget* Eltern) : QGroupBox(Titel, Eltern)
{
    for (const QString& Text : Texte) {
        auto* Knopf = new QRadioButton(Text, this);
        Eintraege.push_back(Knopf);
    }
}

int TRadioGruppe::ItemIndex() const
{
    for (std::size_t I = 0; I < Eintraege.size(); ++I)
        if (Eintraege[I]->isChecked())
            return static_cast<int>(I);
    return -1;
}

void TRadioGruppe::SetzeItemIndex(int Index)
{
    if (Index >= 0 && Index < static_cast<int>(Eintraege.size()))
        Eintraege[static_cast<std::size_t>(Index)]->setChecked(true);
}

void TRadioGruppe::SetzeGeometrie(int X, int Y, int Breite, int Hoehe)
{
    setGeometry(X, Y, Breite, Hoehe);
    Anordnen();
}

void TRadioGruppe::resizeEvent(QResizeEvent* Ereignis)
{
    QGroupBox::resizeEvent(Ereignis);
    Anordnen();
}

void TRadioGruppe::Anordnen()
{
    // The items share the space inside the frame evenly, one column.
    if (Eintraege.empty())
        return;
    ensurePolished();
    const QRect Innen = contentsRect();
    const int Anzahl = static_cast<int>(Eintraege.size());
    const int KnopfHoehe = std::min(17, Innen.height() / Anzahl);
    for (int I = 0; I < Anzahl; ++I) {
        const int Oben = Innen.top() + I * Innen.height() / Anzahl;
        const int Unten = Innen.top() + (I + 1) * Innen.height() / Anzahl;
        Eintraege[static_cast<std::size_t>(I)]->setGeometry(
            Innen.left() + 4, (Oben + Unten - KnopfHoehe) / 2, Innen.width() - 6, KnopfHoehe);
    }
}

// ---------------------------------------------------------------------------

QValidator::State TSpinEdit::validate(QString& Text, int&) const
{
    const QString T = Text.trimmed();
    if (T.isEmpty() || T == QLatin1String("-") || T == QLatin1String("+"))
        return QValidator::Intermediate;
    bool IstZahl = false;
    const int Wert = T.toInt(&IstZahl);
    if (!IstZahl)
        return QValidator::Invalid;
    return Wert >= minimum() && Wert <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& Text) const
{
    bool IstZahl = false;
    const int Wert = Text.trimmed().toInt(&IstZahl);
    Text = QString::number(IstZahl ? std::clamp(Wert, minimum(), maximum()) : minimum());
}

// ---------------------------------------------------------------------------

THauptForm::THauptForm(QWidget* Eltern) : QWidget(Eltern)
{
    setObjectName(QStringLiteral("HauptForm"));
    setWindowTitle(Titel);
    QFont Schrift(QStringLiteral("Liberation Sans"));
    Schrift.setPixelSize(11);
    setFont(Schrift);
    resize(1030, 745);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, width(), height());
    AufgabenTS = new QWidget;
    AufgabenTS->setObjectName(QStringLiteral("AufgabenTS"));
    FehlendeGroessenTS = new QWidget;
    FehlendeGroessenTS->setObjectName(QStringLiteral("FehlendeGroessenTS"));
    PageControl1->addTab(AufgabenTS, T("Aufgaben"));
    PageControl1->addTab(FehlendeGroessenTS, T("Fehlende Größen"));
    PageControl1->setCurrentIndex(0);

    BaueAufgabenSeite();
    BaueFehlendeGroessenSeite();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

    SetzeDezimalTrennzeichen(QLocale::system().decimalPoint().toStdString());

    FormCreate();
}

THauptForm::~THauptForm()
{
    // The exercise's canvases go with the pictures.
    Aufgabe.reset();
    // The dialog refers to the printer, which goes before the child widgets.
    delete PrintDialog1;
    PrintDialog1 = nullptr;
}

void THauptForm::BaueAufgabenSeite()
{
    QWidget* S = AufgabenTS;

    Image2 = new TBild(FigurBreite, FigurHoehe, S);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->move(272, -4);

    Label1 = new QLabel(T("Beispiel"), S);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Sized to its caption like an auto-sized label; at least the 36 pixels of
    // the original face, wider where the stand-in face needs it.
    Label1->setGeometry(8, 216, std::max(36, Label1->fontMetrics().horizontalAdvance(Label1->text()) + 1), 13);

    Image1 = new TBild(LoesungBreite, LoesungHoehe, S);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(0, 416);

    QStringList Typen;
    for (const TAufgabentyp& Typ : Katalog)
        Typen << QString::fromUtf8(Typ.Name.data(), static_cast<qsizetype>(Typ.Name.size()));
    TypRG = new TRadioGruppe(T("Aufgabentyp"), Typen, S);
    TypRG->setObjectName(QStringLiteral("TypRG"));
    TypRG->SetzeGeometrie(0, 12, 265, TypRGHoehe(static_cast<int>(Katalog.size())));
    TypRG->SetzeItemIndex(0);

    BeispielSE = new TSpinEdit(S);
    BeispielSE->setObjectName(QStringLiteral("BeispielSE"));
    BeispielSE->setGeometry(56, 207, 41, 22);
    BeispielSE->setRange(1, GroessteBeispielzahl());
    BeispielSE->setValue(1);

    ZeichnenButton = new QPushButton(T("Dreieck zeichnen"), S);
    ZeichnenButton->setObjectName(QStringLiteral("ZeichnenButton"));
    ZeichnenButton->setGeometry(112, 204, 147, 25);

    DruckenButton = new QPushButton(T("Lösung drucken"), S);
    DruckenButton->setObjectName(QStringLiteral("DruckenButton"));
    DruckenButton->setGeometry(104, 388, 155, 25);

    Image1SB = new QScrollBar(Qt::Vertical, S);
    Image1SB->setObjectName(QStringLiteral("Image1SB"));
    Image1SB->setGeometry(984, 416, 16, 269);
    Image1SB->setRange(0, 0);
    Image1SB->setPageStep(0);
    Image1SB->setFocusPolicy(Qt::StrongFocus);

    AnleitungRE = new QTextEdit(S);
    AnleitungRE->setObjectName(QStringLiteral("AnleitungRE"));
    AnleitungRE->setGeometry(8, 248, 249, 137);
    AnleitungRE->setReadOnly(true);
    AnleitungRE->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    AnleitungRE->setFocusPolicy(Qt::StrongFocus);
    AnleitungRE->setTabChangesFocus(true);

    // Created last so that it lies over the lower right corner of TypRG.
    SaetzeButton = new QPushButton(T("Sätze erläutern"), S);
    SaetzeButton->setObjectName(QStringLiteral("SaetzeButton"));
    SaetzeButton->setGeometry(168, 152, 89, 25);

    std::vector<QWidget*> Reihenfolge(TypRG->Knoepfe().begin(), TypRG->Knoepfe().end());
    Reihenfolge.insert(Reihenfolge.end(),
        {BeispielSE, ZeichnenButton, DruckenButton, Image1SB, AnleitungRE, SaetzeButton});
    QWidget* Vorher = nullptr;
    for (QWidget* W : Reihenfolge) {
        if (Vorher)
            QWidget::setTabOrder(Vorher, W);
        Vorher = W;
    }

    connect(ZeichnenButton, &QPushButton::clicked, this, &THauptForm::ZeichnenButtonClick);
    connect(DruckenButton, &QPushButton::clicked, this, &THauptForm::DruckenButtonClick);
    connect(Image2, &TBild::Gedrueckt, this, &THauptForm::Image2MouseDown);
    connect(Image1SB, &QScrollBar::valueChanged, this, &THauptForm::Image1SBChange);
    connect(SaetzeButton, &QPushButton::clicked, this, &THauptForm::SaetzeButtonClick);
}

void THauptForm::BaueFehlendeGroessenSeite()
{
    QWidget* S = FehlendeGroessenTS;

    Image5 = new QLabel(S);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGeometry(336, 8, 569, 433);
    Image5->setScaledContents(true);
    // The sketch is drawn when its page is first shown, not at start.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int Seite) {
        if (PageControl1->widget(Seite) == FehlendeGroessenTS && Image5->pixmap().isNull())
            Image5->setPixmap(QPixmap::fromImage(ZeichneDreieckSkizze()));
    });

    // Rows and columns come after the headers are hidden: a visible header
    // measures its captions for every new section.
    StringGrid1 = new QTableWidget(S);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(0, 8, 329, 89);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setRowCount(3);
    StringGrid1->setColumnCount(4);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(140);
    const int Breiten[4] = {58, 85, 90, 82};
    for (int Spalte = 0; Spalte < 4; ++Spalte)
        StringGrid1->setColumnWidth(Spalte, Breiten[Spalte]);
    const int Hoehen[3] = {24, 25, 24};
    for (int Zeile = 0; Zeile < 3; ++Zeile)
        StringGrid1->setRowHeight(Zeile, Hoehen[Zeile]);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->setShowGrid(true);
    for (int Zeile = 0; Zeile < 3; ++Zeile) {
        for (int Spalte = 0; Spalte < 4; ++Spalte) {
            auto* Zelle = new QTableWidgetItem;
            if (Zeile == 0 || Spalte == 0) {
                // Fixed cells: not editable, not selectable, drawn like buttons.
                Zelle->setFlags(Qt::ItemIsEnabled);
                Zelle->setBackground(palette().button());
                Zelle->setForeground(palette().buttonText());
            }
            StringGrid1->setItem(Zeile, Spalte, Zelle);
        }
    }
    StringGrid1->setCurrentCell(1, 1);

    AusfuellenButton = new QPushButton(T("fehlende Felder ausfüllen"), S);
    AusfuellenButton->setObjectName(QStringLiteral("AusfuellenButton"));
    AusfuellenButton->setGeometry(8, 112, 161, 25);

    LoeschenButton = new QPushButton(T("löschen"), S);
    LoeschenButton->setObjectName(QStringLiteral("LoeschenButton"));
    LoeschenButton->setGeometry(256, 112, 75, 25);

    WinkelRG = new TRadioGruppe(T("Winkelmaß"), {T("gon"), T("Grad")}, S);
    WinkelRG->setObjectName(QStringLiteral("WinkelRG"));
    WinkelRG->SetzeGeometrie(8, 168, 129, 65);
    WinkelRG->SetzeItemIndex(1);

    QWidget::setTabOrder(StringGrid1, AusfuellenButton);
    QWidget::setTabOrder(AusfuellenButton, LoeschenButton);
    QWidget::setTabOrder(LoeschenButton, WinkelRG->Knoepfe()[0]);
    QWidget::setTabOrder(WinkelRG->Knoepfe()[0], WinkelRG->Knoepfe()[1]);

    connect(AusfuellenButton, &QPushButton::clicked, this, &THauptForm::AusfuellenButtonClick);
    connect(LoeschenButton, &QPushButton::clicked, this, &THauptForm::LoeschenButtonClick);
}

void THauptForm::resizeEvent(QResizeEvent* Ereignis)
{
    QWidget::resizeEvent(Ereignis);
    PageControl1->setGeometry(rect());
}

void THauptForm::FormCreate()
{
    AufgabenseiteEinrichten();

    StringGrid1->item(1, 0)->setText(T("Seiten"));
    StringGrid1->item(2, 0)->setText(T("Winkel"));
    StringGrid1->item(0, 1)->setText(T("a"));
    StringGrid1->item(0, 2)->setText(T("b"));
    StringGrid1->item(0, 3)->setText(T("c"));

    LadeAnleitung();
}

void THauptForm::LadeAnleitung()
{
    AnleitungRE->clear();
    const QStringList Ordner{QDir::currentPath(), ProgrammOrdner()};
    for (const QString& O : Ordner) {
        QFile Datei(QDir(O).filePath(AnleitungsDatei));
        if (!Datei.open(QIODevice::ReadOnly))
            continue;
        const QByteArray Daten = Datei.readAll();
        if (!LeseRtf(Daten, *AnleitungRE->document()))
            Meldung(QMessageBox::Critical, T("Die Datei Anleitung.rtf ist fehlerhaft."));
        AnleitungRE->moveCursor(QTextCursor::Start);
        return;
    }
    Meldung(QMessageBox::Critical, T("Die Datei Anleitung.rtf wurde nicht gefunden."));
}

int THauptForm::BeispielNummer()
{
    BeispielSE->interpretText();
    return BeispielSE->value();
}

// --- calculator page ---------------------------------------------------------

void THauptForm::AusfuellenButtonClick()
{
    TTabellenTexte Texte;
    for (int Spalte = 1; Spalte <= 3; ++Spalte)
        for (int Zeile = 1; Zeile <= 2; ++Zeile)
            Texte[Zeile - 1][Spalte - 1] = StringGrid1->item(Zeile, Spalte)->text().toStdString();
    const TWinkelmass Einheit = WinkelRG->ItemIndex() == 0 ? TWinkelmass::Gon : TWinkelmass::Grad;
    try {
        FehlendeFelderAusfuellen(Texte, Einheit, DezimalTrennzeichen());
    } catch (const std::exception& Fehler) {
        Meldung(QMessageBox::Critical, QString::fromUtf8(Fehler.what()));
        return;
    }
    for (int Spalte = 1; Spalte <= 3; ++Spalte)
        for (int Zeile = 1; Zeile <= 2; ++Zeile)
            StringGrid1->item(Zeile, Spalte)->setText(QString::fromStdString(Texte[Zeile - 1][Spalte - 1]));
}

void THauptForm::LoeschenButtonClick()
{
    for (int Spalte = 1; Spalte <= 3; ++Spalte)
        for (int Zeile = 1; Zeile <= 2; ++Zeile)
            StringGrid1->item(Zeile, Spalte)->setText(QString());
}

void THauptForm::SaetzeButtonClick()
{
    OeffneUrl(QUrl::fromLocalFile(QDir(ProgrammOrdner()).filePath(QStringLiteral("HTML/index.html"))));
}
