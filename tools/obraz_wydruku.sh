#!/usr/bin/env bash
# Renders the first printed page of the results (the form's defaults after
# "Oblicz", saved with "Zapisz jako PDF…") into docs/wydruk.png, by driving the
# built program in a virtual X server like a user.
# Usage: tools/obraz_wydruku.sh path/to/wyliczak [output-directory]
# Installs xvfb-run, xdotool and pdftoppm first when they are missing.
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 path/to/wyliczak [output-directory]" >&2
    exit 2
fi
program=$(realpath -- "$1")
katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
wyjscie=$(realpath -- "${2:-$katalog_projektu/docs}")

if [[ -z ${WYLICZAK_XVFB:-} ]]; then
    source "$katalog_projektu/tools/pakiety.sh"
    zainstaluj_pakiety "${PAKIETY_EKRANU[@]}" poppler-utils
    export WYLICZAK_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$program" "$wyjscie"
fi

roboczy=$(mktemp -d)
pid=
sprzatnij() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf -- "$roboczy"
}
trap sprzatnij EXIT
cd "$roboczy"
mkdir -m 700 runtime
export XDG_RUNTIME_DIR=$roboczy/runtime HOME=$roboczy QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME

czekaj_na_okno() {
    local nazwa=$1 znalezione=
    for ((i = 0; i < 200; i++)); do
        znalezione=$(xdotool search --onlyvisible --name "$nazwa" 2>/dev/null | head -n 1 || true)
        [[ -n $znalezione ]] && break
        sleep 0.1
    done
    [[ -n $znalezione ]] || { echo "no window '$nazwa'" >&2; exit 1; }
    echo "$znalezione"
}

"$program" >/dev/null 2>&1 &
pid=$!
okno=$(czekaj_na_okno '^Wyliczak')
sleep 1
szerokosc=$(xwininfo -id "$okno" | sed -n 's/^ *Width: *//p')
wysokosc=$(xwininfo -id "$okno" | sed -n 's/^ *Height: *//p')
# "Oblicz" at the left of the bottom row of the 350-pixel input panel.
xdotool mousemove --window "$okno" --sync $((szerokosc - 309)) $((wysokosc - 35)) click 1
sleep 1

# A click in the results view gives it the focus: Ctrl+Shift+S saves the PDF.
xdotool mousemove --window "$okno" --sync 200 250 click 1
xdotool key --clearmodifiers ctrl+shift+s
czekaj_na_okno '^Zapisz wyniki jako PDF' >/dev/null
sleep 0.7
xdotool key ctrl+a
xdotool type --delay 20 "$roboczy/wyniki.pdf"
xdotool key Return
for ((i = 0; i < 100; i++)); do
    [[ -s wyniki.pdf ]] && break
    sleep 0.1
done
[[ -s wyniki.pdf ]] || { echo "no PDF written" >&2; exit 1; }

pdftoppm -r 60 -png -singlefile -f 1 -l 1 wyniki.pdf "$wyjscie/wydruk"
echo "written: $wyjscie/wydruk.png"
