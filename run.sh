#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/pakete.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREIECKE_TESTS=OFF
cmake --build build -j"$(nproc)"
cd build
exec ./dreiecke "$@"
