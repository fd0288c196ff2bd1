#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/pakete.sh
# Same build folder and options as test.sh, so neither undoes the other.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREIECKE_TESTS=ON
cmake --build build -j"$(nproc)" --target dreiecke
cd build
exec ./dreiecke "$@"
