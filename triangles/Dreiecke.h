#pragma once
// Triangles of an exercise: their sides, angle arcs and labels, the given
// quantities, and the theorem applications they offer for a clicked quantity.

#include "output/Grafik.h"
#include "triangles/Formeln.h"
#include "triangles/Groessen.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class TDreieck {
public:
    // Any quantity may be null. Whether the triangle is right-angled at C is
    // decided here, once, from the value of gamma.
    TDreieck(TPunkt A, TPunkt B, TPunkt C, PGroesse a, PGroesse b, PGroesse c, PGroesse alpha,
             PGroesse beta, PGroesse gamma);
    virtual ~TDreieck() = default;
    TDreieck(const TDreieck&) = delete;
    TDreieck& operator=(const TDreieck&) = delete;

    TPunkt PunktA, PunktB, PunktC;
    // 0 = a (BC), 1 = b (AC), 2 = c (AB), 3 = alpha at A, 4 = beta at B, 5 = gamma at C.
    std::array<PGroesse, 6> Stuecke;
    // The side (1 = a, 2 = b, 3 = c) that is an altitude, drawn thinner; 0 for none.
    int Hoehenseite = 0;

    // The theorem applications: the triangle's own, then those added with
    // NeueFormel, in that order. Built on first use: a drawing needs none.
    const std::vector<PFormel>& FormelListe() const;

    // Each writes through the drawing context it is handed.
    virtual void Zeichne(TAusgabe& K);
    virtual void Beschrifte(TAusgabe& K);
    virtual void SchreibeGegeben(TAusgabe& K);
    // Adds to Angebote the applications for the unknown quantity under the
    // figure pixel; true if Angebote then holds any.
    virtual bool Anklicken(int X, int Y, std::vector<PFormel>& Angebote);

    // I = 1, 2, 3: side a, b, c, and the angle at A, B, C.
    void ZeichneSeite(TAusgabe& K, int I);
    void ZeichneWinkel(TAusgabe& K, int I);
    // Adds the application Bauer(Argumente...) after the others, unless it is
    // null; it is built with them.
    template <class... A>
    void NeueFormel(PFormel (*Bauer)(A...), std::type_identity_t<A>... Argumente)
    {
        NeuerBauplan([=] { return Bauer(Argumente...); });
    }
    // Adds every applicable application that yields G.
    void BaueMenue(const PGroesse& G, std::vector<PFormel>& Angebote);

protected:
    // Appends the triangle's own applications to Liste.
    virtual void BaueFormeln(std::vector<PFormel>& Liste) const;
    // Taken from gamma when the triangle is made, not when its theorems are.
    const bool Rechtwinklig;

private:
    void NeuerBauplan(std::function<PFormel()> Bauplan);

    std::vector<std::function<PFormel()>> Zusaetze;
    mutable std::optional<std::vector<PFormel>> Formeln;
};

// A right triangle with its altitude from C; F is the foot on AB.
class TDreieckMitHoehe : public TDreieck {
public:
    // h, p, q, delta and epsilon must not be null.
    TDreieckMitHoehe(TPunkt A, TPunkt B, TPunkt C, PGroesse a, PGroesse b, PGroesse c, PGroesse alpha,
                     PGroesse beta, PGroesse gamma, PGroesse h, PGroesse p, PGroesse q, PGroesse delta,
                     PGroesse epsilon);

    TPunkt Fusspunkt;
    PGroesse Hoehe;
    PGroesse AbschnittP; // F to B
    PGroesse AbschnittQ; // A to F
    PGroesse TeilwinkelDelta;
    PGroesse TeilwinkelEpsilon;
    PGroesse RechterWinkel1;
    PGroesse RechterWinkel2;
    std::unique_ptr<TDreieck> Teildreieck1; // B, C, F
    std::unique_ptr<TDreieck> Teildreieck2; // C, A, F

    void Zeichne(TAusgabe& K) override;
    void Beschrifte(TAusgabe& K) override;
    void SchreibeGegeben(TAusgabe& K) override;
    bool Anklicken(int X, int Y, std::vector<PFormel>& Angebote) override;

protected:
    void BaueFormeln(std::vector<PFormel>& Liste) const override;
};

// The triangles of an exercise; owns them.
class TDreiecke {
public:
    // Frees the triangles in order; the scale is 1 again.
    void Clear();
    void Add(std::unique_ptr<TDreieck> D);
    int Count() const { return static_cast<int>(Liste.size()); }
    TDreieck& operator[](int I) const { return *Liste[I]; }

    // The figure is drawn at the scale 1 : Teiler; from 2 on the scale is
    // written under it.
    int Teiler = 1;

    // The corners' letters, as the exercise names them.
    struct TEckname {
        TPunkt Punkt;
        std::string Name;
    };
    std::vector<TEckname> Ecknamen;

    // Sides, arcs and dimension lines, each line once; the labels' anchors
    // are kept in K for their plan.
    void ZeichneAlle(TAusgabe& K);
    // Every label once and the corners' letters, at the places planned for
    // the names (planned first when K has no plan yet).
    void BeschrifteAlle(TAusgabe& K);
    // The label foil of a quantity, built on a canvas.
    using TMarkenBauer = std::function<std::unique_ptr<TFolie>(TCanvas&, const TGroesse&)>;
    // Plans K's labels for the boxes of the foils Bauer builds (the corners'
    // letters as names) on MarkenCanvas(K), up to three points smaller
    // (K.Markenkleiner) where a label finds no free place at the usual size,
    // and draws the dimension lines with the gaps their labels stand in.
    void PlaneMarken(TAusgabe& K, const TMarkenBauer& Bauer);
    // The same for the names alone, as the screen shows them.
    void PlaneMarken(TAusgabe& K);
    // The corners' letters at their planned places, black.
    void SchreibeEcknamen(TAusgabe& K);
    void SchreibeGegebenAlle(TAusgabe& K);
    // Asks every triangle, in order; true if any offers something.
    bool AnklickenAlle(int X, int Y, std::vector<PFormel>& Angebote);

    // Every quantity once, in triangle order (right-angle marks too).
    std::vector<PGroesse> Groessen() const;

    // The smallest upright rectangle around every corner, in world units
    // (Oben the largest y); all zero without triangles.
    struct TUmriss {
        long double Links = 0, Rechts = 0, Unten = 0, Oben = 0;
    };
    TUmriss Umriss() const;

private:
    // "Maßstab 1 : n" centred under the figure.
    void SchreibeMassstab(TAusgabe& K);

    std::vector<std::unique_ptr<TDreieck>> Liste;
};
