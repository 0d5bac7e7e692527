// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal whole numbers as the command line writes them: the one reader
// behind the seed, the stanza count and every other number a user types.
// Pure functions, no state.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A number read by CzytajLiczbe.
struct TLiczba {
  bool Ujemna = false;    // a "-" stood before the digits ("-0" too)
  uint64_t Wartosc = 0;   // the digits' value; UINT64_MAX for every larger one
  uint32_t Modulo32 = 0;  // the digits' value modulo 2^32, whatever their length
};

// `tekst` as an optional "+" or "-" followed by one or more decimal digits,
// of any length, and nothing else (no space, no second sign); none for any
// other text, the empty one included.
std::optional<TLiczba> CzytajLiczbe(std::string_view tekst);
