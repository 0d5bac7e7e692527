#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times strofik --check on one core, on a release build:
#   1. the shipped default.slk;
#   2. a generated dictionary of 20,000 entries: default.slk's entries over
#      and over, every tenth noun, verb and adjective given a wrong pattern,
#      class or type, so that one entry in ten needs suggestions.
# Goals: default.slk within 300 ms, the 20,000 entries within 10 s.
# Usage: bench/check_bench.sh [path to strofik]   (default: builds build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ge 1 ]; then
  strofik=$(realpath "$1")
else
  "$root/scripts/install-deps"
  "$root/scripts/build" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DSTROFIK_TESTS=OFF -DSTROFIK_BENCH=OFF
  strofik=$root/build/release/app/strofik
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# default.slk's entries, section by section, repeated until there are $2.
generate() {
  LC_ALL=C awk -v limit="$2" '
    /^\[/ { name = $0; sub(/^\[/, "", name); sub(/\].*/, "", name); next }
    name != "" && $0 !~ /^\/\// && $0 !~ /^[ \t\r]*$/ { n++; section[n] = name; line[n] = $0 }
    END {
      for (i = 0; i < limit; i++) {
        k = i % n + 1
        s = section[k]; l = line[k]
        sub(/\r$/, "", l)
        if (i % 10 == 9) {
          # A wrong value in the last column that the section reads.
          if (s == "Rzeczowniki") sub(/[0-9]+$/, "101", l)
          else if (s == "Czasowniki") sub(/[0-9]+$/, "3", l)
          else if (s == "Przymiotniki") sub(/[0-9]+$/, "2", l)
        }
        if (s != current) { printf "[%s]\r\n", s; current = s }
        printf "%s\r\n", l
      }
    }' "$1"
}
generate "$root/default.slk" 20000 >"$work/duzy.slk"

measure() {  # label, dictionary; the best wall time of 3 runs on core 0
  local best=""
  for _ in 1 2 3; do
    local start end status=0
    start=$(date +%s.%N)
    taskset -c 0 "$strofik" --check "$2" >"$work/out.txt" 2>&1 || status=$?
    end=$(date +%s.%N)
    [ "$status" -le 1 ] || { cat "$work/out.txt" >&2; exit 1; }
    best=$(echo "$start $end ${best:-1e9}" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}')
  done
  printf '%-34s %6.3f s   %s\n' "$1" "$best" "$(tail -n 1 "$work/out.txt")"
}

cd "$root"
measure "default.slk" default.slk
measure "20,000 entries, 1 in 10 wrong" "$work/duzy.slk"
