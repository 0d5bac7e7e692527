// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/czasownik.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "text/kodowanie.h"

namespace {

// Conjugates sample verbs with OdmienCzasownik and compares the Polish forms with tables, then
// checks the stem cutting of TematCzasownika. A table row becomes an entry through Wpis, Forma
// conjugates one person, and SzescOsob joins six of them for SprawdzKoniugacje to compare. The
// tables are UTF-8 while the grammar works on CP1250 bytes, so words are converted on the way in
// and forms on the way out. The later tests go past the tables to odd persons, the 32-byte limit
// and a result written over its own source word.
TCzasownik Wpis(std::string_view utf8, uint8_t koniugacja, uint8_t przyimek_zaimek = 0) {
  TCzasownik c;
  c.Slowo = CStr(Utf8NaCp1250(utf8));
  c.Koniugacja = koniugacja;
  c.PrzyimekZaimek = przyimek_zaimek;
  return c;
}

std::string Forma(const TCzasownik& c, uint8_t osoba) {
  // The buffer starts with "x" so that a conjugator leaving it untouched for an empty word would
  // show as "x", not as "-".
  CStr forma("x");
  OdmienCzasownik(c, osoba, forma);
  return forma.empty() ? "-" : Cp1250NaUtf8(forma.view());
}

// Persons 1 to 6 as one UTF-8 text, "-" standing for an empty form.
std::string SzescOsob(const TCzasownik& c) {
  std::string wynik;
  for (uint8_t osoba = 1; osoba <= 6; ++osoba) wynik += (osoba > 1 ? ", " : "") + Forma(c, osoba);
  return wynik;
}

// One table row; formy must match the SzescOsob text exactly, with ", " between the six forms.
struct Koniugacja {
  const char* slowo;
  uint8_t koniugacja;
  uint8_t przyimek_zaimek;
  const char* formy;
};

// Numbers are cast to int in the message because a uint8_t would be printed as a character.
void SprawdzKoniugacje(std::span<const Koniugacja> przypadki) {
  for (const auto& p : przypadki) {
    EXPECT_EQ(SzescOsob(Wpis(p.slowo, p.koniugacja, p.przyimek_zaimek)), p.formy)
        << p.slowo << " Koniugacja " << int(p.koniugacja) << " PrzyimekZaimek " << int(p.przyimek_zaimek);
  }
}

// Class 1 takes each of its two verbs in the first or the third person: "jest" still gives
// "jestem" for person 1, so the ending is not simply added to the given word.
TEST(Czasownik, EveryClassConjugatesItsExample) {
  static const Koniugacja kPrzypadki[] = {
      {"jestem", 1, 0, "jestem, jesteś, jest, jesteśmy, jesteście, są"},
      {"jest", 1, 0, "jestem, jesteś, jest, jesteśmy, jesteście, są"},
      {"zapomniałem", 1, 0, "zapomniałem, zapomniałeś, zapomniał, zapomnieliśmy, zapomnieliście, zapomnieli"},
      {"zapomniał", 1, 0, "zapomniałem, zapomniałeś, zapomniał, zapomnieliśmy, zapomnieliście, zapomnieli"},
      {"słyszę", 2, 0, "słyszę, słyszysz, słyszy, słyszymy, słyszycie, słyszą"},
      {"stoję", 3, 0, "stoję, stoisz, stoi, stoimy, stoicie, stoją"},
      {"czytam", 4, 0, "czytam, czytasz, czyta, czytamy, czytacie, czytają"},
      {"łamię", 5, 0, "łamię, łamiesz, łamie, łamiemy, łamiecie, łamią"},
      {"biorę", 6, 0, "biorę, bierzesz, bierze, bierzemy, bierzecie, biorą"},
      {"robię", 7, 0, "robię, robisz, robi, robimy, robicie, robią"},
      {"idę", 8, 0, "idę, idziesz, idzie, idziemy, idziecie, idą"},
  };
  SprawdzKoniugacje(kPrzypadki);
}

// The class is applied even where it does not suit the verb. "mówię" loses "ię", and class 3 adds
// a plain "ę", giving "mówę", where class 7 gives "mówię". In class 6 the stem "pior" turns to
// "pier" only for persons 2 to 5.
TEST(Czasownik, StemsAndClassesTakenLiterally) {
  static const Koniugacja kPrzypadki[] = {
      // Class 1 conjugates only its two special verbs, compared exactly.
      {"mam", 1, 0, "ma, ma, ma, ma, ma, ma"},
      {"można", 1, 0, "można, można, można, można, można, można"},
      {"Jestem", 1, 0, "Jestem, Jestem, Jestem, Jestem, Jestem, Jestem"},
      {"jestemy", 1, 0, "jestemy, jestemy, jestemy, jestemy, jestemy, jestemy"},
      // The stem rule runs before the class endings.
      {"mówię", 3, 0, "mówę, mówisz, mówi, mówimy, mówicie, mówą"},
      {"mówię", 7, 0, "mówię, mówisz, mówi, mówimy, mówicie, mówią"},
      {"piorę", 6, 0, "piorę, pierzesz, pierze, pierzemy, pierzecie, piorą"},
      {"piszę", 6, 0, "piszę, piszesz, pisze, piszemy, piszecie, piszą"},
      {"jadę", 8, 0, "jadę, jadziesz, jadzie, jadziemy, jadziecie, jadą"},
      // Unknown classes give the bare stem.
      {"czytam", 0, 0, "czyta, czyta, czyta, czyta, czyta, czyta"},
      {"robię", 9, 0, "rob, rob, rob, rob, rob, rob"},
      {"idę", 255, 0, "id, id, id, id, id, id"},
      // An empty word has no form at all, not even its pronoun.
      {"", 1, 0, "-, -, -, -, -, -"},
      {"", 2, 10, "-, -, -, -, -, -"},
      {"", 6, 20, "-, -, -, -, -, -"},
  };
  SprawdzKoniugacje(kPrzypadki);
}

// The pronoun follows from PrzyimekZaimek divided by ten: 14 / 10 = 1 gives "się" for every
// person, 29 / 10 = 2 gives "sobie" for persons 1 and 4 and "mi" for the rest. Other quotients,
// such as 25 from 255, give none.
TEST(Czasownik, PronounOfTheTensDigit) {
  static const Koniugacja kPrzypadki[] = {
      {"piszę", 6, 20, "piszę sobie, piszesz mi, pisze mi, piszemy sobie, piszecie mi, piszą mi"},
      {"boję", 3, 10, "boję się, boisz się, boi się, boimy się, boicie się, boją się"},
      {"boję", 3, 14, "boję się, boisz się, boi się, boimy się, boicie się, boją się"},
      {"boję", 3, 19, "boję się, boisz się, boi się, boimy się, boicie się, boją się"},
      {"jestem", 1, 20, "jestem sobie, jesteś mi, jest mi, jesteśmy sobie, jesteście mi, są mi"},
      {"boję", 3, 9, "boję, boisz, boi, boimy, boicie, boją"},
      {"boję", 3, 29, "boję sobie, boisz mi, boi mi, boimy sobie, boicie mi, boją mi"},
      {"boję", 3, 30, "boję, boisz, boi, boimy, boicie, boją"},
      {"boję", 3, 255, "boję, boisz, boi, boimy, boicie, boją"},
  };
  SprawdzKoniugacje(kPrzypadki);
}

// A person outside 1 to 6 gets the stem without an ending or a stem change, so "biorę" gives
// "bior". The pronoun is still added, and 20 gives "mi" because the person is neither 1 nor 4.
TEST(Czasownik, PersonsOutsideOneToSix) {
  const struct {
    const char* slowo;
    uint8_t koniugacja, przyimek_zaimek;
    const char* forma;  // for persons 0, 7 and 255 alike
  } kPrzypadki[] = {
      {"jestem", 1, 0, "jestem"}, {"zapomniał", 1, 0, "zapomniał"}, {"słyszę", 2, 0, "słysz"},
      {"stoję", 3, 0, "sto"},     {"czytam", 4, 0, "czyta"},        {"biorę", 6, 0, "bior"},
      {"idę", 8, 0, "id"},        {"stoję", 3, 10, "sto się"},      {"piszę", 6, 20, "pisz mi"},
  };
  for (const auto& p : kPrzypadki) {
    for (const int osoba : {0, 7, 255}) {
      EXPECT_EQ(Forma(Wpis(p.slowo, p.koniugacja, p.przyimek_zaimek), static_cast<uint8_t>(osoba)), p.forma)
          << p.slowo << " Osoba " << osoba;
    }
  }
}

TEST(Czasownik, FormsAreCutAtThirtyTwoBytes) {
  // The stem has 29 + 2 = 31 bytes, which leaves one byte for the ending. "ę" is one byte in
  // CP1250 and just fits, "esz" is cut to "e", and nothing remains for " się".
  const std::string stem31 = std::string(29, 'x') + "uj";
  const TCzasownik uje = Wpis(stem31 + "ę", 6, 10);
  EXPECT_EQ(Forma(uje, 1), stem31 + "ę");
  EXPECT_EQ(Forma(uje, 2), stem31 + "e");
  EXPECT_EQ(Forma(uje, 3), stem31 + "e");
  // A changed stem keeps only what fits.
  const std::string ior32 = std::string(29, 'x') + "ior";
  // This word has no "ę" to drop, so its stem already fills all 32 bytes. Person 2 changes "ior"
  // to "ier" in place, and the ending finds no room.
  EXPECT_EQ(Forma(Wpis(ior32, 6), 2), std::string(29, 'x') + "ier");
  EXPECT_EQ(Forma(Wpis(ior32, 6), 1), ior32);
  // The pronoun is cut like an ending.
  const std::string stem28 = std::string(28, 'x');
  // The form takes 28 + 2 = 30 bytes, so only " s" of " się" fits. On the next line "asz" brings
  // it to 31, and only the space of " mi" is kept.
  EXPECT_EQ(Forma(Wpis(stem28 + "am", 4, 10), 1), stem28 + "am s");
  EXPECT_EQ(Forma(Wpis(stem28 + "am", 4, 20), 2), stem28 + "asz ");
}

// The stem loses a final "ię", else a final "ę", or the "m" of a final "am". "jestem" and "ie"
// match none of these and stay whole, while "ię" leaves an empty stem.
TEST(Czasownik, TematCzasownika) {
  const struct {
    const char* slowo;
    const char* temat;
  } kPrzypadki[] = {
      // clang-format off
      {"robię", "rob"}, {"idę", "id"},     {"czytam", "czyta"}, {"ię", ""},  {"ę", ""},
      {"am", "a"},      {"jestem", "jestem"}, {"", ""},         {"mam", "ma"}, {"ie", "ie"},
      // clang-format on
  };
  for (const auto& p : kPrzypadki) {
    CStr temat("x");
    TematCzasownika(CStr(Utf8NaCp1250(p.slowo)), temat);
    EXPECT_EQ(Cp1250NaUtf8(temat.view()), p.temat) << p.slowo;
  }
}

TEST(Czasownik, FormMayBeTheEntrysOwnWord) {
  TCzasownik c = Wpis("biorę", 6, 10);
  // The output is the entry's own word, so the source must not be overwritten while it is still
  // being read. Class 6 with person 2 and "się" needs a stem change, an ending and a pronoun in
  // one call.
  OdmienCzasownik(c, 2, c.Slowo);
  EXPECT_EQ(Cp1250NaUtf8(c.Slowo.view()), "bierzesz się");
}

TEST(Czasownik, AnyAttributesGiveAFormOfAtMostThirtyTwoBytes) {
  // The last two words fill all 32 bytes. The byte EA is "ę" in CP1250, so the final word is
  // nothing but endings to cut.
  const std::string kSlowa[] = {"", Utf8NaCp1250("ię"), "jest", std::string(31, 'd') + "j", std::string(32, '\xEA')};
  for (const auto& slowo : kSlowa) {
    for (int koniugacja = 0; koniugacja < 256; ++koniugacja) {
      for (const int przyimek_zaimek : {0, 10, 20, 29, 30, 255}) {
        // Positional order here is word, governed case, PrzyimekZaimek, Koniugacja, which differs
        // from the argument order of Wpis.
        const TCzasownik c{CStr(slowo), 4, static_cast<uint8_t>(przyimek_zaimek), static_cast<uint8_t>(koniugacja)};
        for (int osoba = 0; osoba < 256; ++osoba) {
          CStr forma;
          OdmienCzasownik(c, static_cast<uint8_t>(osoba), forma);
          ASSERT_LE(forma.size(), CStr::Pojemnosc);
          if (slowo.empty()) {
            ASSERT_TRUE(forma.empty());
          }
        }
      }
    }
  }
}

}  // namespace
