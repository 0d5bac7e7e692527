// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/litery.h"

#include "text/narzedzia.h"

const TZnakiWiersza kZnakiWiersza = [] {
  TZnakiWiersza z;
  for (int c = 0; c < 256; ++c) {
    const uint8_t rodzaj = RodzajGloski(static_cast<uint8_t>(c));
    z.Litera[c] = rodzaj != 255;
    // An even kind is a vowel and an odd one a consonant; 255 marks a byte that is no letter.
    z.Samogloska[c] = rodzaj != 255 && (rodzaj & 1) == 0;
    z.Mala[c] = static_cast<char>(Mala(static_cast<uint8_t>(c)));
  }
  return z;
}();

std::string_view NastepneSlowo(std::string_view tekst, std::size_t& pozycja) {
  while (pozycja < tekst.size() && !ZnakSlowa(tekst[pozycja])) ++pozycja;
  const std::size_t poczatek = pozycja;
  while (pozycja < tekst.size() && ZnakSlowa(tekst[pozycja])) ++pozycja;
  // With no letter left poczatek is the text's size, which substr accepts, giving the empty view
  // that ends a caller's loop.
  return tekst.substr(poczatek, pozycja - poczatek);
}

// Only slowo is folded, so a capital in wzor never matches.
bool RowneMalymi(std::string_view slowo, std::string_view wzor) {
  if (slowo.size() != wzor.size()) return false;
  for (std::size_t i = 0; i < slowo.size(); ++i)
    if (MalyZnak(slowo[i]) != wzor[i]) return false;
  return true;
}
