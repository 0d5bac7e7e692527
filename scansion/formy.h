// SPDX-License-Identifier: GPL-3.0-or-later
// The form a scanned poem is: the first row of the forms' table
// (prosody/formy_wierszy.h) that it fits. A poem fits a row when its stanzas
// are the row's (or, as the row lets them repeat, any number of its stanzas,
// couplets or tercets); each line of a rhyme letter rhymes with the letter's
// first line (for couplets: most of them) and lines of different letters in
// a stanza do not rhyme; the lines keep the row's syllables and caesura (a
// word group ending after its syllable, GranicaPo) as the row asks a reader
// to hold them; and most lines meet the row's metre.
// Pure functions, no state.
#pragma once

#include <string_view>

#include "scansion/rozbior.h"

// The first form of the table that `wiersz` (scanned, rhymed and measured) is.
TFormaWiersza RozpoznajForme(const TRozbior& r, const TWierszRozbioru& wiersz);

// The form's Polish name ("sonet"...); "" for Brak.
std::string_view NazwaFormy(TFormaWiersza forma);
