// The desktop's texts for the browser tests, from the desktop build: for every
// exercise of the catalogue the lines after the start, after each offer that
// the start offers (taken back again) and after each step of the model
// solution chosen from its label's menu; the given values of new numbers
// from seeds 1 to 100 of every type; the calculator on a table of grids.
// Usage: WebReferenz FILE (JSON).
#include "platform/Anbindung.h"
#include "tests/support/TestCanvas.h"
#include "triangles/Beispiele.h"
#include "web/Webaufgabe.h"
#include "web/Webrechner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// One calculator input. The cells stay text and go to Ausfuellen unchanged, so decimals such as
// "3,5", exponents such as "1E-9" and words such as "abc" are read by the calculator itself, not
// converted here.
struct TGitter {
    int Einheit; // 0 gon, 1 Grad
    std::vector<std::string> Zellen;
};

// Valid grids of every kind, two solutions, and grids that give no triangle.
const std::vector<TGitter> Gitter = {
    {1, {"3", "4", "5", "", "", ""}},
    {1, {"5", "7", "", "", "", "40"}},
    {1, {"", "", "10", "30", "70", ""}},
    {1, {"6", "8", "", "40", "", ""}},
    {1, {"8", "6", "", "40", "", ""}},
    {1, {"3,5", "4,25", "6", "", "", ""}},
    {0, {"5", "5", "", "", "", "100"}},
    {0, {"", "7,5", "", "50", "", "80"}},
    {1, {"1", "2", "5", "", "", ""}},
    {1, {"", "", "3", "100", "90", ""}},
    {1, {"-3", "4", "5", "", "", ""}},
    {1, {"abc", "4", "5", "", "", ""}},
    {1, {"", "", "", "60", "60", "60"}},
    {1, {"3", "4", "5", "", "", "80"}},
    {1, {"2", "", "", "", "", ""}},
    {1, {"1E-9", "1E-9", "1E-9", "", "", ""}},
};

} // namespace

int main(int Anzahl, char** Argumente)
{
    // Anzahl counts the program name too, so 2 means exactly one argument. Wrong usage exits with
    // 2, a failed run with 1.
    if (Anzahl != 2) {
        std::cerr << "Aufruf: WebReferenz DATEI\n";
        return 2;
    }
    // Comes before the exercise and the calculators are built, as the grids write their decimals
    // with a comma.
    SetzeDezimalTrennzeichen(",");
    // The same picture sizes as the class set in the page's module uses. Both canvases are
    // declared outside the block below, so they outlive the exercise drawn on them.
    TTestCanvas Loesung(977, 273), Figur(705, 413);
    std::string J = "{\"aufgaben\":[";
    {
        TWebAufgabe A(Loesung, Figur);
        bool ErsteAufgabe = true;
        // Typ counts from 0 as the index into the catalogue, Nr from 1; the error message below
        // prints Typ + 1.
        for (int Typ = 0; Typ < static_cast<int>(Katalog.size()); ++Typ)
            for (int Nr = 1; Nr <= Katalog[static_cast<std::size_t>(Typ)].Beispielzahl; ++Nr) {
                A.Starte(Typ, Nr);
                J += std::string(ErsteAufgabe ? "" : ",") + "\n{\"typ\":" + std::to_string(Typ) +
                     ",\"nr\":" + std::to_string(Nr) + ",\"start\":" + Json(A.Zeilentexte()) + ",\"angebote\":[";
                ErsteAufgabe = false;
                // Every offer of the start, each taken back again.
                bool ErstesAngebot = true;
                // The names of the unknown quantities are copied first, because the loop below
                // changes the exercise by applying and undoing offers.
                std::vector<std::string> Namen;
                for (const PGroesse& G : A.Aufgabe().Groessen())
                    if (!G->Bekannt && G->Name != ".")
                        Namen.push_back(G->Name);
                for (const std::string& Name : Namen) {
                    const std::vector<std::string> Menue = A.KlickAuf(Name);
                    for (std::size_t I = 0; I < Menue.size(); ++I) {
                        // Waehle gets only an index, so the label is clicked again to open its
                        // menu before every choice.
                        A.KlickAuf(Name);
                        const std::string Wie = A.Waehle(static_cast<int>(I));
                        J += std::string(ErstesAngebot ? "" : ",") + "{\"groesse\":" + Json(Name) +
                             ",\"menue\":" + Json(Menue) + ",\"wahl\":" + std::to_string(I) + ",\"ergebnis\":" +
                             Json(Wie) + ",\"zeilen\":" + Json(A.Zeilentexte()) + "}";
                        ErstesAngebot = false;
                        // Only an applied offer is taken back, so that the next one starts from
                        // the same state; any other answer is just recorded.
                        if (Wie == "angewandt")
                            A.Rueckgaengig();
                    }
                }
                J += "],\"schritte\":[";
                bool ErsterSchritt = true;
                // The steps are not undone, so each builds on the ones before. S[0] names the
                // quantity to click, S[1] the menu entry to choose; an empty S ends the solution.
                for (std::vector<std::string> S = A.NaechsterSchritt(); !S.empty(); S = A.NaechsterSchritt()) {
                    const std::vector<std::string> Menue = A.KlickAuf(S[0]);
                    int Wahl = -1;
                    for (std::size_t I = 0; I < Menue.size(); ++I)
                        if (Menue[I] == S[1])
                            Wahl = static_cast<int>(I);
                    // With no matching entry Wahl is still -1 and Waehle is not called. Stopping
                    // here leaves an existing output file untouched, as it is opened only at the
                    // end.
                    if (Wahl < 0 || A.Waehle(Wahl) != "angewandt") {
                        std::cerr << "Typ " << Typ + 1 << " Beispiel " << Nr << ": " << S[0] << " nicht anwendbar\n";
                        return 1;
                    }
                    J += std::string(ErsterSchritt ? "" : ",") + "{\"groesse\":" + Json(S[0]) + ",\"menue\":" +
                         Json(Menue) + ",\"wahl\":" + std::to_string(Wahl) + ",\"zeilen\":" + Json(A.Zeilentexte()) +
                         "}";
                    ErsterSchritt = false;
                }
                J += "],\"geloest\":" + std::string(A.Aufgabe().Geloest() ? "true" : "false") + "}";
            }
        J += "],\n\"neueZahlen\":[";
        for (int Typ = 0; Typ < static_cast<int>(Katalog.size()); ++Typ)
            for (std::uint32_t Zufall = 1; Zufall <= 100; ++Zufall) {
                A.NeueZahlen(Typ, Zufall);
                // Only type 0 with seed 1 goes without a leading comma; type 1 with seed 1 follows
                // a hundred entries and needs one.
                J += std::string(Typ == 0 && Zufall == 1 ? "" : ",") + "\n{\"typ\":" + std::to_string(Typ) +
                     ",\"zufall\":" + std::to_string(Zufall) + ",\"zeilen\":" + Json(A.Zeilentexte()) + "}";
            }
    }
    J += "],\n\"rechner\":[";
    for (std::size_t I = 0; I < Gitter.size(); ++I) {
        // A new calculator for each grid, so no result carries over from the previous one.
        TWebRechner R;
        // Ausfuellen must run before Loesung(1) asks for the second solution. Both results are
        // inserted without Json(), being JSON already.
        const std::string Ergebnis = R.Ausfuellen(Gitter[I].Zellen, Gitter[I].Einheit);
        J += std::string(I ? "," : "") + "\n{\"einheit\":" + std::to_string(Gitter[I].Einheit) + ",\"zellen\":" +
             Json(Gitter[I].Zellen) + ",\"ergebnis\":" + Ergebnis + ",\"zweite\":" + R.Loesung(1) + "}";
    }
    J += "]}\n";
    // Binary mode keeps each "\n" a single byte on every platform, so line ends do not depend on
    // where the program ran.
    std::ofstream Aus(Argumente[1], std::ios::binary);
    Aus << J;
    if (!Aus) {
        std::cerr << "Die Datei \"" << Argumente[1] << "\" kann nicht geschrieben werden.\n";
        return 1;
    }
    return 0;
}
