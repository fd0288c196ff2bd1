#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (the stored fuzz
# inputs replayed among them), builds and runs the whole suite again with
# AddressSanitizer and UndefinedBehaviorSanitizer, then runs each fuzz target
# for a short while (clang with libFuzzer).
set -euo pipefail
cd "$(dirname "$0")"
scripts/pakete.sh clang libclang-rt-dev
export QT_QPA_PLATFORM=offscreen
JOBS="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREIECKE_TESTS=ON
cmake --build build -j"$JOBS"
(cd build && ctest --output-on-failure -j"$JOBS")

# The web page: built with emscripten and tested in headless Chromium against
# the desktop's texts (skipped with a note where neither can be installed).
scripts/web.sh testen

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDREIECKE_TESTS=ON -DDREIECKE_SANITIZE=ON
cmake --build build-asan -j"$JOBS"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=1"
(cd build-asan && ctest --output-on-failure -j"$JOBS")
# Which leak suppressions the suite needed: per template, in how many test runs.
echo "LSan-Unterdrückungen, die gebraucht wurden:"
grep -h -A4 "^Suppressions used:" build-asan/Testing/Temporary/LastTest.log \
    | awk '$1 ~ /^[0-9]+$/ && $2 ~ /^[0-9]+$/ {print $3}' | sort | uniq -c | grep . || echo "  keine"

# Every fuzz target for FUZZ_SEKUNDEN seconds (default 30), JOBS at a time,
# starting from its stored inputs; what it finds new stays in build-fuzz/.
if ! command -v clang++ >/dev/null \
    || [ -z "$(find /usr/lib/llvm-*/lib/clang -name 'libclang_rt.fuzzer-x86_64.a' 2>/dev/null)" ]; then
    echo "clang mit libFuzzer fehlt: die Fuzz-Ziele werden übersprungen (ihre gespeicherten Eingaben liefen oben als Tests)."
    exit 0
fi
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREIECKE_TESTS=OFF -DDREIECKE_FUZZ=ON
cmake --build build-fuzz -j"$JOBS" --target dreiecke_fuzz
SEKUNDEN="${FUZZ_SEKUNDEN:-30}"
FEHLER=0
LAUFEND=()
Abwarten() {
    local P NAME
    for P in "${LAUFEND[@]}"; do
        NAME="${P#*:}"
        if wait "${P%%:*}"; then
            echo "Fuzz $NAME: $(grep -m1 '^Done' "build-fuzz/$NAME.log")"
        else
            echo "Fuzz $NAME: FEHLER (build-fuzz/$NAME.log)"
            tail -40 "build-fuzz/$NAME.log"
            FEHLER=1
        fi
    done
    LAUFEND=()
}
for ZIEL in build-fuzz/*Fuzz; do
    NAME="$(basename "$ZIEL" Fuzz)"
    mkdir -p "build-fuzz/korpus/$NAME"
    GESPEICHERT=()
    if [ -d "fuzz/korpus/$NAME" ]; then GESPEICHERT=("fuzz/korpus/$NAME"); fi
    "$ZIEL" "build-fuzz/korpus/$NAME" "${GESPEICHERT[@]}" -max_total_time="$SEKUNDEN" -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="build-fuzz/$NAME-" >"build-fuzz/$NAME.log" 2>&1 &
    LAUFEND+=("$!:$NAME")
    if [ ${#LAUFEND[@]} -ge "$JOBS" ]; then Abwarten; fi
done
Abwarten
exit "$FEHLER"
