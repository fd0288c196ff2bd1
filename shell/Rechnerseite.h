#pragma once
// The calculator page "Fehlende Größen": the grid of sides and angles, the
// fill with its messages and selected cells, both solutions, the derived
// quantities, the drawn triangle, the unit switch, Enter and Ctrl+C in the grid.

#include "calculator/ReelleDreiecke.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class TRadioGruppe;

// Rows of StringGrid1: 0 names the sides, 2 the angles; 1 and 3 hold the values.
constexpr int ZeileSeiten = 1;
constexpr int ZeileWinkel = 3;

class TRechnerseite : public QWidget {
    Q_OBJECT
public:
    // Empty: the components are built when the page is first shown or asked
    // for (Baue), so that the start does without them.
    explicit TRechnerseite(QWidget* Eltern = nullptr);
    ~TRechnerseite() override;

    // Builds the components unless they are built.
    void Baue();
    bool Gebaut() const { return StringGrid1 != nullptr; }
    // The sketch on a page shown for the first time, unless a triangle stands there.
    void SkizzeZeigen();

    // "fehlende Felder ausfüllen": fills the grid, or shows why not, selects the
    // cells that caused it and leaves the grid as it was.
    void Ausfuellen();
    // "löschen": empties the six value cells.
    void Loeschen();
    // The grid as tab-separated text with its headers, one line per row.
    QString TabellenText() const;

    // Null until built.
    QLabel* Image5 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* AusfuellenButton = nullptr;
    QPushButton* LoeschenButton = nullptr;
    TRadioGruppe* WinkelRG = nullptr;
    TRadioGruppe* LoesungRG = nullptr;
    QLabel* LoesungHinweis = nullptr;
    QLabel* KenngroessenLabel = nullptr;

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    TTabellenTexte LiesTabelle() const;
    // Writes the six value cells; exact values behind the texts are kept for
    // the unit switch.
    void SchreibeTabelle(const TDreieckWerte& Werte);
    void ZeigeLoesung(std::size_t Nr);
    void EinheitGewechselt(TWinkelmass Neu);
    // The user changed a value: the results no longer belong to the grid.
    void Veraltet();
    TWinkelmass GewaehlteEinheit() const;

    TFuellung Fuellung; // empty when the grid shows no fill
    std::size_t GezeigteLoesung = 0;
    TWinkelmass Einheit = TWinkelmass::Grad; // the unit of the angles in the grid
    // What the program wrote last and the exact values behind it, so that
    // switching the unit there and back gives the same texts.
    TTabellenTexte GeschriebeneTexte;
    TDreieckWerte GenaueWerte;
    bool Schreibt = false;
};
