// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/tematy.h"

#include <gtest/gtest.h>

#include <string>

#include "text/kodowanie.h"

namespace {

// Checks the functions that cut Polish words and change their letters against tables of expected
// results. The literals are UTF-8, but the functions under test get CP1250, where each of these
// letters is one byte, so the lengths in the tables count letters and not UTF-8 bytes. Slowo
// converts on the way in and Utf8 on the way out. One test passes the same object as input and
// output, and two others use words of 32 bytes.
CStr Slowo(std::string_view utf8) { return CStr(Utf8NaCp1250(utf8)); }
std::string Utf8(const CStr& s) { return Cp1250NaUtf8(s.view()); }

// In each row bez_konca and koncowka together spell slowo again. An n above the length counts as
// the length: "kot" with 5 gives "" and "kot".
struct Ciecie {
  const char* slowo;
  uint8_t n;
  const char* bez_konca;
  const char* koncowka;
};

TEST(Tematy, BezKoncaAndKoncowka) {
  const Ciecie kPrzypadki[] = {
      // clang-format off
      {"kot", 0, "kot", ""},    {"kot", 1, "ko", "t"},    {"kot", 2, "k", "ot"},
      {"kot", 3, "", "kot"},    {"kot", 5, "", "kot"},    {"", 0, "", ""},
      {"", 2, "", ""},          {"łódź", 1, "łód", "ź"},  {"łódź", 4, "", "łódź"},
      {"ziemia", 4, "zi", "emia"},
      // clang-format on
  };
  for (const auto& p : kPrzypadki) {
    // Starts as "x" because several rows expect an empty result, which an output that was never
    // written would otherwise match.
    CStr wynik("x");
    BezKonca(Slowo(p.slowo), p.n, wynik);
    EXPECT_EQ(Utf8(wynik), p.bez_konca) << p.slowo << " " << int(p.n);
    wynik = CStr("x");
    Koncowka(Slowo(p.slowo), p.n, wynik);
    EXPECT_EQ(Utf8(wynik), p.koncowka) << p.slowo << " " << int(p.n);
  }
}

TEST(Tematy, ThirtyTwoByteWordsAreCutWhole) {
  const std::string dlugie(32, 'a');
  CStr wynik;
  BezKonca(CStr(dlugie), 1, wynik);
  EXPECT_EQ(wynik.view(), std::string(31, 'a'));
  Koncowka(CStr(dlugie), 200, wynik);
  EXPECT_EQ(wynik.view(), dlugie);
}

TEST(Tematy, OutputMayBeTheInput) {
  // Input and output are both s, so the function must not clear its output before it has read the
  // word. Seven letters less 2 leave "kości", whose last 3 are "ści".
  CStr s = Slowo("kościół");
  BezKonca(s, 2, s);
  EXPECT_EQ(Utf8(s), "kości");
  Koncowka(s, 3, s);
  EXPECT_EQ(Utf8(s), "ści");

  s = Slowo("kaganiec");
  TematRzeczownika(s, s);
  EXPECT_EQ(Utf8(s), "kagańc");
  s = Slowo("ludzie");
  TematRzeczownika(s, s);
  EXPECT_EQ(Utf8(s), "ludzi");
  s = Slowo("kotek");
  TematRzeczownika(s, s);
  EXPECT_EQ(Utf8(s), "kotk");

  s = Slowo("bóbór");
  ZamienOKreskowane(s, s);
  EXPECT_EQ(Utf8(s), "bobor");
}

TEST(Tematy, TematRzeczownika) {
  const struct {
    const char* slowo;
    const char* temat;
  } kPrzypadki[] = {
      // clang-format off
      // Short and empty words.
      {"", ""}, {"e", ""}, {"a", ""}, {"o", ""}, {"i", ""}, {"ek", "k"}, {"iek", "iek"},
      {"ś", "s"}, {"k", "k"},
      // Fleeting e, -ies, -rzeł, -niec.
      {"kotek", "kotk"}, {"zamek", "zamk"}, {"rynek", "rynk"}, {"człowiek", "człowiek"},
      {"pies", "ps"}, {"owies", "ows"}, {"orzeł", "orł"}, {"kaganiec", "kagańc"},
      {"niec", "ńc"}, {"malec", "malec"}, {"ojciec", "ojciec"},
      // Final vowel, then the character before it.
      {"ludzie", "ludzi"}, {"ziemia", "ziemi"}, {"historia", "histori"}, {"ćma", "ćm"},
      {"okno", "okn"}, {"oczy", "ocz"}, {"róża", "róż"}, {"marzenia", "marzeni"},
      {"skrzydła", "skrzydł"}, {"zdanie", "zdani"},
      // Soft endings lose their mark; ź and ż stay.
      {"kość", "kośc"}, {"miłość", "miłośc"}, {"gęś", "gęs"}, {"dłoń", "dłon"},
      {"dzień", "dzien"}, {"ogień", "ogien"}, {"dańe", "dańn"}, {"łódź", "łódź"},
      {"wąż", "wąż"}, {"dom", "dom"}, {"kościół", "kościół"},
      // clang-format on
  };
  for (const auto& p : kPrzypadki) {
    CStr temat("x");
    TematRzeczownika(Slowo(p.slowo), temat);
    EXPECT_EQ(Utf8(temat), p.temat) << p.slowo;
  }
}

TEST(Tematy, ZamienOKreskowane) {
  const struct {
    const char* tekst;
    const char* wynik;
  } kPrzypadki[] = {
      {"kościół", "kościoł"}, {"bóbór", "bobor"}, {"dom", "dom"}, {"", ""}, {"ÓóÓ", "ÓoÓ"},
  };
  for (const auto& p : kPrzypadki) {
    CStr wynik;
    ZamienOKreskowane(Slowo(p.tekst), wynik);
    EXPECT_EQ(Utf8(wynik), p.wynik) << p.tekst;
  }
  // One "ó" takes two bytes in UTF-8 but one in CP1250, so the text is 16 + 16 = 32 bytes long and
  // not 48.
  const std::string dlugie = Utf8NaCp1250(std::string(16, 'x') + "óóóóóóóóóóóóóóóó");
  CStr wynik;
  ZamienOKreskowane(CStr(dlugie), wynik);
  EXPECT_EQ(wynik.view(), std::string(16, 'x') + std::string(16, 'o'));
}

}  // namespace
