// SPDX-License-Identifier: GPL-3.0-or-later
// A poem's bytes as the scanner reads them: UTF-8, UTF-16, UTF-32 or
// Windows-1250, told apart as a dictionary's encoding is
// (loading/KodowanieSlownika.h), turned into the core's Windows-1250. Pure
// function, no state.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct TTekstWiersza {
  std::string Tekst;         // Windows-1250, without a byte-order mark
  std::size_t BezBajtu = 0;  // characters of a UTF-8 text that Windows-1250 lacks, each now "?"
};

// The text of `bajty`: a Unicode text (by the dictionary's rule) converted,
// any other taken byte for byte.
TTekstWiersza TekstWiersza(std::string_view bajty);
