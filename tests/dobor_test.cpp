// SPDX-License-Identifier: GPL-3.0-or-later
// The composer with a dictionary that names classes: what it draws fits.
#include "composer/dobor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "composer/forma.h"
#include "composer/frazy.h"
#include "composer/pamiec_slow.h"
#include "composer/podzial.h"
#include "composer/strofa.h"
#include "composer/wers.h"
#include "grammar/czasownik.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "loading/Wczytywanie.h"
#include "tests/skrypt_losowania.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

std::string Utf8(std::string_view cp1250) { return Cp1250NaUtf8(cp1250); }

// Words of `tekst` (UTF-8), cut at spaces.
std::vector<std::string> Slowa(const std::string& tekst) {
  std::vector<std::string> slowa;
  std::string slowo;
  for (const char c : tekst + " ") {
    if (c == ' ' || c == '\r') {
      if (!slowo.empty()) slowa.push_back(slowo);
      slowo.clear();
    } else {
      slowo += c;
    }
  }
  return slowa;
}

// Every form of the noun `i` (UTF-8).
std::set<std::string> FormyRzeczownika(uint16_t i) {
  std::set<std::string> formy;
  CStr forma;
  for (uint8_t p = 1; p <= 6; ++p) {
    OdmienRzeczownik(Rzeczowniki[i], p, forma);
    formy.insert(Utf8(forma));
  }
  return formy;
}

// A dictionary whose every entry names its classes.
constexpr char kSlownik[] =
    "[Rzeczowniki]\n"
    "kot 3 1 0 7 zwierzę\n"
    "kamień 3 1 1 6 ziemia\n"
    "matka 3 3 0 203 osoba\n"
    "list 3 1 1 8 rzecz\n"
    "pieśń 3 3 1 201 dźwięk\n"
    "[Czasowniki]\n"
    "śpię 0 0 7 osoba,zwierzę\n"
    "leżę 0 0 2 ziemia,rzecz\n"
    "czytam 4 0 4 osoba : rzecz,dźwięk\n"
    "[Przymiotniki]\n"
    "smutny 1 osoba,zwierzę,dźwięk samodzielny\n"
    "kamienny 1 ziemia\n"
    "czerwony 1 rzecz\n";

class Dobor : public ::testing::Test {
 protected:
  void SetUp() override {
    WczytajTekstSlownika(Utf8NaCp1250(kSlownik));
    ASSERT_TRUE(SlownikZKlasami);
  }
  void TearDown() override { ZerujSlownik(); }

  // The noun of the dictionary written `slowo`.
  static uint16_t Rzeczownik(std::string_view slowo) {
    for (uint16_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i)
      if (Utf8(Rzeczowniki[i].Slowo) == slowo) return i;
    ADD_FAILURE() << slowo;
    return 0;
  }
};

// The verb a subject does is one its classes allow (or "być", which fits
// every subject), and its object one the verb takes.
TEST_F(Dobor, SubjectsDoWhatTheyCanAndObjectsFitTheirVerbs) {
  const struct {
    const char* podmiot;
    std::set<std::string> czasowniki;  // third persons
  } kPrzypadki[] = {
      {"kot", {"śpi", "jest"}},
      {"kamień", {"leży", "jest"}},
      {"matka", {"śpi", "czyta", "jest"}},
      {"list", {"leży", "jest"}},
  };
  std::set<std::string> obce;  // forms of nouns no verb here takes as its object
  for (const char* n : {"kot", "kamień", "matka"})
    for (const std::string& f : FormyRzeczownika(Rzeczownik(n))) obce.insert(f);
  for (const auto& p : kPrzypadki) {
    TKompozytor k(TLosowanie{7});
    std::set<std::string> napisane;
    for (int i = 0; i < 300; ++i) {
      std::string linia, dopelnienie;
      PiszOrzeczenie(k, Rzeczownik(p.podmiot), linia, dopelnienie);
      for (const std::string& s : Slowa(Utf8(linia)))
        if (s == "śpi" || s == "leży" || s == "czyta" || s == "jest") napisane.insert(s);
      // The object's noun ends its phrase (its adjective's genitive or
      // comparison may be anything).
      const std::vector<std::string> slowa = Slowa(Utf8(dopelnienie));
      if (!slowa.empty()) {
        EXPECT_FALSE(obce.count(slowa.back())) << Utf8(dopelnienie);
      }
    }
    EXPECT_EQ(napisane, p.czasowniki) << p.podmiot;
  }
}

// An adjective fits its noun; standing alone, it is one that may stand for a
// person ("pełn" may, with a genitive of a feeling, sound or light).
TEST_F(Dobor, AdjectivesFitTheirNounsAndStandAloneOnlyWhenTheyMay) {
  TKompozytor k(TLosowanie{11});
  for (int i = 0; i < 300; ++i) {
    std::string s;
    PiszPrzydawke(k, Rzeczownik("kamień"), Mianownik, s);
    for (const std::string& w : Slowa(Utf8(s))) {
      if (w == "jak" || w == "niczym" || w.starts_with("peł")) break;
      EXPECT_TRUE(w.starts_with("kamienn")) << Utf8(s);
    }
  }
  std::set<std::string> same;
  for (int i = 0; i < 2000; ++i) {
    std::string s;
    const int32_t podmiot = PiszPodmiot(k, s, 0);
    if (s.empty()) continue;  // a subject shown only by the verb
    const std::string pierwsze = Slowa(Utf8(s)).front();
    if ((podmiot == kOn || podmiot == kOna || podmiot == kOni) && pierwsze != "on" && pierwsze != "ona" &&
        pierwsze != "oni")
      same.insert(pierwsze);
  }
  for (const std::string& w : same) EXPECT_TRUE(w.starts_with("smutn") || w.starts_with("peł")) << w;
  EXPECT_FALSE(same.empty());
}

// A place that nothing fits (a verb's object of a class no noun has) takes a
// word after a bounded search, for every line.
TEST_F(Dobor, APlaceNothingFitsEndsItsSearch) {
  WczytajTekstSlownika(
      Utf8NaCp1250("[Rzeczowniki]\nkot 3 1 0 7 zwierzę\n"
                   "[Czasowniki]\nczytam 4 0 4 osoba : rzecz\n"
                   "[Przymiotniki]\nkamienny 1 ziemia\n"));
  TKompozytor k;
  std::array<std::string, 4> wersy;
  for (uint32_t ziarno = 1; ziarno <= 50; ++ziarno) {
    LicznikLosowan licznik(k, ziarno, 100000);
    ASSERT_NO_THROW(PiszStrofe(k, TForma{}, wersy));
    ASSERT_NO_THROW(PiszStrofe(k, TForma{TSchemat::AABB, 0, 0}, wersy));
  }
}

// An opening with an empty word (a line of blanks in [Inne]) leaves no space
// before the line, as without classes.
TEST_F(Dobor, AnEmptyOpeningLeavesNoSpaceBeforeTheLine) {
  WczytajTekstSlownika(
      Utf8NaCp1250("[Rzeczowniki]\nkot 3 1 0 7 zwierzę\n"
                   "[Czasowniki]\nśpię 0 0 7 zwierzę\n[Inne]\n \n"));
  int otwarte = 0;
  for (uint32_t ziarno = 1; ziarno <= 400; ++ziarno) {
    TKompozytor k(TLosowanie{ziarno});
    std::string linia;
    PiszWers(k, 0, linia);
    EXPECT_FALSE(linia.starts_with(' ')) << ziarno << ": [" << Utf8(linia) << "]";
    otwarte += IleInnych > 0;
  }
  EXPECT_GT(otwarte, 0);
}

// With classes a line is split only where its layout marks a place between
// two whole phrases (a subject and its predicate, a predicate and a phrase
// after it), and no mark is ever written out.
TEST(DoborPodzial, SplitsFallBetweenWholePhrases) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  ASSERT_TRUE(SlownikZKlasami);
  int podzielone = 0;
  for (uint32_t ziarno = 1; ziarno <= 3000; ++ziarno) {
    TKompozytor k(TLosowanie{ziarno});
    std::string linia;
    PiszWers(k, 1, linia);
    const std::string calosc = linia + " " + k.Przeniesienie;
    EXPECT_EQ(calosc.find_first_of("\r\n"), std::string::npos) << Utf8(calosc);
    if (k.Przeniesienie.empty()) continue;
    ++podzielone;
    ASSERT_EQ(k.Uklad.size(), calosc.size()) << Utf8(calosc);
    EXPECT_EQ(k.Uklad[linia.size()], kMiejscePodzialu) << Utf8(calosc);
  }
  EXPECT_GT(podzielone, 100);
  ZerujSlownik();
}

// An object whose accusative reads as its nominative (kamień) never opens
// its sentence, where a reader would take it for the subject: the
// object-first patterns put it after the verb and the subject.
TEST(DoborSzyku, AnObjectThatReadsAsASubjectComesAfterIt) {
  WczytajTekstSlownika(
      Utf8NaCp1250("[Rzeczowniki]\nkot 3 1 0 7 zwierzę\nkamień 3 1 1 6 ziemia\n"
                   "[Czasowniki]\nczytam 4 0 4 zwierzę : ziemia\n"));
  ASSERT_TRUE(SlownikZKlasami);
  int sprawdzone = 0;
  for (uint32_t ziarno = 1; ziarno <= 2000; ++ziarno) {
    TKompozytor k(TLosowanie{ziarno});
    std::string linia;
    PiszWers(k, 0, linia);
    const std::vector<std::string> slowa = Slowa(Utf8(linia));
    // With "czyta" the stone is its object ("jest" takes it as a subject).
    if (std::find(slowa.begin(), slowa.end(), "czyta") == slowa.end()) continue;
    ++sprawdzone;
    EXPECT_NE(slowa[0], "Kamień") << Utf8(linia);
    const auto kot = std::find(slowa.begin(), slowa.end(), "kot");
    const auto kamien = std::find(slowa.begin(), slowa.end(), "kamień");
    if (kot != slowa.end() && kamien != slowa.end()) {
      EXPECT_LT(kot, kamien) << Utf8(linia);
    }
  }
  EXPECT_GT(sprawdzone, 100);
  ZerujSlownik();
}

// A noun in the genitive says whose its head is, and fits each of the head's
// classes (dzwon, rzecz and dźwięk: dzwony pasterza, not dzwony łańcuchów);
// a sky or a fruit takes none.
TEST(DoborDopelniacza, TheGenitiveFitsEveryClassOfItsHead) {
  using K = TKlasaZnaczenia;
  const struct {
    TKlasy glowa;
    TKlasy ma, niema;
  } przypadki[] = {
      {{K::Osoba}, {K::Osoba}, {K::Miejsce, K::Woda, K::Niebo, K::Czas}},
      {{K::Rzecz, K::Dzwiek}, {K::Osoba}, {K::Rzecz, K::Woda, K::Zwierze}},
      {{K::Cialo, K::Uczucie}, {K::Osoba}, {K::Zwierze, K::Czas}},
      {{K::Niebo, K::Woda}, {}, KazdaKlasa},
      {{K::Roslina, K::Rzecz}, {}, KazdaKlasa},
      {{}, KazdaKlasa, {}},
  };
  for (const auto& p : przypadki) {
    const TKlasy klasy = KlasyDopelniacza(p.glowa);
    EXPECT_EQ((klasy & p.ma), p.ma) << OpisKlas(p.glowa);
    EXPECT_TRUE((klasy & p.niema).Puste()) << OpisKlas(p.glowa);
  }
}

// Rhymed and counted stanzas keep off the latest words too: few runs of
// four stanzas name one noun twice.
TEST(DoborRymow, RhymedStanzasKeepOffTheLatestNouns) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  ASSERT_TRUE(SlownikZKlasami);
  // Each form of a dictionary noun, with the noun's root.
  std::map<std::string, std::string> rdzenie;
  for (uint16_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i)
    for (const std::string& f : FormyRzeczownika(i))
      if (f.size() >= 4) rdzenie[f] = std::string(RdzenSlowa(Rzeczowniki[i].Slowo.view()));
  for (const TForma& forma : {TForma{TSchemat::ABAB, 0, 0}, TForma{TSchemat::AABB, 8, 8}}) {
    TKompozytor k(TLosowanie{7});
    int zPowtorzeniem = 0;
    constexpr int kPoczworne = 50;
    for (int p = 0; p < kPoczworne; ++p) {
      std::set<std::string> widziane;
      bool powtorzenie = false;
      for (int s = 0; s < 4; ++s) {
        std::array<std::string, 4> wersy;
        ASSERT_TRUE(PiszStrofe(k, forma, wersy));
        std::set<std::string> strofy;  // a noun twice in one line is another rule's
        for (const std::string& w : wersy)
          for (const std::string& slowo : Slowa(Utf8(w))) {
            std::string male = Utf8NaCp1250(slowo);
            for (char& c : male) c = static_cast<char>(Mala(static_cast<uint8_t>(c)));
            while (!male.empty() && std::ispunct(static_cast<unsigned char>(male.back()))) male.pop_back();
            male = Utf8(male);
            const auto it = rdzenie.find(male);
            if (it != rdzenie.end()) strofy.insert(it->second);
          }
        for (const std::string& r : strofy) powtorzenie |= !widziane.insert(r).second;
      }
      zPowtorzeniem += powtorzenie;
    }
    EXPECT_LE(zPowtorzeniem, kPoczworne / 8) << OpisFormy(forma);
  }
  ZerujSlownik();
}

}  // namespace
