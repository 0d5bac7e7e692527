#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion, asked as bash asks it, in a folder with a few files:
# uzupelnianie_test.sh PROGRAM COMPLETION_SCRIPT
set -uo pipefail
program=$(realpath "$1")
skrypt=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin" "$tmp/praca/folder"
ln -s "$program" "$tmp/bin/strofik"
export PATH="$tmp/bin:$PATH"
cd "$tmp/praca"
touch a.slk B.SLK wiersz.txt
# shellcheck source=/dev/null
source "$skrypt"

bledy=0
# sprawdz "EXPECTED WORDS" WORD... : the words of the command line, the last
# one being completed; the candidates are compared sorted.
sprawdz() {
  local oczekiwane=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _strofik
  local dostal
  dostal=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')
  if [ "$dostal" != "$oczekiwane" ]; then
    echo "FAIL: '$*' gave '$dostal', expected '$oczekiwane'" >&2
    bledy=1
  fi
}

sprawdz "--utf8" strofik --u
sprawdz "--add" strofik --a
sprawdz "" strofik --add kot ""
sprawdz "--scan --seed --syllables" strofik --report --s
sprawdz "--help" strofik --h
sprawdz "AABB ABAB ABBA" strofik --rhyme ""
sprawdz "ABAB ABBA" strofik --rhyme AB
# The schemes in the case they were begun in, as the program takes any.
sprawdz "aabb abab abba" strofik --rhyme a
sprawdz "abab abba" strofik --rhyme ab
sprawdz "" strofik --seed ""
sprawdz "4+4 5+6 6+6 7+6 8+5" strofik --syllables ""
sprawdz "amfibrach amphibrach" strofik --metre am
sprawdz "B.SLK a.slk folder" strofik --metre jamb --syllables 7+6 ""
sprawdz "B.SLK a.slk folder" strofik --syllables 8 --rhyme abab ""
# "--rhyme=" as bash splits it by default ("=" a word of its own), and whole
# when "=" is no word break.
sprawdz "AABB ABAB ABBA" strofik --rhyme =
sprawdz "abab abba" strofik --rhyme = ab
sprawdz "--rhyme=ABAB --rhyme=ABBA" strofik --rhyme=AB
sprawdz "--rhyme=AABB --rhyme=ABAB --rhyme=ABBA" strofik --rhyme=
sprawdz "" strofik --seed = ""
sprawdz "B.SLK a.slk folder" strofik --rhyme = abab --seed = 4 ""
sprawdz "B.SLK a.slk folder" strofik --rhyme=abab ""
# The first argument may be a dictionary: folders and *.slk files only.
sprawdz "B.SLK a.slk folder" strofik ""
sprawdz "B.SLK a.slk folder" strofik --seed 5 --utf8 ""
sprawdz "a.slk" strofik -- a
# After a dictionary comes a count; after a count, the output file.
sprawdz "" strofik a.slk ""
sprawdz "B.SLK a.slk folder wiersz.txt" strofik 3 ""
sprawdz "wiersz.txt" strofik a.slk 3 w
sprawdz "" strofik a.slk 3 wiersz.txt ""
# After --scan every argument is a poem: any file.
sprawdz "B.SLK a.slk folder wiersz.txt" strofik --scan ""
sprawdz "B.SLK a.slk folder wiersz.txt" strofik --scan --json a.slk ""
# Options end with the first positional argument; -h and -V are options.
sprawdz "" strofik 3 --u
sprawdz "--utf8" strofik -V --u
exit $bledy
