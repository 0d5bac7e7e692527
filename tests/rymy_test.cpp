// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/rymy.h"

#include <gtest/gtest.h>

#include <string>

#include "text/kodowanie.h"

namespace {

std::string Cp(const char* utf8) { return Utf8NaCp1250(utf8); }

TEST(Rymy, SyllablesAreVowelsLessTheSofteningI) {
  struct {
    const char* tekst;
    std::size_t sylaby;
  } const przypadki[] = {
      // clang-format off
      {"", 0},          {"mgła", 1},     {"pszczół", 1},  {"nie", 1},      {"siano", 2},
      {"ziemia", 2},    {"poezja", 3},   {"Maria", 2},    {"armii", 2},    {"ANIOŁ", 2},
      {"Ósemka", 3},    {"Iwona", 3},    {"wrzask", 1},   {"dziękuję", 3}, {"ciągnie", 2},
      {"Czarny kot śpi na dachu!", 7},   {"Czy to sen?", 3},
      {"nie ma wiosny", 4},
      // clang-format on
  };
  for (const auto& p : przypadki) EXPECT_EQ(LiczSylaby(Cp(p.tekst)), p.sylaby) << p.tekst;
}

TEST(Rymy, PairsRhymeBySoundFromTheStressedVowel) {
  struct {
    const char* pierwszy;
    const char* drugi;
    bool rymuja;
  } const przypadki[] = {
      // the same letters from the stressed vowel on
      {"sosna", "wiosna", true},
      {"wiosna", "radosna", true},
      {"kot", "płot", true},
      {"miasto", "ciasto", true},
      {"kolano", "rano", true},
      {"siano", "rano", true},
      {"dobrego", "złego", true},
      {"kotami", "psami", true},
      {"ręka", "męka", true},
      {"Warszawa", "sprawa", true},
      {"poezja", "herezja", true},
      // ó and u, rz and ż, ch and h
      {"chmura", "góra", true},
      {"dziura", "góra", true},
      {"morze", "może", true},
      {"rzeka", "czeka", true},
      {"kocha", "płocha", true},
      {"dach", "strach", true},
      {"ruch", "duch", true},
      // voiced consonants at the end and before a voiceless one
      {"wódz", "móc", true},
      {"róg", "huk", true},
      {"lód", "but", true},
      {"chleb", "step", true},
      {"bez", "pies", true},
      {"brzeg", "śnieg", true},
      {"weź", "wieś", true},
      {"mąż", "wciąż", true},
      {"łóżkiem", "uszkiem", true},
      {"wódka", "krótka", true},
      {"krew", "blef", true},
      // a softening i is the soft consonant
      {"Maria", "aria", true},
      {"kwiaty", "baty", true},
      {"nie", "mnie", true},
      // whole lines: the closing marks do not count
      {"Idzie kot...", "Stoi płot!", true},
      {"Czy to sen?", "Tamten dzień sen", false},
      {"Czy to sen?", "Tamten len!", true},
      // no rhyme
      {"dom", "dym", false},
      {"rzeka", "ręka", false},
      {"kot", "kat", false},
      {"morze", "morza", false},
      {"miasto", "ciastko", false},
      {"łóżkiem", "uszko", false},
      {"kolano", "no", false},
      {"wieś", "wiesz", false},
      {"stół", "stu", false},
      {"brzeg", "brzęk", false},
      {"koty", "kotu", false},
      {"ziemia", "ziemi", false},
      {"nie", "cię", false},
      {"mi", "mnie", false},
      {"zima", "Rzym", false},
      // a word is no rhyme of itself, whatever its case
      {"dom", "dom", false},
      {"Dom!", "dom", false},
      // no vowel, no rhyme
      {"w", "w", false},
      {"", "", false},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(Rymuja(Cp(p.pierwszy), Cp(p.drugi)), p.rymuja) << p.pierwszy << " / " << p.drugi;
    EXPECT_EQ(Rymuja(Cp(p.drugi), Cp(p.pierwszy)), p.rymuja) << p.drugi << " / " << p.pierwszy;
  }
}

TEST(Rymy, AnOverlongLastWordIsHeardByItsEnd) {
  const std::string dlugie = std::string(200, 's') + "kot";
  EXPECT_TRUE(Rymuja(dlugie, Cp("płot")));
  EXPECT_FALSE(Rymuja(dlugie, dlugie));
}

}  // namespace
