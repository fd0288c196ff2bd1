#pragma once
// The calculator page's press of "fehlende Felder ausfüllen", the switch of
// the angle unit and the choice of the solution, as the desktop's calculator
// page does them, with the result as JSON for the page (and for the
// desktop's reference texts of the browser tests).

#include "calculator/ReelleDreiecke.h"

#include <string>
#include <vector>

class TWebRechner {
public:
    // Zellen: a, b, c, α, β, γ as typed. Einheit 0 = gon, 1 = Grad.
    // {"fehler": message, "zellen": [[row, column], ...]} for a refused grid;
    // otherwise {"loesungen": n, "hinweis": …} and the first solution shown.
    std::string Ausfuellen(const std::vector<std::string>& Zellen, int Einheit);
    // Solution Nr (0 or 1) of the last fill: {"zellen": six texts,
    // "kenngroessen": [[name, sign, value], ...], "art": …, "dreieck": six numbers}.
    std::string Loesung(int Nr);
    // The unit switched: the six cells as they read afterwards (angles that
    // are numbers converted, a written one from its exact value).
    std::vector<std::string> EinheitWechseln(const std::vector<std::string>& Zellen, int Neu);
    // A cell was edited: the fill is out of date.
    void Veraltet() { Fuellung = {}; }

    std::string Dezimal = ",";

private:
    TWinkelmass Einheit = TWinkelmass::Grad;
    TFuellung Fuellung;
    TTabellenTexte Geschrieben;
    TDreieckWerte GenaueWerte;
};
