// SPDX-License-Identifier: GPL-3.0-or-later
// A poem's bytes in each encoding: the line ends go with the encoding.
#include "shell/tresc_wiersza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/kodowanie.h"

TEST(TrescWiersza, EachEncodingHasItsLineEndAndTheSignatureCloses) {
  const std::vector<std::string> linie = {Utf8NaCp1250("Żółw śpi"), ""};
  EXPECT_EQ(TrescWiersza(linie, TKodowanieWiersza::Cp1250),
            Utf8NaCp1250("Żółw śpi") + "\r\n\r\nNapisane przez program Strofik wersja 1.25\r\n");
  EXPECT_EQ(TrescWiersza(linie, TKodowanieWiersza::Utf8), "Żółw śpi\n\nNapisane przez program Strofik wersja 1.25\n");
  EXPECT_EQ(TrescWiersza({}, TKodowanieWiersza::Utf8), "Napisane przez program Strofik wersja 1.25\n");
}
