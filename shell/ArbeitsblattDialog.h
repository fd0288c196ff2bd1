#pragma once
// "Arbeitsblatt…": which exercise types (in turn), how many sheets, how
// many exercises on a page, which example, with or without answer keys, and the files they go to.

#include "shell/Arbeitsblatt.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

class TArbeitsblattDialog : public QDialog {
    Q_OBJECT
public:
    explicit TArbeitsblattDialog(QWidget* Eltern = nullptr);

    // The set as chosen; Typen is empty when no type is ticked.
    TKlassensatz Satz() const;
    // Keeps the choices in the settings; a new dialog starts from them.
    void Merken() const;

    std::vector<QCheckBox*> TypBoxen;
    QSpinBox* AnzahlSE = nullptr;
    QComboBox* ProSeiteCB = nullptr; // exercises on one page
    QSpinBox* BeispielSE = nullptr;
    QCheckBox* NeueZahlenBox = nullptr; // new numbers instead of the example
    QSpinBox* ZufallSE = nullptr;       // the first sheet's Zahlen Nr.
    QCheckBox* LoesungBox = nullptr;
    QLineEdit* BlattEdit = nullptr;
    QLineEdit* LoesungEdit = nullptr;
};
