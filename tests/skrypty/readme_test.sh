#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The poems that README.md shows are the ones the program writes: every
# "$ strofik ... -" line (a poem to standard output) or "$ strofik --scan ..."
# line (a poem's scan) in a code block, followed by its output, and every table row whose last cell is such a `strofik ...`
# command and whose stanza cell joins four lines with <br>. The commands run in
# the repository root.
# Usage: readme_test.sh PROGRAM REPOSITORY
set -euo pipefail
program=$1
cd "$2"
fail=0
porownaj() {  # what the README shows, the command's arguments
  local pokazane=$1; shift
  local napisane
  napisane=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" 2>/dev/null | tr -d '\r') || true
  local ile
  ile=$(printf '%s\n' "$pokazane" | wc -l)
  napisane=$(printf '%s\n' "$napisane" | sed -n "1,${ile}p")
  if [ "$pokazane" != "$napisane" ]; then
    printf 'README.md shows for "strofik %s":\n%s\nbut the program writes:\n%s\n\n' "$*" "$pokazane" "$napisane" >&2
    fail=1
  fi
}

# Code blocks: a "$ strofik ARGS   # comment" line, then the lines it printed.
polecenie=""
pokazane=""
while IFS= read -r linia; do
  if [[ $linia =~ ^'$ strofik '(.*[[:space:]]-)([[:space:]]|$) ]] ||
     [[ $linia =~ ^'$ strofik '(--scan [^#]*[^#[:space:]]) ]]; then
    polecenie=${BASH_REMATCH[1]}
    pokazane=""
  elif [ -n "$polecenie" ] && [[ $linia == '```'* ]]; then
    # shellcheck disable=SC2086  # the arguments are words on purpose
    porownaj "${pokazane%$'\n'}" $polecenie
    polecenie=""
  elif [ -n "$polecenie" ]; then
    pokazane+="$linia"$'\n'
  fi
done < README.md

# Table rows: | ... | line<br>line<br>line<br>line | `strofik ARGS` |
while IFS= read -r linia; do
  komorki=${linia%|*}
  polecenie=${komorki##*\`strofik }
  polecenie=${polecenie%%\`*}
  komorki=${komorki%|*}
  strofa=${komorki##*|}
  strofa=${strofa# }
  strofa=${strofa% }
  # shellcheck disable=SC2086
  porownaj "${strofa//<br>/$'\n'}" $polecenie
done < <(grep -E '<br>.*\| `strofik [^`]* -` \|$' README.md)

[ "$fail" -eq 0 ] && echo "the README's poems are the program's"
exit "$fail"
