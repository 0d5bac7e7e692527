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
      // ... and, for exactly 4, before s, z or ś followed by a consonant.
      {4, kSlownikowy, "sznurem ", "ze "},
      {4, kSlownikowy, "złotem ", "ze "},
      {4, kSlownikowy, "śliwką ", "ze "},
      {4, kSlownikowy, "ściną ", "ze "},
      {4, kSlownikowy, "snem ", "ze "},
      {4, kSlownikowy, "sercem ", "z "},
      {4, kSlownikowy, "synem ", "z "},
      {4, kSlownikowy, "zorzą ", "z "},
      {4, kSlownikowy, "sówką ", "z "},
      {4, kSlownikowy, "Snem ", "z "},
      {4, kSlownikowy, "kotem ", "z "},
      {14, kSlownikowy, "sznurem ", "z "},
      {24, kSlownikowy, "złotem ", "z "},
      {254, kSlownikowy, "złotem ", "z "},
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
        << "PrzyimekZaimek " << int(p.przyimek_zaimek) << " noun " << p.rzeczownik << " '"
        << p.fraza << "'";
  }
}

}  // namespace
