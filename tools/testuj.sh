#!/usr/bin/env bash
# Installs what the tests need besides the build (a virtual X server and its
# tools, the PDF and AppStream tools, the validators), builds the project and
# runs the whole test suite headless. Arguments are passed on to ctest.
set -euo pipefail
katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$katalog_projektu/tools/pakiety.sh"
zainstaluj_pakiety "${PAKIETY_BUDOWY[@]}" "${PAKIETY_EKRANU[@]}" \
    python3 poppler-utils desktop-file-utils appstream dpkg-dev file faketime
"$katalog_projektu/tools/przygotuj.sh" "$katalog_projektu/build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$katalog_projektu/build" --output-on-failure "$@"
