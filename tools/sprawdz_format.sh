#!/usr/bin/env bash
# Fails when a C++ source of the project differs from what clang-format makes
# of it with the project's .clang-format.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tools/pakiety.sh
zainstaluj_pakiety clang-format
mapfile -t zrodla < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${zrodla[@]}"
echo "Formatting: ${#zrodla[@]} files as clang-format writes them"
