#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/build on a tiny project of its own: an option given on a later call
# reaches the cache of a build folder that already exists, and a failing
# configuration fails the script. Usage: build_test.sh SCRIPTS_FOLDER
set -euo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/scripts"
cp "$1/build" "$tmp/scripts/"
cat >"$tmp/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Proba NONE)
option(PROBA_OPCJA "an option for the test" OFF)
if(PROBA_ZLE)
  message(FATAL_ERROR "refused as asked")
endif()
CMAKE

opcja() { grep '^PROBA_OPCJA:BOOL=' "$tmp/b/CMakeCache.txt"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

"$tmp/scripts/build" "$tmp/b"
[ "$(opcja)" = "PROBA_OPCJA:BOOL=OFF" ] || fail "first call: $(opcja)"
"$tmp/scripts/build" "$tmp/b" -DPROBA_OPCJA=ON
[ "$(opcja)" = "PROBA_OPCJA:BOOL=ON" ] || fail "an option on the second call was dropped: $(opcja)"
"$tmp/scripts/build" "$tmp/b" -DPROBA_OPCJA=OFF
[ "$(opcja)" = "PROBA_OPCJA:BOOL=OFF" ] || fail "an option on the third call was dropped: $(opcja)"
if "$tmp/scripts/build" "$tmp/b" -DPROBA_ZLE=ON 2>"$tmp/bledy"; then fail "a failed configuration passed"; fi
grep -q "refused as asked" "$tmp/bledy" || fail "the failed configuration's output is missing"
echo "scripts/build passes its options on every call"
