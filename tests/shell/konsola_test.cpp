// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/konsola.h"

#include <gtest/gtest.h>

#include "text/kodowanie.h"

namespace {

TEST(NaTerminal, Utf8WithLineFeedsAndAFinalOne) {
  const struct {
    std::string cp1250;
    const char* terminal;
  } kPrzypadki[] = {
      {"", "\n"},
      {"plik nie istnieje.", "plik nie istnieje.\n"},
      {Utf8NaCp1250("Wczytywany plik słownika "), "Wczytywany plik słownika \n"},
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\r\n\r\n", "a\n\n"},
      {"a\rb", "a\rb\n"},              // a lone CR is no line end
      {"\x81\x98", "\uFFFD\uFFFD\n"},  // bytes undefined in Windows-1250
  };
  for (const auto& c : kPrzypadki) EXPECT_EQ(NaTerminal(c.cp1250), c.terminal) << c.cp1250;
}

}  // namespace
