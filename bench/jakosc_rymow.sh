#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The rhymes of 2,000 stanzas (seed 1) in each rhymed mode from default.slk
# and every dictionary of slowniki/, counted by the prosody unit
# (bench/jakosc_rymow.cpp): false, same-root and bare-vowel pairs (goal 0
# each) and grammatical pairs (goal at most 25 %).
# Usage: bench/jakosc_rymow.sh [build tree]   (default: build/test)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
drzewo=$(realpath "${1:-$root/build/test}")
strofik=$drzewo/app/strofik
licz=$drzewo/bench/jakosc_rymow
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for slownik in "$root/default.slk" "$root"/slowniki/*.slk; do
  while read -r schemat reszta; do
    # shellcheck disable=SC2086  # the options are words on purpose
    "$strofik" --seed 1 --rhyme "$schemat" $reszta "$slownik" 2000 "$work/w.txt" 2>"$work/e.txt" ||
      { echo "$(basename "$slownik") $schemat $reszta: $(head -c 200 "$work/e.txt")"; continue; }
    printf '%-12s %-30s ' "$(basename "$slownik")" "$schemat $reszta"
    "$licz" "$schemat" "$work/w.txt"
  done <<'TRYBY'
ABAB
AABB
ABBA
ABAB --syllables 8
ABAB --metre trochee
ABAB --syllables 7+6
AABB --syllables 5+6
ABBA --metre amphibrach
TRYBY
done
