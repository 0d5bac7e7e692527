// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading/BladPliku.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Both ways of raising a file error are shown the same way, and what() is
// that same text, so a handler that prints what() shows what the user sees.
TEST(BladPliku, EveryErrorIsShownAsNameColonReason) {
  const TBladPliku zLiczba(ENOENT, "brak.slk");
  const TBladPliku zeSlowami("/tmp/wiersz.txt", "Nie można zmienić nazwy pliku");
  const struct {
    const TBladPliku& Blad;
    std::errc Kod;
    std::string Opis;
  } kPrzypadki[] = {
      {zLiczba, std::errc::no_such_file_or_directory, "brak.slk: No such file or directory"},
      {zeSlowami, std::errc::io_error, "/tmp/wiersz.txt: Nie można zmienić nazwy pliku"},
  };
  for (const auto& p : kPrzypadki) {
    EXPECT_EQ(OpisBledu(p.Blad), p.Opis);
    EXPECT_STREQ(p.Blad.what(), p.Opis.c_str());
    EXPECT_EQ(p.Blad.code(), p.Kod);
  }
}

}  // namespace
