#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and prints one
# table of medians, targets and ratios. Extra arguments go to the suite
# (e.g. --benchmark_filter=Markensuche).
set -euo pipefail
cd "$(dirname "$0")"
scripts/pakete.sh libbenchmark-dev
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDREIECKE_BENCH=ON -DDREIECKE_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target dreiecke_bench >/dev/null

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
exec build-bench/bench/dreiecke_bench "$@"
