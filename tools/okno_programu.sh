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
