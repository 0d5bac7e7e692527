#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program opens the window's module only for a form that waits for the
# user, with a display, and only when it is a whole module: it links no Qt
# itself; a batch, the report and the versions never open the module, with a
# display or without; a missing, cut or otherwise unusable module is told,
# and the run goes on on the console; without /proc no module is opened.
# Usage: modul_test.sh PROGRAM DICTIONARY
set -euo pipefail
program=$1
slownik=$2
modul=$(dirname "$program")/strofik-okno.so
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$tmp"
cp "$slownik" default.slk
konsola() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
ekran() { env QT_QPA_PLATFORM=offscreen "$@"; }

if objdump -p "$program" | grep -q 'NEEDED.*Qt'; then fail "the program links Qt"; fi

# A module of the right kind that says so when it is opened, and has no
# window's entry point.
printf '#include <fcntl.h>\n__attribute__((constructor)) static void Obcy(void) { creat("OTWARTY", 0644); }\n' > obcy.c
cc -shared -fPIC -o obcy.so obcy.c
# `program` copied into a folder of its own with MODULE beside it ("" none).
kopia() {
  rm -rf sam && mkdir sam && cp "$program" sam/strofik
  if [ -n "$1" ]; then cp "$1" sam/strofik-okno.so; fi
}
# Runs sam/strofik with a display, at most 20 seconds; sets kod and bledy.txt.
z_ekranem() { kod=0; ekran timeout 20 sam/strofik "$@" 2>bledy.txt >wyjscie.txt || kod=$?; }

konsola "$program" --seed 7 2 bez_okna.txt
kopia obcy.so
for polecenie in "--seed 7 2 z_ekranem.txt" "--report" "--version"; do
  rm -f OTWARTY
  # shellcheck disable=SC2086
  z_ekranem $polecenie
  [ "$kod" -eq 0 ] || fail "strofik $polecenie with a display ended with $kod: $(cat bledy.txt)"
  [ ! -e OTWARTY ] || fail "strofik $polecenie opened the window's module"
done
cmp -s bez_okna.txt z_ekranem.txt || fail "the batch with a display differs from the console's"

# The interactive form opens it; this one has no entry point.
z_ekranem
[ -e OTWARTY ] || fail "the interactive form did not open the module"
[ "$kod" -eq 2 ] || fail "a module without its entry point ended with $kod"
grep -q "Nie można wczytać modułu okna programu" bledy.txt || fail "no word of the bad module: $(cat bledy.txt)"

# The real module opens the window, which waits for the user.
kod=0
ekran timeout 5 "$program" 2>bledy.txt || kod=$?
[ "$kod" -eq 124 ] || fail "the window did not open (exit $kod): $(cat bledy.txt)"
if grep -q "modułu" bledy.txt; then fail "the real module was refused: $(cat bledy.txt)"; fi

# Missing, cut, a named pipe: told, never run, the console goes on.
head -c 100000 "$modul" > uciety.so
mkfifo potok.so
for przypadek in "brak::nie wczytano jego modułu" "uciety.so:ucięty albo uszkodzony" \
                 "potok.so:to nie jest zwykły plik"; do
  plik=${przypadek%%:*}; reszta=${przypadek#*:}; powod=${reszta#*:}
  if [ "$plik" = brak ]; then kopia ""; else rm -rf sam && mkdir sam && cp "$program" sam/strofik && cp -a "$plik" sam/strofik-okno.so; fi
  z_ekranem
  [ "$kod" -eq 2 ] || fail "module $plik: the run ended with $kod: $(cat bledy.txt)"
  grep -q "$powod" bledy.txt || fail "module $plik: no word of it: $(cat bledy.txt)"
  grep -q "nie wczytano jego modułu" bledy.txt || fail "module $plik: no console note: $(cat bledy.txt)"
  if grep -q "Ta wersja programu nie ma okna" bledy.txt; then fail "module $plik: said the build has no window"; fi
  z_ekranem --seed 7 2 z_modulem.txt
  [ "$kod" -eq 0 ] && cmp -s bez_okna.txt z_modulem.txt || fail "module $plik: the batch failed ($kod)"
done

# Without /proc the program cannot know its own path: a module planted where
# a path relative to the working folder would lead is never opened.
# (A sanitizer build cannot run without /proc: its runtime reads it.)
if ldd "$program" | grep -q libasan; then
  echo "a sanitizer build: the run without /proc is not tried"
elif unshare -m true 2>/dev/null; then
  mkdir -p bez_proc/praca bez_proc/lib/strofik
  cp obcy.so bez_proc/lib/strofik/strofik-okno.so
  kod=0
  (cd bez_proc/praca && ekran timeout 20 unshare -m sh -c 'umount -l /proc && exec "$0"' \
    "$program" 2>../bledy.txt) || kod=$?
  [ ! -e bez_proc/praca/OTWARTY ] || fail "a module from the working folder was run"
  [ "$kod" -eq 2 ] || fail "without /proc the run ended with $kod: $(cat bez_proc/bledy.txt)"
  grep -q "brak /proc" bez_proc/bledy.txt || fail "no word of the unknown path: $(cat bez_proc/bledy.txt)"
else
  echo "unshare is not available: the run without /proc is not tried"
fi
echo "the window's module opens only when a window is wanted, and only when whole"
