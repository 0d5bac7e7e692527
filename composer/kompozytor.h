// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the composer keeps between calls, in one object: its draws, the
// half of a split line that the next line returns, the rhymed lines waiting
// for later stanzas, the remembered forms, the latest words, and scratch text
// kept for its capacity. Every composing function takes the composer it works for; two
// composers share nothing but the lexicon's stores, which they only read.
// Single-threaded.
#pragma once

#include <cstdint>
#include <string>

#include "composer/klasy_wpisow.h"
#include "composer/losowanie.h"
#include "composer/pamiec_odmian.h"
#include "composer/pamiec_slow.h"
#include "composer/zapas_wersow.h"

// Candidate lines drawn for one line of a stanza in a form, by default,
// before the closest one stands.
inline constexpr int kProbyNaWers = 4000;

struct TKompozytor {
  // A fresh composer: nothing carried or waiting, no form remembered, its
  // draws going on from `losowanie` (a copy of it).
  explicit TKompozytor(const TLosowanie& losowanie = TLosowanie()) : Losowanie(losowanie) {}

  // A random number below n (TLosowanie::Ponizej), and true when it is 0
  // (probability 1/n; always for 0 and 1).
  [[gnu::always_inline]] uint32_t LosowaPonizej(uint32_t n) { return Losowanie.Ponizej(n); }
  [[gnu::always_inline]] bool Losuj(uint8_t n) { return Losowanie.Ponizej(n) == 0; }

  TLosowanie Losowanie;
  // The kept second half of a split line, returned by the next PiszWers
  // call; empty in a fresh composer and after every call that did not split.
  std::string Przeniesienie;
  TZapasWersow Zapas;
  TPamiecOdmian Odmiany;
  // The latest content words, which a dictionary with classes does not repeat.
  TPamiecSlow Slowa;
  // The entries' classes, for a dictionary with classes.
  TKlasyWpisow Klasy;
  // Candidates for one line of a stanza in a form (at least 1).
  int ProbyNaWers = kProbyNaWers;
  // Scratch phrases of PiszWers; their contents mean nothing between calls.
  std::string Podmiot, Druga;
  // With classes: the last line that PiszWers wrote, as built, kSpacjaFrazy
  // marking each space within a phrase, for PodzielWers; empty when it has
  // none or is too short to split.
  std::string Uklad;
};
