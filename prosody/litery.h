// SPDX-License-Identifier: GPL-3.0-or-later
// The letters verse is read by: which bytes make up a word, which are vowels,
// their small letters, and the cutting of a text into words (runs of
// letters). Windows-1250 text; the tables are filled once at start and only
// read after that, so every function is safe to call from anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct TZnakiWiersza {
  bool Litera[256];      // a letter of the Polish alphabet with Q, V and X, either case
  bool Samogloska[256];  // a vowel letter (y among them), either case
  char Mala[256];        // the small letter of a letter; every other byte as it is
};
extern const TZnakiWiersza kZnakiWiersza;

inline bool ZnakSlowa(char c) { return kZnakiWiersza.Litera[static_cast<uint8_t>(c)]; }
inline bool ZnakSamogloski(char c) { return kZnakiWiersza.Samogloska[static_cast<uint8_t>(c)]; }
inline char MalyZnak(char c) { return kZnakiWiersza.Mala[static_cast<uint8_t>(c)]; }

// The next word of `tekst` at or after `pozycja`: its run of letters. Moves
// `pozycja` past it; an empty view (and `pozycja` at the end) when no letter
// is left.
std::string_view NastepneSlowo(std::string_view tekst, std::size_t& pozycja);

// True when `slowo` in small letters is `wzor` (small letters).
bool RowneMalymi(std::string_view slowo, std::string_view wzor);

// True when `slowo` in small letters ends with `koncowka` (small letters).
inline bool KonczySieNa(std::string_view slowo, std::string_view koncowka) {
  if (koncowka.size() > slowo.size()) return false;
  if (koncowka.empty()) return true;
  return MalyZnak(slowo.back()) == koncowka.back() &&
         RowneMalymi(slowo.substr(slowo.size() - koncowka.size()), koncowka);
}
