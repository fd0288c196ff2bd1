#include "web/WebCanvas.h"

#include "platform/Symbolschrift.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// The element of number N and its context, read often by the label search.
EM_JS(void, WebFuellen, (int N, int X, int Y, int B, int H, int Weiss), {
    const K = Module.Kontext(N);
    K.fillStyle = Weiss ? '#ffffff' : '#000000';
    K.fillRect(X, Y, B, H);
});

// Squares (x, y, size) as one path: integer rectangles are filled without smoothing.
EM_JS(void, WebQuadrate, (int N, const int* Q, int Anzahl), {
    const K = Module.Kontext(N);
    const D = HEAP32.subarray(Q >> 2, (Q >> 2) + Anzahl * 3);
    K.fillStyle = '#000000';
    K.beginPath();
    for (let I = 0; I < D.length; I += 3)
        K.rect(D[I], D[I + 1], D[I + 2], D[I + 2]);
    K.fill();
});

// A smoothed polyline of Anzahl points (x, y pairs) in width B, round caps and joins as Qt's pen.
EM_JS(void, WebZug, (int N, const double* P, int Anzahl, int B), {
    const K = Module.Kontext(N);
    const D = HEAPF64.subarray(P >> 3, (P >> 3) + Anzahl * 2);
    K.save();
    K.strokeStyle = '#000000';
    K.lineWidth = B;
    K.lineCap = 'round';
    K.lineJoin = 'round';
    K.beginPath();
    K.moveTo(D[0], D[1]);
    for (let I = 2; I < D.length; I += 2)
        K.lineTo(D[I], D[I + 1]);
    K.stroke();
    K.restore();
});

// A smoothed arc of the ellipse around (X, Y) from parameter Von over Weite
// (radians, counter-clockwise as seen on screen), in width B.
EM_JS(void, WebBogen, (int N, double X, double Y, double RX, double RY, double Von, double Weite, int B), {
    const K = Module.Kontext(N);
    K.save();
    K.strokeStyle = '#000000';
    K.lineWidth = B;
    K.lineCap = 'round';
    K.beginPath();
    K.ellipse(X, Y, RX, RY, 0, -Von, -(Von + Weite), true);
    K.stroke();
    K.restore();
});

// Text with the top-left corner of its cell at (X, Y) and its baseline Oberlaenge below.
EM_JS(void, WebText, (int N, int X, int Y, int Oberlaenge, const char* Schrift, const char* Text, int Farbe,
                      int Glatt, int Unterstrichen, int Breite, int Hoehe), {
    Module.Text(N, X, Y, Oberlaenge, UTF8ToString(Schrift), UTF8ToString(Text), Farbe, !!Glatt, !!Unterstrichen,
                Breite, Hoehe);
});

EM_JS(int, WebBreite, (const char* Schrift, const char* Text), {
    return Module.Textbreite(UTF8ToString(Schrift), UTF8ToString(Text));
});

// A new page of paper N, as large as the last one.
EM_JS(void, WebNeueSeite, (int N), { Module.NeueSeite(N); });

// Sets the backing store of element N to B x H device pixels.
EM_JS(void, WebGroesse, (int N, int B, int H), { Module.Groesse(N, B, H); });

// The element's pixels in the rectangle (X, Y, B, H) as RGBA words into the
// rows of Ziel, Zeile words apart; Ziel points at the rectangle's first pixel.
EM_JS(void, WebPixel, (int N, std::uint32_t* Ziel, int Zeile, int X, int Y, int B, int H), {
    const Daten = Module.Kontext(N).getImageData(X, Y, B, H).data;
    for (let R = 0; R < H; R++)
        HEAPU8.set(Daten.subarray(R * B * 4, (R + 1) * B * 4), Ziel + R * Zeile * 4);
});

TWebCanvas::TWebCanvas(int Nummer, bool Papier) : Nummer(Nummer), Papier(Papier) {}

void TWebCanvas::NeueSeite()
{
    if (Papier) {
        WebNeueSeite(Nummer);
        KopieGueltig = false;
    }
}

void TWebCanvas::SetzeGroesse(int Breite, int Hoehe, int NeueAufloesung, int NeueSchriftaufloesung)
{
    BreiteWert = std::max(Breite, 0);
    HoeheWert = std::max(Hoehe, 0);
    KopieGueltig = false;
    WebGroesse(Nummer, BreiteWert, HoeheWert);
    const int Schriftaufloesung = NeueSchriftaufloesung > 0 ? NeueSchriftaufloesung : NeueAufloesung;
    if (Schriftaufloesung != SchriftPPI)
        Breiten.clear();
    PPI = NeueAufloesung;
    SchriftPPI = Schriftaufloesung;
    FuelleWeiss(0, 0, BreiteWert, HoeheWert);
}

std::string TWebCanvas::Schrift() const
{
    // Qt sizes a font of N points at N * dpi / 72 pixels, fractions kept.
    char Groessentext[32];
    std::snprintf(Groessentext, sizeof Groessentext, "%.3fpx", std::max(Groesse, 1) * SchriftPPI / 72.0);
    std::string S;
    if (Stil & fsKursiv)
        S += "italic ";
    if (Stil & fsFett)
        S += "bold ";
    // "Symbol" keeps the real face; its letters are drawn as Greek ones.
    const std::string Familie = Name == "Symbol" || Name.empty() ? "Liberation Sans" : Name;
    return S + Groessentext + " '" + Familie + "', 'Liberation Sans'";
}

std::string TWebCanvas::Anzeigetext(const std::string& Text) const
{
    return Symbol ? SymbolText(Text) : Text;
}

void TWebCanvas::SetzeFontName(const std::string& N)
{
    Symbol = N == "Symbol";
    if (!Symbol)
        Name = N;
}

const TWebCanvas::TMetrik& TWebCanvas::Metrik()
{
    // Liberation Sans: ascent 1854 and descent 434 of 2048 units, each
    // rounded to whole pixels, as Qt's metrics of the same face give them.
    const double Pixel = std::max(Groesse, 1) * SchriftPPI / 72.0;
    const int Oben = static_cast<int>(std::lround(Pixel * 1854 / 2048));
    const int Unten = static_cast<int>(std::lround(Pixel * 434 / 2048));
    Gemessen = {Oben, Oben + Unten};
    return Gemessen;
}

int TWebCanvas::TextHeight()
{
    return Metrik().Hoehe;
}

int TWebCanvas::TextWidth(const std::string& Text)
{
    auto& Tabelle = Breiten[Schrift() + (Symbol ? "/S" : "")];
    if (auto I = Tabelle.find(Text); I != Tabelle.end())
        return I->second;
    // Labels and values of many exercises would otherwise pile up.
    if (Tabelle.size() > 4000)
        Tabelle.clear();
    const int B = WebBreite(Schrift().c_str(), Anzeigetext(Text).c_str());
    Tabelle.emplace(Text, B);
    return B;
}

void TWebCanvas::Nachlesen(int X, int Y, int B, int H)
{
    if (!KopieGueltig)
        return;
    const int L = std::max(X, 0), O = std::max(Y, 0);
    const int R = std::min(X + B, BreiteWert), U = std::min(Y + H, HoeheWert);
    if (R > L && U > O)
        WebPixel(Nummer, Kopie.data() + static_cast<std::ptrdiff_t>(O) * BreiteWert + L, BreiteWert, L, O, R - L, U - O);
}

void TWebCanvas::TextOut(int X, int Y, const std::string& Text)
{
    const TMetrik& M = Metrik();
    const int B = TextWidth(Text);
    WebText(Nummer, X, Y, M.Oberlaenge, Schrift().c_str(), Anzeigetext(Text).c_str(), static_cast<int>(Farbe),
            Glatt, (Stil & fsUnterstrichen) != 0, B, M.Hoehe);
    // The copy for reading takes over what the browser drew, around the cell.
    Nachlesen(X - 4, Y - 4, B + 8, M.Hoehe + 8);
    Stift = {X + B, Y};
}

int TWebCanvas::Linienbreite() const
{
    // The thinnest line is one pixel of the screen, not of the device.
    return StiftBreite <= 1 ? std::max(1, static_cast<int>(std::lround(SchriftPPI / 96.0))) : StiftBreite;
}

void TWebCanvas::Setze(int X, int Y)
{
    const int W = Linienbreite();
    const int L = X - (W - 1) / 2, O = Y - (W - 1) / 2;
    if (!LinienGlatt)
        Quadrate.insert(Quadrate.end(), {L, O, W});
    if (KopieGueltig)
        Faerben(L, O, L + W, O + W, Schwarz);
}

void TWebCanvas::Faerben(int Links, int Oben, int Rechts, int Unten, std::uint32_t Wort)
{
    Links = std::max(Links, 0);
    Oben = std::max(Oben, 0);
    Rechts = std::min(Rechts, BreiteWert);
    Unten = std::min(Unten, HoeheWert);
    for (int Y = Oben; Y < Unten; ++Y)
        std::fill_n(Kopie.begin() + static_cast<std::ptrdiff_t>(Y) * BreiteWert + Links, std::max(Rechts - Links, 0),
                    Wort);
}

void TWebCanvas::Punkte(TPixelPunkt A, TPixelPunkt B)
{
    // Bresenham, both ends included, as an aliased line of Qt's.
    int X = A.X, Y = A.Y;
    const int DX = std::abs(B.X - A.X), DY = -std::abs(B.Y - A.Y);
    const int SX = A.X < B.X ? 1 : -1, SY = A.Y < B.Y ? 1 : -1;
    int Fehler = DX + DY;
    for (;;) {
        Setze(X, Y);
        if (X == B.X && Y == B.Y)
            break;
        const int E2 = 2 * Fehler;
        if (E2 >= DY) {
            Fehler += DY;
            X += SX;
        }
        if (E2 <= DX) {
            Fehler += DX;
            Y += SY;
        }
    }
}

void TWebCanvas::Zeichnen()
{
    if (Quadrate.empty())
        return;
    WebQuadrate(Nummer, Quadrate.data(), static_cast<int>(Quadrate.size() / 3));
    Quadrate.clear();
}

void TWebCanvas::Ziehe(const std::vector<TPixelPunkt>& P)
{
    // An odd width through pixel centres keeps upright and level lines on whole pixels.
    const int W = Linienbreite();
    const double V = W % 2 == 1 ? 0.5 : 0.0;
    std::vector<double> Zug;
    Zug.reserve(2 * std::max<std::size_t>(P.size(), 2));
    for (const TPixelPunkt& Q : P)
        Zug.insert(Zug.end(), {Q.X + V, Q.Y + V});
    if (P.size() == 1) // a dot
        Zug.insert(Zug.end(), {P[0].X + V, P[0].Y + V});
    WebZug(Nummer, Zug.data(), static_cast<int>(Zug.size() / 2), W);
}

void TWebCanvas::LineTo(int X, int Y)
{
    Punkte(Stift, {X, Y});
    if (LinienGlatt)
        Ziehe({Stift, {X, Y}});
    Zeichnen();
    Stift = {X, Y};
}

void TWebCanvas::Polyline(const std::vector<TPixelPunkt>& P)
{
    if (P.size() == 1)
        Setze(P[0].X, P[0].Y);
    for (std::size_t I = 1; I < P.size(); ++I)
        Punkte(P[I - 1], P[I]);
    if (LinienGlatt && !P.empty())
        Ziehe(P);
    Zeichnen();
}

void TWebCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    if (X2 < X1)
        std::swap(X1, X2);
    if (Y2 < Y1)
        std::swap(Y1, Y2);
    // The rectangle's right and bottom edges lie outside the ellipse, as in Qt.
    const double CX = (X1 + X2 - 1) / 2.0, CY = (Y1 + Y2 - 1) / 2.0;
    const double RX = (X2 - X1 - 1) / 2.0, RY = (Y2 - Y1 - 1) / 2.0;
    if (RX <= 0 || RY <= 0)
        return;
    // Counter-clockwise as seen on screen, the rays taken as parameters of the ellipse.
    const auto Winkel = [&](int X, int Y) { return std::atan2(-(Y - CY) / RY, (X - CX) / RX); };
    const double Start = Winkel(X3, Y3);
    double Spanne = Winkel(X4, Y4) - Start;
    while (Spanne <= 0)
        Spanne += 2 * std::numbers::pi; // equal rays: the full ellipse
    while (Spanne > 2 * std::numbers::pi)
        Spanne -= 2 * std::numbers::pi;
    const int Schritte = std::max(8, static_cast<int>(std::ceil(Spanne * std::max(RX, RY))));
    TPixelPunkt Vorher{};
    for (int I = 0; I <= Schritte; ++I) {
        const double T = Start + Spanne * I / Schritte;
        const TPixelPunkt P{static_cast<int>(std::lround(CX + RX * std::cos(T))),
                            static_cast<int>(std::lround(CY - RY * std::sin(T)))};
        if (I == 0)
            Setze(P.X, P.Y);
        else if (!(P == Vorher))
            Punkte(Vorher, P);
        Vorher = P;
    }
    if (LinienGlatt) {
        const int W = Linienbreite();
        const double V = W % 2 == 1 ? 0.5 : 0.0;
        WebBogen(Nummer, CX + V, CY + V, RX, RY, Start, Spanne, W);
    }
    Zeichnen();
}

void TWebCanvas::FuelleWeiss(int Links, int Oben, int Rechts, int Unten)
{
    if (Rechts <= Links || Unten <= Oben)
        return;
    WebFuellen(Nummer, Links, Oben, Rechts - Links, Unten - Oben, 1);
    if (KopieGueltig)
        Faerben(Links, Oben, Rechts, Unten, Weiss);
}

bool TWebCanvas::PixelSicht(TPixelSicht& S) const
{
    if (BreiteWert <= 0 || HoeheWert <= 0)
        return false;
    if (!KopieGueltig) {
        // Read once; from then on every drawing call keeps the copy.
        Kopie.resize(static_cast<std::size_t>(BreiteWert) * static_cast<std::size_t>(HoeheWert));
        WebPixel(Nummer, Kopie.data(), BreiteWert, 0, 0, BreiteWert, HoeheWert);
        KopieGueltig = true;
    }
    // Bytes R, G, B, A: the word is 0xAABBGGRR, TFarbe's order; alpha plays no part.
    S = {Kopie.data(), BreiteWert, BreiteWert, HoeheWert, 0x00FFFFFFu};
    return true;
}

TFarbe TWebCanvas::Pixel(int X, int Y) const
{
    TPixelSicht S;
    if (X < 0 || Y < 0 || X >= BreiteWert || Y >= HoeheWert || !PixelSicht(S))
        return clAusserhalb;
    return S.Erste[static_cast<std::ptrdiff_t>(Y) * S.Zeilenabstand + X] & 0x00FFFFFFu;
}
