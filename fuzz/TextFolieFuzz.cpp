// TextFolie on any bytes, against a plain reading of its rules that copies
// every part it reads (slow, but easy to check by eye): the same foil tree, box
// for box, the same "no foil" for an unclosed first group, a tree no deeper
// than the bound, and drawing that leaves the pen on the starting baseline.
#include "fuzz/FuzzPruefung.h"
#include "tests/support/TestCanvas.h"
#include "typeset/folienT.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The characters of a text: a valid UTF-8 sequence, or a single byte.
std::vector<std::string> Zeichen(const std::string& Text)
{
    std::vector<std::string> Z;
    for (std::size_t I = 0; I < Text.size();) {
        const unsigned char C = static_cast<unsigned char>(Text[I]);
        std::size_t N = C >= 0xC2 && C <= 0xDF ? 2 : C >= 0xE0 && C <= 0xEF ? 3 : C >= 0xF0 && C <= 0xF4 ? 4 : 1;
        if (I + N > Text.size())
            N = 1;
        for (std::size_t K = 1; K < N; ++K)
            if ((static_cast<unsigned char>(Text[I + K]) & 0xC0) != 0x80)
                N = 1;
        Z.push_back(Text.substr(I, N));
        I += N;
    }
    return Z;
}

std::string Verbinde(const std::vector<std::string>& Z, std::size_t Von, std::size_t Bis)
{
    std::string T;
    for (std::size_t K = Von; K < Bis; ++K)
        T += Z[K];
    return T;
}

int Px(const TCanvas& Cv, long double Punkte)
{
    return PunkteInPixel(Cv, static_cast<double>(Punkte));
}

std::unique_ptr<TFolie> Referenz(TCanvas& Cv, const std::string& Text, float S, int Tiefe);

std::unique_ptr<TFolie> ReferenzTeil(TCanvas& Cv, const std::string& Text, float S, int Tiefe)
{
    auto F = Referenz(Cv, Text, S, Tiefe + 1);
    return F ? std::move(F) : std::make_unique<TAFolie>(Cv, Text, S);
}

std::unique_ptr<TFolie> Referenz(TCanvas& Cv, const std::string& Text, float S, int Tiefe)
{
    if (Tiefe >= MaxTextFolienTiefe)
        return std::make_unique<TAFolie>(Cv, Text, S);
    const std::vector<std::string> Z = Zeichen(Text);
    const std::size_t N = Z.size();
    std::size_t I = 0;
    while (I < N && Z[I] != "*")
        ++I;
    if (I + 4 >= N || Z[I + 2] != "<")
        return std::make_unique<TAFolie>(Cv, Text, S);
    std::size_t J = I + 3;
    for (int Offen = 1; J < N; ++J) {
        if (Z[J] == "<")
            ++Offen;
        else if (Z[J] == ">" && --Offen == 0)
            break;
    }
    if (J >= N)
        return nullptr;
    const std::string Praefix = Verbinde(Z, 0, I), Inhalt = Verbinde(Z, I + 3, J), Suffix = Verbinde(Z, J + 1, N);
    auto G = std::make_unique<TSammelFolie>(S);
    std::unique_ptr<TFolie> P, C, L, Rest;
    if (!Praefix.empty())
        P = std::make_unique<TAFolie>(Cv, Praefix, S);
    if (Z[I + 1] == "i") {
        C = ReferenzTeil(Cv, Inhalt, static_cast<float>(0.8L * S), Tiefe);
        if (P)
            C->SetzeRechtsNeben(*P, Px(Cv, 0.2L * S));
        C->SetzeUnter(0, -Px(Cv, 0.4L * S));
    } else if (Z[I + 1] == "u") {
        C = ReferenzTeil(Cv, Inhalt, S, Tiefe);
        if (P)
            C->SetzeRechtsNeben(*P, Px(Cv, 0.3L * S));
        L = std::make_unique<TLinie>(Cv, C->Box.Breite, 0, S);
        L->ZentriereHorizontalZu(*C);
        L->SetzeUnterhalb(*C, 0);
    }
    if (!Suffix.empty()) {
        Rest = ReferenzTeil(Cv, Suffix, S, Tiefe);
        if (C)
            Rest->SetzeRechtsNeben(*C, Px(Cv, 0.3L * S));
        else if (P)
            Rest->SetzeRechtsNeben(*P, Px(Cv, 0.3L * S));
    }
    G->Hinzufuegen(std::move(P));
    G->Hinzufuegen(std::move(C));
    G->Hinzufuegen(std::move(L));
    G->Hinzufuegen(std::move(Rest));
    return G;
}

int Tiefe(const TFolie& F)
{
    int T = 0;
    if (auto* Liste = dynamic_cast<const TListenFolie*>(&F))
        for (const auto& K : Liste->Kinder)
            T = std::max(T, Tiefe(*K));
    return T + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse)
{
    TTestCanvas Canvas(64, 32);
    const std::string Text(reinterpret_cast<const char*>(Daten), Groesse);

    const auto F = TextFolie(Canvas, Text, 10);
    const auto R = Referenz(Canvas, Text, 10, 0);
    FuzzPruefe((F == nullptr) == (R == nullptr), "Folie und Regellesung sind sich über \"keine Folie\" uneins");
    if (!F)
        return 0;
    const std::string Baum = FolienBaum(*F);
    FuzzPruefe(Baum == FolienBaum(*R), "anderer Folienbaum als nach den Regeln:\n" + Baum + "\nstatt\n" + FolienBaum(*R));
    // Each group is one collection deeper than the one it lies in or follows.
    FuzzPruefe(Tiefe(*F) <= MaxTextFolienTiefe + 1, "Folienbaum tiefer als erlaubt");

    Canvas.MoveTo(5, 20);
    F->Darstellen(Canvas);
    FuzzPruefe(Canvas.PenPos().Y == 20, "Zeichnen verlässt die Grundlinie");
    return 0;
}
