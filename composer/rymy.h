// SPDX-License-Identifier: GPL-3.0-or-later
// Syllables and rhymes of verse lines, judged from Polish spelling alone.
// A syllable is a vowel letter, less every "i" that only softens the
// consonant before another vowel. The rhyme of a line is the sound of its
// last word from the stressed (last-but-one) vowel on. Windows-1250 text;
// pure functions, no state, no heap allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "grammar/cstr.h"

// The rhyme of one line: the sounds of its last word from the stressed vowel
// to the end, and the word itself for telling a rhyme from a repetition.
struct TRym {
  static constexpr std::size_t Pojemnosc = 64;

  uint8_t Dlugosc = 0;             // sounds in Gloski; 0 when the word has no vowel
  uint8_t Gloski[Pojemnosc] = {};  // sound codes private to the unit; only equality counts
  uint64_t Skrot = 0;              // a hash of the sounds, equal for equal sounds; 0 for none
  CStr Slowo;                      // the last word in small letters (its first 32 bytes)
};

// The syllables of `tekst`: its letters a, ą, e, ę, i, o, ó, u, y in either
// case, except an "i" directly followed by one of them.
std::size_t LiczSylaby(std::string_view tekst);

// The rhyme of `linia`, whose last word is its last run of letters (closing
// marks and spaces after it are ignored). An empty rhyme for a line with no
// letters or a last word with no vowel. Sounds: ó as u, rz as ż, ch as h; a
// softening "i" as the soft consonant; voiced consonants at the end of the
// word and before a voiceless one as their voiceless pairs.
TRym RymWersu(std::string_view linia);

// True when both rhymes have the same sounds, are not empty, and belong to
// two different words (a word does not rhyme with itself, whatever its case).
bool Rymuja(const TRym& a, const TRym& b);
bool Rymuja(std::string_view linia1, std::string_view linia2);

// True when two rhymes have the same sounds and are not empty, whatever their words.
bool TeSameGloski(const TRym& a, const TRym& b);
