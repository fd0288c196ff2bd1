#include "shell/Aufgabenseite.h"

#include "output/Ausgabe.h"
#include "platform/qt/Bild.h"
#include "platform/qt/Lesen.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RtfLeser.h"
#include "shell/ArbeitsblattDialog.h"
#include "shell/Druck.h"
#include "shell/Export.h"
#include "shell/Rueckfragen.h"
#include "shell/SaetzeFenster.h"
#include "triangles/Beispiele.h"
#include "triangles/Notation.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <random>
#include <string>

namespace {

const QString AnleitungsDatei = QStringLiteral("Anleitung.rtf");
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

TAufgabenseite::TAufgabenseite(QWidget* Sicht) : QWidget(Sicht), Sicht(Sicht)
{
    setObjectName(QStringLiteral("AufgabenTS"));
    Baue();
    BenenneFuerVorleser();
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    AufgabenseiteEinrichten();

    // Read and laid out once the box has been painted: the window does not
    // wait for text that is out of sight or read only later.
    // Two turns later, so that a run that quits after the first picture
    // (queued at the window's paint) ends first.
    NachErstemBild(AnleitungRE->viewport(), 2, [this] {
        if (!AnleitungGeladen)
            LadeAnleitung();
    });
    if (Sicht)
        Sicht->installEventFilter(this);
}

TAufgabenseite::~TAufgabenseite()
{
    // The exercise's canvases go with the pictures.
    Aufgabe.reset();
    // The dialog refers to the printer, which goes before the child widgets.
    delete PrintDialog1;
    PrintDialog1 = nullptr;
}

void TAufgabenseite::Beginnen()
{
    // The keyboard starts at the exercise type.
    if (const int Typ = TypRG->ItemIndex(); Typ >= 0)
        TypRG->Knoepfe()[static_cast<std::size_t>(Typ)]->setFocus();
    // Made anew at its new size: the page width follows, the lines are drawn again.
    connect(Image1, &TBild::Neu, this, &TAufgabenseite::LoesungsbildNeu);
    Image1->SetzeGroesseFolgen(true);
}

QSize TAufgabenseite::GroesseMitGanzerFigur()
{
    const int Prozent = qRound(Image2->Anzeigefaktor() * 100);
    SetzeFigurfaktor(100);
    const QSize Groesse = minimumSizeHint();
    SetzeFigurfaktor(Prozent);
    return Groesse;
}

void TAufgabenseite::Baue()
{
    // The left column: the type group, the example row, the instructions
    // (which take the column's extra height) and the row of "Sätze
    // erläutern" and "Lösung drucken". Beside it the figure, below both the
    // solution with its scroll bar at the window's edge.
    QWidget* S = this;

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

    connect(ZeichnenButton, &QPushButton::clicked, this, &TAufgabenseite::ZeichnenButtonClick);
    connect(NeueZahlenButton, &QPushButton::clicked, this, &TAufgabenseite::NeueZahlenButtonClick);
    connect(RundenGruppe, &QActionGroup::triggered, this, &TAufgabenseite::SchreibweiseGewaehlt);
    connect(AnsatzAktion, &QAction::triggered, this, &TAufgabenseite::SchreibweiseGewaehlt);
    connect(DruckenButton, &QPushButton::clicked, this, &TAufgabenseite::DruckenButtonClick);
    connect(BildSpeichernButton, &QPushButton::clicked, this, &TAufgabenseite::BildSpeichernButtonClick);
    connect(ArbeitsblattButton, &QPushButton::clicked, this, &TAufgabenseite::ArbeitsblattButtonClick);
    connect(Image2, &TBild::Gedrueckt, this, &TAufgabenseite::Image2MouseDown);
    connect(Image1SB, &QScrollBar::valueChanged, this, &TAufgabenseite::Image1SBChange);
    connect(SaetzeButton, &QPushButton::clicked, this, &TAufgabenseite::SaetzeButtonClick);
    connect(RueckgaengigButton, &QPushButton::clicked, this, &TAufgabenseite::RueckgaengigButtonClick);
    connect(TippButton, &QPushButton::clicked, this, &TAufgabenseite::TippButtonClick);
    connect(MusterloesungButton, &QPushButton::clicked, this, &TAufgabenseite::MusterloesungButtonClick);
    connect(MusterloesungTimer, &QTimer::timeout, this, &TAufgabenseite::MusterloesungSchritt);
    connect(SelbstRechnenCB, &QCheckBox::toggled, this, &TAufgabenseite::SelbstRechnenCBClick);
    connect(AntwortFeld, &QLineEdit::returnPressed, this, &TAufgabenseite::AntwortFeldEnter);
    // On the exercise page only: the calculator's grid has its own Ctrl+Z.
    auto* Zurueck = new QShortcut(QKeySequence::Undo, S);
    Zurueck->setContext(Qt::WidgetWithChildrenShortcut);
    connect(Zurueck, &QShortcut::activated, this, &TAufgabenseite::RueckgaengigButtonClick);
    auto* Hilfe = new QShortcut(QKeySequence(Qt::Key_F1), S);
    Hilfe->setContext(Qt::WidgetWithChildrenShortcut);
    connect(Hilfe, &QShortcut::activated, this, &TAufgabenseite::TippButtonClick);
}

QString TAufgabenseite::FigurBeschreibung()
{
    return T("Das Dreieck in Zentimetern. Ein Klick auf eine rote Beschriftung bietet die Sätze an, die diese Größe "
             "liefern.");
}

void TAufgabenseite::SetzeFigurfaktor(int Prozent)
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

void TAufgabenseite::SeiteAnordnen()
{
    if (SeiteOrdnetSich)
        return;
    SeiteOrdnetSich = true;
    const QSize Platz = Sicht->size();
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

void TAufgabenseite::BenenneFuerVorleser()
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

void TAufgabenseite::LadeAnleitung()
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

int TAufgabenseite::BeispielNummer()
{
    BeispielSE->interpretText();
    return BeispielSE->value();
}

void TAufgabenseite::SaetzeButtonClick()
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

void TAufgabenseite::SetzePixelVerhaeltnis(qreal Verhaeltnis)
{
    Image1->SetzePixelVerhaeltnis(Verhaeltnis);
    Image2->SetzePixelVerhaeltnis(Verhaeltnis);
    AufgabenseiteEinrichten();
}

void TAufgabenseite::LeseEinstellungen(const QSettings& E)
{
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

void TAufgabenseite::SchreibeEinstellungen(QSettings& E)
{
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

void TAufgabenseite::AufgabenseiteEinrichten()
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

void TAufgabenseite::LoesungsbildNeu()
{
    // The exercise takes the new page size from its picture, its lines are
    // broken for the new width; the scroll range follows.
    Aufgabe->Umbrechen();
    LoesungNachfuehren(false);
}

void TAufgabenseite::LoescheBild(TBild* Bild)
{
    Bild->Loeschen();
}

void TAufgabenseite::ZeichnenButtonClick()
{
    // A number typed while the spin edit still has the focus counts too.
    NeueAufgabe([this] { Aufgabe->Starte(TypRG->ItemIndex(), BeispielNummer()); });
}

void TAufgabenseite::NeueZahlenButtonClick()
{
    NeueAufgabe([this] {
        // Up to five digits: a number a teacher can say to the class.
        const std::uint32_t Zufall = std::random_device{}() % 99999 + 1;
        Aufgabe->StarteMitNeuenZahlen(TypRG->ItemIndex(), Zufall);
    });
}

void TAufgabenseite::NeueAufgabe(const std::function<void()>& Starten)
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

void TAufgabenseite::Image2MouseDown(int X, int Y)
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

void TAufgabenseite::MenueLeeren()
{
    // deleteLater: an item's action may be what asks for the clearing.
    const QList<QAction*> Punkte = PopupMenu1->actions();
    for (QAction* A : Punkte) {
        PopupMenu1->removeAction(A);
        A->deleteLater();
    }
}

void TAufgabenseite::MenuePunktHinzufuegen(TAufgabe::TAngebot Angebot)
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

void TAufgabenseite::LoesungNachfuehren(bool NeueZeileZeigen)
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

void TAufgabenseite::AntwortFeldNachfuehren()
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

void TAufgabenseite::SelbstRechnenCBClick(bool An)
{
    Aufgabe->SelbstRechnen = An;
    if (!An && Aufgabe->Frage()) {
        Aufgabe->FrageVerwerfen();
        Hinweis({});
        LoesungNachfuehren(false);
    }
}

int TAufgabenseite::GewaehlteStellen() const
{
    const QAction* Wahl = RundenGruppe ? RundenGruppe->checkedAction() : nullptr;
    return Wahl ? Wahl->data().toInt() : 2;
}

void TAufgabenseite::SchreibweiseGewaehlt()
{
    const int Stellen = GewaehlteStellen();
    SchreibweiseButton->setText(QStringLiteral("Runden auf %1").arg(Stellen));
    SchreibweiseButton->setAccessibleName(RundenGruppe->checkedAction()->text().remove(QLatin1Char('&')));
    Aufgabe->Schreibweise(Stellen, AnsatzAktion->isChecked());
    LoesungNachfuehren(false);
    AntwortFeldNachfuehren();
}

void TAufgabenseite::AntwortFeldEnter()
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

std::vector<PGroesse> TAufgabenseite::RoteMarken() const
{
    std::vector<PGroesse> Rote;
    for (const PGroesse& G : Aufgabe->Groessen())
        if (!G->Bekannt && G->Name != "." && G->MarkenRect.Rechts > G->MarkenRect.Links)
            Rote.push_back(G);
    return Rote;
}

void TAufgabenseite::RahmeMarke(const PGroesse& G)
{
    const std::vector<PGroesse> Rote = RoteMarken();
    const auto Ort = std::find(Rote.begin(), Rote.end(), G);
    FokusAufMarke(Ort != Rote.end() ? static_cast<int>(Ort - Rote.begin()) : -1);
}

void TAufgabenseite::FokusAufMarke(int Index)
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

bool TAufgabenseite::FigurTaste(QEvent* Ereignis)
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

void TAufgabenseite::RolleLoesung(int Zeilen)
{
    Image1SB->setValue(Image1SB->value() + Zeilen);
}

bool TAufgabenseite::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    // Building the page moves its components into their places before there is an exercise.
    if (!Aufgabe)
        return QWidget::eventFilter(Objekt, Ereignis);
    if (Objekt == Sicht) {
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

void TAufgabenseite::Hinweis(const QString& Text)
{
    HinweisLabel->setText(Text);
    // Screen readers hear the new text; the figure, which the pupil clicked, tells it too.
    HinweisLabel->setAccessibleDescription(Text);
    Image2->setAccessibleDescription(Text.isEmpty() ? FigurBeschreibung() : Text);
}

void TAufgabenseite::RueckgaengigButtonClick()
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

void TAufgabenseite::TippButtonClick()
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

void TAufgabenseite::MusterloesungButtonClick()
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

void TAufgabenseite::MusterloesungSchritt()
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

void TAufgabenseite::Image1SBChange(int)
{
    ZeigeLoesung();
}

void TAufgabenseite::ZeigeLoesung()
{
    Aufgabe->ZeigeLoesung(Image1SB->value());
    Image1->update();
    AntwortFeldNachfuehren();
    // A framed label that turned green passes the frame to the next red one.
    if (!Image2->FokusRahmen().isEmpty())
        FokusAufMarke(std::min(FokusMarke, static_cast<int>(RoteMarken().size()) - 1));
}

void TAufgabenseite::FigurNachfuehren()
{
    // The hint's frame goes once its quantity is known.
    const std::optional<TRechteck> R = Aufgabe->Hinweisrahmen();
    Image2->SetzeHinweisRahmen(R ? QRect(QPoint(R->Links, R->Oben), QPoint(R->Rechts, R->Unten)) : QRect());
    Image2->update();
}

QString TAufgabenseite::ErstZeichnen()
{
    return QStringLiteral("Erst ein Dreieck zeichnen.");
}

bool TAufgabenseite::GezeichnetSonstHinweis(const char* Was)
{
    if (Aufgabe->Gezeichnet())
        return true;
    Meldung(QMessageBox::Information,
            QString::fromUtf8("Es ist noch kein Dreieck gezeichnet. Wähle eine Aufgabe und drücke „Dreieck "
                              "zeichnen“, dann lässt sich %1.")
                .arg(QString::fromUtf8(Was)));
    return false;
}

void TAufgabenseite::DruckenButtonClick()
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

QPrintDialog* TAufgabenseite::DruckDialog()
{
    if (!PrintDialog1) {
        Drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Drucker->setPageLayout(Druckseite());
        PrintDialog1 = new QPrintDialog(Drucker.get(), this);
        PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return PrintDialog1;
}

void TAufgabenseite::Drucke(QPagedPaintDevice& Seiten)
{
    DruckeAufgabe(*Aufgabe, Seiten);
}

void TAufgabenseite::DruckeInPdf(const QString& Pfad, const QPrinter& Vorbild)
{
    Exportiere(*Aufgabe, FormatNamens("PDF"), QFile::encodeName(Pfad), {Vorbild.pageLayout(), Vorbild.resolution()});
}

void TAufgabenseite::BildSpeichernButtonClick()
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

void TAufgabenseite::ArbeitsblattButtonClick()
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
