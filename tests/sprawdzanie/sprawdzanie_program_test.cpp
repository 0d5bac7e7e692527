// SPDX-License-Identifier: GPL-3.0-or-later
// strofik --check as a user runs it: arguments, exit statuses and streams.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "uruchom.h"

namespace {

// The check needs PoliMorf, which the program's package depends on.
class Sprawdzanie : public TFolderTestu {
 protected:
  void SetUp() override {
    if (!fs::exists("/usr/share/java/morfologik-polish.jar"))
      GTEST_SKIP() << "libmorfologik-stemming2-java is not installed";
    TFolderTestu::SetUp();
  }
};

constexpr char kSumaCzysta[] = "Sprawdzone wpisy: 2, wpisy z błędami: 0, nieznane słowa: 0, uwagi: 0\n";

TEST_F(Sprawdzanie, WithoutADictionaryItChecksDefaultSlk) {
  Kopiuj("bledy.slk", "default.slk");
  const TPrzebieg przebieg = Uruchom({"--check"});
  EXPECT_EQ(przebieg.Kod, 1);
  EXPECT_TRUE(przebieg.Wyjscie.starts_with("default.slk:5: rzeczownik \"okno\" (wzór 101): ")) << przebieg.Wyjscie;
  EXPECT_TRUE(przebieg.Wyjscie.ends_with("\nSprawdzone wpisy: 14, wpisy z błędami: 4, nieznane słowa: 2, uwagi: 0\n"))
      << przebieg.Wyjscie;
  EXPECT_EQ(przebieg.Bledy, "");
}

TEST_F(Sprawdzanie, AReportThatCannotBeWrittenIsAFileError) {
  ZapiszPlik(Plik("dobry.slk"), "[Inne]\r\nlecz\r\n");  // nothing unknown: status 0 if written
  const TPrzebieg przebieg = Uruchom({"--check", "dobry.slk"}, "/dev/full");
  EXPECT_EQ(przebieg.Kod, 1);
  EXPECT_EQ(przebieg.Bledy, "standardowe wyjście: brak miejsca na dysku\n");
}

// STROFIK_HUNSPELL and STROFIK_POLIMORF name other files; the spelling
// dictionary is opened only for a word PoliMorf lacks, and a FIFO in its
// folder is refused, not waited on.
TEST_F(Sprawdzanie, StatusesAndMessages) {
  ZapiszPlik(Plik("dobry.slk"), "[Rzeczowniki]\r\ndom 3 1 1 3\r\n[Inne]\r\nlecz\r\n");
  ZapiszPlik(Plik("obcy.slk"), "[Inne]\r\nqwrtp\r\n");
  fs::create_directory(Plik("pusty"));
  fs::create_directory(Plik("fifo"));
  ASSERT_EQ(::mkfifo(Plik("fifo/pl_PL.aff").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(Plik("fifo/pl_PL.dic").c_str(), 0600), 0);
  const std::string obcyNieznany =
      "obcy.slk:2: inne słowo \"qwrtp\": nieznane słowo: qwrtp\n"
      "Sprawdzone wpisy: 1, wpisy z błędami: 0, nieznane słowa: 1, uwagi: 0\n";
  const struct {
    std::vector<std::string> argumenty;
    const char* pisownia;  // STROFIK_HUNSPELL, or nullptr for none
    const char* poliMorf;  // STROFIK_POLIMORF, or nullptr for none
    int kod;
    std::string wyjscie, bledy;
  } kPrzypadki[] = {
      {{"--check", "dobry.slk"}, nullptr, nullptr, 0, kSumaCzysta, ""},
      {{"--check", "brak.slk"}, nullptr, nullptr, 1, "", "brak.slk: nie ma takiego pliku ani folderu\n"},
      {{"--check", "dobry.slk"}, "pusty", nullptr, 0, kSumaCzysta, ""},
      {{"--check", "obcy.slk"},
       "pusty",
       nullptr,
       1,
       obcyNieznany,
       "Brak słownika pisowni w pusty (pl_PL.aff, pl_PL.dic). Zainstaluj pakiet hunspell-pl.\n"},
      {{"--check", "obcy.slk"},
       "fifo",
       nullptr,
       1,
       obcyNieznany,
       "Słownik pisowni uszkodzony: fifo/pl_PL.aff: to nie jest zwykły plik\n"},
      {{"--check", "dobry.slk"},
       nullptr,
       "brak.jar",
       1,
       "",
       "Nie można otworzyć słownika PoliMorf brak.jar: nie ma takiego pliku ani folderu. Zainstaluj pakiet "
       "libmorfologik-stemming2-java.\n"},
      {{"--check", "dobry.slk", "drugi.slk"},
       nullptr,
       nullptr,
       2,
       "",
       "Opcja --check przyjmuje najwyżej jeden plik słownika; więcej: strofik --help\n"},
  };
  for (const auto& p : kPrzypadki) {
    if (p.pisownia != nullptr) ::setenv("STROFIK_HUNSPELL", p.pisownia, 1);
    if (p.poliMorf != nullptr) ::setenv("STROFIK_POLIMORF", p.poliMorf, 1);
    const TPrzebieg przebieg = Uruchom(p.argumenty);
    ::unsetenv("STROFIK_HUNSPELL");
    ::unsetenv("STROFIK_POLIMORF");
    EXPECT_EQ(przebieg.Kod, p.kod) << p.argumenty.back();
    EXPECT_EQ(przebieg.Wyjscie, p.wyjscie) << p.argumenty.back();
    EXPECT_EQ(przebieg.Bledy, p.bledy) << p.argumenty.back();
  }
}

// What a load leaves out is told as every load tells it, each line passed
// over is a line of the report, and the check fails: entries past a full
// store, lines without their numbers, a header that names no section; a
// file without a single entry is no dictionary.
TEST_F(Sprawdzanie, WhatTheLoadLeavesOutIsToldAndFails) {
  std::string pelny = "[Inne]\n";
  for (int i = 0; i < 65542; ++i) pelny += "lecz\n";
  ZapiszPlik(Plik("pelny.slk"), pelny);
  ZapiszPlik(Plik("pominiete.slk"), "[Rzeczowniki]\ndom 3 1 1 3\nkot 3 1\npies 3 1 x 4\n[Przymiotnki]\nzły 1\n");
  ZapiszPlik(Plik("passwd"), "root:x:0:0:root:/root:/bin/bash\n");
  const struct {
    std::string Plik, Wyjscie, Bledy;
  } kPrzypadki[] = {
      {"pelny.slk", "Sprawdzone wpisy: 65535, wpisy z błędami: 0, nieznane słowa: 0, uwagi: 0\n",
       "Słownik pelny.slk ma za dużo słów jednego rodzaju; magazyn mieści 65535 słów, więc pominięto "
       "wpisów: 7.\n"},
      {"pominiete.slk",
       "pominiete.slk:3: pominięty wiersz (brak liczby): kot 3 1\n"
       "pominiete.slk:4: pominięty wiersz (tekst w miejscu liczby): pies 3 1 x 4\n"
       "pominiete.slk:5: nagłówek bez sekcji: [Przymiotnki]\n"
       "Sprawdzone wpisy: 1, wpisy z błędami: 0, nieznane słowa: 0, uwagi: 0\n",
       "Słownik pominiete.slk: wczytano 1 wpis; pominięto 2 wiersze (brak liczby: 3; tekst w miejscu "
       "liczby: 4) i nagłówek [Przymiotnki] (wiersz 5).\n"},
      {"passwd", "",
       "passwd: to nie jest słownik: nie ma w nim żadnego wpisu (nagłówka [Rzeczowniki], [Czasowniki] "
       "itd. i słów pod nim)\n"},
  };
  for (const auto& p : kPrzypadki) {
    const TPrzebieg przebieg = Uruchom({"--check", p.Plik});
    EXPECT_EQ(przebieg.Kod, 1) << p.Plik;
    EXPECT_EQ(przebieg.Wyjscie, p.Wyjscie) << p.Plik;
    EXPECT_EQ(przebieg.Bledy, p.Bledy) << p.Plik;
  }
}

// --add: the entries to standard output; no word is refused.
// A named pipe that nobody writes into, as default.slk in the working folder
// or as the file given, is refused at once, as an unreadable dictionary is;
// the run is killed after a few seconds should it wait.
TEST_F(Sprawdzanie, APipeThatNobodyWritesIntoIsRefusedNotWaitedFor) {
  ASSERT_EQ(::mkfifo(Plik("default.slk").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(Plik("potok.slk").c_str(), 0600), 0);
  TWarunki warunki;
  warunki.Sekundy = 5;
  for (const auto& [argumenty, bledy] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--check"}, "default.slk: nikt nie pisze do tego potoku\n"},
           {{"--check", "potok.slk"}, "potok.slk: nikt nie pisze do tego potoku\n"},
       }) {
    const TPrzebieg przebieg = Uruchom(warunki, argumenty);
    EXPECT_EQ(przebieg.Kod, 1) << argumenty.back();
    EXPECT_EQ(przebieg.Wyjscie, "") << argumenty.back();
    EXPECT_EQ(przebieg.Bledy, bledy) << argumenty.back();
  }
}

// A pipe with a writer is read whole, however late its text comes: here the
// writer is there when the check opens the pipe and writes a moment after.
TEST_F(Sprawdzanie, APipeWithAWriterIsWaitedForAndChecked) {
  const std::string potok = Plik("potok.slk");
  ASSERT_EQ(::mkfifo(potok.c_str(), 0600), 0);
  const int czytelnik = ::open(potok.c_str(), O_RDONLY | O_NONBLOCK);  // lets the writer open
  ASSERT_GE(czytelnik, 0);
  const int pisarz = ::open(potok.c_str(), O_WRONLY);
  ASSERT_GE(pisarz, 0);
  const pid_t dziecko = ::fork();
  ASSERT_GE(dziecko, 0);
  if (dziecko == 0) {
    ::usleep(300'000);
    constexpr std::string_view kTekst = "[Rzeczowniki]\r\ndom 3 1 1 3\r\n[Inne]\r\nlecz\r\n";
    ::_exit(::write(pisarz, kTekst.data(), kTekst.size()) == static_cast<ssize_t>(kTekst.size()) ? 0 : 1);
  }
  ::close(pisarz);
  TWarunki warunki;
  warunki.Sekundy = 10;
  const TPrzebieg przebieg = Uruchom(warunki, {"--check", "potok.slk"});
  ::close(czytelnik);
  int status = 0;
  ASSERT_EQ(::waitpid(dziecko, &status, 0), dziecko);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(przebieg.Kod, 0) << przebieg.Bledy;
  EXPECT_EQ(przebieg.Wyjscie, kSumaCzysta);
  EXPECT_EQ(przebieg.Bledy, "");
}

TEST_F(Sprawdzanie, AddPrintsAnEntryForEachWord) {
  const struct {
    std::vector<std::string> argumenty;
    int kod;
    std::string wyjscie, bledy;
  } kPrzypadki[] = {
      {{"--add", "dom"}, 0, "// dom: rzeczownik, lemat dom (m3), liczba pojedyncza\n[Rzeczowniki]\ndom 3 1 1 3\n", ""},
      {{"--add", "dom", "qwrtp"},
       1,
       "// dom: rzeczownik, lemat dom (m3), liczba pojedyncza\n[Rzeczowniki]\ndom 3 1 1 3\n"
       "// qwrtp: PoliMorf nie zna tego słowa jako rzeczownika, czasownika ani przymiotnika\n",
       ""},
      {{"--add"}, 2, "", "Opcja --add potrzebuje co najmniej jednego słowa; więcej: strofik --help\n"},
  };
  for (const auto& p : kPrzypadki) {
    const TPrzebieg przebieg = Uruchom(p.argumenty);
    EXPECT_EQ(przebieg.Kod, p.kod) << p.argumenty.back();
    EXPECT_EQ(przebieg.Wyjscie, p.wyjscie) << p.argumenty.back();
    EXPECT_EQ(przebieg.Bledy, p.bledy) << p.argumenty.back();
  }
}

}  // namespace
