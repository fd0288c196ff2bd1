#include "output/Ausgabe.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <utility>

int Grundgroesse = 10;
int Einzug = 0;
int Seitenbreite = 0;
int Seitenhoehe = 0;
int ZeilenY = 0;
TZeilenliste DruckZeilen;
std::unique_ptr<TListenFolie> AktuelleZeile = std::make_unique<TListenFolie>(10.0f);
bool DruckModus = false;
std::string DruckSeitenkopf;

namespace {

TZeilenliste EigeneBildschirmZeilen;
TZeilenliste* AktiveBildschirmZeilen = &EigeneBildschirmZeilen;

} // namespace

TZeilenliste& BildschirmZeilen()
{
    return *AktiveBildschirmZeilen;
}

void SetzeBildschirmZeilen(TZeilenliste* Liste)
{
    AktiveBildschirmZeilen = Liste ? Liste : &EigeneBildschirmZeilen;
}

void AusgabeZuruecksetzen()
{
    SetzeBildschirmZeilen(nullptr);
    BildschirmZeilenLoeschen();
    DruckZeilenLoeschen();
    Grundgroesse = 10;
    Einzug = 0;
    Seitenbreite = 0;
    Seitenhoehe = 0;
    ZeilenY = 0;
    DruckModus = false;
    DruckSeitenkopf.clear();
    AktuelleZeile = std::make_unique<TListenFolie>(static_cast<float>(Grundgroesse));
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

// Pixels at 96 pixels per inch to pixels of AusgabeCanvas.
int Pixel96(int Pixel)
{
    return PunkteInPixel(0.75 * Pixel);
}

TZeilenliste& ZeilenDesModus()
{
    return DruckModus ? DruckZeilen : BildschirmZeilen();
}

} // namespace

void AusgabeBeginnen(TCanvas& Bild)
{
    TCanvas* Alt = AusgabeCanvas;
    if (Alt && Alt != &Bild) {
        Bild.SetzeFontName(Alt->FontName());
        Bild.SetzeFontSize(Alt->FontSize());
        Bild.SetzeFontStil(Alt->FontStil());
        Bild.SetzeFontFarbe(Alt->FontFarbe());
    }
    AusgabeCanvas = &Bild;
    Seitenbreite = Bild.Breite();
    Seitenhoehe = Bild.Hoehe();
    Bild.FuelleWeiss(0, 0, Seitenbreite, Seitenhoehe);
}

void NeueZeile()
{
    AktuelleZeile->Versetze(PunkteInPixel(Einzug), 0);
    ZeilenDesModus().push_back(std::move(AktuelleZeile));
    AktuelleZeile = std::make_unique<TListenFolie>(static_cast<float>(Grundgroesse));
}

void FolieAusgeben(std::unique_ptr<TFolie> F)
{
    if (!F)
        return;
    const TBox& Z = AktuelleZeile->Box;
    if (PunkteInPixel(Einzug) + Z.Links + Z.Breite + F->Box.Links + F->Box.Breite >= Seitenbreite - RandRechts) {
        NeueZeile();
        if (F->Box.Breite >= Seitenbreite)
            return;
    }
    AktuelleZeile->Hinzufuegen(std::move(F));
}

void Schreibe(const TAusgabeWert& Wert)
{
    std::string T;
    if (const auto* Ganz = std::get_if<std::int64_t>(&Wert))
        T = std::to_string(*Ganz);
    else if (const auto* Zahl = std::get_if<long double>(&Wert))
        T = ZahlText(static_cast<double>(*Zahl)); // a written number passes as a double
    else if (const auto* Text = std::get_if<std::string>(&Wert))
        T = *Text;
    FolieAusgeben(TextFolie(T, static_cast<float>(Grundgroesse)));
}

void Schreibe(int Wert) { Schreibe(TAusgabeWert(static_cast<std::int64_t>(Wert))); }
void Schreibe(long Wert) { Schreibe(TAusgabeWert(static_cast<std::int64_t>(Wert))); }
void Schreibe(long long Wert) { Schreibe(TAusgabeWert(static_cast<std::int64_t>(Wert))); }
void Schreibe(double Wert) { Schreibe(TAusgabeWert(static_cast<long double>(Wert))); }
void Schreibe(long double Wert) { Schreibe(TAusgabeWert(Wert)); }
void Schreibe(const std::string& Wert) { Schreibe(TAusgabeWert(Wert)); }
void Schreibe(const char* Wert) { Schreibe(TAusgabeWert(std::string(Wert ? Wert : ""))); }

void SchreibeZeile(const TAusgabeWert& Wert)
{
    Schreibe(Wert);
    NeueZeile();
}

void SchreibeUnterstrichen(const TAusgabeWert& Wert)
{
    if (const auto* Text = std::get_if<std::string>(&Wert))
        Schreibe("*u<" + *Text + ">");
}

void SchreibeUnterstrichen(const std::string& Wert) { SchreibeUnterstrichen(TAusgabeWert(Wert)); }
void SchreibeUnterstrichen(const char* Wert) { SchreibeUnterstrichen(std::string(Wert ? Wert : "")); }

void SchreibeUeberschrift(const TAusgabeWert& Wert)
{
    SchreibeUnterstrichen(Wert);
    NeueZeile();
}

void SchreibeUeberschrift(const std::string& Wert) { SchreibeUeberschrift(TAusgabeWert(Wert)); }
void SchreibeUeberschrift(const char* Wert) { SchreibeUeberschrift(std::string(Wert ? Wert : "")); }

void SchreibeZeichen(std::uint16_t Code)
{
    FolieAusgeben(std::make_unique<TZeichen>(Code, static_cast<float>(Grundgroesse)));
}

namespace {

// The bottom edge of screen line Z placed below a line whose bottom edge is at Y.
int UnterkanteNach(int Y, const TListenFolie& Z)
{
    // A line a little taller than the text (a root, an exponent) keeps the
    // lead too: the least step alone left its root bar touching the line above.
    const int H = Z.Box.Oben + Z.Box.Unten;
    return Y + std::max(H + Pixel96(BildschirmDurchschuss), Pixel96(MindestZeilenabstand));
}

} // namespace

TZeilenPlatz BildschirmZeilenPlatz(int Zeile, int AbZeile)
{
    TZeilenPlatz P;
    if (Zeile < 0 || Zeile >= static_cast<int>(BildschirmZeilen().size()))
        return P;
    int Y = Pixel96(BildschirmOben);
    for (int I = std::max(AbZeile, 0); I <= Zeile; ++I)
        Y = UnterkanteNach(Y, *BildschirmZeilen()[static_cast<std::size_t>(I)]);
    const TListenFolie& Z = *BildschirmZeilen()[static_cast<std::size_t>(Zeile)];
    P.Unten = Y;
    P.Oben = Y - Z.Box.Oben - Z.Box.Unten;
    P.Rechts = Pixel96(BildschirmLinks) + Z.Box.Links + Z.Box.Breite;
    return P;
}

int ErsteZeileMitSichtbarer(int Zeile)
{
    int Erste = std::max(Zeile, 0);
    while (Erste > 0 && BildschirmZeilenPlatz(Zeile, Erste - 1).Unten <= Seitenhoehe)
        --Erste;
    return Erste;
}

void ZeigeZeilen(int AbZeile)
{
    if (DruckModus)
        return;
    ZeilenY = Pixel96(BildschirmOben);
    if (AbZeile < 0)
        AbZeile = 0;
    for (std::size_t I = static_cast<std::size_t>(AbZeile); I < BildschirmZeilen().size(); ++I) {
        TListenFolie& Z = *BildschirmZeilen()[I];
        const int H = Z.Box.Oben + Z.Box.Unten;
        ZeilenY = UnterkanteNach(ZeilenY, Z);
        // A line wholly below the picture cannot be seen: drawing it would make
        // every redraw cost as much as the whole solution.
        if (ZeilenY - H >= Seitenhoehe)
            continue;
        AusgabeCanvas->MoveTo(Pixel96(BildschirmLinks), ZeilenY - Z.Box.Unten);
        Z.Darstellen();
    }
}

void DruckeZeilen()
{
    if (!DruckModus)
        return;
    // Spaced as on screen: at a printer's resolution the distances in
    // printer pixels were a fraction of a millimetre, and an underline sat
    // on the next line.
    const int X0 = DruckRandLinks();
    const int Zeilenhoehe = Pixel96(MindestZeilenabstand);
    for (auto& Zeile : DruckZeilen) {
        TListenFolie& Z = *Zeile;
        const int H = Z.Box.Oben + Z.Box.Unten;
        ZeilenY += H >= Zeilenhoehe ? H + Pixel96(DruckDurchschuss)
                                    : std::max(Zeilenhoehe, H + Pixel96(BildschirmDurchschuss));
        if (ZeilenY > Seitenhoehe) {
            AusgabeCanvas->NeueSeite();
            ZeilenY = Pixel96(SeitenanfangAbstand);
            if (auto Kopf = TextFolie(DruckSeitenkopf, static_cast<float>(Grundgroesse));
                Kopf && !DruckSeitenkopf.empty()) {
                ZeilenY += Kopf->Box.Oben + Kopf->Box.Unten;
                AusgabeCanvas->MoveTo(X0, ZeilenY - Kopf->Box.Unten);
                Kopf->Darstellen();
                ZeilenY += Pixel96(MindestZeilenabstand);
            }
            ZeilenY += H;
        }
        AusgabeCanvas->MoveTo(X0, ZeilenY - Z.Box.Unten);
        Z.Darstellen();
    }
}

int DruckRandLinks()
{
    return PunkteInPixel(DruckLinksPunkte);
}

void BildschirmZeilenLoeschen()
{
    for (auto& Z : BildschirmZeilen())
        Z.reset();
    BildschirmZeilen().clear();
}

void DruckZeilenLoeschen()
{
    for (auto& Z : DruckZeilen)
        Z.reset();
    DruckZeilen.clear();
}
