# Waiting for the program's window and for its end, for the scripts that
# drive it in an X server. Sourced; needs xdotool.

# szukaj_okna PID TENTHS: prints the program's window once it is shown,
# waiting up to TENTHS tenths of a second; fails when none shows in time or
# the process PID ends first.
szukaj_okna() {
    local proces=$1 limit=$2 i okno
    for ((i = 0; i < limit; i++)); do
        kill -0 "$proces" 2>/dev/null || return 1
        # Anchored, so Qt's hidden helper windows named after the program do not match.
        okno=$(xdotool search --onlyvisible --name '^Wyliczak' 2>/dev/null | head -n 1) || true
        if [[ -n $okno ]]; then
            echo "$okno"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# czekaj_na_koniec PID TENTHS: waits up to TENTHS tenths of a second for the
# process PID to end; fails when it still runs.
czekaj_na_koniec() {
    local proces=$1 limit=$2 i
    for ((i = 0; i < limit; i++)); do
        kill -0 "$proces" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$proces" 2>/dev/null
}

# Ends the script with status 77 (a skipped test) when one of the named X
# tools is missing.
wymagaj_narzedzi() {
    local narzedzie
    for narzedzie in "$@"; do
        if ! command -v "$narzedzie" >/dev/null; then
            echo "SKIP: $narzedzie is not installed"
            exit 77
        fi
    done
}

# Runs the script (its path and arguments given) again under an X server of
# its own and ends with its status; inside that run it returns at once. Xvfb
# picks the free display itself (-displayfd) and says it once it accepts
# clients, so two tests started together never share a display or race for
# one, as a display chosen from the lock files in /tmp can.
we_wlasnym_xvfb() {
    [[ -n ${WYLICZAK_E2E_XVFB:-} ]] && return 0
    local numer serwer status=0
    numer=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numer" 2>/dev/null &
    serwer=$!
    local proba
    for ((proba = 0; proba < 200; proba++)); do
        [[ -s $numer ]] && break
        kill -0 "$serwer" 2>/dev/null || break
        sleep 0.05
    done
    if [[ ! -s $numer ]]; then
        echo "FAIL: Xvfb did not start"
        kill "$serwer" 2>/dev/null
        rm -f -- "$numer"
        exit 1
    fi
    DISPLAY=:$(tr -d '[:space:]' <"$numer") WYLICZAK_E2E_XVFB=1 bash "$@" || status=$?
    kill "$serwer" 2>/dev/null
    wait "$serwer" 2>/dev/null
    rm -f -- "$numer"
    exit "$status"
}
