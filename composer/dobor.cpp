// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/dobor.h"

#include <iterator>

namespace {

using K = TKlasaZnaczenia;

// For a head noun of each class (TKlasaZnaczenia order), the classes of the
// nouns it takes in the genitive: whose it is, where it is, what it is of.
// clang-format off
constexpr TKlasy kDopelniacze[] = {
    /* osoba   */ {K::Osoba, K::Miejsce, K::Czas, K::Woda, K::Niebo},
    /* zwierzę */ {K::Osoba, K::Miejsce, K::Woda, K::Niebo, K::Czas},
    /* roślina */ {K::Roslina, K::Miejsce, K::Woda, K::Ziemia, K::Czas},
    /* rzecz   */ {K::Osoba, K::Pojazd, K::Miejsce},
    /* pojazd  */ {K::Osoba, K::Miejsce, K::Woda},
    /* miejsce */ {K::Osoba, K::Roslina, K::Miejsce, K::Niebo, K::Woda, K::Ziemia, K::Czas},
    /* niebo   */ {K::Miejsce, K::Niebo, K::Woda, K::Ziemia, K::Czas},
    /* woda    */ {K::Miejsce, K::Niebo, K::Woda, K::Czas, K::Cialo},
    /* ziemia  */ {K::Miejsce, K::Niebo, K::Woda, K::Ziemia, K::Czas},
    /* czas    */ {K::Osoba, K::Miejsce, K::Niebo, K::Czas, K::Uczucie},
    /* ciało   */ {K::Osoba, K::Zwierze},
    /* uczucie */ {K::Osoba, K::Miejsce, K::Niebo, K::Woda, K::Czas},
    /* dźwięk  */ {K::Osoba, K::Zwierze, K::Roslina, K::Rzecz, K::Pojazd, K::Miejsce, K::Niebo,
                   K::Woda, K::Czas, K::Cialo},
    /* światło */ {K::Osoba, K::Zwierze, K::Roslina, K::Rzecz, K::Pojazd, K::Miejsce, K::Niebo,
                   K::Woda, K::Ziemia, K::Czas, K::Cialo, K::Swiatlo},
};
// clang-format on
static_assert(std::size(kDopelniacze) == IleKlas);

}  // namespace

TKlasy KlasyDopelniacza(TKlasy glowa) {
  if (glowa.Puste()) return KazdaKlasa;
  TKlasy klasy;
  for (uint8_t k = 0; k < IleKlas; ++k)
    if (glowa.Ma(static_cast<K>(k))) klasy = klasy | kDopelniacze[k];
  return klasy;
}

void ZapamietajRzeczownik(TKompozytor& k, uint16_t i) {
  if (i >= WbudowaneRzeczowniki) k.Slowa.Dodaj(TRodzajSlowa::Rzeczownik, Rzeczowniki[i].Slowo);
}

void ZapamietajCzasownik(TKompozytor& k, uint16_t i) {
  if (i >= WbudowaneCzasowniki) k.Slowa.Dodaj(TRodzajSlowa::Czasownik, Czasowniki[i].Slowo);
}

void ZapamietajPrzymiotnik(TKompozytor& k, uint16_t i) {
  if (i >= WbudowanePrzymiotniki) k.Slowa.Dodaj(TRodzajSlowa::Przymiotnik, Przymiotniki[i].Slowo);
}

void ZapamietajPrzyslowek(TKompozytor& k, uint16_t i) {
  if (i >= WbudowanePrzyslowki) k.Slowa.Dodaj(TRodzajSlowa::Przyslowek, Przyslowki[i]);
}
