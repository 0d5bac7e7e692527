// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 on the way in and out: a dictionary written in UTF-8 gives the
// program what its Windows-1250 original gives, byte for byte, and --utf8
// writes the poem in UTF-8 with LF line ends.
#include "text/kodowanie.h"
#include "uruchom.h"

namespace {

class SlownikUtf8 : public TFolderTestu {
 protected:
  // The report and a seeded batch on standard output and into a file.
  std::vector<std::string> Wyniki() const {
    std::vector<std::string> wyniki;
    for (const TPrzebieg& p : {Uruchom({"--report", "s.slk"}), Uruchom({"--seed", "3", "s.slk", "20", "-"}),
                               Uruchom({"--seed", "3", "s.slk", "20", "w.txt"})}) {
      EXPECT_EQ(p.Kod, 0);
      wyniki.push_back(p.Wyjscie + p.Bledy);
    }
    wyniki.push_back(CzytajPlik(Plik("w.txt")));
    return wyniki;
  }
};

TEST_F(SlownikUtf8, GivesTheSameReportAndPoemAsWindows1250) {
  Kopiuj("maly.slk", "default.slk");
  const std::string cp1250 = CzytajPlik(fs::path(STROFIK_DANE) / "maly.slk");
  ZapiszPlik(Plik("s.slk"), cp1250);
  const std::vector<std::string> oczekiwane = Wyniki();
  for (const std::string& utf8 : {Cp1250NaUtf8(cp1250), "\xEF\xBB\xBF" + Cp1250NaUtf8(cp1250)}) {
    ZapiszPlik(Plik("s.slk"), utf8);
    EXPECT_EQ(Wyniki(), oczekiwane);
  }
}

TEST_F(SlownikUtf8, CharactersTheCodePageLacksCostTheirLinesAndAreTold) {
  Kopiuj("maly.slk", "default.slk");
  ZapiszPlik(Plik("s.slk"), "[Inne]\nsłońce 日本\nmorze\n[Retoryczne]\n'o ĉielo'\n// 日\n");
  const TPrzebieg p = Uruchom({"s.slk", "1", "w.txt"});
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Bledy,
            "Słownik s.slk: wczytano 1 wpis; pominięto 2 wiersze (znak spoza Windows-1250: 2, 5).\n"
            "Słownik s.slk w UTF-8 ma znaki, których nie ma w Windows-1250; zastąpiono je znakiem \"?\", "
            "razem: 4.\n");
  EXPECT_EQ(LinieCRLF(CzytajPlik(Plik("w.txt"))).size(), 6u);
}

// The poem in UTF-8 is the Windows-1250 one converted, each CR LF turned into
// LF, the signature included; standard output gets the same bytes.
TEST_F(SlownikUtf8, TheUtf8OptionWritesThePoemInUtf8WithLf) {
  Kopiuj("maly.slk", "default.slk");
  ASSERT_EQ(Uruchom({"--seed", "9", "40", "cp.txt"}).Kod, 0);
  std::string oczekiwany;
  for (const std::string& linia : LinieCRLF(CzytajPlik(Plik("cp.txt")))) oczekiwany += Cp1250NaUtf8(linia) + "\n";
  ASSERT_NE(oczekiwany.find("ś"), std::string::npos);
  ASSERT_TRUE(oczekiwany.ends_with("\n\nNapisane przez program Strofik wersja 1.25\n"));

  const TPrzebieg doPliku = Uruchom({"--seed", "9", "--utf8", "40", "u.txt"});
  EXPECT_EQ(doPliku.Kod, 0);
  EXPECT_EQ(doPliku.Bledy, "");
  EXPECT_EQ(CzytajPlik(Plik("u.txt")), oczekiwany);
  EXPECT_EQ(Uruchom({"--utf8", "--seed", "9", "40", "-"}).Wyjscie, oczekiwany);
}

}  // namespace
