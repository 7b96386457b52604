#!/usr/bin/env bash
# Makes the Debian package in a Release build of its own, checks it (its
# contents, its control file and lintian, which fails on any error or
# warning) and leaves it in the build's pakiet/ folder. With --instaluj it
# then installs it with apt-get, as root or through sudo.
# Usage: tools/pakiet.sh [--instaluj] [build-directory]   (default: build-pakiet)
# The Maintainer field comes from the CMake cache variable WYLICZAK_OPIEKUN,
# which WYLICZAK_CMAKE_OPCJE="-DWYLICZAK_OPIEKUN='Name <address>'" sets.
set -euo pipefail

instaluj=0
if [[ ${1:-} == --instaluj ]]; then
    instaluj=1
    shift
fi
katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
katalog_budowy="${1:-$katalog_projektu/build-pakiet}"
source "$katalog_projektu/tools/pakiety.sh"
zainstaluj_pakiety "${PAKIETY_BUDOWY[@]}" dpkg-dev file lintian binutils

# shellcheck disable=SC2086
cmake -S "$katalog_projektu" -B "$katalog_budowy" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DWYLICZAK_BENCHMARK=OFF ${WYLICZAK_CMAKE_OPCJE:-}
cmake --build "$katalog_budowy"
zapis=$(mktemp)
trap 'rm -f -- "$zapis"' EXIT
if ! ctest --test-dir "$katalog_budowy" -R '^pakiet$' -V >"$zapis" 2>&1; then
    cat "$zapis"
    exit 1
fi
# What lintian said, and ctest's count.
sed -n 's/^[0-9]*: //; /^-- lintian: /,/^[^I]/{/^[^I-]/!p}; /% tests passed/p' "$zapis"

rm -rf -- "$katalog_budowy/pakiet"
cpack --config "$katalog_budowy/CPackConfig.cmake" -G DEB -B "$katalog_budowy/pakiet" >/dev/null
pakiet=$(echo "$katalog_budowy"/pakiet/wyliczak_*.deb)
echo "Package: $pakiet"
if ((instaluj)); then
    jako_root=()
    [[ $(id -u) -ne 0 ]] && jako_root=(sudo)
    _apt_czekajac "${WYLICZAK_APT_CZEKANIE:-600}" "${jako_root[@]}" install -y "$pakiet"
fi
