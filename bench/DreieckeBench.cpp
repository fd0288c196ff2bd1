// The benchmark suite: drawing, label search, solving, printing, the
// calculator and the start, measured side by side in one run; the memory
// figures come from dreiecke_speicher. Prints one table of medians.
#include "bench/BenchHilfen.h"
#include "bench/Aufzeichnung.h"

#include "output/Ausgabe.h"
#include "platform/qt/Bild.h"
#include "platform/qt/QtCanvas.h"
#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rechnerseite.h"
#include "triangles/Aufgabe.h"
#include "triangles/Dreiecke.h"
#include "triangles/Formeln.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QPushButton>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The window made in main, which sets this before Vorbereiten and the benchmarks use it.
THauptForm* Form = nullptr;

// The exercise with the most solution lines; solving and printing use it.
TAufgabenWahl Schwerste{0, 1};
// The number of lines Loese applied to that exercise in Vorbereiten; BM_Loesen expects the same
// number in every round.
int SchwersteZeilen = 0;

// --- Drawing ---------------------------------------------------------------

void BM_Zeichnen(benchmark::State& State)
{
    // The argument is an index into AlleAufgaben. Auswerten uses the same index to turn a result's
    // name back into an exercise.
    const TAufgabenWahl A = AlleAufgaben()[static_cast<size_t>(State.range(0))];
    for (auto _ : State)
        Zeichne(*Form, A);
}

// The floor of a draw: Qt drawing exactly what the exercise shows, nothing
// computed. The exercise is drawn once as the window draws it (sides, arcs,
// labels with their search, "Gegeben:", the solution picture) on canvases that
// note every painter call; the floor replays those calls into pictures of the
// window's size, format and resolution with the same pens, fonts and
// antialiasing, and must give the window's pixels.
void BM_Boden(benchmark::State& State)
{
    const TAufgabenWahl A = AlleAufgaben()[static_cast<size_t>(State.range(0))];
    Zeichne(*Form, A);
    // QImage shares its pixels between copies; copy() makes pictures of their own, so later
    // painting in the window or in the replay cannot change the yardstick.
    const QImage FigurFenster = Form->Aufgaben().Image2->Bild().copy(), LoesungFenster = Form->Aufgaben().Image1->Bild().copy();
    QImage Figur = FigurFenster.copy(), Loesung = LoesungFenster.copy();
    std::vector<TMalSchritt> FigurSchritte, LoesungSchritte;
    {
        // Qt allows one active painter on a picture, so the canvases end with this block, before
        // Nachmalen opens its own on the same pictures.
        TQtCanvas FigurCanvas(Figur), LoesungCanvas(Loesung);
        TAufzeichnung FigurAuf(FigurCanvas, Figur), LoesungAuf(LoesungCanvas, Loesung);
        {
            // The exercise draws through both recorders and ends before their steps are moved out.
            TAufgabe Aufgabe(LoesungAuf, FigurAuf);
            Aufgabe.Starte(A.Typ, A.Nr);
            Aufgabe.ZeigeLoesung(0);
        }
        FigurSchritte = std::move(FigurAuf.Schritte);
        LoesungSchritte = std::move(LoesungAuf.Schritte);
    }
    for (auto _ : State) {
        Nachmalen(Figur, FigurSchritte);
        Nachmalen(Loesung, LoesungSchritte);
        // The pictures are not read inside the loop; this tells the compiler that their pixels
        // count as used.
        benchmark::DoNotOptimize(Figur.constBits());
        benchmark::DoNotOptimize(Loesung.constBits());
    }
    // Compared once after the timing. A floor that paints something else would make the ratio in
    // the table meaningless, so it is reported as an error and Auswerten leaves it out.
    if (Figur != FigurFenster || Loesung != LoesungFenster)
        State.SkipWithError("der Boden malt andere Pixel als das Fenster");
}

// --- Calculator through the window ---------------------------------------------

// One press of "fehlende Felder ausfüllen" through the window, cells to screen:
// the six cells read, the fill, the grid written, the values below it and the
// sketch made, and the page painted (the cells typed before are not timed).
// Against it, on the same grids: the fill alone (RechnerDruck) and one repaint
// of the grid.
constexpr std::size_t FensterGitter = 200;

void BM_RechnerFenster(benchmark::State& State)
{
    // 0 times the whole press through the window, 1 the fill alone, 2 one repaint of the grid.
    // Auswerten sets 0 against the other two.
    const int Art = static_cast<int>(State.range(0));
    // The calculator's page has to be the current one, since Qt paints nothing for a hidden
    // widget.
    Form->PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    const std::vector<TRechnerGitter>& Liste = RechnerGitter();
    std::array<std::string, 7> Unten;
    TTabellenTexte Texte;
    std::size_t I = 0;
    for (auto _ : State) {
        // Goes round the first 200 grids: round 200 takes grid 0 again. The list must hold at
        // least that many.
        const TRechnerGitter& G = Liste[I++ % FensterGitter];
        if (Art == 0) {
            State.PauseTiming();
            // The first button stands for Gon, the second for the other unit.
            Form->Rechner().WinkelRG->Knoepfe()[G.Einheit == TWinkelmass::Gon ? 0 : 1]->setChecked(true);
            // The six texts fill grid rows 1 and 3, columns 1 to 3. Z = 4 goes to row 3, column 2
            // and takes Texte[1][1].
            for (int Z = 0; Z < 6; ++Z)
                Form->Rechner().StringGrid1->item(Z < 3 ? 1 : 3, Z % 3 + 1)
                    ->setText(QString::fromStdString(G.Texte[static_cast<std::size_t>(Z / 3)][static_cast<std::size_t>(Z % 3)]));
            State.ResumeTiming();
            Form->Rechner().AusfuellenButton->click();
            // repaint paints before it returns, while update would leave the painting to the event
            // loop and so outside the timed part.
            Form->Rechner().repaint();
        } else if (Art == 1) {
            benchmark::DoNotOptimize(RechnerDruck(G, Unten, Texte));
        } else {
            Form->Rechner().StringGrid1->repaint();
        }
    }
    // The benchmarks after this one find the window on its first page again.
    Form->PageControl1->setCurrentIndex(0);
    QApplication::processEvents();
}

// --- Label search ----------------------------------------------------------

std::vector<TFigur>& Figuren()
{
    // Drawn on the first call and shared by the search benchmarks, so drawing the figures stays
    // out of their loops once the comparison has run.
    static std::vector<TFigur> Liste = ZeichneFiguren();
    return Liste;
}

using TSuche = void (*)(TAusgabe&, long double&, long double&, const std::string&, TRechteck&, TFarbe);

// Every label of every exercise, each search from its start point.
void SucheAlle(TSuche Suche)
{
    for (TFigur& F : Figuren()) {
        TAusgabe& K = WaehleFigur(F);
        for (const TMarkenStart& M : F.Marken) {
            // The search writes the place it found into X and Y; the copies keep the start point
            // in Marken for the next round.
            long double X = M.X, Y = M.Y;
            TRechteck R;
            // The search measures the label in the canvas's present style and may leave another
            // one behind, so bold is set again before each label.
            K.Grafik->SetzeFontStil(fsFett);
            Suche(K, X, Y, M.Name, R, clRot);
            benchmark::DoNotOptimize(R);
        }
    }
}

// Both searches must find the same places, or the comparison means nothing.
bool SuchenStimmenUeberein()
{
    for (TFigur& F : Figuren()) {
        TAusgabe& K = WaehleFigur(F);
        for (const TMarkenStart& M : F.Marken) {
            long double X1 = M.X, Y1 = M.Y, X2 = M.X, Y2 = M.Y;
            TRechteck R1, R2;
            // A label is measured in the style the canvas was left in.
            K.Grafik->SetzeFontStil(fsFett);
            // Both searches work on the same picture, each with its own copy of the start point.
            PlatziereMarke(K, X1, Y1, M.Name, R1, clRot);
            K.Grafik->SetzeFontStil(fsFett);
            ReferenzPlatziere(K, X2, Y2, M.Name, R2, clRot);
            // The pixel rectangle and the world coordinates must agree exactly. The first
            // difference is written to stderr and ends the comparison.
            if (!(R1 == R2) || X1 != X2 || Y1 != Y2) {
                std::fprintf(stderr, "Markensuche: %s in %s: (%d, %d) statt (%d, %d) wie die Referenz\n",
                             M.Name.c_str(), AufgabenName(F.Aufgabe).c_str(), R1.Links, R1.Oben, R2.Links,
                             R2.Oben);
                return false;
            }
        }
    }
    return true;
}

void BM_Markensuche(benchmark::State& State)
{
    // The function is entered again for each argument and repetition; the static makes the
    // comparison run once, before the first timed loop.
    static const bool Gleich = SuchenStimmenUeberein();
    if (!Gleich)
        State.SkipWithError("Suche weicht von der Referenz ab");
    // 0 is the program's search and 1 the full recount, the numbers Auswerten looks up as
    // "Markensuche/0" and "Markensuche/1".
    const TSuche Suche = State.range(0) ? ReferenzPlatziere : static_cast<TSuche>(PlatziereMarke);
    for (auto _ : State)
        SucheAlle(Suche);
}

// The search alone, without building and drawing the label: the spiral with
// the incremental count against the same spiral recounting the whole window.
struct TSuchfigur {
    // Points into the list kept by Figuren(), which is not changed in length after it is built.
    TFigur* Figur;
    std::vector<TSuchfall> Faelle;
};

std::vector<TSuchfigur>& Suchfiguren()
{
    // Measuring the labels and converting their start points happens here once, so BM_Spirale
    // times nothing but the search.
    static std::vector<TSuchfigur> Liste = [] {
        std::vector<TSuchfigur> L;
        for (TFigur& F : Figuren()) {
            TAusgabe& K = WaehleFigur(F);
            TSuchfigur S{&F, {}};
            for (const TMarkenStart& M : F.Marken)
                S.Faelle.push_back(Suchfall(K, M));
            L.push_back(std::move(S));
        }
        return L;
    }();
    return Liste;
}

bool SpiralenStimmenUeberein()
{
    for (TSuchfigur& S : Suchfiguren()) {
        TAusgabe& K = WaehleFigur(*S.Figur);
        for (const TSuchfall& F : S.Faelle) {
            int X1, Y1, X2, Y2;
            // Both sides get the same start pixel, half extents and number of turns, so a
            // difference can only come from the search itself.
            SucheMarkenplatz(K.Grafik, F.PX, F.PY, F.HB, F.HH, F.N, X1, Y1);
            ReferenzSuche(K, F, X2, Y2);
            if (X1 != X2 || Y1 != Y2) {
                std::fprintf(stderr, "Spirale bei (%d, %d): (%d, %d) statt (%d, %d)\n", F.PX, F.PY, X1, Y1, X2, Y2);
                return false;
            }
        }
    }
    return true;
}

void BM_Spirale(benchmark::State& State)
{
    // Checked once, before the first timed loop, like the comparison of the complete label search.
    static const bool Gleich = SpiralenStimmenUeberein();
    if (!Gleich)
        State.SkipWithError("Spirale weicht von der Referenz ab");
    const bool Referenz = State.range(0) != 0;
    // Counts one for each label searched, not for each step of the spiral; the rate reported from
    // it is searches per second.
    long Schritte = 0;
    for (auto _ : State) {
        for (TSuchfigur& S : Suchfiguren()) {
            TAusgabe& K = WaehleFigur(*S.Figur);
            for (const TSuchfall& F : S.Faelle) {
                int X, Y;
                if (Referenz)
                    ReferenzSuche(K, F, X, Y);
                else
                    SucheMarkenplatz(K.Grafik, F.PX, F.PY, F.HB, F.HH, F.N, X, Y);
                // X and Y are used nowhere else, so without this the compiler could drop work
                // whose result nobody reads.
                benchmark::DoNotOptimize(X);
                benchmark::DoNotOptimize(Y);
                ++Schritte;
            }
        }
    }
    State.SetItemsProcessed(Schritte);
}

// --- Solving ---------------------------------------------------------------

void BM_Loesen(benchmark::State& State)
{
    for (auto _ : State) {
        State.PauseTiming();
        // Solving leaves the exercise solved, so it is drawn afresh before each round, with the
        // clock stopped.
        Zeichne(*Form, Schwerste);
        State.ResumeTiming();
        // A round that applies fewer or more lines than Vorbereiten found would time a different
        // amount of work.
        if (Loese(*Form) != SchwersteZeilen)
            State.SkipWithError("die Lösung ist nicht vollständig");
    }
}

// --- One more solution line ----------------------------------------------

// Applying a theorem when the solution already holds Zeile - 1 applied lines
// below "Gegeben:", and drawing the solution from its top as the window does.
// The earlier lines are the same application written again and again; after
// each timed application its line is taken back, so every round is alike.
void BM_Zeile(benchmark::State& State)
{
    // The number of the line that is timed: with 40, the loop below first writes 39 lines.
    const int Zeile = static_cast<int>(State.range(0));
    QImage LoesungsBild = BildschirmBild(LoesungBreite, LoesungHoehe);
    QImage FigurBild = BildschirmBild(FigurBreite, FigurHoehe);
    TQtCanvas Loesung(LoesungsBild), Figur(FigurBild);
    TAufgabe Aufgabe(Loesung, Figur);
    Aufgabe.Starte(Schwerste.Typ, Schwerste.Nr);
    PGroesse Ziel;
    TAufgabe::TAngebot Angebot;
    // Takes the first unknown quantity that has something on offer, and its first offer; the same
    // pair is then applied throughout.
    for (const PGroesse& G : Aufgabe.Groessen()) {
        if (G->Bekannt || G->Name == ".")
            continue;
        const auto Angebote = Aufgabe.Angebote(*G);
        if (!Angebote.empty()) {
            Ziel = G;
            Angebot = Angebote.front();
            break;
        }
    }
    // Ziel stays null if no quantity had an offer, and everything below needs it.
    if (!Ziel) {
        State.SkipWithError("nichts anzuwenden");
        return;
    }
    // Cuts the solution back to the given number of lines and makes the exercise forget its last
    // step, so the same offer can be applied again.
    const auto Zuruecknehmen = [&](int Zeilen) {
        while (static_cast<int>(Aufgabe.Ausgabe().Zeilen.size()) > Zeilen)
            Aufgabe.Ausgabe().Zeilen.pop_back();
        Aufgabe.LetztenSchrittVergessen();
    };
    const int Anfang = Aufgabe.Zeilenanzahl();
    // Each application may add several lines; cutting back to Vorher + 1 leaves exactly one of
    // them.
    for (int K = 1; K < Zeile; ++K) {
        const int Vorher = Aufgabe.Zeilenanzahl();
        Aufgabe.Anwenden(Angebot);
        // One line per application, however long it is.
        Zuruecknehmen(Vorher + 1);
    }
    // Remembered after the lines are set up and put back after each timed round, because applying
    // the offer may change it.
    const bool Geschrieben = Ziel->Geschrieben;
    if (Aufgabe.Zeilenanzahl() != Anfang + Zeile - 1)
        State.SkipWithError("die Zeilen stimmen nicht");
    // The length each round starts from and is cut back to.
    const int Vorher = Aufgabe.Zeilenanzahl();
    for (auto _ : State) {
        Aufgabe.Anwenden(Angebot);
        // Drawing the solution is part of the timed work, as it follows each application in the
        // window too.
        Aufgabe.ZeigeLoesung(0);
        Zuruecknehmen(Vorher);
        Ziel->Geschrieben = Geschrieben;
    }
}

// --- Printing --------------------------------------------------------------

void BM_Drucken(benchmark::State& State)
{
    // The whole solution is made once before the loop, so only the printing is timed.
    Zeichne(*Form, Schwerste);
    Loese(*Form);
    // Declared before the printer and therefore destroyed after it: the folder with the PDF is
    // removed once the printer is done with the file.
    QTemporaryDir Ordner;
    QPrinter Drucker(QPrinter::HighResolution);
    Drucker.setOutputFormat(QPrinter::PdfFormat);
    Drucker.setOutputFileName(Ordner.filePath(QStringLiteral("dreiecke_bench.pdf")));
    for (auto _ : State) {
        try {
            Form->Aufgaben().Drucke(Drucker);
        } catch (const std::exception& Fehler) {
            // The exception's text becomes the benchmark's error, and the other benchmarks go on.
            State.SkipWithError(Fehler.what());
            break;
        }
    }
}

// --- Start -----------------------------------------------------------------

void BM_Start(benchmark::State& State)
{
    // 0 starts the program itself from the folder above, 1 the bare window beside this executable.
    const bool Programm = State.range(0) == 0;
    const std::string Ordner = EigenerOrdner();
    const std::string Pfad = Programm ? Ordner + "../dreiecke" : Ordner + "leeres_fenster";
    const std::vector<std::string> Argumente =
        Programm ? std::vector<std::string>{"--beenden-nach-erstem-bild"} : std::vector<std::string>{};
    // Starte waits until the child has ended, so a round covers the process from its start to its
    // exit.
    for (auto _ : State)
        if (Starte(Pfad, Argumente) != 0)
            State.SkipWithError(("kein Start: " + Pfad).c_str());
}

// "dreiecke --pdf" of the exercise with the most lines against the smallest
// QPdfWriter program, each a process of its own.
void BM_PdfStart(benchmark::State& State)
{
    // 0 starts the program and 1 the small comparison program; both write to the same temporary
    // file.
    const bool Programm = State.range(0) == 0;
    const std::string Ordner = EigenerOrdner();
    QTemporaryDir Ziel;
    const std::string Datei = Ziel.filePath(QStringLiteral("blatt.pdf")).toStdString();
    const std::string Pfad = Programm ? Ordner + "../dreiecke" : Ordner + "leeres_pdf";
    // Typ counts from 0 while the option counts from 1, hence the added 1.
    const std::vector<std::string> Argumente =
        Programm ? std::vector<std::string>{"--pdf", Datei, "--typ", std::to_string(Schwerste.Typ + 1), "--beispiel",
                                            std::to_string(Schwerste.Nr)}
                 : std::vector<std::string>{Datei};
    for (auto _ : State)
        if (Starte(Pfad, Argumente) != 0)
            State.SkipWithError(("kein PDF: " + Pfad).c_str());
}

// A class set of 30 worksheets with their keys in one process, against 30
// separate "--pdf" runs of the same types in turn (1, 3, 5), example 1.
constexpr int Klassenstaerke = 30;

void BM_Klassensatz(benchmark::State& State)
{
    const std::string Programm = EigenerOrdner() + "../dreiecke";
    QTemporaryDir Ziel;
    const std::string Blatt = Ziel.filePath(QStringLiteral("blatt.pdf")).toStdString();
    const std::string Loesung = Ziel.filePath(QStringLiteral("loesung.pdf")).toStdString();
    for (auto _ : State) {
        // 0 makes the whole set with one process; any other argument starts a process for each
        // sheet.
        if (State.range(0) == 0) {
            if (Starte(Programm, {"arbeitsblatt", "--typ", "1,3,5", "--anzahl", std::to_string(Klassenstaerke),
                                  "--pdf", Blatt, "--loesung", Loesung})
                != 0)
                State.SkipWithError("kein Klassensatz");
            continue;
        }
        // K % 3 runs through 0, 1, 2 and gives the types 1, 3, 5, so each type comes ten times.
        // The runs overwrite the same file.
        for (int K = 0; K < Klassenstaerke; ++K)
            if (Starte(Programm, {"--pdf", Blatt, "--typ", std::to_string(1 + 2 * (K % 3)), "--beispiel", "1"}) != 0)
                State.SkipWithError("kein PDF");
    }
}

// --- Collecting the medians -------------------------------------------------

struct TMedian {
    double Zeit = 0;       // in Einheit
    std::string Einheit;   // "ms", "us", ...
    double ProSekunde = 0; // items_per_second, if set
    std::string Fehler;
};

// Receives the results from the benchmark library and keeps the medians by name, such as
// "Spirale/0", or "Loesen" without an argument. Auswerten looks results up under exactly these
// names.
class TSammler : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, TMedian> Mediane;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& Laeufe) override
    {
        for (const Run& L : Laeufe) {
            // Put together from function name and arguments only; the full name would also carry
            // parts such as "/real_time" and the number of repetitions.
            const std::string Name =
                L.run_name.function_name + (L.run_name.args.empty() ? "" : "/" + L.run_name.args);
            // The entry holds nothing but the error text; Finde then treats the benchmark as not
            // measured.
            if (L.error_occurred) {
                Mediane[Name].Fehler = L.error_message;
                std::fprintf(stderr, "%s: %s\n", Name.c_str(), L.error_message.c_str());
                continue;
            }
            // Mean, deviation and the other aggregates arrive here as well and are passed over.
            if (L.run_type != Run::RT_Aggregate || L.aggregate_name != "median")
                continue;
            TMedian& M = Mediane[Name];
            // Time per iteration, in the unit the benchmark was registered with.
            M.Zeit = L.GetAdjustedRealTime();
            M.Einheit = benchmark::GetTimeUnitString(L.time_unit);
            // The counter exists only if the benchmark set its number of items; otherwise
            // ProSekunde stays 0.
            auto I = L.counters.find("items_per_second");
            if (I != L.counters.end())
                M.ProSekunde = I->second.value;
            // Progress goes to stderr, so stdout carries only the table.
            std::fprintf(stderr, "  %-32s %10.3f %s\n", Name.c_str(), M.Zeit, M.Einheit.c_str());
        }
    }
};

// Brings the registered units together so that times can be added and divided: 250 us become 0.25.
// Milliseconds pass through unchanged.
double InMs(const TMedian& M)
{
    if (M.Einheit == "ns")
        return M.Zeit / 1e6;
    if (M.Einheit == "us")
        return M.Zeit / 1e3;
    if (M.Einheit == "s")
        return M.Zeit * 1e3;
    return M.Zeit;
}

// Formats with a fixed number of decimals: 1.5 with three of them gives "1.500".
std::string Zahl(double X, int Stellen)
{
    char S[64];
    std::snprintf(S, sizeof S, "%.*f", Stellen, X);
    return S;
}

// One row as finished text; a cell that does not apply stays empty.
struct TZeile {
    std::string Messung, Median, Ziel, Verhaeltnis, Erreicht;
};

void DruckeTabelle(const std::vector<TZeile>& Zeilen)
{
    const std::vector<std::string> Kopf{"Measurement", "Median", "Target", "Ratio", "Met"};
    std::vector<size_t> Breite(Kopf.size());
    auto Felder = [](const TZeile& Z) {
        return std::vector<std::string>{Z.Messung, Z.Median, Z.Ziel, Z.Verhaeltnis, Z.Erreicht};
    };
    // Counts characters, not bytes, by passing over UTF-8's continuation bytes. An umlaut takes
    // two bytes but one column, so padding by size() would shift the bars.
    auto Laenge = [](const std::string& S) {
        size_t N = 0;
        for (unsigned char C : S)
            N += (C & 0xC0) != 0x80;
        return N;
    };
    for (size_t K = 0; K < Kopf.size(); ++K)
        Breite[K] = Laenge(Kopf[K]);
    // Each column becomes as wide as its longest cell, so all rows are looked at before the first
    // is printed.
    for (const TZeile& Z : Zeilen) {
        const auto F = Felder(Z);
        for (size_t K = 0; K < F.size(); ++K)
            Breite[K] = std::max(Breite[K], Laenge(F[K]));
    }
    auto Zeile = [&](const std::vector<std::string>& F) {
        std::string S = "|";
        for (size_t K = 0; K < F.size(); ++K)
            S += " " + F[K] + std::string(Breite[K] - Laenge(F[K]), ' ') + " |";
        std::printf("%s\n", S.c_str());
    };
    Zeile(Kopf);
    std::string Strich = "|";
    // The 2 stands for the blanks on both sides of a cell.
    for (size_t B : Breite)
        Strich += std::string(B + 2, '-') + "|";
    std::printf("%s\n", Strich.c_str());
    for (const TZeile& Z : Zeilen)
        Zeile(Felder(Z));
}

const char* JaNein(bool B)
{
    return B ? "yes" : "NO";
}

// Two measurements of one run, each a row of its own, then their ratio
// (the larger time over the smaller, as the target is stated) against a
// target "<= 1.5x", ">= 10x" or none.
struct TSeite {
    std::string Name;
    std::optional<TMedian> Wert;
};
struct TVergleich {
    std::string Name;
    bool ErsteDurchZweite; // which side is the ratio's numerator
    // Empty for no target; otherwise a two-character comparison, a blank and the number, since
    // Gegenueber reads the number from the fourth character on.
    std::string Ziel;
    int Stellen;
};
// A side that was not measured loses its row, and without both sides there is no ratio; the other
// rows of the table are not affected.
void Gegenueber(std::vector<TZeile>& Zeilen, const TSeite& Erste, const TSeite& Zweite, bool InMikrosekunden,
                int ZeitStellen, const TVergleich& Vergleich)
{
    const auto Zeit = [&](const TMedian& M) {
        return InMikrosekunden ? Zahl(InMs(M) * 1e3, ZeitStellen) + " us" : Zahl(InMs(M), ZeitStellen) + " ms";
    };
    for (const TSeite* Seite : {&Erste, &Zweite})
        if (Seite->Wert)
            Zeilen.push_back({Seite->Name, Zeit(*Seite->Wert), "", "", ""});
    if (!Erste.Wert || !Zweite.Wert)
        return;
    // With ErsteDurchZweite false, 10 us for the first side and 200 us for the second give 20,
    // which meets ">= 10x".
    const double V = Vergleich.ErsteDurchZweite ? InMs(*Erste.Wert) / InMs(*Zweite.Wert)
                                                : InMs(*Zweite.Wert) / InMs(*Erste.Wert);
    std::string Erreicht;
    if (!Vergleich.Ziel.empty()) {
        // Skips the comparison and the blank; stod stops at the "x", so "<= 1.5x" gives 1.5.
        const double Grenze = std::stod(Vergleich.Ziel.substr(3));
        Erreicht = JaNein(Vergleich.Ziel[0] == '<' ? V <= Grenze : V >= Grenze);
    }
    Zeilen.push_back({Vergleich.Name, "", Vergleich.Ziel, Zahl(V, Vergleich.Stellen) + "x", Erreicht});
}

// The memory figures of dreiecke_speicher: "name kilobytes" per line.
std::map<std::string, long> Speicherwerte()
{
    std::map<std::string, long> Werte;
    try {
        std::istringstream Text(Ausgabe(EigenerOrdner() + "dreiecke_speicher", {}));
        std::string Name;
        long Wert;
        // Ends at the end of the output or at the first line that does not fit the pattern.
        while (Text >> Name >> Wert)
            Werte[Name] = Wert;
        // A class set's peak, each size in processes of its own: the median of five.
        for (const int Blaetter : {100, 1000}) {
            std::vector<long> Spitzen;
            // A process's peak does not fall again, so each value needs a process of its own.
            for (int Lauf = 0; Lauf < 5; ++Lauf) {
                std::istringstream Satz(
                    Ausgabe(EigenerOrdner() + "dreiecke_speicher", {"--klassensatz", std::to_string(Blaetter)}));
                if (Satz >> Name >> Wert)
                    Spitzen.push_back(Wert);
            }
            if (!Spitzen.empty()) {
                // Only the middle element has to be in its sorted place: with five values index 2,
                // the third smallest.
                std::nth_element(Spitzen.begin(), Spitzen.begin() + static_cast<long>(Spitzen.size() / 2), Spitzen.end());
                // Name is the one the child printed last; Auswerten looks for "klassensatz100" and
                // "klassensatz1000".
                Werte[Name] = Spitzen[Spitzen.size() / 2];
            }
        }
    } catch (const std::exception& E) {
        // Ausgabe throws if the child fails. The values read up to then are kept, and the table
        // leaves out the rows that need the others.
        std::fprintf(stderr, "%s\n", E.what());
    }
    return Werte;
}

// Turns the medians and memory figures into rows, with a target and a verdict where there is one.
// Each group is added only if its results are there, so a run with a few chosen benchmarks gives a
// shorter table.
std::vector<TZeile> Auswerten(const TSammler& S, const std::map<std::string, long>& Speicher)
{
    std::vector<TZeile> Zeilen;
    // Gives nothing both for a benchmark that did not run and for one that reported an error.
    auto Finde = [&](const std::string& Name) -> std::optional<TMedian> {
        auto I = S.Mediane.find(Name);
        if (I == S.Mediane.end() || !I->second.Fehler.empty())
            return std::nullopt;
        return I->second;
    };

    // Drawing: the heaviest of the twenty, and all twenty one after another.
    double Groesste = -1, Summe = 0;
    std::string Welche;
    size_t Schwerster = 0;
    for (size_t K = 0; K < AlleAufgaben().size(); ++K) {
        if (auto M = Finde("Zeichnen/" + std::to_string(K))) {
            Summe += InMs(*M);
            // Only a larger time replaces the present one, so of two equal exercises the earlier
            // stays.
            if (InMs(*M) > Groesste) {
                Groesste = InMs(*M);
                Welche = AufgabenName(AlleAufgaben()[K]);
                Schwerster = K;
            }
        }
    }
    // Still -1 if no drawing benchmark gave a result.
    if (Groesste >= 0) {
        Zeilen.push_back({"Draw, heaviest exercise (" + Welche + ")", Zahl(Groesste, 3) + " ms", "< 1 ms", "",
                          JaNein(Groesste < 1)});
        Zeilen.push_back({"Draw, all 20 exercises", Zahl(Summe, 3) + " ms", "", "", ""});
        // The floor is compared for the heaviest exercise only, under the same index as its
        // drawing time.
        if (auto Boden = Finde("Boden/" + std::to_string(Schwerster))) {
            Zeilen.push_back({"Floor: QPainter drawing that figure's own calls", Zahl(InMs(*Boden), 3) + " ms", "", "",
                              ""});
            const double V = Groesste / InMs(*Boden);
            Zeilen.push_back({"Draw / QPainter floor", "", "<= 1.5x", Zahl(V, 2) + "x", JaNein(V <= 1.5)});
        }
    }

    // The target is about the search; building and drawing the labels come on top.
    Gegenueber(Zeilen, {"Label search only, incremental", Finde("Spirale/0")},
               {"Label search only, full recount", Finde("Spirale/1")}, true, 1,
               {"Label search speed-up", false, ">= 10x", 1});
    Gegenueber(Zeilen, {"PlatziereMarke, incremental (all labels)", Finde("Markensuche/0")},
               {"PlatziereMarke, full recount (all labels)", Finde("Markensuche/1")}, false, 3,
               {"PlatziereMarke speed-up", false, "", 1});

    if (auto M = Finde("Loesen")) {
        Zeilen.push_back({"Solve, " + AufgabenName(Schwerste) + " (" + std::to_string(SchwersteZeilen) + " lines)",
                          Zahl(InMs(*M), 3) + " ms", "< 5 ms", "", JaNein(InMs(*M) < 5)});
    }
    Gegenueber(Zeilen, {"Apply, solution line 1", Finde("Zeile/1")}, {"Apply, solution line 40", Finde("Zeile/40")},
               true, 1, {"Apply line 40 / line 1", false, "<= 1.5x", 2});
    if (auto M = Finde("Drucken")) {
        Zeilen.push_back({"Print to PDF, " + AufgabenName(Schwerste) + " solved", Zahl(InMs(*M), 1) + " ms",
                          "< 100 ms", "", JaNein(InMs(*M) < 100)});
    }
    if (auto M = Finde("Rechner")) {
        Zeilen.push_back({"Calculator, one press's work, 100000 grids", Zahl(InMs(*M), 1) + " ms", "", "", ""});
        Zeilen.push_back({"Calculator, presses per second", Zahl(M->ProSekunde, 0) + " /s", "", "", ""});
        std::string Grund;
        // Runs the other solver now, after the benchmarks; 0 means it could not run, and Grund
        // then takes the place of the result.
        const double Npm = NpmLoesungenProSekunde(Grund);
        if (Npm > 0) {
            Zeilen.push_back({"npm trigonometry-calculator, the same work per second", Zahl(Npm, 0) + " /s", "", "", ""});
            const double V = M->ProSekunde / Npm;
            Zeilen.push_back({"Calculator vs npm solver", "", ">= 3x", Zahl(V, 1) + "x", JaNein(V >= 3)});
        } else {
            Zeilen.push_back({"Calculator vs npm solver: " + Grund, "", ">= 3x", "", ""});
        }
    }
    {
        const auto Druck = Finde("RechnerFenster/0"), Fuellung = Finde("RechnerFenster/1"), Gitter = Finde("RechnerFenster/2");
        const auto Us = [](const TMedian& M) { return Zahl(InMs(M) * 1e3, 1) + " us"; };
        if (Druck)
            Zeilen.push_back({"Calculator, one press through the window (cells to screen)", Us(*Druck), "", "", ""});
        if (Fuellung)
            Zeilen.push_back({"Calculator, the fill alone (one grid)", Us(*Fuellung), "", "", ""});
        if (Gitter)
            Zeilen.push_back({"Calculator, one repaint of the grid", Us(*Gitter), "", "", ""});
        if (Druck && Fuellung && Gitter) {
            // One press is allowed two fills and one repaint of the grid. With 90 us for the
            // press, 10 for the fill and 80 for the repaint this is 90 / 100 = 0.90, which meets
            // the target.
            const double V = InMs(*Druck) / (2 * InMs(*Fuellung) + InMs(*Gitter));
            Zeilen.push_back({"Press / (2 x fill + grid repaint)", "", "<= 1x", Zahl(V, 2) + "x", JaNein(V <= 1)});
        }
    }

    if (auto M = Finde("RtfLesen/200"))
        Zeilen.push_back({"Read and lay out 200 KB RTF, 2 formats a word", Zahl(InMs(*M), 1) + " ms", "< 1000 ms", "",
                          JaNein(InMs(*M) < 1000)});
    // The instruction box: each file against the shipped one (ratio: times its time).
    if (const auto Geliefert = Finde("Anleitung/0")) {
        Zeilen.push_back({"Instructions, shipped file", Zahl(InMs(*Geliefert), 2) + " ms", "", "", ""});
        // The index is the benchmark's argument. Number 0 is the shipped file, which has its own
        // row above, so its text stays empty and the loop starts at 1.
        const char* const Faelle[] = {"", "one word of 100 KB", "one word of 150,000 \\u228 (900 KB)",
                                      "1 MB formatted (the bound)", "2 MB formatted (not read)",
                                      "20 MB formatted (not read)", "3 GB sparse file (not read)",
                                      "link to /dev/zero", "FIFO without a writer"};
        for (int K = 1; K < static_cast<int>(std::size(Faelle)); ++K)
            if (auto M = Finde("Anleitung/" + std::to_string(K)))
                Zeilen.push_back({std::string("Instructions, ") + Faelle[K], Zahl(InMs(*M), 2) + " ms", "",
                                  Zahl(InMs(*M) / InMs(*Geliefert), 1) + "x", ""});
    }
    if (auto M = Finde("TextFolie/0"))
        Zeilen.push_back({"TextFolie, 2000 groups in a row", Zahl(InMs(*M), 1) + " ms", "< 500 ms", "",
                          JaNein(InMs(*M) < 500)});
    if (auto M = Finde("TextFolie/1"))
        Zeilen.push_back({"TextFolie, 2000 groups nested", Zahl(InMs(*M), 1) + " ms", "< 500 ms", "",
                          JaNein(InMs(*M) < 500)});

    Gegenueber(Zeilen, {"Start to first paint, dreiecke", Finde("Start/0")},
               {"Start to first paint, bare Qt window with a label", Finde("Start/1")}, false, 1,
               {"Start ratio", true, "<= 1.2x", 2});
    Gegenueber(Zeilen, {"dreiecke --pdf, " + AufgabenName(Schwerste), Finde("PdfStart/0")},
               {"Smallest QPdfWriter program", Finde("PdfStart/1")}, false, 1, {"--pdf ratio", true, "<= 1.3x", 2});

    const auto Satz = Finde("Klassensatz/0"), Einzeln = Finde("Klassensatz/1");
    // Spreads the time over the 30 sheets: 1500 ms become " (50.0 ms a sheet)". Without a
    // measurement the text is empty.
    const auto JeBlatt = [](const std::optional<TMedian>& M) {
        return M ? " (" + Zahl(InMs(*M) / Klassenstaerke, 1) + " ms a sheet)" : std::string();
    };
    Gegenueber(Zeilen, {"30 worksheets + keys, one process" + JeBlatt(Satz), Satz},
               {"30 separate --pdf runs" + JeBlatt(Einzeln), Einzeln}, false, 1,
               {"Class set speed-up", false, ">= 10x", 1});

    if (Speicher.count("klassensatz100") && Speicher.count("klassensatz1000")) {
        const long Klein = Speicher.at("klassensatz100"), Gross = Speicher.at("klassensatz1000");
        Zeilen.push_back({"Memory, peak RSS, 100 worksheets + keys", std::to_string(Klein) + " KB", "", "", ""});
        Zeilen.push_back({"Memory, peak RSS, 1000 worksheets + keys", std::to_string(Gross) + " KB", "", "", ""});
        // Converted first, since dividing two whole numbers would cut 1.08 down to 1.
        const double Verhaeltnis = static_cast<double>(Gross) / static_cast<double>(Klein);
        Zeilen.push_back({"Class set memory, 1000 / 100 sheets", "", "<= 1.1x", Zahl(Verhaeltnis, 2) + "x",
                          JaNein(Verhaeltnis <= 1.1)});
    }
    if (Speicher.count("spitze") && Speicher.count("runde100") && Speicher.count("runde1000")) {
        // The growth between two points of one run, so what the process held before round 100 does
        // not count.
        const long Zuwachs = Speicher.at("runde1000") - Speicher.at("runde100");
        Zeilen.push_back({"Memory, peak RSS (20 exercises x 1000)", std::to_string(Speicher.at("spitze")) + " KB",
                          "", "", ""});
        // Resident size still creeps while glibc's cache of freed blocks fills;
        // what the program itself holds is the figure the target is about.
        Zeilen.push_back({"Memory, RSS growth round 100 -> 1000", std::to_string(Zuwachs) + " KB", "", "", ""});
        if (Speicher.count("gehalten100") && Speicher.count("gehalten1000")) {
            const long Gehalten = Speicher.at("gehalten1000") - Speicher.at("gehalten100");
            Zeilen.push_back({"Memory, held growth round 100 -> 1000", std::to_string(Gehalten) + " KB", "< 100 KB",
                              "", JaNein(Gehalten < 100)});
        }
    }
    return Zeilen;
}

// Draws and solves every exercise once: finds the heaviest and warms up.
void Vorbereiten()
{
    // Below any possible number of lines, so the first exercise is taken even if nothing could be
    // applied to it. Among equals the earlier one stays.
    int Meiste = -1;
    for (const TAufgabenWahl& A : AlleAufgaben()) {
        Zeichne(*Form, A);
        const int Zeilen = Loese(*Form);
        if (Zeilen > Meiste) {
            Meiste = Zeilen;
            Schwerste = A;
        }
    }
    SchwersteZeilen = Meiste;
}

void Registrieren()
{
    // One benchmark for each exercise, with its index as argument. The names given here must match
    // those Auswerten looks up, or the rows disappear without a message. Only the aggregates of
    // the nine repetitions are reported, and TSammler takes the median from them.
    for (size_t K = 0; K < AlleAufgaben().size(); ++K)
        benchmark::RegisterBenchmark("Zeichnen", BM_Zeichnen)
            ->Arg(static_cast<int>(K))
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
    for (size_t K = 0; K < AlleAufgaben().size(); ++K)
        benchmark::RegisterBenchmark("Boden", BM_Boden)
            ->Arg(static_cast<int>(K))
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("RechnerFenster", BM_RechnerFenster)
        ->Arg(0)
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    // Registered with 0 for the incremental search and 1 for the recount, so both are measured in
    // the same run.
    benchmark::RegisterBenchmark("Markensuche", BM_Markensuche)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("Spirale", BM_Spirale)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("Loesen", BM_Loesen)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("Zeile", BM_Zeile)
        ->Arg(1)
        ->Arg(40)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("Drucken", BM_Drucken)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    // Real time matters here, because this process's CPU time does not contain the work of the
    // programs it starts. One iteration is one start, and the median is taken over 15 of them.
    benchmark::RegisterBenchmark("PdfStart", BM_PdfStart)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
    // A round with argument 1 already starts 30 processes, so nine repetitions of one iteration
    // have to do.
    benchmark::RegisterBenchmark("Klassensatz", BM_Klassensatz)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("Start", BM_Start)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv)
{
    // QApplication reads the variable when it is made, so it is set before. A platform chosen by
    // the user stays.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    // Takes the library's own options out of argv, so the loop below sees only what is left.
    benchmark::Initialize(&argc, argv);
    // --ohne-speicher: skip the long memory run (for trying single benchmarks).
    bool MitSpeicher = true;
    for (int I = 1; I < argc; ++I)
        if (std::string(argv[I]) == "--ohne-speicher")
            MitSpeicher = false;

    // Has to come before the window is made, since it changes the current folder and replaces the
    // message boxes and the menu.
    FensterVorbereiten();
    THauptForm HauptForm;
    Form = &HauptForm;
    HauptForm.show();
    // Lets the window handle the events of being shown before anything is measured.
    QApplication::processEvents();
    // Fills Schwerste and SchwersteZeilen, which the solving, line, printing and PDF benchmarks
    // read when they run.
    Vorbereiten();
    Registrieren();

    TSammler Sammler;
    benchmark::RunSpecifiedBenchmarks(&Sammler);
    // The memory runs start only after the last benchmark, so they cannot disturb the timings.
    // Without them the map is empty and the memory rows are left out.
    const auto Speicher = MitSpeicher ? Speicherwerte() : std::map<std::string, long>{};

    std::printf("\n");
    DruckeTabelle(Auswerten(Sammler, Speicher));
    benchmark::Shutdown();
    return 0;
}
