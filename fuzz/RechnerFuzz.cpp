// The calculator's fill on any grid. The first byte picks the unit (bit 0:
// degrees, else gon) and the decimal separator (bit 1: ".", else ","); the
// rest, split at line breaks, gives the six cells a, b, c, alpha, beta, gamma
// (missing cells are empty). Checked: a refused grid stays as it was and
// names at least one cell; a filled grid holds six positive finite numbers;
// each computed triangle has its angles add up to the half turn and keeps
// the law of cosines, both within 1e-9; a second press changes nothing, on
// every solution offered.
#include "calculator/ReelleDreiecke.h"
#include "platform/ZahlText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

void Pruefe(bool Bedingung, const char* Was)
{
    if (!Bedingung) {
        std::fprintf(stderr, "Rechner-Fuzz: %s\n", Was);
        std::abort();
    }
}

bool IstDreieck(const TDreieckWerte& D, long double HalbeDrehung)
{
    long double Summe = 0, Laengste = 0;
    for (int K = 0; K < 3; ++K) {
        if (!(std::isfinite(D.Seiten[K]) && D.Seiten[K] > 0 && std::isfinite(D.Winkel[K]) && D.Winkel[K] > 0))
            return false;
        Summe += D.Winkel[K];
        Laengste = std::fmax(Laengste, D.Seiten[K]);
    }
    if (!(std::fabs(Summe - HalbeDrehung) <= 1e-9L * HalbeDrehung))
        return false;
    for (int K = 0; K < 3; ++K) {
        const long double A = D.Seiten[(K + 1) % 3] / Laengste, B = D.Seiten[(K + 2) % 3] / Laengste,
                          C = D.Seiten[K] / Laengste;
        const long double Gamma = D.Winkel[K] / HalbeDrehung * std::numbers::pi_v<long double>;
        if (!(std::fabs(A * A + B * B - 2 * A * B * std::cos(Gamma) - C * C) <= 1e-9L * (A * A + B * B + C * C)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    if (Groesse == 0 || Groesse > 4096)
        return 0;
    const TWinkelmass Einheit = Daten[0] & 1 ? TWinkelmass::Grad : TWinkelmass::Gon;
    const std::string Dezimal = Daten[0] & 2 ? "." : ",";
    const long double HalbeDrehung = Einheit == TWinkelmass::Grad ? 180 : 200;

    TTabellenTexte Eingabe;
    std::size_t Zelle = 0;
    for (std::size_t I = 1; I < Groesse && Zelle < 6; ++I) {
        if (Daten[I] == '\n')
            ++Zelle;
        else
            Eingabe[Zelle / 3][Zelle % 3] += static_cast<char>(Daten[I]);
    }

    TTabellenTexte Texte = Eingabe;
    TFuellung Fuellung;
    try {
        Fuellung = FehlendeFelderAusfuellen(Texte, Einheit, Dezimal);
    } catch (const ERechnerFehler& Fehler) {
        Pruefe(Texte == Eingabe, "abgelehntes Gitter verändert");
        Pruefe(!Fehler.Zellen.empty(), "Ablehnung nennt keine Zelle");
        Pruefe(*Fehler.what() != '\0', "Ablehnung ohne Text");
        return 0;
    }

    Pruefe(Fuellung.Loesungen.size() == 1 || Fuellung.Loesungen.size() == 2, "keine oder mehr als zwei Lösungen");
    Pruefe((Fuellung.Loesungen.size() == 2) == !Fuellung.Hinweis.empty(), "Hinweis passt nicht zur Lösungszahl");
    for (std::size_t Nr = 0; Nr < Fuellung.Loesungen.size(); ++Nr) {
        const TLoesung& L = Fuellung.Loesungen[Nr];
        Pruefe(IstDreieck(L.Dreieck, HalbeDrehung), "berechnetes Dreieck verletzt Winkelsumme oder Kosinussatz");
        TTabellenTexte Geschrieben;
        SchreibeTabelle(L.Tabelle, Dezimal, Geschrieben);
        if (Nr == 0)
            Pruefe(Geschrieben == Texte, "geschriebenes Gitter ist nicht die erste Lösung");
        for (const auto& Zeile : Geschrieben)
            for (const std::string& Z : Zeile) {
                long double Wert = 0;
                try {
                    Wert = TextAlsZahl(Z, Dezimal);
                } catch (const EKonvertierungsFehler&) {
                    Pruefe(false, "geschriebener Wert ist keine Zahl");
                }
                Pruefe(std::isfinite(Wert) && Wert > 0, "geschriebener Wert nicht endlich und positiv");
            }
        TTabellenTexte Zweiter = Geschrieben;
        try {
            const TFuellung Wieder = FehlendeFelderAusfuellen(Zweiter, Einheit, Dezimal);
            Pruefe(Wieder.Loesungen.size() == 1, "zweiter Druck bietet zwei Lösungen");
        } catch (const ERechnerFehler&) {
            Pruefe(false, "zweiter Druck lehnt ab");
        }
        Pruefe(Zweiter == Geschrieben, "zweiter Druck ändert das Gitter");
    }
    return 0;
}
