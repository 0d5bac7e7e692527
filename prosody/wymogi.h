// SPDX-License-Identifier: GPL-3.0-or-later
// What a verse line is asked to be, in one record: its syllables, metre,
// caesura and ending, and the one test of a line against them. Pure
// functions, no allocation.
//
// How a composer builds a line toward them:
// - When it makes a form, it measures each word of it (NastepneSlowo cuts
//   them, MierzSlowo measures) and keeps the TMiaraSlowa beside the form:
//   they are properties of the word, never of the line.
// - A line keeps one TSkansja. A form fits when Zmiesci holds for its words
//   applied in turn on a copy; the syllables left are the target less
//   wers.Sylaby. A word of two or more syllables put at syllable n is
//   stressed at n + Akcent, so forms grouped by (Sylaby, Akcent modulo the
//   metre's period) let it draw among fitting forms instead of testing.
// - A caesura line is A syllables closed by a feminine word group, then B
//   more: Zmiesci refuses a word that runs over the caesura or an enclitic
//   that would stick to it.
// - At the target count ZamknijWers and Spelnia settle the end;
//   KlauzulaWersu gives the rhyme, whose Klucz indexes lines waiting for a
//   partner, and DobryRym(OcenRym(...)) with both words' TPostacSlowa decides
//   a pair. The unit draws no random numbers: every draw stays the composer's.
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
