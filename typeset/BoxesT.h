#pragma once
// Boxes: the metrics of a laid-out piece, in device pixels relative to its
// reference point on the baseline (x to the right, y downward).
//
//   Oben      extent above the reference point (top edge at y = -Oben)
//   Unten     extent below it (bottom edge at y = +Unten)
//   Breite    width; the left edge lies at x = Links, the right one at Links + Breite
//   Links     x of the left edge
//   Nachlauf  gap from the right edge to the advance point, where the pen
//             stands afterwards: x = Links + Breite + Nachlauf
//   AnfangX/Y start anchor, EndeX/Y end anchor: where builders attach pieces
//
// A box is empty when Oben + Unten + Breite = 0 (the sum, not each field).

#include <cstdint>
#include <string>

class TCanvas;

class TBox {
public:
    int Oben = 0;
    int Unten = 0;
    int Breite = 0;
    int Links = 0;
    int Nachlauf = 0;
    int AnfangX = 0;
    int AnfangY = 0;
    int EndeX = 0;
    int EndeY = 0;

    TBox(int Oben = 0, int Unten = 0, int Breite = 0, int Links = 0, int Nachlauf = 0, int AnfangX = 0,
         int AnfangY = 0, int EndeX = 0, int EndeY = 0);
    TBox(const TBox&) = default;
    TBox& operator=(const TBox&) = default;
    virtual ~TBox() = default;

    // DX to the right, DY downward.
    virtual void Versetze(int DX, int DY);
    // B to the right of this box, as the next piece of a line: B's reference
    // point lies on this box's advance point.
    void Anhaengen(const TBox& B);
    // B over this box, both in the same coordinates, as in a free collection.
    void Vereinigen(const TBox& B);
    bool Leer() const;

    friend bool operator==(const TBox& A, const TBox& B)
    {
        return A.Oben == B.Oben && A.Unten == B.Unten && A.Breite == B.Breite && A.Links == B.Links &&
               A.Nachlauf == B.Nachlauf && A.AnfangX == B.AnfangX && A.AnfangY == B.AnfangY &&
               A.EndeX == B.EndeX && A.EndeY == B.EndeY;
    }
};

// "(Oben+Unten)xBreite @Links+Nachlauf A(x,y) E(x,y)", for test messages and dumps.
std::string BoxText(const TBox& B);

// The text of a character code for the canvas, UTF-8: codes up to 1000 are
// the Unicode (Latin-1 up to 255) character of that number; above 1000 the
// byte Code - 1000 of the Symbol encoding, as the Latin-1 character of that
// byte, which the canvas maps while its face is "Symbol".
std::string ZeichenText(std::uint16_t Code);

// The cell of one character on the canvas: Oben 0, Unten = cell height,
// Breite = width, end anchor (width, 0). Codes above 1000 are measured in the
// face "Symbol"; the face name is restored afterwards.
TBox ZeichenBox(TCanvas& Canvas, std::uint16_t Code);
// The same for one character given as UTF-8, in the current face.
TBox ZeichenBox(TCanvas& Canvas, const std::string& Zeichen);
