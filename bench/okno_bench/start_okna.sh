#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's start to its first frame beside its floor, on a loaded machine:
# okno_start (the window as the program opens it, with default.slk) and
# okno_witaj (a bare Qt Widgets window through the same steps) run offscreen
# in turn, RUNS times each, and the medians and quartiles of their wall
# times are printed with the ratio of the medians (goal: within 1.2x).
# Usage: bench/okno_bench/start_okna.sh [BUILD_TREE [RUNS]]
#   (default: build/release, which bench/cli_bench.sh builds; 100 runs).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
drzewo=$(realpath "${1:-$root/build/release}")
runs=${2:-100}
start=$drzewo/bench/okno_bench/okno_start
witaj=$drzewo/bench/okno_bench/okno_witaj
if [ ! -x "$start" ] || [ ! -x "$witaj" ]; then
  echo "no okno_start or okno_witaj in $drzewo" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$root/default.slk" default.slk
export QT_QPA_PLATFORM=offscreen

# Runs the program once; appends its wall time in microseconds to FILE.
run() {
  local s e
  s=$(date +%s%N)
  "$1" >/dev/null 2>&1 || { echo "$1 failed" >&2; exit 1; }
  e=$(date +%s%N)
  echo $(((e - s) / 1000)) >>"$2"
}
for ((i = 0; i < runs; i++)); do
  run "$start" start.txt
  run "$witaj" witaj.txt
done
# The median and the quartiles of FILE, in milliseconds.
stats() {
  sort -n "$1" | awk '{v[NR] = $1} END {
    printf "%7.1f ms (quartiles %.1f, %.1f)", v[int((NR + 1) / 2)] / 1000, v[int(NR / 4) + 1] / 1000, v[int(3 * NR / 4)] / 1000
  }'
}
median() { sort -n "$1" | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
printf '%-30s %s\n' "window, start to first frame" "$(stats start.txt)"
printf '%-30s %s\n' "bare Qt window" "$(stats witaj.txt)"
printf '%-30s %5.2fx over %d interleaved runs each\n' "ratio of the medians" \
  "$(echo "$(median start.txt) / $(median witaj.txt)" | bc -l)" "$runs"
