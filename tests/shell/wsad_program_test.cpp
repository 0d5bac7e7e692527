// SPDX-License-Identifier: GPL-3.0-or-later
// The batch forms of the command line, run as a user runs them.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "text/kodowanie.h"
#include "uruchom.h"

namespace {

constexpr const char* kPodpis = "Napisane przez program Strofik wersja 1.25";
constexpr const char* kNaglowek = "Program uruchomiono z nieprawidłowymi parametrami:\n";
constexpr const char* kLiczba = "liczba strof musi być liczbą całkowitą od 1 do 1000000\n";
constexpr const char* kBrakDomyslnego = "Wczytywany plik słownika default.slk nie istnieje.\n";

// A batch file of `strofy` stanzas: four verse lines and an empty one per
// stanza, then the signature, every line ended by CR LF.
void SprawdzWiersz(const std::string& bajty, std::size_t strofy) {
  const std::vector<std::string> linie = LinieCRLF(bajty);
  ASSERT_EQ(linie.size(), 5 * strofy + 1);
  for (std::size_t i = 0; i + 1 < linie.size(); ++i) {
    if (i % 5 == 4) {
      EXPECT_EQ(linie[i], "") << "line " << i;
    } else {
      EXPECT_NE(linie[i], "") << "line " << i;
    }
  }
  EXPECT_EQ(linie.back(), kPodpis);
}

class Wsad : public TFolderTestu {};

TEST_F(Wsad, TwoArgumentsWriteTheStanzasWithTheDefaultDictionary) {
  Kopiuj("maly.slk", "default.slk");
  const TPrzebieg p = Uruchom({"3", "wiersz.txt"});
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Bledy, "");
  EXPECT_EQ(p.Wyjscie, "");
  SprawdzWiersz(CzytajPlik(Plik("wiersz.txt")), 3);  // 16 lines
}

TEST_F(Wsad, AcceptedCountsAreWrittenInFull) {
  Kopiuj("maly.slk", "default.slk");
  const struct {
    const char* liczba;
    std::size_t strofy;
  } kPrzypadki[] = {{"1", 1}, {"+3", 3}, {"0003", 3}, {"255", 255}, {"256", 256}, {"300", 300}};
  for (const auto& c : kPrzypadki) {
    SCOPED_TRACE(c.liczba);
    const TPrzebieg p = Uruchom({"--seed", "9", c.liczba, "w.txt"});
    EXPECT_EQ(p.Kod, 0);
    EXPECT_EQ(p.Bledy, "");
    SprawdzWiersz(CzytajPlik(Plik("w.txt")), c.strofy);
  }
}

TEST_F(Wsad, MissingDictionaryBadCountAndAnExistingFolderRefuseInOneMessage) {
  Kopiuj("maly.slk", "default.slk");
  const TPrzebieg p = Uruchom({"brak.slk", "x", "w.txt"});
  EXPECT_EQ(p.Kod, 2);
  EXPECT_EQ(p.Bledy, std::string(kNaglowek) + "brak.slk - plik słownika nie istnieje\n" + kLiczba);
  EXPECT_EQ(p.Wyjscie, "");
  EXPECT_FALSE(fs::exists(Plik("w.txt")));  // a refused run creates nothing
}

// Options after the first positional argument are positional too: the
// refusal of "1 - --rhyme ABAB" leaves no file named "--rhyme"; and a
// dictionary that fails to load leaves no new output either.
TEST_F(Wsad, ARefusedOrFailedBatchCreatesNoFile) {
  Kopiuj("maly.slk", "default.slk");
  EXPECT_EQ(Uruchom({"1", "-", "--rhyme", "ABAB"}).Kod, 2);
  EXPECT_EQ(Uruchom({"brak.slk", "0", "nowy.txt"}).Kod, 2);
  fs::create_symlink("/dev/zero", Plik("zero.slk"));
  EXPECT_EQ(Uruchom({"zero.slk", "1", "nowy.txt"}).Kod, 1);
  std::vector<std::string> pliki;
  for (const auto& plik : fs::directory_iterator(Praca())) pliki.push_back(plik.path().filename().string());
  std::sort(pliki.begin(), pliki.end());
  EXPECT_EQ(pliki, (std::vector<std::string>{"default.slk", "zero.slk"}));
}

TEST_F(Wsad, AllThreeFaultsComeInTheirFixedOrder) {
  Kopiuj("maly.slk", "default.slk");
  const TPrzebieg p = Uruchom({"brak.slk", "-2", "nie/ma/w.txt"});
  EXPECT_EQ(p.Kod, 2);
  EXPECT_EQ(p.Bledy, std::string(kNaglowek) + "brak.slk - plik słownika nie istnieje\n" + kLiczba +
                         "nie/ma/w.txt - plik wyjścia nie istnieje\n"
                         "nie/ma/w.txt: nie ma takiego pliku ani folderu\n");
  EXPECT_FALSE(fs::exists(Praca() / "nie"));
}

TEST_F(Wsad, CountsThatAreNotPositiveWholeNumbersAreRefused) {
  Kopiuj("maly.slk", "default.slk");
  // clang-format off
  const char* kZle[] = {"0",  "-2", "5x", "",   "+",       "-0",     " 3", "3 ", "3.0",
                        "0x3", "1e3", "++3", "1000001", "4294967299", "99999999999999999999"};
  // clang-format on
  for (const char* liczba : kZle) {
    SCOPED_TRACE(std::string("count \"") + liczba + "\"");
    const TPrzebieg p = Uruchom({liczba, "w.txt"});
    EXPECT_EQ(p.Kod, 2);
    EXPECT_EQ(p.Bledy, std::string(kNaglowek) + kLiczba);
    EXPECT_FALSE(fs::exists(Plik("w.txt")));
  }
}

// The output file is created before the arguments are judged, so an output
// named like the missing dictionary makes that dictionary exist: an empty one.
// The output is made before the dictionary is read, so a new output named as
// the dictionary is read as an empty file: no dictionary, and no file left.
TEST_F(Wsad, ANewOutputNamedAsTheDictionaryIsAnEmptyDictionary) {
  Kopiuj("maly.slk", "default.slk");
  const TPrzebieg p = Uruchom({"nowy.txt", "2", "nowy.txt"});
  EXPECT_EQ(p.Kod, 1);
  EXPECT_EQ(p.Bledy,
            "nowy.txt: to nie jest słownik: nie ma w nim żadnego wpisu (nagłówka [Rzeczowniki], "
            "[Czasowniki] itd. i słów pod nim)\n");
  EXPECT_FALSE(fs::exists(Plik("nowy.txt")));
}

// Ctrl+C in a long batch leaves the old file as it was, and for a new name
// nothing at all: the poem goes into a temporary file renamed at the end.
TEST_F(Wsad, AnInterruptedBatchLeavesTheOldFileOrNothing) {
  Kopiuj("maly.slk", "default.slk");
  ZapiszPlik(Plik("stary.txt"), "stary wiersz\r\n");
  TWarunki warunki;
  warunki.PrzerwijPoMs = 200;
  for (const char* wyjscie : {"stary.txt", "nowy.txt"}) {
    SCOPED_TRACE(wyjscie);
    const TPrzebieg p = Uruchom(warunki, {"1000000", wyjscie});
    if (p.Kod == 0) GTEST_SKIP() << "the batch ended before the signal";
    EXPECT_EQ(p.Kod, 128 + SIGINT);
    std::vector<std::string> pliki;
    for (const auto& plik : fs::directory_iterator(Praca())) pliki.push_back(plik.path().filename().string());
    std::sort(pliki.begin(), pliki.end());
    EXPECT_EQ(pliki, (std::vector<std::string>{"default.slk", "stary.txt"}));
    EXPECT_EQ(CzytajPlik(Plik("stary.txt")), "stary wiersz\r\n");
  }
}

// A batch longer than a second shows its progress when standard error is a
// terminal, and clears it at the end; into a file it never does.
TEST_F(Wsad, ALongBatchShowsItsProgressOnATerminalOnly) {
  Kopiuj("maly.slk", "default.slk");
  TWarunki warunki;
  warunki.BledyNaTerminal = true;
  const auto poczatek = std::chrono::steady_clock::now();
  const TPrzebieg p = Uruchom(warunki, {"1000000", "w.txt"});
  const auto trwal = std::chrono::steady_clock::now() - poczatek;
  ASSERT_EQ(p.Kod, 0);
  if (p.Bledy.empty() && trwal < std::chrono::milliseconds(1500)) GTEST_SKIP() << "the batch took under a second";
  EXPECT_TRUE(p.Bledy.starts_with("\r\033[KStrofy: ")) << p.Bledy;
  EXPECT_NE(p.Bledy.find(" z 1000000 ("), std::string::npos) << p.Bledy;
  EXPECT_TRUE(p.Bledy.ends_with("\r\033[K")) << p.Bledy;
  EXPECT_EQ(Uruchom({"1000000", "w.txt"}).Bledy, "");
}

TEST_F(Wsad, AnOutputThatCannotBeCreatedIsRefusedEvenWithValidArguments) {
  Kopiuj("maly.slk", "default.slk");
  Kopiuj("maly.slk", "maly.slk");
  fs::create_directory(Plik("folder"));
  const struct {
    std::vector<std::string> argumenty;
    const char* nazwa;
    const char* powod;  // the system's reason, on a line of its own after the refusal
  } kPrzypadki[] = {
      {{"3", "brak/w.txt"}, "brak/w.txt", "nie ma takiego pliku ani folderu"},
      {{"maly.slk", "3", "brak/w.txt"}, "brak/w.txt", "nie ma takiego pliku ani folderu"},
      {{"3", "folder"}, "folder", "to jest folder"},
      {{"3", "folder/"}, "folder/", "to jest folder"},
      {{"3", ""}, "", "nie ma takiego pliku ani folderu"},
  };
  for (const auto& c : kPrzypadki) {
    SCOPED_TRACE(c.nazwa);
    const TPrzebieg p = Uruchom(c.argumenty);
    EXPECT_EQ(p.Kod, 2);
    EXPECT_EQ(p.Bledy,
              std::string(kNaglowek) + c.nazwa + " - plik wyjścia nie istnieje\n" + c.nazwa + ": " + c.powod + "\n");
  }
}

TEST_F(Wsad, ArgumentsAfterTheThirdChangeNothing) {
  Kopiuj("maly.slk", "default.slk");
  Kopiuj("maly.slk", "maly.slk");
  const TPrzebieg trzy = Uruchom({"--seed", "5", "maly.slk", "4", "a.txt"});
  const TPrzebieg piec = Uruchom({"--seed", "5", "maly.slk", "4", "b.txt", "brak/x.txt", "-1"});
  EXPECT_EQ(trzy.Kod, 0);
  EXPECT_EQ(piec.Kod, 0);
  EXPECT_EQ(piec.Bledy, "");
  EXPECT_EQ(CzytajPlik(Plik("a.txt")), CzytajPlik(Plik("b.txt")));
  EXPECT_FALSE(fs::exists(Plik("brak")));
}

TEST_F(Wsad, AMissingDefaultIsReportedFirstAndTheBatchStillRuns) {
  Kopiuj("maly.slk", "maly.slk");
  {
    SCOPED_TRACE("three arguments: the batch uses argument 1");
    const TPrzebieg p = Uruchom({"--seed", "3", "maly.slk", "3", "a.txt"});
    EXPECT_EQ(p.Kod, 0);
    EXPECT_EQ(p.Bledy, kBrakDomyslnego);
    SprawdzWiersz(CzytajPlik(Plik("a.txt")), 3);
    // The same seed with maly.slk as the default gives the same poem.
    Kopiuj("maly.slk", "default.slk");
    EXPECT_EQ(Uruchom({"--seed", "3", "3", "b.txt"}).Kod, 0);
    EXPECT_EQ(CzytajPlik(Plik("a.txt")), CzytajPlik(Plik("b.txt")));
    fs::remove(Plik("default.slk"));
  }
  {
    SCOPED_TRACE("two arguments: the built-in words alone");
    const TPrzebieg p = Uruchom({"3", "c.txt"});
    EXPECT_EQ(p.Kod, 0);
    EXPECT_EQ(p.Bledy, kBrakDomyslnego);
    SprawdzWiersz(CzytajPlik(Plik("c.txt")), 3);
  }
  {
    SCOPED_TRACE("a refusal comes after the missing default");
    const TPrzebieg p = Uruchom({"0", "d.txt"});
    EXPECT_EQ(p.Kod, 2);
    EXPECT_EQ(p.Bledy, std::string(kBrakDomyslnego) + kNaglowek + kLiczba);
  }
}

TEST_F(Wsad, TheSameSeedGivesTheSameBytesAndAnotherSeedOtherBytes) {
  Kopiuj("maly.slk", "default.slk");
  ASSERT_EQ(Uruchom({"--seed", "42", "20", "a.txt"}).Kod, 0);
  ASSERT_EQ(Uruchom({"--seed=42", "20", "b.txt"}).Kod, 0);
  ASSERT_EQ(Uruchom({"--seed", "43", "20", "c.txt"}).Kod, 0);
  // Seeds are taken modulo 2^32: 4294967338 = 2^32 + 42.
  ASSERT_EQ(Uruchom({"--seed", "4294967338", "20", "d.txt"}).Kod, 0);
  const std::string a = CzytajPlik(Plik("a.txt"));
  EXPECT_EQ(a, CzytajPlik(Plik("b.txt")));
  EXPECT_NE(a, CzytajPlik(Plik("c.txt")));
  EXPECT_EQ(a, CzytajPlik(Plik("d.txt")));
}

TEST_F(Wsad, WithoutASeedTwoRunsDiffer) {
  Kopiuj("maly.slk", "default.slk");
  ASSERT_EQ(Uruchom({"50", "a.txt"}).Kod, 0);
  ASSERT_EQ(Uruchom({"50", "b.txt"}).Kod, 0);
  EXPECT_NE(CzytajPlik(Plik("a.txt")), CzytajPlik(Plik("b.txt")));
}

TEST_F(Wsad, AnExistingOutputSurvivesARefusalAndIsReplacedByABatch) {
  Kopiuj("maly.slk", "default.slk");
  const std::string kStary(100000, 'x');
  ZapiszPlik(Plik("w.txt"), kStary);
  EXPECT_EQ(Uruchom({"0", "w.txt"}).Kod, 2);
  EXPECT_EQ(Uruchom({"brak.slk", "3", "w.txt"}).Kod, 2);
  EXPECT_EQ(CzytajPlik(Plik("w.txt")), kStary);

  EXPECT_EQ(Uruchom({"2", "w.txt"}).Kod, 0);
  SprawdzWiersz(CzytajPlik(Plik("w.txt")), 2);  // nothing of the old file is left
}

TEST_F(Wsad, AFailedWriteIsAFileError) {
  Kopiuj("maly.slk", "default.slk");
  for (const char* liczba : {"1", "5000"}) {
    SCOPED_TRACE(liczba);
    const TPrzebieg p = Uruchom({liczba, "/dev/full"});
    EXPECT_EQ(p.Kod, 1);
    EXPECT_EQ(p.Bledy, "/dev/full: brak miejsca na dysku\n");
  }
  {
    SCOPED_TRACE("standard output on /dev/full");
    const TPrzebieg p = Uruchom({"3", "-"}, "/dev/full");
    EXPECT_EQ(p.Kod, 1);
    EXPECT_EQ(p.Bledy, "standardowe wyjście: brak miejsca na dysku\n");
  }
}

TEST_F(Wsad, ADictionaryThatCannotBeOpenedEndsTheRunAndSparesTheOutput) {
  Gniazdo("gniazdo.slk");
  Kopiuj("maly.slk", "default.slk");
  ZapiszPlik(Plik("w.txt"), "stary");

  const TPrzebieg p = Uruchom({"gniazdo.slk", "3", "w.txt"});
  EXPECT_EQ(p.Kod, 1);
  EXPECT_EQ(p.Bledy, std::string("gniazdo.slk: ") + std::strerror(ENXIO) + "\n");
  EXPECT_EQ(CzytajPlik(Plik("w.txt")), "stary");
}

TEST_F(Wsad, StandardOutputGetsThePoemAsUtf8WithLf) {
  Kopiuj("maly.slk", "default.slk");
  const TPrzebieg doPliku = Uruchom({"--seed", "7", "30", "w.txt"});
  const TPrzebieg naWyjscie = Uruchom({"--seed", "7", "30", "-"});
  ASSERT_EQ(doPliku.Kod, 0);
  ASSERT_EQ(naWyjscie.Kod, 0);
  EXPECT_EQ(naWyjscie.Bledy, "");
  EXPECT_FALSE(fs::exists(Plik("-")));
  const std::string plik = CzytajPlik(Plik("w.txt"));
  EXPECT_EQ(naWyjscie.Wyjscie, JakNaWyjsciu(plik));
  EXPECT_EQ(LinieLF(naWyjscie.Wyjscie).size(), 5 * 30 + 1u);
  // The fixture's Polish letters make the two encodings differ.
  EXPECT_NE(naWyjscie.Wyjscie.find_first_of("\xc3\xc4\xc5"), std::string::npos);
}

TEST_F(Wsad, BytesUndefinedInTheCodePageStayInFilesAndShowAsReplacementCharacters) {
  // The only dictionary verb is spelt with 0x81 and 0x98, which Windows-1250
  // leaves undefined; with "jestem" beside it, it fills about half the lines.
  // clang-format off
  ZapiszPlik(Plik("dziwny.slk"), "[Czasowniki]\n\x81\x98" "am 0 0 4\n");
  // clang-format on
  const TPrzebieg doPliku = Uruchom({"--seed", "3", "dziwny.slk", "10", "w.txt"});
  const TPrzebieg naWyjscie = Uruchom({"--seed", "3", "dziwny.slk", "10", "-"});
  ASSERT_EQ(doPliku.Kod, 0);
  ASSERT_EQ(naWyjscie.Kod, 0);
  const std::string plik = CzytajPlik(Plik("w.txt"));
  EXPECT_NE(plik.find("\x81\x98"), std::string::npos);
  EXPECT_NE(naWyjscie.Wyjscie.find("\uFFFD\uFFFD"), std::string::npos);
  EXPECT_EQ(naWyjscie.Wyjscie, JakNaWyjsciu(plik));
}

TEST_F(Wsad, AFullStoreIsReportedAndTheBatchGoesOn) {
  std::string slownik = "[Rzeczowniki]\r\n";
  for (int i = 0; i < 65530; ++i) slownik += "dom 3 1 1 3\r\n";
  slownik += "[Czasowniki]\r\nczytam 4 0 4\r\n";
  ZapiszPlik(Plik("duzy.slk"), slownik);
  const TPrzebieg p = Uruchom({"duzy.slk", "2", "w.txt"});
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Bledy, std::string(kBrakDomyslnego) +
                         "Słownik duzy.slk ma za dużo słów jednego rodzaju; magazyn mieści 65535 "
                         "słów, więc pominięto wpisów: 6.\n");
  SprawdzWiersz(CzytajPlik(Plik("w.txt")), 2);
}

TEST_F(Wsad, FileNamesEnterMessagesInTheProgramsCodePage) {
  Kopiuj("maly.slk", "default.slk");
  const TPrzebieg p = Uruchom({"żółw.slk", "1", "brak/ćma.txt"});
  EXPECT_EQ(p.Kod, 2);
  EXPECT_EQ(p.Bledy, std::string(kNaglowek) + "żółw.slk - plik słownika nie istnieje\n" +
                         "brak/ćma.txt - plik wyjścia nie istnieje\n"
                         "brak/ćma.txt: nie ma takiego pliku ani folderu\n");
  // A character without a Windows-1250 byte shows as "?".
  const TPrzebieg q = Uruchom({"日本.slk", "1", "w.txt"});
  EXPECT_EQ(q.Bledy, std::string(kNaglowek) + "??.slk - plik słownika nie istnieje\n");
}

}  // namespace
