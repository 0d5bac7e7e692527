// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/wsad.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "text/kodowanie.h"
#include "uruchom.h"

namespace {

TEST(LiczbaStrof, WholeNumbersFromOneToAMillion) {
  const struct {
    const char* tekst;
    uint32_t liczba;
  } kDobre[] = {
      // clang-format off
      {"1", 1}, {"+1", 1}, {"3", 3}, {"+3", 3}, {"007", 7}, {"255", 255}, {"256", 256},
      {"1000000", 1'000'000}, {"+0001000000", 1'000'000},
      // clang-format on
  };
  for (const auto& c : kDobre) EXPECT_EQ(LiczbaStrof(c.tekst), c.liczba) << c.tekst;

  const char* kZle[] = {
      // clang-format off
      "",   "0",  "+0", "-0",  "-1", "-2", "+",   "-",  "++1",     "+-1",        "5x",
      "x5", " 1", "1 ", "1.0", "1,0", "0x10", "1e3", "١", "1000001", "4294967297", "18446744073709551617",
      // clang-format on
  };
  for (const char* tekst : kZle) EXPECT_EQ(LiczbaStrof(tekst), 0u) << '"' << tekst << '"';
}

class WyjscieWsadu : public TFolderTestu {};

// The names in the working folder.
std::vector<std::string> Pliki(const fs::path& folder) {
  std::vector<std::string> pliki;
  for (const auto& plik : fs::directory_iterator(folder)) pliki.push_back(plik.path().filename().string());
  std::sort(pliki.begin(), pliki.end());
  return pliki;
}

// The old file stays whole until the new poem is: it is written beside it
// and renamed over it, through a link onto the file the link leads to; an
// abandoned poem leaves the old file and no temporary one.
TEST_F(WyjscieWsadu, ThePoemReplacesTheFileOnlyWhenWhole) {
  const std::string nazwa = Plik("w.txt").string();
  ZapiszPlik(nazwa, "stary wiersz\r\n");
  fs::permissions(nazwa, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("w.txt", Plik("link.txt"));
  {
    TWyjscieWsadu w;
    ASSERT_TRUE(w.Otworz(nazwa));
  }
  EXPECT_EQ(CzytajPlik(nazwa), "stary wiersz\r\n");

  for (const bool doKonca : {false, true}) {
    SCOPED_TRACE(doKonca);
    TWyjscieWsadu w;
    ASSERT_TRUE(w.Otworz(Plik("link.txt").string()));
    w.Zacznij();
    w.PiszLinie("");
    w.PiszLinie(Utf8NaCp1250("żółw"));
    EXPECT_EQ(CzytajPlik(nazwa), "stary wiersz\r\n");
    EXPECT_EQ(Pliki(Praca()).size(), 3u);  // and the temporary one
    if (doKonca) {
      w.Zamknij();
    } else {
      w.Porzuc();
    }
    EXPECT_EQ(Pliki(Praca()), (std::vector<std::string>{"link.txt", "w.txt"}));
  }
  EXPECT_EQ(CzytajPlik(nazwa), "\r\n" + Utf8NaCp1250("żółw") + "\r\n");
  EXPECT_TRUE(fs::is_symlink(Plik("link.txt")));
  EXPECT_EQ(fs::status(nazwa).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A file that Otworz created goes again when the poem is abandoned.
TEST_F(WyjscieWsadu, AnAbandonedNewFileGoes) {
  for (const bool zaczety : {false, true}) {
    TWyjscieWsadu w;
    ASSERT_TRUE(w.Otworz(Plik("nowy.txt").string()));
    if (zaczety) w.Zacznij();
    w.Porzuc();
    EXPECT_TRUE(Pliki(Praca()).empty());
  }
}

TEST_F(WyjscieWsadu, LinesBeyondTheBufferAllArrive) {
  const std::string nazwa = Plik("w.txt").string();
  TWyjscieWsadu w;
  ASSERT_TRUE(w.Otworz(nazwa));
  std::string oczekiwane;
  for (int i = 0; i < 20000; ++i) {
    const std::string linia = std::to_string(i);
    w.PiszLinie(linia);
    oczekiwane += linia + "\r\n";
  }
  w.Zamknij();
  EXPECT_EQ(CzytajPlik(nazwa), oczekiwane);
}

TEST_F(WyjscieWsadu, WhatCannotBeOpenedOrWrittenIsReported) {
  TWyjscieWsadu brak;
  EXPECT_FALSE(brak.Otworz(Plik("nie/ma/w.txt").string()));
  TWyjscieWsadu folder;
  EXPECT_FALSE(folder.Otworz(Praca().string()));

  TWyjscieWsadu pelny;
  ASSERT_TRUE(pelny.Otworz("/dev/full"));
  pelny.Zacznij();  // a device is written into directly
  pelny.PiszLinie("wers");
  try {
    pelny.Zamknij();
    FAIL() << "a write to /dev/full was taken for a success";
  } catch (const std::system_error& blad) {
    EXPECT_EQ(blad.code(), std::errc::no_space_on_device);
    EXPECT_TRUE(std::string_view(blad.what()).starts_with("/dev/full: ")) << blad.what();
  }
}

}  // namespace
