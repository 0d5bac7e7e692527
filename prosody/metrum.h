// SPDX-License-Identifier: GPL-3.0-or-later
// The four metres of Polish syllabotonic verse and when a line meets one:
// every stressed syllable stands where the metre puts stresses (trochee
// 1, 3, 5...; iamb 2, 4, 6...; amphibrach 2, 5, 8...; dactyl 1, 4, 7...,
// counted from 1). An unstressed or free syllable may stand anywhere. Each
// metre has a usual length (trochee 8, iamb 9, amphibrach 9, dactyl 8) and a
// name in English and in Polish. Pure functions, no state.
#pragma once

#include <cstdint>
#include <string_view>

#include "prosody/skansja.h"

enum class TMetrum : uint8_t { Brak, Trochej, Jamb, Amfibrach, Daktyl };

// Reads a metre's name, English or Polish, in any case (trochee, trochej,
// iamb, jamb, amphibrach, amfibrach, dactyl, daktyl). False, and `metrum`
// unchanged, for any other text.
bool CzytajMetrum(std::string_view nazwa, TMetrum& metrum);

// The metre's Polish name ("trochej"...); "" for Brak.
std::string_view NazwaMetrum(TMetrum metrum);

// The metre's usual syllables in a line; 0 for Brak.
uint8_t DlugoscMetrum(TMetrum metrum);

// The syllables (from 0) on which the metre puts stresses, as a mask of the
// first 64; every syllable for Brak.
uint64_t MaskaMetrum(TMetrum metrum);

// True when syllable `i` (from 0) is one of the metre's stress positions.
bool MiejsceAkcentu(TMetrum metrum, uint32_t i);

// True when every stressed syllable of `wers` so far stands on a stress
// position; for a closed line, when the line meets the metre (a line of more
// than 64 syllables never does, nor one with no stress at all).
bool ZgodnyZMetrum(const TSkansja& wers, TMetrum metrum);
