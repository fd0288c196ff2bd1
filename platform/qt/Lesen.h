#pragma once
// Reading a small file that anyone may have replaced by anything: only a
// regular file is read, opened without waiting (a pipe or a device never
// blocks the window), and only up to a bound, so that a link to /dev/zero or
// a huge sparse file costs nothing.

#include <QByteArray>
#include <QString>

struct TGelesen {
    enum class TArt { Gelesen, Fehlt, KeineDatei, ZuGross, Unlesbar };
    TArt Art = TArt::Fehlt;
    QByteArray Daten;   // Gelesen: the whole file
    long long Groesse = 0; // ZuGross: its size in bytes
};

// Reads Pfad whole when it is a regular file of at most Hoechstens bytes.
TGelesen LiesKleineDatei(const QString& Pfad, long long Hoechstens);
