#!/usr/bin/env bash
# The web page: the model built with emscripten into build-web/seite, its
# browser tests in Debian's headless Chromium, or the page served on localhost.
# Usage: scripts/web.sh bauen | testen | messen | zeigen [PORT]
# Where emscripten or Chromium cannot be installed, bauen and testen skip with
# a note (exit 0); zeigen fails.
set -euo pipefail
cd "$(dirname "$0")/.."
WAS="${1:-bauen}"

# npm comes with some Node.js builds; Debian's own package only where it is missing.
EXTRA=(emscripten chromium)
command -v node >/dev/null || EXTRA+=(nodejs)
command -v npm >/dev/null || EXTRA+=(npm)
if ! scripts/pakete.sh "${EXTRA[@]}"; then
    echo "Hinweis: Pakete für die Webseite (${EXTRA[*]}) ließen sich nicht installieren."
fi
if ! command -v emcc >/dev/null; then
    echo "ÜBERSPRUNGEN: emscripten fehlt und ließ sich nicht installieren; die Webseite wird nicht gebaut."
    [ "$WAS" = zeigen ] && exit 1
    exit 0
fi

# Debian's emscripten runs its JavaScript tools with the first node on the
# path; where that is not Debian's, they need Debian's node modules.
export NODE_PATH="/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}"
JOBS="$(nproc)"
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "${LAUNCHER[@]}" -Wno-dev >/dev/null 2>&1
cmake --build build-web -j"$JOBS" >/dev/null

case "$WAS" in
bauen)
    ;;
zeigen)
    exec node web/server.js build-web/seite "${2:-8080}"
    ;;
messen)
    if [ ! -x /usr/bin/chromium ] && [ -z "${CHROMIUM:-}" ]; then
        echo "Chromium fehlt: die Messungen der Webseite entfallen."
        exit 0
    fi
    (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    exec node web/tests/messen.js
    ;;
testen)
    if [ ! -x /usr/bin/chromium ] && [ -z "${CHROMIUM:-}" ]; then
        echo "ÜBERSPRUNGEN: Chromium fehlt und ließ sich nicht installieren; die Browsertests laufen nicht."
        exit 0
    fi
    # The desktop's own texts, which the browser tests compare the page with.
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREIECKE_TESTS=ON >/dev/null
    cmake --build build -j"$JOBS" --target WebReferenz
    build/WebReferenz build/web-referenz.json
    (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    cd web && exec node --test --test-reporter=spec tests/
    ;;
*)
    echo "Aufruf: scripts/web.sh bauen | testen | messen | zeigen [PORT]" >&2
    exit 2
    ;;
esac
