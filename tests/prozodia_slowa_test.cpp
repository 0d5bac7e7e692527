// SPDX-License-Identifier: GPL-3.0-or-later
// Words measured for verse: syllables, stress and how short words lean.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "prosody/akcent.h"
#include "prosody/klityki.h"
#include "prosody/slowo.h"
#include "prosody/sylaby.h"
#include "text/kodowanie.h"

namespace {

std::string Cp(const char* utf8) { return Utf8NaCp1250(utf8); }

TEST(ProzodiaSlowa, SyllablesAreVowelsLessTheSofteningIAndTheDiphthongs) {
  struct {
    const char* tekst;
    std::size_t sylaby;
  } const przypadki[] = {
      // clang-format off
      // vowel letters, less an "i" before another vowel
      {"", 0},          {"w", 0},        {"mgła", 1},     {"pszczół", 1},  {"nie", 1},
      {"siano", 2},     {"ziemia", 2},   {"poezja", 3},   {"Maria", 2},    {"armii", 2},
      {"ANIOŁ", 2},     {"Ósemka", 3},   {"Iwona", 3},    {"dziękuję", 3}, {"dieta", 2},
      {"biologia", 3},  {"biuro", 2},    {"miau", 1},
      // au, eu in loanwords are one syllable
      {"autobus", 3},   {"euforia", 3},  {"laurka", 2},   {"Europa", 3},   {"pauza", 2},
      {"neuron", 2},    {"AUTOBUS", 3},  {"dinozaur", 3},
      // across a prefix, and in -eum, -eusz, they are two
      {"nauka", 3},     {"zaufanie", 4}, {"nieuważny", 4}, {"zaułek", 3},  {"przeurocza", 4},
      {"nieuk", 2},     {"Zeus", 2},     {"pozaustrojowy", 6}, {"muzeum", 3}, {"Mateusz", 3},
      {"Tadeusza", 4},  {"NAUKA", 3},
      // a text: the sum over its words
      {"Czarny kot śpi na dachu!", 7},   {"Czy to sen?", 3},  {"nie ma wiosny", 4},
      {"Jedzie autobus, nauka", 8},
      // clang-format on
  };
  for (const auto& p : przypadki) EXPECT_EQ(SylabyTekstu(Cp(p.tekst)), p.sylaby) << p.tekst;
}

TEST(ProzodiaSlowa, NucleiAreTheVowelsThatMakeSyllables) {
  uint32_t jadra[3] = {};
  EXPECT_EQ(JadraSylab(Cp("siano"), jadra), 2u);
  EXPECT_EQ(jadra[0], 2u);
  EXPECT_EQ(jadra[1], 4u);
  // More syllables than room: all counted, the first ones written.
  EXPECT_EQ(JadraSylab(Cp("zaufanie"), jadra), 4u);
  EXPECT_EQ(jadra[0], 1u);
  EXPECT_EQ(jadra[1], 2u);
  EXPECT_EQ(jadra[2], 4u);
}

TEST(ProzodiaSlowa, StressFallsOnTheLastButOneUnlessTheTableSaysOtherwise) {
  struct {
    const char* slowo;
    uint8_t odKonca;
  } const przypadki[] = {
      // clang-format off
      {"w", 0},               {"dom", 1},             {"kocha", 2},          {"zaczarowany", 2},
      // the past tense, 1st and 2nd person plural
      {"byliśmy", 3},         {"byłyśmy", 3},         {"byliście", 3},       {"byłyście", 3},
      {"CHODZILIŚMY", 3},
      // the conditional
      {"zrobiłbym", 3},       {"zrobiłbyś", 3},       {"zrobiłby", 3},       {"zrobiłabym", 3},
      {"zrobiłaby", 3},       {"byłoby", 3},          {"zrobiliby", 3},      {"zrobiłyby", 3},
      {"zrobilibyśmy", 4},    {"zrobiłybyście", 4},
      // loanwords in -yka, -ika, in the singular
      {"muzyka", 3},          {"muzyki", 3},          {"muzyce", 3},         {"muzyką", 3},
      {"muzykę", 3},          {"logika", 3},          {"matematyka", 3},     {"metafizyka", 3},
      {"Afryce", 3},          {"muzykami", 2},
      // words that only look like them
      {"motyka", 2},          {"motyce", 2},          {"żałoby", 2},         {"słaby", 2},
      {"liście", 2},          {"jesteśmy", 2},
      // clang-format on
  };
  for (const auto& p : przypadki) {
    const std::string slowo = Cp(p.slowo);
    EXPECT_EQ(AkcentOdKonca(slowo, SylabySlowa(slowo)), p.odKonca) << p.slowo;
  }
}

TEST(ProzodiaSlowa, ShortWordsLeanByTheirTables) {
  struct {
    const char* slowo;
    TOparcie oparcie;
  } const przypadki[] = {
      {"się", TOparcie::Enklityka},      {"Się", TOparcie::Enklityka},      {"mi", TOparcie::Enklityka},
      {"cię", TOparcie::Enklityka},      {"go", TOparcie::Enklityka},       {"wam", TOparcie::Enklityka},
      {"byś", TOparcie::Enklityka},      {"nie", TOparcie::Proklityka},     {"NA", TOparcie::Proklityka},
      {"w", TOparcie::Proklityka},       {"przez", TOparcie::Proklityka},   {"wśród", TOparcie::Proklityka},
      {"mnie", TOparcie::Samodzielne},   {"dom", TOparcie::Samodzielne},    {"jak", TOparcie::Samodzielne},
      {"siebie", TOparcie::Samodzielne}, {"przeze", TOparcie::Samodzielne},
  };
  for (const auto& p : przypadki) EXPECT_EQ(OparcieSlowa(Cp(p.slowo)), p.oparcie) << p.slowo;
}

TEST(ProzodiaSlowa, TheMeasureHoldsSyllablesStressAndLeaning) {
  const TMiaraSlowa byli = MierzSlowo(Cp("byliśmy"));
  EXPECT_EQ(byli.Sylaby, 3);
  EXPECT_EQ(byli.Akcent, 0);
  EXPECT_EQ(MaskaAkcentu(byli), 1u);
  const TMiaraSlowa zaczarowany = MierzSlowo(Cp("zaczarowany"));
  EXPECT_EQ(zaczarowany.Sylaby, 5);
  EXPECT_EQ(zaczarowany.Akcent, 3);
  EXPECT_EQ(MaskaAkcentu(zaczarowany), 8u);
  // A monosyllable carries no stress of its own, only its leaning.
  const TMiaraSlowa sie = MierzSlowo(Cp("się"));
  EXPECT_EQ(sie.Sylaby, 1);
  EXPECT_EQ(sie.Oparcie, TOparcie::Enklityka);
  EXPECT_EQ(MaskaAkcentu(sie), 0u);
  // A two-syllable word is never a clitic, whatever it looks like.
  EXPECT_EQ(MierzSlowo(Cp("przeze")).Oparcie, TOparcie::Samodzielne);
  // A run of 300 vowels is counted up to what the record holds.
  EXPECT_EQ(MierzSlowo(std::string(300, 'a')).Sylaby, 255);
}

}  // namespace
