#!/usr/bin/env bash
# Draws the picture of the chart page shown in the README (docs/wykres.png)
# with the real dialog in a virtual X server.
# Usage: tools/zrzut_wykresu.sh [build-directory] [output.png] [--ciemny]
set -euo pipefail

katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
katalog_budowy="${1:-$katalog_projektu/build}"
plik="$(realpath -m -- "${2:-$katalog_projektu/docs/wykres.png}")"
shift $(($# > 2 ? 2 : $#))
source "$katalog_projektu/tools/pakiety.sh"
zainstaluj_pakiety "${PAKIETY_BUDOWY[@]}" xvfb xauth

if [[ ! -f $katalog_budowy/CMakeCache.txt ]]; then
    cmake -S "$katalog_projektu" -B "$katalog_budowy" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$katalog_budowy" --target zrzut_wykresu
mkdir -p "$(dirname "$plik")"

# The desktop's own settings would change the picture.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf -- "$XDG_RUNTIME_DIR"' EXIT
# Standard output only says that the fresh dialog found no settings file.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$katalog_budowy/tools/zrzut/zrzut_wykresu" "$plik" "$@" >/dev/null
echo "$plik: $(stat -c %s "$plik") bytes"
