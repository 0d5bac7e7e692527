// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the composer keeps between calls, in one object: its draws, the
// half of a split line that the next line returns, the remembered and the
// measured forms, the rhyme words of the latest stanzas, the latest content
// words and the entries' classes, and scratch text kept for its capacity.
// Every composing function takes the composer it works for; two composers
// share nothing but the lexicon's stores, which they only read.
// Single-threaded.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "composer/formy_wersu.h"
#include "composer/klasy_wpisow.h"
#include "composer/losowanie.h"
#include "composer/pamiec_odmian.h"
#include "composer/pamiec_slow.h"
#include "grammar/cstr.h"

// Tries of the line builder for one line of a stanza in a form, by default.
inline constexpr int kProbyNaWers = 64;

// The rhymes of the latest stanzas: their words, which no rhyme repeats
// within a stanza and the three before it, and the share of grammatical
// pairs, which the composer keeps at most a quarter.
struct TPamiecRymow {
  static constexpr std::size_t kSlow = 4 * 4;
  std::array<CStr, kSlow> Slowa;  // the latest rhyme words, the oldest overwritten first
  std::size_t Nastepne = 0;
  uint32_t Pary = 0, Gramatyczne = 0;

  bool Uzyte(const CStr& slowo) const {
    for (const CStr& s : Slowa)
      if (!s.empty() && s == slowo) return true;
    return false;
  }
  void Dodaj(const CStr& slowo) {
    Slowa[Nastepne] = slowo;
    Nastepne = (Nastepne + 1) % kSlow;
  }
  // True while one more grammatical pair keeps them at most a quarter.
  bool GramatycznyDozwolony() const { return 4 * (Gramatyczne + 1) <= Pary + 1; }
};

struct TKompozytor {
  // A fresh composer: nothing carried or remembered, its draws going on from
  // `losowanie` (a copy of it).
  explicit TKompozytor(const TLosowanie& losowanie = TLosowanie()) : Losowanie(losowanie) {}

  // A random number below n (TLosowanie::Ponizej), and true when it is 0
  // (probability 1/n; always for 0 and 1).
  [[gnu::always_inline]] uint32_t LosowaPonizej(uint32_t n) { return Losowanie.Ponizej(n); }
  [[gnu::always_inline]] bool Losuj(uint8_t n) { return Losowanie.Ponizej(n) == 0; }

  TLosowanie Losowanie;
  // The kept second half of a split line, returned by the next PiszWers
  // call; empty in a fresh composer and after every call that did not split.
  std::string Przeniesienie;
  TPamiecOdmian Odmiany;
  TFormyWersu Formy;
  TPamiecRymow Rymy;
  // The latest content words, which a dictionary with classes does not repeat.
  TPamiecSlow Slowa;
  // The entries' classes, for a dictionary with classes.
  TKlasyWpisow Klasy;
  // Tries of the line builder for one line of a stanza in a form (at least 1).
  int ProbyNaWers = kProbyNaWers;
  // Scratch phrases of PiszWers; their contents mean nothing between calls.
  std::string Podmiot, Druga, Dopelnienie;
  // With classes: the last line that PiszWers wrote, as built, kMiejscePodzialu
  // marking each place where it may be split; empty when it has none or is
  // not to be split.
  std::string Uklad;
};
