#!/usr/bin/env bash
# The README's start command as a new user runs it: tools/uruchom.sh in a
# virtual X server, with a fresh home folder, installs what is missing,
# builds the program and shows its window; Escape closes it with status 0,
# and the evening it keeps on closing is in the home's configuration folder,
# with nothing written into the project's folder.
# Usage: tests/uruchomienie.sh   (CMake options in WYLICZAK_CMAKE_OPCJE are
# passed on to the build)
set -euo pipefail
katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ -z ${WYLICZAK_URUCHOMIENIE_XVFB:-} ]]; then
    source "$katalog_projektu/tools/pakiety.sh"
    zainstaluj_pakiety xvfb xauth xdotool
    dom=$(mktemp -d)
    trap 'rm -rf -- "$dom"' EXIT
    mkdir -m 700 "$dom/runtime"
    status=0
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u WYLICZAK_KATALOG \
        -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME \
        HOME="$dom" XDG_RUNTIME_DIR="$dom/runtime" WYLICZAK_URUCHOMIENIE_XVFB=1 \
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" || status=$?
    ((status == 0)) || exit "$status"
    if [[ ! -f $dom/.config/wyliczak/wyliczak_impreza.json ]]; then
        echo "FAIL: closing the window kept no evening in ~/.config/wyliczak/" >&2
        find "$dom" -name 'wyliczak*' >&2
        exit 1
    fi
    if [[ -n $(cd "$katalog_projektu" && git status --porcelain --ignored -- 'wyliczak.rc' 'wyliczak_impreza.json' 2>/dev/null) ]]; then
        echo "FAIL: the program wrote its files into the project's folder" >&2
        exit 1
    fi
    echo "PASS: tools/uruchom.sh built and showed the window, Escape closed it, the evening is in ~/.config/wyliczak/"
    exit 0
fi

# Inside the virtual X server.
cd "$katalog_projektu"
tools/uruchom.sh &
pid=$!
source tools/okno_programu.sh
# Building comes first, so the window may take a while.
if ! okno=$(szukaj_okna "$pid" 18000); then
    echo "FAIL: tools/uruchom.sh showed no window" >&2
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
    exit 1
fi
sleep 1
timeout 10 xdotool windowfocus --sync "$okno" || true
xdotool key --clearmodifiers Escape
if ! czekaj_na_koniec "$pid" 200; then
    echo "FAIL: Escape did not close the window" >&2
    kill "$pid"
    exit 1
fi
status=0
wait "$pid" || status=$?
if ((status != 0)); then
    echo "FAIL: the program ended with status $status" >&2
    exit 1
fi
