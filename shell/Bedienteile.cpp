/*
 * Supplies the small widgets and helpers that the window's pages are built from: a delayed call
 * after a widget's first paint, factories for named groups and buttons, names for screen readers,
 * a radio group and a spin edit. The widgets made here get a Qt parent, which owns them. The radio
 * group places its buttons by hand whenever its geometry is set or it is resized. In the spin
 * edit, validate judges text while it is typed and fixup repairs what was left unfinished.
 */
#include "shell/Bedienteile.h"

#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Waits for the first paint of the widget it watches (its parent), then lets
// the given turns of the event loop pass, runs the function and goes.
class TNachErstemBild : public QObject {
public:
    TNachErstemBild(QWidget* Ziel, int Runden, std::function<void()> Tun)
        : QObject(Ziel), Runden(Runden), Tun(std::move(Tun))
    {
        Ziel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::Paint) {
            // Removed at once, so that a second paint during the waiting turns cannot start a
            // second countdown.
            Ziel->removeEventFilter(this);
            // Queued: the paint itself still finishes.
            Weiter();
        }
        return false;
    }

private:
    void Weiter()
    {
        // With Runden = 1 the first call, still inside the paint event, queues another and leaves
        // 0; that one runs Tun.
        if (Runden-- > 0) {
            QMetaObject::invokeMethod(this, [this] { Weiter(); }, Qt::QueuedConnection);
            return;
        }
        Tun();
        deleteLater();
    }

    int Runden;
    std::function<void()> Tun;
};

} // namespace

void NachErstemBild(QWidget* Ziel, int Runden, std::function<void()> Tun)
{
    // No pointer is kept: the object is Ziel's child, so if Ziel is destroyed early it goes too
    // and Tun does not run.
    new TNachErstemBild(Ziel, Runden, std::move(Tun));
}

QWidget* FesteGruppe(const char* Name, int Breite, int Hoehe, QWidget* Seite)
{
    auto* G = new QWidget(Seite);
    G->setObjectName(QString::fromUtf8(Name));
    G->setFixedSize(Breite, Hoehe);
    return G;
}

QPushButton* Knopf(const char* Text, const char* Name, QWidget* Eltern, const char* Tipp)
{
    auto* K = new QPushButton(QString::fromUtf8(Text), Eltern);
    K->setObjectName(QString::fromUtf8(Name));
    if (Tipp)
        K->setToolTip(QString::fromUtf8(Tipp));
    return K;
}

void Benenne(std::initializer_list<TVorleserName> Namen)
{
    for (const auto& N : Namen) {
        N.Teil->setAccessibleName(QString::fromUtf8(N.Name));
        N.Teil->setAccessibleDescription(QString::fromUtf8(N.Beschreibung));
    }
}

void BenenneNachText(std::initializer_list<QAbstractButton*> Knoepfe)
{
    for (QAbstractButton* K : Knoepfe)
        K->setAccessibleName(K->text());
}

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
    // An index outside the list, -1 included, changes nothing; it does not clear the choice.
    if (Index >= 0 && Index < static_cast<int>(Eintraege.size()))
        Eintraege[static_cast<std::size_t>(Index)]->setChecked(true);
}

void TRadioGruppe::SetzeGeometrie(int X, int Y, int Breite, int Hoehe)
{
    setGeometry(X, Y, Breite, Hoehe);
    // Qt holds back the resize event of a hidden widget, so the layout cannot wait for
    // resizeEvent.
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
        // Multiplying before dividing spreads the remainder: a height of 100 with 3 items gives
        // bounds 0, 33, 66 and 100 below the top.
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
    // A number too large for an int also ends here.
    if (!IstZahl)
        return QValidator::Invalid;
    // Out of range is only Intermediate, as more digits may follow: with 10 to 99, typing 42
    // starts with 4.
    return Wert >= minimum() && Wert <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& Text) const
{
    bool IstZahl = false;
    const int Wert = Text.trimmed().toInt(&IstZahl);
    Text = QString::number(IstZahl ? std::clamp(Wert, minimum(), maximum()) : minimum());
}
