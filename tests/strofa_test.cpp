// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/strofa.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "composer/kompozytor.h"
#include "composer/podzial.h"
#include "composer/rymy.h"
#include "composer/wers.h"
#include "grammar/przyimek.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "tests/skrypt_losowania.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

std::string Utf8(std::string_view cp1250) { return Cp1250NaUtf8(cp1250); }

std::string Tekst(const std::array<std::string, 4>& wersy) {
  std::string s;
  for (const std::string& w : wersy) s += Utf8(w) + "\n";
  return s;
}

std::string_view OstatnieSlowo(std::string_view linia) {
  while (!linia.empty() && RodzajGloski(static_cast<uint8_t>(linia.back())) == 255) linia.remove_suffix(1);
  return linia.substr(linia.rfind(' ') + 1);
}

class Strofa : public ::testing::Test {
 protected:
  void TearDown() override { ZerujSlownik(); }
};

TEST_F(Strofa, TheFreeFormIsThePlainStanzaDrawForDraw) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  std::array<std::string, 4> wersy, oczekiwane;
  for (uint32_t ziarno = 1; ziarno <= 50; ++ziarno) {
    TKompozytor wers(TLosowanie{ziarno}), strofa(TLosowanie{ziarno});
    for (int i = 0; i < 4; ++i) PiszWers(wers, i < 3 ? 1 : 0, oczekiwane[i]);
    EXPECT_TRUE(PiszStrofe(strofa, TForma{}, wersy));
    EXPECT_EQ(wersy, oczekiwane) << ziarno;
    EXPECT_EQ(strofa.LosowaPonizej(1u << 31), wers.LosowaPonizej(1u << 31)) << ziarno;
  }
}

// Every form over many seeds with default.slk: the lines are checked here
// against the rules themselves, pair by pair.
TEST_F(Strofa, EachFormIsMetOverManySeeds) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  struct {
    TForma forma;
    std::array<std::array<int, 2>, 2> pary;  // lines that rhyme; {-1, -1} for none
  } const przypadki[] = {
      // clang-format off
      {{TSchemat::ABAB, 0, 0}, {{{0, 2}, {1, 3}}}},
      {{TSchemat::AABB, 0, 0}, {{{0, 1}, {2, 3}}}},
      {{TSchemat::ABBA, 0, 0}, {{{0, 3}, {1, 2}}}},
      {{TSchemat::Brak, 8, 8}, {{{-1, -1}, {-1, -1}}}},
      {{TSchemat::Brak, 1, 5}, {{{-1, -1}, {-1, -1}}}},
      {{TSchemat::ABAB, 8, 8}, {{{0, 2}, {1, 3}}}},
      {{TSchemat::AABB, 10, 13}, {{{0, 1}, {2, 3}}}},
      {{TSchemat::ABBA, 13, 13}, {{{0, 3}, {1, 2}}}},
      // clang-format on
  };
  std::array<std::string, 4> wersy;
  for (const auto& p : przypadki) {
    TKompozytor k;
    for (uint32_t ziarno = 1; ziarno <= 100; ++ziarno) {
      k.Losowanie.Zasiej(ziarno);
      const bool spelnia = PiszStrofe(k, p.forma, wersy);
      const std::string strofa = Tekst(wersy);
      EXPECT_TRUE(spelnia) << strofa;
      EXPECT_TRUE(k.Przeniesienie.empty()) << strofa;
      for (const std::string& w : wersy) {
        const std::size_t sylaby = LiczSylaby(w);
        if (p.forma.SylabyDo != 0) {
          EXPECT_TRUE(sylaby >= p.forma.SylabyOd && sylaby <= p.forma.SylabyDo) << strofa;
        }
      }
      if (p.forma.Schemat == TSchemat::Brak) continue;
      for (const auto& [a, b] : p.pary) EXPECT_TRUE(Rymuja(wersy[a], wersy[b])) << strofa;
      EXPECT_FALSE(Rymuja(wersy[p.pary[0][0]], wersy[p.pary[1][0]])) << strofa;
      for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(OstatnieSlowo(wersy[i]), OstatnieSlowo(wersy[j])) << strofa;
    }
  }
}

// Dictionaries where the form can hardly or never be met: the cap ends the
// search and the stanza is still four lines, with no half left over.
TEST_F(Strofa, TheCapEndsTheSearchOnOddDictionaries) {
  struct {
    const char* nazwa;
    const char* tekst;
  } const slowniki[] = {
      {"built-in words only", ""},
      {"one noun", "[Rzeczowniki]\nkot 3 1 0 7\n"},
      {"no adjectives", "[Rzeczowniki]\nkot 3 1 0 7\ndom 3 1 1 3\n[Czasowniki]\nczytam 4 0 4\n"},
  };
  const TForma formy[] = {{TSchemat::ABAB, 0, 0}, {TSchemat::AABB, 7, 7}, {TSchemat::Brak, 30, 30}};
  std::array<std::string, 4> wersy;
  int niespelnione = 0;
  for (const auto& s : slowniki) {
    WczytajTekstSlownika(Utf8NaCp1250(s.tekst));
    TKompozytor k;
    for (const TForma& forma : formy) {
      for (uint32_t ziarno = 1; ziarno <= 3; ++ziarno) {
        // Far more draws than four lines at the cap need means a search that does not end.
        LicznikLosowan licznik(k, ziarno, 4ull * kProbyNaWers * 200);
        bool spelnia = true;
        ASSERT_NO_THROW(spelnia = PiszStrofe(k, forma, wersy)) << s.nazwa;
        niespelnione += !spelnia;
        EXPECT_TRUE(k.Przeniesienie.empty()) << s.nazwa;
        for (const std::string& w : wersy) EXPECT_FALSE(w.empty()) << s.nazwa;
      }
    }
  }
  EXPECT_GT(niespelnione, 0);  // thirty syllables are out of reach of these words
}

// Rhymed lines wait for later stanzas of their form; a stanza of another
// form drops them, and the composer goes on as a fresh one would.
TEST_F(Strofa, WaitingLinesStayWithTheirForm) {
  const auto Pisz = [](TKompozytor& k, uint32_t ziarno, TSchemat schemat, int strofy) {
    k.Losowanie.Zasiej(ziarno);
    std::array<std::string, 4> wersy;
    std::string wynik;
    for (int i = 0; i < strofy; ++i) {
      PiszStrofe(k, {schemat, 0, 0}, wersy);
      wynik += Tekst(wersy);
    }
    return wynik;
  };
  // Without classes: with them the latest words, too, stay from stanza to stanza.
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  ZapomnijKlasy();
  TKompozytor swiezy;
  const std::string swiezo = Pisz(swiezy, 5, TSchemat::AABB, 5);

  TKompozytor k;
  Pisz(k, 7, TSchemat::AABB, 20);
  EXPECT_GT(k.Zapas.Ile(), 0u);
  EXPECT_NE(Pisz(k, 5, TSchemat::AABB, 5), swiezo);  // lines of the earlier stanzas were used
  Pisz(k, 7, TSchemat::ABAB, 20);
  EXPECT_EQ(Pisz(k, 5, TSchemat::AABB, 5), swiezo);
}

// The composer only reads the lexicon: after stanzas in every kind of form
// every entry is as the load left it, byte for byte.
TEST_F(Strofa, TheLexiconIsOnlyRead) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  const auto Bajty = [](const auto& magazyn) {
    return std::string(reinterpret_cast<const char*>(magazyn.data()), magazyn.size() * sizeof magazyn[0]);
  };
  const std::string czasowniki = Bajty(Czasowniki), rzeczowniki = Bajty(Rzeczowniki);
  TKompozytor k;
  std::array<std::string, 4> wersy;
  for (const TForma& forma : {TForma{}, TForma{TSchemat::ABAB, 0, 0}, TForma{TSchemat::AABB, 8, 8}})
    for (int i = 0; i < 30; ++i) PiszStrofe(k, forma, wersy);
  EXPECT_TRUE(Bajty(Czasowniki) == czasowniki);
  EXPECT_TRUE(Bajty(Rzeczowniki) == rzeczowniki);
}

// Without classes: with them every split is careful.
TEST_F(Strofa, CarefulSplitsMoveOnButDrawTheSame) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  ZapomnijKlasy();
  std::string zwykly, staranny;
  int przesuniete = 0;
  for (uint32_t ziarno = 1; ziarno <= 2000; ++ziarno) {
    TKompozytor z(TLosowanie{ziarno}), s(TLosowanie{ziarno});
    PiszWers(z, 1, zwykly);
    PiszWers(s, 1 | DzielStarannie, staranny);
    const std::string& zwyklaReszta = z.Przeniesienie;
    const std::string& reszta = s.Przeniesienie;
    ASSERT_EQ(s.LosowaPonizej(1u << 31), z.LosowaPonizej(1u << 31)) << ziarno;
    const auto Calosc = [](const std::string& a, const std::string& b) {
      return WielkieLitery(b.empty() ? a : a + " " + b);
    };
    ASSERT_EQ(Calosc(staranny, reszta), Calosc(zwykly, zwyklaReszta)) << ziarno;
    if (reszta.empty()) continue;
    przesuniete += staranny != zwykly;
    EXPECT_TRUE(MoznaDzielicPrzy(staranny + " " + reszta, staranny.size())) << Utf8(staranny) << " | " << Utf8(reszta);
  }
  EXPECT_GT(przesuniete, 0);
}

TEST(Podzial, NoSplitAfterALeaningWordNorBeforeAClitic) {
  struct {
    const char* linia;  // '|' marks the space in question
    bool mozna;
  } const przypadki[] = {
      // clang-format off
      {"Kot śpi|na dachu", true},    {"Kot śpi na|dachu", false},  {"Widzę w|mroku", false},
      {"Idę przed|siebie", false},    {"Stoi między|domem", false}, {"Idzie ze|snem", false},
      {"Kot nie|śpi", false},         {"Biały jak|śnieg", false},   {"Cichy niczym|noc", false},
      {"Dom a|las", false},           {"To|noc", false},            {"Na|dachu kot", false},
      {"Boi|się", false},             {"Boi|się!", false},          {"Kupuje|sobie", false},
      {"Daje|mi", false},             {"Daje|mnie", true},          {"Dom|Się", false},
      {"Idzie|nad morze", true},      {"Stoi|tonie", true},
      // clang-format on
  };
  for (const auto& p : przypadki) {
    std::string linia = Utf8NaCp1250(p.linia);
    const std::size_t spacja = linia.find('|');
    linia[spacja] = ' ';
    EXPECT_EQ(MoznaDzielicPrzy(linia, spacja), p.mozna) << p.linia;
  }
}

// Every preposition of the grammar's table, in both forms and any case,
// keeps the next word on its line.
TEST(Podzial, NoSplitAfterAnyPrepositionOfTheTable) {
  for (const TPrzyimek& p : kPrzyimki) {
    for (const std::string_view forma : {p.Slowo, p.Dluzsze}) {
      if (forma.empty()) continue;
      for (const std::string& slowo : {std::string(forma), WielkieLitery(forma)}) {
        const std::string linia = "Idzie " + slowo + " domem";
        EXPECT_FALSE(MoznaDzielicPrzy(linia, linia.rfind(' '))) << Utf8(linia);
        EXPECT_TRUE(MoznaDzielicPrzy(linia, linia.find(' '))) << Utf8(linia);
      }
    }
  }
}

// Each rule of the form check alone: rhymes within a rhyme, two different
// rhymes, no last word twice, the syllable range.
TEST(Forma, TheCheckHoldsEveryRule) {
  const TForma abab{TSchemat::ABAB, 0, 0}, aabb{TSchemat::AABB, 0, 0}, abba{TSchemat::ABBA, 0, 0};
  struct {
    const char* opis;
    TForma forma;
    std::array<const char*, 4> wersy;
    bool spelnia;
  } const przypadki[] = {
      {"ABAB", abab, {"Idzie kot", "Cicha noc", "Stoi płot", "Mały koc"}, true},
      {"ABAB, both rhymes alike", abab, {"Idzie kot", "Stoi płot", "Długi lot", "Ciężki młot"}, false},
      {"ABAB, lines 1 and 3 apart", abab, {"Idzie kot", "Cicha noc", "Stoi dom", "Mały koc"}, false},
      {"ABAB, one last word twice", abab, {"Idzie kot", "Cicha noc", "Biały kot", "Mały koc"}, false},
      {"ABAB, a last word twice in either case", abab, {"Idzie kot", "Cicha noc", "Stoi płot", "Mały NOC!"}, false},
      {"ABAB as AABB", abab, {"Idzie kot", "Stoi płot", "Cicha noc", "Mały koc"}, false},
      {"AABB", aabb, {"Idzie kot", "Stoi płot", "Cicha noc", "Mały koc"}, true},
      {"AABB, both rhymes alike", aabb, {"Idzie kot", "Stoi płot", "Długi lot", "Ciężki młot"}, false},
      {"ABBA", abba, {"Idzie kot", "Cicha noc", "Mały koc", "Stoi płot"}, true},
      {"ABBA, a line with no vowel", abba, {"Idzie kot", "Cicha noc", "Mały koc", "Brr"}, false},
      {"free, any syllables", {}, {"Idzie kot", "Idzie kot", "", "Brr"}, true},
      {"two syllables", {TSchemat::Brak, 2, 2}, {"Ma kot", "Ta noc", "Ten płot", "Ten koc"}, true},
      {"two syllables, one line of three", {TSchemat::Brak, 2, 2}, {"Ma kot", "Ta noc", "Stoi płot", "Ten koc"}, false},
      {"two to three syllables", {TSchemat::ABAB, 2, 3}, {"Ma kot", "Cicha noc", "Stoi płot", "Ten koc"}, true},
      {"two to three syllables, one of one", {TSchemat::ABAB, 2, 3}, {"Ma kot", "Noc", "Stoi płot", "Ten koc"}, false},
  };
  for (const auto& p : przypadki) {
    std::array<std::string, 4> wersy;
    for (int i = 0; i < 4; ++i) wersy[i] = Utf8NaCp1250(p.wersy[i]);
    EXPECT_EQ(SpelniaForme(p.forma, wersy), p.spelnia) << p.opis;
  }
}

TEST(Forma, ReadsSchemesAndSyllableRanges) {
  struct {
    const char* tekst;
    TSchemat schemat;
  } const schematy[] = {
      {"ABAB", TSchemat::ABAB},
      {"abab", TSchemat::ABAB},
      {"aAbB", TSchemat::AABB},
      {"Abba", TSchemat::ABBA},
  };
  for (const auto& s : schematy) {
    TSchemat wynik = TSchemat::Brak;
    EXPECT_TRUE(CzytajSchemat(s.tekst, wynik)) << s.tekst;
    EXPECT_EQ(wynik, s.schemat) << s.tekst;
  }
  for (const char* zly : {"", "AB", "ABABA", "BABA", "AAAA", "ab ab", "ABAB "}) {
    TSchemat wynik = TSchemat::ABBA;
    EXPECT_FALSE(CzytajSchemat(zly, wynik)) << zly;
    EXPECT_EQ(wynik, TSchemat::ABBA) << zly;
  }
  struct {
    const char* tekst;
    uint8_t od, doo;
  } const zakresy[] = {{"8", 8, 8},   {"1", 1, 1},  {"30", 30, 30}, {"4-16", 4, 16},
                       {"7-7", 7, 7}, {"08", 8, 8}, {"1-30", 1, 30}};
  for (const auto& z : zakresy) {
    TForma forma;
    EXPECT_TRUE(CzytajSylaby(z.tekst, forma)) << z.tekst;
    EXPECT_EQ(forma.SylabyOd, z.od) << z.tekst;
    EXPECT_EQ(forma.SylabyDo, z.doo) << z.tekst;
  }
  for (const char* zly :
       {"", "0", "31", "-3", "+3", "3-", "-", "9-8", "1-31", "0-5", "a", "5 ", "3--4", "1-2-3", "99999999999"}) {
    TForma forma{TSchemat::Brak, 2, 3};
    EXPECT_FALSE(CzytajSylaby(zly, forma)) << zly;
    EXPECT_EQ(forma.SylabyOd, 2) << zly;
    EXPECT_EQ(forma.SylabyDo, 3) << zly;
  }
}

}  // namespace
