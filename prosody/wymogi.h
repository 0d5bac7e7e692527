// SPDX-License-Identifier: GPL-3.0-or-later
// What a verse line is asked to be, in one record: its syllables, metre,
// caesura and ending, and the one test of a line against them. The composer
// builds a line toward its TWymogiWersu: before adding a word it asks
// Zmiesci (is the line still possible with the word?), and at the target
// count it closes the line and asks Spelnia. Pure functions, no allocation.
#pragma once

#include <cstdint>

#include "prosody/metrum.h"
#include "prosody/skansja.h"
#include "prosody/slowo.h"
#include "prosody/srednowka.h"

struct TWymogiWersu {
  uint8_t SylabyOd = 0;  // fewest syllables; 0 (with SylabyDo 0) is any number
  uint8_t SylabyDo = 0;  // most syllables
  TMetrum Metrum = TMetrum::Brak;
  TSrednowka Srednowka;                           // when set, the line has its A+B syllables
  TZakonczenie Zakonczenie = TZakonczenie::Brak;  // the ending asked for; Brak is any
};

// For a closed line: true when it meets every requirement. For a line still
// being built: true while it may still meet them (no more syllables than
// allowed, every stress so far on the metre, the caesura in place once
// passed); the ending and the fewest syllables wait for the close.
bool Spelnia(const TSkansja& wers, const TWymogiWersu& wymogi);

// True when the line (not closed) may still meet `wymogi` with `slowo`
// added, and, if the word brings it to `wymogi`'s most syllables, when the
// line closed there meets them.
bool Zmiesci(const TSkansja& wers, TMiaraSlowa slowo, const TWymogiWersu& wymogi);
