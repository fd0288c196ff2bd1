#pragma once
// The missing-quantities calculator: from some of the three sides and three
// angles of a triangle it fills in the others, in floating point.

#include "platform/Gleitkommafehler.h"
#include "platform/ZahlText.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

enum class TWinkelmass { Gon = 0, Grad = 1 }; // = index of the radio group WinkelRG

// Sides a, b, c at 0..2 and the angle opposite each side at the same index.
// 0 marks a value as unknown; every other value, negative ones too, is known.
struct TDreieckWerte {
    long double Seiten[3] = {0, 0, 0};
    long double Winkel[3] = {0, 0, 0};
};

bool operator==(const TDreieckWerte& L, const TDreieckWerte& R);


// A permutation of the indexes 0..2; side role k of the arranged record is side P[k].
using TAnordnung = std::array<int, 3>;
extern const std::array<TAnordnung, 6> Anordnungen;

long double ImBogenmass(long double X, TWinkelmass Einheit);
long double AusBogenmass(long double X, TWinkelmass Einheit);
bool IstRechterWinkel(long double X, TWinkelmass Einheit);

TDreieckWerte Vertausche(const TDreieckWerte& W, const TAnordnung& P);
TDreieckWerte RueckVertausche(const TDreieckWerte& W, const TAnordnung& P);

// Each rule fills at most one unknown value of the arranged record and answers
// whether it did. A computed 0 would leave the value unknown, so it fills nothing.
bool RegelWinkelsumme(TDreieckWerte& W, TWinkelmass Einheit);
bool RegelPythagoras(TDreieckWerte& W, TWinkelmass Einheit);
bool RegelSinus(TDreieckWerte& W, TWinkelmass Einheit);
bool RegelTangens(TDreieckWerte& W, TWinkelmass Einheit);
bool RegelCosinussatz(TDreieckWerte& W, TWinkelmass Einheit);
bool RegelSinussatz(TDreieckWerte& W, TWinkelmass Einheit);

// The six rules in order; the first that fills a value ends the step.
bool Schritt(TDreieckWerte& W, TWinkelmass Einheit);
// One pass over the six arrangements; true if any value was filled.
bool Ergaenze(TDreieckWerte& W, TWinkelmass Einheit);

// The grid's six value cells: [0] = row "Seiten" (a, b, c), [1] = row "Winkel".
using TTabellenTexte = std::array<std::array<std::string, 3>, 2>;
// "" gives 0; other texts go through TextAlsZahl (may throw EKonvertierungsFehler).
void LeseTabelle(const TTabellenTexte& Texte, const std::string& Dezimal, TDreieckWerte& W);
// 0 gives "".
void SchreibeTabelle(const TDreieckWerte& W, const std::string& Dezimal, TTabellenTexte& Texte);

// A value cell: Zeile 0 = sides, 1 = angles; Spalte 0..2 = a, b, c resp. α, β, γ.
struct TZelle {
    int Zeile;
    int Spalte;
    bool operator==(const TZelle&) const = default;
};

// Input the calculator refuses, with a German message naming the cells that
// caused it (the window selects them).
struct ERechnerFehler : std::runtime_error {
    ERechnerFehler(const std::string& Meldung, std::vector<TZelle> Zellen)
        : std::runtime_error(Meldung), Zellen(std::move(Zellen)) {}
    std::vector<TZelle> Zellen;
};

// One triangle that fits the grid.
struct TLoesung {
    // The values behind the written grid: the typed ones as typed, the others computed.
    TDreieckWerte Tabelle;
    // The unrounded triangle: computed from three of the typed values, or,
    // where more are typed, the one that fits them all within their rounding.
    // All six values positive, the angles add up to the half turn, the law of
    // cosines holds. The values below the grid come from it.
    TDreieckWerte Dreieck;
};

struct TFuellung {
    // One triangle, or two where two sides and a non-included angle allow two;
    // the first (the acute angle from the arcsine) is the one written.
    std::vector<TLoesung> Loesungen;
    // Why there are two; empty for one.
    std::string Hinweis;
    // For two: the side opposite the typed angle and the other typed side
    // (indexes 0..2), from which the hint is written again in another unit.
    int Gegenseite = -1;
    int AndereSeite = -1;
};

// The hint of two solutions in the unit the angles of F now have.
std::string ZweiLoesungenHinweis(const TFuellung& F, TWinkelmass Einheit, const std::string& Dezimal);

// The press of "fehlende Felder ausfüllen": read and check the grid, fill it
// with the rules until a pass fills nothing, check the result, write.
// A cell is read as the exercise page reads a value: either separator, a
// unit after it ("cm"; "°" or "gon" as chosen). A typed value fits the
// triangle within 1e-9 relative plus half a unit of its last typed decimal,
// at most of the seventh (what the grid shows): a grid of more than three
// values is taken where one triangle fits them all so. Sides above 1E+2400
// are too large (the area would leave the range of long double). A grid is
// only written if a second press would leave it as it is.
// Throws ERechnerFehler and leaves Texte as it was on any refused grid.
TFuellung FehlendeFelderAusfuellen(TTabellenTexte& Texte, TWinkelmass Einheit, const std::string& Dezimal);

// An angle in the other unit.
long double WinkelUmrechnen(long double Winkel, TWinkelmass Von, TWinkelmass Nach);

// A switch of the angle unit from Alt to Neu: the fill's solutions and the
// angle cells (a text the program wrote stands for its exact value; sides, and
// cells that are no number, stay as typed). Geschrieben and Genau follow the
// cells written. Returns which angle cells were written anew.
std::array<bool, 3> WinkelZellenUmrechnen(std::array<std::string, 3>& Zellen, TFuellung& Fuellung,
                                          TTabellenTexte& Geschrieben, TDreieckWerte& Genau, TWinkelmass Alt,
                                          TWinkelmass Neu, const std::string& Dezimal);

// What a pupil looks up about a filled triangle, from the unrounded triangle
// (TLoesung::Dreieck); the kind as the grid shows it (equal to seven decimals).
struct TKenngroessen {
    long double Umfang = 0;
    long double Flaeche = 0;
    long double Hoehe[3] = {0, 0, 0}; // on a, b, c
    long double Inkreisradius = 0;
    long double Umkreisradius = 0;
    // "spitzwinklig", "rechtwinklig" or "stumpfwinklig", followed by
    // ", gleichschenklig" or ", gleichseitig" where that holds.
    std::string Art;
};
TKenngroessen Kenngroessen(const TDreieckWerte& W, TWinkelmass Einheit);
