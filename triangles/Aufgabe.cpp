#include "triangles/Aufgabe.h"

#include "output/Ausgabe.h"
#include "platform/Anbindung.h"
#include "platform/Ausschnitt.h"
#include "platform/Canvas.h"
#include "triangles/Aufgabentext.h"
#include "triangles/Beispiele.h"
#include "triangles/Ergebnisse.h"
#include "triangles/NeueZahlen.h"
#include "triangles/Notation.h"
#include "typeset/folienT.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <queue>
#include <set>
#include <unordered_map>
#include <string_view>

namespace {
// Printer pixels between the lowest point of the figure and the solution text.
constexpr int TextUnterDerFigur = 50;

// The head of a printout or a sheet, in points.
constexpr double TitelPunkte = 14;
constexpr double KopfAbstandPunkte = 8;  // between the lines of the head
constexpr double FigurAbstandPunkte = 24; // from the head to the figure's top corner

// One line of the head in Punkte points and Stil, its top at Y; Y moves below it.
void Kopfzeile(TCanvas& C, int& Y, const std::string& Text, double Punkte, unsigned Stil)
{
    C.SetzeFontSize(static_cast<int>(Punkte));
    C.SetzeFontStil(Stil);
    C.TextOut(DruckRandLinks(C), Y, Text);
    Y += C.TextHeight() + PunkteInPixel(C, KopfAbstandPunkte);
}

constexpr std::string_view GeloestText = "Alle Größen sind berechnet.";
// "Wertung: 3 von 5 Schritten beim ersten Versuch richtig, 2 nach Hilfe."
std::string WertungsText(const TAufgabe::TWertung& W)
{
    const int Alle = W.ErsterVersuch + W.NachHilfe + W.OhneEigeneRechnung;
    std::string T = "Wertung: " + std::to_string(W.ErsterVersuch) + " von " + std::to_string(Alle)
                    + (Alle == 1 ? " Schritt" : " Schritten") + " beim ersten Versuch richtig, "
                    + std::to_string(W.NachHilfe) + " nach Hilfe";
    if (W.OhneEigeneRechnung > 0)
        T += ", " + std::to_string(W.OhneEigeneRechnung) + " ohne eigene Rechnung";
    return T + ".";
}

// "Häufigster Fehler: zu früh gerundet (2-mal)."; empty when none was recognised.
std::string FehlerText(const TAufgabe::TWertung& W)
{
    // The first kind on a tie.
    const auto Haeufigster = std::max_element(W.Fehler.begin(), W.Fehler.end());
    if (*Haeufigster == 0)
        return {};
    return "Häufigster Fehler: " + FehlerName(static_cast<TFehlerArt>(Haeufigster - W.Fehler.begin())) + " ("
           + std::to_string(*Haeufigster) + "-mal).";
}

// Pixels between a label and the frame that points at it.
constexpr int RahmenAbstand = 3;

// The seed of new numbers: small and grey, so it does not read as a label,
// and not black, so labels searched later do not shy away from it.
constexpr int ZufallsSchrift = 7;
constexpr TFarbe ZufallsFarbe = FarbeRGB(110, 110, 110);
// Pixels between the seed's text and the edge of the picture.
constexpr int ZufallsRand = 3;

// The pixels a figure planned in K takes: its corners, its lines, its
// labels and the scale, each but the corners with Rand around it.
TRechteck FigurAusdehnung(const TAusgabe& K, const TDreiecke::TUmriss& U, int Rand)
{
    TRechteck A{PixelX(K, U.Links), PixelY(K, U.Oben), PixelX(K, U.Rechts), PixelY(K, U.Unten)};
    const auto Dazu = [&](const TKasten& B) {
        A = {std::min(A.Links, PixelX(K, B.Links) - Rand), std::min(A.Oben, PixelY(K, B.Oben) - Rand),
             std::max(A.Rechts, PixelX(K, B.Rechts) + Rand), std::max(A.Unten, PixelY(K, B.Unten) + Rand)};
    };
    for (const TGeplanteMarke& M : K.Marken)
        Dazu(M.Ort.Kasten);
    for (const TKasten& B : K.Belegt)
        Dazu(B);
    for (const TFigurlinie& L : K.Figurlinien)
        Dazu({std::min(L.Linie.P.X, L.Linie.Q.X), std::min(L.Linie.P.Y, L.Linie.Q.Y),
              std::max(L.Linie.P.X, L.Linie.Q.X), std::max(L.Linie.P.Y, L.Linie.Q.Y)});
    return A;
}

// The applications as bit masks over the exercise's quantities.
struct TSuchgraph {
    std::vector<PFormel> Formeln;
    std::vector<std::uint32_t> Eingaben;
    std::vector<std::uint32_t> Ergebnis;
    std::vector<int> Rang;
    // For each quantity, the applications that yield it, in list order: a
    // state tries only those of the quantities it does not know yet.
    std::vector<std::vector<int>> Liefern;
    std::uint32_t Bekannt = 0;
    std::uint32_t Alle = 0;
    std::map<const TGroesse*, int> Nummer;
};

// One search state's way back: the state before and the application taken.
struct TVorgaenger {
    std::uint32_t Vorher;
    int Formel;
};

// Cost of a way: its lines first, then its theorems' ranks. A line ranks at
// most 3, so the ranks of a way never outweigh one line.
constexpr long Zeilenkosten = 1000;

// Best-first search from the known quantities until Ziel accepts a state;
// the applications of the cheapest way to it, in order, and whether one was found.
template <class FZiel>
bool Suche(const TSuchgraph& S, FZiel Ziel, std::vector<int>& Weg)
{
    using TEintrag = std::pair<long, std::uint32_t>;
    std::priority_queue<TEintrag, std::vector<TEintrag>, std::greater<>> Offen;
    // Each state reached: its cheapest cost so far and how it was reached.
    struct TErreicht {
        long Kosten;
        TVorgaenger Von;
    };
    std::unordered_map<std::uint32_t, TErreicht> Erreicht;
    Erreicht.reserve(1024);
    Offen.push({0, S.Bekannt});
    Erreicht[S.Bekannt] = {0, {S.Bekannt, -1}};
    while (!Offen.empty()) {
        const auto [K, Zustand] = Offen.top();
        Offen.pop();
        if (K > Erreicht.at(Zustand).Kosten)
            continue;
        if (Ziel(Zustand)) {
            Weg.clear();
            for (std::uint32_t Z = Zustand; Z != S.Bekannt;) {
                const TVorgaenger& V = Erreicht.at(Z).Von;
                Weg.insert(Weg.begin(), V.Formel);
                Z = V.Vorher;
            }
            return true;
        }
        // Applications of different results lead to different states, so
        // trying them by result finds the same ways as trying them in list order.
        for (std::size_t Bit = 0; Bit < S.Liefern.size(); ++Bit) {
            if (Zustand & (1u << Bit))
                continue;
            for (const int I : S.Liefern[Bit]) {
                const auto J = static_cast<std::size_t>(I);
                if ((S.Eingaben[J] & Zustand) != S.Eingaben[J])
                    continue;
                const std::uint32_t Neu = Zustand | S.Ergebnis[J];
                const long NeueKosten = K + Zeilenkosten + S.Rang[J];
                const auto [Ort, Neuer] = Erreicht.try_emplace(Neu, TErreicht{NeueKosten, {Zustand, I}});
                if (!Neuer) {
                    if (Ort->second.Kosten <= NeueKosten)
                        continue;
                    Ort->second = {NeueKosten, {Zustand, I}};
                }
                Offen.push({NeueKosten, Neu});
            }
        }
    }
    return false;
}

} // namespace

TAufgabe::TAufgabe(TCanvas& L, TCanvas& F) : Loesungsbild(L), Figur(F), Bildschirm(L, &F)
{
    // The lines start from the same font whatever the picture showed before.
    Loesungsbild.SetzeFontName("Liberation Sans");
    Loesungsbild.SetzeFontSize(8);
    Loesungsbild.SetzeFontStil(fsNormal);
    Loesungsbild.SetzeFontFarbe(clSchwarz);
    Loesungsbild.FuelleWeiss(0, 0, Loesungsbild.Breite(), Loesungsbild.Hoehe());
    Massstab = BerechneMassstab(Figur, Figur.Breite(), Figur.Hoehe());
    Bildschirm.Massstab = Massstab;
}

TAufgabe::~TAufgabe()
{
    // The steps refer to quantities and applications of the triangles.
    Loesung.clear();
    Dreiecke.Clear();
}

void TAufgabe::Einrichten()
{
    // The solution picture may have been made anew in another size.
    Bildschirm.Seitenbreite = Loesungsbild.Breite();
    Bildschirm.Seitenhoehe = Loesungsbild.Hoehe();
    Bildschirm.Massstab = Massstab;
    Bildschirm.Nachkommastellen = Nachkommastellen;
    Bildschirm.AnsatzZeigen = AnsatzZeigen;
}

void TAufgabe::Starte(int Typ, int Nr)
{
    if (Typ >= 0 && Typ < static_cast<int>(Katalog.size()))
        Zufall.reset();
    Zeichne(Typ, Nr, {});
}

void TAufgabe::StarteMitNeuenZahlen(int Typ, std::uint32_t Z)
{
    if (Typ < 0 || Typ >= static_cast<int>(Katalog.size())) {
        Zeichne(Typ, 0, {});
        return;
    }
    // The tries are built into the triangles, to which the steps may refer.
    Loesung.clear();
    Arten.clear();
    const TNeueZahlen N = ZieheNeueZahlen(Dreiecke, Typ, Z);
    Zufall = Z;
    Zeichne(Typ, N.Nr, N.Vorgabe);
}

std::optional<std::uint32_t> TAufgabe::Zufallszahl() const
{
    return Zufall;
}

void TAufgabe::Zeichne(int Typ, int Nr, const TVorgabe& Vorgabe)
{
    Loesungsbild.FuelleWeiss(0, 0, Loesungsbild.Breite(), Loesungsbild.Hoehe());
    LoesungWeiss = true;
    Figur.FuelleWeiss(0, 0, Figur.Breite(), Figur.Hoehe());
    Einrichten();
    Bildschirm.ZeilenLoeschen();
    Zeilenbreite = Loesungsbild.Breite();
    Offen.reset();
    Versuche = 0;
    Arten.clear();
    Fehler = {};
    Gerahmt.reset();
    if (Typ >= 0 && Typ < static_cast<int>(Katalog.size())) {
        // A copy first: undo passes the one kept here.
        TVorgabe Neu = Vorgabe;
        GestarteterTyp = Typ;
        GestartetesBeispiel = Nr;
        GestarteteVorgabe = std::move(Neu);
        // The steps may refer to the quantities of the old triangles.
        Loesung.clear();
        Katalog[static_cast<std::size_t>(Typ)].Generator(Dreiecke, Nr, GestarteteVorgabe);
    }
    MitteFigur();
    Dreiecke.ZeichneAlle(Bildschirm);
    Dreiecke.BeschrifteAlle(Bildschirm);
    SchreibeZufallszahl(Bildschirm);
    Dreiecke.SchreibeGegebenAlle(Bildschirm);
    Loesung.clear();
}

void TAufgabe::FigurNeuZeichnen()
{
    Figur.FuelleWeiss(0, 0, Figur.Breite(), Figur.Hoehe());
    Einrichten();
    Dreiecke.ZeichneAlle(Bildschirm);
    Dreiecke.BeschrifteAlle(Bildschirm);
    SchreibeZufallszahl(Bildschirm);
}

void TAufgabe::MitteFigur()
{
    // The world window puts a figure at the picture's lower left.
    Bildschirm.GrafikVersatzX = Bildschirm.GrafikVersatzY = 0;
    if (Dreiecke.Count() == 0)
        return;
    TAusgabe Mass(Loesungsbild, &Figur);
    Mass.Massstab = Bildschirm.Massstab;
    Mass.Grundgroesse = Bildschirm.Grundgroesse;
    Mass.Unsichtbar = true;
    Dreiecke.ZeichneAlle(Mass);
    Dreiecke.PlaneMarken(Mass);
    const TRechteck A = FigurAusdehnung(Mass, Dreiecke.Umriss(), RahmenAbstand);
    Bildschirm.GrafikVersatzX = (Figur.Breite() - A.Rechts - A.Links) / 2;
    Bildschirm.GrafikVersatzY = (Figur.Hoehe() - A.Unten - A.Oben) / 2;
}

void TAufgabe::SchreibeZufallszahl(TAusgabe& K)
{
    if (!Zufall || !K.Grafik)
        return;
    TCanvas& C = *K.Grafik;
    const int Groesse = C.FontSize();
    const unsigned Stil = C.FontStil();
    const TFarbe Farbe = C.FontFarbe();
    C.SetzeFontSize(ZufallsSchrift);
    C.SetzeFontStil(fsNormal);
    C.SetzeFontFarbe(ZufallsFarbe);
    const std::string Text = "Zahlen Nr. " + std::to_string(*Zufall);
    if (!K.DruckModus) {
        const int B = C.TextWidth(Text), H = C.TextHeight();
        const int Rechts = C.Breite() - 1 - ZufallsRand, Unten = C.Hoehe() - 1 - ZufallsRand;
        const TRechteck Ecken[] = {
            {Rechts - B, Unten - H, Rechts, Unten},
            {ZufallsRand, Unten - H, ZufallsRand + B, Unten},
            {Rechts - B, ZufallsRand, Rechts, ZufallsRand + H},
            {ZufallsRand, ZufallsRand, ZufallsRand + B, ZufallsRand + H},
        };
        const std::vector<PGroesse> Marken = Groessen();
        // From the figure's geometry where it was collected, so that a smoothed
        // slanting side, which leaves few black pixels, counts as well.
        const bool Geometrie = !K.Figurlinien.empty();
        const auto Frei = [&](const TRechteck& R) {
            if (Geometrie) {
                const TKasten W{static_cast<double>(WeltX(K, R.Links)), static_cast<double>(WeltY(K, R.Unten)),
                                static_cast<double>(WeltX(K, R.Rechts)), static_cast<double>(WeltY(K, R.Oben))};
                const auto Trifft = [&W](const auto& Liste, auto&& Test) {
                    return std::any_of(Liste.begin(), Liste.end(), [&](const auto& E) { return Test(W, E); });
                };
                if (Trifft(K.Figurlinien, [](const TKasten& B, const TFigurlinie& L) { return SchneidetLinie(B, L.Linie); }) ||
                    Trifft(K.Figurboegen, [](const TKasten& B, const TKreisbogen& A) { return SchneidetBogen(B, A); }) ||
                    Trifft(K.Marken, [](const TKasten& B, const TGeplanteMarke& M) { return Ueberlappen(B, M.Ort.Kasten); }) ||
                    Trifft(K.Belegt, [](const TKasten& B, const TKasten& A) { return Ueberlappen(B, A); }))
                    return false;
            } else if (C.ZaehleSchwarzeImRechteck(R.Links, R.Oben, R.Rechts, R.Unten) > 0) {
                return false;
            }
            for (const PGroesse& G : Marken) {
                const TRechteck& M = G->MarkenRect;
                if (M.Links <= R.Rechts && R.Links <= M.Rechts && M.Oben <= R.Unten && R.Oben <= M.Unten)
                    return false;
            }
            return true;
        };
        const auto Ecke = std::find_if(std::begin(Ecken), std::end(Ecken), Frei);
        const TRechteck& Wahl = Ecke != std::end(Ecken) ? *Ecke : Ecken[0];
        ZufallsOrt = {WeltX(K, Wahl.Links), WeltY(K, Wahl.Oben)};
    }
    int X = PixelX(K, ZufallsOrt.X), Y = PixelY(K, ZufallsOrt.Y);
    if (K.DruckModus) {
        // On paper right under the figure, at its right end: the screen's
        // corner may lie far from a figure centred in its picture.
        const int B = C.TextWidth(Text);
        Y = K.GrafikUnterkante + PunkteInPixel(C, 2);
        X = std::clamp(PixelX(K, Dreiecke.Umriss().Rechts) - B, 0, std::max(0, C.Breite() - B));
    }
    C.TextOut(X, Y, Text);
    // The printed text below the figure starts below the seed too.
    if (K.DruckModus)
        K.GrafikUnterkante = std::max(K.GrafikUnterkante, Y + C.TextHeight());
    C.SetzeFontSize(Groesse);
    C.SetzeFontStil(Stil);
    C.SetzeFontFarbe(Farbe);
}

void TAufgabe::ZeigeLoesung(int AbZeile)
{
    if (!LoesungWeiss)
        Loesungsbild.FuelleWeiss(0, 0, Loesungsbild.Breite(), Loesungsbild.Hoehe());
    LoesungWeiss = false;
    Einrichten();
    Bildschirm.ZeigeZeilen(AbZeile);
}

void TAufgabe::Umbrechen()
{
    if (Loesungsbild.Breite() == Zeilenbreite || !Gezeichnet())
        return;
    Zeilenbreite = Loesungsbild.Breite();
    LoesungNeuSchreiben();
}

void TAufgabe::LoesungNeuSchreiben()
{
    Einrichten();
    Bildschirm.ZeilenLoeschen();
    for (const PGroesse& G : Groessen())
        G->Geschrieben = false;
    Dreiecke.SchreibeGegebenAlle(Bildschirm);
    for (const TLoesungsschritt& S : Loesung)
        SchreibeSchritt(Bildschirm, S);
    SchreibeAbschluss(Bildschirm);
    if (Offen)
        SchreibeFrage(Berechne(Offen));
    LoesungWeiss = false;
}

void TAufgabe::SchreibeFrage(const TLoesungsschritt& S)
{
    ZeilenVorFrage = Bildschirm.Zeilen.size();
    // The name stays unwritten for the finished line.
    const bool NameGeschrieben = S.Groesse->Geschrieben;
    // The line breaks early enough to leave the field its room.
    const int Breite = Bildschirm.Seitenbreite;
    Bildschirm.Seitenbreite -= AntwortRaum;
    SchreibeAnsatz(Bildschirm, S);
    Bildschirm.SchreibeZeile(" = ");
    Bildschirm.Seitenbreite = Breite;
    S.Groesse->Geschrieben = NameGeschrieben;
}

int TAufgabe::Zeilenanzahl() const
{
    return static_cast<int>(Bildschirm.Zeilen.size());
}

TZeilenPlatz TAufgabe::ZeilenPlatz(int Zeile, int AbZeile)
{
    Einrichten();
    return Bildschirm.ZeilenPlatz(Zeile, AbZeile);
}

int TAufgabe::LetzteErsteZeile()
{
    Einrichten();
    return Bildschirm.ErsteZeileMitSichtbarer(Zeilenanzahl() - 1);
}

std::vector<TAufgabe::TAngebot> TAufgabe::Angebote(int X, int Y)
{
    Einrichten();
    std::vector<PFormel> Formeln;
    Dreiecke.AnklickenAlle(X, Y, Formeln);
    std::vector<TAngebot> Ergebnis;
    std::set<std::string> Schon;
    for (const PFormel& F : Formeln) {
        std::string Beschriftung = F->Beschriftung();
        // Triangles sharing a quantity may offer the same theorem twice.
        if (Schon.insert(Beschriftung).second)
            Ergebnis.push_back({std::move(Beschriftung), F});
    }
    return Ergebnis;
}

std::vector<TAufgabe::TAngebot> TAufgabe::Angebote(const TGroesse& G)
{
    const TRechteck& R = G.MarkenRect;
    return Angebote((R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2);
}

bool TAufgabe::Anwenden(const TAngebot& Angebot)
{
    FrageVerwerfen();
    return Anwenden(Angebot.Formel.lock(), TSchritt::OhneEigeneRechnung);
}

bool TAufgabe::Anwenden(const PFormel& F, TSchritt Art)
{
    if (!F)
        return false;
    Einrichten();
    const TLoesungsschritt S = Berechne(F);
    if (!S.Definiert) {
        // The line says so; the solution has no step for it.
        SchreibeSchritt(Bildschirm, S);
        return false;
    }
    Uebernimm(S, Art);
    ZeigeSchritt(Loesung.back());
    return true;
}

void TAufgabe::Uebernimm(const TLoesungsschritt& S, TSchritt Art)
{
    Loesung.push_back(S);
    Arten.push_back(Art);
    S.Groesse->SetzeWert(S.Wert);
}

void TAufgabe::ZeigeSchritt(const TLoesungsschritt& S)
{
    SchreibeSchritt(Bildschirm, S);
    // The figure anew, its labels where they were planned: the computed one
    // green and without its frame.
    FigurNeuZeichnen();
    // A quantity outside the figure keeps the label it was given.
    if (!Bildschirm.Geplant(S.Groesse.get()))
        S.Groesse->ZeichneMarke(Bildschirm, false);
    SchreibeAbschluss(Bildschirm);
}

std::vector<PFormel> TAufgabe::AngewandteFormeln() const
{
    std::vector<PFormel> Liste;
    for (const TLoesungsschritt& S : Loesung)
        Liste.push_back(S.Formel);
    return Liste;
}

void TAufgabe::LetztenSchrittVergessen()
{
    if (Loesung.empty())
        return;
    Loesung.back().Groesse->Bekannt = false;
    Loesung.back().Groesse->Wert = 0;
    Loesung.pop_back();
    Arten.pop_back();
}

TAufgabe::TWahl TAufgabe::Waehle(const TAngebot& Angebot)
{
    if (!SelbstRechnen)
        return Anwenden(Angebot) ? TWahl::Angewandt : TWahl::Nichts;
    FrageVerwerfen();
    const PFormel F = Angebot.Formel.lock();
    if (!F)
        return TWahl::Nichts;
    Einrichten();
    const TLoesungsschritt S = Berechne(F);
    if (!S.Definiert) // nothing to compute: the line says "nicht definiert"
        return Anwenden(F, TSchritt::OhneEigeneRechnung) ? TWahl::Angewandt : TWahl::Nichts;
    SchreibeFrage(S);
    Offen = F;
    Versuche = 0;
    return TWahl::Frage;
}

TAufgabe::TAntwort TAufgabe::Antworte(const std::string& Text)
{
    if (!Offen)
        return {TUrteil::KeineZahl, false, std::nullopt};
    const TLoesungsschritt S = Berechne(Offen);
    const long double Wert = S.Wert;
    // The value from the rounded values the page shows counts as well.
    bool GerundetOk = false;
    const long double AusGerundeten = Offen->WertAusGerundeten(S.Eingaben, Nachkommastellen, GerundetOk);
    const TUrteil Urteil = PruefeAntwort(Text, Wert, DezimalTrennzeichen(), Nachkommastellen,
                                         GerundetOk ? std::optional<long double>(AusGerundeten) : std::nullopt);
    std::optional<TDiagnose> Diagnose;
    if (Urteil == TUrteil::Falsch) {
        ++Versuche;
        long double Zahl = 0;
        int Stellen = 0;
        if (LiesAntwort(Text, DezimalTrennzeichen(), Zahl, Stellen))
            Diagnose = DiagnoseFuer(DiagnoseSchritt(*Offen, Nachkommastellen), Zahl, Stellen);
        if (Diagnose)
            ++Fehler[static_cast<std::size_t>(Diagnose->Art)];
    }
    if (Urteil != TUrteil::Richtig && !(Urteil == TUrteil::Falsch && Versuche >= 2))
        return {Urteil, false, Diagnose};
    const PFormel F = Offen;
    const TSchritt Art = Urteil == TUrteil::Richtig && Versuche == 0 ? TSchritt::ErsterVersuch : TSchritt::NachHilfe;
    FrageVerwerfen();
    Anwenden(F, Art);
    return {Urteil, true, Diagnose};
}

TDiagnoseSchritt TAufgabe::DiagnoseSchritt(const TFormel& F, int Stellen) const
{
    TDiagnoseSchritt S;
    S.Term = F.Term;
    for (int I = 0; I < F.Anzahl; ++I) {
        const TGroesse& E = *F.Eingaben[static_cast<std::size_t>(I)];
        // The right angle's mark stands in the term as 90°.
        if (E.Name != ".")
            S.Eingaben.push_back({E.Name, E.BekannterWert(), E.IstWinkel(), E.Gegeben});
    }
    bool Ok = false;
    S.Wert = const_cast<TFormel&>(F).Ergebniswert(Ok);
    S.ErgebnisWinkel = F.Ergebnis->IstWinkel();
    S.Winkelfunktion = F.Rang == 2;
    S.Stellen = Stellen;
    // The sides of the triangle the application belongs to; every other known
    // side of the figure is one of another triangle.
    std::set<const TGroesse*> Eigene;
    const auto Pruefe = [&](const TDreieck& D) {
        const auto& L = D.FormelListe();
        if (std::find_if(L.begin(), L.end(), [&](const PFormel& P) { return P.get() == &F; }) == L.end())
            return;
        for (const PGroesse& G : D.Stuecke)
            if (G)
                Eigene.insert(G.get());
        if (const auto* H = dynamic_cast<const TDreieckMitHoehe*>(&D))
            for (const PGroesse& G : {H->Hoehe, H->AbschnittP, H->AbschnittQ})
                Eigene.insert(G.get());
    };
    for (int I = 0; I < Dreiecke.Count(); ++I) {
        Pruefe(Dreiecke[I]);
        if (const auto* H = dynamic_cast<const TDreieckMitHoehe*>(&Dreiecke[I])) {
            if (H->Teildreieck1)
                Pruefe(*H->Teildreieck1);
            if (H->Teildreieck2)
                Pruefe(*H->Teildreieck2);
        }
    }
    if (!Eigene.empty())
        for (const PGroesse& G : Groessen())
            if (G->Bekannt && !G->IstWinkel() && G->Name != "." && !Eigene.count(G.get()))
                S.Fremde.push_back({G->Name, G->Wert, false, G->Gegeben});
    return S;
}

void TAufgabe::FrageVerwerfen()
{
    if (!Offen)
        return;
    Offen.reset();
    Versuche = 0;
    while (Bildschirm.Zeilen.size() > ZeilenVorFrage)
        Bildschirm.Zeilen.pop_back();
}

TAufgabe::TWertung TAufgabe::Wertung() const
{
    TWertung W;
    W.Fehler = Fehler;
    for (TSchritt S : Arten)
        ++(S == TSchritt::ErsterVersuch ? W.ErsterVersuch
           : S == TSchritt::NachHilfe   ? W.NachHilfe
                                        : W.OhneEigeneRechnung);
    return W;
}

std::vector<PGroesse> TAufgabe::Groessen() const
{
    return Dreiecke.Groessen();
}

void TAufgabe::AufsPapier(TAusgabe& P) const
{
    P.DruckModus = true;
    P.Massstab = Massstab;
    P.Grundgroesse = Bildschirm.Grundgroesse;
    P.Nachkommastellen = Nachkommastellen;
    P.AnsatzZeigen = AnsatzZeigen;
}

int TAufgabe::Drucke(TCanvas& Papier)
{
    TAusgabe P(Papier, &Papier);
    return Drucke(P);
}

int TAufgabe::Drucke(TAusgabe& P)
{
    TCanvas& Papier = P.Canvas;
    P.Grafik = &Papier;
    AufsPapier(P);
    P.MarkenInDerSeite = true;
    Papier.SetzeFontFarbe(clSchwarz);
    int Y = 0;
    const std::string Titel = Bezeichnung();
    Kopfzeile(Papier, Y, Titel, TitelPunkte, fsFett);
    FigurUnterDenKopf(P, Y);
    P.Seitenkopf = Titel + " (Fortsetzung)";
    Dreiecke.ZeichneAlle(P);
    Dreiecke.BeschrifteAlle(P);
    SchreibeZufallszahl(P);
    Dreiecke.SchreibeGegebenAlle(P);
    Papier.SetzeFontStil(fsNormal);
    Papier.SetzeFontFarbe(clSchwarz);
    for (const TLoesungsschritt& S : Loesung)
        SchreibeSchritt(P, S);
    SchreibeAbschluss(P);
    P.ZeilenY = P.GrafikUnterkante + TextUnterDerFigur;
    P.DruckeZeilen();
    return P.ZeilenY;
}

std::string TAufgabe::Bezeichnung() const
{
    if (GestarteterTyp < 0 || GestarteterTyp >= static_cast<int>(Katalog.size()))
        return "Dreieck";
    const std::string Typ(Katalog[static_cast<std::size_t>(GestarteterTyp)].Name);
    if (Zufall)
        return Typ + ", Zahlen Nr. " + std::to_string(*Zufall);
    return Typ + ", Beispiel " + std::to_string(GestartetesBeispiel);
}

void TAufgabe::FigurUnterDenKopf(TAusgabe& P, int Y) const
{
    P.GrafikVersatzY = 0;
    P.GrafikVersatzY = Y + PunkteInPixel(P.Canvas, FigurAbstandPunkte) - PixelY(P, Dreiecke.Umriss().Oben);
}

void TAufgabe::SchreibeAbschluss(TAusgabe& K) const
{
    if (!Geloest())
        return;
    K.SchreibeZeile(std::string(GeloestText));
    if (SelbstRechnen) {
        K.SchreibeZeile(WertungsText(Wertung()));
        if (const std::string T = FehlerText(Wertung()); !T.empty())
            K.SchreibeZeile(T);
    }
}

std::vector<PFormel> TAufgabe::Formeln() const
{
    std::vector<PFormel> Liste;
    auto Nimm = [&](const TDreieck& D) { Liste.insert(Liste.end(), D.FormelListe().begin(), D.FormelListe().end()); };
    for (int I = 0; I < Dreiecke.Count(); ++I) {
        Nimm(Dreiecke[I]);
        if (auto H = dynamic_cast<const TDreieckMitHoehe*>(&Dreiecke[I])) {
            if (H->Teildreieck1)
                Nimm(*H->Teildreieck1);
            if (H->Teildreieck2)
                Nimm(*H->Teildreieck2);
        }
    }
    return Liste;
}

bool TAufgabe::Rueckgaengig()
{
    // A line waiting for the pupil's value goes first.
    if (Offen) {
        FrageVerwerfen();
        return true;
    }
    if (Loesung.empty())
        return false;
    const std::vector<TSchritt> Bisher(Arten.begin(), Arten.end() - 1);
    // Mistakes made stay made.
    const auto BisherFehler = Fehler;
    // The steps to keep, as places in the application list: a rebuilt
    // exercise has new applications in the same order.
    const std::vector<PFormel> Alle = Formeln();
    std::vector<std::size_t> Behalten;
    for (std::size_t I = 0; I + 1 < Loesung.size(); ++I)
        Behalten.push_back(static_cast<std::size_t>(
            std::find(Alle.begin(), Alle.end(), Loesung[I].Formel) - Alle.begin()));
    if (GestarteterTyp >= 0) {
        // Drawn afresh, the labels take the places they had at the start;
        // new numbers stay.
        Zeichne(GestarteterTyp, GestartetesBeispiel, GestarteteVorgabe);
    } else {
        // Triangles built by hand: back to the state right after their start.
        for (const TLoesungsschritt& S : Loesung) {
            S.Groesse->Bekannt = false;
            S.Groesse->Wert = 0;
        }
        for (const PGroesse& G : Groessen()) {
            G->Geschrieben = false;
            G->MarkenRect = {};
        }
        Starte(-1, 0);
    }
    const std::vector<PFormel> Neu = Formeln();
    for (std::size_t I = 0; I < Behalten.size(); ++I)
        if (Behalten[I] < Neu.size())
            Anwenden(Neu[Behalten[I]], Bisher[I]);
    Fehler = BisherFehler;
    return true;
}

void TAufgabe::Schreibweise(int Stellen, bool Ansatz)
{
    Nachkommastellen = std::clamp(Stellen, 1, 4);
    AnsatzZeigen = Ansatz;
    if (Gezeichnet())
        LoesungNeuSchreiben();
}

bool TAufgabe::Geloest() const
{
    // Nothing drawn yet is nothing solved.
    const std::vector<PGroesse> Alle = Groessen();
    return !Alle.empty() && std::all_of(Alle.begin(), Alle.end(), [](const PGroesse& G) { return G->Bekannt; });
}

namespace {

TSuchgraph Suchgraph(const std::vector<PGroesse>& Groessen, const std::vector<PFormel>& Formeln)
{
    TSuchgraph S;
    for (const PGroesse& G : Groessen) {
        const int N = static_cast<int>(S.Nummer.size());
        S.Nummer[G.get()] = N;
        S.Alle |= 1u << N;
        if (G->Bekannt)
            S.Bekannt |= 1u << N;
    }
    for (const PFormel& F : Formeln) {
        std::uint32_t Eingaben = 0;
        for (int K = 0; K < F->Anzahl; ++K)
            Eingaben |= 1u << S.Nummer.at(F->Eingaben[static_cast<std::size_t>(K)].get());
        const int Ergebnis = S.Nummer.at(F->Ergebnis.get());
        S.Liefern.resize(S.Nummer.size());
        S.Liefern[static_cast<std::size_t>(Ergebnis)].push_back(static_cast<int>(S.Formeln.size()));
        S.Formeln.push_back(F);
        S.Eingaben.push_back(Eingaben);
        S.Ergebnis.push_back(1u << Ergebnis);
        S.Rang.push_back(F->Rang);
    }
    return S;
}

} // namespace

std::vector<PFormel> TAufgabe::Musterloesung() const
{
    const TSuchgraph S = Suchgraph(Groessen(), Formeln());
    std::vector<int> Weg;
    std::vector<PFormel> Schritte;
    if (S.Bekannt != S.Alle && Suche(S, [&](std::uint32_t Z) { return Z == S.Alle; }, Weg))
        for (int I : Weg)
            Schritte.push_back(S.Formeln[static_cast<std::size_t>(I)]);
    return Schritte;
}

PFormel TAufgabe::Tipp() const
{
    const std::vector<PFormel> Schritte = Musterloesung();
    if (!Schritte.empty())
        return Schritte.front();
    // Not everything can be reached: still offer what can be computed now.
    for (const PFormel& F : Formeln())
        if (F->Anwendbar() && !F->Ergebnis->Bekannt)
            return F;
    return nullptr;
}

std::vector<PGroesse> TAufgabe::ErstZuBerechnen(const PGroesse& G) const
{
    std::vector<PGroesse> Liste;
    if (!G || G->Bekannt)
        return Liste;
    const TSuchgraph S = Suchgraph(Groessen(), Formeln());
    const auto Ort = S.Nummer.find(G.get());
    if (Ort == S.Nummer.end())
        return Liste;
    const std::uint32_t Bit = 1u << Ort->second;
    std::vector<int> Weg;
    if (!Suche(S, [&](std::uint32_t Z) { return (Z & Bit) != 0; }, Weg) || Weg.size() < 2)
        return Liste;
    const TFormel& Letzte = *S.Formeln[static_cast<std::size_t>(Weg.back())];
    for (int K = 0; K < Letzte.Anzahl; ++K) {
        const PGroesse& E = Letzte.Eingaben[static_cast<std::size_t>(K)];
        if (!E->Bekannt)
            Liste.push_back(E);
    }
    return Liste;
}

// ---------------------------------------------------------------------------
// Worksheets and answer keys

namespace {


// The label a sheet shows: the name, with the value where it is known (a
// right-angle mark is its dot alone), at Groesse points, built on C.
std::unique_ptr<TFolie> Blattfolie(TCanvas& C, int Groesse, const TGroesse& G)
{
    auto Name = MarkenFolie(C, G.Name, Groesse);
    if (!G.Bekannt || G.Name == ".")
        return Name;
    const auto [Zeichen, Wert] = G.WertAngabe();
    auto Liste = std::make_unique<TListenFolie>(static_cast<float>(Groesse));
    Liste->Hinzufuegen(std::move(Name));
    Liste->Hinzufuegen(TextFolie(C, Zeichen + Wert, static_cast<float>(Groesse)));
    return Liste;
}

// Whether the sheet frames the label: a quantity to compute.
bool Gesucht(const TGroesse& G)
{
    return !G.Bekannt;
}


} // namespace

void TAufgabe::DruckeArbeitsblatt(TCanvas& Papier, const std::string& Titel)
{
    TAusgabe P(Papier, &Papier);
    DruckeBlatt(P, Titel, false);
}

void TAufgabe::BeschrifteBlattfigur(TAusgabe& P)
{
    Dreiecke.PlaneMarken(P, [&P](TCanvas& C, const TGroesse& G) { return Blattfolie(C, Markengroesse(P), G); });
    TCanvas& C = MarkenCanvas(P);
    for (const PGroesse& G : Groessen())
        if (const TGeplanteMarke* M = P.Geplant(G.get())) {
            C.SetzeFontStil(fsFett);
            auto F = Blattfolie(C, Markengroesse(P), *G);
            TRechteck R;
            ZeichneGeplanteMarke(P, *F, *M, clSchwarz, Gesucht(*G) && G->Name != ".", R);
        }
    Dreiecke.SchreibeEcknamen(P);
}

void TAufgabe::DruckeArbeitsblatt(TAusgabe& P, const std::string& Titel)
{
    DruckeBlatt(P, Titel, false);
}

int TAufgabe::DruckeLoesungsblatt(TCanvas& Papier, const std::string& Titel)
{
    TAusgabe P(Papier, &Papier);
    return DruckeBlatt(P, "Lösung zu " + Titel, true);
}

int TAufgabe::DruckeLoesungsblatt(TAusgabe& P, const std::string& Titel)
{
    return DruckeBlatt(P, "Lösung zu " + Titel, true);
}

int TAufgabe::DruckeBlatt(TAusgabe& P, const std::string& Titel, bool MitLoesung)
{
    const std::vector<PFormel> Weg = MitLoesung ? Musterloesung() : std::vector<PFormel>{};

    TCanvas& Papier = P.Canvas;
    P.Grafik = &Papier;
    AufsPapier(P);
    P.MarkenInDerSeite = true;
    // Nothing carried over from what was drawn on Papier before.
    Papier.SetzePenBreite(1);
    Papier.SetzeFontFarbe(clSchwarz);
    Papier.SetzeTextGlaettung(true);

    int Y = 0;
    Kopfzeile(Papier, Y, Titel, TitelPunkte, fsFett);
    if (!MitLoesung)
        Kopfzeile(Papier, Y, "Name: ______________________________     Datum: ______________", P.Grundgroesse,
                  fsNormal);
    Kopfzeile(Papier, Y, Aufgabentext(Dreiecke), P.Grundgroesse, fsNormal);

    FigurUnterDenKopf(P, Y);

    Dreiecke.ZeichneAlle(P);
    BeschrifteBlattfigur(P);
    SchreibeZufallszahl(P);

    Papier.SetzeFontStil(fsNormal);
    Papier.SetzeFontFarbe(clSchwarz);
    Dreiecke.SchreibeGegebenAlle(P);
    P.SchreibeUeberschrift("Gesucht:");
    std::vector<PGroesse> GesuchtListe;
    for (const PGroesse& G : Groessen())
        if (Gesucht(*G)) {
            if (!GesuchtListe.empty())
                P.Schreibe(", ");
            P.FolieAusgeben(MarkenFolie(Papier, G->Name, P.Grundgroesse));
            GesuchtListe.push_back(G);
        }
    P.NeueZeile();
    if (MitLoesung) {
        P.SchreibeUeberschrift("Lösung:");
        // The model solution becomes the exercise's, step by step: each one
        // needs the values of those before it.
        const std::size_t Erster = Loesung.size();
        for (const PFormel& F : Weg) {
            const TLoesungsschritt S = Berechne(F);
            if (S.Definiert)
                Uebernimm(S, TSchritt::OhneEigeneRechnung);
            SchreibeSchritt(P, S);
        }
        if (Weg.empty() && !Geloest())
            P.SchreibeZeile("Aus den gegebenen Größen lässt sich nicht alles berechnen.");
        SchreibeErgebnisse(P, GesuchtListe, {Loesung.begin() + static_cast<std::ptrdiff_t>(Erster), Loesung.end()});
        P.Seitenkopf = Titel + " (Fortsetzung)";
    }
    P.ZeilenY = P.GrafikUnterkante + TextUnterDerFigur;
    // A key that would run onto a second page at the usual spacing but fits
    // at about single spacing is printed closer, on one page.
    P.Eng = MitLoesung && P.ZeilenY + P.Druckhoehe(false) > P.Seitenhoehe
            && P.ZeilenY + P.Druckhoehe(true) <= P.Seitenhoehe;
    P.DruckeZeilen();
    return P.ZeilenY;
}

namespace {

// A head line in Punkte points and Stil, its top at Y, broken between words
// where it would pass the width Breite; Y moves below it.
void UmbrocheneKopfzeile(TCanvas& C, int& Y, const std::string& Text, double Punkte, unsigned Stil, int Breite)
{
    C.SetzeFontSize(static_cast<int>(Punkte));
    C.SetzeFontStil(Stil);
    const int Frei = Breite - DruckRandLinks(C);
    std::string Zeile;
    std::size_t Anfang = 0;
    while (Anfang <= Text.size()) {
        std::size_t Ende = Text.find(' ', Anfang);
        if (Ende == std::string::npos)
            Ende = Text.size();
        const std::string Wort = Text.substr(Anfang, Ende - Anfang);
        const std::string Laenger = Zeile.empty() ? Wort : Zeile + " " + Wort;
        if (!Zeile.empty() && C.TextWidth(Laenger) > Frei) {
            Kopfzeile(C, Y, Zeile, Punkte, Stil);
            Zeile = Wort;
        } else {
            Zeile = Laenger;
        }
        Anfang = Ende + 1;
    }
    Kopfzeile(C, Y, Zeile, Punkte, Stil);
}

// "Name: ____ Datum: ____" as long as fits the width.
std::string Namenszeile(TCanvas& C, int Punkte, int Breite)
{
    C.SetzeFontSize(Punkte);
    C.SetzeFontStil(fsNormal);
    for (int Striche = 30; Striche > 6; Striche -= 2) {
        const std::string Zeile = "Name: " + std::string(static_cast<std::size_t>(Striche), '_') + "     Datum: "
                                  + std::string(static_cast<std::size_t>(Striche / 2), '_');
        if (DruckRandLinks(C) + C.TextWidth(Zeile) <= Breite)
            return Zeile;
    }
    return "Name:            Datum:";
}

constexpr double TeilTitelPunkte = 12;
// Of a part's height at least this share stays free to write in.
constexpr double SchreibraumAnteil = 0.25;
// A part at least this wide (in millimetres) has "Gegeben:" and "Gesucht:"
// beside the figure, in a column this wide.
constexpr double SpalteAbBreiteMm = 150;
constexpr double SpaltenBreiteMm = 60;
// The largest reduction tried; a figure that would need more is drawn so.
constexpr int GroessteVerkleinerung = 10;

int MmInPixel(const TCanvas& C, double Mm)
{
    return static_cast<int>(Mm / 25.4 * C.PixelsPerInch() + 0.5);
}

} // namespace

int TAufgabe::DruckeTeilblatt(TCanvas& Teil, const std::string& Titel, bool MitNamenszeile)
{
    const int Breite = Teil.Breite(), Hoehe = Teil.Hoehe();
    const bool Spalte = Breite >= MmInPixel(Teil, SpalteAbBreiteMm);
    const int FigurBreite = Spalte ? Breite - MmInPixel(Teil, SpaltenBreiteMm) : Breite;
    // Nothing carried over from what was drawn on the page before.
    Teil.SetzePenBreite(1);
    Teil.SetzeFontFarbe(clSchwarz);
    Teil.SetzeTextGlaettung(true);

    const int Grund = Bildschirm.Grundgroesse;
    int Y = 0;
    UmbrocheneKopfzeile(Teil, Y, Titel, TeilTitelPunkte, fsFett, Breite);
    if (MitNamenszeile)
        Kopfzeile(Teil, Y, Namenszeile(Teil, Grund, Breite), Grund, fsNormal);
    UmbrocheneKopfzeile(Teil, Y, Aufgabentext(Dreiecke), Grund, fsNormal, Breite);
    if (Zufall)
        Kopfzeile(Teil, Y, "Zahlen Nr. " + std::to_string(*Zufall), ZufallsSchrift, fsNormal);
    const int Kopf = Y;

    // The smallest reduction at which the figure and its labels (as they are
    // placed for it, in their real size) fit their room and leave room to write.
    const TDreiecke::TUmriss U = Dreiecke.Umriss();
    const int Abstand = PunkteInPixel(Teil, KopfAbstandPunkte);
    const int Frei = Hoehe - static_cast<int>(Hoehe * SchreibraumAnteil) - Kopf - 2 * Abstand;
    const int Rahmen = RahmenAbstand + 2 * Linienbreite(Teil, HilfslinienPunkte, true);
    const int Rand = DruckRandLinks(Teil);
    int N = 1;
    TRechteck Ausdehnung;
    // The labels' size of the plan being made.
    const TAusgabe* Plan = nullptr;
    const TDreiecke::TMarkenBauer Bauer = [&Plan](TCanvas& C, const TGroesse& G) {
        return Blattfolie(C, Markengroesse(*Plan), G);
    };
    for (;; ++N) {
        // The figure and its labels planned, not drawn, at this reduction.
        TAusgabe Mass(Teil, &Teil);
        AufsPapier(Mass);
        Mass.Massstab = {Massstab.X / N, Massstab.Y / N};
        Mass.Verkleinerung = N;
        Mass.Unsichtbar = true;
        Plan = &Mass;
        Dreiecke.ZeichneAlle(Mass);
        Dreiecke.PlaneMarken(Mass, Bauer);
        const TRechteck A = FigurAusdehnung(Mass, U, Rahmen);
        Ausdehnung = A;
        if ((A.Rechts - A.Links <= FigurBreite - Rand && A.Unten - A.Oben <= Frei) || N == GroessteVerkleinerung)
            break;
    }

    // The figure from the text's left margin (its world window may begin left of it).
    TAusschnitt FigurTeil(Teil, Rand - Ausdehnung.Links, 0, Breite - Rand + Ausdehnung.Links, Hoehe);
    TAusgabe P(FigurTeil, &FigurTeil);
    AufsPapier(P);
    P.Massstab = {Massstab.X / N, Massstab.Y / N};
    P.Verkleinerung = N;
    P.GrafikVersatzY = Kopf + Abstand - Ausdehnung.Oben;
    Dreiecke.ZeichneAlle(P);
    BeschrifteBlattfigur(P);
    int Unten = Ausdehnung.Unten + P.GrafikVersatzY;
    if (Spalte) {
        // "Gegeben:" and "Gesucht:" in the column right of the figure, closer set.
        TAusschnitt Rechts(Teil, FigurBreite, 0, Breite - FigurBreite, Hoehe);
        TAusgabe S(Rechts, &Teil);
        AufsPapier(S);
        S.Eng = true;
        Teil.SetzeFontStil(fsNormal);
        Teil.SetzeFontFarbe(clSchwarz);
        Dreiecke.SchreibeGegebenAlle(S);
        S.SchreibeUeberschrift("Gesucht:");
        bool Erste = true;
        for (const PGroesse& G : Groessen())
            if (Gesucht(*G)) {
                if (!Erste)
                    S.Schreibe(", ");
                S.FolieAusgeben(MarkenFolie(Rechts, G->Name, S.Grundgroesse));
                Erste = false;
            }
        S.NeueZeile();
        // Drawn only where it fits: a part never runs over into the next.
        if (Kopf + S.Druckhoehe(true) <= Hoehe) {
            S.ZeilenY = Kopf;
            S.DruckeZeilen();
            Unten = std::max(Unten, S.ZeilenY);
        }
    }
    return Unten;
}

PGroesse TAufgabe::GroesseBei(int X, int Y) const
{
    for (const PGroesse& G : Groessen())
        if (G->Name != "." && G->Getroffen(X, Y))
            return G;
    return nullptr;
}

void TAufgabe::RahmeEin(const TGroesse& G)
{
    Gerahmt.reset();
    for (const PGroesse& P : Groessen())
        if (P.get() == &G)
            Gerahmt = P;
}

std::optional<TRechteck> TAufgabe::Hinweisrahmen() const
{
    const PGroesse G = Gerahmt.lock();
    if (!G || G->Bekannt)
        return std::nullopt;
    const TRechteck& R = G->MarkenRect;
    return TRechteck{R.Links - RahmenAbstand, R.Oben - RahmenAbstand, R.Rechts + RahmenAbstand, R.Unten + RahmenAbstand};
}
