#!/usr/bin/env bash
# Guard against a long table becoming slow again: builds the benchmark in a
# Release build, runs its long-table cases three times and fails when, in the
# best of the three runs, the 20,000-row press takes more than twice its
# floor, or the window stays frozen for more than half a second in either
# case. The bounds are loose, so a loaded machine passes; a press that lays
# the whole table out at once does not.
# The same runs change one drink of a 30-drink three-day evening and of a
# 99-drink one while the chart is shown, over a table of 20-minute rows (and
# of 1-minute rows with 99 drinks), and fail when, in the best run, the
# window waits longer than 30 ms or the strip and the chart take longer than
# 50 ms to follow (100 ms for both with 99 drinks).
# Usage: tools/sprawdz_wydajnosc.sh [build-directory]   (default: build-wydajnosc)
set -euo pipefail

katalog_projektu="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
katalog_budowy="${1:-$katalog_projektu/build-wydajnosc}"
source "$katalog_projektu/tools/pakiety.sh"
zainstaluj_pakiety "${PAKIETY_BUDOWY[@]}" libbenchmark-dev python3

cmake -S "$katalog_projektu" -B "$katalog_budowy" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$katalog_budowy" --target wyliczak_bench

wyniki="$(mktemp -d)"
trap 'rm -rf "$wyniki"' EXIT
for przebieg in 1 2 3; do
    QT_QPA_PLATFORM=offscreen "$katalog_budowy/bench/wyliczak_bench" \
        --benchmark_filter='^BM_((99_butelek|impreza_trzydniowa)/1|zmiana_napoju/(30|99)/(20|1))/' \
        --benchmark_format=json --benchmark_out="$wyniki/$przebieg.json" >/dev/null 2>"$wyniki/$przebieg.log" || {
        cat "$wyniki/$przebieg.log" >&2
        exit 1
    }
done

python3 - "$wyniki"/*.json <<'PYTHON'
import json
import sys

przebiegi = {}
zmiany = {}
for sciezka in sys.argv[1:]:
    with open(sciezka, encoding="utf-8") as plik:
        for przypadek in json.load(plik)["benchmarks"]:
            nazwa = przypadek["name"].split("/real_time")[0]
            (zmiany if nazwa.startswith("BM_zmiana_napoju/") else przebiegi).setdefault(nazwa, []).append(przypadek)

GRANICA_NACISNIECIA = 2.0   # times the floor, 20,000 rows
GRANICA_ZAWIESZENIA = 500   # ms, every long table

bledy = []
print("Long tables, best of three runs (all three in brackets):")
for nazwa, runy in sorted(przebiegi.items()):
    najlepszy = min(runy, key=lambda r: r["x_nacisniecie"])
    x = najlepszy["x_nacisniecie"]
    zawieszenie = min(r["ms_najdluzsze_zawieszenie"] for r in runy)
    wiersze = int(najlepszy["wiersze"])
    razy = ", ".join(f"{r['x_nacisniecie']:.2f}" for r in runy)
    czekania = ", ".join(f"{r['ms_najdluzsze_zawieszenie']:.0f}" for r in runy)
    print(f"  {nazwa}: {wiersze} rows; press {najlepszy['ms_nacisniecie']:.0f} ms over a floor of"
          f" {najlepszy['ms_podloga']:.0f} ms = {x:.2f} x [{razy}];"
          f" first screen {najlepszy['ms_pierwszy_ekran']:.0f} ms; longest freeze {zawieszenie:.0f} ms [{czekania}]")
    if wiersze == 20000 and x > GRANICA_NACISNIECIA:
        bledy.append(f"{nazwa}: the press takes {x:.2f} x its floor, more than {GRANICA_NACISNIECIA}")
    if zawieszenie > GRANICA_ZAWIESZENIA:
        bledy.append(f"{nazwa}: the window freezes for {zawieszenie:.0f} ms, more than {GRANICA_ZAWIESZENIA}")
if not any(int(r[0]["wiersze"]) == 20000 for r in przebiegi.values()):
    bledy.append("no 20,000-row case was run")

# ms: the longest wait of the window and the strip and the chart followed.
GRANICE_ZMIANY = {30: (30, 50), 99: (100, 100)}
print("One drink changed, best of three runs (all three in brackets):")
for nazwa, runy in sorted(zmiany.items()):
    napoje = int(runy[0]["napoje"])
    zawieszenie = min(r["ms_najdluzsze_zawieszenie"] for r in runy)
    odswiezenie = min(r["ms_odswiezenie"] for r in runy)
    czekania = ", ".join(f"{r['ms_najdluzsze_zawieszenie']:.1f}" for r in runy)
    odswiezenia = ", ".join(f"{r['ms_odswiezenie']:.1f}" for r in runy)
    print(f"  {nazwa}: {napoje} drinks, {int(runy[0]['co_ile'])}-minute rows; longest wait {zawieszenie:.1f} ms [{czekania}];"
          f" strip and chart after {odswiezenie:.1f} ms [{odswiezenia}]")
    granica_czekania, granica_odswiezenia = GRANICE_ZMIANY.get(napoje, (0, 0))
    if zawieszenie > granica_czekania:
        bledy.append(f"{nazwa}: the window waits {zawieszenie:.1f} ms, more than {granica_czekania}")
    if odswiezenie > granica_odswiezenia:
        bledy.append(f"{nazwa}: the strip and the chart follow after {odswiezenie:.1f} ms,"
                     f" more than {granica_odswiezenia}")
for napoje in GRANICE_ZMIANY:
    if not any(int(r[0]["napoje"]) == napoje for r in zmiany.values()):
        bledy.append(f"no case changing a drink of {napoje} was run")
for blad in bledy:
    print("FAIL: " + blad, file=sys.stderr)
sys.exit(1 if bledy else 0)
PYTHON
