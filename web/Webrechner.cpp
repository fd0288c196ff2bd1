/*
 * Carries the calculator grid between the page's six typed cells and JSON. A fill stores its
 * solutions and the unit, and writing out a solution stores the texts shown and the values behind
 * them. The unit switch draws on all of these to convert the angle cells, so its result depends on
 * which solution was written last.
 */
#include "web/Webrechner.h"

#include "web/Webaufgabe.h"

#include "platform/ZahlText.h"

#include <cmath>
#include <cstdio>

namespace {

TTabellenTexte AlsTabelle(const std::vector<std::string>& Zellen)
{
    // Cells run row by row: index 4 (β) lands in row 1, column 1. A short list leaves the
    // remaining texts as constructed, and entries past the sixth are ignored.
    TTabellenTexte T;
    for (std::size_t I = 0; I < 6 && I < Zellen.size(); ++I)
        T[I / 3][I % 3] = Zellen[I];
    return T;
}

} // namespace

std::string TWebRechner::Ausfuellen(const std::vector<std::string>& Zellen, int E)
{
    TTabellenTexte Texte = AlsTabelle(Zellen);
    const TWinkelmass Neu = E == 0 ? TWinkelmass::Gon : TWinkelmass::Grad;
    try {
        Fuellung = FehlendeFelderAusfuellen(Texte, Neu, Dezimal);
    } catch (const ERechnerFehler& Fehler) {
        // After a refusal no earlier solution can be fetched, so Loesung gives null; Einheit keeps
        // its former value.
        Fuellung = {};
        std::string J = "{\"fehler\":" + Json(Fehler.what()) + ",\"zellen\":[";
        for (std::size_t I = 0; I < Fehler.Zellen.size(); ++I)
            J += (I ? ",[" : "[") + std::to_string(Fehler.Zellen[I].Zeile) + "," +
                 std::to_string(Fehler.Zellen[I].Spalte) + "]";
        return J + "]}";
    }
    // Must precede Loesung(0), which reads Einheit for the derived quantities and the radians.
    Einheit = Neu;
    return "{\"loesungen\":" + std::to_string(Fuellung.Loesungen.size()) + ",\"hinweis\":" + Json(Fuellung.Hinweis) +
           ",\"erste\":" + Loesung(0) + "}";
}

// Not a pure read: it overwrites Geschrieben and GenaueWerte, which a later unit switch uses. An
// Nr out of range returns null and leaves both alone.
std::string TWebRechner::Loesung(int Nr)
{
    if (Nr < 0 || static_cast<std::size_t>(Nr) >= Fuellung.Loesungen.size())
        return "null";
    const TDreieckWerte& W = Fuellung.Loesungen[static_cast<std::size_t>(Nr)].Tabelle;
    SchreibeTabelle(W, Dezimal, Geschrieben);
    GenaueWerte = W;
    // What the grid shows, read back, so that a second press shows the same.
    TDreieckWerte Gezeigt;
    LeseTabelle(Geschrieben, Dezimal, Gezeigt);
    const TKenngroessen K = Kenngroessen(Gezeigt, Einheit);
    std::string J = "{\"zellen\":[";
    for (int I = 0; I < 6; ++I)
        J += (I ? "," : "") + Json(Geschrieben[I / 3][I % 3]);
    J += "],\"kenngroessen\":[";
    const auto Zeile = [&](const char* Name, const char* Zeichen, long double Wert, bool Letzte = false) {
        J += "[" + Json(Name) + "," + Json(Zeichen) + "," + Json(ZahlAlsText(Wert, Dezimal)) + "]" +
             (Letzte ? "" : ",");
    };
    Zeile("Umfang", "u", K.Umfang);
    Zeile("Flächeninhalt", "A", K.Flaeche);
    Zeile("Höhe auf a", "h_a", K.Hoehe[0]);
    Zeile("Höhe auf b", "h_b", K.Hoehe[1]);
    Zeile("Höhe auf c", "h_c", K.Hoehe[2]);
    Zeile("Inkreisradius", "ρ", K.Inkreisradius);
    Zeile("Umkreisradius", "r", K.Umkreisradius, true);
    J += "],\"art\":" + Json(K.Art) + ",\"dreieck\":[";
    // The sketch's shape, from the shown values in radians.
    char Zahl[64];
    // Indices 0 to 2 are sides, 3 to 5 angles, so 4 reads Winkel[1]. 17 significant digits
    // preserve a double exactly.
    for (int I = 0; I < 6; ++I) {
        const long double V = I < 3 ? Gezeigt.Seiten[I] : ImBogenmass(Gezeigt.Winkel[I - 3], Einheit);
        std::snprintf(Zahl, sizeof Zahl, "%s%.17g", I ? "," : "", static_cast<double>(V));
        J += Zahl;
    }
    return J + "]}";
}

std::vector<std::string> TWebRechner::EinheitWechseln(const std::vector<std::string>& Zellen, int E)
{
    const TWinkelmass Neu = E == 0 ? TWinkelmass::Gon : TWinkelmass::Grad;
    std::vector<std::string> Ergebnis = Zellen;
    Ergebnis.resize(6);
    // Same unit: the cells go back as typed, padded to six.
    if (Neu == Einheit)
        return Ergebnis;
    const TWinkelmass Alt = Einheit;
    Einheit = Neu;
    std::array<std::string, 3> Winkelzellen{Ergebnis[3], Ergebnis[4], Ergebnis[5]};
    WinkelZellenUmrechnen(Winkelzellen, Fuellung, Geschrieben, GenaueWerte, Alt, Neu, Dezimal);
    for (std::size_t K = 0; K < 3; ++K)
        Ergebnis[3 + K] = Winkelzellen[K];
    return Ergebnis;
}
