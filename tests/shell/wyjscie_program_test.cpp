// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's output when it is no plain new file: a named pipe, and the
// dictionary the poem is written from, under its own name or through a link.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "uruchom.h"

namespace {

constexpr const char* kNaglowek = "Program uruchomiono z nieprawidłowymi parametrami:\n";
constexpr const char* kLiczba = "liczba strof musi być liczbą całkowitą od 1 do 1000000\n";

class WyjsciePotok : public TFolderTestu {
 protected:
  void SetUp() override {
    TFolderTestu::SetUp();
    Kopiuj("maly.slk", "default.slk");
    ASSERT_EQ(::mkfifo(Plik("potok").c_str(), 0600), 0);
    warunki_.Sekundy = 10;  // a run that waits for a reader is killed then
  }
  TWarunki warunki_;
};

TEST_F(WyjsciePotok, ARefusalNeverWaitsForAReader) {
  for (const auto& argumenty :
       std::vector<std::vector<std::string>>{{"0", "potok"}, {"brak.slk", "3", "potok"}, {"x", "potok"}}) {
    SCOPED_TRACE(argumenty[0]);
    const TPrzebieg p = Uruchom(warunki_, argumenty);
    EXPECT_EQ(p.Kod, 2);
    EXPECT_TRUE(p.Bledy.starts_with(kNaglowek)) << p.Bledy;
  }
}

// The reader is there before the run, or comes while the run waits for it.
TEST_F(WyjsciePotok, AValidRunWritesThePoemIntoThePipe) {
  for (const bool czytelnikPozniej : {false, true}) {
    SCOPED_TRACE(czytelnikPozniej ? "reader later" : "reader first");
    std::string odebrane;
    auto czytaj = [&](int d) {
      char blok[4096];
      for (ssize_t n; (n = ::read(d, blok, sizeof blok)) > 0;) odebrane.append(blok, static_cast<std::size_t>(n));
      ::close(d);
    };
    std::thread czytelnik;
    if (czytelnikPozniej) {
      czytelnik = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        czytaj(::open(Plik("potok").c_str(), O_RDONLY));  // waits for the writer
      });
    }
    // A reader that is there first: the poem fits in the pipe's buffer.
    const int pierwszy = czytelnikPozniej ? -1 : ::open(Plik("potok").c_str(), O_RDONLY | O_NONBLOCK);
    const TPrzebieg p = Uruchom(warunki_, {"3", "potok"});
    if (czytelnikPozniej) {
      // Lets the reader go should the program never have opened the pipe.
      const int zwolnij = ::open(Plik("potok").c_str(), O_WRONLY | O_NONBLOCK);
      if (zwolnij >= 0) ::close(zwolnij);
      czytelnik.join();
    } else {
      czytaj(pierwszy);
    }
    EXPECT_EQ(p.Kod, 0);
    EXPECT_EQ(p.Bledy, "");
    EXPECT_EQ(LinieCRLF(odebrane).size(), 16u);
    EXPECT_TRUE(odebrane.ends_with("Napisane przez program Strofik wersja 1.25\r\n"));
  }
}

class WyjscieWSlownik : public TFolderTestu {};

TEST_F(WyjscieWSlownik, ThePoemNeverReplacesItsOwnDictionary) {
  Kopiuj("maly.slk", "default.slk");
  Kopiuj("maly.slk", "a.slk");
  fs::create_hard_link(Plik("a.slk"), Plik("twardy.slk"));
  fs::create_symlink("a.slk", Plik("miekki.slk"));
  const std::string slownik = CzytajPlik(Plik("a.slk"));
  const struct {
    std::vector<std::string> argumenty;
    std::string bledy;
  } kPrzypadki[] = {
      {{"a.slk", "3", "a.slk"}, "a.slk - plik wyjścia to ten sam plik co słownik a.slk\n"},
      {{"a.slk", "3", "twardy.slk"}, "twardy.slk - plik wyjścia to ten sam plik co słownik a.slk\n"},
      {{"a.slk", "3", "miekki.slk"}, "miekki.slk - plik wyjścia to ten sam plik co słownik a.slk\n"},
      {{"miekki.slk", "3", "twardy.slk"}, "twardy.slk - plik wyjścia to ten sam plik co słownik miekki.slk\n"},
      {{"3", "default.slk"}, "default.slk - plik wyjścia to ten sam plik co słownik default.slk\n"},
      {{"a.slk", "0", "a.slk"}, std::string(kLiczba) + "a.slk - plik wyjścia to ten sam plik co słownik a.slk\n"},
  };
  for (const auto& c : kPrzypadki) {
    SCOPED_TRACE(c.argumenty[0] + " " + c.argumenty.back());
    const TPrzebieg p = Uruchom(c.argumenty);
    EXPECT_EQ(p.Kod, 2);
    EXPECT_EQ(p.Bledy, kNaglowek + c.bledy);
    EXPECT_EQ(CzytajPlik(Plik("a.slk")), slownik);
    EXPECT_EQ(CzytajPlik(Plik("default.slk")), slownik);
  }
  // Another file beside the dictionary takes the poem as before.
  EXPECT_EQ(Uruchom({"a.slk", "3", "w.txt"}).Kod, 0);
}

// A new name given as both (strofik nowy.txt 2 nowy.txt): the output made
// first is the dictionary read, an empty one, so the run ends as for a file
// without entries and leaves no file of that name behind.
TEST_F(WyjscieWSlownik, ANewNameAsDictionaryAndOutputLeavesNoFile) {
  for (const std::vector<std::string>& argumenty : {std::vector<std::string>{"nowy.txt", "2", "nowy.txt"},
                                                    {"--utf8", "nowy.txt", "2", "nowy.txt"},
                                                    {"nowy.txt", "1", "./nowy.txt", "--rhyme", "ABAB"}}) {
    SCOPED_TRACE(argumenty.back());
    const TPrzebieg p = Uruchom(argumenty);
    EXPECT_EQ(p.Kod, 1);
    EXPECT_TRUE(
        p.Bledy.ends_with("nowy.txt: to nie jest słownik: nie ma w nim żadnego wpisu (nagłówka [Rzeczowniki], "
                          "[Czasowniki] itd. i słów pod nim)\n"))
        << p.Bledy;
    EXPECT_FALSE(fs::exists(Plik("nowy.txt")));
  }
}

// Standard output appended onto the dictionary (strofik 3 - >> default.slk)
// is refused like an OUTPUT naming it; appended elsewhere, the poem follows
// what the file held.
TEST_F(WyjscieWSlownik, StandardOutputAppendedOntoTheDictionaryIsRefused) {
  Kopiuj("maly.slk", "default.slk");
  Kopiuj("maly.slk", "a.slk");
  fs::create_hard_link(Plik("a.slk"), Plik("twardy.slk"));
  const std::string slownik = CzytajPlik(Plik("a.slk"));
  const struct {
    std::vector<std::string> argumenty;
    std::string wyjscie, slownik;
  } kPrzypadki[] = {
      {{"3", "-"}, "default.slk", "default.slk"},
      {{"a.slk", "3", "-"}, "a.slk", "a.slk"},
      {{"a.slk", "3", "-"}, "twardy.slk", "a.slk"},
  };
  for (const auto& c : kPrzypadki) {
    SCOPED_TRACE(c.wyjscie);
    TWarunki warunki;
    warunki.Wyjscie = Plik(c.wyjscie).string();
    warunki.Dopisz = true;
    const TPrzebieg p = Uruchom(warunki, c.argumenty);
    EXPECT_EQ(p.Kod, 2);
    EXPECT_EQ(p.Bledy,
              kNaglowek + ("standardowe wyjście - plik wyjścia to ten sam plik co słownik " + c.slownik + "\n"));
    EXPECT_EQ(CzytajPlik(Plik(c.wyjscie)), slownik);
  }
  TWarunki warunki;
  warunki.Wyjscie = Plik("w.txt").string();
  warunki.Dopisz = true;
  ZapiszPlik(Plik("w.txt"), "stare\n");
  ASSERT_EQ(Uruchom(warunki, {"a.slk", "1", "-"}).Kod, 0);
  EXPECT_EQ(LinieLF(CzytajPlik(Plik("w.txt"))).size(), 1 + 6u);
  EXPECT_TRUE(CzytajPlik(Plik("w.txt")).starts_with("stare\n"));
}

}  // namespace
