// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/narzedzia.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/kodowanie.h"

namespace {

// Checks the character classes, case mappings and line readers on Windows-1250 bytes, while the
// tables here are written in UTF-8. Bajt turns a one-character literal into its byte for the
// per-byte tests. Those tests mostly pair a table of chosen characters with a loop over all 256
// bytes, whose counts catch a change at a byte the table leaves out. The reader tests convert a
// line, let a reader move a 1-based position along it, and compare both the token and the place
// where the reader stopped.
uint8_t Bajt(std::string_view utf8) {
  const std::string b = Utf8NaCp1250(utf8);
  // ASSERT_EQ cannot be used in a function that returns a value, so a wrong length is only
  // recorded and the first byte is still returned.
  EXPECT_EQ(b.size(), 1u) << utf8;
  return static_cast<uint8_t>(b[0]);
}

TEST(RodzajZnaku, EdgeCases) {
  struct Wiersz {
    const char* znak;  // UTF-8, one character
    uint8_t klasa;
  };
  const Wiersz kWiersze[] = {
      // clang-format off
      {"a", ZnakLitera},      {"Ż", ZnakRozszerzony}, {"^", ZnakOperator}, {"[", ZnakNawias},
      {"\\", ZnakLitera},     {"_", ZnakLitera},      {"`", ZnakLitera},   {";", ZnakOdstep},
      {" ", ZnakOdstep},      {"\t", ZnakOdstep},     {",", ZnakKropka},   {".", ZnakKropka},
      {"!", ZnakInny},        {"@", ZnakInny},        {"\"", ZnakCudzyslow}, {"'", ZnakCudzyslow},
      {"{", ZnakRozszerzony}, {"~", ZnakRozszerzony}, {"ą", ZnakRozszerzony}, {"-", ZnakOperator},
      {"7", ZnakCyfra},       {"]", ZnakNawias},      {"\n", ZnakInny},    {"\r", ZnakInny},
      // clang-format on
  };
  for (const Wiersz& w : kWiersze) EXPECT_EQ(RodzajZnaku(Bajt(w.znak)), w.klasa) << w.znak;
  // Given as a number, since an empty C string would convert to no byte at all.
  EXPECT_EQ(RodzajZnaku(0), ZnakInny);
  EXPECT_EQ(RodzajZnaku(127), ZnakRozszerzony);
  EXPECT_EQ(RodzajZnaku(255), ZnakRozszerzony);
}

// Every byte against the classes written out below: each byte named there has
// its class, and every other byte is ZnakInny.
TEST(RodzajZnaku, EveryByteHasItsListedClass) {
  // These three bytes are classed as letters although they are punctuation; the loops add the 52
  // ASCII letters.
  std::string litery = "\\_`";
  for (char c = 'A'; c <= 'Z'; ++c) litery += c;
  for (char c = 'a'; c <= 'z'; ++c) litery += c;
  const std::pair<std::string, uint8_t> kLista[] = {
      // clang-format off
      {litery, ZnakLitera},     {"0123456789", ZnakCyfra}, {" \t;", ZnakOdstep},
      {"*+-/:^", ZnakOperator}, {"()[]", ZnakNawias},      {",.", ZnakKropka},
      {"\"'", ZnakCudzyslow},
      // clang-format on
  };
  int inne = 0;
  for (int b = 0; b < 256; ++b) {
    // The default for a byte that no list names; a list that holds the byte overrides it. Byte 0
    // stays ZnakInny, because find looks only at the characters of the string and not at its
    // terminator.
    uint8_t oczekiwana = b >= 123 ? ZnakRozszerzony : ZnakInny;
    for (const auto& [znaki, klasa] : kLista)
      if (znaki.find(static_cast<char>(b)) != std::string::npos) oczekiwana = klasa;
    if (oczekiwana == ZnakInny) ++inne;
    EXPECT_EQ(RodzajZnaku(static_cast<uint8_t>(b)), oczekiwana) << "byte " << b;
  }
  EXPECT_EQ(inne, 41);  // 0-8, 10-31 and ! # $ % & < = > ? @
}

TEST(Wielka, MapsAsciiAndPolishLettersOnly) {
  const std::pair<const char*, const char*> kPary[] = {
      {"ż", "Ż"}, {"ó", "Ó"}, {"ą", "Ą"}, {"ć", "Ć"}, {"ę", "Ę"}, {"ł", "Ł"}, {"ń", "Ń"},
      {"ś", "Ś"}, {"ź", "Ź"}, {"a", "A"}, {"z", "Z"}, {"é", "é"}, {"ü", "ü"}, {"č", "č"},
      {"[", "["}, {"Ą", "Ą"}, {"Z", "Z"}, {"1", "1"}, {"`", "`"}, {"{", "{"},
  };
  for (const auto& [mala, wielka] : kPary) EXPECT_EQ(Wielka(Bajt(mala)), Bajt(wielka)) << mala;

  // Counts changes over all bytes, so a mapping added for a letter such as é fails even if the
  // table above lacks it: 26 ASCII letters and the 9 Polish ones are all that may change.
  int zmienione = 0;
  for (int b = 0; b < 256; ++b) {
    const uint8_t w = Wielka(static_cast<uint8_t>(b));
    if (w != b) ++zmienione;
    EXPECT_EQ(Wielka(w), w) << "byte " << b;  // a capital stays a capital
  }
  EXPECT_EQ(zmienione, 26 + 9);
}

TEST(Mala, MapsAsciiAndPolishCapitalsOnly) {
  const std::pair<const char*, const char*> kPary[] = {
      {"Ż", "ż"}, {"Ó", "ó"}, {"Ą", "ą"}, {"Ś", "ś"}, {"Ź", "ź"}, {"A", "a"}, {"Z", "z"},
      {"ż", "ż"}, {"a", "a"}, {"É", "É"}, {"Š", "Š"}, {"@", "@"}, {"[", "["}, {"1", "1"},
  };
  for (const auto& [wielka, mala] : kPary) EXPECT_EQ(Mala(Bajt(wielka)), Bajt(mala)) << wielka;

  int zmienione = 0;
  for (int b = 0; b < 256; ++b) {
    const uint8_t m = Mala(static_cast<uint8_t>(b));
    if (m != b) {
      ++zmienione;
      EXPECT_EQ(Wielka(m), b) << "byte " << b;  // the two undo each other
    }
    EXPECT_EQ(Mala(m), m) << "byte " << b;
  }
  EXPECT_EQ(zmienione, 26 + 9);
}

TEST(WielkieLitery, WholeStrings) {
  const std::pair<const char*, const char*> kPary[] = {
      {"Przysłówki", "PRZYSŁÓWKI"},
      {"", ""},
      {"żółć ĄĘ é 1;[x]", "ŻÓŁĆ ĄĘ é 1;[X]"},
  };
  for (const auto& [tekst, wynik] : kPary) EXPECT_EQ(WielkieLitery(Utf8NaCp1250(tekst)), Utf8NaCp1250(wynik)) << tekst;
  // The length is given because a string built from the bare literal would end at the zero byte;
  // the zero must pass through and the letter after it must still be raised.
  const std::string zZerem("a\0b", 3);
  EXPECT_EQ(WielkieLitery(zZerem), std::string("A\0B", 3));
}

// The codes are 0 for a small vowel, 1 for a small consonant, 2 and 3 for their capitals, and 255
// for everything else, foreign letters such as ä and Š included.
TEST(RodzajGloski, VowelsConsonantsAndOthers) {
  const std::pair<const char*, uint8_t> kWiersze[] = {
      // clang-format off
      {"y", 0},   {"Y", 2},   {"q", 1},   {"ł", 1},   {"Ż", 3},   {"Ó", 2},   {"é", 255},
      {"1", 255}, {" ", 255}, {"a", 0},   {"ą", 0},   {"ę", 0},   {"ó", 0},   {"Ą", 2},
      {"b", 1},   {"V", 3},   {"x", 1},   {"ć", 1},   {"Ś", 3},   {"ź", 1},   {"ń", 1},
      {"_", 255}, {"ä", 255}, {"Š", 255},
      // clang-format on
  };
  for (const auto& [znak, rodzaj] : kWiersze) EXPECT_EQ(RodzajGloski(Bajt(znak)), rodzaj) << znak;

  int samogloski = 0, spolgloski = 0;
  for (int b = 0; b < 256; ++b) {
    const uint8_t r = RodzajGloski(static_cast<uint8_t>(b));
    if (r == 2) ++samogloski;
    if (r == 3) ++spolgloski;
  }
  // A, E, I, O, U, Y with Ą, Ę, Ó make 9; the other 20 ASCII capitals with Ć, Ł, Ń, Ś, Ź, Ż make
  // 26.
  EXPECT_EQ(samogloski, 9);
  EXPECT_EQ(spolgloski, 26);
}

enum class Czytnik { Odstepy, Slowo, Liczba };

// One call of a reader. start and pozycja are 1-based and count Windows-1250 bytes, so
// "Przysłówki" ends at 10 although its UTF-8 form is longer.
struct Odczyt {
  Czytnik czytnik;
  const char* linia;  // UTF-8
  std::size_t start;
  const char* token;  // UTF-8; unused for Odstepy
  std::size_t pozycja;
};

// Runs one reader on the Windows-1250 form of the line; returns the token in UTF-8.
std::string Czytaj(Czytnik czytnik, std::string_view linia, std::size_t& pozycja) {
  // A marker that no row expects, so a reader that leaves the token untouched instead of emptying
  // it fails.
  std::string token = "(unset)";
  switch (czytnik) {
    case Czytnik::Odstepy: PominOdstepy(linia, pozycja); return "";
    case Czytnik::Slowo: CzytajSlowo(linia, pozycja, token); break;
    case Czytnik::Liczba: CzytajLiczbe(linia, pozycja, token); break;
  }
  return Cp1250NaUtf8(token);
}

TEST(CzytnikiLinii, CursorAndTokens) {
  using enum Czytnik;
  // A word or number reader stops on the last byte it took, a closing quote included: 'pan młody'
  // from 1 ends at 11. When nothing is read it stops one before the start, or at the line's length
  // if the start lies further on. PominOdstepy instead stops on the first byte that is not a
  // blank.
  const Odczyt kOdczyty[] = {
      {Slowo, "'pan młody' 3", 1, "pan młody", 11},
      {Slowo, "\"kot' 5", 1, "kot", 5},  // either quote closes
      {Slowo, "'kot\" 5", 1, "kot", 5},
      {Slowo, "'kot 5", 1, "kot 5", 7},  // unclosed: to the end, length + 1
      {Slowo, "kot'", 4, "", 5},         // opening quote last in the line
      {Slowo, "''x", 1, "", 2},
      {Slowo, "'a;1,[x] -'", 1, "a;1,[x] -", 11},
      {Slowo, "Przysłówki]", 1, "Przysłówki", 10},
      {Slowo, "dom'ek", 1, "dom", 3},
      {Slowo, "ab^c", 1, "ab", 2},
      {Slowo, "ab-c", 1, "ab", 2},
      {Slowo, "ab,c", 1, "ab", 2},
      {Slowo, "ab@c", 1, "ab", 2},
      {Slowo, "ab(c", 1, "ab", 2},
      {Slowo, "\\_`{|}~ż", 1, "\\_`{|}~ż", 8},
      {Slowo, "dom kot", 5, "kot", 7},
      {Slowo, "5kot", 1, "", 0},  // nothing read: one before the start
      {Slowo, "a 5", 3, "", 2},
      {Slowo, " dom", 1, "", 0},
      {Slowo, "[x", 1, "", 0},
      {Slowo, "dom", 4, "", 3},  // past the end
      {Slowo, "", 1, "", 0},
      {Liczba, "-12,5x", 1, "-12.5", 5},
      {Liczba, "12.5", 1, "12.5", 4},
      {Liczba, "7.", 1, "7", 1},  // a separator last in the line is not taken
      {Liczba, "7,", 1, "7", 1},
      {Liczba, "7.x", 1, "7.", 2},
      {Liczba, ",5", 1, ".5", 2},
      {Liczba, "-.5", 1, "-.5", 3},
      {Liczba, ".", 1, "", 0},
      {Liczba, "1.2.3", 1, "1.2", 3},
      {Liczba, "-", 1, "-", 1},
      {Liczba, "--5", 1, "-", 1},
      {Liczba, "5-3", 1, "5", 1},
      {Liczba, "x", 1, "", 0},
      {Liczba, "1 2", 3, "2", 3},
      {Liczba, "1", 3, "", 2},
      {Liczba, "", 1, "", 0},
      {Liczba, "007", 1, "007", 3},
      {Odstepy, "  ;\tdom", 1, "", 5},
      {Odstepy, "   ", 1, "", 3},  // never past the last byte
      {Odstepy, " ", 1, "", 1},
      {Odstepy, "dom", 1, "", 1},
      {Odstepy, "a  b", 2, "", 4},
      {Odstepy, "", 1, "", 1},
      {Odstepy, "a", 5, "", 5},
  };
  for (const Odczyt& o : kOdczyty) {
    const std::string linia = Utf8NaCp1250(o.linia);
    std::size_t pozycja = o.start;
    const std::string token = Czytaj(o.czytnik, linia, pozycja);
    SCOPED_TRACE(testing::Message() << "line [" << o.linia << "] from " << o.start);
    if (o.czytnik != Odstepy) {
      EXPECT_EQ(token, o.token);
    }
    EXPECT_EQ(pozycja, o.pozycja);
  }
}

// The loader's walk over "dom 1 2": a word and then numbers, adding 1 after each.
TEST(CzytnikiLinii, WalkOverAnEntryLine) {
  const std::string linia = "dom 1 2";
  std::size_t pozycja = 1;
  // Shared by all the reads below, so the last two rows also show that a read that finds nothing
  // clears the earlier token.
  std::string token;
  PominOdstepy(linia, pozycja);
  CzytajSlowo(linia, pozycja, token);
  EXPECT_EQ(token, "dom");
  EXPECT_EQ(pozycja, 3u);
  // After "dom" the position is 3; adding 1 gives 4, skipping the blank gives 5, and "1" ends
  // there. After "2" it is 7: each further round steps to 8, finds nothing and falls back to 7, so
  // the walk can repeat at the end of the line without running on.
  const std::pair<const char*, std::size_t> kLiczby[] = {{"1", 5}, {"2", 7}, {"", 7}, {"", 7}};
  for (const auto& [liczba, koniec] : kLiczby) {
    ++pozycja;
    PominOdstepy(linia, pozycja);
    CzytajLiczbe(linia, pozycja, token);
    EXPECT_EQ(token, liczba);
    EXPECT_EQ(pozycja, koniec);
  }
}

// Positions are not limited to 8 bits: nothing wraps past 255.
TEST(CzytnikiLinii, LinesLongerThan255Bytes) {
  const std::string slowo(300, 'a');
  const std::string linia = slowo + " ; 42,5 '" + std::string(1000, 'x');
  std::size_t pozycja = 1;
  std::string token;
  CzytajSlowo(linia, pozycja, token);
  EXPECT_EQ(token, slowo);
  EXPECT_EQ(pozycja, 300u);
  // From 301, the blank, the semicolon and another blank are skipped, which leads to the 4 at 304.
  ++pozycja;
  PominOdstepy(linia, pozycja);
  EXPECT_EQ(pozycja, 304u);
  CzytajLiczbe(linia, pozycja, token);
  EXPECT_EQ(token, "42.5");
  EXPECT_EQ(pozycja, 307u);
  // Steps from the 5 at 307 over the blank to the opening quote at 309.
  pozycja += 2;
  CzytajSlowo(linia, pozycja, token);  // unclosed quote
  EXPECT_EQ(token, std::string(1000, 'x'));
  EXPECT_EQ(pozycja, linia.size() + 1);

  // More than 65535 blanks, so a 16-bit position would wrap as well.
  const std::string odstepy(70000, ' ');
  pozycja = 1;
  PominOdstepy(odstepy + "x", pozycja);
  EXPECT_EQ(pozycja, 70001u);
  const std::string cyfry(256, '9');
  pozycja = 1;
  CzytajLiczbe(cyfry, pozycja, token);
  EXPECT_EQ(token, cyfry);
  EXPECT_EQ(pozycja, 256u);
}

}  // namespace
