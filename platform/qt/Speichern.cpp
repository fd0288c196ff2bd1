#include "platform/qt/Speichern.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reason, from the system's error number.
std::string Grund(int Fehler)
{
    switch (Fehler) {
    case ENOSPC:
        return "der Datenträger ist voll";
    case EDQUOT:
        return "das Speicherkontingent ist erschöpft";
    case EFBIG:
        return "die Datei wird zu groß";
    case ENAMETOOLONG:
        return "der Name ist zu lang";
    case EACCES:
    case EPERM:
        return "keine Schreibberechtigung";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case ENOENT:
        return "den Ordner gibt es nicht";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
        return "das ist ein Ordner";
    case ELOOP:
        return "der Pfad enthält eine Schleife von Verknüpfungen";
    case EIO:
        return "Ein-/Ausgabefehler beim Schreiben";
    default:
        return "Systemfehler " + std::to_string(Fehler);
    }
}

[[noreturn]] void Scheitern(const QString& Pfad, const std::string& Warum)
{
    throw ESpeicherFehler("Die Datei „" + Pfad.toStdString() + "“ kann nicht geschrieben werden: " + Warum + ".");
}

std::string Ordner(const std::string& Datei)
{
    const std::size_t Strich = Datei.rfind('/');
    if (Strich == std::string::npos)
        return ".";
    return Strich == 0 ? "/" : Datei.substr(0, Strich);
}

// The file that is really written (the end of a link), checked as
// PruefeSpeicherziel describes; Modus is its permission bits, or -1 when it
// does not exist yet.
std::string Ziel(const QString& Pfad, int& Modus)
{
    std::string Datei = QFile::encodeName(Pfad).toStdString();
    if (Datei.empty())
        Scheitern(Pfad, "kein Dateiname");
    Modus = -1;
    struct stat Info {};
    if (lstat(Datei.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode)) {
        char Aufgeloest[PATH_MAX];
        if (realpath(Datei.c_str(), Aufgeloest))
            Datei = Aufgeloest;
    }
    if (stat(Datei.c_str(), &Info) == 0) {
        if (S_ISDIR(Info.st_mode))
            Scheitern(Pfad, "das ist ein Ordner");
        if (!S_ISREG(Info.st_mode))
            Scheitern(Pfad, "das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket");
        if (access(Datei.c_str(), W_OK) != 0)
            Scheitern(Pfad, Grund(errno));
        Modus = static_cast<int>(Info.st_mode & 07777);
    } else if (errno != ENOENT) {
        Scheitern(Pfad, Grund(errno));
    }
    const std::string Verzeichnis = Ordner(Datei);
    if (stat(Verzeichnis.c_str(), &Info) != 0)
        Scheitern(Pfad, Grund(errno));
    if (!S_ISDIR(Info.st_mode))
        Scheitern(Pfad, Grund(ENOTDIR));
    // The name must fit the folder's file system (stat above may not have
    // looked at it, when the file does not exist yet).
    const long MaxName = pathconf(Verzeichnis.c_str(), _PC_NAME_MAX);
    const std::size_t Strich = Datei.rfind('/');
    const std::size_t NamensLaenge = Strich == std::string::npos ? Datei.size() : Datei.size() - Strich - 1;
    if (MaxName > 0 && NamensLaenge > static_cast<std::size_t>(MaxName))
        Scheitern(Pfad, Grund(ENAMETOOLONG));
    if (access(Verzeichnis.c_str(), W_OK) != 0)
        Scheitern(Pfad, errno == EACCES ? "keine Schreibberechtigung im Ordner" : Grund(errno));
    return Datei;
}

} // namespace

void PruefeSpeicherziel(const QString& Pfad)
{
    int Modus = -1;
    Ziel(Pfad, Modus);
}

void SpeichereDatei(const QString& Pfad, const QByteArray& Inhalt)
{
    int Modus = -1;
    const std::string Datei = Ziel(Pfad, Modus);

    // The new file lies in the target's folder, so that renaming it is one
    // step of the file system; its short name fits wherever the target fits.
    std::string Neu = Ordner(Datei) + "/.dreiecke-XXXXXX";
    const int Fd = mkstemp(Neu.data());
    if (Fd < 0)
        Scheitern(Pfad, errno == EACCES ? "keine Schreibberechtigung im Ordner" : Grund(errno));

    const auto Aufgeben = [&](int Fehler, bool Offen) {
        if (Offen)
            close(Fd);
        unlink(Neu.c_str());
        Scheitern(Pfad, Grund(Fehler));
    };
    if (Modus < 0) {
        const mode_t Maske = umask(0);
        umask(Maske);
        Modus = static_cast<int>(0666 & ~Maske);
    }
    if (fchmod(Fd, static_cast<mode_t>(Modus)) != 0)
        Aufgeben(errno, true);
    const char* Daten = Inhalt.constData();
    qsizetype Rest = Inhalt.size();
    while (Rest > 0) {
        const ssize_t Geschrieben = write(Fd, Daten, static_cast<std::size_t>(Rest));
        if (Geschrieben < 0) {
            if (errno == EINTR)
                continue;
            Aufgeben(errno, true);
        }
        Daten += Geschrieben;
        Rest -= Geschrieben;
    }
    // A full disk may show only here, when the data really reach it.
    if (fsync(Fd) != 0)
        Aufgeben(errno, true);
    if (close(Fd) != 0)
        Aufgeben(errno, false);
    if (rename(Neu.c_str(), Datei.c_str()) != 0)
        Aufgeben(errno, false);
}
