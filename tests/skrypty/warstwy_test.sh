#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders' layers: every #include "FOLDER/..." of a program folder names
# the folder itself or one that the table below lets it include, so that no
# include runs from a lower layer to a higher one. Prints each include that
# breaks it, as FILE:LINE: FOLDER -> FOLDER, and exits 1.
# Usage: warstwy_test.sh REPOSITORY
set -euo pipefail
cd "$1"

# What each folder may include besides itself: the core's layers in their
# order, polimorf/ a leaf (on text/ alone), then the console library, the checker and the
# window on it (neither on the other), the program on everything.
declare -A wolno=(
  [text]=""
  [grammar]="text"
  [loading]="text grammar"
  [prosody]="text grammar loading"
  [composer]="text grammar loading prosody"
  [scansion]="text grammar loading prosody composer"
  [polimorf]="text"
  [shell]="text grammar loading prosody composer scansion"
  [checker]="text grammar loading prosody composer scansion polimorf shell"
  [window]="text grammar loading prosody composer scansion shell"
  [app]="text grammar loading prosody composer scansion polimorf shell checker window"
)

bledy=0
for folder in "${!wolno[@]}"; do
  [ -d "$folder" ] || continue
  while IFS=: read -r plik linia cel; do
    cel=${cel#*\"}
    cel=${cel%%/*}
    [ "$cel" = "$folder" ] && continue
    [ -n "${wolno[$cel]+jest}" ] || continue  # not a program folder (a generated file)
    if [[ " ${wolno[$folder]} " != *" $cel "* ]]; then
      echo "$plik:$linia: $folder -> $cel" >&2
      bledy=$((bledy + 1))
    fi
  done < <(find "$folder" \( -name '*.h' -o -name '*.cpp' \) -exec grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]*/' {} +)
done
if [ "$bledy" -gt 0 ]; then
  echo "includes that run up the layers: $bledy" >&2
  exit 1
fi
