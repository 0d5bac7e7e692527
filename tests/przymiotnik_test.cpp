// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/przymiotnik.h"

#include <gtest/gtest.h>

#include <string>

#include "text/kodowanie.h"

namespace {

// Checks the declension of adjective entries against tables of expected Polish forms. An entry is
// built from a word and a declension type, OdmienPrzymiotnik writes the asked form into a string,
// and the result is compared as text. Conversion sits at the edges: words go in as Windows-1250
// and forms come back as UTF-8, so the tables stay readable while lengths are counted in
// single-byte characters. The tests share no mutable state and can run in any order. Those for the
// stem, for aliasing and for the full sweep call the library directly, because they need control
// of the output string.
TPrzymiotnik Wpis(std::string_view utf8, uint8_t odmiana) {
  TPrzymiotnik p;
  p.Slowo = CStr(Utf8NaCp1250(utf8));
  p.Odmiana = odmiana;
  return p;
}

std::string Forma(const TPrzymiotnik& p, uint8_t liczba, uint8_t przypadek, uint8_t rodzaj, uint8_t zywotnosc) {
  // Starts non-empty so that a call which leaves its output untouched shows up as "x" instead of
  // passing for an empty form.
  CStr forma("x");
  OdmienPrzymiotnik(p, liczba, przypadek, rodzaj, zywotnosc, forma);
  return forma.empty() ? "-" : Cp1250NaUtf8(forma.view());
}

// Cases 1 to 6 as one UTF-8 text, "-" standing for an empty form.
std::string SzescPrzypadkow(const TPrzymiotnik& p, uint8_t liczba, uint8_t rodzaj, uint8_t zywotnosc) {
  std::string wynik;
  // The separator goes before cases 2 to 6, so an entry with no forms reads "-, -, -, -, -, -".
  // The parentheses are needed because + binds tighter than ?:.
  for (uint8_t przypadek = 1; przypadek <= 6; ++przypadek)
    wynik += (przypadek > 1 ? ", " : "") + Forma(p, liczba, przypadek, rodzaj, zywotnosc);
  return wynik;
}

// The values must stay 1 to 3, as the stem test loops over the bare numbers instead of these
// names.
constexpr uint8_t M = 1, N = 2, F = 3;  // Rodzaj
constexpr uint8_t Poj = 3, Mn = 6;      // Liczba

// One table row. The four attributes share a type, so two swapped values in a row still compile
// and merely ask for another form.
struct Odmiana {
  const char* slowo;
  uint8_t odmiana, liczba, rodzaj, zywotnosc;
  // Compared as one string, so the order of cases and the ", " separators must match exactly.
  const char* formy;
};

// Rows that differ only in Zywotnosc show what it changes: for "pełn" in the masculine singular, 0
// gives "pełnego" in case 4 and 1 gives "pełny". The last rows pin the stem rule: "dobryy" loses
// just one "y" and gives "dobryego", and an empty word yields the bare endings.
TEST(Przymiotnik, DeclinesTheExamples) {
  const Odmiana kPrzypadki[] = {
      // The built-in stem of "pełny".
      {"pełn", 1, Poj, M, 0, "pełny, pełnego, pełnemu, pełnego, pełnym, pełnym"},
      {"pełn", 1, Poj, M, 1, "pełny, pełnego, pełnemu, pełny, pełnym, pełnym"},
      {"pełn", 1, Poj, N, 0, "pełne, pełnego, pełnemu, pełne, pełnym, pełnym"},
      {"pełn", 1, Poj, F, 0, "pełna, pełnej, pełnej, pełną, pełnej, pełną"},
      {"pełn", 1, Mn, M, 0, "pełni, pełnych, pełnym, pełnych, pełnych, pełnymi"},
      {"pełn", 1, Mn, N, 0, "pełne, pełnych, pełnym, pełne, pełnych, pełnymi"},
      {"pełn", 1, Mn, F, 1, "pełne, pełnych, pełnym, pełne, pełnych, pełnymi"},
      {"dobry", 1, Mn, M, 1, "dobrzy, dobrych, dobrym, dobrych, dobrych, dobrymi"},
      // Soft and velar stems.
      {"drogi", 2, Poj, M, 0, "drogi, drogiego, drogiemu, drogiego, drogim, drogim"},
      {"drogi", 2, Poj, N, 0, "drogie, drogiego, drogiemu, drogie, drogim, drogim"},
      {"drogi", 2, Poj, F, 0, "droga, drogiej, drogiej, drogą, drogiej, drogą"},
      {"drogi", 2, Mn, M, 0, "drodzy, drogich, drogim, drogich, drogich, drogimi"},
      {"drogi", 2, Mn, F, 0, "drogie, drogich, drogim, drogie, drogich, drogimi"},
      {"tani", 2, Poj, F, 0, "tania, taniej, taniej, tanią, taniej, tanią"},
      {"tani", 2, Mn, M, 0, "tani, tanich, tanim, tanich, tanich, tanimi"},
      {"głupi", 2, Poj, F, 0, "głupia, głupiej, głupiej, głupią, głupiej, głupią"},
      {"głupi", 2, Mn, M, 0, "głupi, głupich, głupim, głupich, głupich, głupimi"},
      {"trzeci", 2, Poj, F, 0, "trzeca, trzeciej, trzeciej, trzecą, trzeciej, trzecą"},
      {"trzeci", 2, Mn, M, 0, "trzecy, trzecich, trzecim, trzecich, trzecich, trzecimi"},
      // Possessive pronouns.
      {"mój", 11, Poj, M, 0, "mój, mojego, mojemu, mojego, moim, moim"},
      {"mój", 11, Poj, M, 1, "mój, mojego, mojemu, mój, moim, moim"},
      {"mój", 11, Poj, N, 0, "moje, mojego, mojemu, moje, moim, moim"},
      {"mój", 11, Poj, F, 0, "moja, mojej, mojej, moją, mojej, moją"},
      {"mój", 11, Mn, M, 0, "moi, moich, moim, moich, moich, moimi"},
      {"mój", 11, Mn, N, 0, "moje, moich, moim, moje, moich, moimi"},
      {"mój", 11, Mn, F, 0, "moje, moich, moim, moje, moich, moimi"},
      {"nasz", 11, Poj, M, 0, "nasz, naszego, naszemu, naszego, naszym, naszym"},
      {"nasz", 11, Mn, M, 0, "nasi, naszych, naszym, naszych, naszych, naszymi"},
      {"nasz", 11, Mn, F, 0, "nasze, naszych, naszym, nasze, naszych, naszymi"},
      // The type, not the word, chooses the endings.
      {"drogi", 1, Poj, M, 0, "drogy, drogego, drogemu, drogego, drogym, drogym"},
      {"mój", 1, Poj, F, 0, "mója, mójej, mójej, móją, mójej, móją"},
      {"dobry", 11, Poj, M, 0, "dobry, dobrego, dobremu, dobrego, dobrym, dobrym"},
      {"dobry", 11, Mn, M, 0, "dobri, dobrych, dobrym, dobrych, dobrych, dobrymi"},
      {"dobryy", 1, Poj, M, 1, "dobryy, dobryego, dobryemu, dobryy, dobryym, dobryym"},
      {"", 1, Poj, F, 0, "a, ej, ej, ą, ej, ą"},
  };
  for (const auto& p : kPrzypadki) {
    // The attributes are cast to int in the message because a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(SzescPrzypadkow(Wpis(p.slowo, p.odmiana), p.liczba, p.rodzaj, p.zywotnosc), p.formy)
        << p.slowo << " Odmiana " << int(p.odmiana) << " Liczba " << int(p.liczba) << " Rodzaj " << int(p.rodzaj)
        << " Zywotnosc " << int(p.zywotnosc);
  }
}

// Covers case 1 alone, where the end of the stem itself changes. "czysty" drops its "y" and "st"
// turns into "ści", giving "czyści". Order matters for "zielony": it must become "zieleni", while
// a plain "n" as in "pełn" just takes "i".
TEST(Przymiotnik, MasculinePersonalPlural) {
  const struct {
    const char* slowo;
    uint8_t odmiana;
    const char* mianownik;
  } kPrzypadki[] = {
      // clang-format off
      // Hard stems: the first ending that matches decides.
      {"czysty", 1, "czyści"}, {"gęsty", 1, "gęści"},   {"zielony", 1, "zieleni"},
      {"czerwony", 1, "czerweni"}, {"byczy", 1, "byczy"}, {"lepszy", 1, "lepsi"},
      {"cichy", 1, "cisi"},    {"obcy", 1, "obcy"},     {"młody", 1, "młodzi"},
      {"dobry", 1, "dobrzy"},  {"bogaty", 1, "bogaci"}, {"wesoły", 1, "wesoli"},
      {"nowy", 1, "nowi"},     {"pełn", 1, "pełni"},
      // Soft and velar stems.
      {"drogi", 2, "drodzy"},  {"wysoki", 2, "wysocy"}, {"polski", 2, "polscy"},
      {"tani", 2, "tani"},     {"głupi", 2, "głupi"},   {"ostatni", 2, "ostatni"},
      {"trzeci", 2, "trzecy"},
      // Possessive pronouns.
      {"mój", 11, "moi"},      {"swój", 11, "swoi"},    {"nasz", 11, "nasi"},
      {"wasz", 11, "wasi"},    {"czyj", 11, "czyi"},    {"ten", 11, "teni"},
      // clang-format on
  };
  for (const auto& p : kPrzypadki) {
    EXPECT_EQ(Forma(Wpis(p.slowo, p.odmiana), Mn, 1, M, 0), p.mianownik) << p.slowo;
  }
}

// Compares two results of the same code, so it proves that both spellings agree, not that the
// forms are right; the example table does that. Each pair runs through 2 numbers, 3 genders and 3
// values of Zywotnosc, six cases each, or 108 forms.
TEST(Przymiotnik, StemWithOrWithoutItsFinalVowel) {
  const struct {
    const char* pelne;
    const char* temat;
    uint8_t odmiana;
  } kPary[] = {{"dobry", "dobr", 1}, {"drogi", "drog", 2}, {"głupi", "głup", 2}};
  for (const auto& para : kPary) {
    for (const uint8_t liczba : {Poj, Mn})
      for (uint8_t rodzaj = 1; rodzaj <= 3; ++rodzaj)
        for (uint8_t zywotnosc = 0; zywotnosc <= 2; ++zywotnosc)
          EXPECT_EQ(SzescPrzypadkow(Wpis(para.pelne, para.odmiana), liczba, rodzaj, zywotnosc),
                    SzescPrzypadkow(Wpis(para.temat, para.odmiana), liczba, rodzaj, zywotnosc))
              << para.pelne << " Liczba " << int(liczba) << " Rodzaj " << int(rodzaj);
  }
}

// Animacy matters in the masculine singular only; the neuter, feminine and masculine plural
// columns hold one form for all four values. Values 2 and 255 go different ways by type: "dobry"
// keeps the form of case 1, while "drogi" and "mój" take that of case 2.
TEST(Przymiotnik, AccusativeByAnimacy) {
  const struct {
    const char* slowo;
    uint8_t odmiana;
    const char* meski[4];  // singular masculine, Zywotnosc 0, 1, 2, 255
    const char* nijaki;
    const char* zenski;
    const char* mnogi_meski;
  } kPrzypadki[] = {
      {"dobry", 1, {"dobrego", "dobry", "dobry", "dobry"}, "dobre", "dobrą", "dobrych"},
      {"drogi", 2, {"drogiego", "drogi", "drogiego", "drogiego"}, "drogie", "drogą", "drogich"},
      {"mój", 11, {"mojego", "mój", "mojego", "mojego"}, "moje", "moją", "moich"},
  };
  // Runs parallel to the columns of meski, so a value added or moved here needs the same change in
  // each row.
  const uint8_t kZywotnosci[] = {0, 1, 2, 255};
  for (const auto& p : kPrzypadki) {
    const TPrzymiotnik w = Wpis(p.slowo, p.odmiana);
    for (int i = 0; i < 4; ++i) {
      const uint8_t z = kZywotnosci[i];
      EXPECT_EQ(Forma(w, Poj, 4, M, z), p.meski[i]) << p.slowo << " Zywotnosc " << int(z);
      EXPECT_EQ(Forma(w, Poj, 4, N, z), p.nijaki) << p.slowo << " Zywotnosc " << int(z);
      EXPECT_EQ(Forma(w, Poj, 4, F, z), p.zenski) << p.slowo << " Zywotnosc " << int(z);
      EXPECT_EQ(Forma(w, Mn, 4, M, z), p.mnogi_meski) << p.slowo << " Zywotnosc " << int(z);
    }
  }
}

// The rejected values lie just outside the accepted ones and at the top of the byte. Numbers 4 and
// 5 lie between 3 and 6 and must be refused too, so a simple range check would not do.
TEST(Przymiotnik, NoFormOutsideTheNumbersCasesAndGenders) {
  const TPrzymiotnik kWpisy[] = {Wpis("dobry", 1), Wpis("drogi", 2), Wpis("mój", 11)};
  for (const auto& w : kWpisy) {
    for (const int liczba : {0, 1, 2, 4, 5, 7, 255})
      EXPECT_EQ(Forma(w, static_cast<uint8_t>(liczba), 1, M, 0), "-") << "Liczba " << liczba;
    for (const int rodzaj : {0, 4, 255}) {
      EXPECT_EQ(Forma(w, Poj, 1, static_cast<uint8_t>(rodzaj), 0), "-") << "Rodzaj " << rodzaj;
      EXPECT_EQ(Forma(w, Mn, 1, static_cast<uint8_t>(rodzaj), 0), "-") << "Rodzaj " << rodzaj;
    }
    for (const int przypadek : {0, 7, 255})
      EXPECT_EQ(Forma(w, Poj, static_cast<uint8_t>(przypadek), M, 1), "-") << "Przypadek " << przypadek;
  }
}

// Type 12 returns the word as it stands even for attributes the other types refuse, such as number
// 9 or case 0. An unknown type gives nothing even when the rest is valid, as with number 3, case
// 1, gender 1.
TEST(Przymiotnik, IndeclinableAndUnknownTypes) {
  const TPrzymiotnik nieodmienny = Wpis("blond", 12);
  for (const int liczba : {0, 3, 6, 9})
    for (const int przypadek : {0, 1, 4, 7})
      for (const int rodzaj : {0, 1, 3, 5})
        for (const int zywotnosc : {0, 1, 2}) {
          const auto l = static_cast<uint8_t>(liczba), c = static_cast<uint8_t>(przypadek),
                     r = static_cast<uint8_t>(rodzaj), z = static_cast<uint8_t>(zywotnosc);
          EXPECT_EQ(Forma(nieodmienny, l, c, r, z), "blond");
          // These values lie around the types used elsewhere in the tests, 1, 2, 11 and 12,
          // including both ends of the gap between 2 and 11.
          for (const int odmiana : {0, 3, 4, 10, 13, 100, 255})
            EXPECT_EQ(Forma(Wpis("dobry", static_cast<uint8_t>(odmiana)), l, c, r, z), "-") << "Odmiana " << odmiana;
        }
}

// The limit cuts an ending instead of dropping it whole. With a 31-byte stem, "ego" leaves its "e"
// and "ymi" its "y"; with a 32-byte stem nothing of the ending fits and the stem comes back alone.
TEST(Przymiotnik, FormsAreCutAtThirtyTwoBytes) {
  const std::string stem31(31, 'x'), stem32(32, 'x');
  const TPrzymiotnik y32 = Wpis(stem31 + "y", 1);
  EXPECT_EQ(Forma(y32, Poj, 1, M, 0), stem31 + "y");
  EXPECT_EQ(Forma(y32, Poj, 2, M, 0), stem31 + "e");
  EXPECT_EQ(Forma(y32, Mn, 6, F, 0), stem31 + "y");
  const TPrzymiotnik bez32 = Wpis(stem32, 1);
  EXPECT_EQ(Forma(bez32, Poj, 2, M, 0), stem32);
  EXPECT_EQ(Forma(bez32, Mn, 1, M, 0), stem32);
  // A hard stem's "st" becomes "ści"; the last byte does not fit.
  EXPECT_EQ(Forma(Wpis(std::string(30, 'x') + "st", 1), Mn, 1, M, 0), std::string(30, 'x') + "śc");
  // A possessive stem of 32 bytes ending in "j" loses it for an "i".
  const std::string j32 = stem31 + "j";
  // Dropping "j" leaves 31 bytes, so only the "i" of "im" fits. Case 1 below adds no ending and
  // keeps the word whole.
  EXPECT_EQ(Forma(Wpis(j32, 11), Poj, 5, M, 0), stem31 + "i");
  EXPECT_EQ(Forma(Wpis(j32, 11), Poj, 1, M, 0), j32);
}

// At most one final lower-case vowel is removed: "yy" keeps its first "y", and "Y" is left alone.
TEST(Przymiotnik, TematPrzymiotnika) {
  const struct {
    const char* slowo;
    const char* temat;
  } kPrzypadki[] = {{"dobry", "dobr"}, {"drogi", "drog"}, {"pełn", "pełn"}, {"yy", "y"},
                    {"y", ""},         {"", ""},          {"mój", "mój"},   {"Y", "Y"}};
  for (const auto& p : kPrzypadki) {
    // Filled beforehand so that the rows expecting an empty stem prove the output was really
    // overwritten.
    CStr temat("x");
    TematPrzymiotnika(CStr(Utf8NaCp1250(p.slowo)), temat);
    EXPECT_EQ(Cp1250NaUtf8(temat.view()), p.temat) << p.slowo;
  }
}

// Output and input are the same string here, so the word must not be overwritten while it is still
// being read. "moimi" is longer than "mój" and differs from its second letter on, which would
// expose a premature write.
TEST(Przymiotnik, FormMayBeTheEntrysOwnWord) {
  TPrzymiotnik p = Wpis("mój", 11);
  OdmienPrzymiotnik(p, Mn, 6, M, 0, p.Slowo);
  EXPECT_EQ(p.Slowo.view(), "moimi");
}

TEST(Przymiotnik, AnyAttributesGiveAFormOfAtMostThirtyTwoBytes) {
  // Raw Windows-1250 bytes, since Wpis is not used here. Two words fill all 32 bytes, one with a
  // final vowel to drop and one without.
  const std::string kSlowa[] = {"", "y", Utf8NaCp1250("mój"), std::string(31, 'j') + "y", std::string(32, '\xFF')};
  for (const auto& slowo : kSlowa) {
    // The counter is an int because a uint8_t stays below 256 and the loop would not end.
    for (int odmiana = 0; odmiana < 256; ++odmiana) {
      const TPrzymiotnik p{CStr(slowo), static_cast<uint8_t>(odmiana)};
      for (int liczba = 0; liczba < 8; ++liczba)
        for (int przypadek = 0; przypadek < 8; ++przypadek)
          for (int rodzaj = 0; rodzaj < 5; ++rodzaj)
            for (const int zywotnosc : {0, 1, 2, 255}) {
              CStr forma;
              OdmienPrzymiotnik(p, static_cast<uint8_t>(liczba), static_cast<uint8_t>(przypadek),
                                static_cast<uint8_t>(rodzaj), static_cast<uint8_t>(zywotnosc), forma);
              // ASSERT ends the test at the first failure, where EXPECT could print a message for
              // each of the many combinations.
              ASSERT_LE(forma.size(), CStr::Pojemnosc);
            }
    }
  }
}

}  // namespace
