#!/usr/bin/env bash
# Installs the Debian packages that building and running Wyliczak need (only
# the missing ones), then configures and builds the project.
# Usage: tools/przygotuj.sh [build-directory [target...]]   (default: build, all)
# Extra CMake options may be given in WYLICZAK_CMAKE_OPCJE.
set -euo pipefail

katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
katalog_budowy="${1:-$katalog_projektu/build}"
cele=("${@:2}")
source "$katalog_projektu/tools/pakiety.sh"
zainstaluj_pakiety "${PAKIETY_BUDOWY[@]}"

# shellcheck disable=SC2086
cmake -S "$katalog_projektu" -B "$katalog_budowy" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${WYLICZAK_CMAKE_OPCJE:-}
if ((${#cele[@]})); then
    cmake --build "$katalog_budowy" --target "${cele[@]}"
else
    cmake --build "$katalog_budowy"
fi
