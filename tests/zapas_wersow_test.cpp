// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/zapas_wersow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "text/kodowanie.h"

namespace {

const TForma kAbab{TSchemat::ABAB, 0, 0};

TKandydat Wers(const std::string& utf8, const TForma& forma = kAbab) {
  TKandydat k;
  k.Ustaw(Utf8NaCp1250(utf8), forma);
  return k;
}

// Line n of a run of lines that all rhyme with one another, each its own text.
TKandydat Numerowany(int n) { return Wers("wers " + std::to_string(n) + " o kocie"); }

// The texts of the waiting lines, whatever their slots.
std::set<std::string> Teksty(const TZapasWersow& zapas) {
  std::set<std::string> teksty;
  for (std::size_t s = 0; s < TZapasWersow::kPojemnosc; ++s)
    if (zapas.Zajety(s)) teksty.insert(Cp1250NaUtf8(zapas.Wers(s).Tekst));
  return teksty;
}

std::set<std::string> Numerowane(int od, int doo) {
  std::set<std::string> teksty;
  for (int n = od; n < doo; ++n) teksty.insert("wers " + std::to_string(n) + " o kocie");
  return teksty;
}

// 512 lines wait; each further line takes the place of the oldest.
TEST(ZapasWersow, HoldsFiveHundredTwelveLinesAndDropsTheOldestFirst) {
  TZapasWersow zapas;
  zapas.UstawForme(kAbab);
  for (int n = 0; n < 512; ++n) {
    zapas.Dodaj(Numerowany(n));
    ASSERT_EQ(zapas.Ile(), static_cast<std::size_t>(n + 1));
  }
  EXPECT_EQ(Teksty(zapas), Numerowane(0, 512));
  zapas.Dodaj(Numerowany(512));
  EXPECT_EQ(Teksty(zapas), Numerowane(1, 513));
  for (int n = 513; n < 1100; ++n) zapas.Dodaj(Numerowany(n));
  EXPECT_EQ(Teksty(zapas), Numerowane(1100 - 512, 1100));
}

// A freed slot is the one the ring reaches last, not the next to be filled.
TEST(ZapasWersow, AFreedSlotDoesNotMoveTheRing) {
  TZapasWersow zapas;
  zapas.UstawForme(kAbab);
  for (int n = 0; n < 3; ++n) zapas.Dodaj(Numerowany(n));
  zapas.Zwolnij(0);
  EXPECT_EQ(Teksty(zapas), Numerowane(1, 3));
  zapas.Dodaj(Numerowany(3));
  EXPECT_FALSE(zapas.Zajety(0));
  EXPECT_EQ(Teksty(zapas), Numerowane(1, 4));
}

// The lines belong to one form: the same form keeps them, another drops them.
TEST(ZapasWersow, AnotherFormDropsEveryLine) {
  TZapasWersow zapas;
  EXPECT_EQ(zapas.Forma(), TForma{});
  EXPECT_EQ(zapas.Ile(), 0u);
  zapas.UstawForme(kAbab);
  for (int n = 0; n < 10; ++n) zapas.Dodaj(Numerowany(n));
  zapas.UstawForme(kAbab);
  EXPECT_EQ(zapas.Ile(), 10u);
  for (const TForma inna :
       {TForma{TSchemat::AABB, 0, 0}, TForma{TSchemat::AABB, 8, 8}, TForma{TSchemat::AABB, 8, 9}, TForma{}}) {
    zapas.UstawForme(kAbab);
    zapas.Dodaj(Numerowany(0));
    zapas.UstawForme(inna);
    EXPECT_EQ(zapas.Ile(), 0u) << static_cast<int>(inna.Schemat) << " " << int(inna.SylabyOd);
    EXPECT_EQ(zapas.Forma(), inna);
  }
}

// A line is paired when a line it rhymes with waits as it comes, and the
// search finds a rhyme of another word only, and only where the caller allows.
TEST(ZapasWersow, PairsRhymesAndFindsThemByTheCallersRule) {
  TZapasWersow zapas;
  zapas.UstawForme(kAbab);
  zapas.Dodaj(Wers("Idzie kot"));
  EXPECT_FALSE(zapas.Sparowany(0));
  zapas.Dodaj(Wers("Gasnie noc"));
  EXPECT_FALSE(zapas.Sparowany(1));
  zapas.Dodaj(Wers("Stoi płot"));
  EXPECT_TRUE(zapas.Sparowany(0));
  EXPECT_FALSE(zapas.Sparowany(1));
  EXPECT_TRUE(zapas.Sparowany(2));
  EXPECT_EQ(zapas.Skrot(0), zapas.Skrot(2));

  const auto Kazdy = [](const TRym&) { return true; };
  EXPECT_EQ(zapas.Rymujacy(Wers("Leci młot").Rym, Kazdy), 0);
  EXPECT_EQ(zapas.Rymujacy(Wers("Biały kot!").Rym, Kazdy), 2);  // "kot" is no rhyme of itself
  EXPECT_EQ(
      zapas.Rymujacy(Wers("Leci młot").Rym, [](const TRym& rym) { return Cp1250NaUtf8(rym.Slowo.view()) != "kot"; }),
      2);
  EXPECT_EQ(zapas.Rymujacy(Wers("Biały koń").Rym, Kazdy), -1);
  zapas.Rozparuj(2);
  EXPECT_FALSE(zapas.Sparowany(2));
  zapas.Zwolnij(0);
  EXPECT_EQ(zapas.Rymujacy(Wers("Leci młot").Rym, Kazdy), 2);
}

// A line off the syllable count gets no rhyme, so it can never wait.
TEST(ZapasWersow, ACandidateOffTheSyllablesHasNoRhyme) {
  const TForma osiem{TSchemat::ABAB, 8, 8};
  EXPECT_EQ(Wers("Idzie kot", osiem).Rym.Dlugosc, 0);
  EXPECT_EQ(Wers("Idzie kot", osiem).Sylaby, 3u);
  EXPECT_GT(Wers("Czarny kot idzie przez nasz płot", osiem).Rym.Dlugosc, 0);
  EXPECT_EQ(Wers("Idzie kot", TForma{TSchemat::Brak, 8, 8}).Rym.Dlugosc, 0);
  EXPECT_EQ(Wers("Idzie kot", kAbab).Sylaby, 0u);  // not counted without a range
}

}  // namespace
