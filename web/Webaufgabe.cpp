/*
 * Turns a page's clicks, choices and typed answers into calls on the exercise held in A, and gives
 * back plain strings and JSON. A click stores its offers in Menue, and a later choice refers to
 * them by index, so the two calls belong together. Actions leave their outcome in Hinweis and
 * Meldung and redraw the solution through ZeigeLoesung, which keeps AbZeile as the first line
 * shown. Zustand then gathers texts, label rectangles and an open question into one object for the
 * page.
 */
#include "web/Webaufgabe.h"

#include "output/Ausgabe.h"
#include "platform/Symbolschrift.h"
#include "typeset/BoxesT.h"
#include "typeset/folienT.h"

#include <algorithm>
#include <cstdio>

namespace {

// A quantity's name as the pupil reads it: Greek names as their letters,
// from the typesetter's table (a Symbol byte, which is ASCII, as Unicode).
std::string Lesbar(const std::string& Name)
{
    // Code 0 means the name is not Greek and stays as it is. Otherwise 1000 is taken off to get
    // the Symbol byte: 1097 leaves 97, which SymbolText turns into its Unicode letter.
    const std::uint16_t Code = GriechischerCode(Name);
    return Code ? SymbolText(std::string(1, static_cast<char>(Code - 1000))) : Name;
}

// "a, b und c".
std::string Aufzaehlung(const std::vector<PGroesse>& Groessen)
{
    std::string Text;
    for (std::size_t I = 0; I < Groessen.size(); ++I) {
        // With three names, index 1 gets ", " and index 2 gets " und "; with two, index 1 is
        // already the last and gets " und ". An empty list gives an empty text.
        if (I > 0)
            Text += I + 1 == Groessen.size() ? " und " : ", ";
        Text += Lesbar(Groessen[I]->Name);
    }
    return Text;
}

// Walks the typeset tree depth first and appends to S in the order of the children, with no
// separators added. Any node that is none of these kinds adds nothing.
void FolienText(const TFolie& F, std::string& S)
{
    if (auto L = dynamic_cast<const TListenFolie*>(&F)) {
        for (const auto& K : L->Kinder)
            FolienText(*K, S);
    } else if (auto T = dynamic_cast<const TAFolie*>(&F)) {
        S += T->Text;
    } else if (auto Z = dynamic_cast<const TZeichen*>(&F)) {
        // Codes above 1000 mark Symbol characters, as in Lesbar, and need the extra step to
        // Unicode.
        S += Z->Code > 1000 ? SymbolText(ZeichenText(Z->Code)) : ZeichenText(Z->Code);
    } else if (auto K = dynamic_cast<const TKlammer*>(&F)) {
        S += K->Oeffnend ? "(" : ")";
    } else if (dynamic_cast<const TWurzelZeichen*>(&F)) {
        S += "√";
    }
}

} // namespace

// Yields a quoted JSON string. UTF-8 text passes through unchanged; only quotes, backslashes and
// control characters are escaped.
std::string Json(const std::string& T)
{
    std::string J = "\"";
    for (const char Z : T) {
        switch (Z) {
        case '"': J += "\\\""; break;
        case '\\': J += "\\\\"; break;
        case '\n': J += "\\n"; break;
        case '\t': J += "\\t"; break;
        default:
            if (static_cast<unsigned char>(Z) < 0x20) {
                char P[8];
                std::snprintf(P, sizeof P, "\\u%04x", static_cast<unsigned>(Z));
                J += P;
            } else {
                J += Z;
            }
        }
    }
    return J + "\"";
}

std::string Json(const std::vector<std::string>& Liste)
{
    std::string J = "[";
    for (std::size_t I = 0; I < Liste.size(); ++I)
        J += (I ? "," : "") + Json(Liste[I]);
    return J + "]";
}

std::string Zeilentext(const TFolie& Zeile)
{
    std::string S;
    FolienText(Zeile, S);
    return S;
}

TWebAufgabe::TWebAufgabe(TCanvas& Loesung, TCanvas& Figur) : A(Loesung, Figur) {}

// Drops what belonged to the previous exercise. It must run after A has started the new one,
// because ZeigeLoesung asks A for its line range and draws.
void TWebAufgabe::Neu()
{
    Menue.clear();
    LetzterTipp.reset();
    Hinweis.clear();
    Meldung.clear();
    // A new exercise is read from "Gegeben:" on.
    ZeigeLoesung(0);
}

void TWebAufgabe::Starte(int Typ, int Nr)
{
    A.Starte(Typ, Nr);
    Neu();
}

void TWebAufgabe::NeueZahlen(int Typ, std::uint32_t Zufall)
{
    A.StarteMitNeuenZahlen(Typ, Zufall);
    Neu();
}

void TWebAufgabe::ZeigeLoesung(int Ab)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
    // last first line of 4, a request for 7 shows from 4.
    AbZeile = std::clamp(Ab, 0, std::max(0, A.LetzteErsteZeile()));
    A.ZeigeLoesung(AbZeile);
}

// The returned texts stand in the same order as Menue, so a text's position is the index Waehle
// expects. Each click replaces the earlier offers, even when it finds none.
std::vector<std::string> TWebAufgabe::Klick(int X, int Y)
{
    Menue = A.Angebote(X, Y);
    Hinweis.clear();
    if (Menue.empty()) {
        // A red label with nothing to offer yet: what must come first.
        const PGroesse G = A.GroesseBei(X, Y);
        // G is null where no label was hit; a quantity already known needs no explanation either.
        // Both leave the hint empty.
        if (G && !G->Bekannt) {
            const std::vector<PGroesse> Vorher = A.ErstZuBerechnen(G);
            Hinweis = Vorher.empty()       ? "Für " + Lesbar(G->Name) + " gibt es mit den bekannten Größen keinen Weg."
                      : Vorher.size() == 1 ? "Für " + Lesbar(G->Name) + " muss erst " + Aufzaehlung(Vorher) +
                                                 " bekannt sein."
                                           : "Für " + Lesbar(G->Name) + " müssen erst " + Aufzaehlung(Vorher) +
                                                 " bekannt sein.";
        }
    }
    std::vector<std::string> Texte;
    for (const auto& M : Menue)
        Texte.push_back(M.Beschriftung);
    return Texte;
}

// Clicks the middle of the label's rectangle, so it takes the same path as a real click: edges 10
// and 31 give 20. A name that is absent or already known clears the offers and returns an empty
// list.
std::vector<std::string> TWebAufgabe::KlickAuf(const std::string& Name)
{
    for (const PGroesse& G : A.Groessen())
        if (G->Name == Name && !G->Bekannt) {
            const TRechteck& R = G->MarkenRect;
            return Klick((R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2);
        }
    Menue.clear();
    return {};
}

std::string TWebAufgabe::Waehle(int I)
{
    // An index outside the current offers changes nothing, so the menu and the messages stay.
    if (I < 0 || static_cast<std::size_t>(I) >= Menue.size())
        return "nichts";
    // A copy, not a reference: Menue.clear() on the next line would destroy the element before
    // A.Waehle uses it.
    const TAufgabe::TAngebot Angebot = Menue[static_cast<std::size_t>(I)];
    Menue.clear();
    Hinweis.clear();
    Meldung.clear();
    const TAufgabe::TWahl W = A.Waehle(Angebot);
    if (W == TAufgabe::TWahl::Frage)
        Hinweis = Lesbar(A.Frage()->Ergebnis->Name) + " ausrechnen und eingeben.";
    // A new line is scrolled into view.
    ZeigeLoesung(A.LetzteErsteZeile());
    return W == TAufgabe::TWahl::Angewandt ? "angewandt" : W == TAufgabe::TWahl::Frage ? "frage" : "nichts";
}

// Returns the text of Meldung, which is empty for a right answer and for a wrong one whose line
// has been written; those speak through Hinweis instead. Without an open question nothing changes.
std::string TWebAufgabe::Antworte(const std::string& Text)
{
    const PFormel Frage = A.Frage();
    if (!Frage)
        return {};
    // Taken before A.Antworte, so the message does not depend on the question still being open
    // afterwards.
    const std::string Name = Lesbar(Frage->Ergebnis->Name);
    const TAufgabe::TAntwort Antwort = A.Antworte(Text);
    Meldung.clear();
    switch (Antwort.Urteil) {
    case TUrteil::Richtig:
        Hinweis = "Richtig!";
        break;
    case TUrteil::Falsch:
        if (Antwort.Geschrieben)
            Hinweis = "Noch nicht richtig. Die Zeile zeigt den richtigen Wert von " + Name + ".";
        else
            Meldung = "Noch nicht richtig. Zweiter Versuch:";
        break;
    case TUrteil::Ungenau:
        Meldung = UngenauText(A.Nachkommastellen);
        break;
    case TUrteil::KeineZahl: {
        std::string T = Text;
        // Input of blanks only finds no other character; npos then erases everything, and the npos
        // + 1 of the next line wraps to 0, harmless on the empty text. That case asks for a value
        // instead of quoting nothing.
        T.erase(0, T.find_first_not_of(" \t"));
        T.erase(T.find_last_not_of(" \t") + 1);
        Meldung = T.empty() ? "Bitte einen Wert eingeben." : "„" + T + "“ ist keine Zahl.";
        break;
    }
    }
    if (Antwort.Geschrieben)
        ZeigeLoesung(A.LetzteErsteZeile());
    return Meldung;
}

void TWebAufgabe::SelbstRechnen(bool An)
{
    A.SelbstRechnen = An;
    // Switching off while a question is open discards it and redraws from the same line, so that
    // the picture no longer rests on it.
    if (!An && A.Frage()) {
        A.FrageVerwerfen();
        Hinweis.clear();
        ZeigeLoesung(AbZeile);
    }
}

void TWebAufgabe::Schreibweise(int Stellen, bool Ansatz)
{
    A.Schreibweise(Stellen, Ansatz);
    if (A.Gezeichnet())
        ZeigeLoesung(AbZeile);
}

bool TWebAufgabe::Rueckgaengig()
{
    LetzterTipp.reset();
    Hinweis.clear();
    Meldung.clear();
    Menue.clear();
    const bool Getan = A.Rueckgaengig();
    // The solution may have become shorter; ZeigeLoesung clamps AbZeile to the lines that remain.
    ZeigeLoesung(AbZeile);
    return Getan;
}

void TWebAufgabe::Tipp()
{
    if (!A.Gezeichnet()) {
        Hinweis = "Erst ein Dreieck zeichnen.";
        return;
    }
    const PFormel T = A.Tipp();
    if (!T) {
        Hinweis = A.Geloest() ? "Alle Größen sind berechnet."
                              : "Mit den bekannten Größen lässt sich nichts mehr berechnen.";
        return;
    }
    const std::string Name = Lesbar(T->Ergebnis->Name);
    // The same formula suggested twice in a row gets the fuller hint, with the formula's name and
    // its inputs. Only the first Anzahl entries of Eingaben are in use.
    if (LetzterTipp == T) {
        const std::vector<PGroesse> Eingaben(T->Eingaben.begin(), T->Eingaben.begin() + T->Anzahl);
        Hinweis = "Tipp: " + Name + " mit " + T->Name + " aus " + Aufzaehlung(Eingaben) + ".";
    } else {
        Hinweis = "Tipp: " + Name + " lässt sich jetzt berechnen.";
    }
    LetzterTipp = T;
    A.RahmeEin(*T->Ergebnis);
}

// Applies the first formula of the model solution and tells whether to go on. The plan predates
// the step: three formulas give true, while a single one is applied and gives false.
bool TWebAufgabe::MusterSchritt()
{
    if (!A.Gezeichnet()) {
        Hinweis = "Erst ein Dreieck zeichnen.";
        return false;
    }
    Hinweis.clear();
    const std::vector<PFormel> Schritte = A.Musterloesung();
    if (Schritte.empty()) {
        if (!A.Geloest())
            Hinweis = "Mit den bekannten Größen lässt sich nichts mehr berechnen.";
        return false;
    }
    const bool Weiter = A.Anwenden({{}, Schritte.front()}) && Schritte.size() > 1;
    ZeigeLoesung(A.LetzteErsteZeile());
    return Weiter;
}

void TWebAufgabe::MusterRest()
{
    // The plan is fetched once and worked through in order; the first formula A refuses ends it,
    // and what was applied until then is shown.
    Hinweis.clear();
    for (const PFormel& F : A.Musterloesung())
        if (!A.Anwenden({{}, F}))
            break;
    ZeigeLoesung(A.LetzteErsteZeile());
}

// Applies nothing. Gives the quantity's raw name, as KlickAuf compares it, and the label of the
// matching offer; the label is empty if no offer carries this formula, and the list is empty if no
// step is left.
std::vector<std::string> TWebAufgabe::NaechsterSchritt()
{
    const std::vector<PFormel> Schritte = A.Musterloesung();
    if (Schritte.empty())
        return {};
    const PFormel& F = Schritte.front();
    // Offers hold their formula weakly; an expired one locks to null and so cannot match F.
    for (const auto& Angebot : A.Angebote(*F->Ergebnis))
        if (Angebot.Formel.lock() == F)
            return {F->Ergebnis->Name, Angebot.Beschriftung};
    return {F->Ergebnis->Name, ""};
}

std::vector<std::string> TWebAufgabe::Zeilentexte() const
{
    std::vector<std::string> Texte;
    for (const auto& Z : A.Zeilen())
        Texte.push_back(Zeilentext(*Z));
    return Texte;
}

// Builds the object by hand: texts go through Json for escaping, numbers and truth values are
// appended as they are.
std::string TWebAufgabe::Zustand()
{
    std::string J = "{\"zeilen\":" + Json(Zeilentexte());
    J += ",\"ersteZeile\":" + std::to_string(AbZeile);
    J += ",\"letzteErsteZeile\":" + std::to_string(A.LetzteErsteZeile());
    J += ",\"hinweis\":" + Json(Hinweis) + ",\"meldung\":" + Json(Meldung);
    J += ",\"geloest\":" + std::string(A.Geloest() ? "true" : "false");
    J += ",\"gezeichnet\":" + std::string(A.Gezeichnet() ? "true" : "false");
    J += ",\"teiler\":" + std::to_string(A.Dreiecke.Teiler);
    J += ",\"zufall\":" + (A.Zufallszahl() ? std::to_string(*A.Zufallszahl()) : std::string("null"));
    J += ",\"groessen\":[";
    bool Erste = true;
    for (const PGroesse& G : A.Groessen()) {
        const TRechteck& R = G->MarkenRect;
        // Entries named "." and labels without width are left out. Commas therefore depend on
        // Erste, not on the position in the list.
        if (G->Name == "." || R.Rechts <= R.Links)
            continue;
        J += std::string(Erste ? "" : ",") + "{\"name\":" + Json(G->Name) + ",\"lesbar\":" + Json(Lesbar(G->Name)) +
             ",\"bekannt\":" + (G->Bekannt ? "true" : "false") + ",\"rect\":[" + std::to_string(R.Links) + "," +
             std::to_string(R.Oben) + "," + std::to_string(R.Rechts) + "," + std::to_string(R.Unten) + "]}";
        Erste = false;
    }
    J += "],\"hinweisrahmen\":";
    if (const std::optional<TRechteck> R = A.Hinweisrahmen())
        J += "[" + std::to_string(R->Links) + "," + std::to_string(R->Oben) + "," + std::to_string(R->Rechts) + "," +
             std::to_string(R->Unten) + "]";
    else
        J += "null";
    J += ",\"frage\":null";
    if (A.Frage()) {
        const TZeilenPlatz P = A.ZeilenPlatz(A.FragenZeile(), AbZeile);
        // Cuts off the four characters of "null" so that the object takes their place. The
        // positions are asked for with AbZeile as the first line, matching the current view.
        J.resize(J.size() - 4);
        J += "{\"zeile\":" + std::to_string(A.FragenZeile()) + ",\"oben\":" + std::to_string(P.Oben) +
             ",\"unten\":" + std::to_string(P.Unten) + ",\"rechts\":" + std::to_string(P.Rechts) + "}";
    }
    return J + "}";
}
