// SPDX-License-Identifier: GPL-3.0-or-later
// Inflected forms of dictionary entries remembered per entry, for the phrase
// builders; one composer's part. A store small enough for its forms to stay
// in the cache is served from arrays filled on first use; a larger one, the
// built-in entries and the personal pronouns are inflected on every call.
// Each remembered form carries a copy of the entry it was made from and the
// generation of the listed forms (PokolenieFormWypisanych), so an entry
// changed in place (by a load or by a test) or a list loaded anew is
// inflected afresh: callers get exactly what the grammar functions give. A
// form handed out by reference stays valid until the next call of the same
// memory. Single-threaded.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "grammar/cstr.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "grammar/wypisane.h"

class TPamiecOdmian {
 public:
  // OdmienRzeczownikWZdaniu for noun `rzeczownik` of the store.
  const CStr& Rzeczownik(uint16_t rzeczownik, uint8_t przypadek, TPozycja pozycja) {
    if (const CStr* f = Zapamietana(rzeczowniki_, Rzeczowniki, rzeczownik, przypadek)) return *f;
    return RzeczownikOdNowa(rzeczownik, przypadek, pozycja);
  }
  void FormaRzeczownika(uint16_t rzeczownik, uint8_t przypadek, TPozycja pozycja, CStr& forma) {
    forma = Rzeczownik(rzeczownik, przypadek, pozycja);
  }

  // OdmienCzasownik for verb `czasownik` of the store.
  const CStr& Czasownik(uint16_t czasownik, uint8_t osoba) {
    if (const CStr* f = Zapamietana(czasowniki_, Czasowniki, czasownik, osoba)) return *f;
    return CzasownikOdNowa(czasownik, osoba);
  }
  void FormaCzasownika(uint16_t czasownik, uint8_t osoba, CStr& forma) {
    forma = Czasownik(czasownik, osoba);
  }

  // OdmienPrzymiotnik for adjective `przymiotnik` of the store. Its forms are
  // remembered by their place (MiejscePrzymiotnika), which fixes the form
  // for a `zywotnosc` of 0 or 1.
  const CStr& Przymiotnik(uint16_t przymiotnik, uint8_t liczba, uint8_t przypadek, uint8_t rodzaj,
                          uint8_t zywotnosc) {
    const uint8_t miejsce =
        zywotnosc <= 1 ? MiejscePrzymiotnika(liczba, przypadek, rodzaj, zywotnosc) : BrakMiejsca;
    if (const CStr* f = Zapamietana(przymiotniki_, Przymiotniki, przymiotnik, miejsce + 1))
      return *f;
    return PrzymiotnikOdNowa(przymiotnik, liczba, przypadek, rodzaj, zywotnosc, miejsce);
  }

 private:
  // The forms of one entry (six of a noun or verb, eleven of an adjective),
  // valid while `Wpis` equals the entry byte for byte and `Pokolenie` the
  // generation of the listed forms; bit k of `Gotowe`
  // marks form k as made. Entries that are never remembered keep `Gotowe` 0.
  template <typename TWpis, unsigned N>
  struct TOdmianyWpisu {
    static constexpr unsigned kFormy = N;
    TWpis Wpis;
    uint16_t Gotowe = 0;
    uint32_t Pokolenie = 0;
    CStr Formy[N];
  };
  using TOdmianyRzeczownika = TOdmianyWpisu<TRzeczownik, 6>;
  using TOdmianyCzasownika = TOdmianyWpisu<TCzasownik, 6>;
  using TOdmianyPrzymiotnika = TOdmianyWpisu<TPrzymiotnik, 11>;

  // Form `numer` (1 to N) of entry `indeks` when it is remembered and the
  // entry is as it was; nullptr otherwise. The path of nearly every call,
  // kept inline.
  template <typename TOdmiany, typename TWpis>
  static const CStr* Zapamietana(const std::vector<TOdmiany>& pamiec,
                                 const std::vector<TWpis>& magazyn, uint16_t indeks,
                                 unsigned numer) {
    const unsigned miejsce = numer - 1u;
    if (indeks >= pamiec.size() || miejsce >= TOdmiany::kFormy) return nullptr;
    const TOdmiany& f = pamiec[indeks];
    if ((f.Gotowe >> miejsce & 1) == 0 || f.Pokolenie != PokolenieFormWypisanych ||
        std::memcmp(&f.Wpis, &magazyn[indeks], sizeof(TWpis)) != 0)
      return nullptr;
    return &f.Formy[miejsce];
  }

  const CStr& RzeczownikOdNowa(uint16_t rzeczownik, uint8_t przypadek, TPozycja pozycja);
  const CStr& CzasownikOdNowa(uint16_t czasownik, uint8_t osoba);
  const CStr& PrzymiotnikOdNowa(uint16_t przymiotnik, uint8_t liczba, uint8_t przypadek,
                                uint8_t rodzaj, uint8_t zywotnosc, uint8_t miejsce);

  std::vector<TOdmianyRzeczownika> rzeczowniki_;
  std::vector<TOdmianyCzasownika> czasowniki_;
  std::vector<TOdmianyPrzymiotnika> przymiotniki_;
  CStr robocza_;  // a form inflected for one call only
};
