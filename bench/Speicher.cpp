// Memory over a long lesson: every exercise drawn and fully solved in the
// window, round after round. Prints "name kilobytes" lines: the resident
// size after round 100 and after the last round, and the peak.
#include "bench/BenchHilfen.h"

#include "shell/HauptFm.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    int Runden = 1000;
    for (int I = 1; I + 1 < argc; ++I)
        if (std::strcmp(argv[I], "--runden") == 0)
            Runden = std::atoi(argv[I + 1]);

    FensterVorbereiten();
    THauptForm Form;
    Form.show();
    QApplication::processEvents();
    long Runde100 = -1;
    for (int Runde = 1; Runde <= Runden; ++Runde) {
        for (const TAufgabe& A : AlleAufgaben()) {
            Zeichne(Form, A);
            Loese(Form);
            // What the event loop does between two commands (repaints, deferred deletes).
            QApplication::processEvents();
        }
        if (Runde == 100)
            Runde100 = SpeicherKB("VmRSS");
    }
    const long Jetzt = SpeicherKB("VmRSS");
    // The kernel updates the high-water mark lazily; it is never below the current size.
    std::printf("runde100 %ld\nrunde%d %ld\nspitze %ld\n", Runde100, Runden, Jetzt,
                std::max(Jetzt, SpeicherKB("VmHWM")));
    return 0;
}
