#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/sens.sh BUILD DICT [BIN_A BIN_B] [options]: the sense of 2,000 stanzas
# (seeds 1-20, 100 each) written by each program from DICT, counted by
# pomiar_sensu of BUILD with DICT's classes: verbs whose subject cannot do
# them, and poems of four stanzas that repeat a word. Without programs, the
# one of BUILD. PRZYKLADY=N prints N faulty lines of each.
set -euo pipefail
budowa=$(realpath "$1"); slownik=$(realpath "$2"); shift 2
programy=("$budowa/app/strofik")
if [[ $# -ge 2 && -x "$1" && -x "$2" ]]; then programy=("$(realpath "$1")" "$(realpath "$2")"); shift 2; fi
t=$(mktemp -d); trap 'rm -rf "$t"' EXIT
for p in "${programy[@]}"; do
  : >"$t/wiersz.txt"
  for s in $(seq 1 20); do "$p" --seed "$s" "$@" "$slownik" 100 - >>"$t/wiersz.txt"; done
  echo "== $p"
  "$budowa/bench/pomiar_sensu" "$slownik" "$t/wiersz.txt" "${PRZYKLADY:-0}"
done
