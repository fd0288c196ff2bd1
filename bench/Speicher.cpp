// Memory over a long lesson: every exercise drawn and fully solved in the
// window, round after round. Prints "name kilobytes" lines: the resident
// size after round 100 and after the last round, the peak, and what the
// allocations still held come to at the same two points. The resident size
// creeps up by about 100 KB until round 1000 or so even though nothing is
// kept: glibc's per-thread cache of freed chunks fills up, and then it stays
// put (with GLIBC_TUNABLES=glibc.malloc.tcache_count=0 it is flat from the
// start). The held bytes are what shows an exercise that is kept.
// --verlauf N adds a line every N rounds with the resident size, the bytes
// malloc hands out and the objects the window keeps, to tell what grows.
// --liegen-lassen ends without freeing anything, so that a heap profiler
// lists what the rounds still hold as not freed.
// --klassensatz N instead writes a class set of N worksheets with their keys
// (the five types in turn, new numbers) into a folder of its own, as
// "arbeitsblatt" does, and prints "klassensatzN" with the peak resident size:
// run once for 100 and once for 1,000 sheets, the two peaks should be alike,
// since every page goes to its file as it is drawn.
#include "bench/BenchHilfen.h"

#include "output/Ausgabe.h"
#include "shell/Arbeitsblatt.h"
#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "triangles/Formeln.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// Every allocation of the process, Qt's included, goes through these and is
// counted by the size malloc reserves for it: what the program still holds,
// apart from the holes in the heap that the resident size also shows.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<long long> GehalteneBytes{0};

void* Gezaehlt(void* P)
{
    if (P)
        GehalteneBytes.fetch_add(static_cast<long long>(malloc_usable_size(P)), std::memory_order_relaxed);
    return P;
}
} // namespace

extern "C" {
void* malloc(size_t N) { return Gezaehlt(__libc_malloc(N)); }
void* calloc(size_t N, size_t G) { return Gezaehlt(__libc_calloc(N, G)); }
void* memalign(size_t A, size_t N) { return Gezaehlt(__libc_memalign(A, N)); }
void* aligned_alloc(size_t A, size_t N) { return memalign(A, N); }
void* valloc(size_t N) { return memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), N); }
void* pvalloc(size_t N)
{
    const size_t S = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return memalign(S, (N + S - 1) / S * S);
}
int posix_memalign(void** Ziel, size_t A, size_t N)
{
    if (A % sizeof(void*) != 0 || (A & (A - 1)) != 0)
        return EINVAL;
    void* P = memalign(A, N);
    if (!P && N)
        return ENOMEM;
    *Ziel = P;
    return 0;
}
void free(void* P)
{
    if (P)
        GehalteneBytes.fetch_sub(static_cast<long long>(malloc_usable_size(P)), std::memory_order_relaxed);
    __libc_free(P);
}
void* realloc(void* P, size_t N)
{
    const long long Alt = P ? static_cast<long long>(malloc_usable_size(P)) : 0;
    void* Neu = __libc_realloc(P, N);
    if (Neu || N == 0)
        GehalteneBytes.fetch_sub(Alt, std::memory_order_relaxed);
    return Gezaehlt(Neu);
}
}

namespace {
long long GehaltenBytes()
{
    return GehalteneBytes.load();
}
} // namespace
#else
namespace {
// The sanitizer owns malloc; nothing is counted.
long long GehaltenBytes()
{
    return -1024;
}
} // namespace
#endif

namespace {

long GehaltenKB()
{
    return static_cast<long>(GehaltenBytes() / 1024);
}

// malloc's own figure for its main heap: its size less the free chunks in
// its bins; chunks kept in the per-thread cache count as used.
long MallocKB()
{
    const struct mallinfo2 M = mallinfo2();
    return static_cast<long>((M.uordblks + M.hblkhd) / 1024);
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    int Runden = 1000;
    int Verlauf = 0;
    bool LiegenLassen = false;
    for (int I = 1; I < argc; ++I)
        if (std::strcmp(argv[I], "--liegen-lassen") == 0)
            LiegenLassen = true;
    for (int I = 1; I + 1 < argc; ++I) {
        if (std::strcmp(argv[I], "--runden") == 0)
            Runden = std::atoi(argv[I + 1]);
        else if (std::strcmp(argv[I], "--verlauf") == 0)
            Verlauf = std::atoi(argv[I + 1]);
    }

    for (int I = 1; I + 1 < argc; ++I)
        if (std::strcmp(argv[I], "--klassensatz") == 0) {
            QTemporaryDir Ordner;
            TKlassensatz Satz;
            Satz.Typen = {1, 2, 3, 4, 5};
            Satz.Anzahl = std::atoi(argv[I + 1]);
            Satz.Zufall = 1;
            Satz.Blatt = QFile::encodeName(QDir(Ordner.path()).filePath(QStringLiteral("blatt.pdf")));
            Satz.Loesung = QFile::encodeName(QDir(Ordner.path()).filePath(QStringLiteral("loesung.pdf")));
            SchreibeKlassensatz(Satz);
            std::printf("klassensatz%d %ld\n", Satz.Anzahl, std::max(SpeicherKB("VmRSS"), SpeicherKB("VmHWM")));
            return 0;
        }

    FensterVorbereiten();
    THauptForm Form;
    Form.show();
    QApplication::processEvents();
    long Runde100 = -1, Gehalten100 = -1;
    for (int Runde = 1; Runde <= Runden; ++Runde) {
        for (const TAufgabenWahl& A : AlleAufgaben()) {
            Zeichne(Form, A);
            Loese(Form);
            // What the event loop does between two commands (repaints, deferred deletes).
            QApplication::processEvents();
        }
        if (Runde == 100) {
            Runde100 = SpeicherKB("VmRSS");
            Gehalten100 = GehaltenKB();
        }
        if (Verlauf > 0 && Runde % Verlauf == 0)
            std::fprintf(stderr,
                         "verlauf runde %d rss %ld anon %ld datei %ld malloc %ld gehalten-bytes %lld menue %lld "
                         "zeilen %zu formeln %zu\n",
                         Runde, SpeicherKB("VmRSS"), SpeicherKB("RssAnon"), SpeicherKB("RssFile"), MallocKB(),
                         GehaltenBytes(), static_cast<long long>(Form.Aufgaben().PopupMenu1->children().size()),
                         Form.Aufgaben().Aufgabe->Zeilen().size(), Form.Aufgaben().Aufgabe->AngewandteFormeln().size());
    }
    if (LiegenLassen)
        std::_Exit(0);
    const long Jetzt = SpeicherKB("VmRSS");
    // The kernel updates the high-water mark lazily; it is never below the current size.
    std::printf("runde100 %ld\nrunde%d %ld\nspitze %ld\ngehalten100 %ld\ngehalten%d %ld\n", Runde100, Runden, Jetzt,
                std::max(Jetzt, SpeicherKB("VmHWM")), Gehalten100, Runden, GehaltenKB());
    return 0;
}
