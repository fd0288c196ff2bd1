#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need,
# only those that are missing. Usage: scripts/pakete.sh [extra packages...]
set -euo pipefail

PAKETE=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev
        fonts-liberation2 poppler-utils locales desktop-file-utils appstream qt6-translations-l10n "$@")

FEHLEN=()
for P in "${PAKETE[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$P" 2>/dev/null | grep -q "install ok installed"; then
        FEHLEN+=("$P")
    fi
done

if [ ${#FEHLEN[@]} -gt 0 ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    echo "Installiere: ${FEHLEN[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${FEHLEN[@]}"
fi
