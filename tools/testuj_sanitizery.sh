#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer, the
# standard library's checks and Qt's assertions (CMake option WYLICZAK_SANITIZE) in a
# build directory of its own and runs every Qt Test program there. When clang is
# installed, also builds the libFuzzer targets of the settings parser and of
# the evening's reader in a second directory and fuzzes each for a short while.
# Installs what it needs (clang and its sanitizer runtime, the PDF tools)
# first.
# Usage: tools/testuj_sanitizery.sh [build-directory]   (default: build-sanitizery)
set -euo pipefail
katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
katalog_budowy="${1:-$katalog_projektu/build-sanitizery}"
source "$katalog_projektu/tools/pakiety.sh"
zainstaluj_pakiety "${PAKIETY_BUDOWY[@]}" python3 poppler-utils clang libclang-rt-14-dev

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

cmake -S "$katalog_projektu" -B "$katalog_budowy" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DWYLICZAK_SANITIZE=ON -DWYLICZAK_BENCHMARK=OFF
cmake --build "$katalog_budowy"
# Every Qt Test program; the window, install and validator tests add nothing here.
ctest --test-dir "$katalog_budowy" -R '^tst_' --output-on-failure

if command -v clang++ >/dev/null 2>&1; then
    katalog_fuzz="$katalog_budowy-fuzz"
    cmake -S "$katalog_projektu" -B "$katalog_fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_COMPILER=clang++ -DWYLICZAK_FUZZ=ON -DWYLICZAK_BENCHMARK=OFF
    cmake --build "$katalog_fuzz" --target fuzz_plik_ustawien fuzz_plik_imprezy
    ctest --test-dir "$katalog_fuzz" -R '^fuzz_plik_(ustawien|imprezy)$' --output-on-failure
else
    echo "clang++ not found: the settings parser and the evening's reader are not fuzzed"
fi
