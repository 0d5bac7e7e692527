// SPDX-License-Identifier: GPL-3.0-or-later
// Words chosen by their meaning, for a dictionary that names classes
// (SlownikZKlasami): what may stand where, and the draws that look for an
// entry that fits, within a bound, so that a small or odd dictionary never
// makes them loop. Reads the lexicon; the only state is the composer's.
// Single-threaded.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "composer/kompozytor.h"
#include "grammar/klasy.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"

// No entry to avoid.
inline constexpr uint16_t kZaden = 0xFFFF;

// The classes of noun `i`: persons for the built-in nouns.
inline TKlasy KlasyRzeczownika(uint16_t i) {
  return i < WbudowaneRzeczowniki ? KlasyZaimkow : Rzeczowniki[i].Klasy;
}

// True when noun `podmiot` may be the subject of verb `czasownik`.
inline bool MozePodmiotem(uint16_t podmiot, uint16_t czasownik) {
  return KlasyPasuja(KlasyRzeczownika(podmiot), Czasowniki[czasownik].Podmiot);
}

// True when adjective `a` may stand alone as the subject: it says so, or
// names no class at all.
inline bool Samodzielny(const TPrzymiotnik& a) { return a.Samodzielny || a.Klasy.Puste(); }

// The classes that a noun in the genitive may have after a noun of classes
// `glowa` (płaszcz marynarza, łzy matki): those that fit each of its
// classes, none (empty) when no genitive fits it; every class for a head of
// none.
TKlasy KlasyDopelniacza(TKlasy glowa);

// The classes of the nouns in the genitive after "pełny" (pełen smutku).
inline constexpr TKlasy kKlasyPelnego{TKlasaZnaczenia::Uczucie, TKlasaZnaczenia::Dzwiek,
                                      TKlasaZnaczenia::Swiatlo};

// How well a drawn entry fits its place, from worst to best.
enum class TOcena : uint8_t {
  Wykluczony,   // may never stand there
  Dopuszczony,  // may stand there when nothing fits
  Powtorzony,   // fits, but is among the latest words
  Pasujacy,
};

// The number of draws that look for a fitting entry before the store is
// searched in order.
inline constexpr int kProbyDoboru = 64;

// The best entry for `ocena(n, true)` of `ile` entries `wpis(0)` ...
// `wpis(ile - 1)` taken round from the first: the first one marked `dosc` or
// better, else the first best of them, else `wpis(0)`; and its mark.
template <typename TWpis, typename TFunkcja>
std::pair<uint16_t, TOcena> NajlepszyPoKolei(uint32_t ile, TWpis&& wpis, TFunkcja&& ocena,
                                             TOcena dosc = TOcena::Pasujacy) {
  uint16_t najlepszy = wpis(0);
  TOcena najlepsza = TOcena::Wykluczony;
  for (uint32_t krok = 0; krok < ile; ++krok) {
    const uint16_t i = wpis(krok);
    const TOcena o = ocena(i, true);
    if (o >= dosc) return {i, o};
    if (o > najlepsza) {
      najlepsza = o;
      najlepszy = i;
    }
  }
  return {najlepszy, najlepsza};
}

// An entry below `ile` (at least 1): drawn until `ocena(n, false)` calls
// one Pasujacy, at most kProbyDoboru times, one draw each; then the first
// entry from the last one drawn on, round the store, that `ocena(n, true)`
// calls Pasujacy, else the first Powtorzony, else the first Dopuszczony,
// else the last one drawn. `ocena(n, false)` need only tell Pasujacy from
// the rest, so that a draw that does not fit costs little.
template <typename TFunkcja>
uint16_t Dobierz(TKompozytor& k, uint16_t ile, TFunkcja&& ocena) {
  uint16_t n = 0;
  for (int proba = 0; proba < kProbyDoboru; ++proba) {
    n = static_cast<uint16_t>(k.LosowaPonizej(ile));
    if (ocena(n, false) == TOcena::Pasujacy) return n;
  }
  const auto wokol = [&](uint32_t krok) { return static_cast<uint16_t>((n + krok) % ile); };
  return NajlepszyPoKolei(ile, wokol, ocena).first;
}

// The same, knowing whether any entry fits the place (TKlasyWpisow): when
// none does, one draw and the first entry from there on that may stand at
// all.
template <typename TFunkcja>
uint16_t Dobierz(TKompozytor& k, bool cosPasuje, uint16_t ile, TFunkcja&& ocena) {
  if (cosPasuje) return Dobierz(k, ile, ocena);
  const auto n = static_cast<uint16_t>(k.LosowaPonizej(ile));
  const auto wokol = [&](uint32_t krok) { return static_cast<uint16_t>((n + krok) % ile); };
  return NajlepszyPoKolei(ile, wokol, ocena, TOcena::Dopuszczony).first;
}

// The same, drawing among `pasujace` (TKlasyWpisow::Pasujace, the entries
// whose classes fit the place), so that the first draw mostly fits; when
// none does, as Dobierz with `cosPasuje` false.
template <typename TFunkcja>
uint16_t DobierzZ(TKompozytor& k, const std::vector<uint16_t>& pasujace, uint16_t ile,
                  TFunkcja&& ocena) {
  if (pasujace.empty()) return Dobierz(k, false, ile, ocena);
  uint16_t n = 0;
  for (int proba = 0; proba < kProbyDoboru; ++proba) {
    n = pasujace[k.LosowaPonizej(static_cast<uint32_t>(pasujace.size()))];
    if (ocena(n, false) == TOcena::Pasujacy) return n;
  }
  const auto wokol = [&](uint32_t krok) { return static_cast<uint16_t>((n + krok) % ile); };
  return NajlepszyPoKolei(ile, wokol, ocena).first;
}

// A noun other than `unikaj` (a store of one noun gives that noun; kZaden
// avoids none) of classes that fit `klasy`, with its form in case
// `przypadek` (1-6) at `pozycja` in `forma`, not among the latest words; with
// `slownikowy`, a dictionary noun when there are two. Noted among the latest
// words when its form is not empty.
uint16_t RzeczownikDo(TKompozytor& k, uint16_t unikaj, TKlasy klasy, uint8_t przypadek,
                      TPozycja pozycja, CStr& forma, bool slownikowy = false);

// A verb that noun `podmiot` may do, with its form for person `osoba` in
// `forma` (not empty while the store holds "jestem"), not among the latest
// words; noted among them.
uint16_t CzasownikDla(TKompozytor& k, uint16_t podmiot, uint8_t osoba, CStr& forma);
