// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/frazy.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "composer/kompozytor.h"
#include "grammar/slownik.h"
#include "tests/skrypt_losowania.h"
#include "text/kodowanie.h"

namespace {

// Drives the phrase writers of the composer with scripted draws and compares the text they append.
// A script lists pairs of a bound and the number drawn below it, in the order the writer asks for
// them, so a row fixes the sequence of decisions as well as the words. The fixture fills the
// global dictionary anew for each test, and the indexes it keeps serve both as drawn numbers and
// as expected results. The tests climb from single words and the generator through adverbials,
// subjects, attributes and objects to whole predicates, which combine the earlier pieces.
std::string Utf8(std::string_view cp1250) { return Cp1250NaUtf8(cp1250); }

// A small dictionary after the built-in words. Draw bounds are the store
// sizes N (nouns), V (verbs), A (adjectives), P (adverbs).
class Frazy : public ::testing::Test {
 protected:
  // The built-in nouns take indexes 0 to 10, so "kot" becomes 11, "dom" 12 and so on to "ludzie"
  // at 18. Some tables below write these results as plain numbers, so a noun inserted earlier in
  // this list would shift them.
  void SetUp() override {
    ZerujSlownik();
    // The numbers after a noun are its person (3 singular, 6 plural), its gender (1 masculine, 2
    // neuter, 3 feminine), a flag and its pattern. The flag is 0 for "kot" and 1 for "dom", which
    // gives "czarnego" for the one and "czarny" for the other in the accusative.
    kot = DopiszRzeczownik("kot", 3, 1, 0, 7);
    dom = DopiszRzeczownik("dom", 3, 1, 1, 3);
    roza = DopiszRzeczownik("róża", 3, 3, 0, 202);
    okno = DopiszRzeczownik("okno", 3, 2, 1, 103);
    sen = DopiszRzeczownik("sen", 3, 1, 1, 8);
    bezform = DopiszRzeczownik("xyz", 3, 1, 1, 0);  // a pattern with no forms
    roze = DopiszRzeczownik("róże", 6, 3, 0, 152);
    ludzie = DopiszRzeczownik("ludzie", 6, 1, 0, 50);
    // After a verb come the case it governs, PrzyimekZaimek and its class. These three cover the
    // accusative, the genitive and, with 0, a verb without an object.
    czytam = DopiszCzasownik("czytam", 4, 0, 4);
    szukam = DopiszCzasownik("szukam", 2, 0, 4);
    spie = DopiszCzasownik("śpię", 0, 0, 7);
    czarny = DopiszPrzymiotnik("czarny", 1);
    // Type 11 marks a possessive. It may stand before a noun ("moja róża"), but it is drawn again
    // where an adjective stands alone or in a predicate.
    moj = DopiszPrzymiotnik("mój", 11);
    zloty = DopiszPrzymiotnik("złoty", 1);
    cicho = DopiszPrzyslowek("cicho");
    // The sizes are read after the last word is added, because a script must name the exact bound
    // of each draw. A test that adds words of its own has to read them again.
    N = IleRzeczownikow;
    V = IleCzasownikow;
    A = IlePrzymiotnikow;
    P = IlePrzyslowkow;
  }
  void TearDown() override { ZerujSlownik(); }

  uint32_t kot, dom, roza, okno, sen, bezform, roze, ludzie;
  uint32_t czytam, szukam, spie;
  uint32_t czarny, moj, zloty;
  uint32_t cicho;
  uint32_t N, V, A, P;
  TKompozytor k;
};

// The generator is std::mt19937 and a number below n is the top 32 bits of
// output * n, one output per draw whatever n: the figures are those of the
// standard sequence for seed 5489 (3499211612, 581869302, 3890346734, ...).
// A copy of the draws goes on with the same sequence, and so does a composer
// made from them.
// A word and its space land after what the text holds, whatever the word's
// length, a full 32 bytes included.
TEST(DopiszSlowo, AppendsTheWordAndOneSpace) {
  const std::string pelne(CStr::Pojemnosc, 'w');
  // An empty word still leaves its space, so "ab " becomes "ab  ". The 32-byte word fills the CStr
  // completely and must arrive uncut.
  for (const std::string_view slowo : {std::string_view(), std::string_view("kot"), std::string_view(pelne)}) {
    std::string s = "ab ";
    DopiszSlowo(s, CStr(slowo));
    EXPECT_EQ(s, "ab " + std::string(slowo) + " ");
  }
}

// With the first output, 3499211612 * 100 / 2^32 is about 81.47, hence 81. Bounds 0 and 1 can only
// give 0 but still use up an output each: the next bound of 100 gets 83 from the fourth number of
// the sequence.
TEST(Losowanie, EveryDrawTakesOneOutputOfTheSeededSequence) {
  struct {
    uint32_t n;
    uint32_t wynik;
  } const losy[] = {
      // clang-format off
      {100, 81}, {0, 0}, {1, 0}, {100, 83}, {15, 1}, {65535, 63494}, {2, 1},
      {4294967295u, 949333984}, {1, 0}, {100, 30},
      // clang-format on
  };
  TLosowanie losowanie(5489);
  for (const auto& l : losy) EXPECT_EQ(losowanie.Ponizej(l.n), l.wynik) << "bound " << l.n;

  TKompozytor k(TLosowanie(5489));
  // Losuj(n) is true when the number drawn is 0. Here 81 is drawn, so the answer is false, while
  // bounds 0 and 1 make it true every time.
  EXPECT_FALSE(k.Losuj(100));  // 81
  EXPECT_TRUE(k.Losuj(0));
  EXPECT_TRUE(k.Losuj(1));
  // The copy is taken after three draws, so it and the original both give 83 next. Neither moves
  // the other's sequence on.
  TKompozytor dalej(k.Losowanie);
  EXPECT_EQ(dalej.LosowaPonizej(100), 83u);
  EXPECT_EQ(k.LosowaPonizej(100), 83u);
  EXPECT_FALSE(k.Losuj(15));  // 1

  TKompozytor domyslny;
  // Seeding again after ten draws returns to the start, where a default composer begins too.
  losowanie.Zasiej(5489);
  EXPECT_EQ(domyslny.LosowaPonizej(100), losowanie.Ponizej(100));
}

// A first draw of 0 means no adverbial. Otherwise a second non-zero draw asks for an adverb, whose
// index is returned; -1 stands both for no adverbial and for a prepositional phrase.
TEST_F(Frazy, OkolicznikNoneAdverbOrPhrase) {
  struct {
    const char* opis;
    std::vector<TLos> losy;
    int32_t wynik;
    const char* tekst;
  } const przypadki[] = {
      {"none", {{3, 0}}, -1, ""},
      {"nigdy", {{3, 1}, {3, 1}, {4, kNigdy}}, 0, "nigdy "},
      {"dictionary adverb", {{3, 2}, {3, 2}, {4, 3}}, 3, "cicho "},
  };
  // The fixture's words are replaced here, so the bound for adverbs is 4: "nigdy" at 0, then
  // "wolno", the empty word at 2 and "cicho" at 3.
  ZerujSlownik();
  DopiszPrzyslowek("wolno");
  DopiszPrzyslowek("");
  DopiszPrzyslowek("cicho");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SkryptLosowania skrypt(k, p.losy);
    std::string adv;
    EXPECT_EQ(PiszOkolicznik(k, adv), p.wynik);
    EXPECT_EQ(Utf8(adv), p.tekst);
  }
  // An adverb with an empty word writes nothing, not even its space.
  SkryptLosowania skrypt(k, {{3, 1}, {3, 1}, {4, 2}});
  std::string adv;
  EXPECT_EQ(PiszOkolicznik(k, adv), 2);
  EXPECT_EQ(adv, "");
}

TEST_F(Frazy, OkolicznikPrepositionalPhrases) {
  // After the two Losuj(3), r picks the preposition and the case; the noun is
  // drawn anew while it is "on", and Losuj(8) = 0 leaves out the adjective.
  // The first six take the locative, the rest the instrumental.
  struct {
    uint32_t r;
    const char* tekst;
  } const przypadki[] = {
      // clang-format off
      {0, "na kocie "}, {1, "na kocie "}, {2, "w kocie "},
      {3, "w kocie "},  {4, "po kocie "}, {5, "po kocie "},
      {6, "przed kotem "}, {7, "przed kotem "},
      // clang-format on
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.r);
    SkryptLosowania skrypt(k, {{3, 1}, {3, 0}, {9, p.r}, {N, kOn}, {N, kot}, {8, 0}});
    std::string adv;
    EXPECT_EQ(PiszOkolicznik(k, adv), -1);
    EXPECT_EQ(Utf8(adv), p.tekst);
  }
}

// A draw of 8 out of 9 selects "między", which joins two phrases with "a". In the first, 1 of 8
// keeps the attribute, 1 of 4 goes on to an adjective and the last 1 of 8 declines a comparison;
// in the second, 0 of 8 drops the attribute.
TEST_F(Frazy, OkolicznikMiedzyBuildsTwoPhrasesFromOneDraw) {
  // The second phrase draws its noun (maybe the same one) but no new r.
  // clang-format off
  SkryptLosowania skrypt(k, {{3, 1}, {3, 0}, {9, 8},
                          {N, kot}, {8, 1}, {4, 1}, {A, czarny}, {8, 1},  // czarnym kotem
                          {N, kot}, {8, 0}});                              // kotem
  // clang-format on
  std::string adv;
  EXPECT_EQ(PiszOkolicznik(k, adv), -1);
  EXPECT_EQ(Utf8(adv), "między czarnym kotem a kotem ");
}

// The first word of the finished phrase decides between "w" and "we" or "przed" and "przede", so
// the preposition can be settled only once the phrase is known. "domu" alone would take "w", but
// with an adjective in front it becomes "we wspaniałym domu". "po", "na" and "między" stay the
// same.
TEST_F(Frazy, OkolicznikPrepositionTakesItsFormFromThePhrase) {
  const uint16_t wrzos = DopiszRzeczownik("wrzos", 3, 1, 1, 9);
  const uint16_t flota = DopiszRzeczownik("flota", 3, 3, 1, 204);
  const uint16_t woda = DopiszRzeczownik("woda", 3, 3, 1, 204);
  const uint16_t wspanialy = DopiszPrzymiotnik("wspaniały", 1);
  // Four words were added to the fixture's dictionary, so its N and A no longer give the bounds of
  // these draws.
  const uint32_t n = IleRzeczownikow, a = IlePrzymiotnikow;
  struct {
    uint32_t r;
    std::vector<TLos> fraza;  // the draws of the noun phrase
    const char* tekst;
  } const przypadki[] = {
      {6, {{n, kJa}, {8, 0}}, "przede mną "},
      {7, {{n, kNiepisaneJa}, {8, 0}}, "przede mną "},
      {6, {{n, kot}, {8, 0}}, "przed kotem "},
      {2, {{n, kJa}, {8, 0}}, "we mnie "},
      {3, {{n, wrzos}, {8, 0}}, "we wrzosie "},
      {2, {{n, flota}, {8, 0}}, "we flocie "},
      {2, {{n, dom}, {8, 1}, {4, 1}, {a, wspanialy}, {8, 1}}, "we wspaniałym domu "},
      {2, {{n, woda}, {8, 0}}, "w wodzie "},
      {4, {{n, wrzos}, {8, 0}}, "po wrzosie "},
      {0, {{n, kJa}, {8, 0}}, "na mnie "},
      {8, {{n, kJa}, {8, 0}, {n, kJa}, {8, 0}}, "między mną a mną "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    std::vector<TLos> losy = {{3, 1}, {3, 0}, {9, p.r}};
    losy.insert(losy.end(), p.fraza.begin(), p.fraza.end());
    SkryptLosowania skrypt(k, losy);
    // Text already in the string must stay in front, so the preposition has to be fitted to the
    // phrase and not to the start of the string.
    std::string adv = "x ";
    EXPECT_EQ(PiszOkolicznik(k, adv), -1);
    EXPECT_EQ(Utf8(adv), std::string("x ") + p.tekst);
  }
}

// A first draw of 0 out of 15 tries an adjective alone, and any other number takes a noun. A
// refused subject starts the whole choice again, the draw of 15 included. TylkoSlownikowe also
// refuses an adjective alone, after the draw of 5 but before an adjective is drawn. An unwritten
// subject adds no text, yet its index is returned for the verb to agree with.
TEST_F(Frazy, PodmiotPlainNounAndOptions) {
  struct {
    const char* opis;
    uint8_t opcje;
    std::vector<TLos> losy;
    int32_t wynik;
    const char* tekst;
  } const przypadki[] = {
      {"plain noun", 0, {{15, 1}, {N, kot}}, static_cast<int32_t>(kot), "kot"},
      {"unwritten subject", 0, {{15, 1}, {N, kNiepisaneJa}}, kNiepisaneJa, ""},
      {"dictionary only rejects built-in",
       TylkoSlownikowe,
       {{15, 1}, {N, kKtos}, {15, 0}, {5, 0}, {15, 1}, {N, roza}},
       static_cast<int32_t>(roza),
       "róża"},
      {"written only rejects the unwritten subjects",
       TylkoZapisane,
       {{15, 1}, {N, kNiepisaneMy}, {15, 1}, {N, kNiepisaneJa}, {15, 1}, {N, kNiepisaneTy}, {15, 1}, {N, kNikt}},
       kNikt,
       "nikt"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SkryptLosowania skrypt(k, p.losy);
    std::string s = "x";
    EXPECT_EQ(PiszPodmiot(k, s, p.opcje), p.wynik);
    EXPECT_EQ(Utf8(s), std::string("x") + p.tekst);
  }
}

// The draw of 5 picks the person the adjective stands for: 0 and 1 give "on", 2 gives "ona", 3 and
// 4 give "oni". The index of that pronoun is returned although the pronoun is not written, so the
// verb can still agree with the subject.
TEST_F(Frazy, PodmiotAdjectiveAlone) {
  struct {
    const char* opis;
    std::vector<TLos> losy;
    int32_t wynik;
    const char* tekst;
  } const przypadki[] = {
      {"on", {{15, 0}, {5, 1}, {A, czarny}}, 5, "czarny"},
      {"ona", {{15, 0}, {5, 2}, {A, zloty}}, 6, "złota"},
      {"oni", {{15, 0}, {5, 4}, {A, czarny}}, 9, "czarni"},
      {"possessive type is skipped", {{15, 0}, {5, 2}, {A, moj}, {A, moj}, {A, czarny}}, 6, "czarna"},
      {"pełn takes a genitive", {{15, 0}, {5, 3}, {A, kPelny}, {N, kot}}, 9, "pełni kota"},
      {"pełn may take any noun", {{15, 0}, {5, 0}, {A, kPelny}, {N, kOn}}, 5, "pełny jego"},
      {"an empty genitive keeps its space", {{15, 0}, {5, 2}, {A, kPelny}, {N, bezform}}, 6, "pełna "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SkryptLosowania skrypt(k, p.losy);
    std::string s;
    EXPECT_EQ(PiszPodmiot(k, s, 0), p.wynik);
    EXPECT_EQ(Utf8(s), p.tekst);
  }
}

TEST_F(Frazy, PodmiotWithNoAdjectivesDrawsNoAdjectiveAlone) {
  // Only the count is set to 0 while the entries stay in place. With no adjective to choose, the
  // draw of 15 is skipped too and the script begins with the noun.
  IlePrzymiotnikow = 0;
  SkryptLosowania skrypt(k, {{N, kot}});
  std::string s;
  EXPECT_EQ(PiszPodmiot(k, s, 0), static_cast<int32_t>(kot));
  EXPECT_EQ(s, "kot");
  IlePrzymiotnikow = A;
}

// With just the eleven built-in nouns no subject could satisfy TylkoSlownikowe, so the option is
// ignored; a search that insisted on it would never end. One script serves both calls, and the
// second also lets an adjective stand alone.
TEST_F(Frazy, PodmiotOnlyBuiltInNounsAcceptsThemAll) {
  ZerujSlownik();
  SkryptLosowania skrypt(k, {{15, 1}, {11, kKtos}, {15, 0}, {5, 2}, {1, kPelny}, {11, kJa}});
  std::string s;
  EXPECT_EQ(PiszPodmiot(k, s, TylkoSlownikowe), static_cast<int32_t>(kKtos));
  EXPECT_EQ(Utf8(s), "ktoś");
  s.clear();
  EXPECT_EQ(PiszPodmiot(k, s, TylkoSlownikowe), static_cast<int32_t>(kOna));
  EXPECT_EQ(Utf8(s), "pełna mnie");
}

// The twelfth noun is enough to bring the option back into force. "ktoś" and the adjective alone
// are refused, and the search goes on until it draws the one dictionary noun.
TEST_F(Frazy, PodmiotOneDictionaryNounIsEnoughToRejectBuiltIns) {
  ZerujSlownik();
  const uint16_t jedyny = DopiszRzeczownik("kot", 3, 1, 0, 7);
  SkryptLosowania skrypt(k, {{15, 1}, {12, kKtos}, {15, 0}, {5, 0}, {15, 1}, {12, jedyny}});
  std::string s;
  EXPECT_EQ(PiszPodmiot(k, s, TylkoSlownikowe), jedyny);
  EXPECT_EQ(s, "kot");
}

// Cases up to 100 are attributive, and a built-in pronoun takes no attribute. From 101 the
// adjective is predicative, and there these same nouns do accept one.
TEST_F(Frazy, PrzydawkaSkipsBuiltInNounsWithoutDrawing) {
  SkryptLosowania skrypt(k);  // no draw allowed
  for (uint16_t rz = 0; rz <= 10; ++rz)
    for (uint8_t przypadek = 0; przypadek <= 100; ++przypadek) {
      std::string s;
      PiszPrzydawke(k, rz, przypadek, s);
      EXPECT_EQ(s, "");
    }
}

// A draw of 0 out of 4 leaves the attribute out. After the adjective, 0 out of 8 adds a
// comparison, which 0 out of 3 opens with "niczym" and any other number with "jak". The noun
// compared keeps the nominative whatever the case of the adjective, and it must be a written one,
// so the unwritten "ja" is drawn again.
TEST_F(Frazy, PrzydawkaAttributive) {
  struct {
    const char* opis;
    uint32_t rz;
    uint8_t przypadek;
    std::vector<TLos> losy;
    const char* tekst;
  } const przypadki[] = {
      {"left out", kot, 1, {{4, 0}}, ""},
      {"animate accusative", kot, 4, {{4, 1}, {A, czarny}, {8, 1}}, "czarnego "},
      {"inanimate accusative", dom, 4, {{4, 1}, {A, czarny}, {8, 1}}, "czarny "},
      {"feminine genitive", roza, 2, {{4, 3}, {A, zloty}, {8, 7}}, "złotej "},
      {"possessive is allowed", roza, 1, {{4, 3}, {A, moj}, {8, 7}}, "moja "},
      {"pełn with a genitive, drawn again while it is the noun itself",
       kot,
       1,
       {{4, 1}, {A, kPelny}, {N, kot}, {N, kot}, {N, dom}, {8, 1}},
       "pełny domu "},
      {"an empty genitive keeps its space", kot, 1, {{4, 1}, {A, kPelny}, {N, bezform}, {8, 1}}, "pełny  "},
      {"comparison stays nominative",
       kot,
       2,
       {{4, 1}, {A, czarny}, {8, 0}, {3, 1}, {15, 1}, {N, roza}},
       "czarnego jak róża "},
      {"comparison with niczym",
       dom,
       6,
       {{4, 1}, {A, zloty}, {8, 0}, {3, 0}, {15, 1}, {N, kNiepisaneJa}, {15, 1}, {N, kJa}},
       "złotym niczym ja "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SkryptLosowania skrypt(k, p.losy);
    std::string s;
    PiszPrzydawke(k, static_cast<uint16_t>(p.rz), p.przypadek, s);
    EXPECT_EQ(Utf8(s), p.tekst);
  }
  // A noun of gender 0 has no adjective form; the genitive after "pełn" and
  // the comparison are written all the same.
  const uint16_t bezrodzaju = DopiszRzeczownik("coś", 3, 0, 1, 3);
  // clang-format off
  SkryptLosowania skrypt(k, {{4, 1}, {A, kPelny}, {IleRzeczownikow, kot}, {8, 0},
                          {3, 1}, {15, 1}, {IleRzeczownikow, dom}});
  // clang-format on
  std::string s;
  PiszPrzydawke(k, bezrodzaju, 1, s);
  EXPECT_EQ(Utf8(s), "kota jak dom ");
}

// The value 101 means predicative, case 1. The adjective is drawn first, then the gender if the
// subject has none, and only then the genitive after "pełn". In the last row "ja" is refused as
// its own genitive, so "kot" follows: "pełny kota".
TEST_F(Frazy, PrzydawkaPredicative) {
  struct {
    const char* opis;
    uint32_t rz;
    std::vector<TLos> losy;
    const char* tekst;
  } const przypadki[] = {
      // "ja" and "my" have no gender: Losuj(3) picks feminine, else masculine.
      {"ja, masculine", kJa, {{A, czarny}, {3, 1}, {8, 1}}, "czarny "},
      {"ja, feminine", kJa, {{A, czarny}, {3, 0}, {8, 1}}, "czarna "},
      {"my, masculine", kMy, {{A, czarny}, {3, 2}, {8, 1}}, "czarni "},
      {"my, feminine", kMy, {{A, czarny}, {3, 0}, {8, 1}}, "czarne "},
      {"wy, masculine", kWy, {{A, czarny}, {3, 1}, {8, 1}}, "czarni "},
      {"unwritten ja", kNiepisaneJa, {{A, zloty}, {3, 0}, {8, 1}}, "złota "},
      {"unwritten ty, person 2 as 3", kNiepisaneTy, {{A, czarny}, {3, 1}, {8, 1}}, "czarny "},
      {"ona: no gender draw", kOna, {{A, czarny}, {8, 1}}, "czarna "},
      {"possessive type is skipped", kot, {{A, moj}, {A, moj}, {A, czarny}, {8, 1}}, "czarny "},
      {"neuter noun", okno, {{A, czarny}, {8, 1}}, "czarne "},
      {"plural feminine", roze, {{A, zloty}, {8, 1}}, "złote "},
      {"pełn for ja", kJa, {{A, kPelny}, {3, 1}, {N, kJa}, {N, kot}, {8, 1}}, "pełny kota "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SkryptLosowania skrypt(k, p.losy);
    std::string s;
    PiszPrzydawke(k, static_cast<uint16_t>(p.rz), 101, s);
    EXPECT_EQ(Utf8(s), p.tekst);
  }
  // 100 plus any case is predicative in that case: no Losuj(4), no type 11.
  SkryptLosowania skrypt(k, {{A, moj}, {A, czarny}, {8, 1}});
  std::string s;
  PiszPrzydawke(k, static_cast<uint16_t>(kot), 104, s);
  EXPECT_EQ(Utf8(s), "czarnego ");
}

// The units of PrzyimekZaimek choose the preposition (1 "na", 2 "o", 3 "od", 4 "z") and the tens
// the verb's pronoun, so 14 is "z" together with "się". Negation turns the accusative into the
// genitive only for a verb with neither of these. The index of the noun is returned even when
// nothing is written, because the caller still has to notice "nikt".
TEST_F(Frazy, DopelnienieCasePrepositionAndNegation) {
  struct {
    const char* opis;
    TCzasownik czasownik;
    bool zaprzeczone;
    std::vector<TLos> losy;
    int32_t wynik;
    const char* tekst;
  } const przypadki[] = {
      {"no object: drawn noun returned, nothing else drawn", {"x", 0, 0, 4}, false, {{N, kNikt}}, 4, ""},
      {"accusative", {"x", 4, 0, 4}, false, {{N, dom}, {8, 0}}, 12, "dom "},
      {"negated accusative becomes genitive", {"x", 4, 0, 4}, true, {{N, dom}, {8, 0}}, 12, "domu "},
      {"negated with na keeps accusative", {"x", 4, 1, 4}, true, {{N, dom}, {8, 0}}, 12, "na dom "},
      {"negated with się keeps accusative", {"x", 4, 10, 4}, true, {{N, dom}, {8, 0}}, 12, "dom "},
      {"negated genitive stays", {"x", 2, 0, 4}, true, {{N, roza}, {8, 0}}, 13, "róży "},
      {"avoided noun is drawn again", {"x", 2, 0, 4}, false, {{N, kot}, {N, kot}, {N, roza}, {8, 0}}, 13, "róży "},
      {"built-in object takes no adjective but still draws Losuj(8)",
       {"x", 2, 3, 4},
       false,
       {{N, kJa}, {8, 1}},
       0,
       "ode mnie "},
      {"ze before the adjective",
       {"x", 6, 4, 4},
       false,
       {{N, sen}, {8, 1}, {4, 1}, {A, zloty}, {8, 1}},
       15,
       "ze złotym snem "},
      {"z before a vowel", {"x", 6, 4, 4}, false, {{N, okno}, {8, 0}}, 14, "z oknem "},
      {"ze when a pronoun comes with it", {"x", 6, 14, 4}, false, {{N, sen}, {8, 0}}, 15, "ze snem "},
      {"o", {"x", 5, 2, 4}, false, {{N, dom}, {8, 0}}, 12, "o domu "},
      {"no form, no phrase", {"x", 4, 0, 4}, false, {{N, bezform}}, 16, ""},
      // Third-person pronouns: the bare form, or the n-form after a preposition.
      {"pronoun without a preposition", {"x", 4, 0, 4}, false, {{N, kOna}, {8, 0}}, kOna, "ją "},
      {"pronoun after a preposition", {"x", 4, 1, 4}, false, {{N, kOna}, {8, 0}}, kOna, "na nią "},
      {"pronoun in the genitive of negation", {"x", 4, 0, 4}, true, {{N, kOn}, {8, 0}}, kOn, "jego "},
      {"pronoun after a verb's pronoun", {"x", 3, 20, 4}, false, {{N, kOn}, {8, 0}}, kOn, "jemu "},
      {"pronoun after z", {"x", 2, 4, 4}, false, {{N, kOni}, {8, 1}}, kOni, "z nich "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The verb is added to the store directly, and the count, kept apart from the vector, has to
    // be raised with it. The old count is then the index of the new verb.
    Czasowniki.push_back(p.czasownik);
    const uint16_t v = IleCzasownikow++;
    {
      SkryptLosowania skrypt(k, p.losy);
      std::string s = "x ";
      // "kot" is passed as the noun to avoid, which is why one row draws it twice before "róża" is
      // accepted.
      EXPECT_EQ(PiszDopelnienie(k, static_cast<uint16_t>(kot), v, p.zaprzeczone, s), p.wynik);
      EXPECT_EQ(Utf8(s), std::string("x ") + p.tekst);
    }
    // The script's block has ended before the verb is removed. Taking it out of both the vector
    // and the count keeps the bounds of the next row unchanged.
    Czasowniki.pop_back();
    --IleCzasownikow;
  }
}

// When the noun to avoid is the only one, drawing again could never bring another, so it has to be
// accepted after a single draw.
TEST_F(Frazy, DopelnienieOfOneNounStoreAcceptsTheAvoidedNoun) {
  ZerujSlownik();
  Rzeczowniki.resize(1);
  IleRzeczownikow = 1;
  SkryptLosowania skrypt(k, {{1, 0}});
  std::string s;
  EXPECT_EQ(PiszDopelnienie(k, 0, 0, false, s), 0);
  // The store was cut down to one noun, so it is emptied and set up again before the test ends;
  // the tests after this one count on the usual built-in words.
  Rzeczowniki.clear();
  IleRzeczownikow = 0;
  ZerujSlownik();
  WpiszWbudowane();
}

TEST_F(Frazy, OrzeczenieWithBuiltInWordsOnly) {
  ZerujSlownik();
  // No adverb; verb 0 has no form, so "jestem" follows; its object draw
  // finds Rekcja 0; a predicative "pełn" with a genitive; the adverbial
  // (empty) goes after.
  // clang-format off
  SkryptLosowania skrypt(k, {{3, 0}, {2, kRoboczy}, {2, kJestem}, {11, kOn},
                          {1, kPelny}, {3, 0}, {11, kJa}, {11, kMy}, {8, 1}, {3, 1}});
  // clang-format on
  std::string linia = "ja ";
  // The line is added to, but the object is replaced: "ja " stays in front while "old" has to
  // disappear even though this verb has no object to write.
  std::string dopelnienie = "old";
  PiszOrzeczenie(k, kJa, linia, dopelnienie);
  EXPECT_EQ(Utf8(linia), "ja jestem pełna nas ");
  EXPECT_EQ(dopelnienie, "");
}

// The adverbial is drawn first, then the verb and the object, and last a draw of 3 that puts the
// adverbial before the verb on 0 and after it otherwise. Negation may come from the subject, from
// the adverb, from an adverbial phrase or from the object, and any number of these gives one
// "nie". It also governs the object's case: with "nigdy", "dom" becomes "domu".
TEST_F(Frazy, OrzeczenieNegationIsWrittenOnce) {
  struct {
    const char* opis;
    uint32_t podmiot;
    std::vector<TLos> losy;
    const char* linia;
    const char* dopelnienie;
  } const przypadki[] = {
      {"nikt", kNikt, {{3, 0}, {V, szukam}, {N, kot}, {8, 0}, {3, 1}}, "nie szuka ", "kota "},
      {"nigdy", kot, {{3, 1}, {3, 1}, {P, kNigdy}, {V, czytam}, {N, dom}, {8, 0}, {3, 0}}, "nigdy nie czyta ", "domu "},
      {"object nikt", kot, {{3, 0}, {V, czytam}, {N, kNikt}, {8, 0}, {3, 1}}, "nie czyta ", "nikogo "},
      {"object nikt of a verb without object", kot, {{3, 0}, {V, spie}, {N, kNikt}, {3, 1}}, "nie śpi ", ""},
      {"nikt and nigdy", kNikt, {{3, 1}, {3, 1}, {P, kNigdy}, {V, spie}, {N, dom}, {3, 1}}, "nie śpi nigdy ", ""},
      {"nikt is never its own object",
       kNikt,
       {{3, 0}, {V, czytam}, {N, kNikt}, {N, kNikt}, {N, kot}, {8, 0}, {3, 1}},
       "nie czyta ",
       "kota "},
      {"nigdy and object nikt",
       dom,
       {{3, 2}, {3, 2}, {P, kNigdy}, {V, czytam}, {N, kNikt}, {8, 0}, {3, 0}},
       "nigdy nie czyta ",
       "nikogo "},
      // "nikt" in a prepositional adverbial negates the verb like a "nikt"
      // subject, with the genitive of negation, and draws nothing more.
      {"nikt in an adverbial phrase",
       kot,
       {{3, 1}, {3, 0}, {9, 6}, {N, kNikt}, {8, 0}, {V, czytam}, {N, dom}, {8, 0}, {3, 1}},
       "nie czyta przed nikim ",
       "domu "},
      {"nikt after między",
       kot,
       {{3, 1}, {3, 0}, {9, 8}, {N, dom}, {8, 0}, {N, kNikt}, {8, 0}, {V, spie}, {N, dom}, {3, 0}},
       "między domem a nikim nie śpi ",
       ""},
      {"nikt in the adverbial and as the object",
       kot,
       {{3, 1}, {3, 0}, {9, 0}, {N, kNikt}, {8, 0}, {V, czytam}, {N, kNikt}, {8, 0}, {3, 1}},
       "nie czyta na nikim ",
       "nikogo "},
      {"nikt subject with nikt in the adverbial",
       kNikt,
       {{3, 1}, {3, 0}, {9, 2}, {N, kNikt}, {8, 0}, {V, spie}, {N, dom}, {3, 0}},
       "w nikim nie śpi ",
       ""},
      {"adverb after the verb", roza, {{3, 1}, {3, 1}, {P, cicho}, {V, spie}, {N, dom}, {3, 2}}, "śpi cicho ", ""},
      {"adverb before the verb", roza, {{3, 1}, {3, 1}, {P, cicho}, {V, spie}, {N, dom}, {3, 0}}, "cicho śpi ", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SkryptLosowania skrypt(k, p.losy);
    std::string linia, dopelnienie;
    PiszOrzeczenie(k, static_cast<uint16_t>(p.podmiot), linia, dopelnienie);
    EXPECT_EQ(Utf8(linia), p.linia);
    EXPECT_EQ(Utf8(dopelnienie), p.dopelnienie);
  }
}

// A short object pronoun stands by its verb: before the verb's "się", and
// before an adverbial that follows the verb. A longer object stays where the
// pattern puts it. The draws are those of any other object.
TEST_F(Frazy, OrzeczenieShortObjectPronounStandsByItsVerb) {
  // This verb governs the dative and carries "się", so a short pronoun has to go between the two:
  // "kłania ci się". It then belongs to the line and the object comes back empty.
  const uint16_t klaniam = DopiszCzasownik("kłaniam", 3, 10, 4);
  // Without "się", the pronoun moves into the line only when an adverbial follows the verb, as in
  // "chowa ją cicho". Otherwise it is returned as the object, like a noun.
  const uint16_t chowam = DopiszCzasownik("chowam", 4, 0, 4);
  const uint32_t n = IleRzeczownikow, v = IleCzasownikow, p = IlePrzyslowkow;
  struct {
    const char* opis;
    std::vector<TLos> losy;
    const char* linia;
    const char* dopelnienie;
  } const przypadki[] = {
      {"dative before się", {{3, 0}, {v, klaniam}, {n, kNiepisaneTy}, {8, 0}, {3, 1}}, "kłania ci się ", ""},
      {"dative before się and the adverbial after",
       {{3, 1}, {3, 1}, {p, cicho}, {v, klaniam}, {n, kOna}, {8, 0}, {3, 2}},
       "kłania jej się cicho ",
       ""},
      {"a noun after się stays the object", {{3, 0}, {v, klaniam}, {n, kot}, {8, 0}, {3, 1}}, "kłania się ", "kotu "},
      {"pronoun before the adverbial after the verb",
       {{3, 1}, {3, 1}, {p, cicho}, {v, chowam}, {n, kOna}, {8, 0}, {3, 2}},
       "chowa ją cicho ",
       ""},
      {"pronoun after the verb when the adverbial stands before it",
       {{3, 1}, {3, 1}, {p, cicho}, {v, chowam}, {n, kOna}, {8, 0}, {3, 0}},
       "cicho chowa ",
       "ją "},
      {"pronoun without an adverbial", {{3, 0}, {v, chowam}, {n, kOna}, {8, 0}, {3, 1}}, "chowa ", "ją "},
      {"a noun stays after the adverbial",
       {{3, 1}, {3, 1}, {p, cicho}, {v, chowam}, {n, dom}, {8, 0}, {3, 2}},
       "chowa cicho ",
       "dom "},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    SkryptLosowania skrypt(k, c.losy);
    std::string linia, dopelnienie;
    PiszOrzeczenie(k, static_cast<uint16_t>(roza), linia, dopelnienie);
    EXPECT_EQ(Utf8(linia), c.linia);
    EXPECT_EQ(Utf8(dopelnienie), c.dopelnienie);
  }
}

// The conjugator supplies the masculine forms "zapomniał" and "zapomnieli", and the predicate then
// fits the ending to the subject: "zapomniała", "zapomniało" or "zapomniały". Masculine plurals
// and "my" keep what the conjugator gave.
TEST_F(Frazy, OrzeczeniePastTenseTakesTheSubjectsGender) {
  const uint16_t zapomnialem = DopiszCzasownik("zapomniałem", 0, 0, 1);
  const uint16_t zapomnialemSie = DopiszCzasownik("zapomniałem", 0, 10, 1);
  const uint16_t bezrodzaju = DopiszRzeczownik("coś", 3, 0, 1, 3);
  // A plural without a gender takes "zapomniały", the form of the other plurals that are not
  // masculine, while its singular counterpart keeps the plain "zapomniał".
  const uint16_t bezrodzajuMn = DopiszRzeczownik("cosie", 6, 0, 1, 152);
  const uint16_t okna = DopiszRzeczownik("okna", 6, 2, 1, 250);
  // Class 3 makes "dzieli" from the stem "dziel". It ends like the plural "zapomnieli" but is a
  // singular present, so changing every "-eli" by gender would spoil it.
  const uint16_t dziele = DopiszCzasownik("dzielę", 0, 0, 3);
  const uint32_t v = IleCzasownikow, n = IleRzeczownikow;
  struct {
    uint32_t podmiot;
    uint16_t czasownik;
    const char* linia;
  } const przypadki[] = {
      {kot, zapomnialem, "zapomniał "},
      {bezrodzaju, zapomnialem, "zapomniał "},
      {okno, zapomnialem, "zapomniało "},
      {roza, zapomnialem, "zapomniała "},
      {kOna, zapomnialem, "zapomniała "},
      {ludzie, zapomnialem, "zapomnieli "},
      {kOni, zapomnialem, "zapomnieli "},
      {roze, zapomnialem, "zapomniały "},
      {okna, zapomnialem, "zapomniały "},
      {bezrodzajuMn, zapomnialem, "zapomniały "},
      {roza, zapomnialemSie, "zapomniał się "},
      {roze, zapomnialemSie, "zapomnieli się "},
      {kMy, zapomnialem, "zapomnieliśmy "},
      // A present tense in -ieli belongs to one subject and keeps its ending.
      {okno, dziele, "dzieli "},
      {roza, dziele, "dzieli "},
      {bezrodzaju, dziele, "dzieli "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(Utf8(Rzeczowniki[p.podmiot].Slowo.view()) + " " + std::to_string(p.czasownik));
    // These verbs take no object, yet a noun is still drawn, and so is the place of an adverbial
    // that was never chosen. Both draws have to be in the script.
    SkryptLosowania skrypt(k, {{3, 0}, {v, p.czasownik}, {n, dom}, {3, 1}});
    std::string linia, dopelnienie;
    PiszOrzeczenie(k, static_cast<uint16_t>(p.podmiot), linia, dopelnienie);
    EXPECT_EQ(Utf8(linia), p.linia);
  }
  // Negation stands in front and leaves the ending to the verb.
  SkryptLosowania skrypt(k, {{3, 0}, {v, zapomnialem}, {n, kNikt}, {3, 1}});
  std::string linia, dopelnienie;
  PiszOrzeczenie(k, static_cast<uint16_t>(roza), linia, dopelnienie);
  EXPECT_EQ(Utf8(linia), "nie zapomniała ");
}

// The adjective is drawn after the verb and the discarded noun but written before "cicho", which
// was drawn earlier, so the adverbial has to be held back until the predicate is complete. A
// predicative adjective skips the draw of 4.
TEST_F(Frazy, OrzeczenieJestemTakesAPredicativeAdjectiveBeforeTheAdverbial) {
  // clang-format off
  SkryptLosowania skrypt(k, {{3, 1}, {3, 1}, {P, cicho}, {V, kJestem}, {N, dom},
                          {A, czarny}, {8, 1}, {3, 1}});
  // clang-format on
  std::string linia = "x ", dopelnienie;
  PiszOrzeczenie(k, static_cast<uint16_t>(roza), linia, dopelnienie);
  EXPECT_EQ(Utf8(linia), "x jest czarna cicho ");
}

}  // namespace
