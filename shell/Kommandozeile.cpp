#include "shell/Kommandozeile.h"

#include "platform/Anbindung.h"
#include "platform/qt/Bild.h"
#include "platform/qt/QtCanvas.h"
#include "shell/Arbeitsblatt.h"
#include "shell/Bildexport.h"
#include "shell/Druck.h"
#include "shell/HauptFm.h"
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
#include <functional>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

namespace {

// Many times the sheets a class needs; more are refused.
constexpr int GroessteBlattzahl = 1000;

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

// "--name=wert": Name keeps the name, the value is given back; none otherwise.
std::optional<std::string> TrenneWert(std::string& Name)
{
    const auto Gleich = Name.find('=');
    if (Name.rfind("--", 0) != 0 || Gleich == std::string::npos)
        return std::nullopt;
    std::string Wert = Name.substr(Gleich + 1);
    Name.resize(Gleich);
    return Wert;
}

TAufruf Falsch(const std::string& Text)
{
    TAufruf A;
    A.Art = TAufruf::TArt::Fehler;
    A.Fehler = Text;
    return A;
}

// The value of the option at I, unless "--name=wert" gave it: the next
// argument, and I moves on to it. False when there is none.
bool NimmWert(const std::vector<std::string>& Argumente, std::size_t& I, std::optional<std::string>& Wert)
{
    if (Wert)
        return true;
    if (I + 1 >= Argumente.size())
        return false;
    Wert = Argumente[++I];
    return true;
}

// A file name as the system gave it: bytes, not necessarily UTF-8, so that
// the file written is the file named.
QByteArray Dateiname(const std::string& Name)
{
    return QByteArray::fromStdString(Name);
}

// Whether Text ends in Endung, in any case (".PNG" as ".png").
bool EndetAuf(const std::string& Text, const std::string& Endung)
{
    return Text.size() > Endung.size()
           && QByteArray::fromStdString(Text.substr(Text.size() - Endung.size())).toLower()
                  == QByteArray::fromStdString(Endung);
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

int DruckeAlsPdf(const TAufruf& A)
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
        if (A.Art == TAufruf::TArt::Bild)
            SpeichereBild(Ohne.Aufgabe, Pfad);
        else
            DruckeAufgabeInPdf(Ohne.Aufgabe, Pfad);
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

// The seed of --zufall; on a bad value the error text, otherwise an empty one.
std::string LeseZufall(const std::string& Wert, std::optional<std::uint32_t>& Zufall)
{
    std::uint32_t Zahl = 0;
    if (!LeseGanzzahl(Wert, Zahl))
        return "--zufall erwartet eine Zahl von 0 bis 4294967295, nicht „" + Wert + "“.";
    Zufall = Zahl;
    return {};
}

// The example of --beispiel, up to the most examples a type has; which type
// has how many is checked once the types are known.
std::string LeseBeispiel(const std::string& Wert, int& Beispiel)
{
    const int Beispiele = GroessteBeispielzahl();
    if (!LeseGanzzahl(Wert, Beispiel) || Beispiel < 1 || Beispiel > Beispiele)
        return "--beispiel erwartet eine Zahl von 1 bis " + std::to_string(Beispiele) + ", nicht „" + Wert + "“.";
    return {};
}

// The decimals of --stellen; on a bad value the error text, otherwise an empty one.
std::string LeseStellen(const std::string& Wert, std::optional<int>& Stellen)
{
    int Zahl = 0;
    if (!LeseGanzzahl(Wert, Zahl) || Zahl < 1 || Zahl > 4)
        return "--stellen erwartet eine Zahl von 1 bis 4, nicht „" + Wert + "“.";
    Stellen = Zahl;
    return {};
}

// "1,3,5": types of the catalogue, none left empty.
bool LeseTypliste(const std::string& Text, std::vector<int>& Typen)
{
    Typen.clear();
    std::size_t Anfang = 0;
    while (true) {
        const std::size_t Komma = Text.find(',', Anfang);
        int Typ = 0;
        if (!LeseGanzzahl(Text.substr(Anfang, Komma == std::string::npos ? std::string::npos : Komma - Anfang), Typ)
            || Typ < 1 || Typ > static_cast<int>(Katalog.size()))
            return false;
        Typen.push_back(Typ);
        if (Komma == std::string::npos)
            return true;
        Anfang = Komma + 1;
    }
}

// The arguments after "arbeitsblatt".
TAufruf LeseArbeitsblattAufruf(const std::vector<std::string>& Argumente)
{
    TAufruf A;
    A.Art = TAufruf::TArt::Arbeitsblatt;
    A.Beispiel = 1;
    std::vector<std::string> Gesehen;
    for (std::size_t I = 0; I < Argumente.size(); ++I) {
        std::string Name = Argumente[I];
        std::optional<std::string> Wert = TrenneWert(Name);
        if ((Name == "--help" || Name == "-h") && !Wert) {
            A.Art = TAufruf::TArt::Hilfe;
            return A;
        }
        if (Name != "--pdf" && Name != "--loesung" && Name != "--typ" && Name != "--anzahl" && Name != "--beispiel"
            && Name != "--zufall" && Name != "--stellen")
            return Falsch("Unbekannte Angabe: " + Argumente[I]);
        if (std::find(Gesehen.begin(), Gesehen.end(), Name) != Gesehen.end())
            return Falsch(Name + " ist doppelt angegeben.");
        Gesehen.push_back(Name);
        if (!NimmWert(Argumente, I, Wert))
            return Falsch(Name + " erwartet einen Wert.");
        if (Name == "--pdf" || Name == "--loesung") {
            if (Wert->empty())
                return Falsch(Name + " erwartet einen Dateinamen.");
            (Name == "--pdf" ? A.Datei : A.Loesung) = *Wert;
        } else if (Name == "--typ") {
            if (!LeseTypliste(*Wert, A.Typen))
                return Falsch("--typ erwartet Aufgabentypen von 1 bis " + std::to_string(Katalog.size())
                              + ", durch Kommas getrennt, nicht „" + *Wert + "“.");
        } else if (Name == "--anzahl") {
            if (!LeseGanzzahl(*Wert, A.Anzahl) || A.Anzahl < 1 || A.Anzahl > GroessteBlattzahl)
                return Falsch("--anzahl erwartet eine Zahl von 1 bis " + std::to_string(GroessteBlattzahl)
                              + ", nicht „" + *Wert + "“.");
        } else if (Name == "--zufall") {
            if (const std::string Fehler = LeseZufall(*Wert, A.Zufall); !Fehler.empty())
                return Falsch(Fehler);
        } else if (Name == "--stellen") {
            if (const std::string Fehler = LeseStellen(*Wert, A.Stellen); !Fehler.empty())
                return Falsch(Fehler);
        } else if (const std::string Fehler = LeseBeispiel(*Wert, A.Beispiel); !Fehler.empty()) {
            return Falsch(Fehler);
        }
    }
    if (A.Datei.empty() || A.Typen.empty())
        return Falsch("arbeitsblatt braucht --typ und --pdf.");
    if (!A.Loesung.empty() && DieselbeDatei(Dateiname(A.Datei), Dateiname(A.Loesung)))
        return Falsch("--pdf „" + A.Datei + "“ und --loesung „" + A.Loesung + "“ nennen dieselbe Datei.");
    if (A.Zufall) {
        if (std::find(Gesehen.begin(), Gesehen.end(), "--beispiel") != Gesehen.end())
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

} // namespace

std::string Aufrufhilfe()
{
    const std::string Typen = std::to_string(Katalog.size());
    std::string Hilfe = "Aufruf: dreiecke\n"
                        "       dreiecke --pdf DATEI --typ N --beispiel M [--stellen N]\n"
                        "       dreiecke --svg DATEI | --png DATEI --typ N --beispiel M\n"
                        "       dreiecke --pdf DATEI | --svg DATEI | --png DATEI --typ N --zufall Z\n"
                        "       dreiecke arbeitsblatt --typ N[,N...] [--anzahl K] [--beispiel M | --zufall Z] --pdf DATEI\n"
                        "                [--loesung DATEI] [--stellen N]\n"
                        "       dreiecke --help\n"
                        "\n"
                        "Ohne Angaben öffnet sich das Programmfenster.\n"
                        "  --pdf DATEI    druckt die Aufgabe (Figur und „Gegeben:“) in die PDF-Datei DATEI\n"
                        "  --svg DATEI, --png DATEI  dasselbe als Bild: SVG, oder PNG mit 300 dpi\n"
                        "  --typ N        Aufgabentyp 1 bis " + Typen + ":\n";
    for (std::size_t I = 0; I < Katalog.size(); ++I)
        Hilfe += "                   " + std::to_string(I + 1) + " " + std::string(Katalog[I].Name) + "\n";
    Hilfe += "  --beispiel M   Beispiel 1 bis " + std::to_string(GroessteBeispielzahl()) + "\n"
             "  --zufall Z     statt eines Beispiels neue Zahlen, Zahlen Nr. Z (0 bis 4294967295);\n"
             "                 dieselbe Nummer gibt dieselben Zahlen\n"
             "  --stellen N    berechnete Werte auf N Nachkommastellen gerundet, 1 bis 4 (ohne Angabe 2)\n"
             "  --help         zeigt diese Hilfe\n"
             "\n"
             "arbeitsblatt schreibt einen Klassensatz Arbeitsblätter ohne Fenster, ein Blatt je Seite:\n"
             "  --typ N,N,...  die Aufgabentypen, reihum je Blatt (z. B. 1,3,5)\n"
             "  --anzahl K     so viele Blätter, 1 bis " + std::to_string(GroessteBlattzahl) + " (ohne Angabe 1)\n"
             "  --beispiel M   Beispiel M jedes Typs (ohne Angabe 1)\n"
             "  --zufall Z     statt der Beispiele neue Zahlen: Blatt k bekommt Zahlen Nr. Z + k - 1\n"
             "  --pdf DATEI    die Arbeitsblätter\n"
             "  --loesung DATEI  die Lösungsblätter dazu, jedes mit dem Namen seines Blattes\n"
             "  --stellen N    die Lösungen auf N Nachkommastellen gerundet, 1 bis 4 (ohne Angabe 2)\n"
             "Eine Datei wird erst ersetzt, wenn die neue vollständig ist.\n";
    return Hilfe;
}

TAufruf LeseAufruf(const std::vector<std::string>& Argumente)
{
    if (!Argumente.empty() && Argumente.front() == "arbeitsblatt")
        return LeseArbeitsblattAufruf({Argumente.begin() + 1, Argumente.end()});
    TAufruf A;
    bool MitDatei = false, MitTyp = false, MitBeispiel = false, MitZufall = false;
    for (std::size_t I = 0; I < Argumente.size(); ++I) {
        std::string Name = Argumente[I];
        std::optional<std::string> Wert = TrenneWert(Name);
        if (Name == "--help" || Name == "-h") {
            if (Wert)
                return Falsch("--help erwartet keinen Wert.");
            A.Art = TAufruf::TArt::Hilfe;
            return A;
        }
        if (Name == "--beenden-nach-erstem-bild") {
            if (Wert)
                return Falsch(Name + " erwartet keinen Wert.");
            A.BeendenNachErstemBild = true;
            continue;
        }
        const bool Datei = Name == "--pdf" || Name == "--svg" || Name == "--png";
        if (!Datei && Name != "--typ" && Name != "--beispiel" && Name != "--zufall" && Name != "--stellen")
            return Falsch("Unbekannte Angabe: " + Argumente[I]);
        if (!NimmWert(Argumente, I, Wert))
            return Falsch(Name + " erwartet einen Wert.");
        if (Datei) {
            if (MitDatei)
                return Falsch("Nur eine von --pdf, --svg und --png ist möglich.");
            if (Wert->empty())
                return Falsch(Name + " erwartet einen Dateinamen.");
            const std::string Endung = "." + Name.substr(2);
            if (Name != "--pdf" && !EndetAuf(*Wert, Endung))
                return Falsch(Name + " erwartet einen Dateinamen auf " + Endung + ".");
            MitDatei = true;
            A.Datei = *Wert;
            A.Art = Name == "--pdf" ? TAufruf::TArt::Pdf : TAufruf::TArt::Bild;
        } else if (Name == "--typ") {
            if (MitTyp)
                return Falsch("--typ ist doppelt angegeben.");
            const int Typen = static_cast<int>(Katalog.size());
            if (!LeseGanzzahl(*Wert, A.Typ) || A.Typ < 1 || A.Typ > Typen)
                return Falsch("--typ erwartet eine Zahl von 1 bis " + std::to_string(Typen) + ", nicht „" + *Wert
                              + "“.");
            MitTyp = true;
        } else if (Name == "--stellen") {
            if (A.Stellen)
                return Falsch("--stellen ist doppelt angegeben.");
            if (const std::string Fehler = LeseStellen(*Wert, A.Stellen); !Fehler.empty())
                return Falsch(Fehler);
        } else if (Name == "--zufall") {
            if (MitZufall)
                return Falsch("--zufall ist doppelt angegeben.");
            if (const std::string Fehler = LeseZufall(*Wert, A.Zufall); !Fehler.empty())
                return Falsch(Fehler);
            MitZufall = true;
        } else {
            if (MitBeispiel)
                return Falsch("--beispiel ist doppelt angegeben.");
            if (const std::string Fehler = LeseBeispiel(*Wert, A.Beispiel); !Fehler.empty())
                return Falsch(Fehler);
            MitBeispiel = true;
        }
    }
    if (A.Stellen && !MitDatei)
        return Falsch("--stellen gilt nur mit --pdf, --svg oder --png.");
    if (MitDatei || MitTyp || MitBeispiel || MitZufall) {
        if (MitBeispiel && MitZufall)
            return Falsch("--beispiel und --zufall schließen einander aus.");
        if (!(MitDatei && MitTyp && (MitBeispiel || MitZufall)))
            return Falsch("--pdf (oder --svg, --png), --typ und --beispiel (oder --zufall) gehören zusammen.");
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
    case TAufruf::TArt::Pdf:
    case TAufruf::TArt::Bild:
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
        return DruckeAlsPdf(A);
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
