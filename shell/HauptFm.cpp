#include "shell/HauptFm.h"
#include "shell/Rueckfragen.h"

#include "shell/ArbeitsblattDialog.h"

#include "platform/Anbindung.h"
#include "platform/qt/Bild.h"
#include "platform/qt/Lesen.h"
#include "platform/qt/RtfLeser.h"
#include "shell/Fensterplatz.h"
#include "shell/Rechnerseite.h"
#include "shell/SaetzeFenster.h"
#include "triangles/Beispiele.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace {

const QString Titel = QString::fromUtf8("Dreiecke lösen");
const QString AnleitungsDatei = QStringLiteral("Anleitung.rtf");
// The window's size where none is remembered.
constexpr QSize StandardGroesse(StartBreite, StartHoehe);
// Far more than any instruction text; what is larger is not read at all.
constexpr long long AnleitungHoechstens = 1 << 20;

// The exercise type group: its frame and 33 pixels a type, 177 for five.
constexpr int TypRGHoehe(int Typen)
{
    return 12 + 33 * Typen;
}

QString T(const char* Utf8)
{
    return QString::fromUtf8(Utf8);
}

// A page of the tab widget: its components lie on Inhalt, which grows with the
// window; below its minimum the page scrolls instead of cutting it off.
QScrollArea* RollendeSeite(QWidget* Inhalt, const char* Name)
{
    auto* Rollen = new QScrollArea;
    Rollen->setObjectName(QString::fromUtf8(Name));
    Rollen->setFrameShape(QFrame::NoFrame);
    Rollen->setWidgetResizable(true);
    Rollen->setWidget(Inhalt);
    return Rollen;
}

} // namespace

namespace {

// A first start's size leaves out the frame the desktop puts around the
// window: when the window is first shown, frame and all are brought onto the screen.
class TAufDenSchirm : public QObject {
public:
    explicit TAufDenSchirm(QWidget* Fenster) : QObject(Fenster), Fenster(Fenster) { Fenster->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* Ereignis) override
    {
        if (Ereignis->type() != QEvent::Show)
            return false;
        Fenster->removeEventFilter(this);
        const QRect Platz = Fenster->screen()->availableGeometry();
        const QSize Rahmen = Fenster->frameGeometry().size() - Fenster->size();
        const QSize Innen = Fenster->size().boundedTo(Platz.size() - Rahmen);
        if (Innen != Fenster->size())
            Fenster->resize(Innen);
        if (!Platz.contains(Fenster->frameGeometry()))
            Fenster->move(Platz.topLeft());
        deleteLater();
        return false;
    }

private:
    QWidget* Fenster;
};

} // namespace

QIcon ProgrammSymbol()
{
    // Drawn from the vector icon at whatever size is asked for.
    return QIcon(QStringLiteral(":/dreiecke.svg"));
}

THauptForm::THauptForm(QWidget* Eltern) : QWidget(Eltern)
{
    setObjectName(QStringLiteral("HauptForm"));
    setWindowTitle(Titel);
    QFont Schrift(QStringLiteral("Liberation Sans"));
    Schrift.setPixelSize(11);
    setFont(Schrift);
    setWindowIcon(ProgrammSymbol());
    resize(StandardGroesse);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* Ganz = new QVBoxLayout(this);
    Ganz->setContentsMargins(0, 0, 0, 0);
    Ganz->addWidget(PageControl1);
    AufgabenTS = new QWidget;
    AufgabenTS->setObjectName(QStringLiteral("AufgabenTS"));
    Rechnerseite = new TRechnerseite;
    AufgabenSA = RollendeSeite(AufgabenTS, "AufgabenSA");
    FehlendeGroessenSA = RollendeSeite(Rechnerseite, "FehlendeGroessenSA");
    PageControl1->addTab(AufgabenSA, T("Aufgaben"));
    PageControl1->addTab(FehlendeGroessenSA, T("Fehlende Größen"));
    PageControl1->setCurrentIndex(0);

    BaueAufgabenSeite();
    BenenneFuerVorleser();
    // The calculator page is built, and its sketch drawn, when it is first
    // shown: the start does without both.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int Seite) {
        if (PageControl1->widget(Seite) != FehlendeGroessenSA)
            return;
        if (!Rechnerseite->Gebaut()) {
            Rechnerseite->Baue();
            // Focus that was on the other page went to the empty page itself:
            // it goes on to the first component, as on every later change.
            if (FehlendeGroessenSA->hasFocus())
                Rechnerseite->StringGrid1->setFocus();
        }
        Rechnerseite->SkizzeZeigen();
    });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

    SetzeDezimalTrennzeichen(QLocale::system().decimalPoint().toStdString());

    FormCreate();
    if (!QSettings().contains(QStringLiteral("Fenster/Geometrie")))
        new TAufDenSchirm(this);
    LeseEinstellungen();
    // The keyboard starts at the exercise type.
    if (const int Typ = TypRG->ItemIndex(); Typ >= 0)
        TypRG->Knoepfe()[static_cast<std::size_t>(Typ)]->setFocus();
    // Made anew at its new size: the page width follows, the lines are drawn again.
    connect(Image1, &TBild::Neu, this, &THauptForm::LoesungsbildNeu);
    Image1->SetzeGroesseFolgen(true);
}

THauptForm::~THauptForm()
{
    // Tearing down the pages must not build the calculator page.
    PageControl1->disconnect(this);
    // The exercise's canvases go with the pictures.
    Aufgabe.reset();
    // The dialog refers to the printer, which goes before the child widgets.
    delete PrintDialog1;
    PrintDialog1 = nullptr;
}


void THauptForm::BaueAufgabenSeite()
{
    // The left column: the type group, the example row, the instructions
    // (which take the column's extra height) and the row of "Sätze
    // erläutern" and "Lösung drucken". Beside it the figure, below both the
    // solution with its scroll bar at the window's edge.
    QWidget* S = AufgabenTS;

    QStringList Typen;
    for (const TAufgabentyp& Typ : Katalog)
        Typen << QString::fromUtf8(Typ.Name.data(), static_cast<qsizetype>(Typ.Name.size()));
    TypRG = new TRadioGruppe(T("Aufgabentyp"), Typen, S);
    TypRG->setObjectName(QStringLiteral("TypRG"));
    const int Hoehe = TypRGHoehe(static_cast<int>(Katalog.size()));
    TypRG->SetzeGeometrie(0, 12, 265, Hoehe);
    TypRG->setFixedSize(265, Hoehe);
    TypRG->SetzeItemIndex(0);

    QWidget* BeispielZeile = FesteGruppe("BeispielZeile", 265, 25, S);
    BeispielSE = new TSpinEdit(BeispielZeile);
    BeispielSE->setObjectName(QStringLiteral("BeispielSE"));
    BeispielSE->setGeometry(56, 3, 41, 22);
    BeispielSE->setRange(1, GroessteBeispielzahl());
    BeispielSE->setValue(1);

    Label1 = new QLabel(T("Beispiel"), BeispielZeile);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Sized to its caption like an auto-sized label; at least the 36 pixels of
    // the original face, wider where the stand-in face needs it. Its text
    // stands level with the spin edit's.
    Label1->setGeometry(8, 3, std::max(36, Label1->fontMetrics().horizontalAdvance(Label1->text()) + 1), 22);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setBuddy(BeispielSE);

    ZeichnenButton = Knopf("Dreieck zeichnen", "ZeichnenButton", BeispielZeile);
    ZeichnenButton->setGeometry(112, 0, 147, 25);

    // Under "Dreieck zeichnen": the same type with numbers of its own.
    QWidget* ZufallsZeile = FesteGruppe("ZufallsZeile", 265, 25, S);
    NeueZahlenButton = Knopf("Neue Zahlen", "NeueZahlenButton", ZufallsZeile,
        "Der gewählte Aufgabentyp mit zufälligen Werten; die Nummer der Zahlen steht in der Ecke der Figur");
    NeueZahlenButton->setGeometry(112, 0, 147, 25);
    // Left of it: how the solution writes its values, as a menu.
    SchreibweiseButton = new QToolButton(ZufallsZeile);
    SchreibweiseButton->setObjectName(QStringLiteral("SchreibweiseButton"));
    SchreibweiseButton->setPopupMode(QToolButton::InstantPopup);
    SchreibweiseButton->setGeometry(8, 0, 97, 25);
    SchreibweiseButton->setToolTip(
        T("Auf wie viele Nachkommastellen die Lösung rundet, und ob sie jeden Satz erst so zeigt, wie er gelernt wird"));
    auto* SchreibweiseMenue = new QMenu(SchreibweiseButton);
    SchreibweiseMenue->setObjectName(QStringLiteral("SchreibweiseMenue"));
    RundenGruppe = new QActionGroup(SchreibweiseMenue);
    for (int Stellen = 1; Stellen <= 4; ++Stellen) {
        QAction* Wahl = SchreibweiseMenue->addAction(
            Stellen == 1 ? T("Runden auf 1 Nachkommastelle") : T("Runden auf %1 Nachkommastellen").arg(Stellen));
        Wahl->setCheckable(true);
        Wahl->setData(Stellen);
        Wahl->setChecked(Stellen == 2);
        RundenGruppe->addAction(Wahl);
    }
    SchreibweiseMenue->addSeparator();
    AnsatzAktion = SchreibweiseMenue->addAction(T("Ansatz zeigen"));
    AnsatzAktion->setCheckable(true);
    AnsatzAktion->setChecked(true);
    SchreibweiseButton->setMenu(SchreibweiseMenue);
    SchreibweiseButton->setText(T("Runden auf 2"));

    AnleitungRE = new QTextEdit(S);
    AnleitungRE->setObjectName(QStringLiteral("AnleitungRE"));
    AnleitungRE->setFixedWidth(249);
    AnleitungRE->setMinimumHeight(AnleitungMindestHoehe);
    AnleitungRE->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    AnleitungRE->setReadOnly(true);
    AnleitungRE->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    AnleitungRE->setFocusPolicy(Qt::StrongFocus);
    AnleitungRE->setTabChangesFocus(true);

    // "Sätze erläutern" left of "Lösung drucken", under them the other two
    // outputs: the row under the figure keeps its room for the feedback.
    QWidget* KnopfZeile = FesteGruppe("KnopfZeile", 265, 25, S);
    SaetzeButton = Knopf("Sätze erläutern", "SaetzeButton", KnopfZeile);
    SaetzeButton->setGeometry(8, 0, 89, 25);
    DruckenButton = Knopf("Lösung drucken", "DruckenButton", KnopfZeile);
    DruckenButton->setGeometry(104, 0, 155, 25);
    QWidget* AusgabeZeile = FesteGruppe("AusgabeZeile", 265, 25, S);
    BildSpeichernButton = Knopf("Bild speichern…", "BildSpeichernButton", AusgabeZeile,
        "Figur und Lösung als SVG- oder PNG-Bild, etwa für eine Textverarbeitung");
    BildSpeichernButton->setGeometry(8, 0, 125, 25);
    ArbeitsblattButton = Knopf("Arbeitsblatt…", "ArbeitsblattButton", AusgabeZeile,
        "Arbeitsblätter für eine Klasse, mit Lösungsblättern, als PDF");
    ArbeitsblattButton->setGeometry(140, 0, 119, 25);

    auto* Links = new QVBoxLayout;
    Links->setContentsMargins(0, 12, 0, 0);
    Links->setSpacing(0);
    Links->addWidget(TypRG);
    Links->addSpacing(15);
    Links->addWidget(BeispielZeile);
    Links->addSpacing(3);
    Links->addWidget(ZufallsZeile);
    Links->addSpacing(15);
    Links->addWidget(AnleitungRE, 1, Qt::AlignHCenter);
    Links->addSpacing(3);
    Links->addWidget(KnopfZeile);
    Links->addSpacing(3);
    Links->addWidget(AusgabeZeile);

    // The figure keeps its size in centimetres and stands centred in what it is given.
    Image2 = new TBild(FigurBreite, FigurHoehe, S);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Image2->setFocusPolicy(Qt::StrongFocus);
    Image2->installEventFilter(this);
    // Smooth sides and arcs on screen; paper and pictures draw as before.
    Image2->Canvas().SetzeLinienGlaettung(true);

    Image1 = new TBild(LoesungBreite, LoesungHoehe, S);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // It follows its place: narrow beside the figure, low under it.
    Image1->setMinimumSize(LoesungMindestBreite, 120);
    // A click into the solution gives it the keys: Page Up/Down scroll it.
    Image1->setFocusPolicy(Qt::ClickFocus);

    Image1SB = new QScrollBar(Qt::Vertical, S);
    Image1SB->setObjectName(QStringLiteral("Image1SB"));
    Image1SB->setFixedWidth(16);
    Image1SB->setRange(0, 0);
    Image1SB->setPageStep(0);
    Image1SB->setFocusPolicy(Qt::StrongFocus);
    Image1->installEventFilter(this);
    Image1SB->installEventFilter(this);

    // Placed over the solution when a line waits for the pupil's value.
    AntwortFeld = new QLineEdit(Image1);
    AntwortFeld->setObjectName(QStringLiteral("AntwortFeld"));
    AntwortFeld->setFixedWidth(90);
    AntwortFeld->setAccessibleName(T("Eigenes Ergebnis"));
    AntwortFeld->installEventFilter(this);
    AntwortFeld->hide();
    // Beside the field, wrapped within the solution: what was wrong with the last value.
    AntwortMeldung = new QLabel(Image1);
    AntwortMeldung->setObjectName(QStringLiteral("AntwortMeldung"));
    AntwortMeldung->setStyleSheet(QStringLiteral("color: #b00000"));
    AntwortMeldung->setWordWrap(true);
    AntwortMeldung->setAccessibleName(T("Rückmeldung zum Ergebnis"));
    AntwortMeldung->hide();

    QWidget* TutorZeile = new QWidget(S);
    TutorZeile->setObjectName(QStringLiteral("TutorZeile"));
    RueckgaengigButton = Knopf("Rückgängig", "RueckgaengigButton", TutorZeile,
        "Den letzten Schritt zurücknehmen (Strg+Z)");
    TippButton = Knopf("Tipp", "TippButton", TutorZeile, "Was jetzt berechnet werden kann (F1)");
    MusterloesungButton = Knopf("Musterlösung", "MusterloesungButton", TutorZeile,
        "Die übrigen Schritte Zeile für Zeile; nochmals gedrückt: alle auf einmal");
    SelbstRechnenCB = new QCheckBox(T("Ergebnis selbst ausrechnen"), TutorZeile);
    SelbstRechnenCB->setObjectName(QStringLiteral("SelbstRechnenCB"));
    SelbstRechnenCB->setToolTip(T("Vor jeder Zeile den Wert selbst berechnen und eingeben"));
    SelbstRechnenCB->setFixedWidth(SelbstRechnenCB->sizeHint().width());
    // Hints and what must come first: wrapped beside the buttons, as many
    // lines as the text needs (two kept free), never cut.
    HinweisLabel = new QLabel(TutorZeile);
    HinweisLabel->setObjectName(QStringLiteral("HinweisLabel"));
    HinweisLabel->setWordWrap(true);
    HinweisLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HinweisLabel->setMinimumHeight(2 * HinweisLabel->fontMetrics().lineSpacing() + 2);
    HinweisLabel->setAccessibleName(T("Rückmeldung"));
    // The buttons, and the hint beside them; under them where the figure is
    // shown smaller and narrow.
    TutorAufbau = new QBoxLayout(QBoxLayout::LeftToRight, TutorZeile);
    TutorAufbau->setContentsMargins(0, 0, 0, 0);
    auto* TutorKnoepfe = new QHBoxLayout;
    // The buttons as narrow as their captions: the hint needs the room.
    for (QPushButton* K : {RueckgaengigButton, TippButton, MusterloesungButton})
        K->setFixedWidth(K->fontMetrics().horizontalAdvance(K->text()) + 16);
    TutorKnoepfe->addWidget(RueckgaengigButton);
    TutorKnoepfe->addWidget(TippButton);
    TutorKnoepfe->addWidget(MusterloesungButton);
    TutorKnoepfe->addWidget(SelbstRechnenCB);
    TutorKnoepfe->addStretch(1);
    TutorAufbau->addLayout(TutorKnoepfe);
    TutorAufbau->addWidget(HinweisLabel, 1);
    MusterloesungTimer = new QTimer(this);
    MusterloesungTimer->setInterval(MusterloesungTakt);

    // Under a figure shown smaller: by how much, as a scale under a drawing.
    VerkleinerungLabel = new QLabel(S);
    VerkleinerungLabel->setObjectName(QStringLiteral("VerkleinerungLabel"));
    VerkleinerungLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VerkleinerungLabel->hide();

    auto* FigurSpalte = new QVBoxLayout;
    FigurSpalte->setSpacing(3);
    FigurSpalte->addWidget(Image2);
    FigurSpalte->addWidget(VerkleinerungLabel);
    FigurSpalte->addWidget(TutorZeile);
    // Beside the solution the figure stands at the top, its buttons right under it.
    FigurSpalte->addStretch(1);

    // Above (or left of) the splitter the controls and the figure, below (or
    // right of) it the solution; the user moves the handle, the window remembers it.
    FigurTeil = new QWidget;
    FigurTeil->setObjectName(QStringLiteral("FigurTeil"));
    auto* Oben = new QHBoxLayout(FigurTeil);
    Oben->setContentsMargins(0, 0, 0, 0);
    Oben->setSpacing(7);
    Oben->addLayout(Links);
    Oben->addLayout(FigurSpalte, 1);
    LoesungTeil = new QWidget;
    LoesungTeil->setObjectName(QStringLiteral("LoesungTeil"));
    auto* Unten = new QHBoxLayout(LoesungTeil);
    Unten->setContentsMargins(0, 0, 0, 0);
    Unten->setSpacing(7);
    Unten->addWidget(Image1, 1);
    Unten->addWidget(Image1SB);
    Image1->setParent(LoesungTeil);
    Image1SB->setParent(LoesungTeil);
    AufgabenSplitter = new QSplitter(Qt::Vertical, S);
    AufgabenSplitter->setObjectName(QStringLiteral("AufgabenSplitter"));
    AufgabenSplitter->setChildrenCollapsible(false);
    AufgabenSplitter->addWidget(FigurTeil);
    AufgabenSplitter->addWidget(LoesungTeil);
    AufgabenSplitter->setStretchFactor(0, 0);
    AufgabenSplitter->setStretchFactor(1, 1);
    auto* Seite = new QVBoxLayout(S);
    Seite->setContentsMargins(0, 0, 0, 0);
    Seite->addWidget(AufgabenSplitter);
    connect(AufgabenSplitter, &QSplitter::splitterMoved, this, [this] {
        Teilungen[AufgabenSplitter->orientation() == Qt::Horizontal ? 1 : 0] = AufgabenSplitter->saveState();
    });
    AufgabenSA->viewport()->installEventFilter(this);

    std::vector<QWidget*> Reihenfolge(TypRG->Knoepfe().begin(), TypRG->Knoepfe().end());
    Reihenfolge.insert(Reihenfolge.end(),
        {BeispielSE, ZeichnenButton, NeueZahlenButton, Image2, RueckgaengigButton, TippButton, MusterloesungButton,
         SelbstRechnenCB, SchreibweiseButton, AntwortFeld, DruckenButton, BildSpeichernButton, ArbeitsblattButton, Image1SB, AnleitungRE,
         SaetzeButton});
    QWidget* Vorher = nullptr;
    for (QWidget* W : Reihenfolge) {
        if (Vorher)
            QWidget::setTabOrder(Vorher, W);
        Vorher = W;
    }

    connect(ZeichnenButton, &QPushButton::clicked, this, &THauptForm::ZeichnenButtonClick);
    connect(NeueZahlenButton, &QPushButton::clicked, this, &THauptForm::NeueZahlenButtonClick);
    connect(RundenGruppe, &QActionGroup::triggered, this, &THauptForm::SchreibweiseGewaehlt);
    connect(AnsatzAktion, &QAction::triggered, this, &THauptForm::SchreibweiseGewaehlt);
    connect(DruckenButton, &QPushButton::clicked, this, &THauptForm::DruckenButtonClick);
    connect(BildSpeichernButton, &QPushButton::clicked, this, &THauptForm::BildSpeichernButtonClick);
    connect(ArbeitsblattButton, &QPushButton::clicked, this, &THauptForm::ArbeitsblattButtonClick);
    connect(Image2, &TBild::Gedrueckt, this, &THauptForm::Image2MouseDown);
    connect(Image1SB, &QScrollBar::valueChanged, this, &THauptForm::Image1SBChange);
    connect(SaetzeButton, &QPushButton::clicked, this, &THauptForm::SaetzeButtonClick);
    connect(RueckgaengigButton, &QPushButton::clicked, this, &THauptForm::RueckgaengigButtonClick);
    connect(TippButton, &QPushButton::clicked, this, &THauptForm::TippButtonClick);
    connect(MusterloesungButton, &QPushButton::clicked, this, &THauptForm::MusterloesungButtonClick);
    connect(MusterloesungTimer, &QTimer::timeout, this, &THauptForm::MusterloesungSchritt);
    connect(SelbstRechnenCB, &QCheckBox::toggled, this, &THauptForm::SelbstRechnenCBClick);
    connect(AntwortFeld, &QLineEdit::returnPressed, this, &THauptForm::AntwortFeldEnter);
    // On the exercise page only: the calculator's grid has its own Ctrl+Z.
    auto* Zurueck = new QShortcut(QKeySequence::Undo, S);
    Zurueck->setContext(Qt::WidgetWithChildrenShortcut);
    connect(Zurueck, &QShortcut::activated, this, &THauptForm::RueckgaengigButtonClick);
    auto* Hilfe = new QShortcut(QKeySequence(Qt::Key_F1), S);
    Hilfe->setContext(Qt::WidgetWithChildrenShortcut);
    connect(Hilfe, &QShortcut::activated, this, &THauptForm::TippButtonClick);
}

QString THauptForm::FigurBeschreibung()
{
    return T("Das Dreieck in Zentimetern. Ein Klick auf eine rote Beschriftung bietet die Sätze an, die diese Größe "
             "liefern.");
}

void THauptForm::SetzeFigurfaktor(int Prozent)
{
    Image2->SetzeAnzeigefaktor(Prozent / 100.0);
    VerkleinerungLabel->setVisible(Prozent < 100);
    VerkleinerungLabel->setText(QStringLiteral("Figur verkleinert auf %1 %").arg(Prozent));
    Image2->setAccessibleDescription(Prozent < 100 ? FigurBeschreibung() + QLatin1Char(' ') + VerkleinerungLabel->text()
                                                   : FigurBeschreibung());
    // The hint under the buttons where it would get too little room beside them.
    const int Knoepfe = TutorAufbau->itemAt(0)->minimumSize().width();
    TutorAufbau->setDirection(Image2->minimumWidth() - Knoepfe < HinweisMindestBreite ? QBoxLayout::TopToBottom
                                                                                      : QBoxLayout::LeftToRight);
    FigurTeil->layout()->activate();
}

void THauptForm::SeiteAnordnen()
{
    if (SeiteOrdnetSich)
        return;
    SeiteOrdnetSich = true;
    const QSize Platz = AufgabenSA->viewport()->size();
    const int Griff = AufgabenSplitter->handleWidth();
    const int LoesungDaneben = LoesungTeil->minimumSizeHint().width();
    // The figure at its size where the solution has room for eight lines
    // under it or beside it; else as little smaller as that needs. Where
    // even the smallest figure leaves no such room, the page scrolls.
    const auto Pruefe = [&](int Prozent, bool& Nebeneinander) {
        SetzeFigurfaktor(Prozent);
        const QSize Oben = FigurTeil->minimumSizeHint();
        const int Daneben = Platz.width() - Oben.width() - Griff;
        const bool Darunter = Platz.height() - Oben.height() - Griff >= LoesungAchtZeilen;
        const bool Beiseite = Daneben >= LoesungDaneben && Platz.height() >= LoesungAchtZeilen;
        Nebeneinander = Beiseite && (Daneben >= LoesungBreitDaneben || !Darunter);
        return Darunter || Beiseite;
    };
    bool Nebeneinander = false;
    int Prozent = 100;
    while (!Pruefe(Prozent, Nebeneinander) && Prozent > FigurMindestProzent)
        Prozent -= 5;
    if (Prozent < 100 && !Pruefe(Prozent, Nebeneinander))
        Pruefe(100, Nebeneinander);
    const Qt::Orientation Richtung = Nebeneinander ? Qt::Horizontal : Qt::Vertical;
    if (!SeiteAngeordnet || Richtung != AufgabenSplitter->orientation()) {
        SeiteAngeordnet = true;
        AufgabenSplitter->setOrientation(Richtung);
        const QByteArray& Gemerkt = Teilungen[Nebeneinander ? 1 : 0];
        if (Gemerkt.isEmpty() || !AufgabenSplitter->restoreState(Gemerkt)
            || AufgabenSplitter->orientation() != Richtung) {
            // The controls and the figure as small as they go, the solution the rest.
            const QSize Oben = FigurTeil->minimumSizeHint();
            AufgabenSplitter->setOrientation(Richtung);
            AufgabenSplitter->setSizes(Nebeneinander ? QList<int>{Oben.width(), Platz.width()}
                                                     : QList<int>{Oben.height(), Platz.height()});
        }
    }
    SeiteOrdnetSich = false;
}

void THauptForm::BenenneFuerVorleser()
{
    // Captioned buttons and groups speak for themselves; these say what they are.
    Benenne({
        {Image2, "Figur", ""},
        {Image1, "Lösung", "Die gegebenen Größen und die Lösungsschritte."},
        {Image1SB, "Lösung rollen", ""},
        {AnleitungRE, "Anleitung", ""},
        {BeispielSE, "Beispiel", "Nummer des Beispiels, 1 bis 4."},
    });
    Image2->setAccessibleDescription(FigurBeschreibung());
    BenenneNachText({SelbstRechnenCB, ZeichnenButton, NeueZahlenButton, DruckenButton, SaetzeButton,
        RueckgaengigButton, TippButton, MusterloesungButton, BildSpeichernButton, ArbeitsblattButton});
    TypRG->setAccessibleName(TypRG->title());
}

QSize THauptForm::GroesseOhneRollen()
{
    // Both pages are measured, the calculator page built for it, the figure at its size.
    const TRechnerseite& Rechenseite = Rechner();
    const int Prozent = qRound(Image2->Anzeigefaktor() * 100);
    SetzeFigurfaktor(100);
    const QSize Seite = AufgabenTS->minimumSizeHint();
    SetzeFigurfaktor(Prozent);
    // The window around a page: the tab bar and the frames.
    const QSize Rand = size() - PageControl1->currentWidget()->size();
    return (Seite.expandedTo(Rechenseite.minimumSizeHint()) + Rand);
}

TRechnerseite& THauptForm::Rechner()
{
    Rechnerseite->Baue();
    return *Rechnerseite;
}

void THauptForm::FormCreate()
{
    AufgabenseiteEinrichten();

    // Read and laid out once the box has been painted: the window does not
    // wait for text that is out of sight or read only later.
    // Two turns later, so that a run that quits after the first picture
    // (queued at the window's paint) ends first.
    NachErstemBild(AnleitungRE->viewport(), 2, [this] {
        if (!AnleitungGeladen)
            LadeAnleitung();
    });
}

void THauptForm::LadeAnleitung()
{
    AnleitungGeladen = true;
    AnleitungRE->clear();
    const QStringList Ordner{QDir::currentPath(), ProgrammOrdner()};
    for (const QString& O : Ordner) {
        const TGelesen Datei = LiesKleineDatei(QDir(O).filePath(AnleitungsDatei), AnleitungHoechstens);
        if (Datei.Art == TGelesen::TArt::Fehlt || Datei.Art == TGelesen::TArt::Unlesbar)
            continue;
        if (Datei.Art == TGelesen::TArt::KeineDatei) {
            Meldung(QMessageBox::Critical, T("Die Datei Anleitung.rtf ist keine gewöhnliche Datei."));
            return;
        }
        if (Datei.Art == TGelesen::TArt::ZuGross) {
            AnleitungRE->setPlainText(T("Die Datei Anleitung.rtf ist mit %1 Bytes zu groß für eine Anleitung "
                                        "(höchstens 1 MB) und wird nicht angezeigt.")
                                          .arg(QLocale(QLocale::German).toString(Datei.Groesse)));
            return;
        }
        const QByteArray& Daten = Datei.Daten;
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

void THauptForm::SaetzeButtonClick()
{
    const QString Seite = QDir(ProgrammOrdner()).filePath(QStringLiteral("HTML/index.html"));
    if (!QFileInfo(Seite).isFile()) {
        Meldung(QMessageBox::Warning,
            T("Die Erläuterungen der Sätze wurden nicht gefunden. Sie gehören in den Ordner „HTML“ neben dem "
              "Programm:\n%1").arg(QDir::toNativeSeparators(Seite)));
        return;
    }
    if (OeffneUrl(QUrl::fromLocalFile(Seite)))
        return;
    // No browser could be started: the program shows the pages itself.
    if (!Saetze) {
        Saetze = new TSaetzeFenster(this);
        Saetze->setObjectName(QStringLiteral("SaetzeFenster"));
    }
    Saetze->Zeige(Seite);
}

void THauptForm::SetzePixelVerhaeltnis(qreal Verhaeltnis)
{
    Image1->SetzePixelVerhaeltnis(Verhaeltnis);
    Image2->SetzePixelVerhaeltnis(Verhaeltnis);
    AufgabenseiteEinrichten();
}

void THauptForm::LeseEinstellungen()
{
    QSettings E;
    // Whatever the file holds, the window opens on the screen and no larger.
    const QVariant Geometrie = E.value(QStringLiteral("Fenster/Geometrie"));
    QRect Gespeichert;
    if (Geometrie.typeId() == QMetaType::QByteArray && restoreGeometry(Geometrie.toByteArray()))
        Gespeichert = geometry();
    QScreen* Bildschirm = Gespeichert.isValid() ? QGuiApplication::screenAt(Gespeichert.center()) : nullptr;
    if (!Bildschirm)
        Bildschirm = screen();
    // The frame is not known before the window is shown: a title bar and a
    // window's border as the style draws them stand in for it.
    const int Titel = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int Rand = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    setGeometry(Fensterplatz(Gespeichert, StandardGroesse, Bildschirm->availableGeometry(),
                             QMargins(Rand, Titel + Rand, Rand, Rand)));
    // The way of writing before the remembered exercise is drawn.
    const int Stellen = E.value(QStringLiteral("Loesung/Nachkommastellen"), 2).toInt();
    for (QAction* Wahl : RundenGruppe->actions())
        Wahl->setChecked(Wahl->data().toInt() == std::clamp(Stellen, 1, 4));
    AnsatzAktion->setChecked(E.value(QStringLiteral("Loesung/AnsatzZeigen"), true).toBool());
    SchreibweiseGewaehlt();
    Teilungen[0] = E.value(QStringLiteral("Fenster/Teilung")).toByteArray();
    Teilungen[1] = E.value(QStringLiteral("Fenster/TeilungNebeneinander")).toByteArray();
    const int Typ = E.value(QStringLiteral("Aufgabe/Typ"), 0).toInt();
    if (Typ >= 0 && Typ < static_cast<int>(TypRG->Knoepfe().size()))
        TypRG->SetzeItemIndex(Typ);
    BeispielSE->setValue(E.value(QStringLiteral("Aufgabe/Beispiel"), 1).toInt());
    // The exercise of the last run is drawn again, new numbers from their seed.
    if (!E.contains(QStringLiteral("Aufgabe/Typ")) || TypRG->ItemIndex() < 0)
        return;
    bool Zahl = false;
    const uint Zufall = E.value(QStringLiteral("Aufgabe/Zahlen")).toUInt(&Zahl);
    if (Zahl)
        NeueAufgabe([this, Zufall] { Aufgabe->StarteMitNeuenZahlen(TypRG->ItemIndex(), Zufall); });
    else
        ZeichnenButtonClick();
}

void THauptForm::SchreibeEinstellungen()
{
    QSettings E;
    E.setValue(QStringLiteral("Fenster/Geometrie"), saveGeometry());
    for (const auto& [Schluessel, Teilung] : {std::pair{"Fenster/Teilung", Teilungen[0]},
                                              std::pair{"Fenster/TeilungNebeneinander", Teilungen[1]}})
        if (!Teilung.isEmpty())
            E.setValue(QString::fromUtf8(Schluessel), Teilung);
    E.setValue(QStringLiteral("Loesung/Nachkommastellen"), GewaehlteStellen());
    E.setValue(QStringLiteral("Loesung/AnsatzZeigen"), AnsatzAktion->isChecked());
    E.setValue(QStringLiteral("Aufgabe/Typ"), TypRG->ItemIndex());
    E.setValue(QStringLiteral("Aufgabe/Beispiel"), BeispielNummer());
    // New numbers of the chosen type come back from their seed.
    if (Aufgabe->Zufallszahl() && Aufgabe->GestartetTyp() == TypRG->ItemIndex())
        E.setValue(QStringLiteral("Aufgabe/Zahlen"), *Aufgabe->Zufallszahl());
    else
        E.remove(QStringLiteral("Aufgabe/Zahlen"));
}

void THauptForm::closeEvent(QCloseEvent* Ereignis)
{
    if (EinstellungenMerken)
        SchreibeEinstellungen();
    QWidget::closeEvent(Ereignis);
}
