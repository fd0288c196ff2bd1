#pragma once
// Writing whole files so that a failure never leaves a broken one behind: the
// contents go into a new file beside the target, every write, the flush to the
// disk and the close are checked, and only a complete file is renamed over the
// target, which stays as it was until then. Every file the program writes
// (PDF, and whatever it exports later) goes through here: draw into memory,
// then SpeichereDatei, or SpeichereDateien for files that belong together;
// long sets straight into their files through TDateisatz.
//
// A file name is the system's bytes, which need not be UTF-8: a name from the
// command line is taken as it is, one from a dialog through QFile::encodeName.

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

class QIODevice;

// One German sentence with the true reason, e.g.
// Die Datei "a.pdf" kann nicht geschrieben werden: der Datenträger ist voll.
class ESpeicherFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name as a message shows it.
std::string Anzeigename(const QByteArray& Datei);

// What can be known before anything is made: the target is a regular file
// that may be written, or does not exist yet in a folder that does; its name
// is not too long. Throws ESpeicherFehler. Never opens the target, so a pipe
// or a device cannot block or be touched.
void PruefeSpeicherziel(const QByteArray& Datei);

// The same for every file of a set, and no two of them one file.
void PruefeSpeicherziele(const std::vector<QByteArray>& Dateien);

// True when A and B are one file: the same file where it exists (a hard link
// too), otherwise the same place once links, "." and ".." are followed.
bool DieselbeDatei(const QByteArray& A, const QByteArray& B);

// Replaces the file Datei (a link: the file it points to, also one still to
// be made) by Inhalt, or throws ESpeicherFehler and leaves it untouched. A
// new file gets the usual permissions, a replaced one keeps its own.
void SpeichereDatei(const QByteArray& Datei, const QByteArray& Inhalt);

struct TDateiinhalt {
    QByteArray Datei;
    QByteArray Inhalt;
};

// Replaces the files as one set: every new file is written and flushed in
// full before the first target is replaced, and when a later one cannot be
// replaced, the earlier ones are put back. Throws ESpeicherFehler with every
// target as it was. SIGTERM, SIGINT or SIGHUP meanwhile leave no new file
// behind and no set half replaced.
void SpeichereDateien(const std::vector<TDateiinhalt>& Dateien);

// A set of files written while their contents are made (pages as they are
// drawn), so that none is held in memory whole, and replaced as
// SpeichereDateien replaces them: each new file beside its target, every
// target as it was until Ersetzen finds all new files complete. Left without
// Ersetzen (an error, a cancel), no new file stays behind.
class TDateisatz {
public:
    // Checks the targets as PruefeSpeicherziele and makes the new files.
    // Throws ESpeicherFehler.
    explicit TDateisatz(const std::vector<QByteArray>& Dateien);
    ~TDateisatz();
    TDateisatz(const TDateisatz&) = delete;
    TDateisatz& operator=(const TDateisatz&) = delete;
    // Where the contents of file I (in the order given) go; a failed write
    // is kept and named by Ersetzen.
    QIODevice& Geraet(std::size_t I);
    // Flushes every new file to the disk and replaces the targets as one
    // set. Throws ESpeicherFehler with every target as it was.
    void Ersetzen();

private:
    struct TInnen;
    std::unique_ptr<TInnen> Innen;
};

// Stand-ins for the system's write(2) and rename(2) (empty: the system's), so
// that tests can make a disk full or a rename fail on any machine without
// privileges; with UnbenannteDatei false, the way for file systems that cannot
// make an unnamed file is taken. A global only for that.
struct TSpeicherEingriffe {
    std::function<ssize_t(int, const void*, std::size_t)> Schreiben;
    std::function<int(const char*, const char*)> Umbenennen;
    bool UnbenannteDatei = true;
};
extern TSpeicherEingriffe SpeicherEingriffe;
