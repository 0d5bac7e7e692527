// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/wers.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "composer/kompozytor.h"
#include "grammar/slownik.h"
#include "tests/skrypt_losowania.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

// Drives PiszWers with scripted random draws and compares the finished lines with the expected
// text. A script lists pairs of a draw's bound and its outcome counted from 0, in the order in
// which the composer draws, so a test fixes both the words and the sequence of draws. Dictionary
// words live in shared stores, which tests reset and refill, and the store sizes serve as draw
// bounds. The composer k carries the second half of a split line in Przeniesienie to the next
// call. The last tests check general rules over many seeds.
std::string Utf8(std::string_view cp1250) { return Cp1250NaUtf8(cp1250); }

// The word stores outlive a test, so they are reset both before and after it. The built-in words
// survive a reset, which is why a script may name kJa or kOn beside the words added here.
class Wers : public ::testing::Test {
 protected:
  void SetUp() override {
    ZerujSlownik();
    kot = DopiszRzeczownik("kot", 3, 1, 0, 7);
    dom = DopiszRzeczownik("dom", 3, 1, 1, 3);
    roza = DopiszRzeczownik("róża", 3, 3, 0, 202);
    czytam = DopiszCzasownik("czytam", 4, 0, 4);
    czarny = DopiszPrzymiotnik("czarny", 1);
    cicho = DopiszPrzyslowek("cicho");
    Odswiez();
  }
  void TearDown() override { ZerujSlownik(); }
  // Reads the store sizes again, since the composer draws a word with the size of its store as the
  // bound. A test that adds words or resets the stores must call this before it writes N, V, A or
  // P into a script, or the script holds the old bound.
  void Odswiez() {
    N = IleRzeczownikow;
    V = IleCzasownikow;
    A = IlePrzymiotnikow;
    P = IlePrzyslowkow;
  }
  // The line starts as "stale" to show that PiszWers replaces the old text and does not append to
  // it. The result comes back in UTF-8, while k.Przeniesienie stays in CP1250.
  std::string Wiersz(uint8_t flagi) {
    std::string linia = "stale";
    PiszWers(k, flagi, linia);
    return Utf8(linia);
  }

  // Places of the words in their stores, used as draw outcomes. They go stale at the next
  // ZerujSlownik, so a test that resets the stores must assign again those it uses.
  uint32_t kot, dom, roza, czytam, czarny, cicho;
  uint32_t N, V, A, P;
  // Kept for the whole test, so a half line left in it by one call becomes the result of the next
  // call.
  TKompozytor k;
};

// Each pattern at both ends of its range of r. After the pattern come no
// opening (k 1) and, unless the test says otherwise, no closing mark (m 4).
TEST_F(Wers, TenPatterns) {
  // clang-format off
  struct {
    const char* wzor;
    // Both ends belong to the range and count from 1. The ten ranges join without a gap from 1 to
    // 100, so moving one end means moving its neighbour too.
    uint32_t odR, doR;
    std::vector<TLos> losy;  // after the draw of r
    const char* linia;
  } const przypadki[] = {
      {"A", 1, 19,
       {{15, 1}, {N, kot}, {4, 1}, {A, czarny}, {8, 1},               // czarny kot
        {3, 0}, {V, czytam}, {N, dom}, {8, 0}, {3, 0}, {15, 0}, {20, 3}},
       "Czarny kot czyta dom"},
      {"B", 20, 49,
       {{15, 1}, {N, kJa},
        {3, 1}, {3, 1}, {P, cicho}, {V, czytam}, {N, roza}, {8, 0}, {3, 1}, {15, 0}, {20, 3}},
       "Ja czytam cicho różę"},
      {"C", 50, 63,
       {{15, 1}, {N, kKtos}, {15, 1}, {N, kot},                       // a dictionary noun
        {N, kOn}, {N, kot}, {N, dom},                                 // its genitive, not itself
        {3, 0}, {V, kJestem}, {N, dom}, {A, czarny}, {8, 1}, {3, 0}, {15, 0}, {20, 0}},
       "Kot domu jest czarny!"},
      {"D", 64, 72,
       {{15, 1}, {N, roza},
        {3, 0}, {V, czytam}, {N, kot}, {8, 1}, {4, 1}, {A, czarny}, {8, 1}, {3, 0},
        {4, 0}, {15, 0}, {20, 3}},
       "Czarnego kota czyta róża"},
      {"F", 73, 82,
       {{15, 1}, {N, kot},
        {3, 1}, {3, 1}, {P, kNigdy}, {V, czytam}, {N, dom}, {8, 0}, {3, 0},
        {4, 1}, {A, czarny}, {8, 1}, {15, 0}, {20, 3}},
       "Domu czarny kot nigdy nie czyta"},
      {"G", 83, 90,
       {{15, 1}, {N, roza}, {4, 1}, {A, czarny}, {8, 1}, {N, kot},
        {3, 0}, {V, czytam}, {N, dom}, {8, 0}, {3, 0}, {15, 0}, {20, 3}},
       "Czarna róża kota czyta dom"},
      {"H", 91, 94,
       {{3, 0}, {15, 1}, {N, dom}, {3, 1}, {15, 1}, {N, kNiepisaneMy}, {15, 1}, {N, roza},
        {4, 1}, {A, czarny}, {8, 1}, {15, 0}, {20, 3}},
       "Dom jak czarna róża"},
      {"I", 95, 96, {{15, 1}, {N, kot}, {15, 0}, {20, 19}}, "To kot"},
      {"J", 97, 98,
       {{N, kOna}, {N, roza}, {8, 1}, {4, 1}, {A, czarny}, {8, 1}, {15, 0}, {20, 3}},
       "Nie ma czarnej róży"},
      {"E", 99, 100, {{V, kRoboczy}, {V, czytam}, {15, 0}, {20, 1}}, "Czytam..."},
  };
  // clang-format on
  for (const auto& p : przypadki) {
    // The same draws follow at both ends of the range, so a limit that is off by one picks another
    // pattern and the row fails.
    for (const uint32_t r : {p.odR, p.doR}) {
      SCOPED_TRACE(std::string(p.wzor) + " r " + std::to_string(r));
      // The script holds outcomes from 0 while r counts from 1: pattern A at r 19 is the draw
      // {100, 18}.
      std::vector<TLos> losy = {{100, r - 1}};
      losy.insert(losy.end(), p.losy.begin(), p.losy.end());
      SkryptLosowania skrypt(k, losy);
      EXPECT_EQ(Wiersz(1), p.linia);
      EXPECT_EQ(k.Przeniesienie, "");
    }
  }
}

// The check after the call matters as much as the line: "nie ma" must give the genitive "domu" and
// still leave the 6 in the shared verb entry, where later lines would meet any change.
TEST_F(Wers, NieMaTakesTheGenitiveWhateverTheWorkingVerbHolds) {
  Czasowniki[kRoboczy].Rekcja = 6;
  SkryptLosowania skrypt(k, {{100, 97}, {N, dom}, {8, 0}, {15, 0}, {20, 3}});
  EXPECT_EQ(Wiersz(1), "Nie ma domu");
  EXPECT_EQ(Czasowniki[kRoboczy].Rekcja, 6);
}

// Polish has "niego" and "nich" after a preposition; "nie ma" is none, so the rows expect "jego"
// and "ich".
TEST_F(Wers, NieMaTakesThePronounFormWithoutAPreposition) {
  const struct {
    uint32_t rzeczownik;
    const char* linia;
  } przypadki[] = {{kOn, "Nie ma jego"}, {kOni, "Nie ma ich"}, {kJa, "Nie ma mnie"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.linia);
    SkryptLosowania skrypt(k, {{100, 97}, {N, p.rzeczownik}, {8, 0}, {15, 0}, {20, 3}});
    EXPECT_EQ(Wiersz(1), p.linia);
  }
}

// An unwritten subject gives no text but still sets the person of the verb, hence "czytamy" with
// no "my" in the line. In the last row the unwritten subject drawn first is replaced, through two
// further draws, by the noun "kot".
TEST_F(Wers, EmptySubjectsLeaveNoSpace) {
  // clang-format off
  struct {
    const char* opis;
    std::vector<TLos> losy;
    const char* linia;
  } const przypadki[] = {
      {"B, unwritten subject",
       {{100, 20}, {15, 1}, {N, kNiepisaneMy}, {3, 0}, {V, czytam}, {N, dom}, {8, 0}, {3, 0},
        {15, 0}, {20, 3}},
       "Czytamy dom"},
      {"D, unwritten subject: the line ends in the predicate",
       {{100, 63}, {15, 1}, {N, kNiepisaneMy}, {3, 0}, {V, czytam}, {N, kot}, {8, 0}, {3, 0},
        {15, 0}, {20, 3}},
       "Kota czytamy"},
      {"C takes a dictionary noun for its subject",
       {{100, 49}, {15, 1}, {N, kNiepisaneJa}, {15, 1}, {N, kot}, {N, dom}, {3, 0}, {V, czytam}, {N, roza},
        {8, 0}, {3, 0}, {15, 0}, {20, 3}},
       "Kot domu czyta różę"},
  };
  // clang-format on
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SkryptLosowania skrypt(k, p.losy);
    EXPECT_EQ(Wiersz(1), p.linia);
  }
}

TEST_F(Wers, GenitiveAttributeWithFewDictionaryNouns) {
  // With one dictionary noun the first draw stands, even a built-in noun or
  // the subject itself; a form that is empty is left out.
  ZerujSlownik();
  kot = DopiszRzeczownik("kot", 3, 1, 0, 7);
  // With 0 as its first number the verb writes no object, although one is still drawn: kOn stands
  // in each script below and leaves no word in the line.
  czytam = DopiszCzasownik("czytam", 0, 0, 4);
  Odswiez();
  struct {
    uint32_t j;
    const char* linia;
  } const przypadki[] = {{kot, "Kot kota czyta"},
                         {kJa, "Kot mnie czyta"},
                         {kNiepisaneMy, "Kot nas czyta"},
                         {kOn, "Kot jego czyta"},
                         {kOna, "Kot jej czyta"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.j);
    // clang-format off
    SkryptLosowania skrypt(k, {{100, 49}, {15, 1}, {N, kot}, {N, p.j},
                            {3, 0}, {V, czytam}, {N, kOn}, {3, 0}, {15, 0}, {20, 3}});
    // clang-format on
    EXPECT_EQ(Wiersz(1), p.linia);
  }
}

// The subject "kot" and the built-in kJa are both drawn and passed over before "dom" is taken. The
// rule needs a second dictionary noun: if "kot" were the only one, no draw could satisfy it and
// the drawing would not end.
TEST_F(Wers, GenitiveAttributeWithTwoDictionaryNounsSkipsTheSubjectAndBuiltIns) {
  ZerujSlownik();
  kot = DopiszRzeczownik("kot", 3, 1, 0, 7);
  dom = DopiszRzeczownik("dom", 3, 1, 1, 3);
  czytam = DopiszCzasownik("czytam", 0, 0, 4);
  Odswiez();
  // clang-format off
  SkryptLosowania skrypt(k, {{100, 49}, {15, 1}, {N, kot}, {N, kot}, {N, kJa}, {N, dom},
                          {3, 0}, {V, czytam}, {N, kOn}, {3, 0}, {15, 0}, {20, 3}});
  // clang-format on
  EXPECT_EQ(Wiersz(1), "Kot domu czyta");
}

// The scripts show the rule as well as the text does. After "wy", person 5, no noun is drawn for
// an attribute, while "róże", person 6, is followed by {N, kot}. In the G row the adjective is
// drawn but not written.
TEST_F(Wers, GenitiveAttributeOnlyAfterThirdPersonSubjects) {
  const uint32_t wy = DopiszRzeczownik("wy", 5, 0, 0, 1);
  const uint32_t roze = DopiszRzeczownik("róże", 6, 3, 0, 152);
  Odswiez();
  // clang-format off
  const std::vector<TLos> poPodmiocie = {{3, 0},  {V, czytam}, {N, dom}, {8, 0},
                                         {3, 0},  {15, 0},     {20, 3}};
  // clang-format on
  struct {
    const char* opis;
    std::vector<TLos> losy;  // r and the subject
    const char* linia;
  } const przypadki[] = {
      {"person 5: none", {{100, 49}, {15, 1}, {N, wy}}, "Wy czytacie dom"},
      {"person 6", {{100, 49}, {15, 1}, {N, roze}, {N, kot}}, "Róże kota czytają dom"},
      {"G, person 5: none", {{100, 82}, {15, 1}, {N, wy}, {4, 1}, {A, czarny}, {8, 1}}, "Wy czytacie dom"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // A copy, because the draws shared by the three rows are joined to it while the table stays
    // const.
    std::vector<TLos> losy = p.losy;
    losy.insert(losy.end(), poPodmiocie.begin(), poPodmiocie.end());
    SkryptLosowania skrypt(k, losy);
    EXPECT_EQ(Wiersz(1), p.linia);
  }
}

TEST_F(Wers, OpeningsQuestionsAndClosingMarks) {
  DopiszRetoryczne("czyż");
  DopiszInne("lecz");
  DopiszInne("\tale");
  DopiszInne("");
  // The opening is drawn after the body of the line although it is written in front of it, so
  // these three draws come first in each row.
  const std::vector<TLos> toKot = {{100, 94}, {15, 1}, {N, kot}};
  struct {
    const char* opis;
    // Outcome 14 of 15 asks for a rhetorical question, 13 for an other word, and the rows with 12
    // and 0 get no opening. A question takes no {20, ...} draw, because its "?" already closes the
    // line. With "\tale" the tab is the first character, so the capital has nothing to change and
    // "ale" stays small.
    std::vector<TLos> losy;  // after "to kot"
    const char* linia;
  } const przypadki[] = {
      {"rhetorical question, no closing mark", {{15, 14}, {1, 0}}, "Czyż to kot?"},
      {"other word", {{15, 13}, {3, 0}, {20, 3}}, "Lecz to kot"},
      {"only spaces are stripped", {{15, 13}, {3, 1}, {20, 3}}, "\tale to kot"},
      {"an empty other word leaves a space that goes", {{15, 13}, {3, 2}, {20, 0}}, "To kot!"},
      {"k 13: no opening", {{15, 12}, {20, 1}}, "To kot..."},
      {"m 20: no mark", {{15, 0}, {20, 19}}, "To kot"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::vector<TLos> losy = toKot;
    losy.insert(losy.end(), p.losy.begin(), p.losy.end());
    SkryptLosowania skrypt(k, losy);
    EXPECT_EQ(Wiersz(1), p.linia);
  }
}

// With an empty store the phrase is still drawn, with the bound 0, and nothing is written. Leaving
// that draw out would shift the draws after it, so a seed would give other lines.
TEST_F(Wers, EmptyOpeningStoresStillDrawTheirPhrase) {
  ASSERT_EQ(IleRetorycznych, 0);
  ASSERT_EQ(IleInnych, 0);
  // clang-format off
  SkryptLosowania skrypt(k, {{100, 94}, {15, 1}, {N, kot}, {15, 14}, {0, 0}, {20, 0},
                          {100, 94}, {15, 1}, {N, kot}, {15, 13}, {0, 0}, {20, 1}});
  // clang-format on
  EXPECT_EQ(Wiersz(1), "To kot!");
  EXPECT_EQ(Wiersz(1), "To kot...");
}

// The script stops after the opening draw: the "?" at the end of the noun means that a closing
// mark is not even drawn.
TEST_F(Wers, ALineThatEndsInAQuestionMarkGetsNoClosingMark) {
  const uint32_t kto = DopiszRzeczownik("kto?", 3, 1, 0, 3);
  Odswiez();
  SkryptLosowania skrypt(k, {{100, 94}, {15, 1}, {N, kto}, {15, 0}});
  EXPECT_EQ(Wiersz(1), "To kto?");
}

TEST_F(Wers, CapitalOfAPolishLetterAndLeadingSpacesRemoved) {
  const uint32_t sniegi = DopiszRzeczownik("śnieg", 3, 1, 1, 3);
  const uint32_t bezFormy = DopiszPrzymiotnik("x", 0);
  DopiszInne("żal");
  Odswiez();
  // clang-format off
  SkryptLosowania skrypt(k, {
      {100, 98}, {V, czytam}, {15, 0}, {20, 3},  // a plain first letter
      // H: "on" with an adjective that has no form writes nothing, then a
      // space; that space is stripped before the capital.
      {100, 90}, {3, 0}, {15, 0}, {5, 0}, {A, bezFormy}, {3, 1}, {15, 1}, {N, sniegi}, {4, 0},
      {15, 0}, {20, 3},
      {100, 94}, {15, 1}, {N, sniegi}, {15, 13}, {1, 0}, {20, 3},  // a Polish first letter
  });
  // clang-format on
  EXPECT_EQ(Wiersz(1), "Czytam");
  EXPECT_EQ(Wiersz(1), "Jak śnieg");
  EXPECT_EQ(Wiersz(1), "Żal to śnieg");
}

TEST_F(Wers, EveryLeadingSpaceIsRemovedBeforeTheCapital) {
  // An empty other word before an H line whose first phrase came out empty:
  // two spaces stand before "jak".
  const uint32_t sniegi = DopiszRzeczownik("śnieg", 3, 1, 1, 3);
  const uint32_t bezFormy = DopiszPrzymiotnik("x", 0);
  DopiszInne("");
  Odswiez();
  // clang-format off
  SkryptLosowania skrypt(k, {{100, 90}, {3, 0}, {15, 0}, {5, 0}, {A, bezFormy}, {3, 1}, {15, 1},
                          {N, sniegi}, {4, 0}, {15, 13}, {1, 0}, {20, 3}});
  // clang-format on
  EXPECT_EQ(Wiersz(1), "Jak śnieg");
}

TEST_F(Wers, OddEntriesMayGiveAnEmptyLine) {
  // A quoted blank verb of no class gives a one-space form; dropping the
  // final space leaves nothing to capitalise and nothing to split.
  const uint32_t pusty = DopiszCzasownik(" ", 0, 0, 0);
  Odswiez();
  // clang-format off
  SkryptLosowania skrypt(k, {{100, 99}, {V, pusty}, {15, 0}, {20, 3},
                          {100, 99}, {V, pusty}, {15, 0}, {20, 0}});
  // clang-format on
  EXPECT_EQ(Wiersz(1), "");
  // The closing mark does not depend on there being words: outcome 0 writes "!" even when the line
  // before it came out empty.
  EXPECT_EQ(Wiersz(1), "!");
}

// After the reset just two verbs are left, so the bound is 2. Outcome 0 is drawn twice and passed
// over, and 1 gives "Jestem"; a dictionary with no verbs of its own must still produce a line.
TEST_F(Wers, BuiltInWordsOnlyVerbLine) {
  ZerujSlownik();
  SkryptLosowania skrypt(k, {{100, 99}, {2, 0}, {2, 0}, {2, 1}, {15, 0}, {20, 5}});
  EXPECT_EQ(Wiersz(1), "Jestem");
}

// --- the split -----------------------------------------------------------

// A "to" line of the given noun: "To " + noun + mark (m 1 "!", m 2 "...",
// else none), with the draws up to the split.
std::vector<TLos> LiniaTo(uint32_t n, uint32_t rzeczownik, uint32_t m) {
  // The draw 94 means r 95, the "to" pattern. Since m counts from 1, m 4 becomes {20, 3}, which
  // writes no mark. The bound n must be the size of the noun store at the time of the call to
  // PiszWers.
  return {{100, 94}, {15, 1}, {n, rzeczownik}, {15, 0}, {20, m - 1}};
}

TEST_F(Wers, SplitAroundThirtySixCharacters) {
  // "To " makes it 35 characters, one short of the length at which a split is drawn, and "!" makes
  // it 36. The space after the 14 letters then stands at place 18, the first one from place 17 on.
  const uint32_t dlugi = DopiszRzeczownik("aaaaaaaaaaaaaa bbbbbbbbbbbbbbbbb", 3, 1, 1, 3);  // 32
  const uint32_t ciagly = DopiszRzeczownik("cccccccccccccccccccccccccccccccc", 3, 1, 1, 3);
  // The split drops just the first of the two spaces, so the kept half begins with the second and
  // its capital has no letter to work on.
  const uint32_t dwaOdstepy = DopiszRzeczownik("aaaaaaaaaaaaaa  bbbbbbbbbbbbbbbb", 3, 1, 1, 3);
  // "Lecz to " and these 32 characters make 40, and dropping one final space leaves 39. The other
  // space is then the last character, so cutting there would keep an empty half.
  const uint32_t odstepNaKoncu = DopiszRzeczownik(std::string(30, 'c') + "  ", 3, 1, 1, 3);
  DopiszInne("lecz");
  Odswiez();
  // The draws `losy` followed by the split draw `los`.
  const auto ZLosem = [](std::vector<TLos> losy, TLos los) {
    losy.push_back(los);
    return losy;
  };
  // One call of PiszWers: its flags, the line it gives, and what is kept for
  // the next call (not checked when none).
  struct Wywolanie {
    uint8_t flagi;
    std::string wers;
    std::optional<std::string> przeniesienie;
  };
  const struct {
    const char* opis;
    std::vector<TLos> losy;
    std::vector<Wywolanie> wywolania;
  } kPrzypadki[] = {
      {"35 characters: no split draw", LiniaTo(N, dlugi, 4), {{1, "To aaaaaaaaaaaaaa bbbbbbbbbbbbbbbbb", ""}}},
      {"36 characters, flags 0: no split draw",
       LiniaTo(N, dlugi, 1),
       {{0, "To aaaaaaaaaaaaaa bbbbbbbbbbbbbbbbb!", std::nullopt}}},
      {"36 characters, Losuj(4) false",
       ZLosem(LiniaTo(N, dlugi, 1), {4, 3}),
       {{1, "To aaaaaaaaaaaaaa bbbbbbbbbbbbbbbbb!", ""}}},
      {"36 characters, split; the kept half comes next, with no draw",
       ZLosem(LiniaTo(N, dlugi, 1), {4, 0}),
       {{1, "To aaaaaaaaaaaaaa", "Bbbbbbbbbbbbbbbbb!"}, {0, "Bbbbbbbbbbbbbbbbb!", ""}}},
      {"no space from the middle on: the line stays whole",
       ZLosem(LiniaTo(N, ciagly, 1), {4, 0}),
       {{1, "To cccccccccccccccccccccccccccccccc!", ""}}},
      {"two spaces: the kept half starts with the second, unchanged",
       ZLosem(LiniaTo(N, dwaOdstepy, 1), {4, 0}),
       {{1, "To aaaaaaaaaaaaaa", std::nullopt}, {1, " bbbbbbbbbbbbbbbb!", std::nullopt}}},
      {"the only space from the middle on is the last character: no split",
       {{100, 94}, {15, 1}, {N, odstepNaKoncu}, {15, 13}, {1, 0}, {20, 3}, {4, 0}},
       {{1, "Lecz to " + std::string(30, 'c') + " ", ""}}},
  };
  for (const auto& p : kPrzypadki) {
    SCOPED_TRACE(p.opis);
    SkryptLosowania skrypt(k, p.losy);
    // The calls of a row share one script. In the row with a kept half the script is used up by
    // the first call, which shows that the second draws nothing. A row must end with Przeniesienie
    // empty, or the next row would begin with the leftover half.
    for (const Wywolanie& w : p.wywolania) {
      EXPECT_EQ(Wiersz(w.flagi), w.wers);
      if (w.przeniesienie) {
        EXPECT_EQ(k.Przeniesienie, *w.przeniesienie);
      }
    }
  }
}

TEST_F(Wers, SplitLooksForTheFirstSpaceFromTheMiddleOn) {
  // "To " + word + mark; the search starts at (length div 2) - 1, counted
  // from 1: place 17 for 36 and 37 characters. An empty kept half means that
  // the line stays whole.
  const std::string a12(12, 'a'), a13(13, 'a');
  struct {
    const char* opis;
    std::string slowo;
    uint32_t m;
    std::string pierwsza;
    std::string druga;
  } const przypadki[] = {
      {"36: a space at place 17 is taken", a13 + " " + std::string(18, 'b'), 1, "To " + a13,
       "B" + std::string(17, 'b') + "!"},
      {"36: a space at place 16 is passed by", a12 + " bbb " + std::string(15, 'c'), 1, "To " + a12 + " bbb",
       "C" + std::string(14, 'c') + "!"},
      {"37: a space at place 17 is taken", a13 + " " + std::string(17, 'b'), 2, "To " + a13,
       "B" + std::string(16, 'b') + "..."},
      {"37: a space at place 16 and none after", a12 + " " + std::string(18, 'b'), 2,
       "To " + a12 + " " + std::string(18, 'b') + "...", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZerujSlownik();
    const uint32_t n = DopiszRzeczownik(p.slowo, 3, 1, 1, 3);
    std::vector<TLos> losy = LiniaTo(IleRzeczownikow, n, p.m);
    losy.push_back({4, 0});
    // The bound comes straight from IleRzeczownikow, because the stores were reset for this row
    // and N still holds the count from SetUp. The split draw {4, 0} is in each script, even for
    // the row in which no suitable space is found.
    SkryptLosowania skrypt(k, losy);
    std::string linia;
    PiszWers(k, 1, linia);
    // The space at the cut is dropped, hence the 1. In the first row 16 + 1 + 19 = 36.
    EXPECT_EQ(linia.size() + (p.druga.empty() ? 0 : 1 + p.druga.size()), p.m == 1 ? 36u : 37u);
    EXPECT_EQ(linia, p.pierwsza);
    EXPECT_EQ(k.Przeniesienie, p.druga);
    // Without this the next row's PiszWers would return the kept half and leave its own script
    // undrawn.
    k.Przeniesienie.clear();
  }
}

// 2 and 0xFE have bit 0 clear, 3 and 0xFF have it set, so the other bits are seen both set and
// clear without effect. Where a split is not allowed the script holds no split draw at all.
TEST_F(Wers, OnlyBitZeroOfTheFlagsAllowsASplit) {
  const uint32_t dlugi = DopiszRzeczownik("aaaaaaaaaaaaaa bbbbbbbbbbbbbbbbb", 3, 1, 1, 3);
  Odswiez();
  struct {
    uint8_t flagi;
    bool dzieli;
  } const przypadki[] = {{2, false}, {0xFE, false}, {3, true}, {0xFF, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(int(p.flagi));
    std::vector<TLos> losy = LiniaTo(N, dlugi, 1);
    if (p.dzieli) losy.push_back({4, 0});
    SkryptLosowania skrypt(k, losy);
    EXPECT_EQ(Wiersz(p.flagi), p.dzieli ? "To aaaaaaaaaaaaaa" : "To aaaaaaaaaaaaaa bbbbbbbbbbbbbbbbb!");
    EXPECT_EQ(k.Przeniesienie, p.dzieli ? "Bbbbbbbbbbbbbbbbb!" : "");
    k.Przeniesienie.clear();
  }
}

TEST_F(Wers, SplitOddsByLength) {
  // H lines "<opening> X jak Y" of a chosen length; the split draw is
  // answered "no" so only its bound is checked.
  struct {
    std::size_t dlugosc;
    // Bound of the split draw. Outcome 0 splits, so the chance is one in n: 4 for lengths 36 to
    // 39, 3 up to 59, 2 up to 79, and from 80 on a certain split.
    uint32_t n;
  } const przypadki[] = {{36, 4}, {39, 4}, {40, 3}, {59, 3}, {60, 2}, {79, 2}, {80, 1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.dlugosc);
    ZerujSlownik();
    DopiszInne(std::string(20, 'o'));
    // The fixed part is 26 characters: the opening of 20, a space and " jak ". The rest is shared
    // between the two nouns, the odd one going to the second: 39 gives 6 and 7, 80 gives 27 and
    // 27.
    const std::size_t a = (p.dlugosc - 26) / 2, c = p.dlugosc - 26 - a;
    const uint32_t x = DopiszRzeczownik(std::string(a, 'x'), 3, 1, 1, 3);
    const uint32_t y = DopiszRzeczownik(std::string(c, 'y'), 3, 1, 1, 3);
    // Read after both nouns are in the store, so that the bound counts them.
    const uint32_t n = IleRzeczownikow;
    // clang-format off
    std::vector<TLos> losy = {{100, 90}, {3, 0}, {15, 1}, {n, x}, {3, 1}, {15, 1}, {n, y},
                              {4, 0},    {15, 13}, {1, 0}, {20, 3}, {p.n, p.n == 1 ? 0u : 1u}};
    // clang-format on
    SkryptLosowania skrypt(k, losy);
    std::string linia;
    PiszWers(k, 1, linia);
    // With the bound 1 the sole outcome is 0, so the 80-character line cannot be kept whole. Its
    // two halves and the dropped space must add up to the full length.
    if (p.n > 1) {
      EXPECT_EQ(linia.size(), p.dlugosc);
      EXPECT_EQ(k.Przeniesienie, "");
    } else {
      EXPECT_EQ(linia.size() + 1 + k.Przeniesienie.size(), p.dlugosc);
      k.Przeniesienie.clear();
    }
  }
}

TEST_F(Wers, EightyCharactersAlwaysSplitAndTheKeptHalfGetsItsCapital) {
  // "<31 x> niczym świetlisty <30 y>": 80 characters, the middle (place 39,
  // counted from 1) is the space after "niczym".
  const uint32_t x = DopiszRzeczownik(std::string(31, 'x'), 3, 1, 1, 3);
  const uint32_t y = DopiszRzeczownik(std::string(30, 'y'), 3, 1, 1, 3);
  const uint32_t swietlisty = DopiszPrzymiotnik("świetlisty", 12);
  Odswiez();
  // clang-format off
  SkryptLosowania skrypt(k, {{100, 90}, {3, 0}, {15, 1}, {N, x}, {3, 0}, {15, 1}, {N, y},
                          {4, 1}, {A, swietlisty}, {8, 1}, {15, 0}, {20, 3}, {1, 0}});
  // clang-format on
  EXPECT_EQ(Wiersz(1), "X" + std::string(30, 'x') + " niczym");
  // Converted here because the half starts with a Polish letter and is kept in CP1250; the halves
  // in the tests above are plain ASCII and can be compared as they are.
  EXPECT_EQ(Utf8(k.Przeniesienie), "Świetlisty " + std::string(30, 'y'));
  EXPECT_EQ(Wiersz(0), "Świetlisty " + std::string(30, 'y'));
}

TEST_F(Wers, TheQuestionBelongsToTheWholeLineBeforeTheSplit) {
  DopiszRetoryczne("czyż");
  const uint32_t dlugi = DopiszRzeczownik("aaaaaaaaaaaaaa bbbbbbbbbbbbbbbbb", 3, 1, 1, 3);
  Odswiez();
  // "Czyż to ", the 32 characters of the noun and "?" make 41, so the split draw has the bound 3.
  // As the mark is added before the cut, it goes to the kept half and the first half ends with
  // none.
  SkryptLosowania skrypt(k, {{100, 94}, {15, 1}, {N, dlugi}, {15, 14}, {1, 0}, {3, 0}});
  EXPECT_EQ(Wiersz(1), "Czyż to aaaaaaaaaaaaaa");
  EXPECT_EQ(Wiersz(1), "Bbbbbbbbbbbbbbbbb?");
}

// A stanza is four calls, with flags 1 for the first three and 0 for the last. When the third line
// splits, the fourth call returns its half without a draw, so the stanza keeps its four lines and
// nothing runs over into the next.
TEST_F(Wers, AStanzaSplitOnItsThirdLineEndsWithTheKeptHalf) {
  const uint32_t dlugi = DopiszRzeczownik("aaaaaaaaaaaaaa bbbbbbbbbbbbbbbbb", 3, 1, 1, 3);
  Odswiez();
  std::vector<TLos> losy;
  for (int i = 0; i < 2; ++i) {
    const std::vector<TLos> krotka = LiniaTo(N, kot, 4);
    losy.insert(losy.end(), krotka.begin(), krotka.end());
  }
  const std::vector<TLos> dluga = LiniaTo(N, dlugi, 1);
  losy.insert(losy.end(), dluga.begin(), dluga.end());
  losy.push_back({4, 0});
  SkryptLosowania skrypt(k, losy);
  EXPECT_EQ(Wiersz(1), "To kot");
  EXPECT_EQ(Wiersz(1), "To kot");
  EXPECT_EQ(Wiersz(1), "To aaaaaaaaaaaaaa");
  EXPECT_EQ(Wiersz(0), "Bbbbbbbbbbbbbbbbb!");
  EXPECT_EQ(k.Przeniesienie, "");
}

// --- properties over seeds and small dictionaries --------------------------

struct TSlownikProby {
  const char* Nazwa;
  // Called on freshly reset stores, with a generator of its own that is seeded apart from the
  // composer's draws.
  void (*Zbuduj)(std::mt19937& los);
  bool PodwojneOdstepy;  // its entries may put two spaces in a row
};

void TylkoWbudowane(std::mt19937&) {}

// One noun is the special case of the genitive attribute, where the first draw has to stand even
// if it repeats the subject.
void JedenRzeczownik(std::mt19937&) {
  DopiszRzeczownik("kot", 3, 1, 0, 7);
  DopiszCzasownik("widzę", 4, 0, 7);
  DopiszPrzymiotnik("czarny", 1);
}

// An empty word between two others leaves their two spaces side by side, which is why this
// dictionary is marked as giving double spaces. Lines made from it must still not come out empty.
void PusteSlowa(std::mt19937&) {
  DopiszRzeczownik("", 3, 1, 0, 7);
  DopiszRzeczownik("", 6, 3, 1, 152);
  DopiszRzeczownik("x", 3, 2, 1, 0);  // no forms at all
  DopiszCzasownik("", 4, 4, 7);
  DopiszCzasownik("widzę", 4, 14, 7);
  DopiszPrzymiotnik("", 1);
  DopiszPrzymiotnik("mój", 11);
  DopiszPrzyslowek("");
  DopiszRetoryczne("");
  DopiszInne("");
}

// Words drawn from small lists, with every attribute drawn over its range
// and a little beyond.
void Losowy(std::mt19937& los) {
  static constexpr std::string_view kRzeczowniki[] = {"kot",    "dom",  "róża",   "sen",   "okno",
                                                      "ludzie", "noce", "ziemia", "śnieg", "serce"};
  static constexpr uint8_t kDeklinacje[] = {3,   4,   5,   6,   7,   8,   9,   50,  101, 102, 103, 150,
                                            151, 152, 201, 202, 203, 204, 205, 250, 0,   1,   2};
  static constexpr std::string_view kCzasowniki[] = {"widzę",       "czytam", "śpię",  "biorę", "idę",
                                                     "zapomniałem", "jestem", "stoję", "łamię"};
  static constexpr std::string_view kPrzymiotniki[] = {"czarny", "drogi", "mój", "tani", "zielony", "świetlisty"};
  static constexpr uint8_t kOdmiany[] = {1, 2, 11, 12, 0};
  static constexpr std::string_view kInne[] = {"lecz", "i", "ach", "świt", "czyż nie", "o"};
  // Gives 0 to n - 1, so n must not be 0. The sizes and attributes below come from the one
  // generator, and an added or removed call changes the dictionaries that follow from a seed.
  auto ponizej = [&los](std::size_t n) { return static_cast<std::size_t>(los() % n); };
  // The count is drawn once, in the first part of the loop; in the condition it would be drawn
  // anew at each pass. It is 1 to 20, so there is at least one noun, whereas the other stores may
  // get no words.
  for (std::size_t i = 0, ile = 1 + ponizej(20); i < ile; ++i)
    DopiszRzeczownik(kRzeczowniki[ponizej(std::size(kRzeczowniki))], static_cast<uint8_t>(1 + ponizej(7)),
                     static_cast<uint8_t>(ponizej(5)), static_cast<uint8_t>(ponizej(3)),
                     kDeklinacje[ponizej(std::size(kDeklinacje))]);
  for (std::size_t i = 0, ile = ponizej(10); i < ile; ++i)
    DopiszCzasownik(kCzasowniki[ponizej(std::size(kCzasowniki))], static_cast<uint8_t>(ponizej(8)),
                    static_cast<uint8_t>(ponizej(30)), static_cast<uint8_t>(ponizej(10)));
  for (std::size_t i = 0, ile = ponizej(6); i < ile; ++i)
    DopiszPrzymiotnik(kPrzymiotniki[ponizej(std::size(kPrzymiotniki))], kOdmiany[ponizej(std::size(kOdmiany))]);
  // The 6 here and in the next two lines is the length of kInne and must change with it.
  for (std::size_t i = 0, ile = ponizej(4); i < ile; ++i) DopiszPrzyslowek(kInne[ponizej(6)]);
  for (std::size_t i = 0, ile = ponizej(3); i < ile; ++i) DopiszRetoryczne(kInne[ponizej(6)]);
  for (std::size_t i = 0, ile = ponizej(3); i < ile; ++i) DopiszInne(kInne[ponizej(6)]);
}

// Four dictionaries, 300 seeds and five stanzas of four lines make 24,000 lines. The exact words
// are not checked, just rules that hold whatever is drawn: a line has text, starts with a capital
// where its first character has one, and leaves no half behind after a stanza.
TEST(WersWlasnosci, StanzasOverSeedsAndSmallDictionaries) {
  const TSlownikProby slowniki[] = {
      {"built-in words only", TylkoWbudowane, false},
      {"one dictionary noun", JedenRzeczownik, false},
      {"empty words", PusteSlowa, true},
      {"random", Losowy, true},  // a noun of no forms gives an empty genitive
  };
  for (const TSlownikProby& slownik : slowniki) {
    for (uint32_t ziarno = 1; ziarno <= 300; ++ziarno) {
      SCOPED_TRACE(std::string(slownik.Nazwa) + ", seed " + std::to_string(ziarno));
      ZerujSlownik();
      std::mt19937 budowa(ziarno);
      slownik.Zbuduj(budowa);
      TKompozytor k;
      LicznikLosowan licznik(k, ziarno, 100000);
      for (int strofa = 0; strofa < 5; ++strofa) {
        for (int i = 0; i < 4; ++i) {
          // Must be read before the call, because PiszWers hands out the kept half and empties
          // Przeniesienie.
          const bool zPrzeniesienia = !k.Przeniesienie.empty();
          std::string linia;
          licznik.Zeruj();
          PiszWers(k, i < 3 ? 1 : 0, linia);
          ASSERT_FALSE(linia.empty());
          // Taken as unsigned, since CP1250 keeps the Polish letters above 127, where a plain char
          // may be negative.
          const auto pierwszy = static_cast<uint8_t>(linia[0]);
          // A leading space is accepted in one case: a kept half from a dictionary with double
          // spaces, where the cut removed the first space and left the second. A newly composed
          // line has its leading spaces stripped.
          if (!(slownik.PodwojneOdstepy && zPrzeniesienia)) {
            EXPECT_NE(linia[0], ' ') << Utf8(linia);
          }
          EXPECT_EQ(pierwszy, Wielka(pierwszy)) << Utf8(linia);
          // Just one space is dropped from the end of a line, so with double spaces a second one
          // may remain there.
          if (!slownik.PodwojneOdstepy) {
            EXPECT_NE(linia.back(), ' ') << Utf8(linia);
          }
        }
        // The fourth call either returns a half kept by the third or composes a line that may not
        // split, so nothing can be left over at this point.
        ASSERT_EQ(k.Przeniesienie, "");
      }
    }
  }
  // These tests do not use the fixture, so the shared stores have to be reset by hand.
  ZerujSlownik();
}

TEST(WersWlasnosci, ASeedFixesTheWholeOutput) {
  ZerujSlownik();
  std::mt19937 budowa(7);
  Losowy(budowa);
  // Makes a new composer for each call, so that two runs share nothing but the dictionary and the
  // seed. The 400 lines are 100 stanzas with the flags 1, 1, 1, 0.
  auto strofy = [](uint32_t ziarno) {
    TKompozytor k(TLosowanie{ziarno});
    std::string wszystko, linia;
    for (int i = 0; i < 400; ++i) {
      PiszWers(k, i % 4 < 3 ? 1 : 0, linia);
      wszystko += linia;
      wszystko += '\n';
    }
    return wszystko;
  };
  const std::string pierwszy = strofy(12345);
  EXPECT_EQ(strofy(12345), pierwszy);
  // Guards the check above it, which output that ignored the seed would pass as well.
  EXPECT_NE(strofy(54321), pierwszy);
  ZerujSlownik();
}

}  // namespace
