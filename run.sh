#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
# ./run.sh --web [PORT]: builds the web page and serves it on localhost.
if [ "${1:-}" = "--web" ]; then
    exec scripts/web.sh zeigen "${2:-8080}"
fi
scripts/pakete.sh
# Same build folder and options as test.sh, so neither undoes the other.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREIECKE_TESTS=ON
cmake --build build -j"$(nproc)" --target dreiecke
cd build
exec ./dreiecke "$@"
