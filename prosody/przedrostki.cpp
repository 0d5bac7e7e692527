// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/przedrostki.h"

#include <algorithm>

#include "prosody/litery.h"
#include "text/kodowanie.h"

namespace {

// Verbal and nominal prefixes in small letters, with the first parts of
// compounds that behave like them (pół-, samo-, wszech-).
constexpr std::string_view kPrzedrostki[] = {
    "arcy",   "bez",      "beze", "do",  "na",   "nad", "nade", "naj",    "nie",  "o",
    "ob",     "obe",      "od",   "ode", "po",   "pod", "pode", "pół"_cp, "prze", "przeciw",
    "przed",  "przede",   "przy", "roz", "roze", "s",   "samo", "u",      "w",    "we",
    "wszech", "współ"_cp, "wy",   "wz",  "wze",  "z",   "za",   "ze",
};

}  // namespace

uint32_t GranicePrzedrostkow(std::string_view slowo) {
  // The mask has bits 0 to 31, so a chain can end after letter 31 at the latest, and the shift
  // below never reaches 32.
  constexpr std::size_t kNajdalej = 31;
  const std::size_t dlugosc = std::min(slowo.size(), kNajdalej);
  uint32_t granice = 1;
  // Prefixes are never empty, so a match at p sets only bits after p, and one pass from the left
  // finds every chain. For "zapo", "z" sets bit 1, "za" bit 2, and from 2 "po" sets bit 4.
  for (std::size_t p = 0; p < dlugosc; ++p) {
    if ((granice >> p & 1) == 0) continue;
    const char pierwsza = MalyZnak(slowo[p]);
    // The search goes on after a match, since prefixes of different lengths can start at one place
    // (o, od, ode).
    for (std::string_view przedrostek : kPrzedrostki)
      if (przedrostek[0] == pierwsza && p + przedrostek.size() <= dlugosc &&
          RowneMalymi(slowo.substr(p, przedrostek.size()), przedrostek))
        granice |= uint32_t{1} << (p + przedrostek.size());
  }
  return granice;
}
