// SPDX-License-Identifier: GPL-3.0-or-later
// Inflected forms of dictionary entries remembered per entry, for the phrase
// builders; one composer's part. A store small enough for its forms to stay
// in the cache is served from arrays filled on first use; a larger one, the
// built-in entries and the personal pronouns are inflected on every call.
// Each remembered form carries a copy of the entry it was made from, so an
// entry changed in place (by a load or by a test) is inflected afresh:
// callers get exactly what the grammar functions give. A form handed out by
// reference stays valid until the next call of the same memory.
// Single-threaded.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "grammar/cstr.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"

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

 private:
  // The six forms of one entry, valid while `Wpis` equals the entry byte for
  // byte; bit k of `Gotowe` marks form k as made. Entries that are never
  // remembered keep `Gotowe` 0.
  template <typename TWpis>
  struct TOdmianyWpisu {
    TWpis Wpis;
    uint8_t Gotowe = 0;
    CStr Formy[6];
  };

  // Form `numer` (1-6) of entry `indeks` when it is remembered and the
  // entry is as it was; nullptr otherwise. The path of nearly every call,
  // kept inline.
  template <typename TWpis>
  static const CStr* Zapamietana(const std::vector<TOdmianyWpisu<TWpis>>& pamiec,
                                 const std::vector<TWpis>& magazyn, uint16_t indeks,
                                 uint8_t numer) {
    const unsigned miejsce = numer - 1u;
    if (indeks >= pamiec.size() || miejsce >= 6) return nullptr;
    const TOdmianyWpisu<TWpis>& f = pamiec[indeks];
    if ((f.Gotowe >> miejsce & 1) == 0 ||
        std::memcmp(&f.Wpis, &magazyn[indeks], sizeof(TWpis)) != 0)
      return nullptr;
    return &f.Formy[miejsce];
  }

  const CStr& RzeczownikOdNowa(uint16_t rzeczownik, uint8_t przypadek, TPozycja pozycja);
  const CStr& CzasownikOdNowa(uint16_t czasownik, uint8_t osoba);

  std::vector<TOdmianyWpisu<TRzeczownik>> rzeczowniki_;
  std::vector<TOdmianyWpisu<TCzasownik>> czasowniki_;
  CStr robocza_;  // a form inflected for one call only
};
