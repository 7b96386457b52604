#!/usr/bin/env bash
# Sets up and builds the project, then starts the program.
set -euo pipefail
katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$katalog_projektu/tools/przygotuj.sh" "$katalog_projektu/build"
exec "$katalog_projektu/build/src/wyliczak" "$@"
