#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How many core words of lyric verse (bench/rdzen_poezji.txt) a dictionary
# holds with every form PoliMorf-exact: a word counts when an entry of its
# kind has it as its word (in its section or in [Odmiany]) and
# strofik --check finds nothing wrong on that entry's line. Prints the
# count of each kind and the words missing or faulty.
# Usage: bench/pokrycie_rdzenia.sh [STROFIK [DICTIONARY]]
#   (default: build/test/app/strofik, default.slk)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
strofik=${1:-$root/build/test/app/strofik}
slownik=${2:-$root/default.slk}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$strofik" --check "$slownik" >"$work/sprawdzenie" 2>&1 || true
python3 - "$root/bench/rdzen_poezji.txt" "$slownik" "$work/sprawdzenie" <<'PY'
import re, sys
rdzen, slownik, sprawdzenie = sys.argv[1:]
# The lines --check finds fault with.
zle = set()
for ln in open(sprawdzenie, encoding='utf-8', errors='replace'):
    m = re.match(r'.*?:(\d+): ', ln)
    if m: zle.add(int(m.group(1)))
# The entries: (kind, word) -> whether some entry of it is clean.
sekcje = {'czasowniki': 'czasownik', 'rzeczowniki': 'rzeczownik', 'przymiotniki': 'przymiotnik'}
kolumny = {'rzeczownik': 3, 'czasownik': 2, 'przymiotnik': 1}  # before the forms in [Odmiany]
wpisy = {}
sekcja = None
for nr, ln in enumerate(open(slownik, encoding='utf-8-sig', errors='replace'), 1):
    ln = ln.rstrip('\r\n')
    if ln.startswith('['):
        m = re.match(r'\[([^\W\d_]+)', ln)
        sekcja = m.group(1).lower() if m else None
        continue
    if not sekcja or not ln.strip() or ln.startswith('//'):
        continue
    pola = re.findall(r'"[^"]*"|[^\s;]+', ln)
    if sekcja == 'odmiany':
        rodzaj = pola[0].lower() if pola else ''
        if rodzaj not in kolumny or len(pola) <= kolumny[rodzaj] + 1: continue
        slowo = pola[kolumny[rodzaj] + 1]
    elif sekcja in sekcje:
        rodzaj, slowo = sekcje[sekcja], pola[0] if pola else ''
    else:
        continue
    klucz = (rodzaj, slowo.strip('"'))
    wpisy[klucz] = wpisy.get(klucz, False) or nr not in zle
razem = {}
braki = {}
for ln in open(rdzen, encoding='utf-8'):
    if ln.startswith('#') or not ln.strip(): continue
    rodzaj, slowo = ln.split()
    r = razem.setdefault(rodzaj, [0, 0])
    r[1] += 1
    if wpisy.get((rodzaj, slowo)): r[0] += 1
    else: braki.setdefault(rodzaj, []).append(slowo + ('' if (rodzaj, slowo) not in wpisy else ' (błędny)'))
for rodzaj in ('rzeczownik', 'czasownik', 'przymiotnik'):
    jest, wszystkie = razem.get(rodzaj, [0, 0])
    print(f'{rodzaj}: {jest} z {wszystkie} ({100 * jest / max(wszystkie, 1):.1f} %)')
for rodzaj, slowa in braki.items():
    print(f'brak ({rodzaj}): ' + ', '.join(slowa))
PY
