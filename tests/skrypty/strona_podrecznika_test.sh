#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The man page: it names every option that --help lists, and man renders it
# without a warning. strona_podrecznika_test.sh PROGRAM MAN_PAGE
set -uo pipefail
program=$1
strona=$2
bledy=0
for opcja in $("$program" --help | grep -o -- '--[a-z0-9][a-z0-9-]*' | sort -u); do
  grep -qF -- "${opcja//-/\\-}" "$strona" || { echo "FAIL: the man page lacks $opcja" >&2; bledy=1; }
done
if command -v man >/dev/null; then
  ostrzezenia=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$strona" 2>&1 >/dev/null)
  [ -z "$ostrzezenia" ] || { echo "FAIL: man warns: $ostrzezenia" >&2; bledy=1; }
else
  echo "man is not installed: the page was not rendered" >&2
fi
exit $bledy
