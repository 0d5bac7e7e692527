// SPDX-License-Identifier: GPL-3.0-or-later
// The rhyme of a verse line: its sounds (gloski.h) from the stressed vowel of
// its last stressed word to the end of the line, enclitics included (śmieje
// się rhymes with chwieje się, not with mgłę), with a key for indexing lines
// by rhyme, the word the rhyme rests on and that word's stem and prefixes, so
// that a kept rhyme is rated (ocena_rymu.h) without reading its word again.
// Plain value type; pure function, two passes over the line, no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "grammar/cstr.h"

struct TKlauzula {
  static constexpr std::size_t Pojemnosc = 32;
  static constexpr uint8_t BrakGloski = 255;

  uint8_t Dlugosc = 0;             // sounds in Gloski (the first 32); 0 for no rhyme
  uint8_t Gloski[Pojemnosc] = {};  // TGloska codes from the stressed vowel on
  uint8_t Sylaby = 0;              // syllables from the stressed one on: 1 masculine, 2 feminine
  uint8_t PrzedAkcentem = BrakGloski;  // the consonant sound before the stressed vowel, if any
  uint64_t Klucz = 0;                  // equal for equal Gloski, never 0 for a rhyme; 0 for none
  CStr Slowo;                // the rhyme word in small letters (its last 32 bytes): the last word
                             // that is no enclitic (wiek in "na wiek", śmieje in "śmieje się")
  uint8_t LiteryRymu = 0;    // letters of Slowo from the rhyme's start to its end (all of it
                             // when the rhyme starts on a word before it)
  uint8_t Temat = 0;         // letters of Slowo before its inflectional ending (koncowki.h)
  uint32_t Przedrostki = 1;  // GranicePrzedrostkow of that stem: where chains of prefixes end
};

// The rhyme of `linia`: empty for a line without a stressed syllable. The
// line's tail from its last stressed word on ("na wiek", "śmieje się", "daj
// mi") gives the same rhyme, so a rhyme word can be judged with its clitics
// before the rest of its line is written.
TKlauzula KlauzulaWersu(std::string_view linia);

// True when both rhymes sound alike and are not empty.
bool ZgodneGloski(const TKlauzula& a, const TKlauzula& b);
