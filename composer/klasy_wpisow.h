// SPDX-License-Identifier: GPL-3.0-or-later
// For a dictionary with classes: the classes of the noun, verb and adjective
// entries (a noun's, a verb's subject's, an adjective's; the built-in nouns
// are persons) kept close together, so that the draws that look for an
// entry that fits its place test a few cached bytes, and for each set of
// classes asked for the entries that fit it, so that such a draw mostly
// fits at once and a place that no entry fits is known. One composer's part; it reads the lexicon,
// learning it again when a store changes size. Single-threaded.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "grammar/klasy.h"
#include "grammar/slownik.h"

class TKlasyWpisow {
 public:
  enum class TMagazyn : uint8_t { Rzeczownik, Czasownik, Przymiotnik };

  // The entries of store `m` whose classes fit `klasy`, in store order;
  // learnt at the first call for those classes (and again when the store
  // changed size), so that a draw among them fits at once.
  const std::vector<uint16_t>& Pasujace(TMagazyn m, TKlasy klasy) {
    TKlasyMagazynu& k = klasy_[static_cast<std::size_t>(m)];
    if (k.Wpisy.size() == Ile(m) && !k.Miejsca.empty()) {
      const uint32_t miejsce = k.Miejsca[klasy.Maska()];
      if (miejsce != 0) return k.Listy[miejsce - 1];
    }
    return Poznaj(m, klasy);
  }

  // True when entry `i` of store `m` has classes that fit `klasy`: the
  // classes learnt for the store, or the store's own for an entry past them.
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
  // Learns the entries that fit `klasy` (and the store first when it
  // changed size).
  const std::vector<uint16_t>& Poznaj(TMagazyn m, TKlasy klasy);

  struct TKlasyMagazynu {
    std::vector<TKlasy> Wpisy;  // each entry's classes, KazdaKlasa for none
    // By the mask of the classes asked for, 1 + the place in Listy of the
    // entries that fit them; 0 not learnt yet.
    std::vector<uint32_t> Miejsca;
    std::vector<std::vector<uint16_t>> Listy;
  };
  std::array<TKlasyMagazynu, 3> klasy_;
};
