#include "output/Ausgabe.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <utility>

TAusgabe::TAusgabe(TCanvas& C, TCanvas* G)
    : Canvas(C), Grafik(G), Seitenbreite(C.Breite()), Seitenhoehe(C.Hoehe()),
      AktuelleZeile(std::make_unique<TListenFolie>(static_cast<float>(Grundgroesse)))
{
}

namespace {

// The solution's layout in pixels at 96 pixels per inch (a pixel is 0.75
// points), drawn at the surface's resolution, so paper looks like the screen;
// named points where so marked.
constexpr int RandRechts = 20;            // kept free at the right margin
constexpr int MindestZeilenabstand = 30;  // the least step from one line to the next
constexpr int BildschirmDurchschuss = 10; // added below a taller line on screen
constexpr int DruckDurchschuss = 15;      // the same on paper
constexpr int BildschirmOben = 5;         // above the first line on screen
constexpr int BildschirmLinks = 10;       // left margin on screen
constexpr int DruckLinksPunkte = 20;      // left margin on paper, in points
constexpr int SeitenanfangAbstand = 5;    // above the first line of a new page
// Printed closer (Eng): the least step and the lead of a line, about a
// single spacing where the usual is one and a half.
constexpr int EngerZeilenabstand = 21;
constexpr int EngerDurchschuss = 6;

// Pixels at 96 pixels per inch to pixels of C.
int Pixel96(const TCanvas& C, int Pixel)
{
    return PunkteInPixel(C, 0.75 * Pixel);
}

} // namespace

void TAusgabe::NeueZeile()
{
    AktuelleZeile->Versetze(PunkteInPixel(Canvas, Einzug), 0);
    Zeilen.push_back(std::move(AktuelleZeile));
    AktuelleZeile = std::make_unique<TListenFolie>(static_cast<float>(Grundgroesse));
}

void TAusgabe::FolieAusgeben(std::unique_ptr<TFolie> F)
{
    if (!F)
        return;
    const TBox& Z = AktuelleZeile->Box;
    // Paper's lines begin at its left margin: they end as far inside the
    // right edge as the screen's.
    const int Ende = Seitenbreite - Pixel96(Canvas, RandRechts) - (DruckModus ? DruckRandLinks(Canvas) : 0);
    if (PunkteInPixel(Canvas, Einzug) + Z.Links + Z.Breite + F->Box.Links + F->Box.Breite >= Ende) {
        NeueZeile();
        if (F->Box.Breite >= Seitenbreite)
            return;
    }
    AktuelleZeile->Hinzufuegen(std::move(F));
}

void TAusgabe::Schreibe(const TAusgabeWert& Wert)
{
    std::string T;
    if (const auto* Ganz = std::get_if<std::int64_t>(&Wert))
        T = std::to_string(*Ganz);
    else if (const auto* Zahl = std::get_if<long double>(&Wert))
        T = ZahlText(static_cast<double>(*Zahl)); // a written number passes as a double
    else if (const auto* Text = std::get_if<std::string>(&Wert))
        T = *Text;
    FolieAusgeben(TextFolie(Canvas, T, static_cast<float>(Grundgroesse)));
}

void TAusgabe::Schreibe(int Wert) { Schreibe(TAusgabeWert(static_cast<std::int64_t>(Wert))); }
void TAusgabe::Schreibe(long Wert) { Schreibe(TAusgabeWert(static_cast<std::int64_t>(Wert))); }
void TAusgabe::Schreibe(long long Wert) { Schreibe(TAusgabeWert(static_cast<std::int64_t>(Wert))); }
void TAusgabe::Schreibe(double Wert) { Schreibe(TAusgabeWert(static_cast<long double>(Wert))); }
void TAusgabe::Schreibe(long double Wert) { Schreibe(TAusgabeWert(Wert)); }
void TAusgabe::Schreibe(const std::string& Wert) { Schreibe(TAusgabeWert(Wert)); }
void TAusgabe::Schreibe(const char* Wert) { Schreibe(TAusgabeWert(std::string(Wert ? Wert : ""))); }

void TAusgabe::SchreibeUnterstrichen(const TAusgabeWert& Wert)
{
    if (const auto* Text = std::get_if<std::string>(&Wert))
        Schreibe("*u<" + *Text + ">");
}

void TAusgabe::SchreibeUnterstrichen(const std::string& Wert) { SchreibeUnterstrichen(TAusgabeWert(Wert)); }
void TAusgabe::SchreibeUnterstrichen(const char* Wert) { SchreibeUnterstrichen(std::string(Wert ? Wert : "")); }

void TAusgabe::SchreibeUeberschrift(const TAusgabeWert& Wert)
{
    SchreibeUnterstrichen(Wert);
    NeueZeile();
}

void TAusgabe::SchreibeUeberschrift(const std::string& Wert) { SchreibeUeberschrift(TAusgabeWert(Wert)); }
void TAusgabe::SchreibeUeberschrift(const char* Wert) { SchreibeUeberschrift(std::string(Wert ? Wert : "")); }

void TAusgabe::SchreibeZeichen(std::uint16_t Code)
{
    FolieAusgeben(std::make_unique<TZeichen>(Canvas, Code, static_cast<float>(Grundgroesse)));
}

namespace {

// The bottom edge of screen line Z placed below a line whose bottom edge is at Y.
int UnterkanteNach(const TCanvas& C, int Y, const TListenFolie& Z)
{
    // A line a little taller than the text (a root, an exponent) keeps the
    // lead too: the least step alone left its root bar touching the line above.
    const int H = Z.Box.Oben + Z.Box.Unten;
    return Y + std::max(H + Pixel96(C, BildschirmDurchschuss), Pixel96(C, MindestZeilenabstand));
}

} // namespace

TZeilenPlatz TAusgabe::ZeilenPlatz(int Zeile, int AbZeile) const
{
    TZeilenPlatz P;
    if (Zeile < 0 || Zeile >= static_cast<int>(Zeilen.size()))
        return P;
    int Y = Pixel96(Canvas, BildschirmOben);
    for (int I = std::max(AbZeile, 0); I <= Zeile; ++I)
        Y = UnterkanteNach(Canvas, Y, *Zeilen[static_cast<std::size_t>(I)]);
    const TListenFolie& Z = *Zeilen[static_cast<std::size_t>(Zeile)];
    P.Unten = Y;
    P.Oben = Y - Z.Box.Oben - Z.Box.Unten;
    P.Rechts = Pixel96(Canvas, BildschirmLinks) + Z.Box.Links + Z.Box.Breite;
    return P;
}

int TAusgabe::ErsteZeileMitSichtbarer(int Zeile) const
{
    int Erste = std::max(Zeile, 0);
    while (Erste > 0 && ZeilenPlatz(Zeile, Erste - 1).Unten <= Seitenhoehe)
        --Erste;
    return Erste;
}

void TAusgabe::ZeigeZeilen(int AbZeile)
{
    if (DruckModus)
        return;
    ZeilenY = Pixel96(Canvas, BildschirmOben);
    if (AbZeile < 0)
        AbZeile = 0;
    for (std::size_t I = static_cast<std::size_t>(AbZeile); I < Zeilen.size(); ++I) {
        TListenFolie& Z = *Zeilen[I];
        const int H = Z.Box.Oben + Z.Box.Unten;
        ZeilenY = UnterkanteNach(Canvas, ZeilenY, Z);
        // A line wholly below the picture cannot be seen: drawing it would make
        // every redraw cost as much as the whole solution.
        if (ZeilenY - H >= Seitenhoehe)
            continue;
        Canvas.MoveTo(Pixel96(Canvas, BildschirmLinks), ZeilenY - Z.Box.Unten);
        Z.Darstellen(Canvas);
    }
}

namespace {

// The step from one printed line's bottom edge to the next one's, for a line
// H pixels tall: spaced as on screen (at a printer's resolution distances in
// printer pixels were a fraction of a millimetre, and an underline sat on the
// next line), or closer.
int Druckschritt(const TCanvas& C, int H, bool Eng)
{
    if (Eng)
        return std::max(Pixel96(C, EngerZeilenabstand), H + Pixel96(C, EngerDurchschuss));
    const int Zeilenhoehe = Pixel96(C, MindestZeilenabstand);
    return H >= Zeilenhoehe ? H + Pixel96(C, DruckDurchschuss)
                            : std::max(Zeilenhoehe, H + Pixel96(C, BildschirmDurchschuss));
}

} // namespace

int TAusgabe::Druckhoehe(bool MitEng) const
{
    int Y = 0;
    for (const auto& Zeile : Zeilen)
        Y += Druckschritt(Canvas, Zeile->Box.Oben + Zeile->Box.Unten, MitEng);
    return Y;
}

void TAusgabe::DruckeZeilen()
{
    if (!DruckModus)
        return;
    const int X0 = DruckRandLinks(Canvas);
    for (auto& Zeile : Zeilen) {
        TListenFolie& Z = *Zeile;
        const int H = Z.Box.Oben + Z.Box.Unten;
        ZeilenY += Druckschritt(Canvas, H, Eng);
        if (ZeilenY > Seitenhoehe) {
            Canvas.NeueSeite();
            // A part of a page goes on over the next page's whole height.
            Seitenhoehe = Canvas.Hoehe();
            ZeilenY = Pixel96(Canvas, SeitenanfangAbstand);
            if (auto Kopf = TextFolie(Canvas, Seitenkopf, static_cast<float>(Grundgroesse));
                Kopf && !Seitenkopf.empty()) {
                ZeilenY += Kopf->Box.Oben + Kopf->Box.Unten;
                Canvas.MoveTo(X0, ZeilenY - Kopf->Box.Unten);
                Kopf->Darstellen(Canvas);
                ZeilenY += Pixel96(Canvas, MindestZeilenabstand);
            }
            ZeilenY += H;
        }
        Canvas.MoveTo(X0, ZeilenY - Z.Box.Unten);
        Z.Darstellen(Canvas);
    }
}

int DruckRandLinks(const TCanvas& C)
{
    return PunkteInPixel(C, DruckLinksPunkte);
}

void TAusgabe::ZeilenLoeschen()
{
    for (auto& Z : Zeilen)
        Z.reset();
    Zeilen.clear();
    RundungGenannt = false;
}

void TAusgabe::FigurLeeren()
{
    Sammeln = false;
    Figurlinien.clear();
    Figurboegen.clear();
    Anker.clear();
    Belegt.clear();
    Marken.clear();
    Markenkleiner = 0;
}

const TGeplanteMarke* TAusgabe::Geplant(const void* Wer) const
{
    for (const TGeplanteMarke& M : Marken)
        if (M.Wer == Wer)
            return &M;
    return nullptr;
}
