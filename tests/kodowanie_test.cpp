// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/kodowanie.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

TEST(Kodowanie, PolishLettersRoundTrip) {
  const std::string utf8 = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ";
  const std::string w1250 = Utf8NaCp1250(utf8);
  EXPECT_EQ(w1250, "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
  EXPECT_EQ(Cp1250NaUtf8(w1250), utf8);
  EXPECT_EQ("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"_cp, w1250);
}

TEST(Kodowanie, AppendingKeepsWhatTheBufferHolds) {
  constexpr std::string_view kTeksty[] = {"", "kot", "żółw", "gęś i łoś", "€ „x” – ©"};
  std::string bufor = "początek|";
  std::string oczekiwany = bufor;
  for (const std::string_view utf8 : kTeksty) {
    DopiszJakoUtf8(Utf8NaCp1250(utf8), bufor);
    oczekiwany += utf8;
    EXPECT_EQ(bufor, oczekiwany);
  }
}

TEST(Kodowanie, EveryDefinedByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string bajt(1, static_cast<char>(b));
    const std::string utf8 = Cp1250NaUtf8(bajt);
    if (b >= 0x80 && kCp1250Gorne[b - 0x80] == 0xFFFD) {
      EXPECT_EQ(utf8, "\xEF\xBF\xBD") << "byte " << b;
      EXPECT_EQ(Utf8NaCp1250(utf8), "?");
    } else {
      EXPECT_EQ(Utf8NaCp1250(utf8), bajt) << "byte " << b;
    }
  }
}

TEST(Kodowanie, EveryUpperByteIsTheCodePagesCharacter) {
  // Produced once by `iconv -f CP1250 -t UTF-32BE`, byte by byte from 0x80;
  // U+FFFD for the bytes iconv refuses; eight bytes a row. Frozen: do not edit.
  // clang-format off
  constexpr char32_t kIconv[128] = {
      0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
      0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
      0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
      0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
      0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
      0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
      0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
      0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
      0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
      0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
      0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
      0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
      0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
      0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
      0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
  };
  // clang-format on
  for (int b = 0x80; b < 0x100; ++b) {
    const std::string utf8 = Cp1250NaUtf8(std::string(1, static_cast<char>(b)));
    std::size_t i = 0;
    EXPECT_EQ(CzytajUtf8(utf8, i), kIconv[b - 0x80]) << "byte " << b;
    EXPECT_EQ(i, utf8.size()) << "byte " << b;
  }
}

// The decoder byte by byte: each code point it gives, "X" for each refused
// byte, which costs exactly that one byte.
TEST(DekodujUtf8, EachRefusedByteIsOneFault) {
  const std::pair<std::string, std::string> kPrzypadki[] = {
      // clang-format off
      {"a", "61"},
      {"\xC2\x80", "80"},                       {"\xDF\xBF", "7FF"},
      {"\xE0\xA0\x80", "800"},                  {"\xEF\xBF\xBF", "FFFF"},
      {"\xF0\x90\x80\x80", "10000"},            {"\xF4\x8F\xBF\xBF", "10FFFF"},
      {"\xE2\x82\xAC", "20AC"},                 {"\xEF\xBF\xBD", "FFFD"},  // a real U+FFFD is no fault
      {"\x80", "X"},                             {"\xBF", "X"},
      {"\xC0\x80", "X X"},                       {"\xC1\xBF", "X X"},        // overlong two bytes
      {"\xE0\x9F\xBF", "X X X"},                 {"\xF0\x8F\xBF\xBF", "X X X X"},
      {"\xED\xA0\x80", "X X X"},                 {"\xED\x9F\xBF", "D7FF"},  // surrogates only
      {"\xF4\x90\x80\x80", "X X X X"},           // above U+10FFFF
      {"\xF5\x80\x80\x80", "X X X X"},           {"\xF8\xA0\x80", "X X X"},
      {"\xFC\x80\x80\x80\x80\x80", "X X X X X X"}, {"\xFE", "X"}, {"\xFF", "X"},
      {"\xC3", "X"},                             {"\xE2\x82", "X X"},         // cut by the end
      {"\xE2\x82x", "X X 78"},                   {"\xF0\x9F\x98", "X X X"},
      {"\xC3x\xB3", "X 78 X"},                    {"\xC3\xB3\xB3", "F3 X"},
      // clang-format on
  };
  for (const auto& [bajty, oczekiwane] : kPrzypadki) {
    std::string znaki;
    for (std::size_t i = 0; i < bajty.size();) {
      const std::size_t przed = i;
      const char32_t z = DekodujUtf8(bajty, i);
      if (!znaki.empty()) znaki += ' ';
      char bufor[16];
      std::snprintf(bufor, sizeof bufor, "%X", static_cast<unsigned>(z));
      znaki += z == kBladUtf8 ? "X" : bufor;
      if (z == kBladUtf8) {
        EXPECT_EQ(i, przed + 1);
      }
    }
    EXPECT_EQ(znaki, oczekiwane) << testing::PrintToString(bajty);
  }
  // Every byte from F5 to FF starts nothing, whatever follows it.
  for (int b = 0xF5; b <= 0xFF; ++b) {
    const std::string bajty = std::string(1, static_cast<char>(b)) + "\x8F\xBF\xBF";
    std::size_t i = 0;
    EXPECT_EQ(DekodujUtf8(bajty, i), kBladUtf8) << b;
    EXPECT_EQ(i, 1u);
  }
}

TEST(Kodowanie, UnmappableAndMalformedBecomeQuestionMarks) {
  const struct {
    std::string utf8;
    std::string_view cp1250;
    std::size_t bezBajtu, zleBajty;
  } kPrzypadki[] = {
      // clang-format off
      {"Źdźbło ŻÓŁW", "Źdźbło ŻÓŁW"_cp, 0, 0},
      {"€ „cudzysłów” – ß", "€ „cudzysłów” – ß"_cp, 0, 0},
      {"€ ñ 日本 😀", "\x80 ? ?? ?", 4, 0},
      {"a\xEF\xBB\xBF" "b", "a?b", 1, 0},       // a mark inside the text is a character
      {"a\xC3", "a?", 0, 1},                     // cut short
      {"\xC0\xAF", "??", 0, 2},                  // overlong
      {"\xED\xA0\x80", "???", 0, 3},             // surrogate
      {"\x80z", "?z", 0, 1},                      // stray continuation
      {"\xF8\xA0\x80ł", "???ł"_cp, 0, 3},        // F8 starts nothing, A0 80 are strays
      {"\xEF\xBF\xBD", "?", 1, 0},               // U+FFFD: a character the code page lacks
      {"", "", 0, 0},
      // clang-format on
  };
  for (const auto& c : kPrzypadki) {
    SCOPED_TRACE(testing::PrintToString(c.utf8));
    EXPECT_EQ(Utf8NaCp1250(c.utf8), c.cp1250);
    std::string w(c.utf8.size(), '\0');
    const TZamianaUtf8 z = Utf8NaCp1250W(c.utf8, w.data());
    EXPECT_EQ(w.substr(0, z.Dlugosc), c.cp1250);
    EXPECT_EQ(z.BezBajtu, c.bezBajtu);
    EXPECT_EQ(z.ZleBajty, c.zleBajty);
  }
}

// Every code point below U+0800 maps to its byte by the table as by the
// code page's row search, and every other code point the code page has
// is found too.
TEST(Kodowanie, ByteTableAgreesWithTheCodePage) {
  for (char32_t z = 0; z < 0x3000; ++z) {
    int oczekiwany = z < 0x80 ? static_cast<int>(z) : -1;
    for (std::size_t i = 0; i < kCp1250Gorne.size(); ++i)
      if (kCp1250Gorne[i] == z && z != 0xFFFD) oczekiwany = static_cast<int>(0x80 + i);
    EXPECT_EQ(BajtCp1250(z), oczekiwany) << static_cast<unsigned>(z);
  }
}

}  // namespace
