// SPDX-License-Identifier: GPL-3.0-or-later
// For a dictionary with classes: the classes of the noun, verb and adjective
// entries (a noun's, a verb's subject's, an adjective's; the built-in nouns
// are persons) kept close together, so that the draws that look for an
// entry that fits its place test a few cached bytes, and the classes that
// each store has at all, so that a place that no entry fits is known at
// once. One composer's part; it reads the lexicon, learning it again when a
// store changes size. Single-threaded.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "grammar/klasy.h"
#include "grammar/slownik.h"

class TKlasyWpisow {
 public:
  enum class TMagazyn : uint8_t { Rzeczownik, Czasownik, Przymiotnik };

  // True when some entry of store `m` has classes that fit `klasy`
  // (KlasyPasuja). Learns the store's classes first when it changed size.
  bool CosPasuje(TMagazyn m, TKlasy klasy) {
    TKlasyMagazynu& k = klasy_[static_cast<std::size_t>(m)];
    if (k.Wpisy.size() != Ile(m)) Poznaj(m);
    return klasy.Puste() || k.BezKlas || !(k.Obecne & klasy).Puste();
  }

  // True when entry `i` of store `m` has classes that fit `klasy`: the
  // classes learnt by CosPasuje, or the store's own for an entry past them.
  bool Pasuje(TMagazyn m, uint16_t i, TKlasy klasy) const {
    const std::vector<TKlasy>& wpisy = klasy_[static_cast<std::size_t>(m)].Wpisy;
    if (i >= wpisy.size()) return KlasyPasuja(Klasy(m, i), klasy);
    return klasy.Puste() || !(wpisy[i] & klasy).Puste();
  }

 private:
  static uint16_t Ile(TMagazyn m) {
    return m == TMagazyn::Rzeczownik  ? IleRzeczownikow
           : m == TMagazyn::Czasownik ? IleCzasownikow
                                      : IlePrzymiotnikow;
  }
  static TKlasy Klasy(TMagazyn m, uint16_t i);
  void Poznaj(TMagazyn m);

  struct TKlasyMagazynu {
    std::vector<TKlasy> Wpisy;  // each entry's classes, KazdaKlasa for none
    TKlasy Obecne;              // every class some entry has
    bool BezKlas = false;       // some entry names none
  };
  std::array<TKlasyMagazynu, 3> klasy_;
};
