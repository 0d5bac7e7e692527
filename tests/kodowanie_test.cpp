#include "text/kodowanie.h"

#include <gtest/gtest.h>

namespace {

TEST(Kodowanie, PolishLettersRoundTrip) {
  const std::string utf8 = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ";
  const std::string w1250 = Utf8NaCp1250(utf8);
  EXPECT_EQ(w1250, "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
  EXPECT_EQ(Cp1250NaUtf8(w1250), utf8);
  EXPECT_EQ("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"_cp, w1250);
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

TEST(Kodowanie, UnmappableAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(Utf8NaCp1250("€ ñ 日本 😀"), "\x80 ? ?? ?");
  EXPECT_EQ(Utf8NaCp1250("a\xC3"), "a?");           // cut short
  EXPECT_EQ(Utf8NaCp1250("\xC0\xAF"), "??");         // overlong
  EXPECT_EQ(Utf8NaCp1250("\xED\xA0\x80"), "???");    // surrogate
  EXPECT_EQ(Utf8NaCp1250("\x80z"), "?z");            // stray continuation
  EXPECT_EQ(Utf8NaCp1250(""), "");
}

}  // namespace
