#include "platform/qt/Speichern.h"

#include <QFile>
#include <QIODevice>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

TSpeicherEingriffe SpeicherEingriffe;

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

[[noreturn]] void Scheitern(const QByteArray& Datei, const std::string& Warum)
{
    throw ESpeicherFehler("Die Datei „" + Anzeigename(Datei) + "“ kann nicht geschrieben werden: " + Warum + ".");
}

std::string Ordner(const std::string& Datei)
{
    const std::size_t Strich = Datei.rfind('/');
    if (Strich == std::string::npos)
        return ".";
    return Strich == 0 ? "/" : Datei.substr(0, Strich);
}

// The file a name really stands for: links followed to their end, also where
// that end does not exist yet (a dangling link names the file to make).
// Fehler gets ELOOP for a loop of links, otherwise stays.
std::string LinksFolgen(std::string Datei, int& Fehler)
{
    for (int Schritte = 0;; ++Schritte) {
        struct stat Info {};
        if (lstat(Datei.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
            return Datei;
        if (Schritte == 40) { // as the system counts
            Fehler = ELOOP;
            return Datei;
        }
        char Ziel[PATH_MAX];
        const ssize_t Laenge = readlink(Datei.c_str(), Ziel, sizeof Ziel);
        if (Laenge <= 0 || Laenge == static_cast<ssize_t>(sizeof Ziel)) {
            Fehler = Laenge < 0 ? errno : ENAMETOOLONG;
            return Datei;
        }
        const std::string Weiter(Ziel, static_cast<std::size_t>(Laenge));
        Datei = Weiter.front() == '/' ? Weiter : Ordner(Datei) + "/" + Weiter;
    }
}

// The place of a file: its folder's canonical path and its own name; the name
// as it was where the folder cannot be resolved.
std::string Ort(const std::string& Datei)
{
    char Aufgeloest[PATH_MAX];
    if (!realpath(Ordner(Datei).c_str(), Aufgeloest))
        return Datei;
    const std::size_t Strich = Datei.rfind('/');
    const std::string Name = Strich == std::string::npos ? Datei : Datei.substr(Strich + 1);
    const std::string Verzeichnis(Aufgeloest);
    return (Verzeichnis == "/" ? "" : Verzeichnis) + "/" + Name;
}

struct TZiel {
    std::string Datei; // the file really written
    int Modus = -1;    // its permission bits, -1 when it does not exist yet
};

// The file that is really written, checked as PruefeSpeicherziel describes.
TZiel Ziel(const QByteArray& Name)
{
    if (Name.isEmpty())
        Scheitern(Name, "kein Dateiname");
    int Schleife = 0;
    TZiel Z;
    Z.Datei = LinksFolgen(Name.toStdString(), Schleife);
    if (Schleife)
        Scheitern(Name, Grund(Schleife));
    const std::string& Datei = Z.Datei;
    struct stat Info {};
    if (stat(Datei.c_str(), &Info) == 0) {
        if (S_ISDIR(Info.st_mode))
            Scheitern(Name, "das ist ein Ordner");
        if (!S_ISREG(Info.st_mode))
            Scheitern(Name, "das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket");
        if (access(Datei.c_str(), W_OK) != 0)
            Scheitern(Name, Grund(errno));
        Z.Modus = static_cast<int>(Info.st_mode & 07777);
    } else if (errno != ENOENT) {
        Scheitern(Name, Grund(errno));
    }
    const std::string Verzeichnis = Ordner(Datei);
    if (stat(Verzeichnis.c_str(), &Info) != 0)
        Scheitern(Name, Grund(errno));
    if (!S_ISDIR(Info.st_mode))
        Scheitern(Name, Grund(ENOTDIR));
    // The name must fit the folder's file system (stat above may not have
    // looked at it, when the file does not exist yet).
    const long MaxName = pathconf(Verzeichnis.c_str(), _PC_NAME_MAX);
    const std::size_t Strich = Datei.rfind('/');
    const std::size_t NamensLaenge = Strich == std::string::npos ? Datei.size() : Datei.size() - Strich - 1;
    if (MaxName > 0 && NamensLaenge > static_cast<std::size_t>(MaxName))
        Scheitern(Name, Grund(ENAMETOOLONG));
    if (access(Verzeichnis.c_str(), W_OK) != 0)
        Scheitern(Name, errno == EACCES ? "keine Schreibberechtigung im Ordner" : Grund(errno));
    return Z;
}

// --- what a signal finds to undo -------------------------------------------
//
// The names of new files and of kept old ones, where a signal handler can
// reach them (hence globals): a step is entered before the file it names
// exists, so that a signal at any moment finds it. The program writes from
// one thread at a time.

enum TRueckbauArt : int {
    Frei,
    Entfernen,    // a new file not yet in its place: A goes
    Zurueckholen, // the old target kept as A: back to B (while A and B are one file, nothing moves), then A goes
    NeuEntfernen, // B did not exist before the set: it goes again
};

struct TRueckbau {
    std::atomic<int> Art{Frei};
    char A[PATH_MAX];
    char B[PATH_MAX];
};

constexpr int Rueckbauplaetze = 8;
TRueckbau Rueckbau[Rueckbauplaetze];

// The set is complete once its last target is its last new file.
std::atomic<bool> LetztesBekannt{false};
char LetztesZiel[PATH_MAX];
dev_t LetztesGeraet;
ino_t LetzterKnoten;

std::atomic<bool> Unterbrochen{false};

bool SetIstVollstaendig()
{
    if (!LetztesBekannt.load())
        return false;
    struct stat Info {};
    return stat(LetztesZiel, &Info) == 0 && Info.st_dev == LetztesGeraet && Info.st_ino == LetzterKnoten;
}

// A complete set keeps its new files and drops the kept old ones; any other
// goes back to how it was. Only calls that are safe in a signal handler.
void Aufraeumen()
{
    const bool Vollstaendig = SetIstVollstaendig();
    for (TRueckbau& R : Rueckbau) {
        switch (R.Art.load()) {
        case Entfernen:
            unlink(R.A);
            break;
        case Zurueckholen:
            if (!Vollstaendig)
                rename(R.A, R.B);
            unlink(R.A);
            break;
        case NeuEntfernen:
            if (!Vollstaendig)
                unlink(R.B);
            break;
        default:
            break;
        }
    }
}

void Leeren(int Platz)
{
    if (Platz >= 0)
        Rueckbau[Platz].Art.store(Frei);
}

void LeereAlle()
{
    for (int Platz = 0; Platz < Rueckbauplaetze; ++Platz)
        Leeren(Platz);
    LetztesBekannt.store(false);
}

bool Kopiere(char (&Ziel)[PATH_MAX], const std::string& Text)
{
    if (Text.size() >= PATH_MAX)
        return false;
    std::memcpy(Ziel, Text.c_str(), Text.size() + 1);
    return true;
}

// Enters a step; its place, or -1 when the names do not fit (then errno).
int Eintragen(TRueckbauArt Art, const std::string& A, const std::string& B = {})
{
    for (int Platz = 0; Platz < Rueckbauplaetze; ++Platz) {
        TRueckbau& R = Rueckbau[Platz];
        if (R.Art.load() != Frei)
            continue;
        if (!Kopiere(R.A, A) || !Kopiere(R.B, B)) {
            errno = ENAMETOOLONG;
            return -1;
        }
        R.Art.store(Art);
        return Platz;
    }
    errno = ENOMEM;
    return -1;
}

constexpr int Signale[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction AlteAktionen[std::size(Signale)];

void BeiSignal(int Signal)
{
    const int Fehler = errno;
    Aufraeumen();
    LeereAlle();
    Unterbrochen.store(true);
    // Then what the signal would have done without us: mostly the end.
    for (std::size_t I = 0; I < std::size(Signale); ++I)
        if (Signale[I] == Signal)
            sigaction(Signal, &AlteAktionen[I], nullptr);
    raise(Signal);
    errno = Fehler;
}

// While it lives, the three signals that end a program undo first; one that
// is ignored stays ignored.
class TSignalSchutz {
public:
    TSignalSchutz()
    {
        Unterbrochen.store(false);
        struct sigaction Neu {};
        Neu.sa_handler = BeiSignal;
        Neu.sa_flags = SA_RESTART;
        sigemptyset(&Neu.sa_mask);
        for (int S : Signale)
            sigaddset(&Neu.sa_mask, S);
        for (std::size_t I = 0; I < std::size(Signale); ++I) {
            sigaction(Signale[I], nullptr, &AlteAktionen[I]);
            Gesetzt[I] = AlteAktionen[I].sa_handler != SIG_IGN && sigaction(Signale[I], &Neu, nullptr) == 0;
        }
    }
    ~TSignalSchutz()
    {
        for (std::size_t I = 0; I < std::size(Signale); ++I)
            if (Gesetzt[I])
                sigaction(Signale[I], &AlteAktionen[I], nullptr);
        LeereAlle();
    }
    TSignalSchutz(const TSignalSchutz&) = delete;
    TSignalSchutz& operator=(const TSignalSchutz&) = delete;

private:
    bool Gesetzt[std::size(Signale)] = {};
};

// --- new files ----------------------------------------------------------

// A name of our own in Verzeichnis for Machen (which makes the file of that
// name and answers 0 or a descriptor, -1 and errno on failure), entered as a
// step of Art before the file exists. Answers Machen's result; Platz the step.
int MitNeuemNamen(const std::string& Verzeichnis, TRueckbauArt Art, const std::string& B,
                  const std::function<int(const char*)>& Machen, std::string& Name, int& Platz)
{
    static std::mt19937 Zufall{std::random_device{}()};
    static const char Zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int Versuch = 0; Versuch < 100; ++Versuch) {
        Name = Verzeichnis + "/.dreiecke-";
        for (int I = 0; I < 6; ++I)
            Name += Zeichen[std::uniform_int_distribution<int>(0, sizeof Zeichen - 2)(Zufall)];
        Platz = Eintragen(Art, Name, B);
        if (Platz < 0)
            return -1;
        const int Ergebnis = Machen(Name.c_str());
        if (Ergebnis >= 0)
            return Ergebnis;
        const int Fehler = errno;
        Leeren(Platz);
        Platz = -1;
        errno = Fehler;
        if (Fehler != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

ssize_t Schreiben(int Fd, const void* Daten, std::size_t Laenge)
{
    return SpeicherEingriffe.Schreiben ? SpeicherEingriffe.Schreiben(Fd, Daten, Laenge) : write(Fd, Daten, Laenge);
}

int Umbenennen(const char* Von, const char* Nach)
{
    return SpeicherEingriffe.Umbenennen ? SpeicherEingriffe.Umbenennen(Von, Nach) : rename(Von, Nach);
}

// Appends Laenge bytes of Daten to the open file; 0 or the error number.
int Anhaengen(int Fd, const char* Daten, qint64 Laenge)
{
    while (Laenge > 0) {
        const ssize_t Geschrieben = Schreiben(Fd, Daten, static_cast<std::size_t>(Laenge));
        if (Geschrieben < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        Daten += Geschrieben;
        Laenge -= Geschrieben;
    }
    return 0;
}

struct TNeu {
    QByteArray Datei;      // the target as named, for messages
    TZiel Ziel;
    int Fd = -1;           // open while the new file is being made
    bool Unbenannt = false; // it has no name yet
    std::string Name;      // the new file's name beside the target
    int Platz = -1;        // its step
    std::string Sicherung; // the old target kept under this name, while the set is replaced
    dev_t Geraet = 0;
    ino_t Knoten = 0;
    int Fehler = 0;        // the first failed write's error number
    long long Wann = 0;    // and when, counted over the set's writes
    QByteArray Puffer;     // written, not yet handed to the system
    TNeu() = default;
    TNeu(const TNeu&) = delete;
    TNeu& operator=(const TNeu&) = delete;
    ~TNeu()
    {
        if (Fd >= 0)
            close(Fd);
    }
};

int Modus(const TNeu& N)
{
    if (N.Ziel.Modus >= 0)
        return N.Ziel.Modus;
    const mode_t Maske = umask(0);
    umask(Maske);
    return static_cast<int>(0666 & ~Maske);
}

// A named new file beside the target; its descriptor, or -1 and errno.
int NeuBenannt(TNeu& N)
{
    return MitNeuemNamen(Ordner(N.Ziel.Datei), Entfernen, {},
                         [](const char* Name) { return open(Name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600); },
                         N.Name, N.Platz);
}

// Device and inode of the open new file, by which it is known after renames;
// 0 or the error number.
int MerkeKennung(TNeu& N)
{
    struct stat Info {};
    if (fstat(N.Fd, &Info) != 0)
        return errno;
    N.Geraet = Info.st_dev;
    N.Knoten = Info.st_ino;
    return 0;
}

// The new file, empty and open. Without a name where the file system allows
// it, so that nothing stays behind if the program is killed meanwhile; 0 or
// the error number.
int Oeffnen(TNeu& N)
{
    if (SpeicherEingriffe.UnbenannteDatei)
        N.Fd = open(Ordner(N.Ziel.Datei).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (N.Fd >= 0) {
        N.Unbenannt = true;
    } else {
        // A file system without unnamed files: named from the start.
        N.Fd = NeuBenannt(N);
        if (N.Fd < 0)
            return errno;
        N.Unbenannt = false;
    }
    return MerkeKennung(N);
}

// The new file complete: no write failed, its permissions set, flushed to
// the disk; 0 or the error number.
int Vollenden(TNeu& N)
{
    if (!N.Fehler && !N.Puffer.isEmpty())
        N.Fehler = Anhaengen(N.Fd, N.Puffer.constData(), N.Puffer.size());
    N.Puffer.clear();
    if (N.Fehler)
        return N.Fehler;
    if (fchmod(N.Fd, static_cast<mode_t>(Modus(N))) != 0)
        return errno;
    // A full disk may show only here, when the data really reach it.
    return fsync(N.Fd) != 0 ? errno : 0;
}

// The unnamed file's contents copied into a named new one, which then stands
// for it; 0 or the error number.
int Umschreiben(TNeu& N)
{
    const int Alt = N.Fd;
    N.Fd = NeuBenannt(N);
    if (N.Fd < 0) {
        const int Fehler = errno;
        N.Fd = Alt;
        return Fehler;
    }
    N.Unbenannt = false;
    char Puffer[65536];
    off_t Stelle = 0;
    int Fehler = 0;
    while (!Fehler) {
        const ssize_t Gelesen = pread(Alt, Puffer, sizeof Puffer, Stelle);
        if (Gelesen < 0 && errno == EINTR)
            continue;
        if (Gelesen <= 0) {
            Fehler = Gelesen < 0 ? errno : 0;
            break;
        }
        Fehler = Anhaengen(N.Fd, Puffer, Gelesen);
        Stelle += Gelesen;
    }
    close(Alt);
    if (!Fehler)
        Fehler = Vollenden(N);
    return Fehler ? Fehler : MerkeKennung(N);
}

// Gives the complete new file its name beside the target and closes it; 0 or
// the error number.
int Benennen(TNeu& N)
{
    if (N.Unbenannt) {
        const std::string Offen = "/proc/self/fd/" + std::to_string(N.Fd);
        if (MitNeuemNamen(Ordner(N.Ziel.Datei), Entfernen, {},
                          [&](const char* Name) {
                              return linkat(AT_FDCWD, Offen.c_str(), AT_FDCWD, Name, AT_SYMLINK_FOLLOW);
                          },
                          N.Name, N.Platz)
            < 0) {
            // Without /proc it cannot be named: copied into a named one.
            if (errno != ENOENT)
                return errno;
            if (const int Fehler = Umschreiben(N))
                return Fehler;
        }
    }
    const int Fd = N.Fd;
    N.Fd = -1;
    return close(Fd) != 0 ? errno : 0;
}

// Keeps the old target under a name of its own until the set is complete: a
// second link to it, or where the file system has none, the target itself
// moved aside. 0 or the error number.
int Sichern(TNeu& N)
{
    const std::string Verzeichnis = Ordner(N.Ziel.Datei);
    const std::string& Alt = N.Ziel.Datei;
    int Platz = -1;
    if (MitNeuemNamen(Verzeichnis, Zurueckholen, Alt,
                      [&](const char* Name) { return link(Alt.c_str(), Name); }, N.Sicherung, Platz)
        >= 0)
        return 0;
    if (errno != EPERM && errno != EMLINK && errno != EOPNOTSUPP && errno != EXDEV)
        return errno;
    if (MitNeuemNamen(Verzeichnis, Zurueckholen, Alt,
                      [&](const char* Name) { return Umbenennen(Alt.c_str(), Name); }, N.Sicherung, Platz)
        >= 0)
        return 0;
    return errno;
}

} // namespace

std::string Anzeigename(const QByteArray& Datei)
{
    return QFile::decodeName(Datei).toStdString();
}

void PruefeSpeicherziel(const QByteArray& Datei)
{
    Ziel(Datei);
}

bool DieselbeDatei(const QByteArray& A, const QByteArray& B)
{
    int Fehler = 0;
    const std::string DateiA = LinksFolgen(A.toStdString(), Fehler);
    const std::string DateiB = LinksFolgen(B.toStdString(), Fehler);
    struct stat InfoA {}, InfoB {};
    if (stat(DateiA.c_str(), &InfoA) == 0 && stat(DateiB.c_str(), &InfoB) == 0)
        return InfoA.st_dev == InfoB.st_dev && InfoA.st_ino == InfoB.st_ino;
    return Ort(DateiA) == Ort(DateiB);
}

void PruefeSpeicherziele(const std::vector<QByteArray>& Dateien)
{
    for (std::size_t I = 0; I < Dateien.size(); ++I) {
        Ziel(Dateien[I]);
        for (std::size_t J = 0; J < I; ++J)
            if (DieselbeDatei(Dateien[J], Dateien[I]))
                throw ESpeicherFehler("„" + Anzeigename(Dateien[J]) + "“ und „" + Anzeigename(Dateien[I])
                                      + "“ sind dieselbe Datei.");
    }
}

void SpeichereDatei(const QByteArray& Datei, const QByteArray& Inhalt)
{
    SpeichereDateien({{Datei, Inhalt}});
}

void SpeichereDateien(const std::vector<TDateiinhalt>& Dateien)
{
    std::vector<QByteArray> Namen;
    for (const TDateiinhalt& D : Dateien)
        Namen.push_back(D.Datei);
    TDateisatz Satz(Namen);
    for (std::size_t I = 0; I < Dateien.size(); ++I)
        Satz.Geraet(I).write(Dateien[I].Inhalt);
    Satz.Ersetzen();
}

namespace {

// What is written to it goes to the new file at once; a failed write is
// kept for Vollenden to report.
class TNeueDatei : public QIODevice {
public:
    TNeueDatei(TNeu& N, long long& Schreibvorgaenge) : N(N), Schreibvorgaenge(Schreibvorgaenge)
    {
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* Daten, qint64 Laenge) override
    {
        ++Schreibvorgaenge;
        // A PDF comes in many small pieces: handed to the system in blocks.
        if (!N.Fehler && N.Puffer.size() + Laenge > Block) {
            N.Fehler = Anhaengen(N.Fd, N.Puffer.constData(), N.Puffer.size());
            N.Puffer.clear();
        }
        if (!N.Fehler) {
            if (Laenge >= Block)
                N.Fehler = Anhaengen(N.Fd, Daten, Laenge);
            else
                N.Puffer.append(Daten, Laenge);
        }
        if (N.Fehler && !N.Wann)
            N.Wann = Schreibvorgaenge;
        return N.Fehler ? -1 : Laenge;
    }

    static constexpr qint64 Block = 65536;

private:
    TNeu& N;
    long long& Schreibvorgaenge;
};

} // namespace

struct TDateisatz::TInnen {
    // Declared first, so that it lives until every new file is closed.
    TSignalSchutz Schutz;
    std::vector<std::unique_ptr<TNeu>> Neue;
    std::vector<std::unique_ptr<TNeueDatei>> Geraete;
    bool Ersetzt = false;
    long long Schreibvorgaenge = 0;

    // Gives up on file I: whatever was done goes back.
    [[noreturn]] void Aufgeben(std::size_t I, int Fehler)
    {
        Aufraeumen();
        LeereAlle();
        Ersetzt = true; // nothing left to undo
        Scheitern(Neue[I]->Datei, Unterbrochen.load() ? "das Schreiben wurde unterbrochen" : Grund(Fehler));
    }
};

TDateisatz::TDateisatz(const std::vector<QByteArray>& Dateien)
{
    PruefeSpeicherziele(Dateien);
    Innen = std::make_unique<TInnen>();
    for (const QByteArray& Datei : Dateien) {
        auto N = std::make_unique<TNeu>();
        N->Datei = Datei;
        N->Ziel = Ziel(Datei);
        Innen->Neue.push_back(std::move(N));
    }
    for (std::size_t I = 0; I < Innen->Neue.size(); ++I) {
        if (const int Fehler = Oeffnen(*Innen->Neue[I]))
            Innen->Aufgeben(I, Fehler);
        Innen->Geraete.push_back(std::make_unique<TNeueDatei>(*Innen->Neue[I], Innen->Schreibvorgaenge));
    }
}

TDateisatz::~TDateisatz()
{
    if (Innen && !Innen->Ersetzt) {
        // Not complete: no new file stays.
        Aufraeumen();
        LeereAlle();
    }
}

QIODevice& TDateisatz::Geraet(std::size_t I)
{
    return *Innen->Geraete.at(I);
}

void TDateisatz::Ersetzen()
{
    std::vector<std::unique_ptr<TNeu>>& Neue = Innen->Neue;
    const auto Aufgeben = [&](std::size_t I, int Fehler) { Innen->Aufgeben(I, Fehler); };
    // The targets as they are now: one may have come or gone while the contents were made.
    for (std::size_t I = 0; I < Neue.size(); ++I) {
        try {
            Neue[I]->Ziel = Ziel(Neue[I]->Datei);
        } catch (...) {
            Aufraeumen();
            LeereAlle();
            Innen->Ersetzt = true;
            throw;
        }
    }
    // The file whose write failed first is named (a full disk fails the others after it).
    std::size_t Erster = Neue.size();
    for (std::size_t I = 0; I < Neue.size(); ++I)
        if (Neue[I]->Fehler && (Erster == Neue.size() || Neue[I]->Wann < Neue[Erster]->Wann))
            Erster = I;
    if (Erster < Neue.size())
        Aufgeben(Erster, Neue[Erster]->Fehler);
    // Every new file complete before any gets a name, so that a kill while
    // writing leaves nothing behind.
    for (std::size_t I = 0; I < Neue.size(); ++I)
        if (const int Fehler = Vollenden(*Neue[I]))
            Aufgeben(I, Fehler);
    for (std::size_t I = 0; I < Neue.size(); ++I)
        if (const int Fehler = Benennen(*Neue[I]))
            Aufgeben(I, Fehler);
    // All are complete: the old targets but the last are kept until the last
    // is replaced, so that a failure puts them back.
    for (std::size_t I = 0; I + 1 < Neue.size(); ++I)
        if (Neue[I]->Ziel.Modus >= 0)
            if (const int Fehler = Sichern(*Neue[I]))
                Aufgeben(I, Fehler);
    for (std::size_t I = 0; I < Neue.size(); ++I) {
        TNeu& N = *Neue[I];
        const std::string& Datei = N.Ziel.Datei;
        // Two names that only now turn out one file (a file system that
        // ignores case): the earlier new file stands there already.
        struct stat Info {};
        if (stat(Datei.c_str(), &Info) == 0)
            for (std::size_t J = 0; J < I; ++J)
                if (Info.st_dev == Neue[J]->Geraet && Info.st_ino == Neue[J]->Knoten) {
                    Aufraeumen();
                    LeereAlle();
                    Innen->Ersetzt = true;
                    throw ESpeicherFehler("„" + Anzeigename(Neue[J]->Datei) + "“ und „" + Anzeigename(N.Datei)
                                          + "“ sind dieselbe Datei.");
                }
        if (I + 1 == Neue.size()) {
            Kopiere(LetztesZiel, Datei);
            LetztesGeraet = N.Geraet;
            LetzterKnoten = N.Knoten;
            LetztesBekannt.store(true);
        } else if (N.Ziel.Modus < 0 && Eintragen(NeuEntfernen, {}, Datei) < 0) {
            Aufgeben(I, errno);
        }
        if (Unterbrochen.load() || Umbenennen(N.Name.c_str(), Datei.c_str()) != 0)
            Aufgeben(I, errno);
        Leeren(N.Platz);
    }
    // Complete: the kept old files go.
    Aufraeumen();
    Innen->Ersetzt = true;
}
