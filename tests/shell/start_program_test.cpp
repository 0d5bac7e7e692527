// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up without a display: the first dictionary, the interactive forms,
// the options and the dictionary report, run as a user runs them.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "uruchom.h"

namespace {

constexpr const char* kBrakDomyslnego = "Wczytywany plik słownika default.slk nie istnieje.\n";

// The report of maly.slk, line by line, after its file name.
constexpr const char* kRaportMalego =
    "\n"
    "Liczba wpisów ze słownika (w nawiasie: razem ze słowami wbudowanymi w program):\n"
    "Retorycznych:  1 (z 1)\n"
    "Przysłówków:   1 (z 2)\n"
    "Innych słów:   1 (z 1)\n"
    "Czasowników:   2 (z 4)\n"
    "Rzeczowników:  2 (z 13)\n"
    "Przymiotników: 1 (z 2)\n"
    "\n"
    "Test odmiany rzeczowników:\n"
    "--------------------------\n"
    "ja, mnie, mi, mnie, mnie, mną\n"
    "my, nas, nam, nas, nas, nami\n"
    "wy, was, wam, was, was, wami\n"
    "ktoś, kogoś, komuś, kogoś, kimś, kimś\n"
    "nikt, nikogo, nikomu, nikogo, nikim, nikim\n"
    "on, niego, jemu, niego, nim, nim\n"
    "ona, niej, niej, nią, niej, nią\n"
    ", nas, nam, nas, nas, nami\n"
    ", mnie, mi, mnie, mnie, mną\n"
    "oni, ich, im, ich, nich, nimi\n"
    ", ciebie, ci, ciebie, tobie, tobą\n"
    "dom, domu, domowi, dom, domu, domem\n"
    "kwiaty, kwiatów, kwiatom, kwiaty, kwiatach, kwiatami\n"
    "\n"
    "Test odmiany czasowników:\n"
    "-------------------------\n"
    ", , , , , \n"
    "jestem, jesteś, jest, jesteśmy, jesteście, są\n"
    "czytam, czytasz, czyta, czytamy, czytacie, czytają\n"
    "piszę sobie, piszesz mi, pisze mi, piszemy sobie, piszecie mi, piszą mi\n";

class Start : public TFolderTestu {
 protected:
  // The interactive forms end on the console with a pointer to --help.
  static void SprawdzKoniecBezOkna(const TPrzebieg& p, const std::string& przed) {
    EXPECT_EQ(p.Kod, 2);
    EXPECT_EQ(p.Wyjscie, "");
    ASSERT_TRUE(p.Bledy.starts_with(przed)) << p.Bledy;
    const std::string reszta = p.Bledy.substr(przed.size());
    EXPECT_NE(reszta.find("strofik --help"), std::string::npos) << reszta;
    EXPECT_EQ(reszta.find("nie istnieje"), std::string::npos) << reszta;
  }
};

TEST_F(Start, InteractiveFormsChooseTheirDictionaryAndThenNeedADisplay) {
  SprawdzKoniecBezOkna(Uruchom({}), kBrakDomyslnego);
  SprawdzKoniecBezOkna(Uruchom({"brak.slk"}), "Wczytywany plik słownika brak.slk nie istnieje.\n");
  Kopiuj("maly.slk", "default.slk");
  SprawdzKoniecBezOkna(Uruchom({}), "");
  // One argument: default.slk is not tried, even when it is there.
  SprawdzKoniecBezOkna(Uruchom({"brak.slk"}), "Wczytywany plik słownika brak.slk nie istnieje.\n");
  Kopiuj("maly.slk", "inny.slk");
  SprawdzKoniecBezOkna(Uruchom({"inny.slk"}), "");
}

// A folder where a dictionary belongs is said to be one, in every form.
TEST_F(Start, AFolderIsNoDictionary) {
  fs::create_directory(Plik("default.slk"));
  SprawdzKoniecBezOkna(Uruchom({}), "Słownik default.slk to folder, a nie plik.\n");
  Kopiuj("maly.slk", "maly.slk");
  const TPrzebieg wsad = Uruchom({"default.slk", "1", "w.txt"});
  EXPECT_EQ(wsad.Kod, 2);
  EXPECT_EQ(wsad.Bledy,
            "Słownik default.slk to folder, a nie plik.\n"
            "Program uruchomiono z nieprawidłowymi parametrami:\n"
            "default.slk - to folder, a nie plik słownika\n");
}

TEST_F(Start, ReportOfADictionaryGivesItsCountsAndEveryForm) {
  Kopiuj("maly.slk", "maly.slk");
  const TPrzebieg p = Uruchom({"--report", "maly.slk"});
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Bledy, "");
  EXPECT_EQ(p.Wyjscie, std::string("Plik słownika:  maly.slk\n") + kRaportMalego);

  // Without an argument the report is of default.slk; the name is the one
  // given, converted for the terminal.
  Kopiuj("maly.slk", "default.slk");
  EXPECT_EQ(Uruchom({"--report"}).Wyjscie, std::string("Plik słownika:  default.slk\n") + kRaportMalego);
  Kopiuj("maly.slk", "słownik.slk");
  EXPECT_EQ(Uruchom({"--report", "słownik.slk"}).Wyjscie, std::string("Plik słownika:  słownik.slk\n") + kRaportMalego);
}

// A named dictionary that cannot be loaded gives the message, exit status 1
// and no report, so a script never takes a report of the built-in words for
// the dictionary it asked about.
TEST_F(Start, ReportOfADictionaryThatCannotBeLoadedFailsWithoutAReport) {
  fs::create_directory(Plik("folder.slk"));
  Gniazdo("gniazdo.slk");
  const struct {
    const char* slownik;
    std::string bledy;
  } kPrzypadki[] = {
      {"brak.slk", "Wczytywany plik słownika brak.slk nie istnieje.\n"},
      {"folder.slk", "Słownik folder.slk to folder, a nie plik.\n"},
      {"gniazdo.slk", std::string("gniazdo.slk: ") + std::strerror(ENXIO) + "\n"},
  };
  for (const auto& c : kPrzypadki) {
    SCOPED_TRACE(c.slownik);
    const TPrzebieg p = Uruchom({"--report", c.slownik});
    EXPECT_EQ(p.Kod, 1);
    EXPECT_EQ(p.Bledy, c.bledy);
    EXPECT_EQ(p.Wyjscie, "");
  }
}

TEST_F(Start, ReportWithoutADictionaryShowsTheBuiltInWordsOnly) {
  const TPrzebieg p = Uruchom({"--report"});
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Bledy, kBrakDomyslnego);
  const std::string kOczekiwany =
      "Plik słownika:  \n"
      "\n"
      "Liczba wpisów ze słownika (w nawiasie: razem ze słowami wbudowanymi w program):\n"
      "Retorycznych:  0 (z 0)\n"
      "Przysłówków:   0 (z 1)\n"
      "Innych słów:   0 (z 0)\n"
      "Czasowników:   0 (z 2)\n"
      "Rzeczowników:  0 (z 11)\n"
      "Przymiotników: 0 (z 1)\n"
      "\n"
      "Test odmiany rzeczowników:\n"
      "--------------------------\n";
  ASSERT_TRUE(p.Wyjscie.starts_with(kOczekiwany)) << p.Wyjscie;
  EXPECT_TRUE(
      p.Wyjscie.ends_with(", ciebie, ci, ciebie, tobie, tobą\n"
                          "\n"
                          "Test odmiany czasowników:\n"
                          "-------------------------\n"
                          ", , , , , \n"
                          "jestem, jesteś, jest, jesteśmy, jesteście, są\n"))
      << p.Wyjscie;
}

TEST_F(Start, ReportFailuresHaveTheirStatus) {
  Kopiuj("maly.slk", "maly.slk");
  {
    SCOPED_TRACE("standard output on /dev/full");
    const TPrzebieg p = Uruchom({"--report", "maly.slk"}, "/dev/full");
    EXPECT_EQ(p.Kod, 1);
    EXPECT_EQ(p.Bledy, "standardowe wyjście: brak miejsca na dysku\n");
  }
  {
    SCOPED_TRACE("two positional arguments");
    const TPrzebieg p = Uruchom({"--report", "maly.slk", "maly.slk"});
    EXPECT_EQ(p.Kod, 2);
    EXPECT_EQ(p.Wyjscie, "");
    EXPECT_NE(p.Bledy.find("--report"), std::string::npos) << p.Bledy;
  }
}

TEST_F(Start, VersionAndHelp) {
  const TPrzebieg wersja = Uruchom({"--version"});
  EXPECT_EQ(wersja.Kod, 0);
  EXPECT_EQ(wersja.Wyjscie, "Strofik wersja 1.25\nGramatyka wersja 3.06\nBuild 24.06.2004\n");
  EXPECT_EQ(wersja.Bledy, "");

  const TPrzebieg pomoc = Uruchom({"--help"});
  EXPECT_EQ(pomoc.Kod, 0);
  EXPECT_EQ(pomoc.Bledy, "");
  for (const char* slowo : {"--seed", "--report", "--version", "\"-\"", "UTF-8", "CR LF"})
    EXPECT_NE(pomoc.Wyjscie.find(slowo), std::string::npos) << slowo;
  // Within 80 columns: characters, not bytes, each Polish letter one column.
  for (const std::string& linia : LinieLF(pomoc.Wyjscie)) {
    const auto kolumny = std::count_if(linia.begin(), linia.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LT(kolumny, 80) << linia;
  }

  // The short forms, even where a dictionary could stand.
  EXPECT_EQ(Uruchom({"-V"}).Wyjscie, wersja.Wyjscie);
  EXPECT_EQ(Uruchom({"--seed", "1", "-h"}).Wyjscie, pomoc.Wyjscie);
}

TEST_F(Start, WrongOptionsAreRefusedBeforeAnythingRuns) {
  Kopiuj("maly.slk", "default.slk");
  const std::vector<std::vector<std::string>> kZle = {
      // clang-format off
      {"--nieznana"}, {"--seed"}, {"--seed", "x", "3", "w.txt"}, {"--seed=", "3", "w.txt"},
      {"--seed", "1.5", "3", "w.txt"},
      // clang-format on
  };
  for (const auto& argumenty : kZle) {
    SCOPED_TRACE(argumenty[0] + (argumenty.size() > 1 ? " " + argumenty[1] : ""));
    const TPrzebieg p = Uruchom(argumenty);
    EXPECT_EQ(p.Kod, 2);
    EXPECT_EQ(p.Wyjscie, "");
    EXPECT_NE(p.Bledy.find("strofik --help"), std::string::npos) << p.Bledy;
    EXPECT_FALSE(fs::exists(Plik("w.txt")));
  }
}

TEST_F(Start, OptionsStopAtTheFirstPositionalArgumentOrAtDoubleDash) {
  Kopiuj("maly.slk", "default.slk");
  // "--" ends the options: "--report" is then the name of a dictionary.
  SprawdzKoniecBezOkna(Uruchom({"--", "--report"}), "Wczytywany plik słownika --report nie istnieje.\n");
  // After a positional argument an option is a positional argument too: here
  // the dictionary of a three-argument batch.
  const TPrzebieg p = Uruchom({"3", "w.txt", "--seed"});
  EXPECT_EQ(p.Kod, 2);
  EXPECT_EQ(p.Bledy,
            "Program uruchomiono z nieprawidłowymi parametrami:\n"
            "3 - plik słownika nie istnieje\n"
            "liczba strof musi być liczbą całkowitą od 1 do 1000000\n");
  EXPECT_EQ(Uruchom({"--seed", "1", "--", "2", "w.txt"}).Kod, 0);
}

}  // namespace
