#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How far strofik --check agrees with PoliMorf. The probe: every noun, verb
# and adjective of default.slk and slowniki/*.slk (and a few words poems
# need that no pattern may fit), each under every pattern of its number,
# every class or every type. An entry is right when one lemma (with one
# gender for a noun, one degree for an adjective) has every form the
# program writes in exactly its place, as the polimorf tool of the Polish
# checking tools (another reader of the same file) says. Prints how many
# entries the check passed that are right (precision) and how many right
# ones it passed (recall), and the first disagreements.
# Goals: precision >= 99 %, recall >= 98 %.
# Usage: bench/sonda_sprawdzania.sh [build folder]   (default: build/test)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/test}")
tools=${STROFIK_TOOLS:-$root/../shared/tools}
[ -x "$tools/polimorf" ] || { echo "no polimorf tool in $tools" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$root" "$work" <<'PY'
import re, sys, pathlib
root, work = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
sg = [3, 4, 5, 6, 7, 8, 9, 101, 102, 103, 201, 202, 203, 204, 205]
pl = [50, 150, 151, 152, 250]
extra = {
    "Rzeczowniki": ["głowa 3 3 0 202", "droga 3 3 0 202", "noga 3 3 0 202", "wiosna 3 3 0 202",
                    "ojczyzna 3 3 0 202", "wiara 3 3 0 202", "nadzieja 3 3 0 205",
                    "gwiazda 3 3 0 202", "las 3 1 1 8", "kwiat 3 1 1 8", "wieczór 3 1 1 3",
                    "śnieg 3 1 1 3", "ojciec 3 1 0 4", "chleb 3 1 1 4", "księga 3 3 0 202"],
    "Czasowniki": ["mogę 4 0 2", "muszę 4 0 2", "wiem 4 0 4", "jem 4 0 4", "niosę 4 0 2",
                   "jadę 4 0 2", "rosnę 4 0 2", "proszę 4 0 3"],
    "Przymiotniki": ["jasny 1", "radosny 1", "wesoły 1", "zły 1", "świeży 1"],
}
seen, rows = set(), []
def add(section, fields):
    if section == "Rzeczowniki":
        if len(fields) < 5: return
        word, osoba, rodzaj, zyw = fields[:4]
        key = (section, word, osoba)
        values = pl if osoba in ("4", "5", "6") else sg
        make = lambda v: f"{word} {osoba} {rodzaj} {zyw} {v}"
    elif section == "Czasowniki":
        if len(fields) < 4: return
        word, rekcja, przyimek = fields[:3]
        key = (section, word, przyimek)
        values = range(1, 9)
        make = lambda v: f"{word} {rekcja} {przyimek} {v}"
    else:
        if len(fields) < 2: return
        word = fields[0]
        key = (section, word)
        values = [1, 2, 11, 12]
        make = lambda v: f"{word} {v}"
    if key in seen or word.startswith(("'", '"')): return
    seen.add(key)
    for v in values: rows.append((section, make(v)))
for path in [root / "default.slk", *sorted((root / "slowniki").glob("*.slk"))]:
    section = None
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line.startswith("["):
            section = line[1:line.find("]")]
            continue
        if not line or line.startswith("//") or section not in extra: continue
        add(section, line.split())
for section, lines in extra.items():
    for l in lines: add(section, l.split())
out = ["Sonda sprawdzania"]
for section in extra:
    out.append(f"[{section}]")
    out += [r for s, r in rows if s == section]
(work / "sonda.slk").write_text("\n".join(out) + "\n", encoding="utf-8")
PY

"$build/bench/formy_sondy" "$work/sonda.slk" >"$work/formy.tsv"
"$build/app/strofik" --check "$work/sonda.slk" >"$work/check.txt" || true
cut -f2- "$work/formy.tsv" | tr '\t' '\n' | cut -d'|' -f1 | grep -v '^$' | sort -u >"$work/slowa.txt"
xargs -a "$work/slowa.txt" -d '\n' -n 2000 "$tools/polimorf" >"$work/analizy.tsv" 2>/dev/null || true

python3 - "$work" <<'PY'
import sys, pathlib, collections
work = pathlib.Path(sys.argv[1])
# The class order of polimorf/znaczniki.h, and the value bits of each field.
klasy = ["", "adj", "adja", "adjc", "adjp", "adv", "brev", "burk", "comp", "conj", "depr", "ger",
         "interj", "num", "pact", "pant", "pcon", "ppas", "ppron12", "ppron3", "pred", "prep",
         "qub", "siebie", "subst", "verb"]
pola = {"liczba": ["sg", "pl"], "przypadek": ["nom", "gen", "dat", "acc", "loc", "inst", "voc"],
        "osoba": ["pri", "sec", "ter"], "forma": ["fin", "praet", "impt", "inf", "imps", "pot",
        "bedzie", "winien", "pred"], "rodzaj": ["m1", "m2", "m3", "n1", "n2", "f", "p1", "p2", "p3"],
        "stopien": ["pos", "com", "sup"]}
bit = {p: {n: 1 << i for i, n in enumerate(v)} for p, v in pola.items()}
def odczyt(tagi):
    f = tagi.split(":")
    wynik = {"klasa": f[0], **{p: 0 for p in pola}}
    for wartosci in f[1:]:
        for w in wartosci.split("."):
            for p in pola:
                if w in bit[p]: wynik[p] |= bit[p][w]
    return wynik
analizy = collections.defaultdict(list)
for line in (work / "analizy.tsv").read_text(encoding="utf-8").splitlines():
    forma, lemat, tagi = line.split("\t")
    if lemat == "-": continue
    for t in tagi.split("+"): analizy[forma].append((lemat, odczyt(t)))
def klucze(forma, miejsce, rodzaj_noun):
    k_klasy, liczba, przypadek, osoba, vforma, rodzaje = miejsce
    out = set()
    for lemat, o in analizy.get(forma, []):
        if not (k_klasy >> klasy.index(o["klasa"]) & 1 if o["klasa"] in klasy else 0): continue
        if any(w and not (o[p] & w) for p, w in
               (("liczba", liczba), ("przypadek", przypadek), ("osoba", osoba), ("forma", vforma), ("rodzaj", rodzaje))):
            continue
        if rodzaj_noun:
            r = o["rodzaj"] & (rodzaje or 0xFFFF)
            out |= {(lemat, 1 << i) for i in range(16) if r >> i & 1} or {(lemat, 0)}
        elif k_klasy >> klasy.index("adj") & 1:
            out |= {(lemat, 1 << i) for i in range(3) if o["stopien"] >> i & 1} or {(lemat, 0)}
        else:
            out.add((lemat, 0))
    return out
prawdziwe = {}
for line in (work / "formy.tsv").read_text(encoding="utf-8").splitlines():
    pola_linii = line.split("\t")
    nr, miejsca = int(pola_linii[0]), pola_linii[1:]
    wspolne = None
    for m in miejsca:
        forma, *liczby = m.split("|")
        liczby = list(map(int, liczby))
        rzeczownik = liczby[0] >> klasy.index("subst") & 1
        k = klucze(forma, liczby, rzeczownik) if forma else set()
        wspolne = k if wspolne is None else wspolne & k
    prawdziwe[nr] = bool(wspolne)
odrzucone, slowa = set(), {}
for line in (work / "sonda.slk").read_text(encoding="utf-8").splitlines(): pass
wiersze = (work / "sonda.slk").read_text(encoding="utf-8").splitlines()
for line in (work / "check.txt").read_text(encoding="utf-8").splitlines():
    if ":" not in line or line.startswith("Sprawdzone"): continue
    nr = int(line.split(":")[1])
    if "brak w PoliMorfie, formy zna" not in line: odrzucone.add(nr)
tp = sum(1 for n, p in prawdziwe.items() if p and n not in odrzucone)
fp = sum(1 for n, p in prawdziwe.items() if not p and n not in odrzucone)
fn = sum(1 for n, p in prawdziwe.items() if p and n in odrzucone)
tn = sum(1 for n, p in prawdziwe.items() if not p and n in odrzucone)
print(f"probe entries: {len(prawdziwe)}, right by PoliMorf: {tp + fn}, passed by the check: {tp + fp}")
print(f"precision: {100 * tp / max(tp + fp, 1):.2f} % ({tp} of {tp + fp} passed are right)")
print(f"recall:    {100 * tp / max(tp + fn, 1):.2f} % ({tp} of {tp + fn} right ones passed)")
for nazwa, zbior in (("passed, wrong", [n for n, p in prawdziwe.items() if not p and n not in odrzucone]),
                     ("refused, right", [n for n, p in prawdziwe.items() if p and n in odrzucone])):
    for n in zbior[:10]: print(f"  {nazwa}: {wiersze[n - 1]}")
PY
