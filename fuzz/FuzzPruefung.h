#pragma once
// What a fuzz target does when an invariant does not hold: say which one and
// abort, so that libFuzzer keeps the input and the corpus replay fails.

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void FuzzFehler(const std::string& Was)
{
    std::fprintf(stderr, "Fuzz-Prüfung verletzt: %s\n", Was.c_str());
    std::abort();
}

inline void FuzzPruefe(bool Bedingung, const std::string& Was)
{
    if (!Bedingung)
        FuzzFehler(Was);
}
