// SPDX-License-Identifier: GPL-3.0-or-later
// A verse line as the scan shows it: each word cut into its syllables by
// hyphens, every stressed syllable in capitals, and a bar where the poem's
// caesura stands ("LIT-wo! Oj-CZY-zno MO-ja! | ty JES-teś jak ZDRO-wie.").
// Between two vowels one consonant starts the next syllable, and so do two
// that end in r, l or ł; of any other run the first stays with the syllable
// before (a digraph, or a consonant with its softening "i", counts as one),
// as Polish hyphenation allows. Everything
// but the letters is kept as written. Windows-1250; pure function.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "prosody/skansja.h"

// Where the stressed syllables stand in a marked line, in order: byte
// offsets [Od, Do) into it. A line marks at most TSkansja::Znaczone.
struct TMiejscaAkcentow {
  struct TMiejsce {
    uint32_t Od = 0, Do = 0;
  };
  std::array<TMiejsce, TSkansja::Znaczone> Miejsca;
  uint32_t Ile = 0;
};

// The marked `linia`, whose closed scansion is `skansja`; the bar goes after
// the word group that ends after syllable `srednowka` (0: no bar). When
// `miejsca` is given, it gets the places of the stressed syllables.
std::string ZnaczonyWers(std::string_view linia, const TSkansja& skansja, uint32_t srednowka,
                         TMiejscaAkcentow* miejsca = nullptr);
