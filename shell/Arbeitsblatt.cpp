#include "shell/Arbeitsblatt.h"

#include "platform/qt/Bild.h"
#include "platform/qt/Speichern.h"
#include "shell/Druck.h"
#include "shell/HauptFm.h"
#include "triangles/Beispiele.h"

#include <QBuffer>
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

// A PDF drawn in memory: A4 at a printer's resolution with margins to hold
// the paper by.
class TPdfImSpeicher {
public:
    explicit TPdfImSpeicher(const QByteArray& Pfad) : Pfad(Pfad), Puffer(&Daten)
    {
        Puffer.open(QIODevice::WriteOnly);
        Schreiber = std::make_unique<QPdfWriter>(&Puffer);
        Schreiber->setResolution(DruckAufloesung);
        Schreiber->setPageLayout(Druckseite());
        Papier = std::make_unique<TQtCanvas>(Schreiber.get());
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

    // The finished file, to be written.
    TDateiinhalt Fertig()
    {
        if (!Papier->Beenden())
            throw EDruckFehler("Die Datei „" + Anzeigename(Pfad) + "“ konnte nicht fertig gezeichnet werden.");
        return {Pfad, Daten};
    }

private:
    QByteArray Pfad;
    QByteArray Daten;
    QBuffer Puffer;
    std::unique_ptr<QPdfWriter> Schreiber;
    std::unique_ptr<TQtCanvas> Papier;
    int Seiten = 0;
};

} // namespace

bool SchreibeKlassensatz(const TKlassensatz& Satz, const std::function<bool(int)>& Weiter, int* Loesungsseiten)
{
    // Before any drawing: a file that cannot be written is named at once.
    const bool MitLoesung = !Satz.Loesung.isEmpty();
    PruefeSpeicherziele(MitLoesung ? std::vector<QByteArray>{Satz.Blatt, Satz.Loesung}
                                   : std::vector<QByteArray>{Satz.Blatt});

    TAufgabeOhneFenster Ohne;
    Ohne.Aufgabe.Nachkommastellen = Satz.Nachkommastellen;
    Ohne.Aufgabe.AnsatzZeigen = Satz.AnsatzZeigen;
    TPdfImSpeicher Blaetter(Satz.Blatt);
    std::unique_ptr<TPdfImSpeicher> Loesungen;
    if (MitLoesung)
        Loesungen = std::make_unique<TPdfImSpeicher>(Satz.Loesung);
    for (int K = 1; K <= Satz.Anzahl; ++K) {
        const int Typ = Satz.Typen[static_cast<std::size_t>(K - 1) % Satz.Typen.size()];
        if (Satz.Zufall)
            Ohne.Aufgabe.StarteMitNeuenZahlen(Typ - 1, *Satz.Zufall + static_cast<std::uint32_t>(K - 1));
        else
            Ohne.Aufgabe.Starte(Typ - 1, Satz.Beispiel);
        const std::string Titel = Blatttitel(K, Typ);
        Ohne.Aufgabe.DruckeArbeitsblatt(Blaetter.NaechsteSeite(), Titel);
        if (Loesungen)
            Ohne.Aufgabe.DruckeLoesungsblatt(Loesungen->NaechsteSeite(), Titel);
        if (Weiter && !Weiter(K))
            return false;
    }
    // Sheets and keys belong together: both are replaced, or neither.
    std::vector<TDateiinhalt> Dateien{Blaetter.Fertig()};
    if (Loesungen) {
        if (Loesungsseiten)
            *Loesungsseiten = Loesungen->Seitenzahl();
        Dateien.push_back(Loesungen->Fertig());
    }
    SpeichereDateien(Dateien);
    return true;
}
