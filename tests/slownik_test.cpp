// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/slownik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loading/Wczytywanie.h"
#include "text/kodowanie.h"

namespace {

// Stores written as compact UTF-8 text, one entry per element, attributes in
// field order after the word.
std::vector<std::string> Opis(const std::vector<TRzeczownik>& m) {
  std::vector<std::string> w;
  for (const TRzeczownik& r : m)
    w.push_back(Cp1250NaUtf8(r.Slowo.view()) + " " + std::to_string(r.Osoba) + " " + std::to_string(r.Rodzaj) + " " +
                std::to_string(r.Zywotnosc) + " " + std::to_string(r.Deklinacja));
  return w;
}
// The attributes come out in the order a dictionary line gives them, so an entry loaded from "d 1
// 2 3" would read back as the same text. A field left out here, such as Wypisane, takes no part in
// any comparison of descriptions.
std::vector<std::string> Opis(const std::vector<TCzasownik>& m) {
  std::vector<std::string> w;
  for (const TCzasownik& c : m)
    w.push_back(Cp1250NaUtf8(c.Slowo.view()) + " " + std::to_string(c.Rekcja) + " " + std::to_string(c.PrzyimekZaimek) +
                " " + std::to_string(c.Koniugacja));
  return w;
}
std::vector<std::string> Opis(const std::vector<TPrzymiotnik>& m) {
  std::vector<std::string> w;
  for (const TPrzymiotnik& p : m) w.push_back(Cp1250NaUtf8(p.Slowo.view()) + " " + std::to_string(p.Odmiana));
  return w;
}
std::vector<std::string> Opis(const std::vector<CStr>& m) {
  std::vector<std::string> w;
  for (const CStr& s : m) w.push_back(Cp1250NaUtf8(s.view()));
  return w;
}

// Three of the eleven entries have an empty word, so their descriptions begin with the space that
// follows it: " 4 0 0 1" is person 4 with no text. The vectors are compared whole, so the order of
// the entries counts as much as their values.
const std::vector<std::string> kRzeczownikiWbudowane = {
    // clang-format off
    "ja 1 0 0 1",   "my 4 0 0 1", "wy 5 0 0 1", "ktoś 3 1 0 2", "nikt 3 1 0 2", "on 3 1 0 1",
    "ona 3 3 0 1",  " 4 0 0 1",   " 1 0 0 1",   "oni 6 1 0 1",  " 2 0 0 1",
    // clang-format on
};
const std::vector<std::string> kCzasownikiWbudowane = {" 0 0 1", "jestem 0 0 1"};
const std::vector<std::string> kPrzymiotnikiWbudowane = {"pełn 1"};
const std::vector<std::string> kPrzyslowkiWbudowane = {"nigdy"};

// The lexicon holds exactly the built-in words, counters matching.
void SprawdzSameWbudowane() {
  // The counters are variables apart from the stores and can disagree with them, as
  // ResetAndRelease shows after a release, so both are checked. Comparing whole vectors also
  // catches an entry left over past the counter.
  EXPECT_EQ(IleRetorycznych, 0);
  EXPECT_EQ(IlePrzyslowkow, 1);
  EXPECT_EQ(IleInnych, 0);
  EXPECT_EQ(IleCzasownikow, 2);
  EXPECT_EQ(IleRzeczownikow, 11);
  EXPECT_EQ(IlePrzymiotnikow, 1);
  EXPECT_EQ(Opis(Rzeczowniki), kRzeczownikiWbudowane);
  EXPECT_EQ(Opis(Czasowniki), kCzasownikiWbudowane);
  EXPECT_EQ(Opis(Przymiotniki), kPrzymiotnikiWbudowane);
  EXPECT_EQ(Opis(Przyslowki), kPrzyslowkiWbudowane);
  EXPECT_TRUE(Retoryczne.empty());
  EXPECT_TRUE(Inne.empty());
}

// The letter repeats after 26 entries and the pattern after 5. Entry 0 is "kota 3 1 0 3"; entry 26
// is "kota" again but with pattern 3 + 26 % 5 = 4; entry 39 has the letter 'a' + 13 and pattern 3
// + 4, which gives "kotn 3 1 0 7". The text is plain ASCII, so it needs no conversion to
// Windows-1250.
std::string CzterdziesciRzeczownikow() {
  std::string tekst = "[Rzeczowniki]\n";
  for (int i = 0; i < 40; ++i)
    tekst += "kot" + std::string(1, static_cast<char>('a' + i % 26)) + " 3 1 0 " + std::to_string(3 + i % 5) + "\n";
  return tekst;
}

// Listed first: ctest runs every test in a process of its own, and so does a
// plain run of this program up to here.
TEST(Slownik, AtStartUpHoldsTheBuiltInWordsAlone) { SprawdzSameWbudowane(); }

TEST(Slownik, DictionaryEntriesFollowTheBuiltInOnes) {
  WczytajTekstSlownika(CzterdziesciRzeczownikow());
  EXPECT_EQ(IleRzeczownikow, 51);
  // Eleven built-in nouns and forty loaded ones make 51. This must be an ASSERT, since places 11
  // and 50 are read below and would lie outside a shorter vector.
  ASSERT_EQ(Rzeczowniki.size(), 51u);
  const std::vector<std::string> opis = Opis(Rzeczowniki);
  EXPECT_EQ(std::vector<std::string>(opis.begin(), opis.begin() + 11), kRzeczownikiWbudowane);
  EXPECT_EQ(opis[11], "kota 3 1 0 3");
  EXPECT_EQ(opis[50], "kotn 3 1 0 7");
}

TEST(Slownik, LaterLoadKeepsNothingOfAnEarlierOne) {
  WczytajTekstSlownika(CzterdziesciRzeczownikow() + Utf8NaCp1250("[Inne]\na\n[Retoryczne]\nb\n[Przysłówki]\nc\n"
                                                                 "[Czasowniki]\nd 1 2 3\n[Przymiotniki]\ne 2\n"));
  // Shows that the first load did fill the stores; otherwise the check after the second would
  // prove nothing. The second text has no section header, so it adds no entry, yet it must still
  // clear what was there.
  ASSERT_EQ(IleInnych, 1);
  WczytajTekstSlownika("bez sekcji\nani jednej\n");
  SprawdzSameWbudowane();
}

TEST(Slownik, ResetAndRelease) {
  WczytajTekstSlownika(CzterdziesciRzeczownikow() + "[Inne]\na\n");
  ZerujSlownik();
  SprawdzSameWbudowane();

  ZwolnijSlownik();
  EXPECT_TRUE(Rzeczowniki.empty() && Czasowniki.empty() && Przymiotniki.empty() && Przyslowki.empty() &&
              Retoryczne.empty() && Inne.empty());
  // An emptied vector may keep its memory; a capacity of zero shows that the release gave it back.
  EXPECT_EQ(Rzeczowniki.capacity(), 0u);
  EXPECT_EQ(IleRzeczownikow, 11);  // the counters stay as they were

  // Start-up again: zero-filled places, then the built-in words.
  ZerujSlownik();
  // After a release there are no built-in words left to keep, so ZerujSlownik makes blank places
  // only, and WpiszWbudowane must follow it. Straight after a load, as above, ZerujSlownik alone
  // was enough.
  EXPECT_EQ(Opis(Rzeczowniki)[0], " 0 0 0 0");
  WpiszWbudowane();
  SprawdzSameWbudowane();
}

// The limit is checked on three paths: a CStr built directly, a noun with attributes after its
// word, and a quoted entry of a list section. The attributes must still be found after all 40
// letters.
TEST(Slownik, LongWordKeepsItsFirst32Bytes) {
  const std::string slowo40(40, 'w');
  const CStr s(slowo40);
  EXPECT_EQ(s.view(), slowo40.substr(0, 32));

  WczytajTekstSlownika("[Rzeczowniki]\n" + slowo40 + " 3 1 0 3\n[Inne]\n'" + slowo40 + "'\n");
  EXPECT_EQ(Rzeczowniki.back().Slowo.view(), slowo40.substr(0, 32));
  EXPECT_EQ(Inne.back().view(), slowo40.substr(0, 32));
}

}  // namespace
