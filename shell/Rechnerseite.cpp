/*
 * Takes the known sides and angles of a triangle from a grid, has the missing ones computed and
 * shows the result as cell texts, derived values and a drawing. The widgets exist only once Baue
 * has run. A fill reads the six entry cells as text, keeps the outcome in Fuellung and shows one
 * solution through ZeigeLoesung, which writes grid, values and picture together. An edit by the
 * user discards that outcome; the page's own writes set the flag Schreibt so that they do not.
 * Einheit is the unit the angle cells are written in, which the radio buttons can briefly be ahead
 * of.
 */
#include "shell/Rechnerseite.h"

#include "platform/Anbindung.h"
#include "platform/ZahlText.h"
#include "shell/Bedienteile.h"
#include "shell/Rueckfragen.h"
#include "shell/Skizze.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>
#include <optional>

namespace {

QString T(const char* Utf8)
{
    return QString::fromUtf8(Utf8);
}

QString Text(const std::string& Utf8)
{
    return QString::fromUtf8(Utf8.c_str());
}

// Maps a row of the 2 by 3 value tables to the grid: 0 (sides) lands in grid row 1 and 1 (angles)
// in grid row 3, because a row of names stands above each.
int GitterZeile(int Zeile)
{
    return Zeile == 0 ? ZeileSeiten : ZeileWinkel;
}

QString KenngroessenText(const TKenngroessen& K)
{
    const std::string& D = DezimalTrennzeichen();
    // One table row of three columns: name, symbol with equals sign, number aligned right. The
    // last row, Art, has no symbol and so spans the second and third column.
    const auto Zeile = [&](const char* Name, const char* Zeichen, long double Wert) {
        return T("<tr><td>") + T(Name) + T("</td><td>") + T(Zeichen) + T(" = </td><td align=\"right\">") +
               Text(ZahlAlsText(Wert, D)) + T("</td></tr>");
    };
    return T("<table cellspacing=\"2\">") + Zeile("Umfang", "u", K.Umfang) + Zeile("Flächeninhalt", "A", K.Flaeche) +
           Zeile("Höhe auf a", "h<sub>a</sub>", K.Hoehe[0]) + Zeile("Höhe auf b", "h<sub>b</sub>", K.Hoehe[1]) +
           Zeile("Höhe auf c", "h<sub>c</sub>", K.Hoehe[2]) + Zeile("Inkreisradius", "ρ", K.Inkreisradius) +
           Zeile("Umkreisradius", "r", K.Umkreisradius) + T("<tr><td>Art</td><td colspan=\"2\">") + Text(K.Art) +
           T("</td></tr></table>");
}

} // namespace

// Creates no child widgets. Whatever touches the grid or the groups needs Baue first.
TRechnerseite::TRechnerseite(QWidget* Eltern) : QWidget(Eltern)
{
    setObjectName(QStringLiteral("FehlendeGroessenTS"));
}

TRechnerseite::~TRechnerseite()
{
    // Without Baue there are no children and no connections to undo.
    if (!Gebaut())
        return;
    // The grid and the groups go with the page after this object's state:
    // nothing they say on the way may reach it.
    StringGrid1->removeEventFilter(this);
    StringGrid1->disconnect(this);
    StringGrid1->itemDelegate()->disconnect(this);
    // The lambdas were connected with this page as their context, so disconnecting by receiver
    // reaches them too.
    for (TRadioGruppe* G : {WinkelRG, LoesungRG})
        for (QRadioButton* K : G->Knoepfe())
            K->disconnect(this);
}

void TRechnerseite::Baue()
{
    // SkizzeZeigen calls this each time, so a second run must not build a second set of widgets.
    if (Gebaut())
        return;
    // The grid, its buttons and the unit keep their places and sizes; the
    // sketch beside them takes all the room the window gives.
    QWidget* S = this;
    // Below the unit: the switch between two solutions, why there are two, and
    // the results of a fill.
    QWidget* Rechner = FesteGruppe("RechnerGruppe", 331, 470, S);

    Image5 = new TSkizzenbild(S);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setMinimumSize(569, 433);
    // With the size hint ignored, a new pixmap cannot push the layout about; only the minimum size
    // above still counts.
    Image5->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // Rows and columns come after the headers are hidden: a visible header
    // measures its captions for every new section.
    StringGrid1 = new QTableWidget(Rechner);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // Four rows: the side names, the sides, the angle names, the angles.
    StringGrid1->setGeometry(0, 0, 329, 114);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setRowCount(4);
    StringGrid1->setColumnCount(4);
    // A style's own minimum section size could otherwise override the narrow rows and columns set
    // below.
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(140);
    // The widths add up to 315 and the heights below to 98, which fits the 329 by 114 grid with
    // its frame, so nothing needs scrolling.
    const int Breiten[4] = {58, 85, 90, 82};
    for (int Spalte = 0; Spalte < 4; ++Spalte)
        StringGrid1->setColumnWidth(Spalte, Breiten[Spalte]);
    const int Hoehen[4] = {24, 25, 24, 25};
    for (int Zeile = 0; Zeile < 4; ++Zeile)
        StringGrid1->setRowHeight(Zeile, Hoehen[Zeile]);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab moves on to the fill button instead of walking through the cells.
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->setShowGrid(true);
    for (int Zeile = 0; Zeile < 4; ++Zeile) {
        for (int Spalte = 0; Spalte < 4; ++Spalte) {
            // Every cell gets an item, owned by the table from setItem on. The reading and writing
            // methods use item() without a null check and rely on this.
            auto* Zelle = new QTableWidgetItem;
            if (Zeile == 0 || Zeile == 2 || Spalte == 0) {
                // Fixed cells: not editable, not selectable, drawn like buttons.
                Zelle->setFlags(Qt::ItemIsEnabled);
                Zelle->setBackground(palette().button());
                Zelle->setForeground(palette().buttonText());
            }
            StringGrid1->setItem(Zeile, Spalte, Zelle);
        }
    }
    StringGrid1->item(ZeileSeiten, 0)->setText(T("Seiten"));
    StringGrid1->item(ZeileWinkel, 0)->setText(T("Winkel"));
    const char* const Namen[2][3] = {{"a", "b", "c"}, {"α", "β", "γ"}};
    for (int Spalte = 1; Spalte <= 3; ++Spalte) {
        StringGrid1->item(ZeileSeiten - 1, Spalte)->setText(T(Namen[0][Spalte - 1]));
        StringGrid1->item(ZeileWinkel - 1, Spalte)->setText(T(Namen[1][Spalte - 1]));
    }
    StringGrid1->setCurrentCell(1, 1);

    AusfuellenButton = Knopf("fehlende Felder ausfüllen", "AusfuellenButton", Rechner);
    AusfuellenButton->setGeometry(8, 129, 161, 25);

    LoeschenButton = Knopf("löschen", "LoeschenButton", Rechner);
    LoeschenButton->setGeometry(256, 129, 75, 25);

    WinkelRG = new TRadioGruppe(T("Winkelmaß"), {T("gon"), T("Grad")}, Rechner);
    WinkelRG->setObjectName(QStringLiteral("WinkelRG"));
    WinkelRG->SetzeGeometrie(8, 185, 129, 65);
    // Index 1 is Grad, the default. It is chosen before the toggled signals are connected, so no
    // unit change is reported for it.
    WinkelRG->SetzeItemIndex(1);

    auto* Raster = new QGridLayout(S);
    Raster->setContentsMargins(0, 8, 0, 0);
    Raster->setHorizontalSpacing(5);
    Raster->addWidget(Rechner, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    Raster->addWidget(Image5, 0, 1);
    Raster->setColumnStretch(1, 1);

    QWidget::setTabOrder(StringGrid1, AusfuellenButton);
    QWidget::setTabOrder(AusfuellenButton, LoeschenButton);
    QWidget::setTabOrder(LoeschenButton, WinkelRG->Knoepfe()[0]);
    QWidget::setTabOrder(WinkelRG->Knoepfe()[0], WinkelRG->Knoepfe()[1]);

    connect(AusfuellenButton, &QPushButton::clicked, this, &TRechnerseite::Ausfuellen);
    connect(LoeschenButton, &QPushButton::clicked, this, &TRechnerseite::Loeschen);

    Benenne({
        {StringGrid1, "Seiten und Winkel", "Zeile Seiten: a, b, c. Zeile Winkel: Alpha, Beta, Gamma."},
        {Image5, "Skizze", "Dreieck mit den Ecken A, B, C, den Seiten a, b, c und den Winkeln Alpha, Beta, Gamma."},
    });
    BenenneNachText({AusfuellenButton, LoeschenButton});
    WinkelRG->setAccessibleName(WinkelRG->title());

    LoesungRG = new TRadioGruppe(T("Lösungen"), {T("1. Lösung"), T("2. Lösung")}, Rechner);
    LoesungRG->setObjectName(QStringLiteral("LoesungRG"));
    LoesungRG->SetzeGeometrie(150, 185, 181, 65);
    // Shown only after a fill that yields two solutions.
    LoesungRG->hide();

    LoesungHinweis = new QLabel(Rechner);
    LoesungHinweis->setObjectName(QStringLiteral("LoesungHinweis"));
    LoesungHinweis->setGeometry(8, 258, 323, 44);
    LoesungHinweis->setWordWrap(true);
    LoesungHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LoesungHinweis->hide();

    KenngroessenLabel = new QLabel(Rechner);
    KenngroessenLabel->setObjectName(QStringLiteral("KenngroessenLabel"));
    // Ends at 468, just inside the group's height of 470; the hint above ends at 302, so the two
    // do not overlap.
    KenngroessenLabel->setGeometry(8, 308, 323, 160);
    KenngroessenLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KenngroessenLabel->setTextFormat(Qt::RichText);
    KenngroessenLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    for (int I = 0; I < 2; ++I)
        connect(LoesungRG->Knoepfe()[static_cast<std::size_t>(I)], &QRadioButton::toggled, this, [this, I](bool An) {
            // A switch toggles both buttons, one off and one on; only the one going on counts. The
            // size check covers a button whose solution does not exist, such as the second after a
            // fill with one result.
            if (An && static_cast<std::size_t>(I) < Fuellung.Loesungen.size())
                ZeigeLoesung(static_cast<std::size_t>(I));
        });
    for (int I = 0; I < 2; ++I)
        connect(WinkelRG->Knoepfe()[static_cast<std::size_t>(I)], &QRadioButton::toggled, this, [this](bool An) {
            if (An)
                EinheitGewechselt(GewaehlteEinheit());
        });
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Zelle) {
        // Setting a cell's text from code raises this signal as well, so Schreibt tells the page's
        // own writes from the user's. Loeschen leaves the flag unset on purpose of effect:
        // emptying a filled grid drops the results here.
        if (!Schreibt && Zelle->row() > 0 && Zelle->column() > 0)
            Veraltet();
    });
    // Enter in a cell that is being edited: the delegate commits the text
    // and closes the editor with this hint; the fill then reads the new text.
    connect(StringGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint Hinweis) {
                // Leaving the editor by Tab or Escape closes it with a different hint and starts
                // no fill.
                if (Hinweis == QAbstractItemDelegate::SubmitModelCache)
                    Ausfuellen();
            });
    StringGrid1->installEventFilter(this);
    // Not on a click into a selected cell: Qt then waits a double-click time
    // before it opens the editor and drops every key typed meanwhile (the
    // current cell is selected after "löschen" and after a message).
    StringGrid1->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                                      QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // From here on Einheit follows the buttons through EinheitGewechselt and Ausfuellen.
    Einheit = GewaehlteEinheit();
}

void TRechnerseite::SkizzeZeigen()
{
    Baue();
    // The plain sketch is drawn only while there is no picture, so showing the page again keeps a
    // computed triangle.
    if (Image5->pixmap().isNull())
        Image5->setPixmap(QPixmap::fromImage(ZeichneDreieckSkizze()));
}

TWinkelmass TRechnerseite::GewaehlteEinheit() const
{
    return WinkelRG->ItemIndex() == 0 ? TWinkelmass::Gon : TWinkelmass::Grad;
}

bool TRechnerseite::eventFilter(QObject* Ziel, QEvent* Ereignis)
{
    // Only while the grid itself has the focus: an open editor keeps its keys.
    if (Ziel == StringGrid1 && Ereignis->type() == QEvent::KeyPress &&
        QApplication::focusWidget() == StringGrid1) {
        auto* Taste = static_cast<QKeyEvent*>(Ereignis);
        // Enter with no editor open. Returning true keeps the key from the table's own handling.
        if (Taste->key() == Qt::Key_Return || Taste->key() == Qt::Key_Enter) {
            Ausfuellen();
            return true;
        }
        // Copies the whole grid whatever is selected; the table by itself would copy only the
        // current cell.
        if (Taste->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(TabellenText());
            return true;
        }
    }
    return QObject::eventFilter(Ziel, Ereignis);
}

// Rows end in a newline and cells are parted by tabs, names included. The first row has an empty
// corner and so reads: tab, a, tab, b, tab, c.
QString TRechnerseite::TabellenText() const
{
    QString Ergebnis;
    const QTableWidget* G = StringGrid1;
    for (int Zeile = 0; Zeile < G->rowCount(); ++Zeile) {
        QStringList Zellen;
        for (int Spalte = 0; Spalte < G->columnCount(); ++Spalte)
            Zellen << G->item(Zeile, Spalte)->text();
        Ergebnis += Zellen.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return Ergebnis;
}

// Returns the texts as they stand, unparsed. Column 0 holds the captions, hence the shift by one:
// Texte[1][2] is grid row 3, column 3, the angle γ.
TTabellenTexte TRechnerseite::LiesTabelle() const
{
    TTabellenTexte Texte;
    for (int Zeile = 0; Zeile < 2; ++Zeile)
        for (int Spalte = 0; Spalte < 3; ++Spalte)
            Texte[Zeile][Spalte] = StringGrid1->item(GitterZeile(Zeile), Spalte + 1)->text().toStdString();
    return Texte;
}

void TRechnerseite::SchreibeTabelle(const TDreieckWerte& Werte)
{
    ::SchreibeTabelle(Werte, DezimalTrennzeichen(), GeschriebeneTexte);
    // Kept beside the written texts so that a later change of unit can work from the exact values
    // instead of the rounded cells.
    GenaueWerte = Werte;
    // Werte may refer into Fuellung, as it does when ZeigeLoesung calls. Without the flag the
    // first changed cell would run Veraltet, which empties Fuellung in the middle of this write.
    Schreibt = true;
    for (int Zeile = 0; Zeile < 2; ++Zeile)
        for (int Spalte = 0; Spalte < 3; ++Spalte)
            StringGrid1->item(GitterZeile(Zeile), Spalte + 1)
                ->setText(QString::fromStdString(GeschriebeneTexte[Zeile][Spalte]));
    Schreibt = false;
}

void TRechnerseite::Ausfuellen()
{
    TTabellenTexte Texte = LiesTabelle();
    const TWinkelmass E = GewaehlteEinheit();
    // A press on the grid as the program wrote it keeps the triangle behind
    // it, so that the values below the grid stay as they are.
    std::optional<TDreieckWerte> Bisher;
    // All three must hold: a result is there, no cell differs from what was written, and the unit
    // is the same. The triangle is copied, since the next assignment replaces Fuellung.
    if (!Fuellung.Loesungen.empty() && Texte == GeschriebeneTexte && E == Einheit)
        Bisher = Fuellung.Loesungen[GezeigteLoesung].Dreieck;
    try {
        // If this throws, the assignment does not happen and the previous result stays as it was.
        Fuellung = FehlendeFelderAusfuellen(Texte, E, DezimalTrennzeichen());
        // With two solutions it would be open which one the old triangle belongs to, so it is put
        // back only for a single one.
        if (Bisher && Fuellung.Loesungen.size() == 1)
            Fuellung.Loesungen[0].Dreieck = *Bisher;
    } catch (const ERechnerFehler& Fehler) {
        QTableWidget* G = StringGrid1;
        G->clearSelection();
        for (std::size_t I = 0; I < Fehler.Zellen.size(); ++I) {
            const TZelle Z = Fehler.Zellen[I];
            // Error cells count from the first entry field: row 1, column 0 is α, at grid row 3,
            // column 1.
            const QModelIndex Ort = G->model()->index(GitterZeile(Z.Zeile), Z.Spalte + 1);
            G->selectionModel()->select(Ort, QItemSelectionModel::Select);
            // The first faulty cell becomes the current one. NoUpdate leaves the selection alone,
            // so all reported cells stay marked.
            if (I == 0)
                G->selectionModel()->setCurrentIndex(Ort, QItemSelectionModel::NoUpdate);
        }
        Meldung(QMessageBox::Warning, QString::fromUtf8(Fehler.what()));
        return;
    }
    // Must precede ZeigeLoesung, which computes the derived values with this unit.
    Einheit = E;
    const bool Zwei = Fuellung.Loesungen.size() == 2;
    LoesungRG->setVisible(Zwei);
    LoesungHinweis->setVisible(Zwei);
    LoesungHinweis->setText(Text(Fuellung.Hinweis));
    {
        // Choosing the first solution must not redraw before the grid is written.
        const QSignalBlocker Still(LoesungRG->Knoepfe()[0]);
        // Blocking the first button is enough: the second can only go off here, which its handler
        // ignores.
        LoesungRG->SetzeItemIndex(0);
    }
    // Called directly because the blocked button reports nothing, and would not if it was already
    // on.
    ZeigeLoesung(0);
}

// Nr must be a valid index into Fuellung.Loesungen; it is not checked here. The number is
// remembered so that a repeated fill can keep this solution's triangle.
void TRechnerseite::ZeigeLoesung(std::size_t Nr)
{
    GezeigteLoesung = Nr;
    SchreibeTabelle(Fuellung.Loesungen[Nr].Tabelle);
    // From the unrounded triangle, not from the rounded grid.
    const TDreieckWerte& Dreieck = Fuellung.Loesungen[Nr].Dreieck;
    KenngroessenLabel->setText(KenngroessenText(Kenngroessen(Dreieck, Einheit)));
    Image5->setPixmap(QPixmap::fromImage(ZeichneDreieck(Dreieck)));
}

void TRechnerseite::Veraltet()
{
    // Only the first edit after a fill has work to do; later ones find the result already gone.
    if (Fuellung.Loesungen.empty())
        return;
    // The cell texts stay, so the user can go on from the filled grid.
    Fuellung = {};
    LoesungRG->hide();
    LoesungHinweis->hide();
    KenngroessenLabel->clear();
    Image5->setPixmap(QPixmap::fromImage(ZeichneDreieckSkizze()));
}

void TRechnerseite::EinheitGewechselt(TWinkelmass Neu)
{
    // Nothing to convert when the cells are already in this unit.
    if (Neu == Einheit)
        return;
    const TWinkelmass Alt = Einheit;
    Einheit = Neu;
    const std::string& D = DezimalTrennzeichen();
    std::array<std::string, 3> Zellen = LiesTabelle()[1];
    // Returns which of the three angle cells got a new text; the others are left untouched in the
    // grid.
    const std::array<bool, 3> Geschrieben =
        WinkelZellenUmrechnen(Zellen, Fuellung, GeschriebeneTexte, GenaueWerte, Alt, Neu, D);
    // A change of unit is no edit: the solutions must outlast these writes.
    Schreibt = true;
    for (int K = 0; K < 3; ++K)
        if (Geschrieben[static_cast<std::size_t>(K)])
            StringGrid1->item(ZeileWinkel, K + 1)->setText(QString::fromStdString(Zellen[static_cast<std::size_t>(K)]));
    Schreibt = false;
    // The hint is composed for a unit, so it has to be rebuilt for the new one.
    if (Fuellung.Loesungen.size() == 2)
        LoesungHinweis->setText(Text(ZweiLoesungenHinweis(Fuellung, Neu, D)));
}

// Empties the six entry cells and keeps the chosen unit. Schreibt stays false, so the first cell
// that changes clears the results and brings back the plain sketch through Veraltet.
void TRechnerseite::Loeschen()
{
    for (int Spalte = 1; Spalte <= 3; ++Spalte)
        for (const int Zeile : {ZeileSeiten, ZeileWinkel})
            StringGrid1->item(Zeile, Spalte)->setText(QString());
}
