#!/usr/bin/env bash
# Sets up and builds the project, then runs the whole test suite headless.
set -euo pipefail
katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$katalog_projektu/tools/przygotuj.sh" "$katalog_projektu/build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$katalog_projektu/build" --output-on-failure "$@"
