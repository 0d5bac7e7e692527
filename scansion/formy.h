// SPDX-License-Identifier: GPL-3.0-or-later
// The forms a scanned poem is recognised as, one row each in formy.cpp:
// sonnet (stanzas of 4, 4, 3, 3 lines, the quatrains ABBA or ABAB, every line
// rhymed), octave (stanzas of 8 lines ABABABCC in 11 syllables), sapphic
// stanza (stanzas of 11, 11, 11, 5 syllables rhymed AABB), terza rima
// (tercets ABA BCB... and a closing line), limerick (5 lines AABBA of 8-9,
// 8-9, 5-6, 5-6, 8-9 syllables, most amphibrachic), haiku (one stanza of 5, 7,
// 5 syllables) and the 13-syllable couplet (couplets in 13 syllables with a
// caesura after the 7th). Pure functions, no state.
#pragma once

#include <string_view>

#include "scansion/rozbior.h"

// The first form of the table that `wiersz` (scanned, rhymed and measured) is.
TFormaWiersza RozpoznajForme(const TRozbior& r, const TWierszRozbioru& wiersz);

// The form's Polish name ("sonet"...); "" for Brak.
std::string_view NazwaFormy(TFormaWiersza forma);
