// SPDX-License-Identifier: GPL-3.0-or-later
// The data folders and the installed default dictionary found in them.
#include "shell/katalogi_danych.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "uruchom.h"

namespace {

// Sets an environment variable for one test, or removes it (nullopt), and
// puts back what was there before.
class TZmienna {
 public:
  TZmienna(const char* nazwa, std::optional<std::string> wartosc) : nazwa_(nazwa) {
    if (const char* stara = std::getenv(nazwa)) stara_ = stara;
    if (wartosc) {
      ::setenv(nazwa, wartosc->c_str(), 1);
    } else {
      ::unsetenv(nazwa);
    }
  }
  ~TZmienna() {
    if (stara_) {
      ::setenv(nazwa_, stara_->c_str(), 1);
    } else {
      ::unsetenv(nazwa_);
    }
  }

 private:
  const char* nazwa_;
  std::optional<std::string> stara_;
};

TEST(KatalogiDanych, FollowTheVariablesAndTheirDefaults) {
  const std::nullopt_t brak = std::nullopt;
  const struct {
    std::optional<std::string> home, dom, systemowe;
    std::vector<std::string> katalogi;
  } kPrzypadki[] = {
      {"/h", brak, brak, {"/h/.local/share", "/usr/local/share", "/usr/share"}},
      {"/h", "", "", {"/h/.local/share", "/usr/local/share", "/usr/share"}},
      {"/h", "/d", "/a:/b/", {"/d", "/a", "/b/"}},
      {brak, brak, "/a", {"/a"}},
      // Relative and empty entries are skipped, never read as the working folder.
      {"wzgledny", "wzgledny", "a::/b:c/d:", {"/b"}},
      {"/h", "wzgledny", "/a", {"/h/.local/share", "/a"}},
  };
  for (const auto& c : kPrzypadki) {
    TZmienna home("HOME", c.home), dom("XDG_DATA_HOME", c.dom), systemowe("XDG_DATA_DIRS", c.systemowe);
    SCOPED_TRACE(c.katalogi.front());
    EXPECT_EQ(KatalogiDanych(), c.katalogi);
  }
}

// The program's path as the tests set it in place of /proc/self/exe.
std::string gUdawanaSciezka;
std::string UdawanaSciezka() { return gUdawanaSciezka; }

class FolderyProgramu : public TFolderTestu {
 protected:
  void SetUp() override {
    TFolderTestu::SetUp();
    gSciezkaProgramu = UdawanaSciezka;
  }
  void TearDown() override {
    gSciezkaProgramu = prawdziwa_;
    TFolderTestu::TearDown();
  }
  static void Utworz(const fs::path& plik) {
    fs::create_directories(plik.parent_path());
    ZapiszPlik(plik, "x");
  }

 private:
  TSciezkaProgramu prawdziwa_ = gSciezkaProgramu;
};

TEST_F(FolderyProgramu, AreFoundFromTheProgramsAbsolutePathOnly) {
  gUdawanaSciezka = "/p/bin/strofik";
  EXPECT_EQ(FolderProgramu(), "/p/bin");
  EXPECT_EQ(WzgledemProgramu("../lib/strofik/m.so"), "/p/lib/strofik/m.so");
  EXPECT_EQ(FolderDanychInstalacji(), "/p/share/strofik");
  // Without /proc the path is empty; a relative one would be taken from the
  // working folder: neither is used, and the data folder is the absolute one
  // the build installs to.
  for (const std::string bez : {"", "strofik", "bin/strofik", "../bin/strofik"}) {
    gUdawanaSciezka = bez;
    SCOPED_TRACE(bez);
    EXPECT_EQ(FolderProgramu(), std::nullopt);
    EXPECT_EQ(WzgledemProgramu("../lib/strofik/m.so"), std::nullopt);
    EXPECT_TRUE(FolderDanychInstalacji().starts_with('/')) << FolderDanychInstalacji();
    EXPECT_TRUE(FolderDanychInstalacji().ends_with("/share/strofik")) << FolderDanychInstalacji();
  }
}

// A data file is looked for beside the program, in the user's and the
// system's data folders, then in the installation's data folder; a folder
// of that name does not count, nor anything relative to the working folder.
TEST_F(FolderyProgramu, ADataFileIsTheFirstOneFound) {
  const fs::path prefiks = Praca().parent_path() / "prefiks";
  gUdawanaSciezka = (prefiks / "bin/strofik").string();
  const fs::path obok = prefiks / "bin/d.txt";
  const fs::path uzytkownika = DaneUzytkownika() / "strofik/d.txt";
  const fs::path systemu = DaneSystemu() / "strofik/d.txt";
  const fs::path instalacji = prefiks / "share/strofik/d.txt";
  EXPECT_EQ(ZnajdzDane("d.txt"), "");
  fs::create_directories(instalacji);
  EXPECT_EQ(ZnajdzDane("d.txt"), "");
  fs::remove(instalacji);
  for (const fs::path& plik : {instalacji, systemu, uzytkownika, obok}) {
    Utworz(plik);
    EXPECT_EQ(ZnajdzDane("d.txt"), plik.string());
  }

  gUdawanaSciezka = "bin/strofik";
  const fs::path roboczy = fs::current_path();
  fs::current_path(prefiks);
  fs::remove(uzytkownika);
  fs::remove(systemu);
  EXPECT_EQ(ZnajdzDane("d.txt"), "");
  fs::current_path(roboczy);
}

class ZainstalowanySlownik : public TFolderTestu {
 protected:
  // Puts maly.slk as strofik/default.slk under the data folder `dane`.
  void Zainstaluj(const fs::path& dane) const {
    fs::create_directories(dane / "strofik");
    fs::copy_file(fs::path(STROFIK_DANE) / "maly.slk", dane / "strofik/default.slk");
  }
  std::string PierwszaLiniaRaportu(const std::vector<std::string>& argumenty) const {
    const TPrzebieg p = Uruchom(argumenty);
    EXPECT_EQ(p.Bledy, "");
    return p.Wyjscie.substr(0, p.Wyjscie.find('\n'));
  }
};

TEST_F(ZainstalowanySlownik, IsLoadedWhenTheWorkingFolderHasNoDefaultAndTheReportNamesIt) {
  Zainstaluj(DaneSystemu());
  const std::string systemowy = (DaneSystemu() / "strofik/default.slk").string();
  EXPECT_EQ(PierwszaLiniaRaportu({"--report"}), "Plik słownika:  " + systemowy);

  // The user's own data folder comes first.
  Zainstaluj(DaneUzytkownika());
  const std::string uzytkownika = (DaneUzytkownika() / "strofik/default.slk").string();
  EXPECT_EQ(PierwszaLiniaRaportu({"--report"}), "Plik słownika:  " + uzytkownika);

  // A batch writes from it what it writes from the same file in the working folder.
  const std::string zDanych = Uruchom({"--seed", "7", "2", "-"}).Wyjscie;
  EXPECT_NE(zDanych.find("Napisane przez program"), std::string::npos);
  Kopiuj("maly.slk", "default.slk");
  EXPECT_EQ(PierwszaLiniaRaportu({"--report"}), "Plik słownika:  default.slk");
  EXPECT_EQ(Uruchom({"--seed", "7", "2", "-"}).Wyjscie, zDanych);
}

// --check without a dictionary checks the installed one under its full name.
TEST_F(ZainstalowanySlownik, IsWhatCheckChecksWithoutAnArgument) {
  EXPECT_EQ(Uruchom({"--check"}).Bledy, "default.slk: nie ma takiego pliku ani folderu\n");
  Zainstaluj(DaneSystemu());
  const TPrzebieg p = Uruchom({"--check"});
  EXPECT_EQ(p.Bledy, "");
  EXPECT_NE(p.Wyjscie.find("Sprawdzone wpisy: "), std::string::npos) << p.Wyjscie;
}

TEST_F(ZainstalowanySlownik, IsNotTriedForANamedDictionary) {
  Zainstaluj(DaneSystemu());
  const TPrzebieg p = Uruchom({"brak.slk"});
  EXPECT_TRUE(p.Bledy.starts_with("Wczytywany plik słownika brak.slk nie istnieje.\n")) << p.Bledy;
}

// A default that the user never named is never opened when it is a named
// pipe (which would wait for a writer for ever): it is passed over with a
// notice, and the next one stands in.
TEST_F(ZainstalowanySlownik, ANamedPipeInItsPlaceIsPassedOverWithANotice) {
  fs::create_directories(DaneUzytkownika() / "strofik");
  const fs::path potok = DaneUzytkownika() / "strofik/default.slk";
  ASSERT_EQ(::mkfifo(potok.c_str(), 0644), 0);
  Zainstaluj(DaneSystemu());
  TWarunki warunki;
  warunki.Sekundy = 10;
  const std::string pominiety = "Domyślny słownik " + potok.string() + " nie jest zwykłym plikiem; pominięto go.\n";
  TPrzebieg p = Uruchom(warunki, {"--report"});
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Bledy, pominiety);
  EXPECT_TRUE(p.Wyjscie.starts_with("Plik słownika:  " + (DaneSystemu() / "strofik/default.slk").string() + "\n"));

  // One in the working folder too, and none installed: the built-in words.
  fs::remove(DaneSystemu() / "strofik/default.slk");
  ASSERT_EQ(::mkfifo(Plik("default.slk").c_str(), 0644), 0);
  p = Uruchom(warunki, {"--seed", "1", "1", "w.txt"});
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Bledy, "Domyślny słownik default.slk nie jest zwykłym plikiem; pominięto go.\n" + pominiety +
                         "Wczytywany plik słownika default.slk nie istnieje.\n");
}

TEST_F(ZainstalowanySlownik, AFolderInItsPlaceIsNoDictionary) {
  fs::create_directories(DaneSystemu() / "strofik/default.slk");
  const TPrzebieg p = Uruchom({"--report"});
  EXPECT_EQ(p.Bledy, "Wczytywany plik słownika default.slk nie istnieje.\n");
  EXPECT_TRUE(p.Wyjscie.starts_with("Plik słownika:  \n")) << p.Wyjscie;
}

}  // namespace
