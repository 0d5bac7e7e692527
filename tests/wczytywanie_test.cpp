// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading/Wczytywanie.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "grammar/sekcje.h"
#include "grammar/slownik.h"
#include "text/kodowanie.h"

namespace {

// Every entry read from the dictionary (past the built-in ones), as UTF-8
// text in section order: R rhetorical, P adverb, I other, C verb, Z noun,
// M adjective; the word in quotes, then the attribute bytes.
std::string Dopisane() {
  std::string w;
  auto dodaj = [&w](char rodzaj, const CStr& slowo, std::initializer_list<int> liczby) {
    if (!w.empty()) w += " | ";
    w += rodzaj;
    w += "'" + Cp1250NaUtf8(slowo.view()) + "'";
    for (const int n : liczby) w += " " + std::to_string(n);
  };
  for (std::size_t i = WbudowaneRetoryczne; i < IleRetorycznych; ++i) dodaj('R', Retoryczne[i], {});
  for (std::size_t i = WbudowanePrzyslowki; i < IlePrzyslowkow; ++i) dodaj('P', Przyslowki[i], {});
  for (std::size_t i = WbudowaneInne; i < IleInnych; ++i) dodaj('I', Inne[i], {});
  for (std::size_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i) {
    const TCzasownik& c = Czasowniki[i];
    dodaj('C', c.Slowo, {c.Rekcja, c.PrzyimekZaimek, c.Koniugacja});
  }
  for (std::size_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i) {
    const TRzeczownik& r = Rzeczowniki[i];
    dodaj('Z', r.Slowo, {r.Osoba, r.Rodzaj, r.Zywotnosc, r.Deklinacja});
  }
  for (std::size_t i = WbudowanePrzymiotniki; i < IlePrzymiotnikow; ++i)
    dodaj('M', Przymiotniki[i].Slowo, {Przymiotniki[i].Odmiana});
  return w;
}

// Counters equal the stores' lengths and the built-in words are untouched.
void SprawdzNiezmienniki() {
  EXPECT_EQ(IleRzeczownikow, Rzeczowniki.size());
  EXPECT_EQ(IleCzasownikow, Czasowniki.size());
  EXPECT_EQ(IlePrzymiotnikow, Przymiotniki.size());
  EXPECT_EQ(IlePrzyslowkow, Przyslowki.size());
  EXPECT_EQ(IleRetorycznych, Retoryczne.size());
  EXPECT_EQ(IleInnych, Inne.size());
  ASSERT_GE(IleRzeczownikow, WbudowaneRzeczowniki);
  EXPECT_EQ(Rzeczowniki[kKtos].Slowo.view(), "ktoś"_cp);
  EXPECT_EQ(Rzeczowniki[kNiepisaneTy].Osoba, 2);
  EXPECT_EQ(Czasowniki[kJestem].Slowo.view(), "jestem");
  EXPECT_EQ(Przymiotniki[kPelny].Slowo.view(), "pełn"_cp);
  EXPECT_EQ(Przyslowki[kNigdy].view(), "nigdy");
}

// Loads a dictionary written in UTF-8 and returns what it added.
std::string Wczytaj(std::string_view utf8) {
  WczytajTekstSlownika(Utf8NaCp1250(utf8));
  return Dopisane();
}

struct Przypadek {
  const char* slownik;  // UTF-8
  const char* dopisane;
};

void SprawdzPrzypadki(std::initializer_list<Przypadek> przypadki) {
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(Wczytaj(p.slownik), p.dopisane) << "dictionary:\n" << p.slownik;
    SprawdzNiezmienniki();
  }
}

const char kPrzyklad[] = "R'o zgrozo' | P'cicho' | C'czytam' 4 0 4 | Z'dom' 3 1 1 3 | M'dobry' 1";

TEST(WczytajSlownik, SampleFile) {
  // CR LF line ends, and a Ctrl+Z after the last line with a section behind it.
  const TWynikWczytania wynik = WczytajSlownik(STROFIK_DANE "/wcz_przyklad.slk");
  EXPECT_EQ(Dopisane(), kPrzyklad);
  EXPECT_EQ(wynik.PominietePelne, 0u);
  SprawdzNiezmienniki();
}

TEST(WczytajSlownik, SampleFromMemory) {
  EXPECT_EQ(Wczytaj("Słownik przykładowy\n[Rzeczowniki]\n"
                    "// słowo osoba rodzaj żywotność deklinacja\ndom 3 1 1 3\n"
                    "[Czasowniki]\nczytam 4 0 4\n[Przymiotniki]\ndobry 1\n"
                    "[Przysłówki]\ncicho\n[Retoryczne]\n'o zgrozo'\n"),
            kPrzyklad);
}

TEST(ZnajdzSekcje, NamesWithoutRegardToCase) {
  const std::pair<const char*, int> kNazwy[] = {
      // clang-format off
      {"Retoryczne", 1}, {"Przysłówki", 2}, {"Inne", 3},       {"Czasowniki", 4},
      {"Rzeczowniki", 5}, {"Przymiotniki", 6}, {"rzeczowniki", 5}, {"RZECZOWNIKI", 5},
      {"PRZYSŁÓWKI", 2}, {"przysłówki", 2},  {"PrZySłÓwKi", 2},  {"Przyslowki", 0},
      {"", 0},           {"Inn", 0},          {"Innee", 0},       {"Inne ", 0},
      {"Inne słowa", 0},
      // clang-format on
  };
  for (const auto& [nazwa, numer] : kNazwy) EXPECT_EQ(ZnajdzSekcje(Utf8NaCp1250(nazwa)), numer) << nazwa;
}

// Each header followed by one entry that every section accepts: which store
// received it shows which section the header opened.
TEST(WczytajSlownik, HeaderLines) {
  const std::pair<const char*, const char*> kNaglowki[] = {
      {"[Rzeczowniki]", "Z'x' 1 2 3 4"},
      {"[rzeczowniki]", "Z'x' 1 2 3 4"},
      {"[RZECZOWNIKI]", "Z'x' 1 2 3 4"},
      {"[Rzeczowniki", "Z'x' 1 2 3 4"},
      {"['Rzeczowniki']", "Z'x' 1 2 3 4"},
      {"[\"Rzeczowniki'", "Z'x' 1 2 3 4"},
      {"[Rzeczowniki2]", "Z'x' 1 2 3 4"},
      {"[Rzeczowniki] i reszta [Inne]", "Z'x' 1 2 3 4"},
      {"[Inne słowa]", "I'x'"},
      {"[przysłówki]", "P'x'"},
      {"[Retoryczne]", "R'x'"},
      {"[Czasowniki]", "C'x' 1 2 3"},
      {"[Przymiotniki]", "M'x' 1"},
      {"[ Inne]", ""},
      {"[Przyslowki]", ""},
      {"['Inne słowa']", ""},
      {"[]", ""},
      {"[", ""},
      {" [Inne]", ""},  // no header: the bracket must come first
      {"Inne", ""},
  };
  for (const auto& [naglowek, dopisane] : kNaglowki)
    EXPECT_EQ(Wczytaj(std::string(naglowek) + "\nx 1 2 3 4\n"), dopisane) << naglowek;
}

TEST(WczytajSlownik, SectionsAndLineKinds) {
  SprawdzPrzypadki({
      {"", ""},
      {"\n\n\r\n\n", ""},
      {"bez nagłówka\nkot 3 1 0 3\n// nic\n", ""},
      // Lines under an unknown header are ignored up to the next header.
      {"[Przyslowki]\ncicho\n[Inne]\nkot\n", "I'kot'"},
      // A header as the last line ends the section before it.
      {"[Inne]\nkot\n[Rzeczowniki]", "I'kot'"},
      {"[Inne]\nkot\n[Nieznana]", "I'kot'"},
      // Repeated sections fill the one store in file order.
      {"[Inne]\na\n[Rzeczowniki]\nkot 3 1 0 3\n[Inne]\nb\n[rzeczowniki]\npies 3 1 0 3\n",
       "I'a' | I'b' | Z'kot' 3 1 0 3 | Z'pies' 3 1 0 3"},
      // Comments only at the very start of a line.
      {"[Inne]\n//kot\n  //pies\n", "I''"},
      {"[Inne]\n/kot\n", "I''"},  // one slash: an entry, whose word stops at it
      {"[Rzeczowniki]\n//kot 3 1 0 3\n  //pies 3 1 0 3\n", ""},
      // Lines of blanks: an empty entry in a list section only.
      {"[Inne]\n   \n\t\n", "I'' | I''"},
      {"[Rzeczowniki]\n   \n", ""},
      // A bracket after a blank is an entry line with an empty word.
      {"[Inne]\n [Inne]\n", "I''"},
      {"[Rzeczowniki]\n [Inne]\n", ""},
      // The semicolon is a blank.
      {"[Inne]\n;kot\n", "I'kot'"},
      {"[Rzeczowniki]\nkot;3;1;0;3\n", "Z'kot' 3 1 0 3"},
      {"[Rzeczowniki]\nkot 3,1,0,3\n", ""},
      // Columns: missing, extra, unused.
      {"[Rzeczowniki]\nkot 3 1 0\n", ""},
      {"[Czasowniki]\nczytam 4 0 4 9\n", "C'czytam' 4 0 4"},
      {"[Czasowniki]\nczytam 4 0\n", ""},
      {"[Przymiotniki]\ndobr 1 xyz\n", "M'dobr' 1"},
      {"[Przymiotniki]\ndobr\n", ""},
      {"[Inne]\nkot 1,5 xyz -\n", "I'kot'"},
      // The word: empty, quoted, cut short by a hyphen or a quote.
      {"[Rzeczowniki]\n3 1 0 3\n", "Z'' 3 1 0 3"},
      {"[Rzeczowniki]\n'pan młody' 3 1 0 4\n", "Z'pan młody' 3 1 0 4"},
      {"[Rzeczowniki]\n\"kot' 3 1 0 3\n", "Z'kot' 3 1 0 3"},
      {"[Rzeczowniki]\nbiało-czerwony 3 1 0 3\n", ""},
      {"[Inne]\nbiało-czerwony\n", "I'biało'"},
      {"[Inne]\ndom'ek\n", "I'dom'"},
      // An unclosed quote runs to the end: every column is empty.
      {"[Inne]\n'o zgrozo 1 2\n", "I'o zgrozo 1 2'"},
      {"[Rzeczowniki]\n'kot 3 1 0 3\n", ""},
      // A noun column breaks off at a letter: later columns are empty too.
      {"[Rzeczowniki]\nkot 3 x 1 0 3\n", ""},
  });
}

// Column 1 of a noun entry (Osoba): the text is cut to 10 bytes, then it
// must be a whole number within 32 bits; its low 8 bits are stored.
TEST(WczytajSlownik, NumericColumns) {
  const std::pair<const char*, int> kKolumny[] = {
      // clang-format off
      {"-1", 255},          {"256", 0},           {"300", 44},
      {"007", 7},           {"0", 0},             {"-0", 0},
      {"255", 255},         {"-255", 1},          {"-256", 0},
      {"2147483647", 255},  {"12345678901", 210},  // cut to 1234567890
      {"1234567890.5", 210}, {"-2147483648", 52},  // cut to -214748364
      {"1234567890,5", 210}, {"99999999999", -1},  // 9999999999 is too big
      {"2147483648", -1},   {"1,5", -1},          {"1.5", -1},
      {"-", -1},            {"x", -1},            {"--1", -1},
      {"+1", -1},           {"7.", -1},  // a separator with no digits after it
      // clang-format on
  };
  for (const auto& [kolumna, bajt] : kKolumny) {
    const std::string wpis = std::string("kot ") + kolumna + " 1 0 3";
    const std::string oczekiwane = bajt < 0 ? "" : "Z'kot' " + std::to_string(bajt) + " 1 0 3";
    EXPECT_EQ(Wczytaj("[Rzeczowniki]\n" + wpis + "\n"), oczekiwane) << wpis;
  }
  // A separator last in the line belongs to no number.
  EXPECT_EQ(Wczytaj("[Przymiotniki]\ndobr 7.\n"), "M'dobr' 7");
}

TEST(KolumnaNaBajt, WholeNumbersOnly) {
  const std::pair<const char*, int> kTeksty[] = {
      // clang-format off
      {"-2147483648", 0}, {"2147483647", 255}, {"-1", 255}, {"00000000000000000300", 44},
      {"-2147483649", -1}, {"2147483648", -1}, {"99999999999999999999999999", -1},
      {"", -1}, {"-", -1}, {"+5", -1}, {" 5", -1}, {"5 ", -1}, {"1.5", -1}, {"5-", -1},
      // clang-format on
  };
  for (const auto& [tekst, oczekiwany] : kTeksty) {
    uint8_t bajt = 77;
    EXPECT_EQ(KolumnaNaBajt(tekst, bajt), oczekiwany >= 0) << tekst;
    EXPECT_EQ(bajt, oczekiwany >= 0 ? oczekiwany : 77) << tekst;
  }
}

std::vector<std::string> Linie(TPlikSlownika& plik) {
  std::vector<std::string> linie;
  std::string_view linia;
  while (CzytajLinie(plik, linia)) linie.emplace_back(linia);
  EXPECT_FALSE(CzytajLinie(plik, linia));  // the end stays the end
  return linie;
}

TEST(CzytajLinie, LineEnds) {
  using V = std::vector<std::string>;
  const std::pair<std::string, V> kTeksty[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"\n\n\r\n\r", {}},
      {"a\rb\n\r", {"ab"}},
      // With no line feed at all, each carriage return ends a line.
      {"a\rb\r", {"a", "b"}},
      {"\r\ra\r\rb", {"a", "b"}},
      {"a\rb\x1A\nc", {"a", "b"}},
      {"\ra\n", {"a"}},
      {"   \n", {"   "}},
      // clang-format off
      {"a\x1A" "b\nc", {"a"}},
      {"a\n\x1A\nb", {"a"}},
      {"\x1A" "a", {}},
      {"a\r\x1A", {"a"}},
      {std::string("a\0b\n\0", 5), {std::string("a\0b", 3), std::string(1, '\0')}},
      // Line ends amid and after runs longer than sixteen bytes.
      {std::string(20, 'x') + "\r" + std::string(20, 'y') + "\r\n" + std::string(33, 'z') + "\x1A" "w\n",
       {std::string(20, 'x') + std::string(20, 'y'), std::string(33, 'z')}},
      // clang-format on
  };
  for (const auto& [tekst, linie] : kTeksty) {
    TPlikSlownika plik = TPlikSlownika::ZTekstu(tekst);
    EXPECT_EQ(Linie(plik), linie) << testing::PrintToString(tekst);
  }
}

// A temporary file removed at the end of the test.
struct PlikTymczasowy {
  std::filesystem::path sciezka;
  explicit PlikTymczasowy(std::string_view tresc)
      : sciezka(std::filesystem::temp_directory_path() /
                ("wcz_test_" + std::to_string(::getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::ofstream(sciezka, std::ios::binary).write(tresc.data(), static_cast<std::streamsize>(tresc.size()));
  }
  ~PlikTymczasowy() { std::filesystem::remove(sciezka); }
};

// The file is read in blocks: lines, CR LF pairs and Ctrl+Z across block
// boundaries read as they do from memory.
TEST(CzytajLinie, FileReadsLikeMemory) {
  std::string tekst;
  tekst += std::string(65535, 'a') + "\r\n";  // CR last in the first block, LF first in the next
  tekst += std::string(200000, 'b') + "\n";   // a line over several blocks
  std::mt19937 gen(7);
  while (tekst.size() < 400000) {
    tekst += std::string(gen() % 300, static_cast<char>('c' + gen() % 20));
    tekst += gen() % 3 == 0 ? "\r\n" : gen() % 2 ? "\n" : "\r";
  }
  const std::string zKoncem = tekst + "ostatnia\x1Aza koncem\n";
  for (const std::string& t : {tekst, zKoncem, tekst + "bez konca linii"}) {
    PlikTymczasowy plik(t);
    TPlikSlownika zPliku = TPlikSlownika::Otworz(plik.sciezka);
    TPlikSlownika zPamieci = TPlikSlownika::ZTekstu(t);
    const std::vector<std::string> linie = Linie(zPliku);
    EXPECT_EQ(linie, Linie(zPamieci));
    ASSERT_GE(linie.size(), 2u);
    EXPECT_EQ(linie[0], std::string(65535, 'a'));
    EXPECT_EQ(linie[1], std::string(200000, 'b'));
  }
}

int OtwarteDeskryptory() {
  int n = 0;
  for (const auto& wpis : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)wpis;
    ++n;
  }
  return n;
}

TEST(WczytajSlownik, FileThatCannotBeOpened) {
  WczytajTekstSlownika("[Inne]\nzostaje\n");
  const int przed = OtwarteDeskryptory();
  const std::string nazwa = "/nie/ma/takiego/katalogu/słownik.slk";
  try {
    WczytajSlownik(nazwa);
    FAIL() << "no exception";
  } catch (const TBladPliku& blad) {
    EXPECT_STREQ(blad.what(), "/nie/ma/takiego/katalogu/słownik.slk: nie ma takiego pliku ani folderu");
    EXPECT_EQ(blad.Nazwa(), nazwa);
    EXPECT_EQ(blad.code(), std::errc::no_such_file_or_directory);
  }
  EXPECT_EQ(Dopisane(), "I'zostaje'");  // the stores were not touched
  EXPECT_EQ(OtwarteDeskryptory(), przed);
}

// A directory opens but cannot be read: the error names it and the file is
// closed all the same.
TEST(WczytajSlownik, ReadErrorClosesTheFile) {
  const int przed = OtwarteDeskryptory();
  try {
    WczytajSlownik(STROFIK_DANE);
    FAIL() << "no exception";
  } catch (const std::system_error& blad) {
    EXPECT_EQ(std::string(blad.what()), STROFIK_DANE ": to jest folder");
    EXPECT_EQ(blad.code(), std::errc::is_a_directory);
  }
  EXPECT_EQ(OtwarteDeskryptory(), przed);
  WczytajSlownik(STROFIK_DANE "/wcz_przyklad.slk");
  EXPECT_EQ(OtwarteDeskryptory(), przed);
}

TEST(WczytajSlownik, BadInput) {
  // NUL bytes: an entry line that holds one is passed over; in a header
  // the byte ends the name.
  EXPECT_EQ(Wczytaj(std::string("[Inne]\nab\0cd\n\0\nef\n[In\0ne]\nx\n", 28)), "I'ef'");
  EXPECT_EQ(Wczytaj(std::string("[Rzeczowniki]\nkot 3 1\0 0 3\n", 27)), "");
  // Carriage returns are dropped wherever they stand, headers included.
  EXPECT_EQ(Wczytaj("[In\rne]\r\nko\rt\r\r\n\r\n\rpies"), "I'kot' | I'pies'");
  // Byte 26 ends the file in the middle of a line.
  // clang-format off
  EXPECT_EQ(Wczytaj("[Inne]\nkot\nps\x1A" "ies\nmysz\n"), "I'kot' | I'ps'");
  EXPECT_EQ(Wczytaj("[Inne]\nkot\n\x1A" "mysz\n"), "I'kot'");
  // clang-format on
  // No line feed at the end.
  EXPECT_EQ(Wczytaj("[Rzeczowniki]\nkot 3 1 0 3"), "Z'kot' 3 1 0 3");

  // A 10 MB line: a word, a quoted text and a column, each followed by a short line.
  const std::string dlugie(10'000'000, 'x');
  const std::string cyfry(10'000'000, '1');
  EXPECT_EQ(Wczytaj("[Inne]\n" + dlugie + "\nkot\n'" + dlugie + "\n"),
            "I'" + dlugie.substr(0, 32) + "' | I'kot' | I'" + dlugie.substr(0, 32) + "'");
  EXPECT_EQ(Wczytaj("[Przymiotniki]\ndobr " + cyfry + "\nmal 2\n"), "M'dobr' 199 | M'mal' 2");
  EXPECT_EQ(Wczytaj("[" + dlugie + "\n[Inne]\nkot\n"), "I'kot'");

  // Binary garbage, with and without headers sprinkled in.
  std::mt19937 gen(2026);
  std::string smieci(3'000'000, '\0');
  for (char& c : smieci) c = static_cast<char>(gen());
  WczytajTekstSlownika(smieci);
  SprawdzNiezmienniki();
  for (std::size_t i = 0; i < smieci.size(); i += 997) {
    const std::string_view naglowki[] = {"\n[Inne]\n", "\n[Rzeczowniki]\n", "\n[Czasowniki]\n", "\n[Przymiotniki]\n",
                                         "\n[Retoryczne]\n"};
    const std::string_view n = naglowki[gen() % std::size(naglowki)];
    smieci.replace(i, n.size(), n);
  }
  for (char& c : smieci)
    if (c == 26) c = ' ';
  WczytajTekstSlownika(smieci);
  SprawdzNiezmienniki();
  EXPECT_GT(IleInnych, 100);
}

// A different word of letters for every number.
std::string SlowoNr(int n) {
  std::string s;
  do {
    s += static_cast<char>('a' + n % 26);
    n /= 26;
  } while (n > 0);
  return s;
}

// A store that holds 65,535 entries takes no more; the others go on filling.
TEST(WczytajSlownik, FullStoreSkipsFurtherEntries) {
  std::string tekst = "[Inne]\n";
  for (int i = 0; i < 65535 + 5; ++i) tekst += SlowoNr(i) + "\n";
  tekst += "[Rzeczowniki]\n";
  for (int i = 0; i < 65535 - 11 + 7; ++i) tekst += "z 3 1 0 " + std::to_string(i % 200) + "\n";
  tekst += "zly 3 1 0 x\n";  // a bad number is no entry lost to the full store
  tekst += "[Przysłówki]\ncicho\n[Inne]\npo\n"_cp;

  const TWynikWczytania wynik = WczytajTekstSlownika(tekst);
  EXPECT_EQ(wynik.PominietePelne, 5u + 7u + 1u);
  EXPECT_EQ(IleInnych, 65535);
  EXPECT_EQ(Inne.back().view(), SlowoNr(65534));
  EXPECT_EQ(IleRzeczownikow, 65535);
  EXPECT_EQ(Rzeczowniki.back().Deklinacja, (65535 - 11 - 1) % 200);
  EXPECT_EQ(IlePrzyslowkow, 2);
  EXPECT_EQ(Przyslowki.back().view(), "cicho");
  SprawdzNiezmienniki();

  // The next load starts from the built-in words again.
  EXPECT_EQ(Wczytaj("[Inne]\nkot\n").size(), 6u);
  EXPECT_EQ(IleInnych, 1);
}

TEST(Sekcje, HandlersInSectionOrder) {
  const char* const kOczekiwane[] = {"R'a'", "P'a'", "I'a'", "C'a' 1 2 3", "Z'a' 1 2 3 4", "M'a' 1"};
  const TKolumny kolumny = {"1", "2", "3", "4"};
  for (std::size_t k = 0; k < IleSekcji; ++k) {
    ZerujSlownik();
    EXPECT_EQ(ObslugaSekcji[k]("a", kolumny), TDodanie::Dodane);
    EXPECT_EQ(Dopisane(), kOczekiwane[k]) << NazwySekcji[k];
    EXPECT_EQ(ZnajdzSekcje(NazwySekcji[k]), k + 1);
  }
  ZerujSlownik();
  EXPECT_EQ(DodajRzeczownik("a", {"1", "2", "3", ""}), TDodanie::ZlaLiczba);
  EXPECT_EQ(DodajCzasownik("a", {"1", "2", "", "4"}), TDodanie::ZlaLiczba);
  EXPECT_EQ(DodajPrzymiotnik("a", {"", "2", "3", "4"}), TDodanie::ZlaLiczba);
  EXPECT_EQ(DodajPrzyslowek("", {}), TDodanie::Dodane);
  EXPECT_EQ(Dopisane(), "P''");
}

}  // namespace

// Each stored entry is told with its section and the number of its line:
// empty lines count, a lone CR ends no line, skipped entries are not told.
TEST(WczytajSlownik, LinesOfStoredEntries) {
  const std::pair<std::string, std::string> kTeksty[] = {
      {"[Inne]\na\n\n\nb\n", "3:2 3:5"},
      {"\n\n[Rzeczowniki]\r\n// uwaga\r\nkot 3 1 0 7\r\nkot 3 1\r\n\r\npies 3 1 0 7", "5:5 5:8"},
      {"[Czasowniki]\nczytam 4 0 4\rjem 4 0 4\n[Inne]\n\n  \n", "4:2 3:5"},
      {"[Przymiotniki]\n\ndobry 1\x1A\nzły 1\n", "6:3"},
      {"poza sekcją\n[Nic]\nkot\n[Przysłówki]\ncicho\n", "2:5"},
  };
  for (const auto& [utf8, oczekiwane] : kTeksty) {
    std::string zgloszone;
    WczytajTekstSlownika(Utf8NaCp1250(utf8), [&zgloszone](uint8_t sekcja, std::size_t linia) {
      if (!zgloszone.empty()) zgloszone += ' ';
      zgloszone += std::to_string(sekcja) + ":" + std::to_string(linia);
    });
    EXPECT_EQ(zgloszone, oczekiwane) << testing::PrintToString(utf8);
  }
}
