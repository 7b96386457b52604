#!/usr/bin/env bash
# Runs a program under Debian's faketime, its clock started at a moment of
# the local time zone ("2027-01-02 01:12:00") and running on from there.
#
#   pod_faketime.sh MOMENT PROGRAM [ARG...]
#
# Exits with 77 when faketime is not installed (tools/testuj.sh installs it).
set -euo pipefail
chwila=$1
shift
if ! command -v faketime >/dev/null; then
    echo "faketime is not installed" >&2
    exit 77
fi
# Qt's timers count on the monotonic clock: kept real, a timer set for a
# second fires after a second.
export FAKETIME_DONT_FAKE_MONOTONIC=1
# faketime's library is loaded before everything else, a sanitizer's
# runtime included, which the sanitizer would otherwise refuse.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
exec faketime "$chwila" "$@"
