// The missing-quantities calculator: filling random solvable grids, and the
// same grids solved by an independent solver from npm for comparison.
#include "bench/BenchHilfen.h"
#include "calculator/ReelleDreiecke.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct TGitter {
    TDreieckWerte Werte;
    TWinkelmass Einheit;
};

constexpr int GitterAnzahl = 100000;

// A random triangle, three of its values kept in one of the five solvable
// patterns (SSS, SAS, ASA, AAS, SSA with the angle opposite the longer side),
// at a random place of the grid, in degrees or gon.
std::vector<TGitter> ZufallsGitter()
{
    std::mt19937 Zufall(8);
    std::uniform_real_distribution<double> Winkel(10, 150), Seite(0.5, 20);
    std::uniform_int_distribution<int> Muster(0, 4), Ecke(0, 2);
    std::vector<TGitter> Liste;
    Liste.reserve(GitterAnzahl);
    for (int I = 0; I < GitterAnzahl; ++I) {
        long double W[3];
        W[0] = Winkel(Zufall);
        W[1] = std::uniform_real_distribution<double>(10, 170 - static_cast<double>(W[0]))(Zufall);
        W[2] = 180 - W[0] - W[1];
        const long double Umkreis = Seite(Zufall);
        long double S[3];
        for (int K = 0; K < 3; ++K)
            S[K] = 2 * Umkreis * std::sin(W[K] * std::numbers::pi_v<long double> / 180);

        const TWinkelmass Einheit = I % 2 ? TWinkelmass::Grad : TWinkelmass::Gon;
        const long double Faktor = Einheit == TWinkelmass::Gon ? 200.0L / 180 : 1;
        // Role k of the pattern is index (E + k) mod 3 of the triangle.
        const int E = Ecke(Zufall);
        const int A = E, B = (E + 1) % 3, C = (E + 2) % 3;
        TGitter G{{}, Einheit};
        auto Seite_ = [&](int K) { G.Werte.Seiten[K] = S[K]; };
        auto Winkel_ = [&](int K) { G.Werte.Winkel[K] = W[K] * Faktor; };
        switch (Muster(Zufall)) {
        case 0: Seite_(A); Seite_(B); Seite_(C); break;   // SSS
        case 1: Seite_(A); Seite_(B); Winkel_(C); break;  // SAS
        case 2: Winkel_(A); Winkel_(B); Seite_(C); break; // ASA
        case 3: Winkel_(A); Winkel_(B); Seite_(A); break; // AAS
        default: {                                        // SSA
            const int Lang = S[A] >= S[B] ? A : B, Kurz = Lang == A ? B : A;
            Seite_(Lang);
            Seite_(Kurz);
            Winkel_(Lang);
        }
        }
        Liste.push_back(G);
    }
    return Liste;
}

const std::vector<TGitter>& Gitter()
{
    static const std::vector<TGitter> Liste = ZufallsGitter();
    return Liste;
}

// Every pass until one fills nothing, as "fehlende Felder ausfüllen" does.
bool Fuelle(TDreieckWerte& W, TWinkelmass Einheit)
{
    try {
        for (int Durchgang = 0; Durchgang < 50 && Ergaenze(W, Einheit); ++Durchgang) {
        }
    } catch (const EGleitkommaFehler&) {
        return false;
    }
    for (int K = 0; K < 3; ++K)
        if (W.Seiten[K] == 0 || W.Winkel[K] == 0)
            return false;
    return true;
}

void BM_Rechner(benchmark::State& State)
{
    const std::vector<TGitter>& Liste = Gitter();
    // Every grid must come out complete, or the figure would time the wrong thing.
    static const bool Geprueft = [&] {
        int Unvollstaendig = 0;
        for (const TGitter& G : Liste) {
            TDreieckWerte W = G.Werte;
            Unvollstaendig += !Fuelle(W, G.Einheit);
        }
        if (Unvollstaendig)
            std::fprintf(stderr, "Rechner: %d von %d Gittern nicht vollständig gefüllt\n", Unvollstaendig,
                         GitterAnzahl);
        return Unvollstaendig == 0;
    }();
    if (!Geprueft)
        State.SkipWithError("nicht jedes Gitter lässt sich füllen");
    for (auto _ : State) {
        for (const TGitter& G : Liste) {
            TDreieckWerte W = G.Werte;
            benchmark::DoNotOptimize(Fuelle(W, G.Einheit));
        }
    }
    State.SetItemsProcessed(State.iterations() * GitterAnzahl);
}

} // namespace

BENCHMARK(BM_Rechner)->Name("Rechner")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);

namespace {

// A program on the PATH, with its full path; empty if there is none.
std::string AufDemPfad(const std::string& Name)
{
    const char* Pfad = std::getenv("PATH");
    std::istringstream Ordner(Pfad ? Pfad : "");
    for (std::string O; std::getline(Ordner, O, ':');)
        if (!O.empty() && access((O + "/" + Name).c_str(), X_OK) == 0)
            return O + "/" + Name;
    return {};
}

} // namespace

double NpmLoesungenProSekunde(std::string& Grund)
{
    std::string Node = AufDemPfad("node");
    if (Node.empty())
        Node = AufDemPfad("nodejs");
    const std::string Paket = EigenerOrdner() + "../npm/node_modules/trigonometry-calculator";
    if (Node.empty()) {
        Grund = "Node.js fehlt (apt-get install nodejs npm)";
        return 0;
    }
    if (access((Paket + "/package.json").c_str(), R_OK) != 0) {
        Grund = "trigonometry-calculator ist nicht installiert (bench.sh installiert es mit npm)";
        return 0;
    }
    // The same grids, in degrees: that solver knows no gon.
    QTemporaryDir Ordner;
    const std::string Datei = Ordner.filePath(QStringLiteral("gitter.txt")).toStdString();
    {
        std::ofstream Aus(Datei);
        Aus.precision(17);
        for (const TGitter& G : Gitter()) {
            for (long double S : G.Werte.Seiten)
                Aus << static_cast<double>(S) << ' ';
            for (int K = 0; K < 3; ++K)
                Aus << static_cast<double>(WinkelUmrechnen(G.Werte.Winkel[K], G.Einheit, TWinkelmass::Grad))
                    << (K < 2 ? ' ' : '\n');
        }
    }
    try {
        return std::stod(Ausgabe(Node, {EigenerOrdner() + "RechnerNpm.js", Paket, Datei, "5"}));
    } catch (const std::exception& Fehler) {
        Grund = Fehler.what();
        return 0;
    }
}
