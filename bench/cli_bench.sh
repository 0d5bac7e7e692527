#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the program as a user runs it, each path beside its floor, on release
# builds: the best wall time and peak memory of five runs, and their ratio.
#   --version, --help, --report and --check of default.slk, a 1,000-stanza
#     batch: the floor is a build without
#     the window (goal: within 1.5x, at most 4 MB more);
#   a 1,000,000-stanza batch of the shipped default.slk, and of a copy with
#     its meaning classes taken out: the floor is drawing as many
#     std::mt19937 numbers as it draws (goals: 4 M lines/s, 2x the floor);
#   20,000 stanzas of default.slk in each form (--rhyme ABAB, with 8
#     syllables, --syllables 13, ABAB with a trochee, ABAB 7+6, AABB 5+6):
#     the floor is the plain batch of the same count (goals: 6x, 15x, 8x);
#     ABAB of 30 syllables, 10,000 stanzas: 2 s, or the refusal;
#   2,000 poems of default.slk in each poem form (--form): the floor is the
#     plain batch of 20,000 stanzas (bench/formy_wierszy.sh has the goals);
#   --report of a dictionary with full noun and verb stores: the floor is
#     loading it alone (goal: 120 ms, 32 MB);
#   the window offscreen, start to first frame: the floor is a bare Qt Widgets
#     window through the same steps (goal: within 1.2x).
# Usage: bench/cli_bench.sh [strofik [strofik built without the window]]
#   (default: builds build/release and build/bezokna). The floor programs
#   are taken from the first one's build tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ge 1 ]; then
  strofik=$(realpath "$1")
  bezokna=$(realpath "${2:-$1}")
else
  "$root/scripts/install-deps"
  "$root/scripts/build" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DSTROFIK_TESTS=OFF -DSTROFIK_BENCH=ON
  "$root/scripts/build" "$root/build/bezokna" -DCMAKE_BUILD_TYPE=Release -DSTROFIK_TESTS=OFF \
    -DSTROFIK_BENCH=OFF -DSTROFIK_WINDOW=OFF
  strofik=$root/build/release/app/strofik
  bezokna=$root/build/bezokna/app/strofik
fi
drzewo=$(dirname "$(dirname "$strofik")")
podloga=$drzewo/bench/podloga_losowan
start_okna=$drzewo/bench/okno_bench/okno_start
okno_witaj=$drzewo/bench/okno_bench/okno_witaj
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

# The dictionary $1 with its meaning classes taken out: the text after the
# numbers of a noun, verb or adjective, and after the forms of a listed
# entry (a noun's 3 numbers and 6 forms, a verb's 2 and 6, an adjective's 1
# and 11).
bez_klas() {
  awk 'BEGIN { n["rzeczownik"] = 10; n["czasownik"] = 9; n["przymiotnik"] = 13 }
    /^\[/ { sekcja = $0; print; next }
    /^\/\// || NF == 0 { print; next }
    sekcja == "[Rzeczowniki]" || sekcja == "[Czasowniki]" || sekcja == "[Przymiotniki]" {
      w = $1; for (i = 2; i <= NF && $i ~ /^[0-9]+$/; i++) w = w " " $i; print w; next
    }
    sekcja == "[Odmiany]" && ($1 in n) { w = $1; for (i = 2; i <= n[$1]; i++) w = w " " $i; print w; next }
    { print }' "$1"
}

# Runs the command five times; sets ms (best wall time) and mb (lowest peak).
measure() {
  local best_ns='' best_kb='' s e kb
  for _ in 1 2 3 4 5; do
    s=$(date +%s%N)
    /usr/bin/time -f '%M' -o time.log "$@" >/dev/null 2>err.log || { cat err.log >&2; exit 1; }
    e=$(date +%s%N)
    kb=$(tail -n 1 time.log)
    if [ -z "$best_ns" ] || [ $((e - s)) -lt "$best_ns" ]; then best_ns=$((e - s)); fi
    if [ -z "$best_kb" ] || [ "$kb" -lt "$best_kb" ]; then best_kb=$kb; fi
  done
  ms=$(echo "scale=2; $best_ns / 1000000" | bc -l)
  mb=$(echo "scale=2; $best_kb / 1024" | bc -l)
}

# One row: the path and its command, then the floor's label and command.
# Leaves the path's time in path_ms.
row() {
  local label=$1 floor_label=$2; shift 2
  local -a cmd=() floor=()
  while [ "$1" != '--' ]; do cmd+=("$1"); shift; done
  shift
  floor=("$@")
  measure "${cmd[@]}"; local t=$ms m=$mb
  path_ms=$t
  measure "${floor[@]}"; local ft=$ms fm=$mb
  printf '%-30s %8.1f ms %6.1f MB | %-22s %8.1f ms %6.1f MB | %5.2fx %+6.1f MB\n' \
    "$label" "$t" "$m" "$floor_label" "$ft" "$fm" "$(echo "$t / $ft" | bc -l)" "$(echo "$m - $fm" | bc -l)"
}

if [ -f "$root/default.slk" ]; then
  cp "$root/default.slk" default.slk
else
  generate 500 500 > default.slk
fi
# With the built-in words (11 nouns, 2 verbs) both stores are then full.
generate 65524 65533 > duzy.slk

echo "strofik: $strofik"
echo "without the window: $bezokna"
printf '%-30s %21s | %-22s %21s | %s\n' path measured floor '' ratio
row "--version" "no window" "$strofik" --version -- "$bezokna" --version
row "--help" "no window" "$strofik" --help -- "$bezokna" --help
row "--report default.slk" "no window" "$strofik" --report default.slk -- "$bezokna" --report default.slk
row "--check default.slk" "no window" "$strofik" --check default.slk -- "$bezokna" --check default.slk
row "batch 1,000 stanzas" "no window" "$strofik" --seed 1 default.slk 1000 out.txt -- \
  "$bezokna" --seed 1 default.slk 1000 out.txt
 for forma in "--rhyme ABAB" "--rhyme ABAB --syllables 8" "--syllables 13" \
  "--rhyme ABAB --metre trochee" "--rhyme ABAB --syllables 7+6" "--rhyme AABB --syllables 5+6"; do
  # shellcheck disable=SC2086  # the form's options are words on purpose
  row "20,000 $forma" "plain 20,000" "$strofik" --seed 1 $forma default.slk 20000 out.txt -- \
    "$strofik" --seed 1 default.slk 20000 out.txt
done
for forma in sonet trzynastozgloskowiec saficka oktawa tercyna haiku limeryk; do
  row "2,000 --form $forma" "plain 20,000" "$strofik" --seed 1 --form "$forma" default.slk 2000 out.txt -- \
    "$strofik" --seed 1 default.slk 20000 out.txt
done
s=$(date +%s%N)
"$strofik" --seed 1 --rhyme ABAB --syllables 30 default.slk 10000 out.txt 2>err.log && kod=0 || kod=$?
e=$(date +%s%N)
echo "10,000 --rhyme ABAB --syllables 30: $(( (e - s) / 1000000 )) ms, exit $kod $(head -c 200 err.log)"
row "--report 65535+65535" "loading alone" "$strofik" --report duzy.slk -- \
  "$strofik" --seed 1 duzy.slk 1 out.txt
if [ -x "$podloga" ]; then
  draws=$("$podloga" --policz default.slk 1000000)
  row "batch 1,000,000 stanzas" "$((draws / 100000))e5 draws" "$strofik" --seed 1 default.slk 1000000 out.txt -- \
    "$podloga" "$draws"
  "$strofik" --seed 1 default.slk 1000000 out.txt
  echo "  $(wc -l < out.txt) lines: $(echo "scale=2; $(wc -l < out.txt) / $path_ms / 1000" | bc -l) M lines/s (goal 4)"
  bez_klas default.slk > bezklas.slk
  draws=$("$podloga" --policz bezklas.slk 1000000)
  row "batch 1,000,000, no classes" "$((draws / 100000))e5 draws" \
    "$strofik" --seed 1 bezklas.slk 1000000 out.txt -- "$podloga" "$draws"
fi
if [ -x "$start_okna" ] && [ -x "$okno_witaj" ]; then
  row "window, start to first frame" "bare Qt window" env QT_QPA_PLATFORM=offscreen "$start_okna" -- \
    env QT_QPA_PLATFORM=offscreen "$okno_witaj"
fi
