#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The poem forms (--form) on release builds, for each form and shipped
# dictionary: 2,000 poems in one batch (one core: the program is
# single-threaded), their poems per second (goals: sonnets 500, haiku 5,000,
# every other form 1,000), and how many of them the scanner names as that
# form (goal: all; the batch itself writes nothing unless every poem meets
# its form: lines, syllables, caesura, metre, scheme and different rhyme
# words). Then small dictionaries: a form too big for one must be refused
# with exit 1 within a second (a batch of 1,000 poems asked).
# Usage: bench/formy_wierszy.sh [strofik] (default: builds build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ge 1 ]; then
  strofik=$(realpath "$1")
else
  "$root/scripts/install-deps"
  "$root/scripts/build" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DSTROFIK_TESTS=OFF -DSTROFIK_BENCH=ON
  strofik=$root/build/release/app/strofik
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
formy=(sonet trzynastozgloskowiec saficka oktawa tercyna haiku limeryk)
# What the scan names each form.
declare -A nazwa=([sonet]=sonet [trzynastozgloskowiec]=trzynastozgłoskowiec
  [saficka]="strofa saficka" [oktawa]=oktawa [tercyna]=tercyna [haiku]=haiku [limeryk]=limeryk)
poems=2000
# Runs the command (its output dropped); sets ms (its milliseconds) and kod.
czas() {
  local s e
  s=$(date +%s%N)
  "$@" >/dev/null 2>"$work/err.log" && kod=0 || kod=$?
  e=$(date +%s%N)
  ms=$(( (e - s) / 1000000 ))
}

printf '%-14s %-22s %8s %10s %s\n' dictionary form ms poems/s 'scanned as the form'
for slownik in "$root/default.slk" "$root"/slowniki/*.slk; do
  for forma in "${formy[@]}"; do
    czas "$strofik" --seed 1 --form "$forma" "$slownik" "$poems" "$work/w.txt"
    if [ "$kod" != 0 ]; then
      printf '%-14s %-22s exit %s: %s\n' "$(basename "$slownik")" "$forma" "$kod" "$(head -c 200 "$work/err.log")"
      continue
    fi
    ile=$("$strofik" --scan --json "$work/w.txt" | grep -c "\"typ\":\"wiersz\".*\"forma\":\"${nazwa[$forma]}\"" || true)
    printf '%-14s %-22s %8d %10d %d/%d\n' "$(basename "$slownik")" "$forma" "$ms" \
      "$(( poems * 1000 / (ms > 0 ? ms : 1) ))" "$ile" "$poems"
  done
done

# Too small: the built-in words alone, one noun, and the test's small dictionary.
printf '[Rzeczowniki]\r\nkot 3 1 0 7\r\n' > "$work/kot.slk"
printf '[Rzeczowniki]\r\nkot 3 1 0 7\r\ndom 3 1 1 3\r\n[Czasowniki]\r\nczytam 4 0 4\r\n' > "$work/trzy.slk"
for slownik in "$work/kot.slk" "$work/trzy.slk" "$root/tests/shell/data/maly.slk"; do
  for forma in "${formy[@]}"; do
    czas "$strofik" --seed 1 --form "$forma" "$slownik" 1000 "$work/w.txt"
    printf '%-14s %-22s %6d ms exit %s %s\n' "$(basename "$slownik")" "$forma" "$ms" "$kod" \
      "$(head -c 120 "$work/err.log")"
  done
done
