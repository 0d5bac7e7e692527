// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/pamiec_slow.h"

#include <gtest/gtest.h>

#include "grammar/slownik.h"
#include "tests/skrypt_losowania.h"

namespace {

using R = TRodzajSlowa;

class PamiecSlow : public ::testing::Test {
 protected:
  void SetUp() override {
    ZerujSlownik();
    WpiszWbudowane();
    dom = DopiszRzeczownik("dom", 3, 1, 1, 3);
    domek = DopiszRzeczownik("domek", 3, 1, 1, 3);
    namietnosc = DopiszRzeczownik("namiętność", 3, 3, 1, 201);
    zloto = DopiszRzeczownik("złoto", 3, 2, 1, 101);
    smutek = DopiszRzeczownik("smutek", 3, 1, 1, 3);
    namietny = DopiszPrzymiotnik("namiętny", 1);
    zloty = DopiszPrzymiotnik("złoty", 1);
    smutny = DopiszPrzymiotnik("smutny", 1);
    spiewam = DopiszCzasownik("śpiewam", 0, 0, 4);
    spiewamO = DopiszCzasownik("śpiewam", 5, 2, 4);
    mienie = DopiszCzasownik("mienię", 0, 10, 5);
    mieniacy = DopiszPrzymiotnik("mieniący", 1);
    cicho = DopiszPrzyslowek("cicho");
    cichy = DopiszPrzymiotnik("cichy", 1);
    coDzien = DopiszPrzyslowek("co dzień");
    p.NowyWers();
  }
  void TearDown() override { ZerujSlownik(); }

  uint16_t dom, domek, namietnosc, zloto, smutek, namietny, zloty, smutny, spiewam, spiewamO, mienie, mieniacy, cicho,
      cichy, coDzien;
  TPamiecSlow p;
};

// Words of every kind meet by their roots; entries of one word are one word.
TEST_F(PamiecSlow, WordsAndRoots) {
  p.Dodaj(R::Przymiotnik, namietny);
  p.Dodaj(R::Rzeczownik, zloto);
  p.Dodaj(R::Czasownik, spiewam);
  EXPECT_TRUE(p.Uzyte(R::Przymiotnik, namietny));
  EXPECT_TRUE(p.Uzyte(R::Rzeczownik, namietnosc));  // namię-
  EXPECT_TRUE(p.Uzyte(R::Przymiotnik, zloty));      // złot-, both of five letters
  EXPECT_TRUE(p.Uzyte(R::Czasownik, spiewamO));     // the same verb under other columns
  EXPECT_FALSE(p.Uzyte(R::Rzeczownik, smutek));     // smute- and smutn- differ
  EXPECT_FALSE(p.Uzyte(R::Przymiotnik, smutny));
  EXPECT_FALSE(p.Uzyte(R::Rzeczownik, dom));
  EXPECT_FALSE(p.Uzyte(R::Przyslowek, cicho));
  p.Dodaj(R::Przymiotnik, cichy);
  EXPECT_TRUE(p.Uzyte(R::Przyslowek, cicho));  // cich-
  p.Dodaj(R::Czasownik, mienie);
  EXPECT_TRUE(p.Uzyte(R::Przymiotnik, mieniacy));  // mieni-
  p.Dodaj(R::Rzeczownik, dom);
  EXPECT_FALSE(p.Uzyte(R::Rzeczownik, domek));  // three letters make no root
  EXPECT_FALSE(p.Uzyte(R::Przyslowek, coDzien));
  p.Dodaj(R::Przyslowek, coDzien);  // several words: the whole text
  EXPECT_TRUE(p.Uzyte(R::Przyslowek, coDzien));
  // Built-in entries are never remembered, nor is an entry it has not learnt.
  p.Dodaj(R::Rzeczownik, kOn);
  EXPECT_FALSE(p.Uzyte(R::Rzeczownik, kOn));
  EXPECT_FALSE(p.Uzyte(R::Rzeczownik, 60000));
  p.Dodaj(R::Rzeczownik, 60000);
}

// A word stays through the stanza it stood in and the three after it.
TEST_F(PamiecSlow, FourStanzas) {
  p.Dodaj(R::Rzeczownik, dom);
  for (int strofa = 1; strofa < 4; ++strofa) {
    p.NowaStrofa();
    p.NowyWers();
    EXPECT_TRUE(p.Uzyte(R::Rzeczownik, dom)) << strofa;
  }
  p.NowaStrofa();
  EXPECT_FALSE(p.Uzyte(R::Rzeczownik, dom));
  // Brought back, it counts from its new stanza.
  p.Dodaj(R::Rzeczownik, dom);
  p.NowaStrofa();
  EXPECT_TRUE(p.Uzyte(R::Rzeczownik, dom));
}

// A dropped line takes its words back, and only its own: a word that stood
// before stays.
TEST_F(PamiecSlow, ADroppedLineTakesItsWordsBack) {
  p.Dodaj(R::Rzeczownik, dom);
  p.NowyWers();
  p.Dodaj(R::Rzeczownik, zloto);
  p.Dodaj(R::Rzeczownik, dom);
  p.OdrzucWers();
  EXPECT_FALSE(p.Uzyte(R::Rzeczownik, zloto));
  EXPECT_TRUE(p.Uzyte(R::Rzeczownik, dom));
  // A word of a dropped line that stood three stanzas before stays as old as it was.
  p.NowaStrofa();
  p.NowaStrofa();
  p.NowaStrofa();
  p.NowyWers();
  p.Dodaj(R::Rzeczownik, dom);
  p.OdrzucWers();
  p.NowaStrofa();
  EXPECT_FALSE(p.Uzyte(R::Rzeczownik, dom));
}

// A store that grows is learnt again at the next line, and what was
// remembered is forgotten.
TEST_F(PamiecSlow, AStoreThatChangesIsLearntAgain) {
  p.Dodaj(R::Rzeczownik, dom);
  const uint16_t las = DopiszRzeczownik("las", 3, 1, 1, 8);
  EXPECT_FALSE(p.Uzyte(R::Rzeczownik, las));
  p.NowyWers();
  p.Dodaj(R::Rzeczownik, las);
  EXPECT_TRUE(p.Uzyte(R::Rzeczownik, las));
  EXPECT_FALSE(p.Uzyte(R::Rzeczownik, dom));
}

TEST(RdzenSlowa, FirstFiveOrFourBytes) {
  EXPECT_EQ(RdzenSlowa("namietny"), "namie");
  EXPECT_EQ(RdzenSlowa("zloty"), "zlot");
  EXPECT_EQ(RdzenSlowa("kwiat"), "kwia");
  EXPECT_EQ(RdzenSlowa("dom"), "dom");
  EXPECT_EQ(RdzenSlowa(""), "");
}

}  // namespace
