// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/wsad.h"

#include <gtest/gtest.h>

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

TEST_F(WyjscieWsadu, OpeningKeepsTheFileAndEmptyingClearsIt) {
  const std::string nazwa = Plik("w.txt").string();
  ZapiszPlik(nazwa, "stary wiersz\r\n");
  {
    TWyjscieWsadu w;
    ASSERT_TRUE(w.Otworz(nazwa));
  }
  EXPECT_EQ(CzytajPlik(nazwa), "stary wiersz\r\n");

  TWyjscieWsadu w;
  ASSERT_TRUE(w.Otworz(nazwa));
  w.Oproznij();
  w.PiszLinie("");
  w.PiszLinie(Utf8NaCp1250("żółw"));
  w.Zamknij();
  EXPECT_EQ(CzytajPlik(nazwa), "\r\n" + Utf8NaCp1250("żółw") + "\r\n");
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
  pelny.Oproznij();  // a device has nothing to empty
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
