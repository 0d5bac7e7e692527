// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/liczby.h"

#include <limits>

// Cuts off at most one sign, then folds the digits in one pass into two totals, one that saturates
// and one that wraps, so excess length is no error.
std::optional<TLiczba> CzytajLiczbe(std::string_view tekst) {
  TLiczba liczba;
  if (!tekst.empty() && (tekst.front() == '+' || tekst.front() == '-')) {
    liczba.Ujemna = tekst.front() == '-';
    tekst.remove_prefix(1);
  }
  if (tekst.empty()) return std::nullopt;
  constexpr uint64_t kNajwiecej = std::numeric_limits<uint64_t>::max();
  for (const char c : tekst) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto cyfra = static_cast<uint32_t>(c - '0');
    liczba.Modulo32 = liczba.Modulo32 * 10u + cyfra;  // unsigned: wraps modulo 2^32
    // Tested before multiplying, so nothing overflows; once at the maximum, the total stays there.
    liczba.Wartosc =
        liczba.Wartosc > (kNajwiecej - cyfra) / 10 ? kNajwiecej : liczba.Wartosc * 10 + cyfra;
  }
  return liczba;
}
