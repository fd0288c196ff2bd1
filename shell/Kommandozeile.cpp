#include "shell/Kommandozeile.h"

#include "platform/Anbindung.h"
#include "platform/qt/Bild.h"
#include "platform/qt/QtCanvas.h"
#include "shell/Arbeitsblatt.h"
#include "shell/Export.h"
#include "shell/HauptFm.h"
#include "shell/Bedienteile.h"
#include "shell/Uebersetzung.h"
#include "triangles/Aufgabe.h"
#include "triangles/Beispiele.h"

#include "platform/qt/Speichern.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QSpinBox>
#include <QWidget>

#include <algorithm>
#include <type_traits>
#include <functional>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

namespace {

// Many times the sheets a class needs; more are refused.
constexpr int GroessteBlattzahl = 1000;
// The most points one exercise of a test may carry.
constexpr int GroesstePunktzahl = 100;

// The two commands: an exercise into a file (any export format), and a class set of worksheets.
enum class TBefehl { Aufgabe, Arbeitsblatt };

// What an option takes after it.
enum class TWertArt {
    Keiner,     // a switch
    Datei,      // a file name, not empty (with Endung: ending so, in any case)
    Zahl,       // a whole number from Von to Bis
    Wahl,       // one of the numbers in Auswahl
    Liste,      // whole numbers from Von to Bis, by commas
    Text,       // any text, not empty (Inhalt: what it is, as its message says)
};

// One option of the command line: its command, name, value, range, usage.
struct TOption {
    TBefehl Befehl;
    std::string Name;
    TWertArt Art = TWertArt::Keiner;
    long long Von = 0, Bis = 0;
    std::vector<int> Auswahl;
    std::string Platzhalter; // the value in the usage: "DATEI", "N"
    std::string Hilfe;       // lines after the first indented; empty: not in the usage
    std::string Endung;      // Datei: the ending a file name needs, or none
    std::string Inhalt;      // Liste, Text: what it is, as its message says ("Aufgabentypen", "einen Titel")
    std::string Gruppe;      // of the options sharing it, one at most; the message otherwise
};

// "a, b und c" (Letztes " und ") or "a, b oder c".
std::string Aufzaehlung(const std::vector<std::string>& Teile, const std::string& Letztes)
{
    std::string T;
    for (std::size_t I = 0; I < Teile.size(); ++I)
        T += (I == 0 ? "" : I + 1 == Teile.size() ? Letztes : ", ") + Teile[I];
    return T;
}

// The export formats' options: "--pdf", "--svg", "--png".
std::vector<std::string> Dateioptionen()
{
    std::vector<std::string> Namen;
    for (const TExportformat& F : Exportformate)
        Namen.push_back(F.Option());
    return Namen;
}

// "--pdf (oder --svg, --png)": the file option of an exercise.
std::string Dateiangabe()
{
    const std::vector<std::string> Namen = Dateioptionen();
    if (Namen.size() == 1)
        return Namen.front();
    return Namen.front() + " (oder " + Aufzaehlung({Namen.begin() + 1, Namen.end()}, ", ") + ")";
}

std::string Typenliste(const std::string& Einzug)
{
    std::string T;
    for (std::size_t I = 0; I < Katalog.size(); ++I)
        T += "\n" + Einzug + std::to_string(I + 1) + " " + std::string(Katalog[I].Name);
    return T;
}

// Every option of both commands; the parser and the usage read it.
const std::vector<TOption>& Optionen()
{
    using A = TWertArt;
    static const std::vector<TOption> Tabelle = [] {
        const long long Typen = static_cast<long long>(Katalog.size());
        const long long Beispiele = GroessteBeispielzahl();
        const std::string EineDatei = "Nur eine von " + Aufzaehlung(Dateioptionen(), " und ") + " ist möglich.";
        const TBefehl E = TBefehl::Aufgabe, S = TBefehl::Arbeitsblatt;
        std::vector<TOption> Zeilen;
        // One file option for each export format.
        for (const TExportformat& F : Exportformate)
            Zeilen.push_back({E, F.Option(), A::Datei, 0, 0, {}, "DATEI", std::string(F.Hilfe),
                              F.NurMitEndung ? std::string(F.Endung) : "", "", EineDatei});
        const std::vector<TOption> Weitere{
            {E, "--typ", A::Zahl, 1, Typen, {}, "N", "Aufgabentyp 1 bis " + std::to_string(Typen) + ":" + Typenliste("  "), "", "", ""},
            {E, "--beispiel", A::Zahl, 1, Beispiele, {}, "M", "Beispiel 1 bis " + std::to_string(Beispiele), "", "", ""},
            {E, "--zufall", A::Zahl, 0, 4294967295LL, {}, "Z", "statt eines Beispiels neue Zahlen, Zahlen Nr. Z (0 bis 4294967295);\ndieselbe Nummer gibt dieselben Zahlen", "", "", ""},
            {E, "--stellen", A::Zahl, 1, 4, {}, "N", "berechnete Werte auf N Nachkommastellen gerundet, 1 bis 4 (ohne Angabe 2)", "", "", ""},
            {E, "--beenden-nach-erstem-bild", A::Keiner, 0, 0, {}, "", "", "", "", ""},
            {E, "--help", A::Keiner, 0, 0, {}, "", "zeigt diese Hilfe", "", "", ""},
            {S, "--typ", A::Liste, 1, Typen, {}, "N,N,...", "die Aufgabentypen, reihum je Blatt (z. B. 1,3,5); mit --test die Aufgaben des Tests", "", "Aufgabentypen", ""},
            {S, "--anzahl", A::Zahl, 1, GroessteBlattzahl, {}, "K", "so viele Blätter (mit --test: Tests), 1 bis " + std::to_string(GroessteBlattzahl) + " (ohne Angabe 1)", "", "", ""},
            {S, "--beispiel", A::Zahl, 1, Beispiele, {}, "M", "Beispiel M jedes Typs (ohne Angabe 1)", "", "", ""},
            {S, "--zufall", A::Zahl, 0, 4294967295LL, {}, "Z", "statt der Beispiele neue Zahlen: die k-te Aufgabe bekommt Zahlen Nr. Z + k - 1", "", "", ""},
            {S, "--pro-seite", A::Wahl, 0, 0, {1, 2, 4}, "N", "1, 2 oder 4 Aufgaben auf einer Seite, jede mit Figur und Platz zum Rechnen\n(ohne Angabe 1); eine Figur, die ihren Teil der Seite überragt, im Maßstab 1 : n", "", "", ""},
            {S, "--test", A::Text, 0, 0, {}, "TITEL", "ein Test (z. B. „Klassenarbeit 3“) aus je einer Aufgabe jedes Typs von --typ", "", "einen Titel", ""},
            {S, "--punkte", A::Liste, 1, GroesstePunktzahl, {}, "P,P,...", "mit --test: die Punkte jeder Aufgabe, so viele wie Typen (z. B. 4,6,8)", "", "Punktzahlen", ""},
            {S, "--pdf", A::Datei, 0, 0, {}, "DATEI", "die Arbeitsblätter", "", "", ""},
            {S, "--loesung", A::Datei, 0, 0, {}, "DATEI", "die Lösungsblätter dazu, jedes mit dem Namen seines Blattes", "", "", ""},
            {S, "--stellen", A::Zahl, 1, 4, {}, "N", "die Lösungen auf N Nachkommastellen gerundet, 1 bis 4 (ohne Angabe 2)", "", "", ""},
            {S, "--help", A::Keiner, 0, 0, {}, "", "zeigt diese Hilfe", "", "", ""},
        };
        Zeilen.insert(Zeilen.end(), Weitere.begin(), Weitere.end());
        return Zeilen;
    }();
    return Tabelle;
}

template <class TZahl>
bool LeseGanzzahl(const std::string& Text, TZahl& Zahl)
{
    const char* Ende = Text.data() + Text.size();
    const char* Anfang = Text.data();
    if (Anfang != Ende && *Anfang == '+')
        ++Anfang;
    const auto [Stelle, Fehler] = std::from_chars(Anfang, Ende, Zahl);
    return Fehler == std::errc() && Stelle == Ende && Anfang != Ende;
}

// "1,3,5": numbers from Von to Bis, none left empty.
bool LeseListe(const std::string& Text, long long Von, long long Bis, std::vector<long long>& Zahlen)
{
    Zahlen.clear();
    std::size_t Anfang = 0;
    while (true) {
        const std::size_t Komma = Text.find(',', Anfang);
        long long Zahl = 0;
        if (!LeseGanzzahl(Text.substr(Anfang, Komma == std::string::npos ? std::string::npos : Komma - Anfang), Zahl)
            || Zahl < Von || Zahl > Bis)
            return false;
        Zahlen.push_back(Zahl);
        if (Komma == std::string::npos)
            return true;
        Anfang = Komma + 1;
    }
}

// Whether Text ends in Endung, in any case (".PNG" as ".png").
bool EndetAuf(const std::string& Text, const std::string& Endung)
{
    return Text.size() > Endung.size()
           && QByteArray::fromStdString(Text.substr(Text.size() - Endung.size())).toLower()
                  == QByteArray::fromStdString(Endung);
}

// The value of an option checked against its row; the message when it does
// not fit, otherwise empty. Zahlen := the numbers of a number, choice or list.
std::string PruefeWert(const TOption& O, const std::string& Wert, std::vector<long long>& Zahlen)
{
    const std::string Nicht = ", nicht „" + Wert + "“.";
    Zahlen.clear();
    switch (O.Art) {
    case TWertArt::Keiner:
        return O.Name + " erwartet keinen Wert.";
    case TWertArt::Datei:
        if (Wert.empty())
            return O.Name + " erwartet einen Dateinamen.";
        if (!O.Endung.empty() && !EndetAuf(Wert, O.Endung))
            return O.Name + " erwartet einen Dateinamen auf " + O.Endung + ".";
        return {};
    case TWertArt::Text:
        return Wert.empty() ? O.Name + " erwartet " + O.Inhalt + "." : std::string();
    case TWertArt::Zahl: {
        long long Zahl = 0;
        if (!LeseGanzzahl(Wert, Zahl) || Zahl < O.Von || Zahl > O.Bis)
            return O.Name + " erwartet eine Zahl von " + std::to_string(O.Von) + " bis " + std::to_string(O.Bis) + Nicht;
        Zahlen.push_back(Zahl);
        return {};
    }
    case TWertArt::Wahl: {
        long long Zahl = 0;
        if (!LeseGanzzahl(Wert, Zahl) || std::find(O.Auswahl.begin(), O.Auswahl.end(), Zahl) == O.Auswahl.end()) {
            std::string Moegliche;
            for (std::size_t I = 0; I < O.Auswahl.size(); ++I)
                Moegliche += (I == 0 ? "" : I + 1 == O.Auswahl.size() ? " oder " : ", ") + std::to_string(O.Auswahl[I]);
            return O.Name + " erwartet " + Moegliche + Nicht;
        }
        Zahlen.push_back(Zahl);
        return {};
    }
    case TWertArt::Liste:
        if (!LeseListe(Wert, O.Von, O.Bis, Zahlen))
            return O.Name + " erwartet " + O.Inhalt + " von " + std::to_string(O.Von) + " bis " + std::to_string(O.Bis)
                   + ", durch Kommas getrennt" + Nicht;
        return {};
    }
    return {};
}

// The options of one command line, read by the table: each given one with
// its value and numbers; Fehler says what was wrong, Hilfe asks for the usage.
struct TAngaben {
    struct TAngabe {
        const TOption* Option;
        std::string Wert;
        std::vector<long long> Zahlen;
    };
    std::vector<TAngabe> Liste;
    bool Hilfe = false;
    std::string Fehler;

    const TAngabe* Finde(const std::string& Name) const
    {
        for (const TAngabe& A : Liste)
            if (A.Option->Name == Name)
                return &A;
        return nullptr;
    }
    bool Hat(const std::string& Name) const { return Finde(Name) != nullptr; }
};

TAngaben LeseAngaben(TBefehl Befehl, const std::vector<std::string>& Argumente)
{
    TAngaben Ergebnis;
    for (std::size_t I = 0; I < Argumente.size(); ++I) {
        std::string Name = Argumente[I];
        // "--name=wert" gives the value with the name.
        std::optional<std::string> Wert;
        if (const auto Gleich = Name.find('='); Name.rfind("--", 0) == 0 && Gleich != std::string::npos) {
            Wert = Name.substr(Gleich + 1);
            Name.resize(Gleich);
        }
        if (Name == "-h")
            Name = "--help";
        const TOption* O = nullptr;
        for (const TOption& Zeile : Optionen())
            if (Zeile.Befehl == Befehl && Zeile.Name == Name)
                O = &Zeile;
        if (!O) {
            Ergebnis.Fehler = "Unbekannte Angabe: " + Argumente[I];
            return Ergebnis;
        }
        if (O->Art == TWertArt::Keiner) {
            if (Wert) {
                Ergebnis.Fehler = Name + " erwartet keinen Wert.";
                return Ergebnis;
            }
            if (Name == "--help") {
                Ergebnis.Hilfe = true;
                return Ergebnis;
            }
        }
        for (const TAngaben::TAngabe& A : Ergebnis.Liste)
            if (A.Option == O || (!O->Gruppe.empty() && A.Option->Gruppe == O->Gruppe)) {
                Ergebnis.Fehler = A.Option == O ? Name + " ist doppelt angegeben." : O->Gruppe;
                return Ergebnis;
            }
        TAngaben::TAngabe A{O, {}, {}};
        if (O->Art != TWertArt::Keiner) {
            // The next argument, unless "--name=wert" gave it.
            if (!Wert) {
                if (I + 1 >= Argumente.size()) {
                    Ergebnis.Fehler = Name + " erwartet einen Wert.";
                    return Ergebnis;
                }
                Wert = Argumente[++I];
            }
            if (std::string Fehler = PruefeWert(*O, *Wert, A.Zahlen); !Fehler.empty()) {
                Ergebnis.Fehler = std::move(Fehler);
                return Ergebnis;
            }
            A.Wert = *Wert;
        }
        Ergebnis.Liste.push_back(std::move(A));
    }
    return Ergebnis;
}

TAufruf Falsch(const std::string& Text)
{
    TAufruf A;
    A.Art = TAufruf::TArt::Fehler;
    A.Fehler = Text;
    return A;
}

// A file name as the system gave it: bytes, not necessarily UTF-8, so that
// the file written is the file named.
QByteArray Dateiname(const std::string& Name)
{
    return QByteArray::fromStdString(Name);
}

// A job without a window, in the desktop's decimal separator: a failure is
// said on the error output and gives the exit status 1.
int OhneFenster(const std::function<void()>& Auftrag)
{
    try {
        SetzeDezimalTrennzeichen(QLocale::system().decimalPoint().toStdString());
        Auftrag();
    } catch (const std::exception& Fehler) {
        std::cerr << "dreiecke: " << Fehler.what() << "\n";
        return 1;
    }
    return 0;
}

int SchreibeAufgabe(const TAufruf& A)
{
    return OhneFenster([&] {
        const QByteArray Pfad = Dateiname(A.Datei);
        // Before any drawing: a file that cannot be written is named at once.
        PruefeSpeicherziel(Pfad);

        TAufgabeOhneFenster Ohne;
        Ohne.Aufgabe.Nachkommastellen = A.Stellen.value_or(Ohne.Aufgabe.Nachkommastellen);
        if (A.Zufall)
            Ohne.Aufgabe.StarteMitNeuenZahlen(A.Typ - 1, *A.Zufall);
        else
            Ohne.Aufgabe.Starte(A.Typ - 1, A.Beispiel);

        // On the page the print dialog's printer starts with; the print
        // system itself is not needed for a file.
        Exportiere(Ohne.Aufgabe, *A.Format, Pfad);
    });
}

int SchreibeArbeitsblaetter(const TAufruf& A)
{
    return OhneFenster([&] {
        TKlassensatz Satz;
        Satz.Typen = A.Typen;
        Satz.Anzahl = A.Anzahl;
        Satz.Beispiel = A.Beispiel;
        Satz.Zufall = A.Zufall;
        Satz.Nachkommastellen = A.Stellen.value_or(Satz.Nachkommastellen);
        Satz.Blatt = Dateiname(A.Datei);
        Satz.Loesung = Dateiname(A.Loesung);
        Satz.ProSeite = A.ProSeite;
        Satz.Test = A.Test;
        Satz.Punkte = A.Punkte;
        // On a terminal one line that counts the sheets; nothing in a pipe or a log.
        const bool Terminal = isatty(STDERR_FILENO) == 1;
        std::function<bool(int)> Fortschritt;
        if (Terminal)
            Fortschritt = [&](int K) {
                std::cerr << "\rArbeitsblatt " << K << " von " << Satz.Anzahl << " gezeichnet" << std::flush;
                return true;
            };
        try {
            SchreibeKlassensatz(Satz, Fortschritt);
        } catch (...) {
            if (Terminal) // the message on a line of its own
                std::cerr << "\n";
            throw;
        }
        if (Terminal)
            std::cerr << "\n";
    });
}

// The arguments after "arbeitsblatt".
TAufruf LeseArbeitsblattAufruf(const std::vector<std::string>& Argumente)
{
    const TAngaben G = LeseAngaben(TBefehl::Arbeitsblatt, Argumente);
    TAufruf A;
    A.Art = TAufruf::TArt::Arbeitsblatt;
    A.Beispiel = 1;
    if (G.Hilfe) {
        A.Art = TAufruf::TArt::Hilfe;
        return A;
    }
    if (!G.Fehler.empty())
        return Falsch(G.Fehler);
    const auto Zahl = [&](const char* Name, auto& Ziel) {
        if (const auto* W = G.Finde(Name))
            Ziel = static_cast<std::remove_reference_t<decltype(Ziel)>>(W->Zahlen.front());
    };
    if (const auto* W = G.Finde("--typ"))
        for (long long T : W->Zahlen)
            A.Typen.push_back(static_cast<int>(T));
    if (const auto* W = G.Finde("--punkte"))
        for (long long P : W->Zahlen)
            A.Punkte.push_back(static_cast<int>(P));
    if (const auto* W = G.Finde("--pdf"))
        A.Datei = W->Wert;
    if (const auto* W = G.Finde("--loesung"))
        A.Loesung = W->Wert;
    if (const auto* W = G.Finde("--test"))
        A.Test = W->Wert;
    Zahl("--anzahl", A.Anzahl);
    Zahl("--beispiel", A.Beispiel);
    Zahl("--pro-seite", A.ProSeite);
    if (G.Hat("--zufall"))
        A.Zufall = static_cast<std::uint32_t>(G.Finde("--zufall")->Zahlen.front());
    if (G.Hat("--stellen"))
        A.Stellen = static_cast<int>(G.Finde("--stellen")->Zahlen.front());

    if (A.Datei.empty() || A.Typen.empty())
        return Falsch("arbeitsblatt braucht --typ und --pdf.");
    if (!A.Loesung.empty() && DieselbeDatei(Dateiname(A.Datei), Dateiname(A.Loesung)))
        return Falsch("--pdf „" + A.Datei + "“ und --loesung „" + A.Loesung + "“ nennen dieselbe Datei.");
    if (G.Hat("--test")) {
        if (A.Punkte.empty())
            return Falsch("--test braucht --punkte: die Punkte jeder Aufgabe.");
        if (A.Punkte.size() != A.Typen.size())
            return Falsch("--punkte nennt " + std::to_string(A.Punkte.size()) + (A.Punkte.size() == 1 ? " Punktzahl" : " Punktzahlen")
                          + ", --typ " + std::to_string(A.Typen.size()) + (A.Typen.size() == 1 ? " Aufgabe" : " Aufgaben")
                          + ": je Aufgabe eine Punktzahl.");
    } else if (G.Hat("--punkte")) {
        return Falsch("--punkte gilt nur mit --test.");
    }
    if (A.Zufall) {
        if (G.Hat("--beispiel"))
            return Falsch("--beispiel und --zufall schließen einander aus.");
        return A;
    }
    for (int Typ : A.Typen) {
        const int Beispiele = Katalog[static_cast<std::size_t>(Typ - 1)].Beispielzahl;
        if (A.Beispiel > Beispiele)
            return Falsch("Typ " + std::to_string(Typ) + " hat die Beispiele 1 bis " + std::to_string(Beispiele) + ".");
    }
    return A;
}

// The usage of a command's options: name and value, then the help text,
// further lines under it.
std::string Optionshilfe(TBefehl Befehl)
{
    constexpr std::size_t Spalte = 20;
    std::string T;
    for (const TOption& O : Optionen()) {
        if (O.Befehl != Befehl || O.Hilfe.empty())
            continue;
        std::string Kopf = "  " + O.Name + (O.Platzhalter.empty() ? "" : " " + O.Platzhalter);
        // Counted in characters: the names are ASCII.
        Kopf += Kopf.size() + 1 < Spalte ? std::string(Spalte - Kopf.size(), ' ') : std::string("\n") + std::string(Spalte, ' ');
        std::string Hilfe = O.Hilfe;
        for (std::size_t Umbruch = Hilfe.find('\n'); Umbruch != std::string::npos; Umbruch = Hilfe.find('\n', Umbruch + 1))
            Hilfe.insert(Umbruch + 1, std::string(Spalte, ' '));
        T += Kopf + Hilfe + "\n";
    }
    return T;
}

} // namespace

std::string Aufrufhilfe()
{
    // The first format alone, the others, all of them.
    std::vector<std::string> Dateien;
    for (const std::string& Option : Dateioptionen())
        Dateien.push_back(Option + " DATEI");
    const auto Auswahl = [](auto Von, auto Bis) {
        std::string T;
        for (auto I = Von; I != Bis; ++I)
            T += (I == Von ? "" : " | ") + *I;
        return T;
    };
    const std::string Andere = Dateien.size() > 1
        ? "       dreiecke " + Auswahl(Dateien.begin() + 1, Dateien.end()) + " --typ N --beispiel M\n" : "";
    return "Aufruf: dreiecke\n"
           "       dreiecke " + Dateien.front() + " --typ N --beispiel M [--stellen N]\n"
           + Andere
           + "       dreiecke " + Auswahl(Dateien.begin(), Dateien.end()) + " --typ N --zufall Z\n"
           "       dreiecke arbeitsblatt --typ N[,N...] [--anzahl K] [--beispiel M | --zufall Z] --pdf DATEI\n"
           "                [--loesung DATEI] [--stellen N] [--pro-seite 1|2|4]\n"
           "       dreiecke arbeitsblatt --test TITEL --typ N,N,... --punkte P,P,... --pdf DATEI [...]\n"
           "       dreiecke --help\n"
           "\n"
           "Ohne Angaben öffnet sich das Programmfenster.\n"
           + Optionshilfe(TBefehl::Aufgabe)
           + "\n"
             "arbeitsblatt schreibt einen Klassensatz Arbeitsblätter ohne Fenster:\n"
           + Optionshilfe(TBefehl::Arbeitsblatt)
           + "Eine Datei wird erst ersetzt, wenn die neue vollständig ist.\n";
}

TAufruf LeseAufruf(const std::vector<std::string>& Argumente)
{
    if (!Argumente.empty() && Argumente.front() == "arbeitsblatt")
        return LeseArbeitsblattAufruf({Argumente.begin() + 1, Argumente.end()});
    const TAngaben G = LeseAngaben(TBefehl::Aufgabe, Argumente);
    TAufruf A;
    if (G.Hilfe) {
        A.Art = TAufruf::TArt::Hilfe;
        return A;
    }
    if (!G.Fehler.empty())
        return Falsch(G.Fehler);
    A.BeendenNachErstemBild = G.Hat("--beenden-nach-erstem-bild");
    bool MitDatei = false;
    for (const TExportformat& F : Exportformate)
        if (const auto* W = G.Finde(F.Option())) {
            MitDatei = true;
            A.Datei = W->Wert;
            A.Art = TAufruf::TArt::Export;
            A.Format = &F;
        }
    const bool MitTyp = G.Hat("--typ"), MitBeispiel = G.Hat("--beispiel"), MitZufall = G.Hat("--zufall");
    if (MitTyp)
        A.Typ = static_cast<int>(G.Finde("--typ")->Zahlen.front());
    if (MitBeispiel)
        A.Beispiel = static_cast<int>(G.Finde("--beispiel")->Zahlen.front());
    if (MitZufall)
        A.Zufall = static_cast<std::uint32_t>(G.Finde("--zufall")->Zahlen.front());
    if (G.Hat("--stellen"))
        A.Stellen = static_cast<int>(G.Finde("--stellen")->Zahlen.front());
    if (A.Stellen && !MitDatei)
        return Falsch("--stellen gilt nur mit " + Aufzaehlung(Dateioptionen(), " oder ") + ".");
    if (MitDatei || MitTyp || MitBeispiel || MitZufall) {
        if (MitBeispiel && MitZufall)
            return Falsch("--beispiel und --zufall schließen einander aus.");
        if (!(MitDatei && MitTyp && (MitBeispiel || MitZufall)))
            return Falsch(Dateiangabe() + ", --typ und --beispiel (oder --zufall) gehören zusammen.");
        if (A.BeendenNachErstemBild)
            return Falsch("--beenden-nach-erstem-bild gilt nur für das Fenster.");
        const int Beispiele = Katalog[static_cast<std::size_t>(A.Typ - 1)].Beispielzahl;
        if (MitBeispiel && A.Beispiel > Beispiele)
            return Falsch("Typ " + std::to_string(A.Typ) + " hat die Beispiele 1 bis " + std::to_string(Beispiele)
                          + ".");
    }
    return A;
}

namespace {

// Names for the settings and for the desktop's menu entry; with windows, the
// icon of every window (drawing it loads the SVG plugin, which a run without
// windows does not need).
void AnwendungBenennen(bool MitFenstern)
{
    QGuiApplication::setOrganizationName(QStringLiteral("Dreiecke"));
    QGuiApplication::setApplicationName(QStringLiteral("dreiecke"));
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Dreiecke lösen"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.dreiecke.Dreiecke"));
    if (MitFenstern)
        QGuiApplication::setWindowIcon(ProgrammSymbol());
}

} // namespace

int DreieckeStarten(int argc, char** argv)
{
    std::vector<std::string> Argumente(argv + 1, argv + argc);
    const TAufruf A = LeseAufruf(Argumente);
    switch (A.Art) {
    case TAufruf::TArt::Hilfe:
        std::cout << Aufrufhilfe();
        return 0;
    case TAufruf::TArt::Fehler:
        std::cerr << "dreiecke: " << A.Fehler << "\n\n" << Aufrufhilfe();
        return 2;
    case TAufruf::TArt::Export:
    case TAufruf::TArt::Arbeitsblatt: {
        // No window is shown, so no display is needed.
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Fonts and painting only: no widgets, no style.
        int QtArgc = 1;
        QGuiApplication App(QtArgc, argv);
        AnwendungBenennen(false);
        if (A.Art == TAufruf::TArt::Arbeitsblatt)
            return SchreibeArbeitsblaetter(A);
        return SchreibeAufgabe(A);
    }
    case TAufruf::TArt::Fenster:
        break;
    }
    int QtArgc = 1;
    QApplication App(QtArgc, argv);
    AnwendungBenennen(true);
    // Qt's dialogs in the desktop's language; the program's own texts are German.
    LadeQtUebersetzung(QLocale::system());
    THauptForm HauptForm;
    if (A.BeendenNachErstemBild) {
        // A measuring run leaves the user's remembered window alone.
        HauptForm.EinstellungenMerken = false;
        NachErstemBild(&HauptForm, 1, [] { QCoreApplication::quit(); });
    }
    HauptForm.show();
    return App.exec();
}
