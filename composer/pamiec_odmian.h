// SPDX-License-Identifier: GPL-3.0-or-later
// Inflected forms of dictionary entries remembered per entry, for the phrase
// builders; one composer's part. A store small enough for its forms to stay
// in the cache is served from arrays filled on first use; a larger one, the
// built-in entries and the personal pronouns are inflected on every call.
// Each remembered form carries a copy of the entry it was made from, so an
// entry changed in place (by a load or by a test) is inflected afresh:
// callers get exactly what the grammar functions give. Single-threaded.
#pragma once

#include <cstdint>
#include <vector>

#include "grammar/cstr.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"

class TPamiecOdmian {
 public:
  // OdmienRzeczownikWZdaniu for noun `rzeczownik` of the store.
  void FormaRzeczownika(uint16_t rzeczownik, uint8_t przypadek, TPozycja pozycja, CStr& forma);

  // OdmienCzasownik for verb `czasownik` of the store.
  void FormaCzasownika(uint16_t czasownik, uint8_t osoba, CStr& forma);

 private:
  // The six forms of one entry, valid while `Wpis` equals the entry byte for
  // byte; bit k of `Gotowe` marks form k as made.
  template <typename TWpis>
  struct TOdmianyWpisu {
    TWpis Wpis;
    uint8_t Gotowe = 0;
    CStr Formy[6];
  };

  std::vector<TOdmianyWpisu<TRzeczownik>> rzeczowniki_;
  std::vector<TOdmianyWpisu<TCzasownik>> czasowniki_;
};
