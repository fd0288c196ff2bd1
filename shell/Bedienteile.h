#pragma once
// Components and helpers that both pages of the window build with.

#include <QGroupBox>
#include <QSpinBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractButton;
class QPushButton;
class QRadioButton;

// Runs Tun once, Runden turns of the event loop after Ziel's first paint
// (at least one, so that the paint itself finishes first).
void NachErstemBild(QWidget* Ziel, int Runden, std::function<void()> Tun);

// A group box of radio buttons, one of which is chosen (or none: -1).
class TRadioGruppe : public QGroupBox {
    Q_OBJECT
public:
    TRadioGruppe(const QString& Titel, const QStringList& Eintraege, QWidget* Eltern);
    int ItemIndex() const;
    void SetzeItemIndex(int Index);
    const std::vector<QRadioButton*>& Knoepfe() const { return Eintraege; }
    // Sets the group's geometry and lays out its items at once, shown or not.
    void SetzeGeometrie(int X, int Y, int Breite, int Hoehe);

protected:
    void resizeEvent(QResizeEvent* Ereignis) override;

private:
    void Anordnen();
    std::vector<QRadioButton*> Eintraege;
};

// The example spin edit: on leaving it (or interpretText) a number outside
// the range is brought into it and a text that is no number becomes the minimum.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& Text, int& Position) const override;
    void fixup(QString& Text) const override;
};

// A fixed group of components placed by hand inside it. Made on its page, so
// that what is measured in it is measured in the page's font, not the default.
QWidget* FesteGruppe(const char* Name, int Breite, int Hoehe, QWidget* Seite);

// A push button with its caption, its name and, where the caption needs
// saying more, a tooltip.
QPushButton* Knopf(const char* Text, const char* Name, QWidget* Eltern, const char* Tipp = nullptr);

// For screen readers: what a component without a telling caption is.
struct TVorleserName {
    QWidget* Teil;
    const char* Name;
    const char* Beschreibung;
};
void Benenne(std::initializer_list<TVorleserName> Namen);
// Captioned buttons speak with their caption.
void BenenneNachText(std::initializer_list<QAbstractButton*> Knoepfe);
