// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/uwagi_wczytania.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar/slownik.h"
#include "shell/teksty.h"
#include "text/kodowanie.h"

namespace {

// The notices of a dictionary in memory, as UTF-8 with " | " between them.
std::string Uwagi(std::string_view slownik) {
  // Loading fills the global word store, so the store is put back to the built-in words below,
  // once the notices are made. Otherwise the entries of one case would still be there in the next.
  const TWynikWczytania wynik = WczytajTekstSlownika(slownik);
  std::string tekst;
  for (const std::string& uwaga : UwagiWczytania("d.slk", wynik)) {
    if (!tekst.empty()) tekst += " | ";
    tekst += Cp1250NaUtf8(uwaga);
  }
  ZerujSlownik();
  WpiszWbudowane();
  return tekst;
}

TEST(UwagiWczytania, SkippedLinesAndHeadersWithTheirReasons) {
  const std::pair<std::string, std::string> kPrzypadki[] = {
      {"[Inne]\nkot\n// uwaga\n\nprzed nagłówkiem nic nie znaczy\n", ""},
      {"opis\n[Rzeczowniki]\ndom 3 1 1 3\nkot 3 1 0\n[Przymiotnki]\ndobry 1\n[Czasowniki]\nczytam 4 x 4\n",
       "Słownik d.slk: wczytano 1 wpis; pominięto 2 wiersze (brak liczby: 4; tekst w miejscu liczby: 8) i "
       "nagłówek [Przymiotnki] (wiersz 5)."},
      {"[Rzeczowniki]\nkot 3 1 0 x\n[A]\n[B] reszta\n[Inne]\na\nb\n",
       "Słownik d.slk: wczytano 2 wpisy; pominięto 1 wiersz (tekst w miejscu liczby: 2) i nagłówki [A] "
       "(wiersz 3), [B] reszta (wiersz 4)."},
      {std::string("[Inne]\na\0b\nc\n", 13), "Słownik d.slk: wczytano 1 wpis; pominięto 1 wiersz (bajt zerowy: 2)."},
      {"[Nic]\nkot\n", "Słownik d.slk: wczytano 0 wpisów; pominięto nagłówek [Nic] (wiersz 1)."},
      {std::string("[In\0ne]\tx\n[Inne]\na\n", 19),
       "Słownik d.slk: wczytano 1 wpis; pominięto nagłówek [In?ne]?x (wiersz 1)."},
  };
  for (const auto& [slownik, uwagi] : kPrzypadki) EXPECT_EQ(Uwagi(Utf8NaCp1250(slownik)), uwagi) << slownik;
}

// Ten line numbers, or headers, are named; the rest are counted.
TEST(UwagiWczytania, LongListsAreCut) {
  std::string slownik = "[Przymiotniki]\n";
  for (int i = 0; i < 25; ++i) slownik += "zly\n";
  for (int i = 0; i < 12; ++i) slownik += "[X]\n";
  slownik += "[Inne]\nkot\n";
  EXPECT_EQ(Uwagi(slownik),
            "Słownik d.slk: wczytano 1 wpis; pominięto 25 wierszy (brak liczby: 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 "
            "i innych: 15) i nagłówków [X] (wiersz 27), [X] (wiersz 28), [X] (wiersz 29), [X] (wiersz 30), "
            "[X] (wiersz 31), [X] (wiersz 32), [X] (wiersz 33), [X] (wiersz 34), [X] (wiersz 35), [X] "
            "(wiersz 36) i innych: 2.");
}

// Each loss has its notice, in a fixed order after the skipped lines.
TEST(UwagiWczytania, EveryKindOfLossInItsOrder) {
  std::string slownik = "[Inne]\n";
  // One word more than the store holds; repeated words each take a place. The overlong line is cut
  // and then finds the store full as well, which makes two entries left out.
  for (int i = 0; i < 65536; ++i) slownik += "a\n";
  slownik += std::string(kNajdluzszaLinia + 1, 'b') + "\n";
  slownik += "[Przymiotniki]\nzły\nżółw 日 \xB3\n";
  EXPECT_EQ(Uwagi(slownik),
            "Słownik d.slk: wczytano 65535 wpisów; pominięto 2 wiersze (brak liczby: 65540; bajt spoza UTF-8: "
            "65541). | "
            "Słownik d.slk ma za dużo słów jednego rodzaju; magazyn mieści 65535 słów, więc pominięto wpisów: 2. | "
            "Słownik d.slk ma linie dłuższe niż 1048576 bajtów; ucięto linii: 1. | "
            "Słownik d.slk w UTF-8 ma znaki, których nie ma w Windows-1250; zastąpiono je znakiem \"?\", razem: 1. | "
            "Słownik d.slk w UTF-8 ma bajty, które nie należą do UTF-8; zastąpiono je znakiem \"?\", razem: 1.");
}

TEST(FormaPoLiczbie, PolishCountedForms) {
  // The last digit decides, except that 12 to 14 take the form of 5: 22 gives "wpisy" but 112
  // gives "wpisów". The singular is for 1 alone, so 21 gives "wpisów".
  const std::pair<uint64_t, const char*> kLiczby[] = {
      {0, "wpisów"},  {1, "wpis"},    {2, "wpisy"},  {4, "wpisy"},   {5, "wpisów"},   {11, "wpisów"},   {12, "wpisów"},
      {14, "wpisów"}, {21, "wpisów"}, {22, "wpisy"}, {104, "wpisy"}, {112, "wpisów"}, {3096, "wpisów"}, {1002, "wpisy"},
  };
  for (const auto& [liczba, forma] : kLiczby)
    EXPECT_EQ(Cp1250NaUtf8(FormaPoLiczbie(liczba, kFormyWpisu)), forma) << liczba;
}

}  // namespace
