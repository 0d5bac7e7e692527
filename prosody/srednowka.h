// SPDX-License-Identifier: GPL-3.0-or-later
// The caesura A+B of Polish syllabic verse: a line of A+B syllables in which
// a word group ends after syllable A and the word before it is stressed on
// syllable A-1 (the feminine caesura), and which ends on a last-but-one
// stress. Pure functions, no state.
#pragma once

#include <cstdint>
#include <string_view>

#include "prosody/skansja.h"

struct TSrednowka {
  uint8_t Przed = 0;  // syllables before the caesura (A); 0 for no caesura
  uint8_t Po = 0;     // syllables after it (B)

  constexpr bool Jest() const { return Przed > 0; }
  constexpr uint32_t Sylaby() const { return uint32_t{Przed} + Po; }
  friend constexpr bool operator==(TSrednowka, TSrednowka) = default;
};

// The caesuras poets use, in the order a list offers them.
inline constexpr TSrednowka kSrednowkiPoetow[] = {{7, 6}, {5, 6}, {4, 4}, {6, 6}, {8, 5}};

// Reads "A+B" (digits, no spaces) with A and B at least 2 and A+B at most 64
// (the syllables a scansion marks). False, and `srednowka` unchanged, for
// any other text.
bool CzytajSrednowke(std::string_view tekst, TSrednowka& srednowka);

// True when a word group of `wers` ends after its first `sylaby` syllables
// (0 < sylaby <= 64): the place a scanner looks for a caesura at.
bool GranicaPo(const TSkansja& wers, uint32_t sylaby);

// True when the feminine caesura after syllable `sylaby` stands in `wers`:
// a word group ends there and syllable `sylaby` - 1 (from 1) is stressed.
bool ZenskaSrednowka(const TSkansja& wers, uint32_t sylaby);

// True when the closed line `wers` is a line of `srednowka`: its syllables,
// the feminine caesura and a feminine ending. For a line still being built,
// true while it can still become one: no more syllables than the line has,
// and the caesura in place once the line has passed it.
bool ZgodnyZeSrednowka(const TSkansja& wers, TSrednowka srednowka);
