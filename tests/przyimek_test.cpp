// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/przyimek.h"

#include <gtest/gtest.h>

#include <string>

#include "text/kodowanie.h"

namespace {

constexpr uint16_t kSlownikowy = WbudowaneRzeczowniki;  // the first dictionary noun

TEST(Przyimek, DobierzPrzyimek) {
  const struct {
    uint8_t przyimek_zaimek;
    uint16_t rzeczownik;
    const char* fraza;
    const char* przyimek;
  } kPrzypadki[] = {
      // "od": "ode" only for the first person singular.
      {3, kJa, "mnie ", "ode "},
      {3, kNiepisaneJa, "mnie ", "ode "},
      {3, kSlownikowy, "mnie ", "od "},
      {3, kSlownikowy, "snu ", "od "},
      {13, kJa, "mnie ", "ode "},
      // "z": "ze" for the first person singular, whatever the tens digit.
      {4, kNiepisaneJa, "mną ", "ze "},
      {4, kJa, "mną ", "ze "},
      {14, kJa, "mną ", "ze "},
      // ... and, whatever the pronoun after the verb, before s, z, ś, ź or ż followed by a consonant.
      {4, kSlownikowy, "sznurem ", "ze "},
      // "sz" is one consonant: "ze" only when another consonant follows it.
      {4, kSlownikowy, "szkłem ", "ze "},
      {4, kSlownikowy, "szczytem ", "ze "},
      {4, kSlownikowy, "szumem ", "z "},
      {4, kSlownikowy, "szarą ", "z "},
      {4, kSlownikowy, "szafirową ", "z "},
      {4, kSlownikowy, "sz", "z "},
      // ... and "ze" before "łz".
      {4, kSlownikowy, "łzą ", "ze "},
      {4, kSlownikowy, "łzawym ", "ze "},
      {4, kSlownikowy, "łąką ", "z "},
      {14, kSlownikowy, "łzą ", "ze "},
      {14, kSlownikowy, "szumem ", "z "},
      {14, kSlownikowy, "sercem ", "z "},
      {4, kSlownikowy, "złotem ", "ze "},
      {4, kSlownikowy, "śliwką ", "ze "},
      {4, kSlownikowy, "ściną ", "ze "},
      {4, kSlownikowy, "snem ", "ze "},
      {4, kSlownikowy, "źródłem ", "ze "},
      {4, kSlownikowy, "żmiją ", "ze "},
      {4, kSlownikowy, "źdźbłem ", "ze "},
      {4, kSlownikowy, "żabą ", "z "},
      {4, kSlownikowy, "źrebięciem ", "ze "},
      {14, kSlownikowy, "żmiją ", "ze "},
      {4, kSlownikowy, "sercem ", "z "},
      {4, kSlownikowy, "synem ", "z "},
      {4, kSlownikowy, "zorzą ", "z "},
      {4, kSlownikowy, "sówką ", "z "},
      {4, kSlownikowy, "Snem ", "z "},
      {4, kSlownikowy, "kotem ", "z "},
      {14, kSlownikowy, "sznurem ", "ze "},
      {24, kSlownikowy, "złotem ", "ze "},
      {254, kSlownikowy, "złotem ", "ze "},
      {254, kJa, "mną ", "ze "},
      // A character that is not a letter counts as a consonant.
      {4, kSlownikowy, "s ", "ze "},
      {4, kSlownikowy, "z1", "ze "},
      {4, kSlownikowy, "s", "z "},
      {4, kSlownikowy, "", "z "},
      // The other prepositions never change.
      {1, kJa, "mnie ", "na "},
      {21, kSlownikowy, "stole ", "na "},
      {2, kJa, "mnie ", "o "},
      {2, kSlownikowy, "snie ", "o "},
      {12, kNiepisaneJa, "mnie ", "o "},
      // No preposition.
      {0, kJa, "mnie ", ""},
      {5, kSlownikowy, "snem ", ""},
      {6, kJa, "mnie ", ""},
      {7, kSlownikowy, "kotem ", ""},
      {8, kSlownikowy, "kotem ", ""},
      {9, kJa, "mnie ", ""},
      {10, kJa, "mnie ", ""},
      {20, kSlownikowy, "snem ", ""},
      {255, kJa, "mnie ", ""},
  };
  for (const auto& p : kPrzypadki) {
    TCzasownik c;
    c.PrzyimekZaimek = p.przyimek_zaimek;
    const std::string fraza = Utf8NaCp1250(p.fraza);
    EXPECT_EQ(DobierzPrzyimek(c, p.rzeczownik, fraza).view(), p.przyimek)
        << "PrzyimekZaimek " << int(p.przyimek_zaimek) << " noun " << p.rzeczownik << " '" << p.fraza << "'";
  }
}

TEST(Przyimek, PrzyimekPrzedFraza) {
  const struct {
    const char* przyimek;
    const char* fraza;
    const char* wynik;
  } kPrzypadki[] = {
      // "we" before "mnie" and before w or f and a consonant.
      {"w", "mnie ", "we"},
      {"w", "mnie", "we"},
      {"w", "wrzosie ", "we"},
      {"w", "władzy ", "we"},
      {"w", "flocie ", "we"},
      {"w", "wspaniałym domu ", "we"},
      {"w", "wodzie ", "w"},
      {"w", "fali ", "w"},
      {"w", "mniejszym domu ", "w"},
      {"w", "mną ", "w"},
      {"w", "w", "w"},
      {"w", "", "w"},
      // "przede" before "mną" only.
      {"przed", "mną ", "przede"},
      {"przed", "mnie ", "przed"},
      {"przed", "mostem ", "przed"},
      {"przed", "wrzosem ", "przed"},
      // The others never change.
      {"na", "mnie ", "na"},
      {"po", "wrzosie ", "po"},
      {"między", "mną ", "między"},
  };
  for (const auto& p : kPrzypadki) {
    const std::string przyimek = Utf8NaCp1250(p.przyimek);
    const std::string fraza = Utf8NaCp1250(p.fraza);
    EXPECT_EQ(Cp1250NaUtf8(PrzyimekPrzedFraza(przyimek, fraza)), p.wynik)
        << "'" << p.przyimek << "' before '" << p.fraza << "'";
  }
}

// A verb has a preposition exactly when DobierzPrzyimek writes one.
TEST(Przyimek, MaPrzyimekAgreesWithDobierzPrzyimek) {
  for (unsigned pz = 0; pz <= 255; ++pz) {
    TCzasownik c;
    c.PrzyimekZaimek = static_cast<uint8_t>(pz);
    EXPECT_EQ(MaPrzyimek(c), !DobierzPrzyimek(c, kSlownikowy, "kot ").empty()) << "PrzyimekZaimek " << pz;
  }
}

}  // namespace
