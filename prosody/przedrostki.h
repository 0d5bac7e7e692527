// SPDX-License-Identifier: GPL-3.0-or-later
// The prefixes Polish words are made with, as one table, and where chains of
// them end at the start of a word. The syllable rule (au, eu across a prefix)
// and the rhyme rule of the same root read it. Pure function, no state.
#pragma once

#include <cstdint>
#include <string_view>

// Bit p is set when the first p letters of `slowo` (either case) are one or
// more prefixes in a row; bit 0 (no prefix) is always set. Only chains within
// the first 31 letters are found.
uint32_t GranicePrzedrostkow(std::string_view slowo);
