// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/forma_wiersza.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "composer/strofa.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "prosody/formy_wierszy.h"
#include "text/kodowanie.h"

namespace {

// The order in words: each line's letter ('-' for none) and syllables
// ("7+6", "8-9", "5"), a space after each line, "/ " after a stanza.
std::string Opis(const TZamowienieWiersza& z) {
  std::string s;
  for (int i = 0; i < z.Wersy; ++i) {
    const TMiaraWersu& m = z.Linie[i];
    // Rhymes count from 1, so 1 becomes 'A' and 3 becomes 'C'; 0 means that the line has no rhyme.
    s += m.Rym == 0 ? '-' : static_cast<char>('A' + m.Rym - 1);
    // A caesura takes precedence over the syllable range: 5 before and 6 after is written "5+6".
    // Without one, equal bounds give "5" and different ones "8-9".
    if (m.Srednowka.Jest()) s += std::to_string(m.Srednowka.Przed) + "+" + std::to_string(m.Srednowka.Po);
    else s += std::to_string(m.SylabyOd) + (m.SylabyDo != m.SylabyOd ? "-" + std::to_string(m.SylabyDo) : "");
    if (i + 1 < z.Wersy) s += (z.Strofy >> i & 1) ? " / " : " ";
  }
  return s;
}

// Only the poem form is set and the rest stays at its defaults, so the order takes its syllables
// and metre from the form itself.
TForma Forma(TFormaWiersza wiersz) {
  TForma f;
  f.Wiersz = wiersz;
  return f;
}

// Each form's order, as the forms are known: its stanzas, rhyme letters
// across them, each line's syllables and caesura, and the metre.
TEST(ZamowienieFormy, EachFormIsOrderedAsItIsKnown) {
  const struct {
    TFormaWiersza Wiersz;
    std::string Opis;
    TMetrum Metrum;
  } kFormy[] = {
      {TFormaWiersza::Sonet, "A7+6 B7+6 B7+6 A7+6 / A7+6 B7+6 B7+6 A7+6 / C7+6 D7+6 C7+6 / D7+6 C7+6 D7+6",
       TMetrum::Brak},
      {TFormaWiersza::Oktawa, "A5+6 B5+6 A5+6 B5+6 A5+6 B5+6 C5+6 C5+6", TMetrum::Brak},
      {TFormaWiersza::Saficka, "A5+6 A5+6 B5+6 B5 / C5+6 C5+6 D5+6 D5 / E5+6 E5+6 F5+6 F5", TMetrum::Brak},
      {TFormaWiersza::Tercyna, "A5+6 B5+6 A5+6 / B5+6 C5+6 B5+6 / C5+6 D5+6 C5+6 / D5+6 E5+6 D5+6 / E5+6",
       TMetrum::Brak},
      {TFormaWiersza::Limeryk, "A8-9 A8-9 B5-6 B5-6 A8-9", TMetrum::Amfibrach},
      {TFormaWiersza::Haiku, "-5 -7 -5", TMetrum::Brak},
      {TFormaWiersza::Trzynastozgloskowiec, "A7+6 A7+6 B7+6 B7+6 C7+6 C7+6 D7+6 D7+6 E7+6 E7+6 F7+6 F7+6",
       TMetrum::Brak},
  };
  // A form added to FormyWierszy() without a row here fails at once instead of going unchecked.
  ASSERT_EQ(std::size(kFormy), FormyWierszy().size());
  for (const auto& f : kFormy) {
    SCOPED_TRACE(std::string(OpisFormyWiersza(f.Wiersz).Wartosc));
    const TZamowienieWiersza z = ZamowienieFormy(Forma(f.Wiersz));
    EXPECT_EQ(Opis(z), f.Opis);
    // A form with nothing set beside it must give an order free of contradictions.
    EXPECT_EQ(BladZamowienia(z), std::nullopt);
    for (int i = 0; i < z.Wersy; ++i) EXPECT_EQ(z.Linie[i].Metrum, f.Metrum);
  }
}

// Syllables and a metre set beside the form replace every line's; the
// letters and stanzas stay the form's.
TEST(ZamowienieFormy, SyllablesAndAMetreSetBesideChangeEveryLine) {
  TForma sonet = Forma(TFormaWiersza::Sonet);
  ASSERT_TRUE(CzytajSylaby("5+6", sonet));
  EXPECT_EQ(Opis(ZamowienieFormy(sonet)),
            "A5+6 B5+6 B5+6 A5+6 / A5+6 B5+6 B5+6 A5+6 / C5+6 D5+6 C5+6 / D5+6 C5+6 D5+6");
  TForma limeryk = Forma(TFormaWiersza::Limeryk);
  limeryk.Metrum = TMetrum::Daktyl;
  const TZamowienieWiersza z = ZamowienieFormy(limeryk);
  // Setting only the metre leaves the limerick's own ranges in place, the short 5-6 lines
  // included.
  EXPECT_EQ(Opis(z), "A8-9 A8-9 B5-6 B5-6 A8-9");
  for (int i = 0; i < z.Wersy; ++i) EXPECT_EQ(z.Linie[i].Metrum, TMetrum::Daktyl);
  TForma haiku = Forma(TFormaWiersza::Haiku);
  // A range without a caesura replaces the uneven 5, 7, 5 of the haiku, so its three lines become
  // alike.
  ASSERT_TRUE(CzytajSylaby("6-7", haiku));
  EXPECT_EQ(Opis(ZamowienieFormy(haiku)), "-6-7 -6-7 -6-7");
  // A metre at odds with the form's caesura is the form's contradiction.
  TForma trochej = Forma(TFormaWiersza::Oktawa);
  trochej.Metrum = TMetrum::Trochej;
  EXPECT_NE(SprzecznoscFormy(trochej), std::nullopt);
  EXPECT_EQ(OpisFormy(sonet), "sonet, 5+6 sylab");
}

// The words are matched in CP1250, so the rows with "ł" and "Ł" are converted first while the
// plain ASCII ones go in as they are.
TEST(CzytajFormeWiersza, TakesTheValuesWithOrWithoutPolishLettersInAnyCase) {
  const struct {
    std::string Tekst;
    TFormaWiersza Forma;
  } kWartosci[] = {
      {"sonet", TFormaWiersza::Sonet},
      {"SONET", TFormaWiersza::Sonet},
      {"saficka", TFormaWiersza::Saficka},
      {"tercyna", TFormaWiersza::Tercyna},
      {"oktawa", TFormaWiersza::Oktawa},
      {"limeryk", TFormaWiersza::Limeryk},
      {"Haiku", TFormaWiersza::Haiku},
      {"trzynastozgloskowiec", TFormaWiersza::Trzynastozgloskowiec},
      {Utf8NaCp1250("trzynastozgłoskowiec"), TFormaWiersza::Trzynastozgloskowiec},
      {Utf8NaCp1250("TRZYNASTOZGŁOSKOWIEC"), TFormaWiersza::Trzynastozgloskowiec},
  };
  for (const auto& w : kWartosci) {
    TFormaWiersza forma = TFormaWiersza::Brak;
    EXPECT_TRUE(CzytajFormeWiersza(w.Tekst, forma)) << w.Tekst;
    EXPECT_EQ(forma, w.Forma) << w.Tekst;
  }
  // The whole value has to match: a beginning, a longer word, a trailing space or a newline is
  // refused, and so is a rhyme scheme such as "ABAB".
  for (const std::string tekst : {"", "sonety", "sone", "strofa saficka", "sonet ", "ABAB", "trzynastozgloskowiec\n"}) {
    // The target starts as a real form, which shows that a refused value leaves it unchanged.
    TFormaWiersza forma = TFormaWiersza::Haiku;
    EXPECT_FALSE(CzytajFormeWiersza(tekst, forma)) << tekst;
    EXPECT_EQ(forma, TFormaWiersza::Haiku);
  }
}

// The dictionary is global, so it is loaded before each test and cleared after it; otherwise its
// words would stay for whichever test runs next.
class CzescFormy : public ::testing::Test {
 protected:
  void SetUp() override { WczytajSlownik(STROFIK_DANE "/../../default.slk"); }
  void TearDown() override { ZerujSlownik(); }
};

// A poem comes whole, an empty line at each of its stanza breaks; a stanza
// form's piece is PiszStrofe's stanza, draw for draw.
TEST_F(CzescFormy, APoemComesWithItsStanzaBreaksAndAStanzaAsPiszStrofeWritesIt) {
  // The same vector receives every poem, so PiszCzesc has to replace the old lines; lines left
  // over from the last poem would make the layout below too long.
  std::vector<std::string> linie;
  for (const TOpisFormyWiersza& opis : FormyWierszy()) {
    SCOPED_TRACE(std::string(opis.Wartosc));
    const TForma forma = Forma(opis.Forma);
    const TZamowienieWiersza z = ZamowienieFormy(forma);
    TKompozytor k(TLosowanie{5});
    for (int poemat = 0; poemat < 10; ++poemat) {
      ASSERT_TRUE(PiszCzesc(k, forma, linie));
      std::vector<std::string> wersy;
      std::string uklad;
      for (const std::string& l : linie) {
        // The length of uklad is the position reached in Rymy. A written line copies the letter
        // expected there and an empty line adds a space, so a misplaced empty line or a wrong
        // number of lines makes the strings differ. The letters are copied and prove nothing about
        // the rhymes.
        uklad += l.empty() ? ' ' : opis.Rymy[uklad.size()];
        if (!l.empty()) wersy.push_back(l);
      }
      EXPECT_EQ(uklad, opis.Rymy);
      EXPECT_TRUE(SpelniaZamowienie(z, wersy));
    }
  }
  const TForma abab{TSchemat::ABAB, 8, 8};
  // Both composers start from the same seed. Wylosowane() is compared as well as the text, so that
  // the two ways are held to the same draws and not only to the same lines.
  TKompozytor a(TLosowanie{9}), b(TLosowanie{9});
  std::array<std::string, 4> strofa;
  EXPECT_TRUE(PiszCzesc(a, abab, linie));
  EXPECT_TRUE(PiszStrofe(b, abab, strofa));
  EXPECT_EQ(linie, std::vector<std::string>(strofa.begin(), strofa.end()));
  EXPECT_EQ(a.Losowanie.Wylosowane(), b.Losowanie.Wylosowane());
}

}  // namespace
