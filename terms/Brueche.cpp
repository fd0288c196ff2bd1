#include "terms/Brueche.h"

const TBruch BruchZwei{2, 1};

namespace {

std::int64_t Produkt(std::int64_t A, std::int64_t B)
{
    std::int64_t P;
    if (__builtin_mul_overflow(A, B, &P))
        throw EIntUeberlauf();
    return P;
}

} // namespace

bool GleichB(const TBruch& A, const TBruch& B)
{
    const std::int64_t P1 = Produkt(A.Zaehler, B.Nenner);
    const std::int64_t P2 = Produkt(A.Nenner, B.Zaehler);
    // A zero product would make every zero fraction equal to anything with a
    // zero denominator; exponents are never 0, so this marks a caller's slip.
    if (P1 == 0 || P2 == 0)
        throw EAssertion("GleichB: Überlauf mit Int64", "Brueche");
    return P1 == P2;
}

std::string BruchText(const TBruch& B)
{
    if (B.Zaehler == 0)
        return "0";
    if (B.Nenner != 1)
        return "(" + std::to_string(B.Zaehler) + "/" + std::to_string(B.Nenner) + ")";
    if (B.Zaehler > 0)
        return std::to_string(B.Zaehler);
    return "(" + std::to_string(B.Zaehler) + ")";
}
