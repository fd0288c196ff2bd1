/*
 * Calculates with boxes and measures characters into them. Anhaengen places a box at the advance
 * point of the one before, Vereinigen lays both over each other; either one gives an empty box the
 * other's values whole.
 */
#include "typeset/BoxesT.h"
#include "platform/Utf8.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <sstream>

TBox::TBox(int Oben, int Unten, int Breite, int Links, int Nachlauf, int AnfangX, int AnfangY, int EndeX, int EndeY)
    : Oben(Oben), Unten(Unten), Breite(Breite), Links(Links), Nachlauf(Nachlauf), AnfangX(AnfangX),
      AnfangY(AnfangY), EndeX(EndeX), EndeY(EndeY)
{
}

void TBox::Versetze(int DX, int DY)
{
    Links += DX;
    AnfangX += DX;
    EndeX += DX;
    Unten += DY;
    AnfangY += DY;
    EndeY += DY;
    // Oben counts upward, so a shift downward reduces it.
    Oben -= DY;
}

bool TBox::Leer() const
{
    // Shifting keeps a box empty: moved down by 5, Oben is -5 and Unten 5.
    return Oben + Unten + Breite == 0;
}

void TBox::Anhaengen(const TBox& B)
{
    if (Leer()) {
        *this = B;
        return;
    }
    // EndeX needs the old Breite and Nachlauf, so it comes first. With Links 0, Breite 10,
    // Nachlauf 2 and B.EndeX 6 it becomes 18.
    EndeX = B.EndeX + Links + Breite + Nachlauf;
    EndeY = B.EndeY;
    Oben = std::max(Oben, B.Oben);
    Unten = std::max(Unten, B.Unten);
    Breite = Breite + Nachlauf + B.Links + B.Breite;
    Nachlauf = B.Nachlauf;
}

void TBox::Vereinigen(const TBox& B)
{
    if (Leer()) {
        Anhaengen(B);
        return;
    }
    Oben = std::max(Oben, B.Oben);
    Unten = std::max(Unten, B.Unten);
    // Right edge and advance point are taken as positions before Links changes; widths are derived
    // from them afterwards.
    const int R = std::max(Links + Breite, B.Links + B.Breite);
    const int V = std::max(Links + Breite + Nachlauf, B.Links + B.Breite + B.Nachlauf);
    Links = std::min(Links, B.Links);
    Breite = R - Links;
    Nachlauf = V - R;
    EndeX = B.EndeX;
    EndeY = B.EndeY;
}

std::string BoxText(const TBox& B)
{
    std::ostringstream S;
    S << '(' << B.Oben << '+' << B.Unten << ")x" << B.Breite << " @" << B.Links << '+' << B.Nachlauf << " A("
      << B.AnfangX << ',' << B.AnfangY << ") E(" << B.EndeX << ',' << B.EndeY << ')';
    return S.str();
}

std::string ZeichenText(std::uint16_t Code)
{
    std::string S;
    HaengeUtf8An(S, Code > 1000 ? static_cast<char32_t>((Code - 1000) & 0xFF) : static_cast<char32_t>(Code));
    return S;
}

TBox ZeichenBox(TCanvas& Canvas, const std::string& Zeichen)
{
    const int W = Canvas.TextWidth(Zeichen);
    const int H = Canvas.TextHeight();
    return TBox(0, H, W, 0, 0, 0, 0, W, 0);
}

TBox ZeichenBox(TCanvas& Canvas, std::uint16_t Code)
{
    if (Code <= 1000)
        return ZeichenBox(Canvas, ZeichenText(Code));
    const std::string Gesichert = Canvas.FontName();
    Canvas.SetzeFontName("Symbol");
    TBox B = ZeichenBox(Canvas, ZeichenText(Code));
    Canvas.SetzeFontName(Gesichert);
    return B;
}
