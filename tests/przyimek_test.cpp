#include "grammar/przyimek.h"

#include <gtest/gtest.h>

#include <string>

#include "text/kodowanie.h"

namespace {

TEST(Przyimek, DobierzPrzyimek) {
  const struct {
    uint8_t przyimek_zaimek;
    uint16_t rzeczownik;
    const char* fraza;
    const char* przyimek;
  } kPrzypadki[] = {
      // "od": "ode" only for the first person singular.
      {3, 0, "mnie ", "ode "},
      {3, 8, "mnie ", "ode "},
      {3, 11, "mnie ", "od "},
      {3, 11, "snu ", "od "},
      {13, 0, "mnie ", "ode "},
      // "z": "ze" for the first person singular, whatever the tens digit.
      {4, 8, "mną ", "ze "},
      {4, 0, "mną ", "ze "},
      {14, 0, "mną ", "ze "},
      // ... and, for exactly 4, before s, z, ś, ź or ż followed by a consonant.
      {4, 11, "sznurem ", "ze "},
      {4, 11, "złotem ", "ze "},
      {4, 11, "śliwką ", "ze "},
      {4, 11, "ściną ", "ze "},
      {4, 11, "snem ", "ze "},
      {4, 11, "źródłem ", "ze "},
      {4, 11, "żmiją ", "ze "},
      {4, 11, "źdźbłem ", "ze "},
      {4, 11, "żabą ", "z "},
      {4, 11, "źrebięciem ", "ze "},
      {14, 11, "żmiją ", "z "},
      {4, 11, "sercem ", "z "},
      {4, 11, "synem ", "z "},
      {4, 11, "zorzą ", "z "},
      {4, 11, "sówką ", "z "},
      {4, 11, "Snem ", "z "},
      {4, 11, "kotem ", "z "},
      {14, 11, "sznurem ", "z "},
      {24, 11, "złotem ", "z "},
      {254, 11, "złotem ", "z "},
      {254, 0, "mną ", "ze "},
      // A character that is not a letter counts as a consonant.
      {4, 11, "s ", "ze "},
      {4, 11, "z1", "ze "},
      {4, 11, "s", "z "},
      {4, 11, "", "z "},
      // The other prepositions never change.
      {1, 0, "mnie ", "na "},
      {21, 11, "stole ", "na "},
      {2, 0, "mnie ", "o "},
      {2, 11, "snie ", "o "},
      {12, 8, "mnie ", "o "},
      // No preposition.
      {0, 0, "mnie ", ""},
      {5, 11, "snem ", ""},
      {6, 0, "mnie ", ""},
      {7, 11, "kotem ", ""},
      {8, 11, "kotem ", ""},
      {9, 0, "mnie ", ""},
      {10, 0, "mnie ", ""},
      {20, 11, "snem ", ""},
      {255, 0, "mnie ", ""},
  };
  for (const auto& p : kPrzypadki) {
    TCzasownik c;
    c.PrzyimekZaimek = p.przyimek_zaimek;
    const std::string fraza = Utf8NaCp1250(p.fraza);
    EXPECT_EQ(DobierzPrzyimek(c, p.rzeczownik, fraza).view(), p.przyimek)
        << "PrzyimekZaimek " << int(p.przyimek_zaimek) << " noun " << p.rzeczownik << " '"
        << p.fraza << "'";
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
    EXPECT_EQ(MaPrzyimek(c), !DobierzPrzyimek(c, 11, "kot ").empty()) << "PrzyimekZaimek " << pz;
  }
}

}  // namespace
