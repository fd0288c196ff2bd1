/*
 * Builds the parts an exercise generator needs: quantities with arc radii and label places, and a
 * sketch fitted to the given values. Figur is the centre: it settles the given values, turns them
 * into conditions, fits the sketch and places the result in the picture. Verschiebe then carries
 * fixed labels along, and Ersetze installs the finished triangle. Quantities are shared pointers,
 * so changes made here show in each triangle that holds them.
 */
#include "triangles/Beispielbau.h"

#include "platform/Runden.h"

#include <algorithm>
#include <cmath>

PGroesse Neu(const std::string& Name)
{
    return std::make_shared<TGroesse>(Name);
}

PGroesse MitRadius(const std::string& Name, long double Radius)
{
    auto G = Neu(Name);
    G->Bogenradius = Radius;
    return G;
}

PGroesse MitMarke(const std::string& Name, long double X, long double Y)
{
    auto G = Neu(Name);
    G->AutoPlatz = false;
    G->MarkeX = X;
    G->MarkeY = Y;
    return G;
}

PGroesse RechterWinkel()
{
    auto G = MitRadius(".", 0.8L);
    G->SetzeWert(90);
    return G;
}

void Ersetze(TDreiecke& Dreiecke, std::unique_ptr<TDreieck> D, int Teiler)
{
    Dreiecke.Clear();
    Dreiecke.Add(std::move(D));
    Dreiecke.Teiler = Teiler;
}

long double Gerundet(long double Wert, int Stellen)
{
    // 7.3456 to 2 places becomes 734.56, then 735, then 735 / 100. Dividing whole numbers last
    // gives the same value as the constant 7.35L.
    const long double Faktor = std::pow(10.0L, Stellen);
    return static_cast<long double>(Runde(Wert * Faktor)) / Faktor;
}

void TFigur::Verschiebe(const PGroesse& G, int I, int J) const
{
    const TPunkt M = Uebertrage({G->MarkeX, G->MarkeY}, Skizze[I], Skizze[J], Zeichnung.Punkte[I],
                                Zeichnung.Punkte[J]);
    G->MarkeX = M.X;
    G->MarkeY = M.Y;
}

TFigur Figur(TSkizze S, const std::vector<TPunkt>& Ecken, const std::vector<TRolle>& Rollen,
             const TVorgabe& Vorgabe, long double UntenFrei)
{
    TFigur F;
    F.Skizze = S.Aufbau(S.Start);
    // Overwrites only the first points, so a foot that Aufbau appended stays. Ecken must not be
    // longer than the list Aufbau returns.
    std::copy(Ecken.begin(), Ecken.end(), F.Skizze.begin());
    F.Zeichnung.Punkte = F.Skizze;
    // Replaced only after F.Skizze is taken, because the fixed labels are placed for the sketch's
    // own points.
    if (!Vorgabe.Gestalt.empty())
        S.Start = Vorgabe.Gestalt;
    const std::vector<TPunkt> Gestalt = S.Aufbau(S.Start);
    std::vector<TBedingung> Bedingungen;
    for (const TRolle& R : Rollen) {
        if (!R.G || !R.G->Gegeben)
            continue;
        // A shape without Werte supplies the given values itself. With Werte it only serves as the
        // start of the fit.
        if (Vorgabe.Werte.empty() && !Vorgabe.Gestalt.empty())
            R.G->SetzeGegeben(Gerundet(Miss(Gestalt, R.Mass), Vorgabe.Stellen));
        for (const auto& [Name, Wert] : Vorgabe.Werte)
            if (Name == R.G->Name)
                R.G->SetzeGegeben(Wert);
        Bedingungen.push_back({R.Mass, R.G->Wert});
    }
    if (Bedingungen.empty())
        return F;
    const auto Wahr = Anpassen(S, Bedingungen);
    if (!Wahr)
        return F;
    F.Zeichnung = Einpassen(*Wahr, F.Skizze, UntenFrei);
    // The arc radius is divided by the scale but not below 0.6: 1.5 becomes 0.75 at 1 : 2 and 0.6
    // at 1 : 4. The outer minimum keeps an arc that was smaller already from growing.
    for (const TRolle& R : Rollen) {
        if (!R.G)
            continue;
        R.G->Figurwert = Miss(*Wahr, R.Mass);
        // The arcs shrink with a scaled figure, but stay big enough to see.
        if (F.Zeichnung.Teiler > 1)
            R.G->Bogenradius = std::min(R.G->Bogenradius, std::max(R.G->Bogenradius / F.Zeichnung.Teiler, 0.6L));
    }
    return F;
}

std::vector<TRolle> RechtwinkligeRollen(PGroesse a, PGroesse b, PGroesse c, PGroesse alpha, PGroesse beta,
                                        PGroesse Rechts)
{
    // Two indices measure the distance between points, three the angle at the middle one: {1, 0,
    // 2} is the angle at A. Quantities may be null, as Figur skips them.
    return {{a, {1, 2}}, {b, {0, 2}}, {c, {0, 1}}, {alpha, {1, 0, 2}}, {beta, {2, 1, 0}}, {Rechts, {0, 2, 1}}};
}
