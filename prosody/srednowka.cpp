// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/srednowka.h"

#include <optional>

#include "text/liczby.h"

namespace {

// A number written in decimal digits alone (no sign), as the command line
// reads every number; -1 for other text or a value past the marked syllables.
int Liczba(std::string_view tekst) {
  if (tekst.empty() || tekst[0] < '0' || tekst[0] > '9') return -1;
  const std::optional<TLiczba> n = CzytajLiczbe(tekst);
  // The bound comes before the cast, so the value fits an int and the sum of two stays small.
  if (!n || n->Wartosc > TSkansja::Znaczone) return -1;
  return static_cast<int>(n->Wartosc);
}

}  // namespace

bool CzytajSrednowke(std::string_view tekst, TSrednowka& srednowka) {
  const std::size_t plus = tekst.find('+');
  if (plus == std::string_view::npos) return false;
  const int przed = Liczba(tekst.substr(0, plus));
  const int po = Liczba(tekst.substr(plus + 1));
  // The -1 of a failed read is caught by the tests for less than 2. `srednowka` is written only
  // after all tests, when both parts are at most 62 and fit a byte.
  if (przed < 2 || po < 2 || przed + po > static_cast<int>(TSkansja::Znaczone)) return false;
  srednowka = {static_cast<uint8_t>(przed), static_cast<uint8_t>(po)};
  return true;
}

bool GranicaPo(const TSkansja& wers, uint32_t sylaby) {
  // The bit is one less than the count: a group end after 7 syllables is bit 6. A count of 0 must
  // stop first, or the subtraction would wrap.
  return sylaby > 0 && sylaby <= TSkansja::Znaczone && (wers.Granice >> (sylaby - 1) & 1);
}

bool ZenskaSrednowka(const TSkansja& wers, uint32_t sylaby) {
  return sylaby >= 2 && GranicaPo(wers, sylaby) && Akcentowana(wers, sylaby - 2);
}

bool ZgodnyZeSrednowka(const TSkansja& wers, TSrednowka srednowka) {
  if (!srednowka.Jest()) return true;
  if (wers.Sylaby > srednowka.Sylaby()) return false;
  // Tested only once the line is past A. At exactly A syllables an enclitic may still come and
  // move the group end. For 7+6, a line of 8 or more needs a group end at bit 6 and a stress at
  // index 5.
  if (wers.Sylaby > srednowka.Przed && !ZenskaSrednowka(wers, srednowka.Przed)) return false;
  if (!wers.Zamkniety) return true;
  return wers.Sylaby == srednowka.Sylaby() && ZakonczenieWersu(wers) == TZakonczenie::Zenskie;
}
