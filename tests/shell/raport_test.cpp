// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/raport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "shell/sesja.h"
#include "text/kodowanie.h"

namespace {

// The dictionary lives in global stores shared by the tests in this program, so whatever one test
// loads or releases has to be undone before the next one counts lines.
class Raport : public ::testing::Test {
 protected:
  void TearDown() override {
    // Clearing comes first, then the built-in words go back in, so the next test starts from a
    // dictionary that holds only those.
    ZerujSlownik();
    WpiszWbudowane();
  }
};

TEST_F(Raport, AppendsAWholeReportEachTime) {
  TSesja sesja;
  sesja.Zaladuj(std::string(STROFIK_DANE) + "/maly.slk");
  // One line is already there, to show that the report is added after it and does not replace it.
  std::vector<std::string> linie = {"ostatni wers"};
  TestujGramatyke(sesja.NazwaSlownika(), linie);
  const std::size_t jeden = linie.size() - 1;
  // In order: file name and blank line, counts under their heading, blank line, noun heading and
  // underline, 13 nouns (11 built in, 2 from the file), blank line, verb heading and underline, 4
  // verbs (2 built in, 2 from the file). That makes 32.
  EXPECT_EQ(jeden, 2 + 7 + 1 + 2 + 13 + 1 + 2 + 4);
  TestujGramatyke(sesja.NazwaSlownika(), linie);
  ASSERT_EQ(linie.size(), 1 + 2 * jeden);
  EXPECT_EQ(linie[0], "ostatni wers");
  EXPECT_EQ(linie[1], Utf8NaCp1250("Plik słownika:  ") + STROFIK_DANE + "/maly.slk");
  EXPECT_TRUE(std::equal(linie.begin() + 1, linie.begin() + 1 + jeden, linie.begin() + 1 + jeden));
}

// A store takes 65535 entries at most. A 16-bit counter fed 70000 without a check would wrap to
// 4464, and the report would look plausible but be wrong.
TEST_F(Raport, FullStoresAreCountedWithoutWrapping) {
  std::string tekst = "[Rzeczowniki]\n";
  for (int i = 0; i < 70000; ++i) tekst += "dom 3 1 1 3\n";
  tekst += "[Czasowniki]\n";
  for (int i = 0; i < 70000; ++i) tekst += "czytam 4 0 4\n";
  WczytajTekstSlownika(tekst);
  std::vector<std::string> linie;
  TestujGramatyke("", linie);
  ASSERT_GT(linie.size(), 8u);
  // Built-in words take places in the same store: 65535 less 2 verbs leaves 65533 for the file,
  // and 65535 less 11 nouns leaves 65524.
  EXPECT_EQ(linie[6], Utf8NaCp1250("Czasowników:   65533 (z 65535)"));
  EXPECT_EQ(linie[7], Utf8NaCp1250("Rzeczowników:  65524 (z 65535)"));
  EXPECT_EQ(linie.size(), 2 + 7 + 1 + 2 + 65535 + 1 + 2 + 65535);
  EXPECT_EQ(linie.back(), Utf8NaCp1250("czytam, czytasz, czyta, czytamy, czytacie, czytają"));
}

TEST_F(Raport, ClassesFollowInTablesOfTheirOwn) {
  WczytajTekstSlownika(
      Utf8NaCp1250("[Rzeczowniki]\nkot 3 1 0 7 zwierzę\ndom 3 1 1 3\n"
                   "[Czasowniki]\nczytam 4 0 4 osoba : rzecz,dźwięk\nśpię 0 0 7 osoba\nszukam 2 0 4 : *\n"
                   "[Przymiotniki]\nsmutny 1 osoba,czas samodzielny\nsosnowy 1 rzecz\nmały 1 samodzielny\n"
                   "dobry 1\n"));
  std::vector<std::string> linie;
  TestujGramatyke("", linie);
  // The first two verb rows are built in, one of them with empty forms. Entries without a class
  // are listed as "brak" once the table is there.
  const std::vector<std::string> kKoniec = {
      "kot, kota, kotu, kota, kocie, kotem",
      "dom, domu, domowi, dom, domu, domem",
      "",
      "Test odmiany czasowników:",
      "-------------------------",
      ", , , , , ",
      "jestem, jesteś, jest, jesteśmy, jesteście, są",
      "czytam, czytasz, czyta, czytamy, czytacie, czytają",
      "śpię, śpisz, śpi, śpimy, śpicie, śpią",
      "szukam, szukasz, szuka, szukamy, szukacie, szukają",
      "",
      "Klasy rzeczowników:",
      "-------------------",
      "kot: zwierzę",
      "dom: brak",
      "",
      "Klasy czasowników:",
      "------------------",
      "czytam: osoba; dopełnienie: rzecz, dźwięk",
      "śpię: osoba",
      "szukam: *; dopełnienie: *",
      "",
      "Klasy przymiotników:",
      "--------------------",
      "smutny: osoba, czas; samodzielny",
      "sosnowy: rzecz",
      "mały: samodzielny",
      "dobry: brak",
  };
  ASSERT_GT(linie.size(), kKoniec.size());
  // Only the tail is compared, because built-in nouns come before "kot". The size check above
  // keeps this range inside the vector.
  std::vector<std::string> koniec(linie.end() - static_cast<long>(kKoniec.size()), linie.end());
  for (std::string& l : koniec) l = Cp1250NaUtf8(l);
  EXPECT_EQ(koniec, kKoniec);
  // Pronouns are persons, but the report shows only what the file says.
  EXPECT_EQ(std::count(linie.begin(), linie.end(), Utf8NaCp1250("ja: osoba")), 0);
}

// The totals in brackets still count the built-in words after the release, so they cannot serve as
// bounds for reading the tables; both tables must come out as bare headings.
TEST_F(Raport, AfterTheStoresAreReleasedOnlyTheirTablesAreEmpty) {
  ZwolnijSlownik();
  std::vector<std::string> linie;
  TestujGramatyke("", linie);
  const std::vector<std::string> kOczekiwane = {
      Utf8NaCp1250("Plik słownika:  "),
      "",
      Utf8NaCp1250("Liczba wpisów ze słownika (w nawiasie: razem ze słowami wbudowanymi w program):"),
      "Retorycznych:  0 (z 0)",
      Utf8NaCp1250("Przysłówków:   0 (z 1)"),
      Utf8NaCp1250("Innych słów:   0 (z 0)"),
      Utf8NaCp1250("Czasowników:   0 (z 2)"),
      Utf8NaCp1250("Rzeczowników:  0 (z 11)"),
      Utf8NaCp1250("Przymiotników: 0 (z 1)"),
      "",
      Utf8NaCp1250("Test odmiany rzeczowników:"),
      "--------------------------",
      "",
      Utf8NaCp1250("Test odmiany czasowników:"),
      "-------------------------",
  };
  EXPECT_EQ(linie, kOczekiwane);
}

}  // namespace
