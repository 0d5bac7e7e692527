// SPDX-License-Identifier: GPL-3.0-or-later
// What verse needs to know of one word, measured once: its syllables, its
// stressed syllable and how it leans on its neighbours. The composer keeps a
// TMiaraSlowa for every word of a form it makes (most forms are one word, a
// verb with "się" two) and adds them to a line with DodajSlowo (skansja.h);
// the scanner measures the words of the lines it reads. Pure function, one
// pass over the word, no allocation.
#pragma once

#include <cstdint>
#include <string_view>

#include "prosody/klityki.h"

struct TMiaraSlowa {
  uint8_t Sylaby = 0;  // syllables (a word of more than 255 counts 255)
  uint8_t Akcent = 0;  // the stressed syllable from the word's start (0 the first), for Sylaby >= 2
  TOparcie Oparcie = TOparcie::Samodzielne;  // how a word of one syllable or none leans
};

// The measure of `slowo` (a run of letters, either case). A monosyllable's
// Akcent is 0: whether it is stressed depends on its neighbours.
TMiaraSlowa MierzSlowo(std::string_view slowo);

// The stressed syllables of a word of two or more syllables as a mask from
// its first syllable (bit Akcent); 0 for a monosyllable (and past 32 syllables).
inline uint32_t MaskaAkcentu(TMiaraSlowa m) {
  return m.Sylaby >= 2 && m.Akcent < 32 ? uint32_t{1} << m.Akcent : 0;
}
