#!/usr/bin/env bash
# Screenshots of the program's window on the desktops where it has to stay
# usable: the default look, the main window after "Oblicz" (the README's
# picture, docs/okno.png), a dark theme with a result on both pages, twice
# the scale on a 1280 x 1024 screen, a 1366 x 768 laptop at 1.25, and the
# program fonts 14, 20 and 99. Each shot runs the built program in a virtual
# X server of its own, in an empty working directory, and saves the whole
# screen as a PNG.
# Usage: tools/zrzuty_ekranu.sh path/to/wyliczak [output-directory [shot...]]
# (default output: a new directory under the system's temporary directory;
# default shots: all of them, named as at the end of this script)
set -euo pipefail
skrypt=$(realpath -- "${BASH_SOURCE[0]}")

# Inside the virtual X server: starts the program, waits for its window,
# optionally clicks (offsets from the window's right and bottom edges, in
# screen pixels), and takes the screenshot.
if [[ ${WYLICZAK_ZRZUT_W_XVFB:-} == 1 ]]; then
    program=$1
    plik=$2
    shift 2
    "$program" >/dev/null 2>&1 &
    pid=$!
    source "$(dirname "$skrypt")/okno_programu.sh"
    okno=$(szukaj_okna "$pid" 300) || {
        echo "no window" >&2
        kill "$pid" 2>/dev/null || true
        exit 1
    }
    sleep 1.5
    eval "$(xdotool getwindowgeometry --shell "$okno")"
    for klik in "$@"; do
        od_prawej=${klik%,*}
        od_dolu=${klik#*,}
        xdotool mousemove $((X + WIDTH - od_prawej)) $((Y + HEIGHT - od_dolu)) click 1
        sleep 1
    done
    # The window alone where the shot asks for it, otherwise the whole screen.
    if [[ ${WYLICZAK_ZRZUT_OKNA:-} == 1 ]]; then
        import -window "$okno" "$plik"
    else
        import -window root "$plik"
    fi
    echo "$plik: window ${WIDTH}x${HEIGHT} at $X,$Y"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    exit 0
fi

if [[ $# -lt 1 ]]; then
    echo "usage: $0 path/to/wyliczak [output-directory [shot...]]" >&2
    exit 2
fi
program=$(realpath -- "$1")
wyjscie=${2:-$(mktemp -d "${TMPDIR:-/tmp}/wyliczak-zrzuty.XXXXXX")}
wybrane=("${@:3}")
mkdir -p -- "$wyjscie"
wyjscie=$(realpath -- "$wyjscie")

source "$(dirname "$skrypt")/pakiety.sh"
zainstaluj_pakiety "${PAKIETY_EKRANU[@]}" qt6-gtk-platformtheme

# The settings file of a shot: the form's defaults, the party from 00:00 of
# day 1 (so the sober-by time is four hours later) and the shot's program font.
source "$(dirname "$skrypt")/ustawienia_formularza.sh"

# zrzut NAME SCREEN FONT [VAR=VALUE...] [-- CLICK...]
zrzut() {
    local nazwa=$1 ekran=$2 czcionka=$3
    shift 3
    if ((${#wybrane[@]})) && [[ " ${wybrane[*]} " != *" $nazwa "* ]]; then
        return 0
    fi
    local zmienne=() kliki=()
    while [[ $# -gt 0 && $1 != -- ]]; do
        zmienne+=("$1")
        shift
    done
    [[ ${1:-} == -- ]] && shift
    kliki=("$@")
    local katalog
    katalog=$(mktemp -d)
    ustawienia_formularza 70 "$czcionka" >"$katalog/wyliczak.rc"
    mkdir -m 700 "$katalog/runtime"
    (
        cd "$katalog"
        env -u QT_SCALE_FACTOR -u QT_QPA_PLATFORMTHEME -u GTK_THEME \
            HOME="$katalog" XDG_RUNTIME_DIR="$katalog/runtime" QT_QPA_PLATFORM=xcb WYLICZAK_ZRZUT_W_XVFB=1 "${zmienne[@]}" \
            xvfb-run -a -s "-screen 0 ${ekran}x24 -nolisten tcp" \
            bash "$skrypt" "$program" "$wyjscie/$nazwa.png" "${kliki[@]}"
    )
    rm -rf -- "$katalog"
}

# Where "Oblicz", the second page's tab and the "Pomoc" tab lie in the
# default look, from the window's bottom right corner.
OBLICZ=309,35
STRONA_ILE=150,244
POMOC=730,545
CIEMNY=(GTK_THEME=Adwaita:dark QT_QPA_PLATFORMTHEME=gtk3)

zrzut domyslny 1280x1024 10
zrzut okno 1280x1024 10 WYLICZAK_ZRZUT_OKNA=1 -- "$OBLICZ"
zrzut ciemny_promile 1280x1024 10 "${CIEMNY[@]}" -- "$OBLICZ"
zrzut ciemny_ile_moge_wypic 1280x1024 10 "${CIEMNY[@]}" -- "$STRONA_ILE" "$OBLICZ"
zrzut ciemny_pomoc 1280x1024 10 "${CIEMNY[@]}" -- "$POMOC"
zrzut skala_2 1280x1024 10 QT_SCALE_FACTOR=2
zrzut skala_2_ciemny 1280x1024 10 QT_SCALE_FACTOR=2 "${CIEMNY[@]}"
zrzut laptop_1366x768_125 1366x768 10 QT_SCALE_FACTOR=1.25
zrzut czcionka_14 1280x1024 14
zrzut czcionka_20 1280x1024 20
zrzut czcionka_99 1280x1024 99
echo "Screenshots in $wyjscie"
