// SPDX-License-Identifier: GPL-3.0-or-later
// strofik --check as a user runs it: arguments, exit statuses and streams.
#include <stdlib.h>

#include <string>
#include <vector>

#include "uruchom.h"

namespace {

class Sprawdzanie : public TFolderTestu {};

constexpr char kSumaCzysta[] = "Sprawdzone wpisy: 2, wpisy z nieznanymi formami: 0, nieznane słowa: 0\n";

TEST_F(Sprawdzanie, WithoutADictionaryItChecksDefaultSlk) {
  Kopiuj("bledy.slk", "default.slk");
  const TPrzebieg przebieg = Uruchom({"--check"});
  EXPECT_EQ(przebieg.Kod, 1);
  EXPECT_TRUE(przebieg.Wyjscie.starts_with("default.slk:5: rzeczownik \"okno\" (wzór 101): ")) << przebieg.Wyjscie;
  EXPECT_TRUE(przebieg.Wyjscie.ends_with("\nSprawdzone wpisy: 14, wpisy z nieznanymi formami: 4, nieznane słowa: 2\n"))
      << przebieg.Wyjscie;
  EXPECT_EQ(przebieg.Bledy, "");
}

TEST_F(Sprawdzanie, AReportThatCannotBeWrittenIsAFileError) {
  ZapiszPlik(Plik("dobry.slk"), "[Inne]\r\nlecz\r\n");  // nothing unknown: status 0 if written
  const TPrzebieg przebieg = Uruchom({"--check", "dobry.slk"}, "/dev/full");
  EXPECT_EQ(przebieg.Kod, 1);
  EXPECT_EQ(przebieg.Bledy, "standardowe wyjście: brak miejsca na dysku\n");
}

TEST_F(Sprawdzanie, StatusesAndMessages) {
  ZapiszPlik(Plik("dobry.slk"), "[Rzeczowniki]\r\ndom 3 1 1 3\r\n[Inne]\r\nlecz\r\n");
  fs::create_directory(Plik("pusty"));
  const struct {
    std::vector<std::string> argumenty;
    const char* pisownia;  // STROFIK_HUNSPELL, or nullptr for none
    int kod;
    std::string wyjscie, bledy;
  } kPrzypadki[] = {
      {{"--check", "dobry.slk"}, nullptr, 0, kSumaCzysta, ""},
      {{"--check", "brak.slk"}, nullptr, 1, "", "brak.slk: nie ma takiego pliku ani folderu\n"},
      {{"--check", "dobry.slk"},
       "pusty",
       1,
       "",
       "Brak słownika pisowni w pusty (pl_PL.aff, pl_PL.dic). Zainstaluj pakiet hunspell-pl.\n"},
      {{"--check", "dobry.slk", "drugi.slk"},
       nullptr,
       2,
       "",
       "Opcja --check przyjmuje najwyżej jeden plik słownika; więcej: strofik --help\n"},
  };
  for (const auto& p : kPrzypadki) {
    if (p.pisownia != nullptr) ::setenv("STROFIK_HUNSPELL", p.pisownia, 1);
    const TPrzebieg przebieg = Uruchom(p.argumenty);
    ::unsetenv("STROFIK_HUNSPELL");
    EXPECT_EQ(przebieg.Kod, p.kod) << p.argumenty.back();
    EXPECT_EQ(przebieg.Wyjscie, p.wyjscie) << p.argumenty.back();
    EXPECT_EQ(przebieg.Bledy, p.bledy) << p.argumenty.back();
  }
}

}  // namespace
