#include "triangles/Groessen.h"

#include "output/Ausgabe.h"
#include "triangles/Notation.h"
#include "typeset/folienT.h"

#include <utility>

TGroesse::TGroesse(std::string Name) : Name(std::move(Name)) {}

long double TGroesse::BekannterWert() const
{
    return Bekannt ? Wert : 0;
}

void TGroesse::SetzeWert(long double X)
{
    Wert = X;
    Bekannt = true;
}

void TGroesse::SetzeGegeben(long double X)
{
    SetzeWert(X);
    Gegeben = true;
}

namespace {

void NameAusgeben(TAusgabe& K, const std::string& Name)
{
    if (const std::uint16_t C = GriechischerCode(Name))
        K.SchreibeZeichen(C);
    else
        K.Schreibe(Name);
}

} // namespace

void TGroesse::SchreibeName(TAusgabe& K)
{
    if (Geschrieben)
        return;
    NameAusgeben(K, Name);
    Geschrieben = true;
}

void TGroesse::SchreibeWert(TAusgabe& K)
{
    if (Geschrieben)
        return;
    NameAusgeben(K, Name);
    const auto [Zeichen, Wert] = WertAngabe();
    K.Schreibe(Zeichen);
    K.SchreibeZeile(Wert);
    Geschrieben = true;
}

std::pair<std::string, std::string> TGroesse::WertAngabe() const
{
    bool Genau = false;
    std::string Text = WertText(BekannterWert(), Genau);
    return {Genau ? " = " : " ≈ ", Text + Einheit(*this)};
}

void TGroesse::ZeichneMarke(TAusgabe& K, bool PlatzSuchen)
{
    if (!K.Grafik)
        return;
    if (K.DruckModus) {
        // On paper only the given values are green, and the right angle, which
        // is known from the start as on screen; the screen rectangle stays for clicks.
        TRechteck Egal;
        const bool Gruen = Gegeben || (Name == "." && Bekannt);
        SchreibeMarke(K, Name, Egal, Gruen ? clGruen : clRot, MarkeX, MarkeY);
        return;
    }
    const TFarbe Farbe = Bekannt ? clGruen : clRot;
    if (AutoPlatz && PlatzSuchen)
        PlatziereMarke(K, MarkeX, MarkeY, Name, MarkenRect, Farbe);
    else
        SchreibeMarke(K, Name, MarkenRect, Farbe, MarkeX, MarkeY);
}

bool TGroesse::Getroffen(int X, int Y) const
{
    return MarkenRect.Links <= X && X <= MarkenRect.Rechts && MarkenRect.Oben <= Y && Y <= MarkenRect.Unten;
}

bool TGroesse::IstWinkel() const
{
    return Name == "." || GriechischerCode(Name) != 0;
}
