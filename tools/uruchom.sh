#!/usr/bin/env bash
# Installs what building and running need, builds the program and starts it.
# Arguments are passed on to the program (for example --katalog DIR).
set -euo pipefail
katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$katalog_projektu/tools/przygotuj.sh" "$katalog_projektu/build" wyliczak
exec "$katalog_projektu/build/src/wyliczak" "$@"
