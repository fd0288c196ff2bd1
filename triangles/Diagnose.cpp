/*
 * Guesses which typical mistake led to a wrong typed result. DiagnoseFuer recomputes the step's
 * term once per conceivable mistake, each time from a copy of the correct TVariante with one thing
 * changed, and gathers the results as candidates. A few mistakes are derived directly from the
 * right result instead. At the end the candidate closest to the typed value wins, if it lies
 * within the tolerance. Candidates may be undefined or equal to the right value, because that last
 * step drops them.
 */
#include "triangles/Diagnose.h"

#include "terms/Funktionen.h"
#include "triangles/Notation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// How a mistake changes the computation of the step's term.
struct TVariante {
    // The inputs of the step by name. A named constant of the term that is absent here evaluates
    // to NaN.
    std::map<std::string, long double> Werte;
    // Radians per unit the calculator takes and gives angles in.
    long double Winkeleinheit = Pi / 180;
    // A function name read as another ("sin" as "cos").
    std::map<std::string, std::string> Statt;
    // Every square read as its base.
    bool OhneQuadrat = false;
    // This quotient (or tangent) taken the other way up.
    const TTerm* Umgedreht = nullptr;
};

// The term's value the way the variant computes it; NaN where undefined.
long double Wert(const TTerm& T, const TVariante& V)
{
    // NaN stands for an undefined result and carries through the arithmetic, so a variant such as
    // arcsin(2) needs no error path.
    constexpr long double Nan = std::numeric_limits<long double>::quiet_NaN();
    if (const auto* R = dynamic_cast<const TRationaleKonstante*>(&T))
        return static_cast<long double>(R->Bruchwert.Zaehler) / static_cast<long double>(R->Bruchwert.Nenner);
    if (const auto* Z = dynamic_cast<const TReelleKonstante*>(&T))
        return Z->Zahl;
    if (dynamic_cast<const TBenannteKonstante*>(&T)) {
        const auto I = V.Werte.find(T.Kennung);
        return I != V.Werte.end() ? I->second : Nan;
    }
    if (const auto* O = dynamic_cast<const TOperatorTerm*>(&T)) {
        if (!O->LinkerOperand || !O->RechterOperand)
            return Nan;
        long double L = Wert(*O->LinkerOperand, V), R = Wert(*O->RechterOperand, V);
        // Compares node addresses, so just this one quotient is inverted even if the term holds an
        // equal one elsewhere.
        if (&T == V.Umgedreht)
            std::swap(L, R);
        switch (O->Operator) {
        case '+': return L + R;
        case '-': return L - R;
        case '*': return L * R;
        case '/': return R != 0 ? L / R : Nan;
        default: return Nan;
        }
    }
    if (const auto* P = dynamic_cast<const TPotenz*>(&T)) {
        if (!P->Argument)
            return Nan;
        const long double B = Wert(*P->Argument, V);
        if (V.OhneQuadrat && P->Exponent.Zaehler == 2 && P->Exponent.Nenner == 1)
            return B;
        return std::pow(B, static_cast<long double>(P->Exponent.Zaehler) / static_cast<long double>(P->Exponent.Nenner));
    }
    if (const auto* F = dynamic_cast<const TStandardFunktion*>(&T)) {
        if (!F->Argument)
            return Nan;
        const long double A = Wert(*F->Argument, V);
        std::string K = F->Kennung;
        if (const auto I = V.Statt.find(K); I != V.Statt.end())
            K = I->second;
        // Scales the argument of sin, cos and tan, and divides the result of their inverses. For
        // sin of 30, degrees give 0.5, radians (unit 1) about −0.988 and gradians (π / 200) about
        // 0.454.
        const long double E = V.Winkeleinheit;
        long double Y = Nan;
        if (K == "sqrt")
            Y = A >= 0 ? std::sqrt(A) : Nan;
        else if (K == "sin")
            Y = std::sin(A * E);
        else if (K == "cos")
            Y = std::cos(A * E);
        else if (K == "tan")
            Y = std::tan(A * E);
        else if (K == "arcsin")
            Y = std::fabs(A) <= 1 ? std::asin(A) / E : Nan;
        else if (K == "arccos")
            Y = std::fabs(A) <= 1 ? std::acos(A) / E : Nan;
        else if (K == "arctan")
            Y = std::atan(A) / E;
        // K is the name after any replacement, so the inversion applies to the function actually
        // computed.
        if (&T == V.Umgedreht && (K == "tan" || K == "arctan")) {
            // The other leg over this one: cot, or the arctangent of the inverse.
            if (K == "tan")
                Y = Y != 0 ? 1 / Y : Nan;
            else
                Y = A != 0 ? std::atan(1 / A) / E : Nan;
        }
        return Y;
    }
    return Nan;
}

// Every node of the term, parents first.
void Knoten(const TTerm& T, std::vector<const TTerm*>& Liste)
{
    // Parents come first, and operands that are missing are skipped. The pointers refer into the
    // term itself, so they hold only as long as it does.
    Liste.push_back(&T);
    if (const auto* O = dynamic_cast<const TOperatorTerm*>(&T)) {
        if (O->LinkerOperand)
            Knoten(*O->LinkerOperand, Liste);
        if (O->RechterOperand)
            Knoten(*O->RechterOperand, Liste);
    } else if (const auto* F = dynamic_cast<const TFunktion*>(&T)) {
        if (F->Argument)
            Knoten(*F->Argument, Liste);
    }
}

bool Enthaelt(const std::vector<const TTerm*>& Liste, const std::string& Kennung)
{
    for (const TTerm* T : Liste)
        if (dynamic_cast<const TStandardFunktion*>(T) && T->Kennung == Kennung)
            return true;
    return false;
}

long double AufStellen(long double X, int Stellen)
{
    const long double F = std::pow(10.0L, Stellen);
    // In the default rounding mode a tie goes to the even digit: 2.5 to 0 places gives 2.
    return std::nearbyint(X * F) / F;
}

struct TKandidat {
    TFehlerArt Art;
    long double Wert;
    std::string Text;
};

const char* Funktionsname(const std::string& K)
{
    if (K == "sin" || K == "arcsin")
        return "Sinus";
    if (K == "cos" || K == "arccos")
        return "Kosinus";
    // Stands for tan and arctan; callers pass only names from the two families in DiagnoseFuer.
    return "Tangens";
}

} // namespace

std::string FehlerName(TFehlerArt Art)
{
    switch (Art) {
    case TFehlerArt::Bogenmass: return "Taschenrechner im Bogenmaß (RAD)";
    case TFehlerArt::Neugrad: return "Taschenrechner in Neugrad (GRAD)";
    case TFehlerArt::FunktionVertauscht: return "Sinus, Kosinus und Tangens verwechselt";
    case TFehlerArt::SeitenVertauscht: return "Seiten im Verhältnis vertauscht";
    case TFehlerArt::Komplement: return "90° minus den Winkel";
    case TFehlerArt::Supplement: return "der Winkel des anderen Dreiecks (180° minus den Winkel)";
    case TFehlerArt::ZuFruehGerundet: return "zu früh gerundet";
    case TFehlerArt::WurzelVergessen: return "Wurzel vergessen";
    case TFehlerArt::QuadratVergessen: return "Quadrat vergessen";
    case TFehlerArt::FalschesDreieck: return "Seite aus dem falschen Dreieck";
    }
    return {};
}

std::optional<TDiagnose> DiagnoseFuer(const TDiagnoseSchritt& S, long double Getippt, int Nachkommastellen)
{
    // Without a term, or with a value that is not finite, there is nothing to compare.
    if (!S.Term || !std::isfinite(S.Wert) || !std::isfinite(Getippt))
        return std::nullopt;
    // Within one unit of the last place typed, at most of the places shown,
    // and never coarser than a tenth: a whole number typed proves little.
    const int Stellen = std::max(1, std::min(Nachkommastellen, S.Stellen));
    // Two places typed and shown allow 0.01; a whole number typed allows 0.1. The tiny extra
    // factor admits a difference of exactly one unit that binary arithmetic makes slightly too
    // large.
    const long double Toleranz = std::pow(10.0L, -Stellen) * (1 + 1e-9L);
    // An answer this close to the right value counts as correct and gets no diagnosis.
    if (std::fabs(Getippt - S.Wert) <= Toleranz)
        return std::nullopt;

    TVariante Richtig;
    for (const TSchrittWert& E : S.Eingaben)
        Richtig.Werte[E.Name] = E.Wert;
    std::vector<const TTerm*> Alle;
    Knoten(*S.Term, Alle);

    // The order of insertion is a priority: of two candidates equally close to the typed value,
    // the earlier one is reported.
    std::vector<TKandidat> Kandidaten;
    const auto Nimm = [&](TFehlerArt Art, const TVariante& V, std::string Text) {
        Kandidaten.push_back({Art, Wert(*S.Term, V), std::move(Text)});
    };

    TVariante Rad = Richtig;
    // Added without checking for angle functions. In a term that has none, the unit changes
    // nothing, and the candidate drops out at the end for being equal to the right value.
    Rad.Winkeleinheit = 1;
    Nimm(TFehlerArt::Bogenmass, Rad, "Der Taschenrechner rechnet im Bogenmaß (RAD): stelle ihn auf Grad (DEG) um.");
    TVariante Gon = Richtig;
    Gon.Winkeleinheit = Pi / 200;
    Nimm(TFehlerArt::Neugrad, Gon, "Der Taschenrechner rechnet in Neugrad (GRAD): stelle ihn auf Grad (DEG) um.");

    // Before the swapped functions: arccos(x) is 90° minus arcsin(x), and the
    // other acute angle says more than the other function.
    if (S.ErgebnisWinkel && S.Wert > 0 && S.Wert < 90)
        Kandidaten.push_back({TFehlerArt::Komplement, 90 - S.Wert,
                              "Das ist 90° minus dem gesuchten Winkel, der andere spitze Winkel: welche Seite liegt "
                              "dem gesuchten Winkel gegenüber?"});
    // arcsin yields only the acute solution. With sides 3 and 4 and 30° opposite the 3, it gives
    // 41.8°, while 138.2° has the same sine. S.Winkelfunktion selects the wording, not the value.
    if (S.ErgebnisWinkel && Enthaelt(Alle, "arcsin"))
        Kandidaten.push_back({TFehlerArt::Supplement, 180 - S.Wert,
                              S.Winkelfunktion
                                  ? "Das ist 180° minus dem gesuchten Winkel: er hat denselben Sinus, passt aber "
                                    "nicht in ein rechtwinkliges Dreieck."
                                  : "Das ist 180° minus dem gesuchten Winkel: er hat denselben Sinus und gehört zum "
                                    "anderen Dreieck, das zu diesen Werten passt. Die Figur entscheidet."});


    // A function is swapped only within its own family, since sin takes an angle and arcsin gives
    // one. For arcsin(0.5) = 30°, arctan gives 26.6° and is reported as a swap, while arccos gives
    // 60° and so loses to the complement added earlier.
    const std::vector<std::vector<std::string>> Familien = {{"sin", "cos", "tan"}, {"arcsin", "arccos", "arctan"}};
    for (const auto& Familie : Familien)
        for (const std::string& Alt : Familie) {
            if (!Enthaelt(Alle, Alt))
                continue;
            for (const std::string& Neu : Familie) {
                if (Neu == Alt)
                    continue;
                TVariante V = Richtig;
                V.Statt[Alt] = Neu;
                Nimm(TFehlerArt::FunktionVertauscht, V,
                     std::string("Mit dem ") + Funktionsname(Neu) + " statt dem " + Funktionsname(Alt)
                         + " gerechnet? Sinus = Gegenkathete : Hypotenuse, Kosinus = Ankathete : Hypotenuse, "
                           "Tangens = Gegenkathete : Ankathete.");
            }
        }

    const std::string Vertauscht = S.Winkelfunktion
                                       ? "Gegenkathete und Ankathete vertauscht? Die Gegenkathete liegt dem Winkel "
                                         "gegenüber, die Ankathete liegt an ihm."
                                       : "Zähler und Nenner vertauscht?";
    // Each quotient and each tangent makes its own candidate with only that node inverted, so a
    // term with two fractions yields two.
    for (const TTerm* T : Alle) {
        const auto* O = dynamic_cast<const TOperatorTerm*>(T);
        const bool Quotient = O && O->Operator == '/';
        const bool Tangens = dynamic_cast<const TStandardFunktion*>(T) && (T->Kennung == "tan" || T->Kennung == "arctan");
        if (!Quotient && !Tangens)
            continue;
        TVariante V = Richtig;
        V.Umgedreht = T;
        Nimm(TFehlerArt::SeitenVertauscht, V, Vertauscht);
    }

    // Looks only at the outermost node, for only there does leaving out the root square the whole
    // result: √(10² − 6²) = 8 becomes 64.
    if (const auto* Wurzel = dynamic_cast<const TStandardFunktion*>(S.Term.get()); Wurzel && Wurzel->Kennung == "sqrt")
        Kandidaten.push_back({TFehlerArt::WurzelVergessen, S.Wert * S.Wert,
                              "Die Wurzel vergessen? Das ist das Quadrat des Ergebnisses."});
    bool Quadrate = false;
    for (const TTerm* T : Alle)
        if (const auto* P = dynamic_cast<const TPotenz*>(T); P && P->Exponent.Zaehler == 2 && P->Exponent.Nenner == 1)
            Quadrate = true;
    if (Quadrate) {
        TVariante V = Richtig;
        // Drops the squares all at once: √(10² − 6²) = 8 becomes √(10 − 6) = 2.
        V.OhneQuadrat = true;
        Nimm(TFehlerArt::QuadratVergessen, V, "Das Quadrat vergessen? Im Satz stehen die Seiten hoch 2.");
    }

    for (const TSchrittWert& E : S.Eingaben) {
        if (E.Winkel)
            continue;
        // Tries each foreign length in place of each length of the step, one exchange at a time.
        // Angles are left out, and an equal value would change nothing.
        for (const TSchrittWert& F : S.Fremde) {
            if (F.Winkel || F.Wert == E.Wert)
                continue;
            TVariante V = Richtig;
            V.Werte[E.Name] = F.Wert;
            Nimm(TFehlerArt::FalschesDreieck, V,
                 "Mit " + LesbarerName(F.Name) + " statt " + LesbarerName(E.Name) + " gerechnet? "
                     + LesbarerName(F.Name) + " gehört zu einem anderen Dreieck.");
        }
    }

    // Tries rounding to each number of places below the one shown. Only computed inputs are
    // rounded, as given ones are exact: an intermediate 8.66 becomes 9 and then 8.7.
    for (int K = 0; K < S.Stellen; ++K) {
        TVariante V = Richtig;
        bool Geaendert = false;
        for (const TSchrittWert& E : S.Eingaben) {
            if (E.Gegeben)
                continue;
            const long double R = AufStellen(E.Wert, K);
            Geaendert = Geaendert || R != E.Wert;
            V.Werte[E.Name] = R;
        }
        // If rounding left the inputs as they were, the variant would only repeat the right value.
        if (Geaendert)
            Nimm(TFehlerArt::ZuFruehGerundet, V,
                 "Zu früh gerundet: rechne mit den ungerundeten Zwischenergebnissen weiter (im Taschenrechner "
                 "speichern).");
    }

    // The closest mistake that explains the value; none that gives the right
    // value too, for then the value says nothing about it.
    const TKandidat* Beste = nullptr;
    for (const TKandidat& K : Kandidaten) {
        // A candidate must differ from the right value by more than twice the tolerance, 0.02 for
        // two places. Otherwise a typed value could lie within reach of both and prove neither.
        if (!std::isfinite(K.Wert) || std::fabs(K.Wert - S.Wert) <= 2 * Toleranz)
            continue;
        const long double Abstand = std::fabs(Getippt - K.Wert);
        // A tie (arccos x and 90° − arcsin x differ in the last bits) keeps the first.
        if (Abstand <= Toleranz && (!Beste || Abstand < std::fabs(Getippt - Beste->Wert) - 1e-9L))
            Beste = &K;
    }
    // No known mistake explains the value, so the caller gets no guess.
    if (!Beste)
        return std::nullopt;
    return TDiagnose{Beste->Art, Beste->Text};
}
