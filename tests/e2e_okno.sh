#!/usr/bin/env bash
# Drives the built program like a user, in a virtual X server and an empty
# working directory:
#   1. start without a settings file: the window appears with its title and
#      size and icon, and the read error is printed;
#   2. press "Oblicz": the settings file is written with the form's defaults;
#   3. click the "Wykres" page: the chart shows the curve in the table's
#      colours;
#   4. close with Escape: exit status 0;
#   5. start again in the same directory: no error, and closing saves nothing;
#   6. start under a file size limit that the settings file cannot fit and
#      press "Oblicz": the failed write is reported, the program keeps
#      running and closes normally, and the old file stays as it was;
#   7. the evening: the drink "Oblicz" put on the list in run 1, and the two
#      added with "Dodaj ten napój" in run 2 before the window was moved and
#      closed with Escape, are found by each next start, which writes them
#      back when it closes, with the window where run 2 left it; run 3's
#      failed write leaves the kept evening as it was, and closing after it
#      asks first.
# Usage: tests/e2e_okno.sh path/to/wyliczak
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
if [[ ! -x $program ]]; then
    echo "FAIL: $1 is not an executable file"
    exit 1
fi

wymagaj_narzedzi Xvfb xdotool xwininfo xprop import

# Own X server on a free display, so the test never touches the user's desktop.
we_wlasnym_xvfb "$0" "$program"

TYTUL='Wyliczak – wersja 0.8.0'
SZEROKOSC=754
WYSOKOSC=690
# The "Oblicz" button is the first one of the bottom row of the input panel,
# which stands at the right edge of the window and is at most 350 pixels
# wide; this point lies inside the button for the fonts the form uses.
OBLICZ_OD_PRAWEJ=309
OBLICZ_OD_DOLU=35
# A point inside the results view, under the answer strip of a press and
# the page tabs above the view, whatever the strip's height (a date in its
# lines may take a third): from there Ctrl+Tab opens the next page,
# "Wykres", and the wheel scrolls it.
WIDOK_X=200
WIDOK_Y=450
# "Dodaj ten napój" is the first button of the "Oblicz promile" page.
DODAJ_OD_PRAWEJ=187
DODAJ_OD_DOLU=185
# Where run 2 moves the window.
OKNO_X=40
OKNO_Y=30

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
cd "$katalog" || exit 1
mkdir -m 700 runtime dom
export XDG_RUNTIME_DIR=$katalog/runtime
# The files are kept in this working folder, and nothing reaches the home
# folder of whoever runs the test.
export WYLICZAK_KATALOG=$katalog HOME=$katalog/dom
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME
# With a Polish locale installed, run under it: numbers in the settings file
# must keep the decimal point there too.
# Otherwise under C.UTF-8: the read error is printed in the locale's encoding.
if locale -a 2>/dev/null | grep -qix 'pl_PL\.utf-\?8'; then
    export LC_ALL=pl_PL.UTF-8
else
    export LC_ALL=C.UTF-8
fi

bledy=0
porazka() {
    echo "FAIL: $*"
    bledy=$((bledy + 1))
}
przerwij() {
    echo "FAIL: $*"
    for plik in stderr_*.txt; do
        [[ -s $plik ]] && { echo "--- $plik"; cat "$plik"; }
    done
    exit 1
}

# Starts the program (run number $1, further arguments passed on) and waits
# for its window; sets pid, okno.
uruchom() {
    local numer=$1
    shift
    "$program" "$@" >"stdout_$numer.txt" 2>"stderr_$numer.txt" &
    pid=$!
    czekaj_na_okno "$numer"
}

# Waits for the window of the program started as run number $1; sets okno.
czekaj_na_okno() {
    local numer=$1
    if ! okno=$(szukaj_okna "$pid" 300); then
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            przerwij "run $numer: the program ended (status $?) before showing its window"
        fi
        przerwij "run $numer: no window within 30 s"
    fi
    # Let the first layout and paint finish before input arrives.
    sleep 1
}

# Closes the window with Escape and checks the exit status.
zamknij_escape() {
    timeout 10 xdotool windowfocus --sync "$okno" || porazka "run $1: could not focus the window"
    xdotool key --clearmodifiers Escape
    if ! czekaj_na_koniec "$pid" 200; then
        przerwij "run $1: Escape did not close the program within 20 s"
    fi
    wait "$pid"
    local status=$?
    pid=
    [[ $status -eq 0 ]] || porazka "run $1: exit status $status, expected 0"
}

# Prints the window other than the program's own that shows within 10 s.
czekaj_na_pytanie() {
    local inne
    for ((i = 0; i < 100; i++)); do
        sleep 0.1
        inne=$(xdotool search --onlyvisible --name '^Wyliczak' 2>/dev/null | grep -vx "$okno" | head -n 1)
        [[ -n $inne ]] && break
    done
    echo "$inne"
}

# Closes the window of run $1 after a failed save of the evening: Escape
# brings a question, which its own Escape turns back, keeping the program
# open; "Zamknij mimo to" (Alt+Z) then closes it.
zamknij_po_bledzie() {
    timeout 10 xdotool windowfocus --sync "$okno" || porazka "run $1: could not focus the window"
    xdotool key --clearmodifiers Escape
    local pytanie
    pytanie=$(czekaj_na_pytanie)
    if [[ -z $pytanie ]]; then
        porazka "run $1: closing after a failed save asked nothing"
    else
        timeout 10 xdotool windowfocus --sync "$pytanie" || porazka "run $1: could not focus the question"
        xdotool key --clearmodifiers Escape
        sleep 1
        kill -0 "$pid" 2>/dev/null || porazka "run $1: turning the question back closed the program"
        timeout 10 xdotool windowfocus --sync "$okno" || porazka "run $1: could not focus the window"
        xdotool key --clearmodifiers Escape
        pytanie=$(czekaj_na_pytanie)
        [[ -n $pytanie ]] && timeout 10 xdotool windowfocus --sync "$pytanie"
        xdotool key --clearmodifiers alt+z
    fi
    if ! czekaj_na_koniec "$pid" 200; then
        przerwij "run $1: \"Zamknij mimo to\" did not close the program within 20 s"
    fi
    wait "$pid"
    local status=$?
    pid=
    [[ $status -eq 0 ]] || porazka "run $1: exit status $status, expected 0"
}

# --- run 1: no settings file yet
uruchom 1
tytul=$(xdotool getwindowname "$okno")
[[ $tytul == "$TYTUL" ]] || porazka "title is '$tytul', expected '$TYTUL'"

geometria=$(xwininfo -id "$okno")
szerokosc=$(sed -n 's/^ *Width: *//p' <<<"$geometria")
wysokosc=$(sed -n 's/^ *Height: *//p' <<<"$geometria")
if [[ $szerokosc != "$SZEROKOSC" || $wysokosc != "$WYSOKOSC" ]]; then
    porazka "window is ${szerokosc}x${wysokosc}, expected ${SZEROKOSC}x${WYSOKOSC}"
fi

# The window icon is the program's 48x48 picture.
if ! xprop -id "$okno" _NET_WM_ICON | grep -aq 'Icon (48 x 48)'; then
    porazka "the window has no 48x48 icon"
fi

x=$((szerokosc - OBLICZ_OD_PRAWEJ))
y=$((wysokosc - OBLICZ_OD_DOLU))
xdotool mousemove --window "$okno" --sync "$x" "$y" click 1
for ((i = 0; i < 100; i++)); do
    [[ -f wyliczak.rc ]] && break
    sleep 0.1
done
sleep 0.5
if [[ -f wyliczak.rc ]]; then
    # What the program writes for the form's defaults, a man, the party
    # starting at 00:00 of day 1.
    ustawienia_formularza >oczekiwany.rc
    linie=$(awk 'END { print NR }' wyliczak.rc)
    [[ $linie -eq 17 ]] || porazka "wyliczak.rc has $linie lines, expected 17"
    if ! cmp -s oczekiwany.rc wyliczak.rc; then
        porazka "wyliczak.rc differs from the defaults:"
        diff oczekiwany.rc wyliczak.rc
    fi
else
    porazka "no wyliczak.rc after pressing \"Oblicz\" (clicked at $x,$y in the window)"
fi

# Longest horizontal run of pixels of exactly one colour in the window: the
# flat stretch of the curve at 0 ‰ is drawn in the table's green, which no
# text of the window has in such a run.
najdluzszy_odcinek() {
    import -window "$okno" -depth 8 txt:- 2>/dev/null | awk -v kolor="$1" '
        /^#/ { next }
        {
            split($1, xy, /[,:]/)
            x = xy[1] + 0; y = xy[2] + 0
            if (toupper($3) == kolor) {
                if (y == py && x == px + 1) dl++; else dl = 1
                if (dl > max) max = dl
                px = x; py = y
            }
        }
        END { print max + 0 }'
}
liczba_pikseli() {
    import -window "$okno" -depth 8 txt:- 2>/dev/null | awk -v kolor="$1" 'toupper($3) == kolor { n++ } END { print n + 0 }'
}

zielony_przed=$(najdluzszy_odcinek '#00CC00')
xdotool mousemove --window "$okno" --sync "$WIDOK_X" "$WIDOK_Y" click 1
xdotool key --clearmodifiers ctrl+Tab
sleep 0.5
# A summary that names its days by date may leave the chart's foot below
# the page's view: the wheel brings it up.
xdotool click --repeat 10 5
sleep 1
zielony=$(najdluzszy_odcinek '#00CC00')
pomaranczowy=$(liczba_pikseli '#FF7700')
if ((zielony_przed >= 20)); then
    porazka "before \"Wykres\" the window already has a green run of $zielony_przed pixels"
fi
if ((zielony < 20 || pomaranczowy < 10)); then
    porazka "the chart does not show the curve (green run of $zielony pixels, $pomaranczowy orange pixels)"
    import -window "$okno" wykres.png 2>/dev/null && echo "picture left in $katalog/wykres.png"
    trap - EXIT
fi

zamknij_escape 1

# Printed in the locale's UTF-8, as one line.
printf 'B\305\202\304\205d odczytu pliku\n' >oczekiwany_blad.txt
if ! cmp -s oczekiwany_blad.txt stdout_1.txt; then
    porazka "standard output of run 1 is not the read error; it holds:"
    od -c stdout_1.txt
fi

# The drinks of the evening kept beside the settings.
napoje_wieczoru() {
    grep -c '"ilosc"' wyliczak_impreza.json 2>/dev/null || echo 0
}
# Where the window stands on the screen.
polozenie_okna() {
    xwininfo -id "$okno" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd,
}
n=$(napoje_wieczoru)
[[ $n -eq 1 ]] || porazka "after run 1 the evening kept holds $n drink(s), expected the 1 of \"Oblicz\""

# --- run 2: the settings file is there now
if [[ -f wyliczak.rc ]]; then
    cp wyliczak.rc przed.rc
    # Arguments of its own are ignored: the program starts as without them.
    uruchom 2 dodatkowy --argument -x wyliczak.rc
    for ((k = 0; k < 2; k++)); do
        xdotool mousemove --window "$okno" --sync $((SZEROKOSC - DODAJ_OD_PRAWEJ)) $((WYSOKOSC - DODAJ_OD_DOLU)) click 1
        sleep 0.3
    done
    xdotool windowmove --sync "$okno" "$OKNO_X" "$OKNO_Y"
    sleep 0.5
    polozenie=$(polozenie_okna)
    zamknij_escape 2
    n=$(napoje_wieczoru)
    [[ $n -eq 3 ]] || porazka "after run 2 the evening kept holds $n drink(s), expected 3"
    if [[ -s stdout_2.txt ]]; then
        porazka "run 2 printed to standard output:"
        od -c stdout_2.txt
    fi
    cmp -s przed.rc wyliczak.rc || porazka "closing the program changed wyliczak.rc"
fi

# --- run 3: no file may grow past 0 bytes. The limit holds for the program
# alone; its output goes through pipes, which the limit does not touch.
if [[ -f wyliczak.rc ]]; then
    cp wyliczak_impreza.json wieczor_przed_3.json
    mkfifo wyjscie_3 bledy_3
    cat wyjscie_3 >stdout_3.txt &
    pid_wyjscia=$!
    cat bledy_3 >stderr_3.txt &
    pid_bledow=$!
    bash -c 'ulimit -f 0 && exec "$0"' "$program" >wyjscie_3 2>bledy_3 &
    pid=$!
    czekaj_na_okno 3
    xdotool mousemove --window "$okno" --sync "$x" "$y" click 1
    sleep 2
    if kill -0 "$pid" 2>/dev/null; then
        zamknij_po_bledzie 3
    else
        wait "$pid"
        porazka "run 3: the program ended (status $?) when its write went past the file size limit"
        pid=
    fi
    wait "$pid_wyjscia" "$pid_bledow"
    if ! cmp -s oczekiwany_blad.txt stdout_3.txt; then
        porazka "standard output of run 3 is not the error message; it holds:"
        od -c stdout_3.txt
    fi
    cmp -s przed.rc wyliczak.rc || porazka "the failed write of run 3 changed wyliczak.rc"
    cmp -s wieczor_przed_3.json wyliczak_impreza.json || porazka "the failed write of run 3 changed the evening kept"
    pozostale=$(find . -maxdepth 1 -name 'wyliczak.rc?*' | wc -l)
    [[ $pozostale -eq 0 ]] || porazka "run 3 left $pozostale temporary file(s) beside wyliczak.rc"
fi

# --- run 4: the evening as run 2 left it, written back as this run found it
uruchom 4
[[ $(polozenie_okna) == "$polozenie" ]] || porazka "run 4 opened at $(polozenie_okna), run 2 closed at $polozenie"
rm -f wyliczak_impreza.json
zamknij_escape 4
n=$(napoje_wieczoru)
[[ $n -eq 3 ]] || porazka "run 4 closed with $n drink(s) of the evening, expected the 3 it found"

if ((bledy)); then
    for plik in stderr_*.txt; do
        [[ -s $plik ]] && { echo "--- $plik"; cat "$plik"; }
    done
    echo "$bledy check(s) failed"
    exit 1
fi
echo "PASS: window, title, size, icon, Oblicz, chart, Escape, exit status, settings file, messages, the file size limit and the evening kept"
