#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The grammar of stanzas in a form against the free ones: 2,000 stanzas of
# default.slk (seed 1) in each mode, and 2,000 poems of each poem form
# (--form), judged by ../shared/tools/plcheck with --any-split (rhymed lines
# move their split point); STROFIK_TOOLS names another folder of the tools.
# plcheck reads Windows-1250 dictionaries, so a UTF-8 one is converted first;
# it reads a poem file as stanzas between empty lines and would count the
# line "* * *" between two poems as verse, so those lines go before it reads.
# Prints plcheck's shares of verse lines with no flagged grammar error and
# with no flagged error at all.
# Usage: bench/rymy_plcheck.sh [path to strofik]   (default: build/test/app/strofik)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
strofik=$(realpath "${1:-$root/build/test/app/strofik}")
plcheck="${STROFIK_TOOLS:-$root/../shared/tools}/plcheck"
[ -x "$plcheck" ] || { echo "rymy_plcheck: no $plcheck" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
iconv -f UTF-8 -t CP1250 "$root/default.slk" >"$work/default.slk"
cd "$work"
"$strofik" --report >report.txt
while read -r nazwa opcje; do
  # shellcheck disable=SC2086  # the options are words on purpose
  "$strofik" --seed 1 $opcje 2000 "$nazwa.w.txt"
  awk '/^\* \* \*\r?$/ {pomin = 1; next} pomin && /^\r?$/ {pomin = 0; next} {pomin = 0; print}' \
    "$nazwa.w.txt" >"$nazwa.txt"
  printf '%-22s' "$nazwa"
  "$plcheck" --dict default.slk --report report.txt --any-split "$nazwa.txt" |
    awk '/no flagged grammar error/ {g = $NF} /no flagged error of any class/ {a = $NF}
         END {printf "grammar-clean %s  clean of any class %s\n", g, a}'
done <<'TRYBY'
wolne
ABAB --rhyme ABAB
AABB --rhyme AABB
ABBA --rhyme ABBA
ABAB-8 --rhyme ABAB --syllables 8
sylaby-8 --syllables 8
sonet --form sonet
trzynastozgloskowiec --form trzynastozgloskowiec
saficka --form saficka
oktawa --form oktawa
tercyna --form tercyna
haiku --form haiku
limeryk --form limeryk
TRYBY
