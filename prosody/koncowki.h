// SPDX-License-Identifier: GPL-3.0-or-later
// The inflectional endings of Polish words (with the suffixes that rhymes of
// one form share, -enie, -anie, -ość), as one table. The rhyme rules read it
// to find a word's stem (the same root) and a shared ending (a grammatical
// rhyme) from spelling alone. Pure function, no state.
#pragma once

#include <string_view>

// The longest ending of the table that `slowo` (either case) ends with and
// that leaves at least two letters before it, as the tail of `slowo`; empty
// when none fits.
std::string_view KoncowkaFleksyjna(std::string_view slowo);
