// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped dictionaries, default.slk and every themed one in slowniki/:
// each loads, holds enough words of every kind, and every entry is one the
// grammar engine can inflect the way the dictionary means it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "grammar/NewGramW.h"
#include "loading/Wczytywanie.h"
#include "text/kodowanie.h"

namespace {

const std::filesystem::path kKorzen = std::filesystem::path(__FILE__).parent_path().parent_path();

std::string SciezkaSlownika() { return (kKorzen / "default.slk").string(); }

// How many entries of each kind a shipped dictionary holds at least, its
// built-in words not counted.
struct TMinimum {
  int rzeczowniki, czasowniki, przymiotniki, przyslowki, retoryczne, inne;
};

struct TSlownikWysylany {
  std::string sciezka;
  TMinimum minimum;
};

// default.slk and slowniki/*.slk, the themed ones in name order.
std::vector<TSlownikWysylany> SlownikiWysylane() {
  std::vector<TSlownikWysylany> wynik{{SciezkaSlownika(), {1200, 500, 500, 200, 80, 80}}};
  std::vector<std::string> tematyczne;
  std::error_code blad;
  for (const auto& plik : std::filesystem::directory_iterator(kKorzen / "slowniki", blad))
    if (plik.path().extension() == ".slk") tematyczne.push_back(plik.path().string());
  std::sort(tematyczne.begin(), tematyczne.end());
  for (auto& sciezka : tematyczne) wynik.push_back({std::move(sciezka), {250, 100, 100, 40, 20, 20}});
  return wynik;
}

// Loads each shipped dictionary in turn and runs `sprawdz` on it, with the
// file's name on every failure.
template <typename F>
void DlaKazdegoSlownika(F sprawdz) {
  for (const TSlownikWysylany& slownik : SlownikiWysylane()) {
    SCOPED_TRACE(std::filesystem::path(slownik.sciezka).filename().string());
    WczytajSlownik(slownik.sciezka);
    sprawdz(slownik.minimum);
  }
}

std::string Utf8(const CStr& s) { return Cp1250NaUtf8(s.view()); }

std::string SzescPrzypadkow(const TRzeczownik& r) {
  std::string wynik;
  for (uint8_t przypadek = 1; przypadek <= 6; ++przypadek) {
    CStr forma;
    OdmienRzeczownik(r, przypadek, forma);
    if (przypadek > 1) wynik += ", ";
    wynik += Utf8(forma);
  }
  return wynik;
}

bool WzorMnogi(uint8_t deklinacja) {
  return deklinacja == 50 || (deklinacja >= 150 && deklinacja <= 152) || deklinacja == 250;
}

// The tests of default.slk alone; the others load the stores with other
// dictionaries, so each test loads it again.
class SlownikDomyslny : public ::testing::Test {
 protected:
  void SetUp() override { WczytajSlownik(SciezkaSlownika()); }
};

TEST(SlownikiWysylane, HoldEnoughWordsOfEveryKind) {
  DlaKazdegoSlownika([](const TMinimum& m) {
    EXPECT_GE(IleRzeczownikow - WbudowaneRzeczowniki, m.rzeczowniki);
    EXPECT_GE(IleCzasownikow - WbudowaneCzasowniki, m.czasowniki);
    EXPECT_GE(IlePrzymiotnikow - WbudowanePrzymiotniki, m.przymiotniki);
    EXPECT_GE(IlePrzyslowkow - WbudowanePrzyslowki, m.przyslowki);
    EXPECT_GE(IleRetorycznych - WbudowaneRetoryczne, m.retoryczne);
    EXPECT_GE(IleInnych - WbudowaneInne, m.inne);
  });
}

// A word of 32 bytes is one the loader may have cut; an empty one in a list
// section comes from a stray line of blanks and writes a lone space.
TEST(SlownikiWysylane, NoWordIsEmptyOrCut) {
  DlaKazdegoSlownika([](const TMinimum&) {
    auto sprawdz = [](const CStr& slowo, const char* rodzaj, std::size_t i) {
      EXPECT_FALSE(slowo.empty()) << rodzaj << " " << i;
      EXPECT_LT(slowo.size(), CStr::Pojemnosc) << rodzaj << " " << Utf8(slowo);
    };
    for (std::size_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i) sprawdz(Rzeczowniki[i].Slowo, "noun", i);
    for (std::size_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i) sprawdz(Czasowniki[i].Slowo, "verb", i);
    for (std::size_t i = WbudowanePrzymiotniki; i < IlePrzymiotnikow; ++i)
      sprawdz(Przymiotniki[i].Slowo, "adjective", i);
    for (std::size_t i = WbudowanePrzyslowki; i < IlePrzyslowkow; ++i) sprawdz(Przyslowki[i], "adverb", i);
    for (std::size_t i = WbudowaneRetoryczne; i < IleRetorycznych; ++i) sprawdz(Retoryczne[i], "rhetorical", i);
    for (std::size_t i = WbudowaneInne; i < IleInnych; ++i) sprawdz(Inne[i], "other", i);
  });
}

// Words are Polish letters in Windows-1250; a file saved as UTF-8 would still
// load, with every Polish letter turned into two foreign ones ("Ä…" for "ą").
TEST(SlownikiWysylane, WordsArePolishLettersInWindows1250) {
  DlaKazdegoSlownika([](const TMinimum&) {
    static constexpr std::string_view kPolskie = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_cp;
    auto litery = [](const CStr& slowo, std::string_view inne) {
      return std::all_of(slowo.view().begin(), slowo.view().end(), [inne](char z) {
        return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || kPolskie.find(z) != std::string_view::npos ||
               inne.find(z) != std::string_view::npos;
      });
    };
    for (std::size_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i)
      EXPECT_TRUE(litery(Rzeczowniki[i].Slowo, "")) << Utf8(Rzeczowniki[i].Slowo);
    for (std::size_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i)
      EXPECT_TRUE(litery(Czasowniki[i].Slowo, "")) << Utf8(Czasowniki[i].Slowo);
    for (std::size_t i = WbudowanePrzymiotniki; i < IlePrzymiotnikow; ++i)
      EXPECT_TRUE(litery(Przymiotniki[i].Slowo, "")) << Utf8(Przymiotniki[i].Slowo);
    for (std::size_t i = WbudowanePrzyslowki; i < IlePrzyslowkow; ++i)
      EXPECT_TRUE(litery(Przyslowki[i], " ")) << Utf8(Przyslowki[i]);
    for (std::size_t i = WbudowaneRetoryczne; i < IleRetorycznych; ++i)
      EXPECT_TRUE(litery(Retoryczne[i], " ,")) << Utf8(Retoryczne[i]);
    for (std::size_t i = WbudowaneInne; i < IleInnych; ++i) EXPECT_TRUE(litery(Inne[i], " ,")) << Utf8(Inne[i]);
  });
}

TEST(SlownikiWysylane, EveryEntryHasItsBaseForm) {
  DlaKazdegoSlownika([](const TMinimum&) {
    for (std::size_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i) {
      CStr forma;
      OdmienRzeczownik(Rzeczowniki[i], 1, forma);
      EXPECT_FALSE(forma.empty()) << "noun " << Utf8(Rzeczowniki[i].Slowo);
    }
    for (std::size_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i) {
      CStr forma;
      OdmienCzasownik(Czasowniki[i], 1, forma);
      EXPECT_FALSE(forma.empty()) << "verb " << Utf8(Czasowniki[i].Slowo);
    }
    for (std::size_t i = WbudowanePrzymiotniki; i < IlePrzymiotnikow; ++i) {
      CStr forma;
      OdmienPrzymiotnik(Przymiotniki[i], 3, 1, 1, 1, forma);
      EXPECT_FALSE(forma.empty()) << "adjective " << Utf8(Przymiotniki[i].Slowo);
    }
  });
}

// The dictionary writes each verb in its first person singular, so the class
// must give that very word back: a wrong class shows here (mówię of class 3
// would come out as mówę).
TEST(SlownikiWysylane, EveryVerbGivesBackItsFirstPerson) {
  DlaKazdegoSlownika([](const TMinimum&) {
    for (std::size_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i) {
      const TCzasownik& c = Czasowniki[i];
      std::string oczekiwana = Utf8(c.Slowo);
      if (c.PrzyimekZaimek / 10 == 1) oczekiwana += " się";
      if (c.PrzyimekZaimek / 10 == 2) oczekiwana += " sobie";
      CStr forma;
      OdmienCzasownik(c, 1, forma);
      EXPECT_EQ(Utf8(forma), oczekiwana);
    }
  });
}

// Attribute combinations that inflect without complaint but write wrong Polish.
TEST(SlownikiWysylane, AttributesFitTogether) {
  DlaKazdegoSlownika([](const TMinimum&) {
    for (std::size_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i) {
      const TRzeczownik& r = Rzeczowniki[i];
      const std::string slowo = Utf8(r.Slowo);
      // A plural pattern on a singular noun (or the reverse) breaks the verb's
      // agreement; an entry that lists its forms gives its number itself.
      if (r.Wypisane == 0) EXPECT_EQ(r.Osoba, WzorMnogi(r.Deklinacja) ? 6 : 3) << slowo;
      else EXPECT_TRUE(r.Osoba == 3 || r.Osoba == 6) << slowo;
      EXPECT_GE(r.Rodzaj, 1) << slowo << ": an adjective needs a gender";
      EXPECT_LE(r.Rodzaj, 3) << slowo;
      EXPECT_LE(r.Zywotnosc, 1) << slowo;
      // Inanimate would make the accusative the nominative: "widzę kobieta".
      if (r.Osoba == 3 && r.Rodzaj == 3 && r.Slowo.ends_with("a")) {
        EXPECT_EQ(r.Zywotnosc, 0) << slowo;
      }
    }
    for (std::size_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i) {
      const TCzasownik& c = Czasowniki[i];
      const std::string slowo = Utf8(c.Slowo);
      EXPECT_LE(c.Rekcja, 6) << slowo;
      EXPECT_NE(c.Rekcja, 1) << slowo << ": an object is never in the nominative";
      if (c.Wypisane == 0) {
        EXPECT_GE(c.Koniugacja, 1) << slowo;
        EXPECT_LE(c.Koniugacja, 8) << slowo;
      }
      EXPECT_LE(c.PrzyimekZaimek / 10, 2) << slowo;
      EXPECT_LE(c.PrzyimekZaimek % 10, 4) << slowo;
      // Polish has no bare locative: it stands after "na" or "o".
      if (c.Rekcja == 5) {
        EXPECT_TRUE(c.PrzyimekZaimek % 10 == 1 || c.PrzyimekZaimek % 10 == 2) << slowo;
      }
      // A preposition with no object to stand before.
      if (c.Rekcja == 0) {
        EXPECT_EQ(c.PrzyimekZaimek % 10, 0) << slowo;
      }
      // Only a verb with neither preposition nor pronoun takes the genitive
      // when negated; after a pronoun the accusative would stay: "nie nucę
      // sobie piosenkę".
      if (c.Rekcja == 4 && c.PrzyimekZaimek % 10 == 0) {
        EXPECT_EQ(c.PrzyimekZaimek, 0) << slowo;
      }
    }
    for (std::size_t i = WbudowanePrzymiotniki; i < IlePrzymiotnikow; ++i) {
      const uint8_t o = Przymiotniki[i].Odmiana;
      EXPECT_TRUE(o == 1 || o == 2 || o == 11 || o == 12) << Utf8(Przymiotniki[i].Slowo);
    }
  });
}

TEST(SlownikiWysylane, NoEntryIsRepeated) {
  DlaKazdegoSlownika([](const TMinimum&) {
    std::set<std::tuple<std::string, int, int, int, int>> widziane;
    for (std::size_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i) {
      const TRzeczownik& r = Rzeczowniki[i];
      EXPECT_TRUE(
          widziane.emplace("n" + std::string(r.Slowo.view()), r.Osoba, r.Rodzaj, r.Zywotnosc, r.Deklinacja).second)
          << "noun " << Utf8(r.Slowo);
    }
    for (std::size_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i) {
      const TCzasownik& c = Czasowniki[i];
      EXPECT_TRUE(
          widziane.emplace("v" + std::string(c.Slowo.view()), c.Rekcja, c.PrzyimekZaimek, c.Koniugacja, 0).second)
          << "verb " << Utf8(c.Slowo);
    }
    for (std::size_t i = WbudowanePrzymiotniki; i < IlePrzymiotnikow; ++i) {
      const TPrzymiotnik& p = Przymiotniki[i];
      EXPECT_TRUE(widziane.emplace("a" + std::string(p.Slowo.view()), 0, 0, 0, 0).second)
          << "adjective " << Utf8(p.Slowo);
    }
  });
}

// The dictionary is meant to show off the whole grammar: every noun pattern,
// every conjugation class, every object case, preposition and pronoun, and
// every adjective type, each with more than one word where Polish allows.
TEST_F(SlownikDomyslny, UsesTheWholeGrammar) {
  static constexpr uint8_t kWzory[] = {3,   4,   5,   6,   7,   8,   9,   50,  101, 102,
                                       103, 150, 151, 152, 201, 202, 203, 204, 205, 250};
  auto ile = [](auto pierwszy, auto ostatni, auto warunek) { return std::count_if(pierwszy, ostatni, warunek); };
  const auto rz0 = Rzeczowniki.begin() + WbudowaneRzeczowniki, rzN = Rzeczowniki.begin() + IleRzeczownikow;
  for (const uint8_t wzor : kWzory)
    EXPECT_GE(ile(rz0, rzN, [wzor](const TRzeczownik& r) { return r.Deklinacja == wzor; }), 2) << "pattern " << +wzor;
  // Gender 1 in the plural is the masculine-personal one, which only ludzie
  // among Polish plurals declines by these patterns.
  for (const uint8_t rodzaj : {1, 2, 3})
    for (const uint8_t osoba : {3, 6})
      EXPECT_GE(ile(rz0, rzN, [&](const TRzeczownik& r) { return r.Rodzaj == rodzaj && r.Osoba == osoba; }), 1)
          << "gender " << +rodzaj << ", person " << +osoba;
  EXPECT_GE(ile(rz0, rzN, [](const TRzeczownik& r) { return r.Osoba == 3 && r.Rodzaj == 1 && r.Zywotnosc == 0; }), 2);

  const auto cz0 = Czasowniki.begin() + WbudowaneCzasowniki, czN = Czasowniki.begin() + IleCzasownikow;
  for (uint8_t klasa = 1; klasa <= 8; ++klasa)
    EXPECT_GE(ile(cz0, czN, [klasa](const TCzasownik& c) { return c.Koniugacja == klasa; }), 1) << "class " << +klasa;
  for (uint8_t rekcja = 2; rekcja <= 6; ++rekcja)
    EXPECT_GE(ile(cz0, czN, [rekcja](const TCzasownik& c) { return c.Rekcja == rekcja; }), 2) << "case " << +rekcja;
  for (uint8_t przyimek = 1; przyimek <= 4; ++przyimek)
    EXPECT_GE(ile(cz0, czN, [przyimek](const TCzasownik& c) { return c.PrzyimekZaimek % 10 == przyimek; }), 2)
        << "preposition " << +przyimek;
  // "ze" is chosen only for a bare "z", never after a pronoun.
  EXPECT_GE(ile(cz0, czN, [](const TCzasownik& c) { return c.PrzyimekZaimek == 4; }), 2);
  for (uint8_t zaimek = 1; zaimek <= 2; ++zaimek)
    EXPECT_GE(ile(cz0, czN, [zaimek](const TCzasownik& c) { return c.PrzyimekZaimek / 10 == zaimek; }), 2)
        << "pronoun " << +zaimek;

  const auto pm0 = Przymiotniki.begin() + WbudowanePrzymiotniki, pmN = Przymiotniki.begin() + IlePrzymiotnikow;
  for (const uint8_t odmiana : {1, 2, 11, 12})
    EXPECT_GE(ile(pm0, pmN, [odmiana](const TPrzymiotnik& p) { return p.Odmiana == odmiana; }), 2)
        << "type " << +odmiana;
}

// Words whose right pattern and animacy are easy to get wrong, with the forms
// the shipped entries must give.
TEST_F(SlownikDomyslny, TrickyNounsDeclineRight) {
  static constexpr struct {
    const char* slowo;
    const char* formy;
  } kPrzypadki[] = {
      {"sen", "sen, snu, snowi, sen, śnie, snem"},
      {"dzień", "dzień, dnia, dniowi, dzień, dniu, dniem"},
      {"kot", "kot, kota, kotu, kota, kocie, kotem"},
      {"ptak", "ptak, ptaka, ptakowi, ptaka, ptaku, ptakiem"},
      {"kościół", "kościół, kościoła, kościołowi, kościół, kościele, kościołem"},
      {"wiatr", "wiatr, wiatru, wiatrowi, wiatr, wietrze, wiatrem"},
      {"miasto", "miasto, miasta, miastu, miasto, mieście, miastem"},
      {"oko", "oko, oka, oku, oko, oku, okiem"},
      {"noc", "noc, nocy, nocy, noc, nocy, nocą"},
      {"miłość", "miłość, miłości, miłości, miłość, miłości, miłością"},
      {"kobieta", "kobieta, kobiety, kobiecie, kobietę, kobiecie, kobietą"},
      {"ludzie", "ludzie, ludzi, ludziom, ludzi, ludziach, ludźmi"},
      {"oczy", "oczy, oczu, oczom, oczy, oczach, oczami"},
      {"róże", "róże, róż, różom, róże, różach, różami"},
      {"marzenia", "marzenia, marzeń, marzeniom, marzenia, marzeniach, marzeniami"},
  };
  const auto rz0 = Rzeczowniki.begin() + WbudowaneRzeczowniki, rzN = Rzeczowniki.begin() + IleRzeczownikow;
  for (const auto& p : kPrzypadki) {
    const std::string slowo = Utf8NaCp1250(p.slowo);
    const auto r = std::find_if(rz0, rzN, [&](const TRzeczownik& x) { return x.Slowo.view() == slowo; });
    ASSERT_NE(r, rzN) << p.slowo;
    EXPECT_EQ(SzescPrzypadkow(*r), p.formy);
  }
}

}  // namespace
