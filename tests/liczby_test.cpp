// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal number reader: signs, digits of any length, and every text
// that is no such number.
#include "text/liczby.h"

#include <gtest/gtest.h>

#include <limits>

// Checks CzytajLiczbe on a table of accepted texts, then on texts that must give an empty
// optional.
TEST(CzytajLiczbe, ASignAndDigitsOfAnyLength) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  const struct {
    const char* tekst;
    bool ujemna;
    uint64_t wartosc;
    // The whole number modulo 2^32, taken from all its digits even where wartosc has stopped at
    // kMax: 18446744073709551616 is 2^64, so it gives kMax and 0.
    uint32_t modulo;
  } kDobre[] = {
      {"0", false, 0, 0},
      {"+3", false, 3, 3},
      {"-0", true, 0, 0},
      {"-1", true, 1, 1},
      {"007", false, 7, 7},
      {"4294967296", false, 4294967296u, 0},
      {"18446744073709551615", false, kMax, 4294967295u},
      {"18446744073709551616", false, kMax, 0},
      {"100000000000000000000000", false, kMax, 4135583744u},
  };
  for (const auto& c : kDobre) {
    SCOPED_TRACE(c.tekst);
    const std::optional<TLiczba> liczba = CzytajLiczbe(c.tekst);
    // A fatal check, because the lines below dereference the optional.
    ASSERT_TRUE(liczba);
    EXPECT_EQ(liczba->Ujemna, c.ujemna);
    EXPECT_EQ(liczba->Wartosc, c.wartosc);
    EXPECT_EQ(liczba->Modulo32, c.modulo);
  }
  // A sign needs a digit after it, and blanks are not trimmed.
  for (const char* zly : {"", "+", "-", "1a", " 1", "1 ", "+-1", "--1", "0x10", "1e3", "1.5", "\xd9\xa1"})
    EXPECT_FALSE(CzytajLiczbe(zly)) << '"' << zly << '"';
}
