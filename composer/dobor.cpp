// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/dobor.h"

#include <bit>
#include <iterator>

namespace {

using K = TKlasaZnaczenia;

// For a head noun of each class (TKlasaZnaczenia order), the classes of the
// nouns it takes in the genitive where "X of Y" reads as meant, whose it
// is: a person's thing, animal, body, feeling or voice (płaszcz marynarza,
// koń rycerza, łzy matki, smutek dziewczyny, śpiew ptaków); none for a
// head of the other kinds, which then takes no genitive.
// clang-format off
constexpr TKlasy kDopelniacze[] = {
    /* osoba   */ {K::Osoba},
    /* zwierzę */ {K::Osoba},
    /* roślina */ {},
    /* rzecz   */ {K::Osoba},
    /* pojazd  */ {K::Osoba},
    /* miejsce */ {},
    /* niebo   */ {},
    /* woda    */ {},
    /* ziemia  */ {},
    /* czas    */ {},
    /* ciało   */ {K::Osoba, K::Zwierze},
    /* uczucie */ {K::Osoba},
    /* dźwięk  */ {K::Osoba, K::Zwierze},
    /* światło */ {},
};
// clang-format on
static_assert(std::size(kDopelniacze) == IleKlas);

}  // namespace

uint16_t RzeczownikDo(TKompozytor& k, uint16_t unikaj, TKlasy klasy, uint8_t przypadek,
                      TPozycja pozycja, CStr& forma, bool slownikowy) {
  const bool bezWbudowanych = slownikowy && IleRzeczownikow > WbudowaneRzeczowniki + 1;
  // The form last looked at, valid until the next call of k.Odmiany, and whose.
  const CStr* ostatnia = nullptr;
  uint32_t wFormie = kZaden + 1u;
  const auto& pasujace = k.Klasy.Pasujace(TKlasyWpisow::TMagazyn::Rzeczownik, klasy);
  const uint16_t n = DobierzZ(k, pasujace, IleRzeczownikow, [&](uint16_t i, bool dokladnie) {
    if ((i == unikaj && IleRzeczownikow > 1) || (bezWbudowanych && i < WbudowaneRzeczowniki))
      return TOcena::Wykluczony;
    if (!k.Klasy.Pasuje(TKlasyWpisow::TMagazyn::Rzeczownik, i, klasy)) return TOcena::Dopuszczony;
    const bool uzyty = k.Slowa.Uzyte(TRodzajSlowa::Rzeczownik, i);
    if (uzyty && !dokladnie) return TOcena::Powtorzony;
    ostatnia = &k.Odmiany.Rzeczownik(i, przypadek, pozycja);
    wFormie = i;
    if (ostatnia->empty()) return TOcena::Dopuszczony;
    return uzyty ? TOcena::Powtorzony : TOcena::Pasujacy;
  });
  forma = n == wFormie ? *ostatnia : k.Odmiany.Rzeczownik(n, przypadek, pozycja);
  if (!forma.empty()) k.Slowa.Dodaj(TRodzajSlowa::Rzeczownik, n);
  return n;
}

uint16_t CzasownikDla(TKompozytor& k, uint16_t podmiot, uint8_t osoba, CStr& forma) {
  const TKlasy klasy = KlasyRzeczownika(podmiot);
  // The form last looked at, valid until the next call of k.Odmiany, and whose.
  const CStr* ostatnia = nullptr;
  uint32_t wFormie = kZaden + 1u;
  const auto& pasujace = k.Klasy.Pasujace(TKlasyWpisow::TMagazyn::Czasownik, klasy);
  const uint16_t v = DobierzZ(k, pasujace, IleCzasownikow, [&](uint16_t i, bool dokladnie) {
    const bool pasuje = k.Klasy.Pasuje(TKlasyWpisow::TMagazyn::Czasownik, i, klasy);
    const bool uzyty = pasuje && k.Slowa.Uzyte(TRodzajSlowa::Czasownik, i);
    if (!dokladnie && (!pasuje || uzyty)) return TOcena::Dopuszczony;
    ostatnia = &k.Odmiany.Czasownik(i, osoba);
    wFormie = i;
    if (ostatnia->empty()) return TOcena::Wykluczony;
    return !pasuje ? TOcena::Dopuszczony : uzyty ? TOcena::Powtorzony : TOcena::Pasujacy;
  });
  forma = v == wFormie ? *ostatnia : k.Odmiany.Czasownik(v, osoba);
  k.Slowa.Dodaj(TRodzajSlowa::Czasownik, v);
  return v;
}

TKlasy KlasyDopelniacza(TKlasy glowa) {
  if (glowa.Puste()) return KazdaKlasa;
  TKlasy klasy = KazdaKlasa;
  // Only the head's own classes are visited, lowest first.
  for (uint32_t m = (glowa & KazdaKlasa).Maska(); m != 0; m &= m - 1)
    klasy = klasy & kDopelniacze[std::countr_zero(m)];
  return klasy;
}
