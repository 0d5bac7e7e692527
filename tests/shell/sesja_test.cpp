// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sesja.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <system_error>

#include "composer/strofa.h"
#include "grammar/slownik.h"

namespace {

const std::string kZrodla = STROFIK_DANE "/../../..";
const TForma kAbab{TSchemat::ABAB, 0, 0};

class Sesja : public ::testing::Test {
 protected:
  void TearDown() override {
    ZerujSlownik();
    WpiszWbudowane();
  }
};

// `strofy` stanzas of `k` in `forma`, line after line.
std::string Strofy(TKompozytor& k, const TForma& forma, int strofy) {
  std::array<std::string, 4> wersy;
  std::string wynik;
  for (int i = 0; i < strofy; ++i) {
    PiszStrofe(k, forma, wersy);
    for (const std::string& w : wersy) wynik += w + '\n';
  }
  return wynik;
}

// After rhymed stanzas of one dictionary, another one's stanzas are what a
// fresh composer writes from it with the same draws: no rhyme word of the
// first is remembered, and the draws go on where they stood.
TEST_F(Sesja, ALoadGivesAFreshComposerWhoseDrawsGoOn) {
  TSesja sesja(7);
  sesja.Zaladuj(kZrodla + "/default.slk");
  Strofy(sesja.Kompozytor(), kAbab, 30);
  ASSERT_GT(sesja.Kompozytor().Rymy.Pary, 0u);
  const TLosowanie losowanie = sesja.Kompozytor().Losowanie;

  sesja.Zaladuj(kZrodla + "/slowniki/las.slk");
  EXPECT_EQ(sesja.NazwaSlownika(), kZrodla + "/slowniki/las.slk");
  EXPECT_EQ(sesja.Kompozytor().Rymy.Pary, 0u);
  TKompozytor swiezy(losowanie);
  EXPECT_EQ(Strofy(sesja.Kompozytor(), kAbab, 20), Strofy(swiezy, kAbab, 20));
  EXPECT_EQ(sesja.Kompozytor().LosowaPonizej(1u << 31), swiezy.LosowaPonizej(1u << 31));
}

// A load that fails still leaves nothing of the dictionary before.
TEST_F(Sesja, AFailedLoadAlsoStartsAFreshComposer) {
  TSesja sesja(7);
  sesja.Zaladuj(kZrodla + "/default.slk");
  Strofy(sesja.Kompozytor(), kAbab, 5);
  ASSERT_GT(sesja.Kompozytor().Rymy.Pary, 0u);
  EXPECT_THROW(sesja.Zaladuj("brak.slk"), std::system_error);
  EXPECT_EQ(sesja.NazwaSlownika(), "brak.slk");
  EXPECT_EQ(sesja.Kompozytor().Rymy.Pary, 0u);
  EXPECT_EQ(IleRzeczownikow, WbudowaneRzeczowniki);
}

// A session's seed fixes its draws, as a composer's does.
TEST_F(Sesja, TheSeedIsTheComposersSeed) {
  TSesja sesja(12345);
  TKompozytor k(TLosowanie{12345});
  EXPECT_EQ(sesja.Kompozytor().LosowaPonizej(1u << 31), k.LosowaPonizej(1u << 31));
  EXPECT_EQ(sesja.NazwaSlownika(), "");
}

}  // namespace
