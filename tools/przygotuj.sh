#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Wyliczak
# need (only the missing ones), then configures and builds the project.
# Usage: tools/przygotuj.sh [build-directory]   (default: build)
# Extra CMake options may be given in WYLICZAK_CMAKE_OPCJE.
set -euo pipefail

katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
katalog_budowy="${1:-$katalog_projektu/build}"

pakiety=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-charts-dev libqt6opengl6-dev
    qt6-translations-l10n qt6-gtk-platformtheme
    libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick
    poppler-utils python3
    desktop-file-utils appstream
    dpkg-dev file
    clang libclang-rt-14-dev clang-format
)

brakujace=()
for pakiet in "${pakiety[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pakiet" 2>/dev/null | grep -q "install ok installed"; then
        brakujace+=("$pakiet")
    fi
done

if ((${#brakujace[@]})); then
    echo "Installing: ${brakujace[*]}"
    jako_root=()
    if [[ $(id -u) -ne 0 ]]; then
        jako_root=(sudo)
    fi
    "${jako_root[@]}" apt-get update
    "${jako_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${brakujace[@]}"
fi

# shellcheck disable=SC2086
cmake -S "$katalog_projektu" -B "$katalog_budowy" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${WYLICZAK_CMAKE_OPCJE:-}
cmake --build "$katalog_budowy"
