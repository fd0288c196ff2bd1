#pragma once
// The calculator page "Fehlende Größen" beyond its fixed components: the fill
// with its messages and selected cells, both solutions, the derived
// quantities, the drawn triangle, the unit switch, Enter and Ctrl+C in the grid.

#include "calculator/ReelleDreiecke.h"

#include <QObject>

class QLabel;
class THauptForm;
class TRadioGruppe;

// Rows of StringGrid1: 0 names the sides, 2 the angles; 1 and 3 hold the values.
constexpr int ZeileSeiten = 1;
constexpr int ZeileWinkel = 3;

class TRechnerseite : public QObject {
public:
    // Adds its components to the calculator's group of fixed components
    // (below the unit) and connects them; owned by the window.
    TRechnerseite(THauptForm& Form, QWidget* Gruppe);

    // "fehlende Felder ausfüllen": fills the grid, or shows why not, selects the
    // cells that caused it and leaves the grid as it was.
    void Ausfuellen();
    // The grid as tab-separated text with its headers, one line per row.
    QString TabellenText() const;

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

    THauptForm& Form;
    TFuellung Fuellung; // empty when the grid shows no fill
    std::size_t GezeigteLoesung = 0;
    TWinkelmass Einheit; // the unit of the angles in the grid
    // What the program wrote last and the exact values behind it, so that
    // switching the unit there and back gives the same texts.
    TTabellenTexte GeschriebeneTexte;
    TDreieckWerte GenaueWerte;
    bool Schreibt = false;
};
