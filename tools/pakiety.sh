# Shared by the scripts in tools/ (sourced, not run): installs the Debian
# packages that a script needs, only those still missing.
#
#   source tools/pakiety.sh
#   zainstaluj_pakiety cmake ninja-build ...
#
# As root apt-get runs directly, otherwise through sudo. When another package
# manager holds apt's lock (an update running in the background), each apt-get
# waits for it, saying so, up to WYLICZAK_APT_CZEKANIE seconds (default 600)
# instead of failing at once.

# The packages that building the program and running it need.
PAKIETY_BUDOWY=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-charts-dev libqt6opengl6-dev
    qt6-translations-l10n qt6-gtk-platformtheme
)

# What the pictures and the window tests drive: a virtual X server, input
# and screenshots.
PAKIETY_EKRANU=(xvfb xauth xdotool x11-utils imagemagick)

zainstaluj_pakiety() {
    local brakujace=() pakiet
    for pakiet in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pakiet" 2>/dev/null | grep -q "install ok installed"; then
            brakujace+=("$pakiet")
        fi
    done
    ((${#brakujace[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "apt-get not found: install these packages by hand: ${brakujace[*]}" >&2
        return 1
    fi
    local jako_root=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "Not root and no sudo: as root, run apt-get install ${brakujace[*]}" >&2
            return 1
        fi
        jako_root=(sudo)
    fi
    local czekanie=${WYLICZAK_APT_CZEKANIE:-600}
    echo "Installing: ${brakujace[*]}"
    _apt_czekajac "$czekanie" "${jako_root[@]}" update &&
        _apt_czekajac "$czekanie" "${jako_root[@]}" install -y --no-install-recommends "${brakujace[@]}"
}

# _apt_czekajac SECONDS [sudo] ARGUMENTS...: apt-get with the arguments,
# tried again while another program holds one of apt's locks, for at most
# SECONDS. Installing waits on dpkg's lock by itself (DPkg::Lock::Timeout);
# the lock of the package lists, which "update" takes, is never waited on by
# apt, hence the loop.
_apt_czekajac() {
    local czekanie=$1 jako_root=()
    shift
    if [[ ${1:-} == sudo ]]; then
        jako_root=(sudo)
        shift
    fi
    local koniec=$((SECONDS + czekanie)) zapis
    zapis=$(mktemp)
    while :; do
        # The messages in English, so that a held lock can be recognised.
        if "${jako_root[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
            apt-get -q -o "DPkg::Lock::Timeout=$czekanie" "$@" 2>&1 | tee "$zapis"; [[ ${PIPESTATUS[0]} -eq 0 ]]; then
            rm -f -- "$zapis"
            return 0
        fi
        if grep -q "Could not get lock" "$zapis" && ((SECONDS < koniec)); then
            echo "apt is held by another package manager; trying again in 5 s (at most $((koniec - SECONDS)) s more)"
            sleep 5
            continue
        fi
        if grep -q "Could not get lock" "$zapis"; then
            echo "apt stayed locked by another package manager for $czekanie s: apt-get $1 not done" >&2
        else
            echo "apt-get $1 failed" >&2
        fi
        rm -f -- "$zapis"
        return 1
    done
}
