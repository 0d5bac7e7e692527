// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/strofa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "composer/kompozytor.h"
#include "composer/podzial.h"
#include "composer/wers.h"
#include "grammar/przyimek.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "prosody/klauzula.h"
#include "prosody/metrum.h"
#include "prosody/ocena_rymu.h"
#include "tests/skrypt_losowania.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

// Lines and dictionary words are handled here as CP1250 bytes. They pass through this only on
// their way into failure messages.
std::string Utf8(std::string_view cp1250) { return Cp1250NaUtf8(cp1250); }

std::string Tekst(const std::array<std::string, 4>& wersy) {
  std::string s;
  for (const std::string& w : wersy) s += Utf8(w) + "\n";
  return s;
}

// The loaded dictionary is global state that composers read without being handed it, so the
// fixture clears it after each test and no test can lean on the words of the one before. Tests of
// pure text rules below use plain TEST, as they load no dictionary.
class Strofa : public ::testing::Test {
 protected:
  void TearDown() override { ZerujSlownik(); }
};

TEST_F(Strofa, TheFreeFormIsThePlainStanzaDrawForDraw) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  std::array<std::string, 4> wersy, oczekiwane;
  for (uint32_t ziarno = 1; ziarno <= 50; ++ziarno) {
    // Both composers are built anew for each seed, so nothing carried over from an earlier stanza
    // can make them differ.
    TKompozytor wers(TLosowanie{ziarno}), strofa(TLosowanie{ziarno});
    // The free form has to reproduce this exact sequence: three lines written with 1 and the last
    // with 0. A line written with 1 may leave a rest in Przeniesienie.
    for (int i = 0; i < 4; ++i) PiszWers(wers, i < 3 ? 1 : 0, oczekiwane[i]);
    EXPECT_TRUE(PiszStrofe(strofa, TForma{}, wersy));
    EXPECT_EQ(wersy, oczekiwane) << ziarno;
    // Equal text alone would not show an extra or missing draw. Only generators that have advanced
    // equally far should agree on the next number, and the wide range makes a chance match
    // unlikely.
    EXPECT_EQ(strofa.LosowaPonizej(1u << 31), wers.LosowaPonizej(1u << 31)) << ziarno;
  }
}

// Every form over many seeds with default.slk: each line is scanned here
// and held to the rules one by one, each pair rated by the prosody unit. The
// search ends within its tries, so a stanza now and then misses the form
// (about one in a hundred over a batch); it must say so, and be rare.
TEST_F(Strofa, EachFormIsMetOverManySeeds) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  const auto Forma = [](TSchemat schemat, const char* sylaby, TMetrum metrum) {
    TForma f{schemat};
    // CzytajSylaby refuses an empty string, so the empty text is skipped here and leaves the
    // counts at zero, which means any length.
    if (*sylaby) {
      EXPECT_TRUE(CzytajSylaby(sylaby, f)) << sylaby;
    }
    f.Metrum = metrum;
    return f;
  };
  const TForma formy[] = {
      Forma(TSchemat::ABAB, "", TMetrum::Brak),      Forma(TSchemat::AABB, "", TMetrum::Brak),
      Forma(TSchemat::ABBA, "", TMetrum::Brak),      Forma(TSchemat::Brak, "8", TMetrum::Brak),
      Forma(TSchemat::Brak, "1-5", TMetrum::Brak),   Forma(TSchemat::ABAB, "8", TMetrum::Brak),
      Forma(TSchemat::AABB, "10-13", TMetrum::Brak), Forma(TSchemat::ABBA, "13", TMetrum::Brak),
      Forma(TSchemat::ABAB, "", TMetrum::Trochej),   Forma(TSchemat::AABB, "", TMetrum::Jamb),
      Forma(TSchemat::ABBA, "", TMetrum::Amfibrach), Forma(TSchemat::ABAB, "", TMetrum::Daktyl),
      Forma(TSchemat::Brak, "11", TMetrum::Trochej), Forma(TSchemat::AABB, "11", TMetrum::Daktyl),
      Forma(TSchemat::ABAB, "7+6", TMetrum::Brak),   Forma(TSchemat::AABB, "5+6", TMetrum::Brak),
      Forma(TSchemat::ABBA, "4+4", TMetrum::Brak),   Forma(TSchemat::Brak, "8+5", TMetrum::Brak),
      Forma(TSchemat::ABAB, "7+6", TMetrum::Jamb),
  };
  std::array<std::string, 4> wersy;
  for (const TForma& forma : formy) {
    SCOPED_TRACE(OpisFormy(forma));
    // One composer serves all 60 seeds of a form. Reseeding touches only its generator, so the
    // rest of its state runs on from stanza to stanza, and a failing stanza cannot be repeated
    // from its seed alone.
    TKompozytor k;
    int chybione = 0;
    for (uint32_t ziarno = 1; ziarno <= 60; ++ziarno) {
      k.Losowanie.Zasiej(ziarno);
      const bool spelnia = PiszStrofe(k, forma, wersy);
      const std::string strofa = Tekst(wersy);
      EXPECT_TRUE(k.Przeniesienie.empty()) << strofa;
      // A stanza that reports a miss is only counted, since the rules below bind just those that
      // claim to meet the form. The check for a leftover half comes earlier because it holds for
      // both.
      if (!spelnia) {
        ++chybione;
        continue;
      }
      for (const std::string& w : wersy) {
        const TSkansja s = SkansjaWersu(w);
        // A maximum of 0 stands for a free count. A caesura sets the count too: 7+6 makes both
        // limits 13.
        if (NajwiecejSylab(forma) != 0) {
          EXPECT_TRUE(s.Sylaby >= NajmniejSylab(forma) && s.Sylaby <= NajwiecejSylab(forma)) << strofa;
        }
        EXPECT_TRUE(forma.Metrum == TMetrum::Brak || ZgodnyZMetrum(s, forma.Metrum)) << strofa;
        EXPECT_TRUE(ZgodnyZeSrednowka(s, forma.Srednowka)) << strofa;
        if (forma.Schemat != TSchemat::Brak) {
          // The ending asked for depends on the line's own length, not just on the form: a
          // trochaic rhymed line of 9 syllables must end masculine, while a rhymed line with no
          // metre must end feminine.
          EXPECT_EQ(ZakonczenieWersu(s), ZakonczenieDla(forma, s.Sylaby)) << strofa;
        }
      }
      const TUklad* uklad = UkladDla(forma.Schemat);
      if (uklad == nullptr) continue;
      for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
          const TKlauzula a = KlauzulaWersu(wersy[i]), b = KlauzulaWersu(wersy[j]);
          EXPECT_NE(a.Slowo, b.Slowo) << strofa;
          EXPECT_EQ(uklad->Rym[i] == uklad->Rym[j] ? DobryRym(OcenRym(a, b)) : !ZgodneGloski(a, b), true) << strofa;
        }
    }
    EXPECT_LE(chybione, 3) << "stanzas of 60 that missed the form";
  }
}

// Dictionaries where the form can hardly or never be met: the search ends
// within its tries and the stanza is still four lines, with no half left over.
TEST_F(Strofa, TheTriesEndTheSearchOnOddDictionaries) {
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
      // The form is known to be out of reach, yet PiszStrofe is called all the same below: it must
      // end and give four lines even when the caller has not asked first.
      EXPECT_TRUE(NiewykonalnaForma(k, forma).has_value()) << s.nazwa;
      for (uint32_t ziarno = 1; ziarno <= 3; ++ziarno) {
        // Far more draws than four lines at their tries need means a search that does not end.
        LicznikLosowan licznik(k, ziarno, 4ull * kProbyNaWers * 200);
        bool spelnia = true;
        // The draw limit allows 200 draws for each of kProbyNaWers tries on each of four lines.
        // Going past it is expected to surface as an exception, so a runaway search fails the test
        // instead of hanging it.
        ASSERT_NO_THROW(spelnia = PiszStrofe(k, forma, wersy)) << s.nazwa;
        niespelnione += !spelnia;
        EXPECT_TRUE(k.Przeniesienie.empty()) << s.nazwa;
        for (const std::string& w : wersy) EXPECT_FALSE(w.empty()) << s.nazwa;
      }
    }
  }
  // Three dictionaries, three forms and three seeds make 27 stanzas, so this demands that every
  // one of them admits its miss.
  EXPECT_EQ(niespelnione, 27);  // none of these dictionaries rhymes or reaches the counts
}

// No rhyme word comes back within a stanza and the three before it, and
// grammatical pairs stay at most a quarter of all.
TEST_F(Strofa, RhymeWordsRestAndGrammaticalPairsStayFew) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  for (const TForma forma : {TForma{TSchemat::AABB}, TForma{TSchemat::ABAB, 8, 8}}) {
    // Each form starts with a new composer, so its pair counters and the local list of words both
    // begin empty and stay in step.
    TKompozytor k(TLosowanie{3});
    std::array<std::string, 4> wersy;
    std::vector<std::string> slowa;
    for (int s = 0; s < 200; ++s) {
      // The result is ignored on purpose of the check: words rest and pairs are counted in stanzas
      // that miss the form too.
      PiszStrofe(k, forma, wersy);
      for (const std::string& w : wersy) {
        // The word is copied, since the list has to outlive both the clause and the lines, which
        // the next stanza overwrites.
        const std::string slowo(KlauzulaWersu(w).Slowo.view());
        // The window is the last 15 words. For a fourth line that is 3 from its own stanza and 12
        // from the three before; for a first line it reaches three words further back. The size is
        // compared before subtracting because it is unsigned and would wrap around during the
        // first stanzas.
        const std::size_t od = slowa.size() < 15 ? 0 : slowa.size() - 15;
        EXPECT_EQ(std::find(slowa.begin() + static_cast<std::ptrdiff_t>(od), slowa.end(), slowo), slowa.end())
            << Utf8(slowo) << " in stanza " << s;
        slowa.push_back(slowo);
      }
    }
    // Both schemes have two rhyming pairs in a stanza, so 200 stanzas give 400. The next check
    // then allows at most 100 grammatical ones.
    EXPECT_EQ(k.Rymy.Pary, 400u);
    EXPECT_LE(4 * k.Rymy.Gramatyczne, k.Rymy.Pary);
  }
}

// A contradiction of metre and caesura is known before any word; so is a
// count that no sentence of the dictionary reaches.
TEST_F(Strofa, AnImpossibleFormIsToldBeforeAnyStanza) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  TKompozytor k;
  TForma trochej{TSchemat::ABAB};
  ASSERT_TRUE(CzytajSylaby("7+6", trochej));
  trochej.Metrum = TMetrum::Trochej;
  // The half before the caesura has 7 syllables and is stressed on its next to last, the 6th. A
  // trochee puts its stresses on odd syllables, so no choice of words can help.
  EXPECT_EQ(NiewykonalnaForma(k, trochej),
            "Metrum trochej nie pasuje do średniówki 7+6: akcent na sylabie 6 wypada poza "
            "miejscami akcentów.");
  // This is a copy of the generator, so it stays at the old count while the composer's own one
  // would move with any draw.
  const TLosowanie przed = k.Losowanie;
  EXPECT_EQ(NiewykonalnaForma(k, TForma{TSchemat::AABB, 8, 8}), std::nullopt);
  EXPECT_EQ(k.Losowanie.Wylosowane(), przed.Wylosowane());  // it draws nothing
  WczytajTekstSlownika(Utf8NaCp1250("[Rzeczowniki]\nkot 3 1 0 7\n[Czasowniki]\nczytam 4 0 4\n"));
  TKompozytor maly;
  EXPECT_EQ(NiewykonalnaForma(maly, TForma{TSchemat::Brak, 30, 30}),
            "Ze słów tego słownika nie da się ułożyć strofy w tej formie (30 sylab).");
}

// The composer only reads the lexicon: after stanzas in every kind of form
// every entry is as the load left it, byte for byte.
TEST_F(Strofa, TheLexiconIsOnlyRead) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
  const auto Bajty = [](const auto& magazyn) {
    // The copy takes the whole store as raw bytes, so a change to any field shows, and an added or
    // removed entry changes the length. The store must be contiguous for this.
    return std::string(reinterpret_cast<const char*>(magazyn.data()), magazyn.size() * sizeof magazyn[0]);
  };
  const std::string czasowniki = Bajty(Czasowniki), rzeczowniki = Bajty(Rzeczowniki);
  TKompozytor k;
  std::array<std::string, 4> wersy;
  for (const TForma& forma : {TForma{}, TForma{TSchemat::ABAB, 0, 0}, TForma{TSchemat::AABB, 8, 8}})
    for (int i = 0; i < 30; ++i) PiszStrofe(k, forma, wersy);
  // The dumps are compared inside EXPECT_TRUE because EXPECT_EQ would print both of them in full
  // on a failure.
  EXPECT_TRUE(Bajty(Czasowniki) == czasowniki);
  EXPECT_TRUE(Bajty(Rzeczowniki) == rzeczowniki);
}

// Two composers with one seed write the same sentence, one of them with DzielStarannie. The flag
// may only move the place of the split: the words and the number of draws must stay the same.
TEST_F(Strofa, CarefulSplitsMoveOnButDrawTheSame) {
  WczytajSlownik(STROFIK_DANE "/../../default.slk");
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
      // The line and its rest are glued back into one sentence. An empty rest adds no space, so an
      // unsplit line still equals a split one, and upper case hides differences in capitals.
      return WielkieLitery(b.empty() ? a : a + " " + b);
    };
    ASSERT_EQ(Calosc(staranny, reszta), Calosc(zwykly, zwyklaReszta)) << ziarno;
    if (reszta.empty()) continue;
    przesuniete += staranny != zwykly;
    // The space put between the two parts stands at index staranny.size(), which is the split
    // being judged.
    EXPECT_TRUE(MoznaDzielicPrzy(staranny + " " + reszta, staranny.size())) << Utf8(staranny) << " | " << Utf8(reszta);
  }
  // Without at least one moved split, the comparisons above would also pass if the flag did
  // nothing.
  EXPECT_GT(przesuniete, 0);
}

// The refusals cover both sides of the space: a preposition, conjunction or "nie" before it, and a
// clitic after it, even capitalised or followed by punctuation. The allowed cases mark the limits:
// "mnie" may open a line where "mi" may not, a preposition may itself open one, and "tonie" is not
// taken for "to".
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
    // The index is sought after the conversion because it must count CP1250 bytes. In "Kot śpi|na
    // dachu" the mark is at 7, but it would be at 8 in UTF-8, where "ś" takes two bytes.
    // Overwriting it with a space keeps the index valid.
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
      // A preposition with no longer form has that field empty, and there is nothing to test for
      // it.
      if (forma.empty()) continue;
      for (const std::string& slowo : {std::string(forma), WielkieLitery(forma)}) {
        const std::string linia = "Idzie " + slowo + " domem";
        // The last space follows the preposition and the first one precedes it. Checking both
        // shows that the line is not simply refused as a whole.
        EXPECT_FALSE(MoznaDzielicPrzy(linia, linia.rfind(' '))) << Utf8(linia);
        EXPECT_TRUE(MoznaDzielicPrzy(linia, linia.find(' '))) << Utf8(linia);
      }
    }
  }
}

// Each rule of the form check alone: rhymes within a rhyme (exact, two
// roots, feminine), two different rhymes, no rhyme word twice, the counts,
// the metre and the caesura.
TEST(Forma, TheCheckHoldsEveryRule) {
  const TForma abab{TSchemat::ABAB}, aabb{TSchemat::AABB}, abba{TSchemat::ABBA};
  TForma srednowka{TSchemat::Brak}, trochej{TSchemat::Brak};
  ASSERT_TRUE(CzytajSylaby("4+4", srednowka));
  trochej.Metrum = TMetrum::Trochej;
  // Many failing cases are a passing one with a single thing changed, so the rule named is the one
  // that decides. "Nauka" has three syllables, as its "au" is split, so "Stoi nauka" has five and
  // breaks a count of three, while "Laurka trwa" has three. "Na białym polu stoi las" has the
  // right eight syllables, but the fourth falls inside "polu", which breaks 4+4, and its stresses
  // fall on even syllables, which breaks the trochee.
  struct {
    const char* opis;
    TForma forma;
    std::array<const char*, 4> wersy;
    bool spelnia;
  } const przypadki[] = {
      {"ABAB", abab, {"Idzie sosna", "Cicha woda", "Stoi wiosna", "Mała broda"}, true},
      {"ABAB, both rhymes alike", abab, {"Idzie sosna", "Stoi wiosna", "Cicha sosna", "Mała wiosna"}, false},
      {"ABAB, lines 1 and 3 apart", abab, {"Idzie sosna", "Cicha woda", "Stoi domek", "Mała broda"}, false},
      {"ABAB, one rhyme word twice", abab, {"Idzie sosna", "Cicha woda", "Biała sosna", "Mała broda"}, false},
      {"ABAB, a rhyme word twice in either case",
       abab,
       {"Idzie sosna", "Cicha woda", "Stoi wiosna", "Mała WODA!"},
       false},
      {"ABAB, masculine rhymes", abab, {"Idzie kot", "Cicha noc", "Stoi płot", "Mały koc"}, false},
      {"ABAB, one root", abab, {"Idzie ręka", "Cicha woda", "Stoi poręka", "Mała broda"}, false},
      {"ABAB as AABB", abab, {"Idzie sosna", "Stoi wiosna", "Cicha woda", "Mała broda"}, false},
      {"AABB", aabb, {"Idzie sosna", "Stoi wiosna", "Cicha woda", "Mała broda"}, true},
      {"ABBA", abba, {"Idzie sosna", "Cicha woda", "Mała broda", "Stoi wiosna"}, true},
      {"ABBA, a line with no vowel", abba, {"Idzie sosna", "Cicha woda", "Mała broda", "Brr"}, false},
      {"free, any syllables", {}, {"Idzie kot", "Idzie kot", "", "Brr"}, true},
      {"two syllables", {TSchemat::Brak, 2, 2}, {"Ma kot", "Ta noc", "Ten płot", "Ten koc"}, true},
      {"two syllables, one line of three", {TSchemat::Brak, 2, 2}, {"Ma kot", "Ta noc", "Stoi płot", "Ten koc"}, false},
      {"syllables of au", {TSchemat::Brak, 3, 3}, {"Autobus", "Laurka trwa", "Stoi nauka", "Euforia"}, false},
      {"syllables of au, right", {TSchemat::Brak, 3, 3}, {"Autobus", "Laurka trwa", "Nauka", "Euro trwa"}, true},
      {"4+4",
       srednowka,
       {"Cicha woda płynie rano", "Biała sosna stoi w lesie", "Mała chata wita rano", "Długa droga wiedzie w pole"},
       true},
      {"4+4, no caesura",
       srednowka,
       {"Cicha woda płynie rano", "Na białym polu stoi las", "Mała chata wita rano", "Długa droga wiedzie w pole"},
       false},
      {"trochee",
       trochej,
       {"Cicha woda płynie rano", "Biała sosna stoi w lesie", "Mała chata wita rano", "Długa droga wiedzie w pole"},
       true},
      {"trochee, a stress off",
       trochej,
       {"Cicha woda płynie rano", "Na białym polu stoi las", "Mała chata wita rano", "Długa droga wiedzie w pole"},
       false},
  };
  for (const auto& p : przypadki) {
    std::array<std::string, 4> wersy;
    // The cases are written in UTF-8, while the check reads CP1250, where each Polish letter is
    // one byte.
    for (int i = 0; i < 4; ++i) wersy[i] = Utf8NaCp1250(p.wersy[i]);
    EXPECT_EQ(SpelniaForme(p.forma, wersy), p.spelnia) << p.opis;
  }
}

TEST(Forma, ReadsSchemesSyllablesAndTheirContradictions) {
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
    // Starting from Brak, which no case expects, proves that a successful read writes its result.
    TSchemat wynik = TSchemat::Brak;
    EXPECT_TRUE(CzytajSchemat(s.tekst, wynik)) << s.tekst;
    EXPECT_EQ(wynik, s.schemat) << s.tekst;
  }
  // A scheme must be one of the known ones spelled from A, so "BABA" is refused although its
  // pattern is that of ABAB. A failed read must leave the caller's value as it was.
  for (const char* zly : {"", "AB", "ABABA", "BABA", "AAAA", "ab ab", "ABAB "}) {
    TSchemat wynik = TSchemat::ABBA;
    EXPECT_FALSE(CzytajSchemat(zly, wynik)) << zly;
    EXPECT_EQ(wynik, TSchemat::ABBA) << zly;
  }
  struct {
    const char* tekst;
    uint8_t od, doo, przed;
  } const zakresy[] = {{"8", 8, 8, 0},   {"1", 1, 1, 0},        {"30", 30, 30, 0},  {"4-16", 4, 16, 0},
                       {"7-7", 7, 7, 0}, {"08", 8, 8, 0},       {"1-30", 1, 30, 0}, {"7+6", 13, 13, 7},
                       {"2+2", 4, 4, 2}, {"15+15", 30, 30, 15}, {"8+05", 13, 13, 8}};
  for (const auto& z : zakresy) {
    // The form starts with a 5+6 caesura, so the cases without a plus also prove that reading a
    // plain count clears an old caesura. With a plus, both limits become the sum: "8+05" gives 13
    // and 13, with 8 before the break.
    TForma forma{TSchemat::Brak, 0, 0, TMetrum::Brak, {5, 6}};
    EXPECT_TRUE(CzytajSylaby(z.tekst, forma)) << z.tekst;
    EXPECT_EQ(forma.SylabyOd, z.od) << z.tekst;
    EXPECT_EQ(forma.SylabyDo, z.doo) << z.tekst;
    EXPECT_EQ(forma.Srednowka.Przed, z.przed) << z.tekst;
  }
  // Among the refusals are totals outside 1 to 30, ranges that run downwards, a half of one
  // syllable ("1+6", "6+1"), and halves that are fine alone but add up to 31 ("16+15"). The form
  // must keep its 2 and 3 and gain no caesura.
  for (const char* zly :
       {"",      "0",           "31", "-3", "+3",  "3-",  "-",     "9-8",   "1-31", "0-5",  "a",    "5 ",   "3--4",
        "1-2-3", "99999999999", "7+", "+6", "1+6", "6+1", "16+15", "7+6+1", "7 +6", "+7+6", "7+-6", "7-6+1"}) {
    TForma forma{TSchemat::Brak, 2, 3};
    EXPECT_FALSE(CzytajSylaby(zly, forma)) << zly;
    EXPECT_EQ(forma.SylabyOd, 2) << zly;
    EXPECT_EQ(forma.SylabyDo, 3) << zly;
    EXPECT_FALSE(forma.Srednowka.Jest()) << zly;
  }
  // What a metre cannot do with a caesura or a count.
  const auto Sprzecznosc = [](const char* sylaby, TMetrum metrum) {
    TForma forma;
    EXPECT_TRUE(CzytajSylaby(sylaby, forma)) << sylaby;
    forma.Metrum = metrum;
    return SprzecznoscFormy(forma).has_value();
  };
  EXPECT_TRUE(Sprzecznosc("7+6", TMetrum::Trochej));
  EXPECT_FALSE(Sprzecznosc("7+6", TMetrum::Jamb));
  // An amphibrach stresses syllables 2, 5 and 8, so a line of 8 ends on a stress.
  EXPECT_FALSE(Sprzecznosc("8", TMetrum::Amfibrach));  // a masculine line
  EXPECT_TRUE(Sprzecznosc("1", TMetrum::Jamb));
  // An iamb needs a second syllable to stress, so a count of 1 is impossible. A range is
  // contradictory only if no count in it works, and here 2 does.
  EXPECT_FALSE(Sprzecznosc("1-2", TMetrum::Jamb));
  // Syllable 9 is odd and so carries a trochaic stress, which makes the ending masculine. With no
  // metre a rhymed line is feminine, and without a rhyme scheme no ending is required, even when
  // the count is fixed.
  EXPECT_EQ(ZakonczenieDla(TForma{TSchemat::ABAB, 9, 9, TMetrum::Trochej}, 9), TZakonczenie::Meskie);
  EXPECT_EQ(ZakonczenieDla(TForma{TSchemat::ABAB}, 8), TZakonczenie::Zenskie);
  EXPECT_EQ(ZakonczenieDla(TForma{TSchemat::Brak, 8, 8}, 8), TZakonczenie::Brak);
}

}  // namespace
