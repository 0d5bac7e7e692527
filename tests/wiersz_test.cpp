// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/wiersz.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "composer/kompozytor.h"
#include "composer/strofa.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "prosody/klauzula.h"
#include "prosody/ocena_rymu.h"
#include "text/kodowanie.h"

namespace {

// An order from a scheme in letters (a space ends a stanza, '-' is a line
// with no rhyme) whose lines all have `miara`.
TZamowienieWiersza Zamowienie(std::string_view schemat, TMiaraWersu miara) {
  TZamowienieWiersza z;
  for (char c : schemat) {
    if (c == ' ') {
      // At a space `Wersy` already counts the line just written, so the stanza's end is marked at
      // that line's index: after "ABA" `Wersy` is 3 and bit 2 is set. A scheme must therefore
      // begin with a line, not a space.
      z.Strofy |= 1u << (z.Wersy - 1);
      continue;
    }
    // `miara` is this function's own copy, so only the rhyme number changes from line to line: 'A'
    // gives 1, 'B' gives 2 and '-' gives 0.
    miara.Rym = c == '-' ? 0 : static_cast<uint8_t>(c - 'A' + 1);
    z.Linie[z.Wersy++] = miara;
  }
  return z;
}

TMiaraWersu Sylaby(uint8_t od, uint8_t doo, TMetrum metrum = TMetrum::Brak) {
  TMiaraWersu m;
  m.SylabyOd = od;
  m.SylabyDo = doo;
  m.Metrum = metrum;
  return m;
}

TMiaraWersu Srednowka(uint8_t przed, uint8_t po) {
  // The two parts fix the length, so both bounds are their sum: 7 and 6 ask for exactly 13
  // syllables.
  TMiaraWersu m = Sylaby(przed + po, przed + po);
  m.Srednowka = {przed, po};
  return m;
}

// Joins only the first `ile` lines, since the arrays passed in may have room for the longest poem.
// The lines are in CP1250 and become UTF-8 for the failure messages.
std::string Tekst(std::span<const std::string> wersy, int ile) {
  std::string s;
  for (int i = 0; i < ile; ++i) s += Cp1250NaUtf8(wersy[i]) + "\n";
  return s;
}

class Wiersz : public ::testing::Test {
 protected:
  void SetUp() override { WczytajSlownik(STROFIK_DANE "/../../default.slk"); }
  void TearDown() override { ZerujSlownik(); }
};

// Whole poems of several shapes, over many seeds: each meets its order, its
// rhyme words are all different, and every line of a letter rhymes well
// with every other, also across stanzas.
TEST_F(Wiersz, PoemsOfEveryShapeMeetTheirOrder) {
  TZamowienieWiersza limeryk = Zamowienie("AABBA", Sylaby(8, 9, TMetrum::Amfibrach));
  limeryk.Linie[2] = limeryk.Linie[3] = Sylaby(5, 6, TMetrum::Amfibrach);
  // Assigning a whole measure above also replaced the rhyme number taken from the scheme, so the
  // two short lines are given their B again.
  limeryk.Linie[2].Rym = limeryk.Linie[3].Rym = 2;
  TZamowienieWiersza haiku = Zamowienie("---", Sylaby(5, 5));
  haiku.Linie[1] = Sylaby(7, 7);
  struct {
    const char* nazwa;
    TZamowienieWiersza zamowienie;
  } const wiersze[] = {
      {"sonnet", Zamowienie("ABBA ABBA CDC DCD", Srednowka(7, 6))},
      {"couplets", Zamowienie("AABBCCDDEEFF", Srednowka(7, 6))},
      {"octave", Zamowienie("ABABABCC", Srednowka(5, 6))},
      {"terza rima", Zamowienie("ABA BCB CDC DED E", Srednowka(5, 6))},
      {"limerick", limeryk},
      {"haiku", haiku},
      {"free lines and a rhyme", Zamowienie("A-A-", TMiaraWersu{})},
  };
  std::array<std::string, kNajwiecejWersowWiersza> wersy;
  for (const auto& w : wiersze) {
    SCOPED_TRACE(w.nazwa);
    ASSERT_EQ(BladZamowienia(w.zamowienie), std::nullopt);
    // One composer writes all 25 poems of a shape, so its draws run on from poem to poem. A new
    // one for each shape keeps the result independent of the shapes before it.
    TKompozytor k(TLosowanie{7});
    for (int poemat = 0; poemat < 25; ++poemat) {
      ASSERT_TRUE(PiszWiersz(k, w.zamowienie, wersy)) << Tekst(wersy, w.zamowienie.Wersy);
      const std::string tekst = Tekst(wersy, w.zamowienie.Wersy);
      EXPECT_TRUE(SpelniaZamowienie(w.zamowienie, wersy)) << tekst;
      EXPECT_TRUE(k.Przeniesienie.empty());
      std::set<std::string> slowa;
      int rymowane = 0;
      for (int i = 0; i < w.zamowienie.Wersy; ++i) {
        const TSkansja s = SkansjaWersu(wersy[i]);
        const TMiaraWersu& m = w.zamowienie.Linie[i];
        // An upper bound of 0 means a line of free length, with no range to check.
        if (m.SylabyDo != 0) {
          EXPECT_TRUE(s.Sylaby >= m.SylabyOd && s.Sylaby <= m.SylabyDo) << tekst;
        }
        if (m.Rym == 0) continue;
        ++rymowane;
        slowa.insert(std::string(KlauzulaWersu(wersy[i]).Slowo.view()));
        // Comparing with every earlier line of the same letter covers each pair once: the A lines
        // of "ABBA ABBA" stand at 0, 3, 4 and 7 and give six pairs.
        for (int j = 0; j < i; ++j)
          if (w.zamowienie.Linie[j].Rym == m.Rym) {
            EXPECT_TRUE(DobryRym(OcenRym(KlauzulaWersu(wersy[j]), KlauzulaWersu(wersy[i])))) << tekst;
          }
      }
      // A repeated word would leave the set smaller than the count. The sonnet has 14 rhymed lines
      // and so needs 14 different words.
      EXPECT_EQ(slowa.size(), static_cast<std::size_t>(rymowane)) << tekst;
    }
  }
}

// A stanza in a form is the poem of its stanza order, draw for draw, and a
// seed fixes the poem.
TEST_F(Wiersz, AStanzaIsThePoemOfItsOrderAndASeedFixesIt) {
  TForma forma{TSchemat::ABBA};
  ASSERT_TRUE(CzytajSylaby("7+6", forma));
  for (uint32_t ziarno = 1; ziarno <= 10; ++ziarno) {
    TKompozytor a(TLosowanie{ziarno}), b(TLosowanie{ziarno});
    std::array<std::string, 4> strofa;
    std::array<std::string, kNajwiecejWersowWiersza> wiersz;
    EXPECT_TRUE(PiszStrofe(a, forma, strofa));
    EXPECT_TRUE(PiszWiersz(b, ZamowienieStrofy(forma), wiersz));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(strofa[i], wiersz[i]) << ziarno;
    // Equal text is not enough: the generators must also have advanced equally, or whatever is
    // composed next could differ.
    EXPECT_EQ(a.Losowanie.Wylosowane(), b.Losowanie.Wylosowane()) << ziarno;
  }
}

TEST_F(Wiersz, AnOrderThatCannotBeMetIsToldBeforeAnyLine) {
  TMiaraWersu meska = Sylaby(8, 8), zenska = Sylaby(8, 8);
  meska.Zakonczenie = TZakonczenie::Meskie;
  zenska.Zakonczenie = TZakonczenie::Zenskie;
  TZamowienieWiersza rozne = Zamowienie("AA", meska);
  rozne.Linie[1] = zenska;
  rozne.Linie[1].Rym = 1;
  TZamowienieWiersza zaDlugi;
  zaDlugi.Wersy = kNajwiecejWersowWiersza + 1;
  TZamowienieWiersza trochej = Zamowienie("AA", Srednowka(7, 6));
  // In 7+6 a word ends on syllable 7, and the usual Polish stress on the last syllable but one
  // falls on 6, while a trochee stresses odd syllables. One such line is enough to refuse the
  // order.
  trochej.Linie[0].Metrum = TMetrum::Trochej;
  struct {
    TZamowienieWiersza zamowienie;
    const char* blad;
  } const przypadki[] = {
      {TZamowienieWiersza{}, "Wiersz musi mieć od 1 do 24 wersów."},
      {zaDlugi, "Wiersz musi mieć od 1 do 24 wersów."},
      {Zamowienie("AB-A", TMiaraWersu{}), "Rym B musi łączyć od 2 do 4 wersów."},
      {Zamowienie("AAAAA", TMiaraWersu{}), "Rym A musi łączyć od 2 do 4 wersów."},
      {rozne, "Wersy rymu A nie mogą kończyć się tak samo, więc się nie zrymują."},
      {trochej,
       "Metrum trochej nie pasuje do średniówki 7+6: akcent na sylabie 6 wypada poza miejscami "
       "akcentów."},
  };
  for (const auto& p : przypadki) EXPECT_EQ(BladZamowienia(p.zamowienie), p.blad);
  // Four A lines and two B lines sit on both limits of a rhyme's size, and both are accepted.
  EXPECT_EQ(BladZamowienia(Zamowienie("AAAA BB", Sylaby(8, 8))), std::nullopt);
}

// A dictionary whose words cannot make the poem: the trial poems tell it
// and leave the composer's draws and rhyme memory as they were.
TEST_F(Wiersz, TrialPoemsTellADictionaryTooSmall) {
  // This load replaces the full dictionary from `SetUp`, leaving one noun and one verb beside any
  // built-in words.
  WczytajTekstSlownika(Utf8NaCp1250("[Rzeczowniki]\nkot 3 1 0 7\n[Czasowniki]\nczytam 4 0 4\n"));
  TKompozytor k(TLosowanie{3});
  const uint64_t przed = k.Losowanie.Wylosowane();
  EXPECT_EQ(NiewykonalnyWiersz(k, Zamowienie("ABBA ABBA", Srednowka(7, 6)), "sonetu", "7+6 sylab"),
            "Ze słów tego słownika nie da się ułożyć sonetu w tej formie (7+6 sylab).");
  EXPECT_EQ(k.Losowanie.Wylosowane(), przed);
  EXPECT_EQ(k.Rymy.Pary, 0u);
}

}  // namespace
