#include "shell/ArbeitsblattDialog.h"

#include "shell/Rueckfragen.h"
#include "triangles/Beispiele.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString T(const char* Utf8)
{
    return QString::fromUtf8(Utf8);
}

// A file name with a "…" button that asks for another.
QWidget* DateiZeile(QLineEdit* Edit, const QString& Titel, QWidget* Eltern)
{
    auto* Zeile = new QWidget(Eltern);
    auto* Reihe = new QHBoxLayout(Zeile);
    Reihe->setContentsMargins(0, 0, 0, 0);
    auto* Waehlen = new QPushButton(T("…"), Zeile);
    Waehlen->setAccessibleName(Titel);
    // Adding Edit to this row makes Zeile its parent, so disabling the row disables the name and
    // the button together.
    Reihe->addWidget(Edit, 1);
    Reihe->addWidget(Waehlen);
    QObject::connect(Waehlen, &QPushButton::clicked, Zeile, [Edit, Titel, Zeile] {
        const QString Datei = DateiWaehlen(Zeile, Titel, Edit->text(), T("PDF-Dateien (*.pdf)"));
        // An empty answer keeps the name that was there.
        if (!Datei.isEmpty())
            Edit->setText(Datei);
    });
    return Zeile;
}

} // namespace

TArbeitsblattDialog::TArbeitsblattDialog(QWidget* Eltern) : QDialog(Eltern)
{
    setObjectName(QStringLiteral("ArbeitsblattDialog"));
    setWindowTitle(T("Arbeitsblätter"));
    auto* Form = new QFormLayout;

    auto* Typen = new QWidget(this);
    auto* TypSpalte = new QVBoxLayout(Typen);
    TypSpalte->setContentsMargins(0, 0, 0, 0);
    for (const TAufgabentyp& Typ : Katalog) {
        auto* Box = new QCheckBox(QString::fromUtf8(Typ.Name.data(), static_cast<qsizetype>(Typ.Name.size())), Typen);
        TypSpalte->addWidget(Box);
        TypBoxen.push_back(Box);
    }
    // One type is ticked from the start, which needs a catalogue with at least one entry.
    TypBoxen.front()->setChecked(true);
    Form->addRow(T("Aufgabentypen (reihum):"), Typen);

    AnzahlSE = new QSpinBox(this);
    AnzahlSE->setRange(1, 1000);
    AnzahlSE->setValue(30);
    Form->addRow(T("Anzahl der Blätter:"), AnzahlSE);

    // Exercises on one page: 1, 2 or 4.
    ProSeiteCB = new QComboBox(this);
    ProSeiteCB->setObjectName(QStringLiteral("ProSeiteCB"));
    // The number is kept as the item's data, so that storing and reading go by 1, 2 or 4 and not
    // by the position in the list.
    for (int N : {1, 2, 4})
        ProSeiteCB->addItem(QString::number(N), N);
    Form->addRow(T("Aufgaben je Seite:"), ProSeiteCB);

    BeispielSE = new QSpinBox(this);
    BeispielSE->setRange(1, GroessteBeispielzahl());
    Form->addRow(T("Beispiel:"), BeispielSE);

    // New numbers from a seed: sheet k gets Zahlen Nr. seed + k - 1.
    auto* Zahlen = new QWidget(this);
    auto* ZahlenReihe = new QHBoxLayout(Zahlen);
    ZahlenReihe->setContentsMargins(0, 0, 0, 0);
    NeueZahlenBox = new QCheckBox(T("neue Zahlen, ab Nr."), Zahlen);
    ZufallSE = new QSpinBox(Zahlen);
    ZufallSE->setRange(1, 99999);
    ZufallSE->setValue(1);
    // toggled is sent only on a change, so the field must start out matching the unticked box.
    ZufallSE->setEnabled(false);
    ZahlenReihe->addWidget(NeueZahlenBox);
    ZahlenReihe->addWidget(ZufallSE, 1);
    Form->addRow(QString(), Zahlen);
    connect(NeueZahlenBox, &QCheckBox::toggled, ZufallSE, &QWidget::setEnabled);
    // The example and the seed exclude each other: one field is enabled exactly when the other is
    // not.
    connect(NeueZahlenBox, &QCheckBox::toggled, BeispielSE, [this](bool An) { BeispielSE->setEnabled(!An); });

    BlattEdit = new QLineEdit(QDir::home().filePath(QStringLiteral("arbeitsblatt.pdf")), this);
    Form->addRow(T("Arbeitsblätter:"), DateiZeile(BlattEdit, T("Arbeitsblätter speichern"), this));
    LoesungBox = new QCheckBox(T("mit Lösungsblättern"), this);
    LoesungBox->setChecked(true);
    Form->addRow(QString(), LoesungBox);
    LoesungEdit = new QLineEdit(QDir::home().filePath(QStringLiteral("loesung.pdf")), this);
    QWidget* LoesungZeile = DateiZeile(LoesungEdit, T("Lösungsblätter speichern"), this);
    Form->addRow(T("Lösungsblätter:"), LoesungZeile);
    // The box was ticked before this connection, which is harmless as the row starts enabled
    // anyway.
    connect(LoesungBox, &QCheckBox::toggled, LoesungZeile, &QWidget::setEnabled);

    auto* Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Knoepfe->button(QDialogButtonBox::Ok)->setText(T("Schreiben"));
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* Spalte = new QVBoxLayout(this);
    Spalte->addLayout(Form);
    Spalte->addWidget(Knoepfe);

    // The choices of the last set; a value out of range keeps the default.
    QSettings E;
    E.beginGroup(QStringLiteral("Arbeitsblatt"));
    // Without this check a first run would find an empty list and untick the default type. A
    // stored empty list does untick every box.
    if (E.contains(QStringLiteral("Typen"))) {
        const QStringList Typen = E.value(QStringLiteral("Typen")).toStringList();
        for (std::size_t I = 0; I < TypBoxen.size(); ++I)
            TypBoxen[I]->setChecked(Typen.contains(QString::number(I + 1)));
    }
    // The spin box pulls a stored number into its range: 5000 becomes 1000, and text that is no
    // number reads as 0 and becomes 1.
    AnzahlSE->setValue(E.value(QStringLiteral("Anzahl"), AnzahlSE->value()).toInt());
    BeispielSE->setValue(E.value(QStringLiteral("Beispiel"), BeispielSE->value()).toInt());
    // findData answers -1 for a number not on offer, such as 3, and the first entry stays chosen.
    if (const int Stelle = ProSeiteCB->findData(E.value(QStringLiteral("ProSeite"), 1).toInt()); Stelle >= 0)
        ProSeiteCB->setCurrentIndex(Stelle);
    // This has to come after the connections above: ticking the box sends toggled, which enables
    // the seed and disables the example. The same holds for LoesungBox and its row.
    NeueZahlenBox->setChecked(E.value(QStringLiteral("NeueZahlen"), false).toBool());
    ZufallSE->setValue(E.value(QStringLiteral("Zufall"), ZufallSE->value()).toInt());
    LoesungBox->setChecked(E.value(QStringLiteral("MitLoesung"), true).toBool());
    BlattEdit->setText(E.value(QStringLiteral("Blatt"), BlattEdit->text()).toString());
    LoesungEdit->setText(E.value(QStringLiteral("Loesung"), LoesungEdit->text()).toString());
}

// Stores every field, also the disabled ones, so that a seed or a key file name is still there
// when its box is ticked again later.
void TArbeitsblattDialog::Merken() const
{
    QSettings E;
    E.beginGroup(QStringLiteral("Arbeitsblatt"));
    QStringList Typen;
    for (std::size_t I = 0; I < TypBoxen.size(); ++I)
        if (TypBoxen[I]->isChecked())
            Typen << QString::number(I + 1);
    E.setValue(QStringLiteral("Typen"), Typen);
    E.setValue(QStringLiteral("Anzahl"), AnzahlSE->value());
    E.setValue(QStringLiteral("Beispiel"), BeispielSE->value());
    E.setValue(QStringLiteral("ProSeite"), ProSeiteCB->currentData().toInt());
    E.setValue(QStringLiteral("NeueZahlen"), NeueZahlenBox->isChecked());
    E.setValue(QStringLiteral("Zufall"), ZufallSE->value());
    E.setValue(QStringLiteral("MitLoesung"), LoesungBox->isChecked());
    E.setValue(QStringLiteral("Blatt"), BlattEdit->text());
    E.setValue(QStringLiteral("Loesung"), LoesungEdit->text());
}

// Builds the set from the fields as they stand; members without a field here, such as Test and
// Punkte, keep their defaults, so the result is always sheets and never a test.
TKlassensatz TArbeitsblattDialog::Satz() const
{
    TKlassensatz S;
    for (std::size_t I = 0; I < TypBoxen.size(); ++I)
        if (TypBoxen[I]->isChecked())
            S.Typen.push_back(static_cast<int>(I) + 1);
    S.Anzahl = AnzahlSE->value();
    // Set even when new numbers are chosen; the example is then ignored, since a seed in Zufall
    // takes precedence.
    S.Beispiel = BeispielSE->value();
    S.ProSeite = ProSeiteCB->currentData().toInt();
    // Left without a value, Zufall means the catalogue's example. With seed 7 and 30 sheets the
    // numbers run from 7 to 36.
    if (NeueZahlenBox->isChecked())
        S.Zufall = static_cast<std::uint32_t>(ZufallSE->value());
    S.Blatt = QFile::encodeName(BlattEdit->text());
    // An empty Loesung means no keys, so a ticked box with an empty name also gives a set without
    // them.
    if (LoesungBox->isChecked())
        S.Loesung = QFile::encodeName(LoesungEdit->text());
    return S;
}
