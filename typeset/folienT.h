#pragma once
// Foils: typeset pieces that know their box and draw themselves at the pen of
// the canvas they are handed. A foil's reference point is the pen position when it is asked
// to draw; (VersatzX, VersatzY) is the offset of its drawing origin from there.
//
// Drawing protocol of every foil: ZeichnenBeginnen (pen onto the drawing
// origin), own drawing, ZeichnenBeenden (pen back onto the reference
// baseline). A foil thus leaves the pen on its baseline, advanced by VersatzX
// plus its own advance; only a line with a vertical extent leaves it lower.
//
// Foils are measured once, when built, on the canvas they are built on.
// A foil measuring or drawing text sets the canvas font size only when it
// differs from its own; the face "Symbol" is set only around one measurement
// or one drawn character.

#include "platform/Canvas.h"
#include "typeset/BoxesT.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Measures every text as 0 wide and 0 high, reports 96 ppi, draws nothing;
// keeps pen and font settings. For building foils with no device.
class TGeraeteloserCanvas : public TCanvas {
public:
    void MoveTo(int X, int Y) override { Stift = {X, Y}; }
    TPixelPunkt PenPos() const override { return Stift; }
    void LineTo(int X, int Y) override { Stift = {X, Y}; }
    void Polyline(const std::vector<TPixelPunkt>&) override {}
    int PenBreite() const override { return StiftBreite; }
    void SetzePenBreite(int B) override { StiftBreite = B; }
    void Arc(int, int, int, int, int, int, int, int) override {}
    void TextOut(int X, int Y, const std::string&) override { Stift = {X, Y}; }
    int TextWidth(const std::string&) override { return 0; }
    int TextHeight() override { return 0; }
    int FontSize() const override { return Groesse; }
    void SetzeFontSize(int P) override { Groesse = P; }
    std::string FontName() const override { return Name; }
    void SetzeFontName(const std::string& N) override { Name = N; }
    unsigned FontStil() const override { return Stil; }
    void SetzeFontStil(unsigned S) override { Stil = S; }
    TFarbe FontFarbe() const override { return Farbe; }
    void SetzeFontFarbe(TFarbe F) override { Farbe = F; }
    int PixelsPerInch() const override { return 96; }
    TFarbe Pixel(int, int) const override { return clAusserhalb; }
    void FuelleWeiss(int, int, int, int) override {}
    int Breite() const override { return 0; }
    int Hoehe() const override { return 0; }

private:
    TPixelPunkt Stift;
    int StiftBreite = 1;
    int Groesse = 8;
    std::string Name = "Liberation Sans";
    unsigned Stil = fsNormal;
    TFarbe Farbe = clSchwarz;
};

// Code of a Greek letter name ("alpha" -> 1097, 1000 + its Symbol byte); 0 otherwise.
std::uint16_t GriechischerCode(const std::string& Name);
// The name of a Greek letter's code (1097 -> "alpha"); empty for any other code.
std::string GriechischerName(std::uint16_t Code);

// Type points to device pixels of C: Round(PPI * Punkte / 72).
int PunkteInPixel(const TCanvas& C, double Punkte);
// The size of exponents and root degrees: S / 1.5 rounded to whole points.
float Exponentgroesse(float S);
// Moves the pen of C; (0, 0) does nothing.
void StiftRelativ(TCanvas& C, int DX, int DY);

class TFolie {
public:
    int VersatzX = 0;
    int VersatzY = 0;
    TBox Box;
    float Schriftgroesse;

    explicit TFolie(float Schriftgroesse);
    virtual ~TFolie() = default;
    TFolie(const TFolie&) = delete;
    TFolie& operator=(const TFolie&) = delete;

    // Draws itself at the pen of C; the base draws nothing.
    virtual void Darstellen(TCanvas& C);
    // Moves the drawing origin and the box together.
    virtual void Versetze(int DX, int DY);

    void ZeichnenBeginnen(TCanvas& C);
    void ZeichnenBeenden(TCanvas& C);

    // Placement, all through Versetze. X, Y, Abstand in pixels; a negative
    // Abstand overlaps.
    void ZentriereHorizontal(int X);
    void ZentriereVertikal(int Y);
    void SetzeLinksVon(int X, int Abstand);
    void SetzeRechtsVon(int X, int Abstand);
    void SetzeUnter(int Y, int Abstand);
    void SetzeUeber(int Y, int Abstand);
    void ZentriereHorizontalZu(const TFolie& F);
    void ZentriereVertikalZu(const TFolie& F);
    void SetzeRechtsNeben(const TFolie& F, int Abstand);
    void SetzeLinksNeben(const TFolie& F, int Abstand);
    void SetzeUnterhalb(const TFolie& F, int Abstand);
    void SetzeOberhalb(const TFolie& F, int Abstand);
    void SetzeAnfangAuf(int X, int Y);
    void SetzeEndeAuf(int X, int Y);

protected:
    // Sets the canvas font size to Round(Schriftgroesse) if the integer size
    // differs from Schriftgroesse.
    void GroesseSetzen(TCanvas& C) const;
};

// One character: up to 255 Latin-1 (183 the middle dot), above 1000 the
// byte Code - 1000 of the Symbol encoding (1097 = alpha).
class TZeichen : public TFolie {
public:
    std::uint16_t Code;
    TZeichen(TCanvas& C, std::uint16_t Code, float Schriftgroesse);
    void Darstellen(TCanvas& C) override;
};

// A run of text (UTF-8) in the current face.
class TAFolie : public TFolie {
public:
    std::string Text;
    TAFolie(TCanvas& C, std::string Text, float Schriftgroesse);
    void Darstellen(TCanvas& C) override;
};

// A straight line from the drawing origin by (DX, DY), DY downward.
class TLinie : public TFolie {
public:
    int DX;
    int DY;
    float Rand; // margin in pixels around the line, a whole number
    TLinie(const TCanvas& C, int DX, int DY, float Schriftgroesse);
    void Darstellen(TCanvas& C) override;
};

// A bracket: a vertical stroke from the baseline up by Klammerhoehe with ends
// bent towards the content (slanted, or square when Eckig). Around content no
// taller than a line of text it is the font's own bracket instead (Glyphe),
// on the text's baseline: a drawn one was taller than the letter it held.
class TKlammer : public TFolie {
public:
    int Klammerhoehe;
    bool Oeffnend;
    bool Eckig;
    bool Glyphe = false;
    TKlammer(const TCanvas& C, int Klammerhoehe, bool Oeffnend, bool Eckig, float Schriftgroesse);
    // The font's "(" or ")" ("[" "]" when Eckig), measured on C like a text.
    TKlammer(TCanvas& C, bool Oeffnend, bool Eckig, float Schriftgroesse);
    void Darstellen(TCanvas& C) override;
};

// A root sign from the baseline up to Wurzelhoehe with an overbar of
// Strichlaenge. Grad is kept but not drawn.
class TWurzelZeichen : public TFolie {
public:
    int Wurzelhoehe;
    int Strichlaenge;
    int Grad;
    TWurzelZeichen(const TCanvas& C, int Wurzelhoehe, int Strichlaenge, int Grad, float Schriftgroesse);
    void Darstellen(TCanvas& C) override;
};

// A horizontal list: each child starts where the previous one left the pen.
// Owns its children and destroys them first to last.
class TListenFolie : public TFolie {
public:
    std::vector<std::unique_ptr<TFolie>> Kinder;

    explicit TListenFolie(float Schriftgroesse);
    ~TListenFolie() override;
    void Darstellen(TCanvas& C) override;
    // Merges a child's box into the own one (here: appends it).
    virtual void BoxAufnehmen(const TBox& B);
    // Takes F as the last child; a null F is ignored.
    void Hinzufuegen(std::unique_ptr<TFolie> F);
};

// A free collection: every child is drawn from the same origin; drawing
// leaves the pen at Vorschub, the advance point of the merged box.
class TSammelFolie : public TListenFolie {
public:
    int Vorschub = 0;

    explicit TSammelFolie(float Schriftgroesse);
    void Darstellen(TCanvas& C) override;
    void BoxAufnehmen(const TBox& B) override;
};

// Typeset form of a text with markup: "*i<...>" index, "*u<...>" underlined.
// A TAFolie without markup, a TSammelFolie with markup, nullptr when the first
// group is not closed. Time and memory grow linearly with the text. Every group
// nests the text after it as well as its content, so the foil tree is as deep
// as the groups in a row: past MaxTextFolienTiefe groups the rest is shown as
// plain text, markup and all, so that drawing and freeing the tree stay within
// the stack.
constexpr int MaxTextFolienTiefe = 2000;
std::unique_ptr<TFolie> TextFolie(TCanvas& C, const std::string& Text, float Schriftgroesse);
// F in round (or square) brackets.
std::unique_ptr<TSammelFolie> Klammern(TCanvas& C, std::unique_ptr<TFolie> F, bool Eckig, float Schriftgroesse);
// F between two vertical bars.
std::unique_ptr<TSammelFolie> Betrag(TCanvas& C, std::unique_ptr<TFolie> F, float Schriftgroesse);
// A fraction at the numerator's size.
std::unique_ptr<TSammelFolie> Bruch(TCanvas& C, std::unique_ptr<TFolie> ZaehlerFolie, std::unique_ptr<TFolie> NennerFolie);
// A root sign over the radicand, the degree written small unless it is 2.
std::unique_ptr<TSammelFolie> Wurzel(TCanvas& C, std::unique_ptr<TFolie> Radikand, int Grad);

// The foil tree, one foil a line, indented by depth, each with its box, e.g.
// "TAFolie 'ab' (13+3)x16 @0+0 A(0,-9) E(16,-13) V(0,-13) s=10".
std::string FolienBaum(const TFolie& F);
