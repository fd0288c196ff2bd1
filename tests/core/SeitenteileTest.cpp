// Several exercises on one page: each one's texts, figure, labels and frames
// stay inside its part of the page, and the figure is drawn smaller (with its
// scale stated) only where its true size does not fit.
#include "platform/Anbindung.h"
#include "platform/Ausschnitt.h"
#include "tests/core/DreieckeUmgebung.h"
#include "triangles/Blattseite.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The printable part of an A4 page at 600 pixels per inch, with characters
// about as wide and tall as ten-point text there; every drawing call's extent
// is kept with the exercise being drawn.
class TSeitenCanvas : public TTestCanvas {
public:
    TSeitenCanvas() : TTestCanvas(4252, 6307, 600)
    {
        ZeichenBreite = 40;
        ZellenHoehe = 80;
    }
    struct TSpur {
        int Aufgabe;
        std::string Was;
        int Links, Oben, Rechts, Unten;
    };
    std::vector<TSpur> Spuren;
    int Aufgabe = 0;
    std::vector<std::string> Texte;

    void LineTo(int X, int Y) override
    {
        const TPixelPunkt P = PenPos();
        Merke("LineTo", std::min(P.X, X), std::min(P.Y, Y), std::max(P.X, X), std::max(P.Y, Y));
        TTestCanvas::LineTo(X, Y);
    }
    void Polyline(const std::vector<TPixelPunkt>& Punkte) override
    {
        for (const TPixelPunkt& P : Punkte)
            Merke("Polyline", P.X, P.Y, P.X, P.Y);
        TTestCanvas::Polyline(Punkte);
    }
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) override
    {
        // The part of the ellipse drawn: counter-clockwise from the ray to (X3, Y3) to the ray to (X4, Y4).
        const double MX = (X1 + X2) / 2.0, MY = (Y1 + Y2) / 2.0, RX = std::abs(X2 - X1) / 2.0,
                     RY = std::abs(Y2 - Y1) / 2.0;
        const double Von = std::atan2(MY - Y3, X3 - MX);
        double Bis = std::atan2(MY - Y4, X4 - MX);
        if (Bis <= Von)
            Bis += 2 * M_PI;
        int L = INT_MAX, O = INT_MAX, R = INT_MIN, U = INT_MIN;
        for (int I = 0; I <= 64; ++I) {
            const double W = Von + (Bis - Von) * I / 64;
            const int X = static_cast<int>(std::lround(MX + RX * std::cos(W)));
            const int Y = static_cast<int>(std::lround(MY - RY * std::sin(W)));
            L = std::min(L, X), O = std::min(O, Y), R = std::max(R, X), U = std::max(U, Y);
        }
        Merke("Arc", L, O, R, U);
        TTestCanvas::Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    }
    void TextOut(int X, int Y, const std::string& Text) override
    {
        Merke("'" + Text + "'", X, Y, X + TextWidth(Text), Y + TextHeight());
        Texte.push_back(Text);
        TTestCanvas::TextOut(X, Y, Text);
    }

private:
    void Merke(const std::string& Was, int L, int O, int R, int U) { Spuren.push_back({Aufgabe, Was, L, O, R, U}); }
};

struct TTeilFall {
    const char* Name;
    int ProSeite;
};

class MehrereJeSeite : public DreieckeUmgebung, public ::testing::WithParamInterface<TTeilFall> {
protected:
    void SetUp() override { SetzeDezimalTrennzeichen(","); }
};

// Every exercise of the catalogue, page after page.
TEST_P(MehrereJeSeite, JedeAufgabeBleibtInIhremTeil)
{
    const TTeilFall& F = GetParam();
    const std::vector<TAufgabenWahl> Alle = AlleAufgaben();
    for (std::size_t Erste = 0; Erste < Alle.size(); Erste += static_cast<std::size_t>(F.ProSeite)) {
        TSeitenCanvas Seite;
        const std::vector<TSeitenteil> Teile = Seitenteile(Seite, F.ProSeite);
        ASSERT_EQ(Teile.size(), static_cast<std::size_t>(F.ProSeite));
        std::vector<TAufgabenWahl> Hier;
        for (std::size_t K = 0; K < Teile.size() && Erste + K < Alle.size(); ++K) {
            const TAufgabenWahl& A = Alle[Erste + K];
            Hier.push_back(A);
            Zeichne(A.Typ, A.Nr);
            Seite.Aufgabe = static_cast<int>(K);
            const TSeitenteil& T = Teile[K];
            TAusschnitt Teil(Seite, T.Links, T.Oben, T.Breite, T.Hoehe);
            Aufgabe.DruckeTeilblatt(Teil, "Blatt " + std::to_string(K + 1) + ": "
                                              + std::string(Katalog[static_cast<std::size_t>(A.Typ)].Name));
        }
        EXPECT_EQ(std::count(Seite.Protokoll.begin(), Seite.Protokoll.end(), "NeueSeite"), 0);
        std::vector<int> Figurlinien(Hier.size());
        for (const auto& S : Seite.Spuren) {
            const TSeitenteil& T = Teile[static_cast<std::size_t>(S.Aufgabe)];
            const TAufgabenWahl& A = Hier[static_cast<std::size_t>(S.Aufgabe)];
            EXPECT_TRUE(S.Links >= T.Links && S.Rechts <= T.Links + T.Breite && S.Oben >= T.Oben
                        && S.Unten <= T.Oben + T.Hoehe)
                << "type " << A.Typ + 1 << " example " << A.Nr << ": " << S.Was << " at " << S.Links << "," << S.Oben
                << "-" << S.Rechts << "," << S.Unten << " outside " << T.Links << "," << T.Oben << "-"
                << T.Links + T.Breite << "," << T.Oben + T.Hoehe;
            if (S.Was == "LineTo")
                ++Figurlinien[static_cast<std::size_t>(S.Aufgabe)];
        }
        for (std::size_t K = 0; K < Hier.size(); ++K) {
            EXPECT_GE(Figurlinien[K], 3) << "the figure of type " << Hier[K].Typ + 1 << " example " << Hier[K].Nr;
            // The title stands on the page (a long one broken in two).
            const std::string Anfang = "Blatt " + std::to_string(K + 1) + ":";
            EXPECT_TRUE(std::any_of(Seite.Texte.begin(), Seite.Texte.end(),
                                    [&](const std::string& T) { return T.rfind(Anfang, 0) == 0; }))
                << Anfang;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seiten, MehrereJeSeite,
                         ::testing::Values(TTeilFall{"Zwei", 2}, TTeilFall{"Vier", 4}, TTeilFall{"Eine", 1}),
                         [](const ::testing::TestParamInfo<TTeilFall>& I) { return std::string(I.param.Name); });

// The figure keeps its true size where it fits (no scale written) and is
// drawn 1 : n with "Maßstab 1 : n" where it does not.
TEST_F(MehrereJeSeite, MassstabNurWoDieFigurNichtPasst)
{
    struct TFall {
        int ProSeite;
        TAufgabenWahl A;
        bool Verkleinert;
    } Faelle[] = {
        {1, {0, 1}, false}, // ten centimetres wide, on a whole page
        {4, {0, 1}, true},  // the same in a quarter
        {2, {3, 1}, false}, // a small triangle in a half
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(std::to_string(F.ProSeite) + " per page, type " + std::to_string(F.A.Typ + 1));
        Zeichne(F.A.Typ, F.A.Nr);
        TSeitenCanvas Seite;
        const TSeitenteil T = Seitenteile(Seite, F.ProSeite).front();
        TAusschnitt Teil(Seite, T.Links, T.Oben, T.Breite, T.Hoehe);
        Aufgabe.DruckeTeilblatt(Teil, "Blatt 1");
        const bool Massstab = std::any_of(Seite.Texte.begin(), Seite.Texte.end(), [](const std::string& S) {
            return S.find("Maßstab 1 : ") != std::string::npos;
        });
        EXPECT_EQ(Massstab, F.Verkleinert);
    }
}

} // namespace
