// SPDX-License-Identifier: GPL-3.0-or-later
// Lines longer than the loader keeps: cut at kNajdluzszaLinia, the rest of the
// line skipped, and every cut line counted once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"

namespace {

constexpr std::size_t N = kNajdluzszaLinia;

TEST(DlugieLinie, ALongLineIsCutAndItsRestSkipped) {
  const std::string a(N, 'a');
  const struct {
    const char* opis;
    std::string tekst;
    std::vector<std::string> linie;
    uint64_t uciete;
  } kPrzypadki[] = {
      {"exactly the limit", a + "\nb", {a, "b"}, 0},
      {"one byte over", a + "x\nb", {a, "b"}, 1},
      // clang-format off
      {"carriage returns do not count", std::string(N / 2, 'a') + "\r" + std::string(N / 2, 'a') + "\r\nb",
       {a, "b"}, 0},
      {"far over, twice", a + std::string(3 * N, 'x') + "\n" + a + "yy", {a, a}, 2},
      {"byte 26 in the skipped rest ends the text", a + "xx\x1A" "b\nc", {a}, 1},
      // clang-format on
  };
  for (const auto& c : kPrzypadki) {
    SCOPED_TRACE(c.opis);
    TPlikSlownika plik = TPlikSlownika::ZTekstu(c.tekst);
    std::vector<std::string> linie;
    std::string_view linia;
    while (CzytajLinie(plik, linia)) linie.emplace_back(linia);
    EXPECT_EQ(linie.size(), c.linie.size());
    EXPECT_TRUE(linie == c.linie);  // no million-byte dump on failure
    EXPECT_EQ(plik.UcieteLinie(), c.uciete);
  }
}

// The cut takes the columns of a long entry with it, and the skipped rest
// never becomes an entry of its own.
TEST(DlugieLinie, TheLoaderCountsCutLines) {
  const std::string tekst = "[Rzeczowniki]\nkot" + std::string(2 * N, ' ') + " 3 1 1 3\npies 3 1 0 3\n";
  const TWynikWczytania wynik = WczytajTekstSlownika(tekst);
  EXPECT_EQ(wynik.UcieteLinie, 1u);
  ASSERT_EQ(IleRzeczownikow, WbudowaneRzeczowniki + 1);
  EXPECT_EQ(Rzeczowniki.back().Slowo.view(), "pies");
}

}  // namespace
