// SPDX-License-Identifier: GPL-3.0-or-later
// Words chosen by their meaning, for a dictionary that names classes
// (SlownikZKlasami): what may stand where, and the draws that look for an
// entry that fits, within a bound, so that a small or odd dictionary never
// makes them loop. Reads the lexicon; the only state is the composer's.
// Single-threaded.
#pragma once

#include <cstdint>

#include "composer/kompozytor.h"
#include "grammar/klasy.h"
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
// `glowa` (szum morza, płaszcz marynarza); every class for a head of none.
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

// An entry below `ile` (at least 1): drawn until `ocena` calls one
// Pasujacy, at most kProbyDoboru times, one draw each; then the first entry
// from the last one drawn on, round the store, that is Pasujacy, else the
// first Powtorzony, else the first Dopuszczony, else the last one drawn.
template <typename TFunkcja>
uint16_t Dobierz(TKompozytor& k, uint16_t ile, TFunkcja&& ocena) {
  uint16_t n = 0;
  for (int proba = 0; proba < kProbyDoboru; ++proba) {
    n = static_cast<uint16_t>(k.LosowaPonizej(ile));
    if (ocena(n) == TOcena::Pasujacy) return n;
  }
  uint16_t najlepszy = n;
  TOcena najlepsza = TOcena::Wykluczony;
  for (uint32_t krok = 0; krok < ile; ++krok) {
    const auto i = static_cast<uint16_t>((n + krok) % ile);
    const TOcena o = ocena(i);
    if (o == TOcena::Pasujacy) return i;
    if (o > najlepsza) {
      najlepsza = o;
      najlepszy = i;
    }
  }
  return najlepszy;
}

// The remembered word of the kind, unless it is a built-in entry.
inline bool Uzyty(const TKompozytor& k, TRodzajSlowa rodzaj, uint16_t i, uint16_t wbudowane,
                  const CStr& slowo) {
  return i >= wbudowane && k.Slowa.Uzyte(rodzaj, slowo);
}

// Notes the dictionary's noun, verb, adjective or adverb `i` as a word of
// the line being drawn; built-in entries are left out.
void ZapamietajRzeczownik(TKompozytor& k, uint16_t i);
void ZapamietajCzasownik(TKompozytor& k, uint16_t i);
void ZapamietajPrzymiotnik(TKompozytor& k, uint16_t i);
void ZapamietajPrzyslowek(TKompozytor& k, uint16_t i);
