/*
 * Holds a quantity's value and state, writes it into the solution and draws its label. SetzeWert
 * and SetzeGegeben make it known, which turns the label green. The two writers share the flag
 * Geschrieben, while ZeichneMarke updates MarkenRect only when not printing, so Getroffen keeps
 * testing the screen label.
 */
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
    // The flag is shared with SchreibeWert: whichever runs first silences the other.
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
    // Wert is the text here and hides the member of that name.
    const auto [Zeichen, Wert] = WertAngabe();
    K.Schreibe(Zeichen);
    K.SchreibeZeile(Wert);
    Geschrieben = true;
}

std::pair<std::string, std::string> TGroesse::WertAngabe() const
{
    bool Genau = false;
    // WertText sets Genau, so it must run before the sign is chosen below.
    std::string Text = WertText(BekannterWert(), Genau);
    return {Genau ? " = " : " ≈ ", Text + Einheit(*this)};
}

void TGroesse::ZeichneMarke(TAusgabe& K, bool PlatzSuchen)
{
    if (!K.Grafik)
        return;
    if (const TGeplanteMarke* M = K.Geplant(this)) {
        // Framed while still to compute: told apart from a known one in grey too.
        TCanvas& C = MarkenCanvas(K);
        C.SetzeFontStil(fsFett);
        auto F = MarkenFolie(C, Name, Markengroesse(K));
        TRechteck R;
        ZeichneGeplanteMarke(K, *F, *M, Bekannt ? clGruen : clRot, !Bekannt && Name != ".", R);
        // A printout must not move the click target or the stored place.
        if (!K.DruckModus) {
            MarkenRect = R;
            if (AutoPlatz) {
                // The centre of the planned box becomes the stored place, so a redraw without a
                // search lands there again.
                MarkeX = (M->Ort.Kasten.Links + M->Ort.Kasten.Rechts) / 2;
                MarkeY = (M->Ort.Kasten.Unten + M->Ort.Kasten.Oben) / 2;
            }
        }
        return;
    }
    if (K.DruckModus) {
        // On paper as on screen, and a quantity still to compute framed as
        // on a worksheet, since a grey copy makes red and green one grey; the
        // screen rectangle stays for clicks.
        TRechteck Papier;
        SchreibeMarke(K, Name, Papier, Bekannt ? clGruen : clRot, MarkeX, MarkeY);
        if (!Bekannt)
            RahmeMarke(K, Papier);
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
    // The right-angle mark has no Greek code, so it is matched by its name.
    return Name == "." || GriechischerCode(Name) != 0;
}
