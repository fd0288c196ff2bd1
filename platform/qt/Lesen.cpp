#include "platform/qt/Lesen.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TGelesen LiesKleineDatei(const QString& Pfad, long long Hoechstens)
{
    TGelesen G;
    const int Fd = open(QFile::encodeName(Pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd < 0) {
        G.Art = errno == ENOENT || errno == ENOTDIR ? TGelesen::TArt::Fehlt : TGelesen::TArt::Unlesbar;
        return G;
    }
    // What was opened is what is checked: it cannot be swapped in between.
    struct stat Info {};
    if (fstat(Fd, &Info) != 0) {
        G.Art = TGelesen::TArt::Unlesbar;
    } else if (!S_ISREG(Info.st_mode)) {
        G.Art = TGelesen::TArt::KeineDatei;
    } else if (Info.st_size > Hoechstens) {
        G.Art = TGelesen::TArt::ZuGross;
        G.Groesse = Info.st_size;
    } else {
        // Up to one byte more than allowed, which tells a file that grew
        // meanwhile; room for the size it has now, more only if it grows.
        const qsizetype Grenze = static_cast<qsizetype>(Hoechstens) + 1;
        G.Daten.resize(std::min<qsizetype>(Grenze, static_cast<qsizetype>(Info.st_size) + 1));
        qsizetype Gelesen = 0;
        while (Gelesen <= Hoechstens) {
            if (Gelesen == G.Daten.size())
                G.Daten.resize(std::min<qsizetype>(Grenze, G.Daten.size() * 2));
            const ssize_t N = read(Fd, G.Daten.data() + Gelesen, static_cast<std::size_t>(G.Daten.size() - Gelesen));
            if (N < 0 && errno == EINTR)
                continue;
            if (N < 0)
                G.Art = TGelesen::TArt::Unlesbar;
            if (N <= 0)
                break;
            Gelesen += N;
        }
        if (G.Art != TGelesen::TArt::Unlesbar) {
            G.Art = Gelesen > Hoechstens ? TGelesen::TArt::ZuGross : TGelesen::TArt::Gelesen;
            G.Groesse = Gelesen;
        }
        G.Daten.resize(G.Art == TGelesen::TArt::Gelesen ? Gelesen : 0);
    }
    close(Fd);
    return G;
}
