/*
 * Supplies the benchmarks with exercises, prepared figures, a plain reference search and ways to
 * drive the window and other programs. ZeichneFiguren draws each exercise without labels and keeps
 * the labels' start points; Suchfall turns such a point into pixels, and ReferenzSuche walks the
 * spiral from there. Zeichne and Loese work the window through its controls, and Loese expects an
 * exercise drawn before. FensterVorbereiten replaces the message box and menu hooks, so it has to
 * run before anything that could wait for a click. Starte and Ausgabe both go through Lauf, which
 * waits for the child to end.
 */
#include "bench/BenchHilfen.h"

#include "output/Ausgabe.h"
#include "platform/qt/Bild.h"
#include "platform/qt/QtCanvas.h"
#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rueckfragen.h"
#include "triangles/Beispiele.h"
#include "triangles/Aufgabe.h"
#include "triangles/Dreiecke.h"
#include "typeset/folienT.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>

// POSIX leaves this declaration to the program; Lauf passes it on so that the child inherits the
// environment.
extern char** environ;

const std::vector<TAufgabenWahl>& AlleAufgaben()
{
    // Built on the first call and kept for the whole run, so the reference stays valid. Typ counts
    // from 0 and Nr from 1: a first type with two examples gives {0, 1} and {0, 2}.
    static const std::vector<TAufgabenWahl> Liste = [] {
        std::vector<TAufgabenWahl> L;
        for (int Typ = 0; Typ < static_cast<int>(Katalog.size()); ++Typ)
            for (int Nr = 1; Nr <= Katalog[static_cast<std::size_t>(Typ)].Beispielzahl; ++Nr)
                L.push_back({Typ, Nr});
        return L;
    }();
    return Liste;
}

std::string AufgabenName(TAufgabenWahl A)
{
    return "Typ " + std::to_string(A.Typ + 1) + " Nr " + std::to_string(A.Nr);
}

// Defined here and not in the header, because there TQtCanvas is only declared and unique_ptr
// needs the complete type to delete it.
TFigur::TFigur() = default;
TFigur::TFigur(TFigur&&) noexcept = default;
TFigur::~TFigur() = default;

TAusgabe& WaehleFigur(TFigur& F)
{
    return *F.Kontext;
}

std::vector<TFigur> ZeichneFiguren()
{
    std::vector<TFigur> Figuren;
    // TAufgabe wants a solution canvas too; one picture serves all exercises, as only the figure
    // is kept.
    QImage LoesungsBild = BildschirmBild(LoesungBreite, LoesungHoehe);
    TQtCanvas Loesung(LoesungsBild);
    for (const TAufgabenWahl& A : AlleAufgaben()) {
        TFigur F;
        F.Aufgabe = A;
        // Picture and canvas live on the heap, so their addresses stay the same when F is moved
        // into the vector.
        F.Bild = std::make_unique<QImage>(BildschirmBild(FigurBreite, FigurHoehe));
        F.Canvas = std::make_unique<TQtCanvas>(*F.Bild);
        // Only the sides and arcs: the labels are what the search benchmarks place.
        TAufgabe Aufgabe(Loesung, *F.Canvas);
        Katalog[static_cast<std::size_t>(A.Typ)].Generator(Aufgabe.Dreiecke, A.Nr);
        F.Kontext = std::make_unique<TAusgabe>(*F.Canvas, F.Canvas.get());
        F.Kontext->Massstab = Aufgabe.Massstab;
        Aufgabe.Dreiecke.ZeichneAlle(*F.Kontext);
        // Read after ZeichneAlle, which puts the start points into MarkeX and MarkeY. Quantities
        // without AutoPlatz are not searched.
        for (const PGroesse& G : Aufgabe.Groessen())
            if (G->AutoPlatz)
                F.Marken.push_back({G->Name, G->MarkeX, G->MarkeY});
        Figuren.push_back(std::move(F));
    }
    return Figuren;
}

namespace {

// The spiral's set-up for the label foil F around pixel (PX, PY), as PlatziereMarke makes it.
TSuchfall SuchfallFuer(const TAusgabe& K, int PX, int PY, const TFolie& F)
{
    // The half extents stay 0 until the foil's box is read below, and the spiral gets at least 16
    // turns. A box with Links 3, Breite 20 and Nachlauf 1 gives HB = 24 / 2 + 2 = 14, a window 28
    // pixels wide.
    TSuchfall S{PX, PY, 0, 0, 12 * PunkteInPixel(*K.Grafik, K.Grundgroesse / 4)};
    if (S.N < 16)
        S.N = 16;
    S.HB = (F.Box.Links + F.Box.Breite + F.Box.Nachlauf) / 2 + 2;
    S.HH = (F.Box.Oben + F.Box.Unten) / 2 + 2;
    return S;
}

} // namespace

TSuchfall Suchfall(TAusgabe& K, const TMarkenStart& M)
{
    // The foil is measured in the canvas's present style, so bold must be set before MarkenFolie.
    K.Grafik->SetzeFontStil(fsFett);
    return SuchfallFuer(K, PixelX(K, M.X), PixelY(K, M.Y), *MarkenFolie(*K.Grafik, M.Name, K.Grundgroesse));
}

void ReferenzSuche(const TAusgabe& K, const TSuchfall& S, int& BestX, int& BestY)
{
    int X1 = S.PX - S.HB, Y1 = S.PY - S.HH;
    int Best = ZaehleSchwarz(K.Grafik, X1, Y1, X1 + 2 * S.HB, Y1 + 2 * S.HH);
    BestX = X1;
    BestY = Y1;
    for (int I = 1; I <= S.N && Best != 0; ++I) {
        const int Richtung = I % 2 == 1 ? 1 : -1;
        for (int Achse = 0; Achse < 2; ++Achse) {
            for (int Z = 0; Z < I && Best != 0; ++Z) {
                (Achse == 0 ? X1 : Y1) += Richtung;
                const int Kosten = ZaehleSchwarz(K.Grafik, X1, Y1, X1 + 2 * S.HB, Y1 + 2 * S.HH);
                // Only a strictly smaller count wins, so among equals the position met first
                // stays.
                if (Kosten < Best) {
                    Best = Kosten;
                    BestX = X1;
                    BestY = Y1;
                }
            }
        }
    }
}

void ReferenzPlatziere(TAusgabe& K, long double& X, long double& Y, const std::string& Name, TRechteck& R,
                       TFarbe Farbe)
{
    // Measured in the style the caller left on the canvas; bold is set only further down, before
    // drawing.
    auto F = MarkenFolie(*K.Grafik, Name, K.Grundgroesse);
    const TSuchfall S = SuchfallFuer(K, PixelX(K, X), PixelY(K, Y), *F);
    int BestX, BestY;
    ReferenzSuche(K, S, BestX, BestY);
    const int HB = S.HB, HH = S.HH;

    // The search gives the window's upper left corner; adding the half extents gives its centre,
    // which goes back to the caller in world coordinates.
    X = WeltX(K, BestX + HB);
    Y = WeltY(K, BestY + HH);
    F->ZentriereHorizontal(0);
    F->ZentriereVertikal(0);
    TCanvas& C = *K.Grafik;
    C.MoveTo(BestX + HB, BestY + HH);
    C.SetzeFontStil(fsFett);
    C.SetzeFontFarbe(Farbe);
    // With hard edges, as the program draws a label, so both draw the same.
    C.SetzeTextGlaettung(false);
    F->Darstellen(C);
    C.SetzeTextGlaettung(true);
    R = {BestX, BestY, BestX + 2 * HB, BestY + 2 * HH};
}

void Zeichne(THauptForm& Form, TAufgabenWahl A)
{
    Form.Aufgaben().TypRG->SetzeItemIndex(A.Typ);
    Form.Aufgaben().BeispielSE->setValue(A.Nr);
    Form.Aufgaben().ZeichnenButtonClick();
}

int Loese(THauptForm& Form)
{
    int Zeilen = 0;
    // Quantities whose first application added no line; they are passed over in later rounds, so
    // the loop cannot try them forever.
    std::set<const TGroesse*> Gesperrt;
    for (bool Weiter = true; Weiter;) {
        Weiter = false;
        for (const PGroesse& G : Form.Aufgaben().Aufgabe->Groessen()) {
            if (G->Bekannt || G->Name == "." || Gesperrt.count(G.get()))
                continue;
            const TRechteck& R = G->MarkenRect;
            // Clicks the centre of the label's rectangle, which fills the menu with the theorems
            // on offer.
            Form.Aufgaben().Image2MouseDown((R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2);
            const QList<QAction*> Punkte = Form.Aufgaben().PopupMenu1->actions();
            if (Punkte.isEmpty())
                continue;
            const size_t Vorher = Form.Aufgaben().Aufgabe->AngewandteFormeln().size();
            Punkte.front()->trigger();
            // A new line may make further quantities solvable, so it calls for another round; a
            // round without one ends the loop.
            if (Form.Aufgaben().Aufgabe->AngewandteFormeln().size() > Vorher) {
                ++Zeilen;
                Weiter = true;
            } else {
                // "nicht definiert": this quantity stays unknown.
                Gesperrt.insert(G.get());
            }
        }
    }
    // The removed menu items go with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Zeilen;
}

long SpeicherKB(const char* Feld)
{
    std::ifstream Status("/proc/self/status");
    // The colon keeps a name from matching a longer one that begins alike. From "VmRSS:   5120 kB"
    // stol skips the blanks, stops at the unit and gives 5120.
    const std::string Kopf = std::string(Feld) + ":";
    for (std::string Zeile; std::getline(Status, Zeile);)
        if (Zeile.compare(0, Kopf.size(), Kopf) == 0)
            return std::stol(Zeile.substr(Kopf.size()));
    return -1;
}

std::string EigenerOrdner()
{
    char Pfad[4096];
    const ssize_t N = readlink("/proc/self/exe", Pfad, sizeof Pfad - 1);
    if (N <= 0)
        return "./";
    // readlink writes no terminating zero, so the length is passed along. "/a/b/prog" gives
    // "/a/b/".
    std::string S(Pfad, static_cast<size_t>(N));
    return S.substr(0, S.rfind('/') + 1);
}

void FensterVorbereiten()
{
    if (chdir((EigenerOrdner() + "..").c_str()) != 0)
        std::perror("chdir");
    Meldung = [](QMessageBox::Icon, const QString& Text) {
        std::fprintf(stderr, "Meldung: %s\n", Text.toStdString().c_str());
    };
    // The menu's items are chosen by the benchmark; the menu itself stays closed.
    MenueOeffnen = [](QMenu*, const QPoint&) {};
}

namespace {

// Spawns Programm in its folder with stdout to Ausgang (or /dev/null) and waits.
int Lauf(const std::string& Programm, const std::vector<std::string>& Argumente, int Ausgang)
{
    std::vector<char*> Argv;
    Argv.push_back(const_cast<char*>(Programm.c_str()));
    for (const std::string& A : Argumente)
        Argv.push_back(const_cast<char*>(A.c_str()));
    // posix_spawn finds the end of the arguments by this null pointer.
    Argv.push_back(nullptr);

    posix_spawn_file_actions_t Aktionen;
    posix_spawn_file_actions_init(&Aktionen);
    posix_spawn_file_actions_addopen(&Aktionen, 0, "/dev/null", O_RDONLY, 0);
    if (Ausgang >= 0)
        posix_spawn_file_actions_adddup2(&Aktionen, Ausgang, 1);
    else
        posix_spawn_file_actions_addopen(&Aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Aktionen, 2, "/dev/null", O_WRONLY, 0);
    const std::string Ordner = Programm.substr(0, Programm.rfind('/') + 1);
    if (!Ordner.empty())
        posix_spawn_file_actions_addchdir_np(&Aktionen, Ordner.c_str());

    // Set in this process, because the child is started with its environ.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    pid_t Pid = 0;
    const int Fehler = posix_spawn(&Pid, Programm.c_str(), &Aktionen, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Aktionen);
    if (Fehler != 0)
        return -1;
    int Status = 0;
    if (waitpid(Pid, &Status, 0) != Pid)
        return -1;
    // A child that exits with 3 gives 3; one ended by a signal has no exit status and gives -1.
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

} // namespace

int Starte(const std::string& Programm, const std::vector<std::string>& Argumente)
{
    return Lauf(Programm, Argumente, -1);
}

std::string Ausgabe(const std::string& Programm, const std::vector<std::string>& Argumente)
{
    int Rohr[2];
    if (pipe(Rohr) != 0)
        return {};
    // The child's output is small, so it fits the pipe until we read it.
    const int Status = Lauf(Programm, Argumente, Rohr[1]);
    // As long as this process held the writing end open, read would wait for more instead of
    // reporting the end.
    close(Rohr[1]);
    std::string Text;
    char Puffer[4096];
    for (ssize_t N; (N = read(Rohr[0], Puffer, sizeof Puffer)) > 0;)
        Text.append(Puffer, static_cast<size_t>(N));
    close(Rohr[0]);
    if (Status != 0)
        throw std::runtime_error(Programm + " endete mit " + std::to_string(Status));
    return Text;
}
