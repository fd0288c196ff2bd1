#include "output/Ausgabe.h"

#include "platform/Anbindung.h"
#include "platform/Canvas.h"
#include "platform/ZahlText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

int Grundgroesse = 10;
int Einzug = 0;
int Seitenbreite = 0;
int Seitenhoehe = 0;
int ZeilenY = 0;
std::vector<std::unique_ptr<TListenFolie>> BildschirmZeilen;
std::vector<std::unique_ptr<TListenFolie>> DruckZeilen;
std::unique_ptr<TListenFolie> AktuelleZeile = std::make_unique<TListenFolie>(10.0f);
bool DruckModus = false;

void AusgabeZuruecksetzen()
{
    BildschirmZeilenLoeschen();
    DruckZeilenLoeschen();
    Grundgroesse = 10;
    Einzug = 0;
    Seitenbreite = 0;
    Seitenhoehe = 0;
    ZeilenY = 0;
    DruckModus = false;
    AktuelleZeile = std::make_unique<TListenFolie>(static_cast<float>(Grundgroesse));
}

namespace {

struct TGriechisch {
    const char* Name;
    std::uint16_t Code;
};

// 1000 + the byte of the letter in the Symbol encoding.
constexpr TGriechisch GriechischeNamen[] = {
    {"alpha", 1097},   {"beta", 1098},  {"gamma", 1103}, {"delta", 1100},   {"epsilon", 1101}, {"zeta", 1122},
    {"eta", 1104},     {"theta", 1113}, {"iota", 1105},  {"kappa", 1107},   {"lamda", 1108},   {"mü", 1109},
    {"nü", 1110},      {"xi", 1120},    {"omicron", 1111}, {"pi", 1112},    {"rho", 1114},     {"sigma", 1115},
    {"tau", 1116},     {"upsilon", 1117}, {"phi", 1106}, {"chi", 1099},     {"psi", 1121},     {"omega", 1119},
};


std::vector<std::unique_ptr<TListenFolie>>& ZeilenDesModus()
{
    return DruckModus ? DruckZeilen : BildschirmZeilen;
}

// The decimal digits of |X| rounded half away from zero to Stellen decimals,
// with a '.' when Stellen > 0.
std::string FestkommaBetrag(long double Betrag, int Stellen)
{
    // Enough digits that the exact expansion decides every practical tie.
    char Puffer[128];
    std::snprintf(Puffer, sizeof Puffer, "%.40Lf", Betrag);
    std::string Ziffern = Puffer;
    const std::size_t Punkt = Ziffern.find('.');
    std::string Ganz = Ziffern.substr(0, Punkt);
    std::string Bruch = Ziffern.substr(Punkt + 1);
    std::string Rest = Bruch.substr(static_cast<std::size_t>(Stellen));
    Bruch.resize(static_cast<std::size_t>(Stellen));
    std::string Alles = Ganz + Bruch;
    if (!Rest.empty() && Rest[0] >= '5') {
        int I = static_cast<int>(Alles.size()) - 1;
        while (I >= 0 && Alles[static_cast<std::size_t>(I)] == '9')
            Alles[static_cast<std::size_t>(I--)] = '0';
        if (I < 0)
            Alles.insert(Alles.begin(), '1');
        else
            ++Alles[static_cast<std::size_t>(I)];
    }
    const std::size_t GanzLaenge = Alles.size() - static_cast<std::size_t>(Stellen);
    if (Stellen == 0)
        return Alles;
    return Alles.substr(0, GanzLaenge) + "." + Alles.substr(GanzLaenge);
}

bool ErsetzeTrenner(std::string& T, const std::string& Von, const std::string& Nach)
{
    const std::size_t P = T.find(Von);
    if (P == std::string::npos)
        return false;
    T.replace(P, Von.size(), Nach);
    return true;
}

} // namespace

std::uint16_t GriechischerCode(const std::string& Name)
{
    for (const auto& G : GriechischeNamen)
        if (Name == G.Name)
            return G.Code;
    return 0;
}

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
    if (PunkteInPixel(Einzug) + Z.Links + Z.Breite + F->Box.Links + F->Box.Breite >= Seitenbreite - 20) {
        NeueZeile();
        if (F->Box.Breite >= Seitenbreite)
            return;
    }
    AktuelleZeile->Hinzufuegen(std::move(F));
}

std::string ZahlText(long double X)
{
    const TCZahlenformat CZahlen;
    const std::string& Trenner = DezimalTrennzeichen();
    std::string T;
    bool Wissenschaftlich = false;
    if (std::isnan(X)) {
        T = "NAN";
    } else if (std::isinf(X)) {
        T = X < 0 ? "-INF" : "INF";
    } else {
        const long double Betrag = std::fabs(X);
        // 18 significant digits at most; beyond 18 integer digits, scientific.
        char Puffer[64];
        std::snprintf(Puffer, sizeof Puffer, "%.17Le", Betrag);
        const int Exponent = std::atoi(std::strchr(Puffer, 'e') + 1);
        if (Betrag != 0 && Exponent + 1 > 18) {
            Wissenschaftlich = true;
            std::string Mantisse(Puffer, std::strchr(Puffer, 'e'));
            while (Mantisse.back() == '0')
                Mantisse.pop_back();
            if (Mantisse.back() == '.')
                Mantisse.pop_back();
            T = Mantisse + "E" + std::to_string(Exponent);
        } else {
            const int GanzStellen = Betrag >= 1 ? Exponent + 1 : 0;
            const int Stellen = std::min(4, 18 - GanzStellen);
            T = FestkommaBetrag(Betrag, Stellen);
            T.append(static_cast<std::size_t>(4 - Stellen), '0');
            if (Stellen == 0)
                T.insert(T.size() - 4, ".");
        }
        // A minus only in front of a digit that is not 0.
        if (X < 0 && T.find_first_of("123456789") != std::string::npos)
            T.insert(T.begin(), '-');
        ErsetzeTrenner(T, ".", Trenner);
    }

    // Read back to the nearest double; only a value given back exactly loses its zeros.
    std::string Lesbar = T;
    const bool MitTrenner = ErsetzeTrenner(Lesbar, Trenner, ".");
    char* Ende = nullptr;
    const double Gelesen = std::strtod(Lesbar.c_str(), &Ende);
    const bool Gelesen_ok = Ende && *Ende == '\0' && !Lesbar.empty();
    // The zeros of an exponent are digits, not trailing decimals.
    if (Gelesen_ok && !Wissenschaftlich && MitTrenner && X == static_cast<long double>(Gelesen)) {
        while (!T.empty() && T.back() == '0')
            T.pop_back();
    }
    if (T.size() >= Trenner.size() && T.compare(T.size() - Trenner.size(), Trenner.size(), Trenner) == 0)
        T.erase(T.size() - Trenner.size());
    while (T.size() >= 2 && T.front() == ' ')
        T.erase(T.begin());
    return T;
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

void ZeigeZeilen(int AbZeile)
{
    if (DruckModus)
        return;
    // The distances hold at 96 pixels per inch (a pixel is 0.75 points); a
    // finer picture keeps the same look.
    const int Rand = PunkteInPixel(0.75 * 5);
    const int Abstand = PunkteInPixel(0.75 * 10);
    const int Zeilenhoehe = PunkteInPixel(0.75 * 30);
    const int Links = PunkteInPixel(0.75 * 10);
    ZeilenY = Rand;
    if (AbZeile < 0)
        AbZeile = 0;
    for (std::size_t I = static_cast<std::size_t>(AbZeile); I < BildschirmZeilen.size(); ++I) {
        TListenFolie& Z = *BildschirmZeilen[I];
        const int H = Z.Box.Oben + Z.Box.Unten;
        ZeilenY += H >= Zeilenhoehe ? H + Abstand : Zeilenhoehe;
        AusgabeCanvas->MoveTo(Links, ZeilenY - Z.Box.Unten);
        Z.Darstellen();
    }
}

void DruckeZeilen()
{
    if (!DruckModus)
        return;
    const int X0 = PunkteInPixel(20);
    for (auto& Zeile : DruckZeilen) {
        TListenFolie& Z = *Zeile;
        const int H = Z.Box.Oben + Z.Box.Unten;
        ZeilenY += H >= 30 ? H + 15 : 30;
        if (ZeilenY > Seitenhoehe) {
            AusgabeCanvas->NeueSeite();
            ZeilenY = H + 5;
        }
        AusgabeCanvas->MoveTo(X0, ZeilenY - Z.Box.Unten);
        Z.Darstellen();
    }
}

void BildschirmZeilenLoeschen()
{
    for (auto& Z : BildschirmZeilen)
        Z.reset();
    BildschirmZeilen.clear();
}

void DruckZeilenLoeschen()
{
    for (auto& Z : DruckZeilen)
        Z.reset();
    DruckZeilen.clear();
}
