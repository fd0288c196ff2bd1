#pragma once
// Writing whole files so that a failure never leaves a broken one behind: the
// contents go into a new file beside the target, every write, the flush to the
// disk and the close are checked, and only a complete file is renamed over the
// target, which stays as it was until then. Every file the program writes
// (PDF, and whatever it exports later) goes through here: draw into memory,
// then SpeichereDatei.

#include <QByteArray>
#include <QString>

#include <stdexcept>

// One German sentence with the true reason, e.g.
// Die Datei "a.pdf" kann nicht geschrieben werden: der Datenträger ist voll.
class ESpeicherFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What can be known before anything is made: the target is a regular file
// that may be written, or does not exist yet in a folder that does; its name
// is not too long. Throws ESpeicherFehler. Never opens the target, so a pipe
// or a device cannot block or be touched.
void PruefeSpeicherziel(const QString& Pfad);

// Replaces the file Pfad (a link: the file it points to) by Inhalt, or throws
// ESpeicherFehler and leaves it untouched. A new file gets the usual
// permissions, a replaced one keeps its own.
void SpeichereDatei(const QString& Pfad, const QByteArray& Inhalt);
