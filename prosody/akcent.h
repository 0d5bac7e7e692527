// SPDX-License-Identifier: GPL-3.0-or-later
// The stress of a Polish word: the last-but-one syllable of a word of two or
// more, except where a table says otherwise: the third syllable from the end
// in the past tense's 1st and 2nd person plural (byliśmy, byłyście) and in the
// conditional (zrobiłbym, zrobiłaby, zrobiliby), the fourth in the
// conditional's 1st and 2nd person plural (zrobilibyśmy), and the third in
// the singular of the loanwords in -yka, -ika the list names (muzyka, logika,
// muzyce; not motyka). Pure function, no state, no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The stressed syllable of `slowo` (a run of letters, either case) that has
// `sylaby` syllables, counted from the end (1 the last): 0 for a word without
// a vowel, 1 for a monosyllable, never more than `sylaby`.
uint8_t AkcentOdKonca(std::string_view slowo, std::size_t sylaby);
