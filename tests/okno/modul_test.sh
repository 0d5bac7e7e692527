#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program opens the window's module only when a display is there:
# it links no Qt itself, a batch run with a display goes through the module
# and writes the same bytes as on the console, and a program whose module is
# missing says so and still runs a batch on the console.
# Usage: modul_test.sh PROGRAM DICTIONARY
set -euo pipefail
program=$1
slownik=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$tmp"
cp "$slownik" default.slk
konsola() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

if objdump -p "$program" | grep -q 'NEEDED.*Qt'; then fail "the program links Qt"; fi

konsola "$program" --seed 7 2 bez_okna.txt
QT_QPA_PLATFORM=offscreen "$program" --seed 7 2 z_oknem.txt 2>bledy.txt
cmp -s bez_okna.txt z_oknem.txt || fail "the window's batch differs from the console's"
[ "$(wc -l < z_oknem.txt)" -eq 11 ] || fail "the window's batch has $(wc -l < z_oknem.txt) lines"

mkdir sam && cp "$program" sam/strofik
kod=0
QT_QPA_PLATFORM=offscreen sam/strofik --seed 7 2 bez_modulu.txt 2>bledy.txt || kod=$?
[ "$kod" -eq 0 ] || fail "without the module the batch ended with $kod"
grep -q "Nie można wczytać modułu okna programu" bledy.txt || fail "no word of the missing module: $(cat bledy.txt)"
cmp -s bez_okna.txt bez_modulu.txt || fail "the batch without the module differs"
echo "the window's module opens only with a display"

# Without /proc the program cannot know its own path: a module planted where
# a path relative to the working folder would lead is never opened.
if unshare -m true 2>/dev/null; then
  mkdir -p bez_proc/praca bez_proc/lib/strofik
  printf '#include <fcntl.h>\n__attribute__((constructor)) static void Obcy(void) { creat("OBCY", 0644); }\n' > obcy.c
  cc -shared -fPIC -o bez_proc/lib/strofik/strofik-okno.so obcy.c
  kod=0
  (cd bez_proc/praca && QT_QPA_PLATFORM=offscreen timeout 20 unshare -m sh -c 'umount -l /proc && exec "$0"' \
    "$program" 2>../bledy.txt) || kod=$?
  [ ! -e bez_proc/praca/OBCY ] || fail "a module from the working folder was run"
  [ "$kod" -eq 2 ] || fail "without /proc the run ended with $kod: $(cat bez_proc/bledy.txt)"
  grep -q "brak /proc" bez_proc/bledy.txt || fail "no word of the unknown path: $(cat bez_proc/bledy.txt)"
else
  echo "unshare is not available: the run without /proc is not tried"
fi
echo "a program without /proc opens no module"
