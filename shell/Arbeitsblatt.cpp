#include "shell/Arbeitsblatt.h"

#include "platform/qt/Bild.h"
#include "platform/qt/Speichern.h"
#include "shell/Druck.h"
#include "shell/Bildgroessen.h"
#include "platform/Ausschnitt.h"
#include "triangles/Beispiele.h"
#include "triangles/Blattseite.h"

#include <QByteArray>
#include <QPdfWriter>

#include <memory>

TAufgabeOhneFenster::TAufgabeOhneFenster()
    : LoesungsBild(BildschirmBild(LoesungBreite, LoesungHoehe)), FigurBild(BildschirmBild(FigurBreite, FigurHoehe)),
      LoesungCanvas(LoesungsBild), FigurCanvas(FigurBild), Aufgabe(LoesungCanvas, FigurCanvas)
{
}

std::string Blatttitel(int Nr, int Typ)
{
    return "Blatt " + std::to_string(Nr) + ": " + std::string(Katalog[static_cast<std::size_t>(Typ - 1)].Name);
}

namespace {

// A PDF written as it is drawn: A4 at a printer's resolution with margins
// to hold the paper by; each page goes to the file when the next begins.
class TPdfStrom {
public:
    TPdfStrom(QIODevice& Datei, const QByteArray& Pfad) : Pfad(Pfad), Schreiber(&Datei)
    {
        Schreiber.setResolution(DruckAufloesung);
        Schreiber.setPageLayout(Druckseite());
        Papier = std::make_unique<TQtCanvas>(&Schreiber);
        if (!Papier->Beginnen())
            throw EDruckFehler("Die Datei „" + Anzeigename(Pfad) + "“ kann nicht geschrieben werden.");
    }

    // Page after page: every page but the first begins a new one.
    TCanvas& NaechsteSeite()
    {
        if (Seiten++ > 0)
            Papier->NeueSeite();
        return *Papier;
    }

    int Seitenzahl() const { return Papier->Seitenzahl(); }
    // The page begun last.
    TCanvas& Seite() { return *Papier; }

    // Ends the file; what could not be written is named when the set is replaced.
    void Beenden()
    {
        if (!Papier->Beenden())
            throw EDruckFehler("Die Datei „" + Anzeigename(Pfad) + "“ konnte nicht fertig gezeichnet werden.");
    }

private:
    QByteArray Pfad;
    QPdfWriter Schreiber;
    std::unique_ptr<TQtCanvas> Papier;
    int Seiten = 0;
};

} // namespace

namespace {

// One exercise of the set: its type, its numbers, its title.
struct TBlattaufgabe {
    int Typ;
    std::uint32_t Nummer; // the seed for new numbers
    std::string Titel;
};

void Starte(TAufgabe& A, const TKlassensatz& Satz, const TBlattaufgabe& B)
{
    if (Satz.Zufall)
        A.StarteMitNeuenZahlen(B.Typ - 1, B.Nummer);
    else
        A.Starte(B.Typ - 1, Satz.Beispiel);
}

// Keys one after another on the pages of Seiten: a key begins on the page
// begun when what is left of it holds the whole key, else on a new page.
class TLoesungsfolge {
public:
    explicit TLoesungsfolge(TPdfStrom& Seiten) : Seiten(Seiten) {}

    // A head drawn by Kopf (which answers where it ends) at the top of a new page.
    void NeueSeiteMitKopf(const std::function<int(TCanvas&)>& Kopf)
    {
        TCanvas& C = Seiten.NaechsteSeite();
        Y = Kopf(C);
    }

    // The key of A, which Neu starts again as it was: it is measured first
    // (solving it), then drawn.
    void Schreibe(TAufgabe& A, const std::string& Titel, const std::function<void()>& Neu)
    {
        TCanvas& C = Seiten.Seite();
        const int Luecke = static_cast<int>(C.PixelsPerInch() / 2.54L);
        if (Y >= 0) {
            TAusschnitt Mass(C, 0, 0, C.Breite(), 1 << 28, false);
            const int Hoehe = A.DruckeLoesungsblatt(Mass, Titel);
            Neu();
            if (Hoehe > C.Hoehe() - Y)
                Y = -1;
        }
        if (Y < 0)
            Y = (Seiten.NaechsteSeite(), 0);
        TAusschnitt Rest(Seiten.Seite(), 0, Y, C.Breite(), C.Hoehe() - Y);
        const int Unten = A.DruckeLoesungsblatt(Rest, Titel);
        Y = Rest.Oben() + Unten + Luecke;
    }

private:
    TPdfStrom& Seiten;
    int Y = -1; // where the next key may begin on the page begun; none yet
};

} // namespace

bool SchreibeKlassensatz(const TKlassensatz& Satz, const std::function<bool(int)>& Weiter, int* Loesungsseiten,
                         int* Blattseiten)
{
    // Before any drawing: a file that cannot be written is named at once.
    const bool MitLoesung = !Satz.Loesung.isEmpty();
    PruefeSpeicherziele(MitLoesung ? std::vector<QByteArray>{Satz.Blatt, Satz.Loesung}
                                   : std::vector<QByteArray>{Satz.Blatt});

    TAufgabeOhneFenster Ohne;
    Ohne.Aufgabe.Nachkommastellen = Satz.Nachkommastellen;
    Ohne.Aufgabe.AnsatzZeigen = Satz.AnsatzZeigen;
    // Both files written page by page beside their targets, which stay as
    // they are until both are complete.
    TDateisatz Dateien(MitLoesung ? std::vector<QByteArray>{Satz.Blatt, Satz.Loesung}
                                  : std::vector<QByteArray>{Satz.Blatt});
    TPdfStrom Blaetter(Dateien.Geraet(0), Satz.Blatt);
    std::unique_ptr<TPdfStrom> Loesungen;
    if (MitLoesung)
        Loesungen = std::make_unique<TPdfStrom>(Dateien.Geraet(1), Satz.Loesung);

    const bool Test = !Satz.Test.empty();
    const int ProSeite = Satz.ProSeite == 2 || Satz.ProSeite == 4 ? Satz.ProSeite : 1;
    if (!Test && ProSeite == 1) {
        // One sheet a page, one key from a page of its own.
        for (int K = 1; K <= Satz.Anzahl; ++K) {
            const int Typ = Satz.Typen[static_cast<std::size_t>(K - 1) % Satz.Typen.size()];
            Starte(Ohne.Aufgabe, Satz, {Typ, Satz.Zufall.value_or(0) + static_cast<std::uint32_t>(K - 1), {}});
            const std::string Titel = Blatttitel(K, Typ);
            Ohne.Aufgabe.DruckeArbeitsblatt(Blaetter.NaechsteSeite(), Titel);
            if (Loesungen)
                Ohne.Aufgabe.DruckeLoesungsblatt(Loesungen->NaechsteSeite(), Titel);
            if (Weiter && !Weiter(K))
                return false;
        }
    } else {
        // Each test, or all the sheets, as a run of exercises in the parts of pages.
        const int Laeufe = Test ? Satz.Anzahl : 1;
        const int JeLauf = Test ? static_cast<int>(Satz.Typen.size()) : Satz.Anzahl;
        int Summe = 0;
        for (int P : Satz.Punkte)
            Summe += P;
        std::unique_ptr<TLoesungsfolge> Folge;
        if (Loesungen)
            Folge = std::make_unique<TLoesungsfolge>(*Loesungen);
        for (int L = 1; L <= Laeufe; ++L) {
            std::vector<TSeitenteil> Teile;
            std::size_t Naechster = 0;
            if (Folge && Test)
                Folge->NeueSeiteMitKopf([&](TCanvas& C) { return DruckeTestkopf(C, "Lösung zu " + Satz.Test, Summe, false); });
            for (int J = 1; J <= JeLauf; ++J) {
                const int Nr = (L - 1) * JeLauf + J; // of all exercises of the set
                const int Typ = Satz.Typen[static_cast<std::size_t>(J - 1) % Satz.Typen.size()];
                const std::string Titel = Test ? Testaufgabentitel(J, Typ, Satz.Punkte[static_cast<std::size_t>(J - 1)])
                                               : Blatttitel(J, Typ);
                if (Naechster == Teile.size()) {
                    TCanvas& Seite = Blaetter.NaechsteSeite();
                    const int Oben = Test && J == 1 ? DruckeTestkopf(Seite, Satz.Test, Summe, true) : 0;
                    Teile = Seitenteile(Seite, ProSeite, Oben);
                    Naechster = 0;
                }
                const TBlattaufgabe Aufgabe{Typ, Satz.Zufall.value_or(0) + static_cast<std::uint32_t>(Nr - 1), Titel};
                Starte(Ohne.Aufgabe, Satz, Aufgabe);
                const TSeitenteil& T = Teile[Naechster++];
                TAusschnitt Teil(Blaetter.Seite(), T.Links, T.Oben, T.Breite, T.Hoehe);
                Ohne.Aufgabe.DruckeTeilblatt(Teil, Titel, !Test);
                if (Folge)
                    Folge->Schreibe(Ohne.Aufgabe, Titel, [&] { Starte(Ohne.Aufgabe, Satz, Aufgabe); });
                if (!Test && Weiter && !Weiter(J))
                    return false;
            }
            if (Test && Weiter && !Weiter(L))
                return false;
        }
    }
    if (Blattseiten)
        *Blattseiten = Blaetter.Seitenzahl();
    Blaetter.Beenden();
    if (Loesungen) {
        if (Loesungsseiten)
            *Loesungsseiten = Loesungen->Seitenzahl();
        Loesungen->Beenden();
    }
    // Sheets and keys belong together: both are replaced, or neither.
    Dateien.Ersetzen();
    return true;
}
