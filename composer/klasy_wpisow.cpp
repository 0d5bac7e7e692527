// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/klasy_wpisow.h"

#include <utility>

// Caches each entry's classes by store and, for each mask asked for, the list of entries that fit;
// a changed store size discards both.
TKlasy TKlasyWpisow::Klasy(TMagazyn m, uint16_t i) {
  switch (m) {
    case TMagazyn::Rzeczownik:
      return i < WbudowaneRzeczowniki ? KlasyZaimkow : Rzeczowniki[i].Klasy;
    case TMagazyn::Czasownik: return Czasowniki[i].Podmiot;
    case TMagazyn::Przymiotnik: return Przymiotniki[i].Klasy;
  }
  return {};
}

void TKlasyWpisow::Poznaj(TMagazyn m) {
  TKlasyMagazynu& k = klasy_[static_cast<std::size_t>(m)];
  const uint16_t ile = Ile(m);
  k.Wpisy.resize(ile);
  k.Miejsca.assign(std::size_t{1} << IleKlas, 0);
  k.Listy.clear();
  for (uint16_t i = 0; i < ile; ++i) {
    const TKlasy klasy = Klasy(m, i);
    // An entry without classes is stored as KazdaKlasa, so Pasuje's plain mask test needs no
    // special case for it.
    k.Wpisy[i] = klasy.Puste() ? KazdaKlasa : klasy;
  }
}

const std::vector<uint16_t>& TKlasyWpisow::Poznaj(TMagazyn m, TKlasy klasy) {
  TKlasyMagazynu& k = klasy_[static_cast<std::size_t>(m)];
  if (k.Wpisy.size() != Ile(m) || k.Miejsca.empty()) Poznaj(m);
  // Taken only after the relearning above, which reassigns Miejsca.
  uint32_t& miejsce = k.Miejsca[klasy.Maska()];
  if (miejsce == 0) {
    std::vector<uint16_t> lista;
    for (uint16_t i = 0; i < k.Wpisy.size(); ++i)
      if (Pasuje(m, i, klasy)) lista.push_back(i);
    k.Listy.push_back(std::move(lista));
    // The first list gets 1 and is read as Listy[0]; an empty list is kept too, so its search is
    // not repeated.
    miejsce = static_cast<uint32_t>(k.Listy.size());
  }
  // Valid until another list is learnt, since Listy may then reallocate.
  return k.Listy[miejsce - 1];
}
