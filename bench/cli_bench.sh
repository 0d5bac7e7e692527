#!/usr/bin/env bash
# Times the program as a user runs it, on a release build:
#   1. a batch of 100,000 stanzas from the shipped default.slk (a generated
#      dictionary when there is none), wall time and peak memory;
#   2. --report of a generated dictionary with 65,535 nouns and 65,535 verbs.
# Goals: the batch within 0.5 s and 20 MB, the report within 0.5 s.
# Usage: bench/cli_bench.sh [path to strofik]   (default: builds build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ge 1 ]; then
  strofik=$(realpath "$1")
else
  "$root/scripts/install-deps"
  "$root/scripts/build" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DSTROFIK_TESTS=OFF -DSTROFIK_BENCH=OFF
  strofik=$root/build/release/shell/strofik
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A dictionary of $1 nouns and $2 verbs (and a few words of the other kinds),
# every word made of letters only, cycling through the noun patterns and the
# verb classes.
generate() {
  awk -v nouns="$1" -v verbs="$2" 'function word(i, stem,   s) {
      s = ""
      do { s = s sprintf("%c", 97 + i % 26); i = int(i / 26) } while (i > 0)
      return stem s
    }
    BEGIN {
      split("3 4 5 6 7 8 9 50 101 102 103 150 151 152 201 202 203 204 205 250", wzory, " ")
      split("kot kwiaty miasto ziemia domek", rdzenie, " ")
      printf "[Retoryczne]\r\n\"o zgrozo\"\r\n[Przys\263\363wki]\r\ncicho\r\n[Inne]\r\nlecz\r\n"
      printf "[Przymiotniki]\r\ndobry 1\r\nzielon 2\r\n"
      printf "[Rzeczowniki]\r\n"
      for (i = 0; i < nouns; i++) {
        w = wzory[i % 20 + 1]
        printf "%s %d %d %d %d\r\n", word(i, rdzenie[i % 5 + 1]), (w >= 150 && w < 200 || w == 50 || w == 250) ? 6 : 3, i % 4, i % 2, w
      }
      printf "[Czasowniki]\r\n"
      for (i = 0; i < verbs; i++)
        printf "%s%s %d %d %d\r\n", word(i, "czyt"), "am", i % 7, (i % 3) * 10 + i % 5, i % 8 + 1
    }'
}

measure() {  # label, then the command; prints wall seconds and peak kB
  local label=$1; shift
  /usr/bin/time -v "$@" 2>time.log >/dev/null || { cat time.log >&2; exit 1; }
  local wall rss
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' time.log)
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' time.log)
  printf '%-52s %6.2f s wall  %7.1f MB peak\n' "$label" "$wall" "$(echo "$rss / 1024" | bc -l)"
}

if [ -f "$root/default.slk" ]; then
  cp "$root/default.slk" default.slk
  opis="shipped default.slk"
else
  generate 500 500 > default.slk
  opis="generated default.slk (no shipped one)"
fi
echo "strofik: $strofik"
for _ in 1 2 3; do
  measure "batch 100000 stanzas, $opis" "$strofik" --seed 1 default.slk 100000 out.txt
done
echo "  output: $(wc -l < out.txt) lines, $(stat -c %s out.txt) bytes"

# With the built-in words (11 nouns, 2 verbs) both stores are then full.
generate 65524 65533 > duzy.slk
for _ in 1 2 3; do
  measure "--report, 65535 nouns + 65535 verbs" "$strofik" --report duzy.slk
done
"$strofik" --report duzy.slk | sed -n '3,8p' | sed 's/^/  /'
