/*
 * Builds formulas as trees of foils and draws them with a moving pen. Each foil is measured on the
 * canvas when it is built, so it fits the resolution and font face of that canvas. The placement
 * methods all end in Versetze, which moves the offset for drawing and the box for layout together.
 * Containers own their children and keep them relative to themselves, so a finished group moves as
 * one piece. TextFolie makes such a tree from marked-up text, and Klammern, Betrag, Bruch and
 * Wurzel take over finished foils and wrap them.
 */
#include "typeset/folienT.h"

#include "platform/Canvas.h"
#include "platform/Runden.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sstream>

namespace {

// Byte length of the character starting at Text[I]: a valid UTF-8 sequence,
// or 1 for a byte that does not start one (so invalid input splits bytewise).
size_t ZeichenLaenge(const std::string& Text, size_t I)
{
    // Read as unsigned, since a plain char may be negative and would fail the range tests below.
    const auto B = [&](size_t K) { return static_cast<unsigned char>(Text[K]); };
    const unsigned char C = B(I);
    size_t N = 1;
    if (C >= 0xC2 && C <= 0xDF)
        N = 2;
    else if (C >= 0xE0 && C <= 0xEF)
        N = 3;
    else if (C >= 0xF0 && C <= 0xF4)
        N = 4;
    // A sequence cut off by the end of the text also counts as a single byte.
    if (N == 1 || I + N > Text.size())
        return 1;
    // Following bytes must have the form 10xxxxxx, otherwise the first byte stands alone.
    for (size_t K = 1; K < N; ++K)
        if ((B(I + K) & 0xC0) != 0x80)
            return 1;
    return N;
}

int Px(const TCanvas& C, long double Punkte)
{
    return PunkteInPixel(C, static_cast<double>(Punkte));
}

int LinienStiftBreite(const TCanvas& C, float S)
{
    // The added pixel keeps thin strokes visible: at 96 pixels per inch size 10 gives 0 + 1, size
    // 30 gives 1 + 1.
    return Px(C, S / 30.0L) + 1;
}

struct TGriechisch {
    const char* Name;
    std::uint16_t Code;
};

// 1000 + the byte of the letter in the Symbol encoding. Phi is "f" (φ, the
// letter), not "j" (ϕ, the symbol variant): menus and hints write φ too.
constexpr TGriechisch GriechischeNamen[] = {
    {"alpha", 1097},   {"beta", 1098},  {"gamma", 1103}, {"delta", 1100},   {"epsilon", 1101}, {"zeta", 1122},
    {"eta", 1104},     {"theta", 1113}, {"iota", 1105},  {"kappa", 1107},   {"lamda", 1108},   {"mü", 1109},
    {"nü", 1110},      {"xi", 1120},    {"omicron", 1111}, {"pi", 1112},    {"rho", 1114},     {"sigma", 1115},
    {"tau", 1116},     {"upsilon", 1117}, {"phi", 1102}, {"chi", 1099},     {"psi", 1121},     {"omega", 1119},
};

} // namespace

int PunkteInPixel(const TCanvas& C, double Punkte)
{
    // A point is 1/72 inch, so 12 points are 16 pixels at 96 pixels per inch and 100 at 600.
    return Runde(static_cast<long double>(C.PixelsPerInch()) * static_cast<long double>(Punkte) / 72.0L);
}

float Exponentgroesse(float S)
{
    // Rounded to whole points: 12 becomes 8.
    return static_cast<float>(Runde(static_cast<long double>(S) / 1.5L));
}

void StiftRelativ(TCanvas& C, int DX, int DY)
{
    if (DX == 0 && DY == 0)
        return;
    const TPixelPunkt P = C.PenPos();
    C.MoveTo(P.X + DX, P.Y + DY);
}

// ---------------------------------------------------------------- TFolie

TFolie::TFolie(float Schriftgroesse) : Schriftgroesse(Schriftgroesse) {}

// The base foil draws nothing and leaves the pen alone, so it can stand in for a missing part, see
// OderLeer.
void TFolie::Darstellen(TCanvas&) {}

void TFolie::Versetze(int DX, int DY)
{
    // Offset and box must change together: the offset decides where the foil is drawn, the box
    // where its neighbours are placed.
    VersatzX += DX;
    VersatzY += DY;
    Box.Versetze(DX, DY);
}

void TFolie::ZeichnenBeginnen(TCanvas& C)
{
    // The offset is relative to the pen, so a foil appears wherever its container has left the
    // pen.
    StiftRelativ(C, VersatzX, VersatzY);
}

void TFolie::ZeichnenBeenden(TCanvas& C)
{
    // Only the vertical offset is taken back. The horizontal one stays in the pen position, so in
    // a plain list the next foil carries on from there.
    if (VersatzY != 0)
        StiftRelativ(C, 0, -VersatzY);
}

void TFolie::GroesseSetzen(TCanvas& C) const
{
    // Compared with the size itself, not its rounding: a foil at 6.4 points
    // sets 6 again even when the canvas already has 6.
    if (static_cast<float>(C.FontSize()) != Schriftgroesse)
        C.SetzeFontSize(Runde(Schriftgroesse));
}

void TFolie::ZentriereHorizontal(int X)
{
    // With Links 4 and Breite 10 the centre is at 9, so X = 20 shifts by 11.
    Versetze(X - Runde(Box.Links + Box.Breite / 2.0L), 0);
}

void TFolie::ZentriereVertikal(int Y)
{
    // The centre lies at (Unten - Oben) / 2. With Oben 10, Unten 4 and Y = 0 the shift is 3, which
    // leaves 7 on both sides.
    Versetze(0, Y + (Box.Oben - Box.Unten) / 2);
}

void TFolie::SetzeLinksVon(int X, int Abstand)
{
    Versetze(X - Abstand - (Box.Links + Box.Breite), 0);
}

void TFolie::SetzeRechtsVon(int X, int Abstand)
{
    Versetze(X + Abstand - Box.Links, 0);
}

void TFolie::SetzeUnter(int Y, int Abstand)
{
    // The top edge is at -Oben, so this shift brings it to Y + Abstand. A negative Abstand lets
    // the foil reach above Y, as TMarkupLeser uses for an index.
    Versetze(0, Y + Abstand + Box.Oben);
}

void TFolie::SetzeUeber(int Y, int Abstand)
{
    Versetze(0, Y - Abstand - Box.Unten);
}

void TFolie::ZentriereHorizontalZu(const TFolie& F)
{
    // This and the following methods read the other foil's box directly, so both foils must be in
    // the same coordinates.
    ZentriereHorizontal(Runde(F.Box.Links + F.Box.Breite / 2.0L));
}

void TFolie::ZentriereVertikalZu(const TFolie& F)
{
    ZentriereVertikal((F.Box.Unten - F.Box.Oben) / 2);
}

void TFolie::SetzeRechtsNeben(const TFolie& F, int Abstand)
{
    SetzeRechtsVon(F.Box.Links + F.Box.Breite, Abstand);
}

void TFolie::SetzeLinksNeben(const TFolie& F, int Abstand)
{
    SetzeLinksVon(F.Box.Links, Abstand);
}

void TFolie::SetzeUnterhalb(const TFolie& F, int Abstand)
{
    SetzeUnter(F.Box.Unten, Abstand);
}

void TFolie::SetzeOberhalb(const TFolie& F, int Abstand)
{
    // F's top edge has the coordinate -Oben, hence the sign.
    SetzeUeber(-F.Box.Oben, Abstand);
}

void TFolie::SetzeAnfangAuf(int X, int Y)
{
    Versetze(X - Box.AnfangX, Y - Box.AnfangY);
}

void TFolie::SetzeEndeAuf(int X, int Y)
{
    Versetze(X - Box.EndeX, Y - Box.EndeY);
}

// ---------------------------------------------------------------- leaves

TZeichen::TZeichen(TCanvas& C, std::uint16_t Code, float Schriftgroesse) : TFolie(Schriftgroesse), Code(Code)
{
    // The size must be set before measuring, because ZeichenBox uses the font as it stands.
    GroesseSetzen(C);
    Box = ZeichenBox(C, Code);
    // The measured cell hangs below the reference point. Raising it by 0.8 of its height puts the
    // baseline at y = 0: a cell of 20 ends with Oben 16 and Unten 4.
    Versetze(0, -Runde(0.8L * Box.Unten));
}

void TZeichen::Darstellen(TCanvas& C)
{
    ZeichnenBeginnen(C);
    // The offset already leads to the top left corner of the cell, which is where the text is put
    // out.
    const TPixelPunkt P = C.PenPos();
    GroesseSetzen(C);
    if (Code > 1000) {
        // The face belongs to the canvas and is shared by all foils, so it is put back after the
        // one Symbol character.
        const std::string Gesichert = C.FontName();
        C.SetzeFontName("Symbol");
        C.TextOut(P.X, P.Y, ZeichenText(Code));
        C.SetzeFontName(Gesichert);
    } else {
        C.TextOut(P.X, P.Y, ZeichenText(Code));
    }
    ZeichnenBeenden(C);
}

TAFolie::TAFolie(TCanvas& C, std::string Text, float Schriftgroesse) : TFolie(Schriftgroesse), Text(std::move(Text))
{
    GroesseSetzen(C);
    // The parameter Text has been moved from and hides the member, so the member is read through
    // this reference.
    const std::string& T = this->Text;
    for (size_t I = 0; I < T.size();) {
        // Whole characters are measured, not bytes: a two-byte "ü" adds its width once.
        const size_t N = ZeichenLaenge(T, I);
        const TBox G = ZeichenBox(C, T.substr(I, N));
        Box.Oben = std::max(Box.Oben, G.Oben);
        Box.Unten = std::max(Box.Unten, G.Unten);
        Box.Breite += G.Breite;
        Box.EndeX += G.EndeX;
        Box.EndeY = G.EndeY;
        I += N;
    }
    Versetze(0, -Runde(0.8L * Box.Unten));
    // Set after the shift, which would otherwise move it too. The start anchor thus lies 0.7 of
    // the font size above the baseline, the height D that Klammern and Betrag align to.
    Box.AnfangY = -Px(C, 0.7L * Schriftgroesse);
}

void TAFolie::Darstellen(TCanvas& C)
{
    ZeichnenBeginnen(C);
    const TPixelPunkt P = C.PenPos();
    GroesseSetzen(C);
    if (!Text.empty())
        C.TextOut(P.X, P.Y, Text);
    ZeichnenBeenden(C);
}

TLinie::TLinie(const TCanvas& C, int DX, int DY, float Schriftgroesse) : TFolie(Schriftgroesse), DX(DX), DY(DY)
{
    // Margin around the stroke, at least 2 pixels. Size 10 at 96 pixels per inch gives 1 + 2 = 3.
    Rand = static_cast<float>(Px(C, Schriftgroesse / 20.0L) + 2);
    const int R = static_cast<int>(Rand);
    // A line going up has the margin above and below: DY = -20 with margin 3 gives Oben 23 and
    // Unten 3. A level or falling line has it above only.
    if (DY < 0) {
        Box.Oben = R - DY;
        Box.Unten = R;
    } else {
        Box.Oben = R;
        Box.Unten = DY;
    }
    Box.Breite = std::abs(DX);
    // For a line drawn to the left the end point is the left edge of the box.
    Box.Links = DX <= 0 ? DX : 0;
    Box.Nachlauf = R;
    Box.AnfangX = 0;
    Box.AnfangY = 0;
    Box.EndeX = DX + R;
    Box.EndeY = DY;
}

void TLinie::Darstellen(TCanvas& C)
{
    ZeichnenBeginnen(C);
    const TPixelPunkt P = C.PenPos();
    C.SetzePenBreite(LinienStiftBreite(C, Schriftgroesse));
    C.LineTo(P.X + DX, P.Y + DY);
    ZeichnenBeenden(C);
}

TKlammer::TKlammer(const TCanvas& C, int Klammerhoehe, bool Oeffnend, bool Eckig, float Schriftgroesse)
    : TFolie(Schriftgroesse), Klammerhoehe(Klammerhoehe), Oeffnend(Oeffnend), Eckig(Eckig)
{
    const int A = Px(C, 0.2L * Schriftgroesse);
    // The stroke runs from the reference point up by Klammerhoehe. A is added above and below
    // because the slanted ends of a round bracket reach that far beyond the stroke.
    Box = TBox(Klammerhoehe + A, A, A, 0, 0, 0, 0, 0, Klammerhoehe);
}

namespace {
const char* KlammerText(bool Oeffnend, bool Eckig)
{
    return Eckig ? (Oeffnend ? "[" : "]") : (Oeffnend ? "(" : ")");
}
} // namespace

TKlammer::TKlammer(TCanvas& C, bool Oeffnend, bool Eckig, float Schriftgroesse)
    : TFolie(Schriftgroesse), Klammerhoehe(0), Oeffnend(Oeffnend), Eckig(Eckig), Glyphe(true)
{
    GroesseSetzen(C);
    Box = ZeichenBox(C, std::string(KlammerText(Oeffnend, Eckig)));
    // Taken before the shift, while Unten is still the whole cell height.
    Klammerhoehe = Box.Unten;
    Versetze(0, -Runde(0.8L * Box.Unten));
}

void TKlammer::Darstellen(TCanvas& C)
{
    ZeichnenBeginnen(C);
    if (Glyphe) {
        const TPixelPunkt P = C.PenPos();
        GroesseSetzen(C);
        C.TextOut(P.X, P.Y, KlammerText(Oeffnend, Eckig));
        ZeichnenBeenden(C);
        return;
    }
    // A negative A turns the arms of a closing bracket to the left; M keeps the positive length
    // for the vertical reach.
    int A = Px(C, 0.2L * Schriftgroesse);
    if (!Oeffnend)
        A = -A;
    const int M = std::abs(A);
    const int H = Klammerhoehe;
    const TPixelPunkt P = C.PenPos();
    C.SetzePenBreite(LinienStiftBreite(C, Schriftgroesse));
    const int X0 = P.X, Y0 = P.Y;
    C.Polyline({
        {X0 + A, Eckig ? Y0 : Y0 + M},
        {X0, Y0},
        {X0, Y0 - H},
        {X0 + A, Eckig ? Y0 - H : Y0 - H - M},
    });
    ZeichnenBeenden(C);
}

TWurzelZeichen::TWurzelZeichen(const TCanvas& C, int Wurzelhoehe, int Strichlaenge, int Grad, float Schriftgroesse)
    : TFolie(Schriftgroesse), Wurzelhoehe(Wurzelhoehe), Strichlaenge(Strichlaenge), Grad(Grad)
{
    const int A = Px(C, 0.3L * Schriftgroesse);
    // The hook in front of the bar takes 4 * A, just as Darstellen draws it. Both anchors lie at
    // the height of the bar, so SetzeEndeAuf places the sign by the bar's right end.
    const int B = Strichlaenge + 4 * A;
    Box = TBox(Wurzelhoehe, 0, B, 0, 0, 0, -Wurzelhoehe, B, -Wurzelhoehe);
}

void TWurzelZeichen::Darstellen(TCanvas& C)
{
    ZeichnenBeginnen(C);
    const int A = Px(C, 0.3L * Schriftgroesse);
    const TPixelPunkt P = C.PenPos();
    C.SetzePenBreite(LinienStiftBreite(C, Schriftgroesse));
    const int X0 = P.X, Y0 = P.Y, H = Wurzelhoehe;
    C.Polyline({
        {X0, Y0 - H},
        {X0 + A, Y0 - H},
        {X0 + 2 * A, Y0},
        {X0 + 4 * A, Y0 - H},
        {X0 + 4 * A + Strichlaenge, Y0 - H},
    });
    ZeichnenBeenden(C);
}

// ---------------------------------------------------------------- composites

TListenFolie::TListenFolie(float Schriftgroesse) : TFolie(Schriftgroesse)
{
}

TListenFolie::~TListenFolie()
{
    for (auto& K : Kinder)
        K.reset();
}

void TListenFolie::Darstellen(TCanvas& C)
{
    ZeichnenBeginnen(C);
    // The pen runs on from child to child, so the order in Kinder is the order on the line.
    for (auto& K : Kinder)
        K->Darstellen(C);
    ZeichnenBeenden(C);
}

void TListenFolie::BoxAufnehmen(const TBox& B)
{
    // A plain list puts its pieces side by side; TSammelFolie overrides this step to lay them over
    // each other.
    Box.Anhaengen(B);
}

void TListenFolie::Hinzufuegen(std::unique_ptr<TFolie> F)
{
    // Null is skipped, so builders can pass optional parts without a test.
    if (!F)
        return;
    // The box is taken in while the child still has the container's outer coordinates. Only then
    // is the container's offset subtracted, since drawing adds it again: with offset 5, a child at
    // 12 is stored at 7.
    BoxAufnehmen(F->Box);
    F->Versetze(-VersatzX, -VersatzY);
    Kinder.push_back(std::move(F));
}

TSammelFolie::TSammelFolie(float Schriftgroesse) : TListenFolie(Schriftgroesse)
{
}

void TSammelFolie::BoxAufnehmen(const TBox& B)
{
    Box.Vereinigen(B);
    // Kept apart from Box, because a later shift of the group changes Box, while the pen already
    // gets that shift from the offset.
    Vorschub = Box.Links + Box.Breite + Box.Nachlauf;
}

void TSammelFolie::Darstellen(TCanvas& C)
{
    ZeichnenBeginnen(C);
    for (auto& K : Kinder) {
        // Every child starts from the same point, so children are free to overlap and their order
        // does not affect their places.
        const TPixelPunkt P = C.PenPos();
        K->Darstellen(C);
        C.MoveTo(P.X, P.Y);
    }
    // Afterwards the pen moves on as if the group were a single piece of the line.
    StiftRelativ(C, Vorschub, 0);
    ZeichnenBeenden(C);
}

// ---------------------------------------------------------------- builders

namespace {

// Reads one marked-up text. Character boundaries and the ">" that closes each
// "<" are found once, in one pass each, and every group is built from byte
// offsets into the one text: copying the rest of the text for each group made
// long texts quadratic in time and memory.
class TMarkupLeser {
public:
    TMarkupLeser(TCanvas& Canvas, const std::string& Text)
        : Canvas(Canvas), Text(Text), ZeichenVor(Text.size() + 1, 0), Schliessend(Text.size(), std::string::npos)
    {
        size_t Zeichen = 0;
        size_t NaechsterAnfang = 0;
        for (size_t I = 0; I < Text.size(); ++I) {
            // Inside a character the count already includes it: "aü" gives 0, 1, 2 and, for the
            // end of the text, 2.
            ZeichenVor[I] = Zeichen;
            if (I == NaechsterAnfang) {
                ++Zeichen;
                NaechsterAnfang += ZeichenLaenge(Text, I);
            }
        }
        // The end needs an entry of its own, since Bis may equal the text's length.
        ZeichenVor[Text.size()] = Zeichen;
        // "<" and ">" are single bytes that never occur inside a longer character.
        std::vector<size_t> Offen;
        for (size_t I = 0; I < Text.size(); ++I) {
            if (Text[I] == '<') {
                // The stack pairs each ">" with the nearest "<" still open. A stray ">" is
                // ignored, and an unclosed "<" keeps npos.
                Offen.push_back(I);
            } else if (Text[I] == '>' && !Offen.empty()) {
                Schliessend[Offen.back()] = I;
                Offen.pop_back();
            }
        }
    }

    // The foil of the bytes [Von, Bis), which start and end on character
    // boundaries; Tiefe counts the groups this part lies in or follows.
    std::unique_ptr<TFolie> Folie(size_t Von, size_t Bis, float S, int Tiefe) const
    {
        // Beyond the limit the markup is shown as plain text, which bounds the recursion.
        if (Tiefe >= MaxTextFolienTiefe)
            return Schlicht(Von, Bis, S);
        const void* Stern = std::memchr(Text.data() + Von, '*', Bis - Von);
        // Only the first "*" of a part is tried. If no command follows it, the whole part stays
        // plain, as in "2*b *i<x>".
        const size_t I = Stern ? static_cast<size_t>(static_cast<const char*>(Stern) - Text.data()) : Bis;
        // At least four characters must follow the "*", the second of them "<".
        if (I == Bis || ZeichenVor[Bis] - ZeichenVor[I] < 5)
            return Schlicht(Von, Bis, S);
        // The count above includes the "*" itself: "*i<a>" has the five characters needed, "*i<>"
        // stays plain. It also keeps the accesses below inside the text.
        const size_t Befehl = I + 1;
        const size_t Auf = Befehl + ZeichenLaenge(Text, Befehl);
        if (Text[Auf] != '<')
            return Schlicht(Von, Bis, S);
        // The first ">" that brings the depth back to 0, within this part.
        const size_t J = Schliessend[Auf];
        // Null reports a group not closed within this part. Teil turns it into plain text, while
        // TextFolie hands it on to its caller.
        if (J == std::string::npos || J >= Bis)
            return nullptr;

        auto Gruppe = std::make_unique<TSammelFolie>(S);
        std::unique_ptr<TFolie> P, C, L, Rest;
        if (I > Von)
            P = Schlicht(Von, I, S);

        const std::string_view Befehlszeichen(Text.data() + Befehl, Auf - Befehl);
        if (Befehlszeichen == "i") {
            // An index is set at 0.8 of the size, its top edge 0.4 of the size above the baseline.
            C = Teil(Auf + 1, J, static_cast<float>(0.8L * S), Tiefe);
            if (P)
                C->SetzeRechtsNeben(*P, Px(Canvas, 0.2L * S));
            C->SetzeUnter(0, -Px(Canvas, 0.4L * S));
        } else if (Befehlszeichen == "u") {
            C = Teil(Auf + 1, J, S, Tiefe);
            if (P)
                C->SetzeRechtsNeben(*P, Px(Canvas, 0.3L * S));
            // The line's box has its margin on top, so even with a gap of 0 the stroke stays clear
            // of the text.
            L = std::make_unique<TLinie>(Canvas, C->Box.Breite, 0, S);
            L->ZentriereHorizontalZu(*C);
            L->SetzeUnterhalb(*C, Px(Canvas, 0.0L * S));
        }
        // Any other command shows no content.

        if (J + 1 < Bis) {
            // The rest may hold further groups and is read by the same recursion, one level deeper
            // for each group before it.
            Rest = Teil(J + 1, Bis, S, Tiefe);
            // Without a content foil the rest follows the prefix, or starts the
            // group when there is none, so the user's text still reads in order.
            if (C)
                Rest->SetzeRechtsNeben(*C, Px(Canvas, 0.3L * S));
            else if (P)
                Rest->SetzeRechtsNeben(*P, Px(Canvas, 0.3L * S));
        }

        // The first part added gives the group its start anchor and the last one its end anchor,
        // so they go in reading order.
        Gruppe->Hinzufuegen(std::move(P));
        Gruppe->Hinzufuegen(std::move(C));
        Gruppe->Hinzufuegen(std::move(L));
        Gruppe->Hinzufuegen(std::move(Rest));
        return Gruppe;
    }

private:
    TCanvas& Canvas;
    // Only a reference: the text must outlive the reader. The foils hold copies of their pieces.
    const std::string& Text;
    std::vector<size_t> ZeichenVor;  // characters that start before each byte offset
    std::vector<size_t> Schliessend; // for a "<", the offset of its ">"; npos if none

    std::unique_ptr<TFolie> Schlicht(size_t Von, size_t Bis, float S) const
    {
        return std::make_unique<TAFolie>(Canvas, Text.substr(Von, Bis - Von), S);
    }

    // The content of a group, or the rest after it; never null. Text that
    // opens a group without closing it is shown as it stands rather than
    // dropped, so a later slip in a line does not swallow what came before it.
    std::unique_ptr<TFolie> Teil(size_t Von, size_t Bis, float S, int Tiefe) const
    {
        // The only place where the depth grows, for nested groups and for groups in a row alike.
        auto F = Folie(Von, Bis, S, Tiefe + 1);
        if (!F)
            F = Schlicht(Von, Bis, S);
        return F;
    }
};

} // namespace

std::unique_ptr<TFolie> TextFolie(TCanvas& C, const std::string& Text, float S)
{
    // The result is null when the first group is never closed, as in "*u<abc". The builders below
    // accept that through OderLeer.
    return TMarkupLeser(C, Text).Folie(0, Text.size(), S, 0);
}

namespace {
// A missing child (a text that gave no foil) stands as an empty foil.
std::unique_ptr<TFolie> OderLeer(std::unique_ptr<TFolie> F, float S)
{
    return F ? std::move(F) : std::make_unique<TFolie>(S);
}
} // namespace

std::unique_ptr<TSammelFolie> Klammern(TCanvas& C, std::unique_ptr<TFolie> F, bool Eckig, float S)
{
    F = OderLeer(std::move(F), S);
    auto G = std::make_unique<TSammelFolie>(S);
    // Full height of the content, against which the font's bracket is tested.
    const int H = F->Box.Oben + F->Box.Unten;
    // Built first to learn its size. It is used only if the content is no taller and does not rise
    // above it; otherwise brackets are drawn to measure.
    auto Auf = std::make_unique<TKlammer>(C, true, Eckig, S);
    std::unique_ptr<TKlammer> K1, K2;
    // One line of text keeps the font's brackets, tight and on its baseline.
    if (H <= Auf->Box.Oben + Auf->Box.Unten && F->Box.Oben <= Auf->Box.Oben) {
        K1 = std::move(Auf);
        K2 = std::make_unique<TKlammer>(C, false, Eckig, S);
        K1->SetzeLinksNeben(*F, 0);
        K2->SetzeRechtsNeben(*F, 0);
    } else {
        K1 = std::make_unique<TKlammer>(C, H, true, Eckig, S);
        K2 = std::make_unique<TKlammer>(C, H, false, Eckig, S);
        // Centring makes the stroke cover the content exactly: Oben 30 and Unten 10 give H = 40,
        // and the stroke runs from -30 to 10.
        K1->ZentriereVertikalZu(*F);
        K1->SetzeLinksNeben(*F, Px(C, 0.2L * S));
        K2->ZentriereVertikalZu(*F);
        K2->SetzeRechtsNeben(*F, Px(C, 0.2L * S));
    }
    // The content goes in first, so the group takes its start anchor, which the alignment below
    // relies on.
    G->Hinzufuegen(std::move(F));
    G->Hinzufuegen(std::move(K1));
    G->Hinzufuegen(std::move(K2));
    const int D = Px(C, 0.7L * S);
    // Text of size S has its start anchor D above the baseline already, so it moves only sideways
    // and stays on its line.
    G->SetzeAnfangAuf(D, -D);
    G->Versetze(D, 0);
    return G;
}

std::unique_ptr<TSammelFolie> Betrag(TCanvas& C, std::unique_ptr<TFolie> F, float S)
{
    F = OderLeer(std::move(F), S);
    auto G = std::make_unique<TSammelFolie>(S);
    const int H = F->Box.Oben + F->Box.Unten;
    auto L1 = std::make_unique<TLinie>(C, 0, H, S);
    auto L2 = std::make_unique<TLinie>(C, 0, H, S);
    const int D = Px(C, 0.7L * S);
    // The content must be placed before the lines, which take their position from its box.
    F->SetzeAnfangAuf(D, -D);
    L1->ZentriereVertikalZu(*F);
    L1->SetzeLinksNeben(*F, Px(C, 0.2L * S));
    L2->ZentriereVertikalZu(*F);
    L2->SetzeRechtsNeben(*F, Px(C, 0.2L * S));
    G->Hinzufuegen(std::move(F));
    G->Hinzufuegen(std::move(L1));
    G->Hinzufuegen(std::move(L2));
    G->SetzeAnfangAuf(D, -D);
    G->Versetze(D, 0);
    return G;
}

std::unique_ptr<TSammelFolie> Bruch(TCanvas& C, std::unique_ptr<TFolie> ZaehlerFolie, std::unique_ptr<TFolie> NennerFolie)
{
    // The numerator decides the size, then the denominator; 10 applies only when both are missing.
    const float S = ZaehlerFolie ? ZaehlerFolie->Schriftgroesse : NennerFolie ? NennerFolie->Schriftgroesse : 10.0f;
    ZaehlerFolie = OderLeer(std::move(ZaehlerFolie), S);
    NennerFolie = OderLeer(std::move(NennerFolie), S);
    auto G = std::make_unique<TSammelFolie>(S);
    // The bar is as long as the wider of the two parts, and both are centred on it.
    const int W = std::max(ZaehlerFolie->Box.Breite, NennerFolie->Box.Breite);
    auto B = std::make_unique<TLinie>(C, W, 0, S);
    const int Hoehe = Px(C, 0.45L * S);
    // The bar is placed first, near the middle height of the text beside it, because the other two
    // are positioned from its box.
    B->ZentriereVertikal(-Hoehe);
    ZaehlerFolie->ZentriereHorizontalZu(*B);
    ZaehlerFolie->SetzeOberhalb(*B, Px(C, 0.1L * S));
    NennerFolie->ZentriereHorizontalZu(*B);
    NennerFolie->SetzeUnterhalb(*B, Px(C, 0.2L * S));
    G->Hinzufuegen(std::move(ZaehlerFolie));
    G->Hinzufuegen(std::move(NennerFolie));
    G->Hinzufuegen(std::move(B));
    // Replaces the anchors collected from the parts: both ends now lie at bar height, so a piece
    // attached by its anchor meets the fraction there.
    G->Box.AnfangX = 0;
    G->Box.AnfangY = -Hoehe;
    G->Box.EndeX = G->Box.Breite;
    G->Box.EndeY = -Hoehe;
    return G;
}

std::unique_ptr<TSammelFolie> Wurzel(TCanvas& C, std::unique_ptr<TFolie> Radikand, int Grad)
{
    Radikand = OderLeer(std::move(Radikand), 10.0f);
    const float S = Radikand->Schriftgroesse;
    // A copy, because the sign is fitted to the radicand before the radicand joins the group.
    const TBox R = Radikand->Box;
    auto G = std::make_unique<TSammelFolie>(S);
    const int B = Px(C, 0.1L * S);
    auto W = std::make_unique<TWurzelZeichen>(C, R.Oben + R.Unten + 3 * B, R.Breite + 3 * B, 2, S);
    // The bar ends up 3 * B above the radicand and the foot level with its lower edge. With Oben
    // 16, Unten 4 and B = 3 the sign is 29 high and reaches from -25 to 4.
    W->SetzeEndeAuf(R.EndeX + B, -R.Oben);
    W->Versetze(0, -3 * B);
    std::unique_ptr<TAFolie> I;
    // A square root carries no number. Any other degree stands in small type above the start of
    // the sign.
    if (Grad != 2) {
        I = std::make_unique<TAFolie>(C, std::to_string(Grad), Exponentgroesse(S));
        I->SetzeRechtsVon(W->Box.AnfangX, 0);
        I->SetzeUeber(W->Box.AnfangY, B);
    }
    G->Hinzufuegen(std::move(W));
    // Set once the sign is in: from then on the group is not empty, and adding the radicand leaves
    // the start anchor alone.
    G->Box.AnfangY = R.AnfangY;
    G->Hinzufuegen(std::move(Radikand));
    G->Hinzufuegen(std::move(I));
    // The hook reaches to the left of the radicand, so the whole group is moved until its left
    // edge is at 0.
    G->SetzeRechtsVon(0, 0);
    return G;
}

// ---------------------------------------------------------------- dump

namespace {
void Baum(std::ostringstream& S, const TFolie& F, int Tiefe)
{
    S << std::string(static_cast<size_t>(2 * Tiefe), ' ');
    // The derived TSammelFolie is asked before TListenFolie, since a cast to the base class would
    // succeed for it too.
    if (auto* A = dynamic_cast<const TAFolie*>(&F))
        S << "TAFolie '" << A->Text << "'";
    else if (auto* Z = dynamic_cast<const TZeichen*>(&F))
        S << "TZeichen " << Z->Code;
    else if (auto* L = dynamic_cast<const TLinie*>(&F))
        S << "TLinie " << L->DX << ',' << L->DY;
    else if (auto* K = dynamic_cast<const TKlammer*>(&F))
        S << "TKlammer " << K->Klammerhoehe << (K->Oeffnend ? " auf" : " zu") << (K->Eckig ? " eckig" : "")
          << (K->Glyphe ? " Glyphe" : "");
    else if (auto* W = dynamic_cast<const TWurzelZeichen*>(&F))
        S << "TWurzelZeichen " << W->Wurzelhoehe << ',' << W->Strichlaenge;
    else if (auto* G = dynamic_cast<const TSammelFolie*>(&F))
        S << "TSammelFolie Vorschub " << G->Vorschub;
    else if (dynamic_cast<const TListenFolie*>(&F))
        S << "TListenFolie";
    else
        S << "TFolie";
    S << ' ' << BoxText(F.Box) << " V(" << F.VersatzX << ',' << F.VersatzY
      << ") s=" << F.Schriftgroesse << '\n';
    // Children's boxes are printed as stored, relative to their container.
    if (auto* Liste = dynamic_cast<const TListenFolie*>(&F))
        for (const auto& K : Liste->Kinder)
            Baum(S, *K, Tiefe + 1);
}
} // namespace

std::string FolienBaum(const TFolie& F)
{
    std::ostringstream S;
    Baum(S, F, 0);
    return S.str();
}

std::uint16_t GriechischerCode(const std::string& Name)
{
    for (const auto& G : GriechischeNamen)
        if (Name == G.Name)
            return G.Code;
    // 0 is not a code in the table, so callers can use the result as a test for a Greek name. The
    // spelling must match exactly.
    return 0;
}

std::string GriechischerName(std::uint16_t Code)
{
    for (const TGriechisch& G : GriechischeNamen)
        if (G.Code == Code)
            return G.Name;
    // A code outside the table gives an empty name.
    return {};
}
