// SPDX-License-Identifier: GPL-3.0-or-later
// What a run tells of the dictionary it loads, and which files are no
// dictionary at all; dictionaries through a pipe and in other encodings.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "loading/KodowanieSlownika.h"
#include "text/kodowanie.h"
#include "uruchom.h"

namespace {

class Wczytanie : public TFolderTestu {
 protected:
  void SetUp() override {
    TFolderTestu::SetUp();
    Kopiuj("maly.slk", "default.slk");
  }

  // The report of `slownik` written to a named pipe by another thread.
  TPrzebieg RaportZPotoku(const std::string& slownik) const {
    const std::string potok = Plik("potok.slk").string();
    EXPECT_EQ(::mkfifo(potok.c_str(), 0600), 0);
    std::signal(SIGPIPE, SIG_IGN);
    std::thread pisarz([&potok, &slownik] {
      const int d = ::open(potok.c_str(), O_WRONLY);  // waits for the program
      for (std::string_view reszta = slownik; d >= 0 && !reszta.empty();) {
        const ssize_t n = ::write(d, reszta.data(), reszta.size());
        if (n <= 0) break;
        reszta.remove_prefix(static_cast<std::size_t>(n));
      }
      ::close(d);
    });
    const TPrzebieg p = Uruchom({"--report", "potok.slk"});
    pisarz.join();
    return p;
  }
};

// The dictionary as UTF-8 text: the fixture converted, and its report.
std::string MalyUtf8() { return Cp1250NaUtf8(CzytajPlik(fs::path(STROFIK_DANE) / "maly.slk")); }

// Lines passed over are told with the entries loaded; the batch goes on.
TEST_F(Wczytanie, SkippedLinesAreToldAndTheBatchIsWritten) {
  ZapiszPlik(Plik("d.slk"), "[Rzeczowniki]\ndom 3 1 1 3\nkot 3 1 0\n[Przymiotnki]\ndobry 1\n");
  const TPrzebieg p = Uruchom({"d.slk", "2", "w.txt"});
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Bledy,
            "Słownik d.slk: wczytano 1 wpis; pominięto 1 wiersz (brak liczby: 3) i nagłówek "
            "[Przymiotnki] (wiersz 4).\n");
  EXPECT_EQ(LinieCRLF(CzytajPlik(Plik("w.txt"))).size(), 11u);
}

// A file without a single entry is no dictionary: exit 1 for a batch and for
// the report, and the batch's output is not made.
TEST_F(Wczytanie, AFileWithoutEntriesIsAnError) {
  std::mt19937 gen(5);
  std::string losowe(4000, '\0');
  for (char& c : losowe) c = static_cast<char>(gen());
  const std::pair<const char*, std::string> kPliki[] = {
      {"empty", ""},
      {"prose", "Litwo! Ojczyzno moja! ty jesteś jak zdrowie.\nIle cię trzeba cenić, ten tylko się dowie.\n"},
      {"random bytes", losowe},
      {"headers only", "[Rzeczowniki]\n[Inne]\n// nic\n"},
      {"only bad lines", "[Rzeczowniki]\nkot 3 1\n"},
  };
  for (const auto& [opis, tresc] : kPliki) {
    SCOPED_TRACE(opis);
    ZapiszPlik(Plik("d.slk"), tresc);
    for (const std::vector<std::string>& argumenty :
         {std::vector<std::string>{"d.slk", "2", "w.txt"}, std::vector<std::string>{"--report", "d.slk"}}) {
      const TPrzebieg p = Uruchom(argumenty);
      EXPECT_EQ(p.Kod, 1);
      EXPECT_TRUE(
          p.Bledy.ends_with("d.slk: to nie jest słownik: nie ma w nim żadnego wpisu (nagłówka [Rzeczowniki], "
                            "[Czasowniki] itd. i słów pod nim)\n"))
          << p.Bledy;
      EXPECT_FALSE(fs::exists(Plik("w.txt")));
    }
  }
}

// Through a pipe the text is read whole and its encoding found as in a file:
// UTF-8 with and without its mark, and Windows-1250, give one report.
TEST_F(Wczytanie, APipeIsReadAsAFileIs) {
  const TPrzebieg zPliku = Uruchom({"--report", "default.slk"});
  ASSERT_EQ(zPliku.Kod, 0);
  const std::string cp1250 = CzytajPlik(fs::path(STROFIK_DANE) / "maly.slk");
  for (const std::string& tresc : {cp1250, MalyUtf8(), std::string(kBomUtf8) + MalyUtf8()}) {
    const TPrzebieg p = RaportZPotoku(tresc);
    fs::remove(Plik("potok.slk"));
    EXPECT_EQ(p.Kod, 0);
    EXPECT_EQ(p.Bledy, "");
    EXPECT_EQ(p.Wyjscie.substr(p.Wyjscie.find('\n')), zPliku.Wyjscie.substr(zPliku.Wyjscie.find('\n')));
  }
}

// UTF-16 and UTF-32 with their mark are read as the same text in UTF-8; a
// file with carriage returns only has them as its line ends.
TEST_F(Wczytanie, OtherEncodingsAndLineEndsGiveTheSameReport) {
  const TPrzebieg wzor = Uruchom({"--report", "default.slk"});
  ASSERT_EQ(wzor.Kod, 0);
  std::u32string znaki;
  const std::string utf8 = MalyUtf8();
  for (std::size_t i = 0; i < utf8.size();) znaki += CzytajUtf8(utf8, i);
  auto jednostki = [&znaki](std::size_t rozmiar, bool le) {
    std::string t;
    for (const char32_t z : U"\uFEFF" + znaki)
      for (std::size_t k = 0; k < rozmiar; ++k) t += static_cast<char>(z >> (8 * (le ? k : rozmiar - 1 - k)));
    return t;
  };
  std::string tylkoCr = utf8;
  std::erase(tylkoCr, '\n');
  const std::pair<const char*, std::string> kPliki[] = {
      {"UTF-16LE", jednostki(2, true)},
      {"UTF-16BE", jednostki(2, false)},
      {"UTF-32LE", jednostki(4, true)},
      {"UTF-32BE", jednostki(4, false)},
      {"CR only", tylkoCr},
  };
  for (const auto& [opis, tresc] : kPliki) {
    SCOPED_TRACE(opis);
    ZapiszPlik(Plik("d.slk"), tresc);
    const TPrzebieg p = Uruchom({"--report", "d.slk"});
    EXPECT_EQ(p.Kod, 0);
    EXPECT_EQ(p.Bledy, "");
    EXPECT_EQ(p.Wyjscie.substr(p.Wyjscie.find('\n')), wzor.Wyjscie.substr(wzor.Wyjscie.find('\n')));
  }
}

// One stray Windows-1250 byte in a comment of a large UTF-8 dictionary costs
// nothing but its notice.
TEST_F(Wczytanie, AStrayByteKeepsAUtf8FileUtf8) {
  std::string slownik = "// Słownik \xB3 ze zbłąkanym bajtem\n[Inne]\n";
  for (int i = 0; i < 20000; ++i) slownik += "żółw\n";
  slownik += "[Przysłówki]\ncicho\n";
  ZapiszPlik(Plik("d.slk"), slownik);
  const TPrzebieg p = Uruchom({"--report", "d.slk"});
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Bledy,
            "Słownik d.slk w UTF-8 ma bajty, które nie należą do UTF-8; zastąpiono je znakiem \"?\", "
            "razem: 1.\n");
  EXPECT_NE(p.Wyjscie.find("Przysłówków:   1 (z 2)\n"), std::string::npos) << p.Wyjscie;
}

}  // namespace
