#include "shell/Fensterplatz.h"

#include <algorithm>

namespace {

constexpr QSize KleinsteGemerkte(160, 120);

} // namespace

QRect Fensterplatz(const QRect& Gespeichert, const QSize& Standard, const QRect& Frei, const QMargins& Rahmen)
{
    // The room inside the frame; in 64 bits, as a broken rectangle may span
    // more than an int holds.
    const long long Breite = std::max(1LL, static_cast<long long>(Frei.width()) - Rahmen.left() - Rahmen.right());
    const long long Hoehe = std::max(1LL, static_cast<long long>(Frei.height()) - Rahmen.top() - Rahmen.bottom());
    const long long Links = static_cast<long long>(Frei.left()) + Rahmen.left();
    const long long Oben = static_cast<long long>(Frei.top()) + Rahmen.top();
    const long long GB = static_cast<long long>(Gespeichert.right()) - Gespeichert.left() + 1;
    const long long GH = static_cast<long long>(Gespeichert.bottom()) - Gespeichert.top() + 1;
    // Smaller than this no one leaves a window; it comes from a cut-off entry.
    const bool Brauchbar = GB >= KleinsteGemerkte.width() && GH >= KleinsteGemerkte.height();
    const long long B = std::min(Breite, Brauchbar ? GB : std::max(1, Standard.width()));
    const long long H = std::min(Hoehe, Brauchbar ? GH : std::max(1, Standard.height()));
    long long X = Links + (Breite - B) / 2;
    long long Y = Oben + (Hoehe - H) / 2;
    if (Brauchbar) {
        X = std::clamp<long long>(Gespeichert.left(), Links, Links + Breite - B);
        Y = std::clamp<long long>(Gespeichert.top(), Oben, Oben + Hoehe - H);
    }
    return QRect(static_cast<int>(X), static_cast<int>(Y), static_cast<int>(B), static_cast<int>(H));
}
