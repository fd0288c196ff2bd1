#pragma once
// The missing-quantities calculator: from some of the three sides and three
// angles of a triangle it fills in the others, in floating point.

#include "platform/Gleitkommafehler.h"
#include "platform/ZahlText.h"

#include <array>
#include <stdexcept>
#include <string>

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

// The press of "fehlende Felder ausfüllen": read, fill until a pass fills
// nothing, write. On any exception Texte is left as it was.
void FehlendeFelderAusfuellen(TTabellenTexte& Texte, TWinkelmass Einheit, const std::string& Dezimal);
