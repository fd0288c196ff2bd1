// The missing-quantities calculator: what one press computes (six cell texts
// to six shown texts and the values below the grid) on random solvable grids,
// and the same work done by an independent solver from npm for comparison.
#include "bench/BenchHilfen.h"
#include "calculator/ReelleDreiecke.h"
#include "platform/ZahlText.h"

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

} // namespace

// The grids as a pupil sees them typed: three cells of seven decimals, the comma.
const std::vector<TRechnerGitter>& RechnerGitter()
{
    static const std::vector<TRechnerGitter> Liste = [] {
        std::vector<TRechnerGitter> L;
        L.reserve(Gitter().size());
        for (const TGitter& G : Gitter()) {
            TRechnerGitter R{{}, G.Einheit};
            SchreibeTabelle(G.Werte, ",", R.Texte);
            L.push_back(R);
        }
        return L;
    }();
    return Liste;
}

bool RechnerDruck(const TRechnerGitter& G, std::array<std::string, 7>& Unten, TTabellenTexte& Texte)
{
    Texte = G.Texte;
    try {
        const TFuellung F = FehlendeFelderAusfuellen(Texte, G.Einheit, ",");
        const TKenngroessen K = Kenngroessen(F.Loesungen[0].Dreieck, G.Einheit);
        const long double Werte[7] = {K.Umfang, K.Flaeche, K.Hoehe[0], K.Hoehe[1], K.Hoehe[2], K.Inkreisradius,
                                      K.Umkreisradius};
        for (int I = 0; I < 7; ++I)
            Unten[static_cast<std::size_t>(I)] = ZahlAlsText(Werte[I], ",");
    } catch (const ERechnerFehler&) {
        return false;
    }
    return true;
}

namespace {

void BM_Rechner(benchmark::State& State)
{
    const std::vector<TRechnerGitter>& Liste = RechnerGitter();
    std::array<std::string, 7> Unten;
    TTabellenTexte Texte;
    // Every grid must be filled, or the figure would time the wrong thing.
    static const bool Geprueft = [&] {
        int Abgelehnt = 0;
        for (const TRechnerGitter& G : Liste)
            Abgelehnt += !RechnerDruck(G, Unten, Texte);
        if (Abgelehnt)
            std::fprintf(stderr, "Rechner: %d von %d Gittern abgelehnt\n", Abgelehnt, GitterAnzahl);
        return Abgelehnt == 0;
    }();
    if (!Geprueft)
        State.SkipWithError("nicht jedes Gitter lässt sich füllen");
    for (auto _ : State) {
        for (const TRechnerGitter& G : Liste) {
            benchmark::DoNotOptimize(RechnerDruck(G, Unten, Texte));
            benchmark::DoNotOptimize(Unten[0].data());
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
    // The same grids as cell texts, the angles in degrees: that solver knows no gon.
    QTemporaryDir Ordner;
    const std::string Datei = Ordner.filePath(QStringLiteral("gitter.txt")).toStdString();
    {
        std::ofstream Aus(Datei);
        for (const TGitter& G : Gitter()) {
            TDreieckWerte Grad = G.Werte;
            for (long double& W : Grad.Winkel)
                W = WinkelUmrechnen(W, G.Einheit, TWinkelmass::Grad);
            TTabellenTexte Texte;
            SchreibeTabelle(Grad, ",", Texte);
            for (int Z = 0; Z < 6; ++Z)
                Aus << Texte[static_cast<std::size_t>(Z / 3)][static_cast<std::size_t>(Z % 3)] << (Z < 5 ? '\t' : '\n');
        }
    }
    try {
        return std::stod(Ausgabe(Node, {EigenerOrdner() + "RechnerNpm.js", Paket, Datei, "5"}));
    } catch (const std::exception& Fehler) {
        Grund = Fehler.what();
        return 0;
    }
}
