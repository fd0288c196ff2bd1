// The page's module: the exercise on two canvas elements and the calculator,
// handed to JavaScript through embind. Errors of the model come back as
// {"fehler": message} so the page can show the German text.

#include "output/Ausgabe.h"
#include "platform/Anbindung.h"
#include "triangles/Beispiele.h"
#include "web/WebCanvas.h"
#include "web/Webaufgabe.h"
#include "web/Webrechner.h"

#include <emscripten/bind.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace {

std::string Fehlertext(const std::exception& F)
{
    return "{\"fehler\":" + Json(F.what()) + "}";
}

// The exercise page: solution picture on element 0, figure on element 1.
class TSeite {
public:
    // The figure smoothed on screen, as the desktop shows it; paper is not.
    TSeite() : Loesung(0), Figur(1) { Figur.SetzeLinienGlaettung(true); }

    // The pictures' sizes in device pixels; the exercise takes its figure's
    // scale from them when it is made, so it is made here, empty.
    void Groessen(int LB, int LH, int FB, int FH, int PPI, int FigurPPI, int FigurSchriftPPI)
    {
        Aufgabe.reset();
        Loesung.SetzeGroesse(LB, LH, PPI);
        Figur.SetzeGroesse(FB, FH, FigurPPI, FigurSchriftPPI);
        Aufgabe = std::make_unique<TWebAufgabe>(Loesung, Figur);
        Aufgabe->Schreibweise(Stellen, Ansatz);
    }
    // Each call answers the state afterwards, or the error's message.
    std::string Tu(const std::function<void()>& Was)
    {
        try {
            Was();
            return Aufgabe->Zustand();
        } catch (const std::exception& F) {
            return Fehlertext(F);
        }
    }
    std::string Starte(int Typ, int Nr)
    {
        return Tu([&] { Aufgabe->Starte(Typ, Nr); });
    }
    std::string NeueZahlen(int Typ, double Zufall)
    {
        return Tu([&] { Aufgabe->NeueZahlen(Typ, static_cast<std::uint32_t>(Zufall)); });
    }
    std::string Zeige(int Ab)
    {
        return Tu([&] { Aufgabe->ZeigeLoesung(Ab); });
    }
    std::vector<std::string> Klick(int X, int Y)
    {
        try {
            return Aufgabe->Klick(X, Y);
        } catch (const std::exception&) {
            return {};
        }
    }
    std::string Waehle(int I)
    {
        return Tu([&] { Aufgabe->Waehle(I); });
    }
    std::string Antworte(const std::string& T)
    {
        return Tu([&] { Aufgabe->Antworte(T); });
    }
    std::string SelbstRechnen(bool An)
    {
        return Tu([&] { Aufgabe->SelbstRechnen(An); });
    }
    // Kept here as well: an exercise made anew for new sizes writes the same way.
    std::string Schreibweise(int NeueStellen, bool NeuerAnsatz)
    {
        Stellen = NeueStellen;
        Ansatz = NeuerAnsatz;
        if (!Aufgabe)
            return "{}";
        return Tu([&] { Aufgabe->Schreibweise(Stellen, Ansatz); });
    }
    std::string Rueckgaengig()
    {
        return Tu([&] { Aufgabe->Rueckgaengig(); });
    }
    std::string Tipp()
    {
        return Tu([&] { Aufgabe->Tipp(); });
    }
    // The state, with "weiter": whether the model solution has steps left.
    std::string MusterSchritt()
    {
        bool Weiter = false;
        std::string Z = Tu([&] { Weiter = Aufgabe->MusterSchritt(); });
        return "{\"weiter\":" + std::string(Weiter ? "true" : "false") + ",\"zustand\":" + Z + "}";
    }
    std::string MusterRest()
    {
        return Tu([&] { Aufgabe->MusterRest(); });
    }
    std::string Zustand()
    {
        return Tu([] {});
    }
    std::vector<std::string> NaechsterSchritt() { return Aufgabe->NaechsterSchritt(); }

    // "Lösung drucken": figure and solution on paper element 2, B x H device
    // pixels a page at PPI; the page collects the pages.
    std::string Drucke(int B, int H, int PPI)
    {
        if (!Aufgabe->Aufgabe().Gezeichnet())
            return "{\"fehler\":\"Es ist noch kein Dreieck gezeichnet. Wähle eine Aufgabe und drücke „Dreieck "
                   "zeichnen“, dann lässt sich drucken.\"}";
        return Tu([&] {
            TWebCanvas Papier(2, true);
            Papier.SetzeGroesse(B, H, PPI);
            Aufgabe->Aufgabe().Drucke(Papier);
        });
    }

private:
    TWebCanvas Loesung;
    TWebCanvas Figur;
    std::unique_ptr<TWebAufgabe> Aufgabe;
    int Stellen = 2;
    bool Ansatz = true;
};

// A class set: sheet k of type Typen[(k - 1) mod n] (counted from 1) with the
// numbers of Zufall + k - 1, its title "Blatt k: <type>", on paper element 2,
// the keys on paper element 5; the exercises on elements 3 and 4, apart from
// the page's own.
std::string Arbeitsblaetter(const std::vector<int>& Typen, int Anzahl, double Zufall, bool MitLoesung, int B, int H,
                            int PPI)
{
    try {
        if (Typen.empty())
            return "{\"fehler\":\"Es ist kein Aufgabentyp gewählt.\"}";
        for (const int T : Typen)
            if (T < 1 || static_cast<std::size_t>(T) > Katalog.size())
                return "{\"fehler\":\"Diesen Aufgabentyp gibt es nicht.\"}";
        if (Anzahl < 1 || Anzahl > 200)
            return "{\"fehler\":\"Die Anzahl der Blätter muss zwischen 1 und 200 liegen.\"}";
        if (!(Zufall >= 1 && Zufall <= 4294967295.0))
            return "{\"fehler\":\"Die erste Zahlen-Nr. muss eine ganze Zahl ab 1 sein.\"}";
        // The window's picture sizes, so that a sheet is placed as on the desktop.
        TWebCanvas LoesungsBild(3), FigurBild(4);
        LoesungsBild.SetzeGroesse(977, 273, 96);
        FigurBild.SetzeGroesse(705, 413, 96);
        TAufgabe Aufgabe(LoesungsBild, FigurBild);
        TWebCanvas Blaetter(2, true), Loesungen(5, true);
        Blaetter.SetzeGroesse(B, H, PPI);
        if (MitLoesung)
            Loesungen.SetzeGroesse(B, H, PPI);
        for (int K = 1; K <= Anzahl; ++K) {
            const int Typ = Typen[static_cast<std::size_t>(K - 1) % Typen.size()];
            Aufgabe.StarteMitNeuenZahlen(Typ - 1, static_cast<std::uint32_t>(Zufall) + static_cast<std::uint32_t>(K - 1));
            const std::string Titel =
                "Blatt " + std::to_string(K) + ": " + std::string(Katalog[static_cast<std::size_t>(Typ - 1)].Name);
            if (K > 1)
                Blaetter.NeueSeite();
            Aufgabe.DruckeArbeitsblatt(Blaetter, Titel);
            if (MitLoesung) {
                if (K > 1)
                    Loesungen.NeueSeite();
                Aufgabe.DruckeLoesungsblatt(Loesungen, Titel);
            }
        }
        return "{}";
    } catch (const std::exception& F) {
        return Fehlertext(F);
    }
}

std::vector<std::string> Aufgabentypen()
{
    std::vector<std::string> Namen;
    for (const TAufgabentyp& T : Katalog)
        Namen.emplace_back(T.Name);
    return Namen;
}

int Beispielzahl(int Typ)
{
    return Typ >= 0 && static_cast<std::size_t>(Typ) < Katalog.size() ? Katalog[static_cast<std::size_t>(Typ)].Beispielzahl
                                                                       : 0;
}

std::string Version()
{
    return DREIECKE_VERSION;
}

} // namespace

EMSCRIPTEN_BINDINGS(dreiecke)
{
    using namespace emscripten;
    register_vector<std::string>("Texte");
    register_vector<int>("Zahlen");
    function("arbeitsblaetter", &Arbeitsblaetter);
    class_<TSeite>("Seite")
        .constructor<>()
        .function("groessen", &TSeite::Groessen)
        .function("starte", &TSeite::Starte)
        .function("neueZahlen", &TSeite::NeueZahlen)
        .function("zeige", &TSeite::Zeige)
        .function("klick", &TSeite::Klick)
        .function("waehle", &TSeite::Waehle)
        .function("antworte", &TSeite::Antworte)
        .function("selbstRechnen", &TSeite::SelbstRechnen)
        .function("schreibweise", &TSeite::Schreibweise)
        .function("rueckgaengig", &TSeite::Rueckgaengig)
        .function("tipp", &TSeite::Tipp)
        .function("musterSchritt", &TSeite::MusterSchritt)
        .function("musterRest", &TSeite::MusterRest)
        .function("zustand", &TSeite::Zustand)
        .function("naechsterSchritt", &TSeite::NaechsterSchritt)
        .function("drucke", &TSeite::Drucke);
    class_<TWebRechner>("Rechner")
        .constructor<>()
        .function("ausfuellen", &TWebRechner::Ausfuellen)
        .function("loesung", &TWebRechner::Loesung)
        .function("einheitWechseln", &TWebRechner::EinheitWechseln)
        .function("veraltet", &TWebRechner::Veraltet);
    function("aufgabentypen", &Aufgabentypen);
    function("beispielzahl", &Beispielzahl);
    function("version", &Version);
}
