// SPDX-License-Identifier: GPL-3.0-or-later
// The measure of a poem: its commonest syllable counts, its caesura (a word
// group ending after the same syllable in most lines of the commonest count,
// kUdzialWiekszosci of them, with kNajkrotszaPolowa syllables or more on
// either side), the pattern of counts its stanzas repeat, and its metre: the
// one of prosody/metrum.h that most lines meet, else syllabic verse when the
// count or the stanza pattern holds in a poem of two lines or more. A line
// shows a metre when it meets it with two stresses or more. Zmierz is the
// one writer of TMiaraWiersza.
#pragma once

#include <cstdint>

#include "scansion/rozbior.h"

// The share (in hundredths) of lines that "most lines" means.
inline constexpr uint32_t kUdzialWiekszosci = 80;
// The fewest syllables on either side of a caesura (4+4 is the shortest line
// with one; the feet of a ternary metre make no caesura).
inline constexpr uint32_t kNajkrotszaPolowa = 4;

// True when `czesc` of `calosc` is at least kUdzialWiekszosci hundredths of it.
inline bool Wiekszosc(uint64_t czesc, uint64_t calosc) {
  return calosc > 0 && czesc * 100 >= calosc * kUdzialWiekszosci;
}

// Measures `wiersz` (its lines scanned): sets its Miara and each line's
// Srednowka.
void Zmierz(TRozbior& r, TWierszRozbioru& wiersz);
