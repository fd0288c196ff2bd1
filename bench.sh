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

# The calculator's yardstick, an independent solver from npm, where Node.js is there.
if command -v npm >/dev/null; then
    npm install --silent --no-audit --no-fund --prefix build-bench/npm trigonometry-calculator@2.0.0 >/dev/null ||
        echo "npm: trigonometry-calculator could not be installed; the calculator comparison is left out"
else
    echo "npm is missing: the calculator comparison is left out (apt-get install nodejs npm)"
fi

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
build-bench/bench/dreiecke_bench "$@"
# The web page's budgets, in headless Chromium (only in the full run).
if [ $# -eq 0 ]; then
    scripts/web.sh messen | grep '^|' || echo "Die Messungen der Webseite sind ausgefallen."
fi
