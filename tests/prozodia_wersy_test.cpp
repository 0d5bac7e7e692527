// SPDX-License-Identifier: GPL-3.0-or-later
// Verse lines scanned: stresses, word groups, metre, caesura and ending, and
// a line built word by word toward what it is asked to be.
#include <gtest/gtest.h>

#include <string>

#include "prosody/metrum.h"
#include "prosody/ocena_rymu.h"
#include "prosody/skansja.h"
#include "prosody/slowo.h"
#include "prosody/srednowka.h"
#include "prosody/wymogi.h"
#include "text/kodowanie.h"

namespace {

std::string Cp(const char* utf8) { return Utf8NaCp1250(utf8); }

// A scansion as text: S stressed, f free, . unstressed, each followed by |
// where a word group ends.
std::string Znaki(const TSkansja& wers) {
  std::string znaki;
  for (uint32_t i = 0; i < wers.Sylaby; ++i) {
    znaki += Akcentowana(wers, i) ? 'S' : Wolna(wers, i) ? 'f' : '.';
    if (wers.Granice >> i & 1) znaki += '|';
  }
  return znaki;
}

TEST(ProzodiaWersy, StressesAndWordGroupsFollowTheLeaningOfShortWords) {
  struct {
    const char* linia;
    const char* znaki;
    TZakonczenie zakonczenie;
  } const przypadki[] = {
      // words of two or more syllables, each stressed on its own syllable
      {"Zaczarowana królewna", "...S.|.S.|", TZakonczenie::Zenskie},
      {"Byliśmy tam na muzyce", "S..|f|.S..|", TZakonczenie::Daktyliczne},
      // monosyllables: free inside the line, stressed at its end
      {"Czarny kot śpi na dachu!", "S.|f|f|.S.|", TZakonczenie::Zenskie},
      {"Idzie kot", "S.|S|", TZakonczenie::Meskie},
      // a proclitic leans on a longer word, and is stressed before a monosyllable
      {"Nie ma wiosny", "S.|S.|", TZakonczenie::Zenskie},
      {"na stole", ".S.|", TZakonczenie::Zenskie},
      {"Raz po raz", "f|S.|", TZakonczenie::Zenskie},
      {"nie do wiary", "..S.|", TZakonczenie::Zenskie},
      {"nie na wiek", ".S.|", TZakonczenie::Zenskie},
      {"dla nas", "S.|", TZakonczenie::Zenskie},
      {"Czekam na", "S.|S|", TZakonczenie::Meskie},
      // w and z have no syllable and change nothing
      {"W polu z wiatrem", "S.|S.|", TZakonczenie::Zenskie},
      {"nie w domu", ".S.|", TZakonczenie::Zenskie},
      // an enclitic joins the word before: no group ends between them
      {"Śmieje się", "S..|", TZakonczenie::Daktyliczne},
      {"Daj mi", "S.|", TZakonczenie::Zenskie},
      {"Daj mi go teraz", "f..|S.|", TZakonczenie::Zenskie},
      {"Nie ma go", "S..|", TZakonczenie::Daktyliczne},
      // one that opens the line, or follows w or z, stands alone
      {"Mi", "S|", TZakonczenie::Meskie},
      {"Patrzy z nas", "S.|S|", TZakonczenie::Meskie},
      {"Patrzy z nas i w nich", "S.|f|f|S|", TZakonczenie::Meskie},
      {"Się śmieje", "f|S.|", TZakonczenie::Zenskie},
      // no syllable, no stress
      {"", "", TZakonczenie::Brak},
      {"w z ... 123", "", TZakonczenie::Brak},
  };
  for (const auto& p : przypadki) {
    const TSkansja wers = SkansjaWersu(Cp(p.linia));
    EXPECT_EQ(Znaki(wers), p.znaki) << p.linia;
    EXPECT_EQ(ZakonczenieWersu(wers), p.zakonczenie) << p.linia;
  }
}

TEST(ProzodiaWersy, AMetreHoldsWhenNoStressStandsOffItsPositions) {
  struct {
    const char* linia;
    TMetrum metrum;
    bool zgodny;
  } const przypadki[] = {
      {"Jedzie, jedzie pan na koniu", TMetrum::Trochej, true},
      {"Siedzi kot na płocie", TMetrum::Trochej, true},
      {"Czarny kot śpi na dachu", TMetrum::Trochej, false},
      {"Czarny kot śpi na dachu", TMetrum::Jamb, false},
      {"A jednak idzie w stronę domu", TMetrum::Jamb, true},
      {"Szumiały wysokie topole", TMetrum::Amfibrach, true},
      {"Szumiały wysokie topole", TMetrum::Trochej, false},
      {"Idzie po lesie samotnie", TMetrum::Daktyl, true},
      {"Idzie po lesie samotnie", TMetrum::Amfibrach, false},
      // a free monosyllable may stand anywhere, the stressed last one may not
      {"i ty i ja i on", TMetrum::Jamb, true},
      {"i ty i ja i on", TMetrum::Trochej, false},
      // no line without a stress, and none longer than the marks
      {"się", TMetrum::Trochej, true},
      {"", TMetrum::Trochej, false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(ZgodnyZMetrum(SkansjaWersu(Cp(p.linia)), p.metrum), p.zgodny)
        << p.linia << " / " << NazwaMetrum(p.metrum);
  // Past the 64 marked syllables the count and the last stress go on.
  std::string dlugi;
  for (int i = 0; i < 11; ++i) dlugi += Cp("Jedzie, jedzie pan na koniu ");
  const TSkansja wers = SkansjaWersu(dlugi);
  EXPECT_EQ(wers.Sylaby, 88u);
  EXPECT_EQ(wers.OstatniAkcent, 86);
  EXPECT_EQ(ZakonczenieWersu(wers), TZakonczenie::Zenskie);
  EXPECT_FALSE(ZgodnyZMetrum(wers, TMetrum::Trochej));
}

TEST(ProzodiaWersy, MetresAndCaesurasAreReadByName) {
  struct {
    const char* nazwa;
    TMetrum metrum;
    uint8_t dlugosc;
  } const metra[] = {
      {"trochee", TMetrum::Trochej, 8}, {"Trochej", TMetrum::Trochej, 8},      {"iamb", TMetrum::Jamb, 9},
      {"JAMB", TMetrum::Jamb, 9},       {"amphibrach", TMetrum::Amfibrach, 9}, {"amfibrach", TMetrum::Amfibrach, 9},
      {"dactyl", TMetrum::Daktyl, 8},   {"daktyl", TMetrum::Daktyl, 8},
  };
  for (const auto& m : metra) {
    TMetrum metrum = TMetrum::Brak;
    EXPECT_TRUE(CzytajMetrum(m.nazwa, metrum)) << m.nazwa;
    EXPECT_EQ(metrum, m.metrum) << m.nazwa;
    EXPECT_EQ(DlugoscMetrum(metrum), m.dlugosc) << m.nazwa;
  }
  for (const char* zla : {"", "troche", "trochej ", "anapest", "spondee"}) {
    TMetrum metrum = TMetrum::Jamb;
    EXPECT_FALSE(CzytajMetrum(zla, metrum)) << zla;
    EXPECT_EQ(metrum, TMetrum::Jamb) << zla;
  }
  EXPECT_EQ(MaskaMetrum(TMetrum::Amfibrach) & 0x1FF, 0b010010010u);

  struct {
    const char* tekst;
    TSrednowka srednowka;
  } const srednowki[] = {{"7+6", {7, 6}},   {"5+6", {5, 6}},     {"4+4", {4, 4}},
                         {"08+05", {8, 5}}, {"007+006", {7, 6}}, {"32+32", {32, 32}}};
  for (const auto& s : srednowki) {
    TSrednowka srednowka;
    EXPECT_TRUE(CzytajSrednowke(s.tekst, srednowka)) << s.tekst;
    EXPECT_EQ(srednowka, s.srednowka) << s.tekst;
  }
  for (const char* zla : {"", "7", "7+", "+6", "1+6", "7+1", "7 + 6", "7+6+2", "33+32", "a+b", "-7+6", "100+2"}) {
    TSrednowka srednowka{7, 6};
    EXPECT_FALSE(CzytajSrednowke(zla, srednowka)) << zla;
    EXPECT_EQ(srednowka, (TSrednowka{7, 6})) << zla;
  }
}

TEST(ProzodiaWersy, TheCaesuraIsAWordEndAfterAStressedSyllableBeforeIt) {
  struct {
    const char* linia;
    TSrednowka srednowka;
    bool zgodny;
  } const przypadki[] = {
      {"Litwo! Ojczyzno moja! ty jesteś jak zdrowie.", {7, 6}, true},
      {"Ile cię trzeba cenić, ten tylko się dowie,", {7, 6}, true},
      {"Litwo! Ojczyzno moja! ty jesteś jak zdrowie.", {6, 7}, false},
      // the word before the caesura stressed on its last syllable
      {"Na wysokiej górze stał i patrzył w dolinę", {7, 6}, false},
      // a word runs over the place
      {"Lecą zmęczone ptaki ponad ciemną rzeką", {6, 7}, false},
      // an enclitic after the place joins the word before it
      {"Idzie i wciąż się śmieje z wiatrem na zielonym", {7, 6}, true},
      {"Idzie i wciąż się śmieje się z wiatrem na polu", {7, 6}, false},
      // the count, and the feminine ending
      {"Litwo! Ojczyzno moja! ty jesteś jak zdrowie", {7, 7}, false},
      {"Litwo! Ojczyzno moja! ty jesteś już zdrów i ja", {7, 6}, false},
      {"Czarne jezioro śpi w cichej dolinie", {5, 6}, true},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(ZgodnyZeSrednowka(SkansjaWersu(Cp(p.linia)), p.srednowka), p.zgodny) << p.linia;
  const TSkansja pan = SkansjaWersu(Cp("Pan Tadeusz, czyli ostatni zajazd na Litwie"));
  EXPECT_TRUE(ZenskaSrednowka(pan, 4));  // Ta-DE-usz
  EXPECT_TRUE(GranicaPo(pan, 1));
  EXPECT_FALSE(ZenskaSrednowka(pan, 1));
  EXPECT_FALSE(GranicaPo(pan, 3));
  EXPECT_FALSE(GranicaPo(pan, 0));
  EXPECT_FALSE(GranicaPo(pan, 65));
}

// Verse the rules must read as its poets wrote it: the opening of a
// 13-syllable epic in couplets (caesura after the 7th, feminine endings,
// every couplet an exact or near rhyme) and a trochaic children's poem.
TEST(ProzodiaWersy, ClassicVerseScansAsItWasWritten) {
  constexpr const char* kEpopeja[] = {
      "Litwo! Ojczyzno moja! ty jesteś jak zdrowie.",       "Ile cię trzeba cenić, ten tylko się dowie,",
      "Kto cię stracił. Dziś piękność twą w całej ozdobie", "Widzę i opisuję, bo tęsknię po tobie.",
      "Panno Święta, co Jasnej bronisz Częstochowy",        "I w Ostrej świecisz Bramie! Ty, co gród zamkowy",
      "Nowogródzki ochraniasz z jego wiernym ludem!",       "Jak mnie dziecko do zdrowia powróciłaś cudem",
      "(Gdy od płaczącej matki pod Twoję opiekę",           "Ofiarowany, martwą podniosłem powiekę",
      "I zaraz mogłem pieszo do Twych świątyń progu",       "Iść za wrócone życie podziękować Bogu),",
      "Tak nas powrócisz cudem na Ojczyzny łono.",          "Tymczasem przenoś moję duszę utęsknioną",
      "Do tych pagórków leśnych, do tych łąk zielonych,",   "Szeroko nad błękitnym Niemnem rozciągnionych;",
      "Do tych pól malowanych zbożem rozmaitem,",           "Wyzłacanych pszenicą, posrebrzanych żytem;",
      "Gdzie bursztynowy świerzop, gryka jak śnieg biała,", "Gdzie panieńskim rumieńcem dzięcielina pała,",
      "A wszystko przepasane, jakby wstęgą, miedzą",        "Zieloną, na niej z rzadka ciche grusze siedzą.",
  };
  TWymogiWersu trzynastozgloskowiec;
  trzynastozgloskowiec.Srednowka = {7, 6};
  for (std::size_t i = 0; i < std::size(kEpopeja); ++i) {
    const std::string wers = Cp(kEpopeja[i]);
    EXPECT_TRUE(Spelnia(SkansjaWersu(wers), trzynastozgloskowiec)) << kEpopeja[i];
    if (i % 2 == 1) {
      const TOcenaRymu o = OcenRym(KlauzulaWersu(Cp(kEpopeja[i - 1])), KlauzulaWersu(wers));
      EXPECT_TRUE(o.Dokladny || o.Niedokladny) << kEpopeja[i];
      EXPECT_EQ(o.Rodzaj, TZakonczenie::Zenskie) << kEpopeja[i];
    }
  }
  constexpr const char* kTrochej[] = {
      "O większego trudno zucha,",        "Jak był Stefek Burczymucha,",    "— Ja nikogo się nie boję!",
      "Choćby niedźwiedź... to dostoję!", "Wilki? Ja ich mam w pogardzie!",
  };
  TWymogiWersu trochej;
  trochej.Metrum = TMetrum::Trochej;
  trochej.SylabyOd = trochej.SylabyDo = 8;
  for (const char* wers : kTrochej) EXPECT_TRUE(Spelnia(SkansjaWersu(Cp(wers)), trochej)) << wers;
}

// The composer's path: words tried on the line one at a time.
TEST(ProzodiaWersy, ALineBuiltWordByWordKnowsWhichWordsStillFit) {
  TWymogiWersu trochej;
  trochej.Metrum = TMetrum::Trochej;
  trochej.SylabyOd = trochej.SylabyDo = DlugoscMetrum(TMetrum::Trochej);
  TSkansja wers;
  auto zmiesci = [&](const char* slowo) { return Zmiesci(wers, MierzSlowo(Cp(slowo)), trochej); };
  auto dodaj = [&](const char* slowo) { DodajSlowo(wers, MierzSlowo(Cp(slowo))); };

  EXPECT_TRUE(zmiesci("Jedzie"));
  EXPECT_FALSE(zmiesci("Zielony"));  // stressed on the 2nd syllable
  dodaj("Jedzie");
  dodaj("jedzie");
  EXPECT_TRUE(zmiesci("pan"));  // free inside the line
  dodaj("pan");
  EXPECT_TRUE(zmiesci("na"));  // its stress waits for the next word
  dodaj("na");
  EXPECT_TRUE(Spelnia(wers, trochej));
  EXPECT_TRUE(zmiesci("koniu"));         // na KO-niu: the 7th, and a feminine 8
  EXPECT_FALSE(zmiesci("wiek"));         // NA wiek: the 6th
  EXPECT_FALSE(zmiesci("zaczarowany"));  // past 8 syllables
  dodaj("koniu");
  ZamknijWers(wers);
  EXPECT_TRUE(Spelnia(wers, trochej));
  EXPECT_EQ(wers.Sylaby, 8u);

  // A monosyllable that ends the line is stressed when the line is closed.
  trochej.SylabyOd = trochej.SylabyDo = 7;
  TSkansja dal;
  DodajTekst(dal, Cp("Jedzie, jedzie wolno w"));
  EXPECT_TRUE(Zmiesci(dal, MierzSlowo(Cp("dal")), trochej));
  EXPECT_FALSE(Zmiesci(dal, MierzSlowo(Cp("dale")), trochej));
  DodajTekst(dal, Cp("dal"));
  EXPECT_FALSE(Spelnia(dal, trochej) && Akcentowana(dal, 6));
  ZamknijWers(dal);
  EXPECT_TRUE(Akcentowana(dal, 6));
  EXPECT_TRUE(Spelnia(dal, trochej));
  TWymogiWersu zenskie = trochej;
  zenskie.Zakonczenie = TZakonczenie::Zenskie;
  EXPECT_FALSE(Spelnia(dal, zenskie));

  // A caesura line is refused as soon as the caesura cannot stand.
  TWymogiWersu trzynastozgloskowiec;
  trzynastozgloskowiec.Srednowka = {7, 6};
  TSkansja litwo = TSkansja();
  DodajTekst(litwo, Cp("Litwo! Ojczyzno"));
  EXPECT_TRUE(Zmiesci(litwo, MierzSlowo(Cp("moja")), trzynastozgloskowiec));
  EXPECT_FALSE(Zmiesci(litwo, MierzSlowo(Cp("ojczysta")), trzynastozgloskowiec));
  DodajTekst(litwo, Cp("moja"));
  EXPECT_FALSE(Zmiesci(litwo, MierzSlowo(Cp("się")), trzynastozgloskowiec));
  DodajTekst(litwo, Cp("ty jesteś jak"));
  EXPECT_TRUE(Zmiesci(litwo, MierzSlowo(Cp("zdrowie")), trzynastozgloskowiec));
  EXPECT_FALSE(Zmiesci(litwo, MierzSlowo(Cp("muzyka")), trzynastozgloskowiec));
  DodajTekst(litwo, Cp("zdrów"));
  EXPECT_FALSE(Zmiesci(litwo, MierzSlowo(Cp("i")), trzynastozgloskowiec));  // a masculine end
}

TEST(ProzodiaWersy, TheScannerGetsEveryWordWithItsPlace) {
  TRozbiorWersu rozbior;
  const std::string linia = Cp("Litwo! Ojczyzno moja!");
  RozbierzWers(linia, rozbior);
  ASSERT_EQ(rozbior.Slow, 3u);
  EXPECT_EQ(rozbior.Slowa[1].Poczatek, 7u);
  EXPECT_EQ(rozbior.Slowa[1].Dlugosc, 8u);
  EXPECT_EQ(rozbior.Slowa[1].PierwszaSylaba, 2u);
  EXPECT_EQ(rozbior.Slowa[2].Miara.Sylaby, 2);
  EXPECT_EQ(Znaki(rozbior.Skansja), "S.|.S.|S.|");
  // More words than the record holds: all scanned, the first ones listed.
  std::string dlugi;
  for (int i = 0; i < 60; ++i) dlugi += "i ";
  RozbierzWers(dlugi, rozbior);
  EXPECT_EQ(rozbior.Slow, 60u);
  EXPECT_EQ(rozbior.Slowa[TRozbiorWersu::Pojemnosc - 1].PierwszaSylaba, 47u);
  EXPECT_EQ(rozbior.Skansja.Sylaby, 60u);
}

}  // namespace
