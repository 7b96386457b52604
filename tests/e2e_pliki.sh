#!/usr/bin/env bash
# Where the real program keeps its files, each case in a fresh home folder
# and an empty working folder, in a virtual X server: the program starts,
# Ctrl+Enter presses "Oblicz" (which writes the settings), Escape closes it
# (which writes the evening); then the two files must be in the expected
# folder and nowhere else, and a second start must read them.
#   - by default: the configuration folder, made with the user's rights only,
#     both as XDG_CONFIG_HOME names it and, without it, under ~/.config;
#   - a wyliczak.rc of an earlier version in the working folder: read from
#     there and written back there, the evening beside it;
#   - --katalog DIR, --katalog=DIR and WYLICZAK_KATALOG=DIR: in DIR, made
#     when missing.
# Usage: tests/e2e_pliki.sh path/to/wyliczak
# Exit status 77 when a needed X tool is missing (the test is then skipped).
set -u

if [[ $# -ne 1 ]]; then
    echo "usage: $0 path/to/wyliczak" >&2
    exit 2
fi
program=$(realpath -- "$1")
narzedzia=$(dirname "$(realpath -- "${BASH_SOURCE[0]}")")/../tools
source "$narzedzia/okno_programu.sh"
source "$narzedzia/ustawienia_formularza.sh"

wymagaj_narzedzi Xvfb xdotool

# Own X server on a free display, so the test never touches the user's desktop.
we_wlasnym_xvfb "$0" "$program"

katalog=$(mktemp -d)
pid=
sprzatnij() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    rm -rf -- "$katalog"
}
trap sprzatnij EXIT
mkdir -m 700 "$katalog/runtime"
export XDG_RUNTIME_DIR=$katalog/runtime QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME
unset WYLICZAK_KATALOG XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_DIRS

bledy=0
porazka() {
    echo "FAIL: $*"
    bledy=$((bledy + 1))
}

# Printed, in the locale's UTF-8, when no settings file could be read.
printf 'B\305\202\304\205d odczytu pliku\n' >"$katalog/blad_odczytu.txt"


# uruchom OUTPUT-FILE ARGUMENT...: starts the program in the working folder
# $roboczy, with the home folder $dom and the variables of $srodowisko, presses "Oblicz" with Ctrl+Enter once its window is shown, closes
# it with Escape; fails the case when it does not end with status 0.
uruchom() {
    local wyjscie=$1 okno=
    shift
    (cd "$roboczy" && exec env HOME="$dom" "${srodowisko[@]}" "$program" "$@") >"$wyjscie" 2>"$wyjscie.bledy" &
    pid=$!
    if ! okno=$(szukaj_okna "$pid" 300); then
        porazka "$przypadek: no window"
        cat "$wyjscie.bledy"
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        pid=
        return 1
    fi
    sleep 1
    timeout 10 xdotool windowfocus --sync "$okno"
    xdotool key --clearmodifiers ctrl+Return
    sleep 1
    xdotool key --clearmodifiers Escape
    if ! czekaj_na_koniec "$pid" 200; then
        porazka "$przypadek: Escape did not close the program"
        kill "$pid"
    fi
    wait "$pid"
    local status=$?
    pid=
    [[ $status -eq 0 ]] || porazka "$przypadek: exit status $status"
}

# przypadek NAME EXPECTED-FOLDER [VAR=VALUE...] [-- ARGUMENT...]: one case in
# a fresh home folder $dom and working folder $roboczy, which the expected
# folder may name ($dom/..., $roboczy/...). With OLD=1 the working folder
# holds a settings file of an earlier version first.
przypadek() {
    przypadek=$1
    local oczekiwany=$2
    shift 2
    local argumenty=() stary=0
    srodowisko=()
    while [[ $# -gt 0 && $1 != -- ]]; do
        if [[ $1 == OLD=1 ]]; then
            stary=1
        else
            srodowisko+=("$1")
        fi
        shift
    done
    [[ ${1:-} == -- ]] && shift
    argumenty=("$@")

    local miejsce=$katalog/$przypadek
    mkdir -p "$miejsce/dom" "$miejsce/roboczy"
    dom=$miejsce/dom
    roboczy=$miejsce/roboczy
    oczekiwany=${oczekiwany//@DOM@/$dom}
    oczekiwany=${oczekiwany//@ROBOCZY@/$roboczy}
    srodowisko=("${srodowisko[@]//@DOM@/$dom}")
    argumenty=("${argumenty[@]//@DOM@/$dom}")
    if ((stary)); then
        # Weighing 99 kg: a start that reads the file shows it, and the save
        # of "Oblicz" writes it back.
        ustawienia_formularza 99 | grep -v '^czas_miedzy_kieliszkami' >"$roboczy/wyliczak.rc"
    fi

    uruchom "$miejsce/pierwszy.txt" "${argumenty[@]}" || return
    uruchom "$miejsce/drugi.txt" "${argumenty[@]}" || return
    local masa=70
    ((stary)) && masa=99
    ustawienia_formularza "$masa" >"$miejsce/oczekiwany.rc"

    if [[ ! -f $oczekiwany/wyliczak.rc ]]; then
        porazka "$przypadek: no wyliczak.rc in $oczekiwany"
    elif ! cmp -s "$miejsce/oczekiwany.rc" "$oczekiwany/wyliczak.rc"; then
        porazka "$przypadek: $oczekiwany/wyliczak.rc is not what the form saves:"
        diff "$miejsce/oczekiwany.rc" "$oczekiwany/wyliczak.rc"
    fi
    if ! grep -q '"program": "Wyliczak"' "$oczekiwany/wyliczak_impreza.json" 2>/dev/null; then
        porazka "$przypadek: no evening in $oczekiwany/wyliczak_impreza.json"
    fi
    # The drink "Oblicz" put on the empty list of the first start.
    local napoje
    napoje=$(grep -c '"ilosc"' "$oczekiwany/wyliczak_impreza.json" 2>/dev/null)
    [[ $napoje == 1 ]] || porazka "$przypadek: the evening holds ${napoje:-no} drinks, expected 1"

    # The first start of a new folder found no settings; the second read them.
    if ((stary)); then
        [[ -s $miejsce/pierwszy.txt ]] && porazka "$przypadek: the old file in the working folder was not read"
    elif ! cmp -s "$katalog/blad_odczytu.txt" "$miejsce/pierwszy.txt"; then
        porazka "$przypadek: the first start did not say that it found no settings"
    fi
    [[ -s $miejsce/drugi.txt ]] && porazka "$przypadek: the second start did not read the settings saved"

    # Nothing anywhere else: the two files (and no leftover) in one folder.
    local wszystkie
    wszystkie=$(cd "$miejsce" && find . -type f -name 'wyliczak*' -printf '%h/%f\n' | sort | paste -sd' ')
    local tutaj=${oczekiwany#"$miejsce"}
    [[ $wszystkie == ".$tutaj/wyliczak.rc .$tutaj/wyliczak_impreza.json" ]] ||
        porazka "$przypadek: files found: $wszystkie"
    if ((!stary)); then
        local prawa
        prawa=$(stat -c %a "$oczekiwany")
        [[ $prawa == 700 ]] || porazka "$przypadek: $oczekiwany was made with rights $prawa, expected 700"
    fi
}

przypadek konfiguracja_xdg '@DOM@/konfiguracja/wyliczak' XDG_CONFIG_HOME=@DOM@/konfiguracja
przypadek konfiguracja_domowa '@DOM@/.config/wyliczak'
przypadek stary_plik '@ROBOCZY@' OLD=1
przypadek stary_plik_przed_konfiguracja '@ROBOCZY@' OLD=1 XDG_CONFIG_HOME=@DOM@/konfiguracja
przypadek opcja '@DOM@/inny/katalog' -- --katalog '@DOM@/inny/katalog'
przypadek opcja_z_rownaniem '@DOM@/inny' -- '--katalog=@DOM@/inny'
przypadek zmienna '@DOM@/zmienna' WYLICZAK_KATALOG=@DOM@/zmienna

if ((bledy)); then
    echo "$bledy check(s) failed"
    exit 1
fi
echo "PASS: the files in the configuration folder, in the working folder of an earlier version, and in the folder of --katalog and WYLICZAK_KATALOG"
