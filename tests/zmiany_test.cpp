// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/zmiany.h"

#include <gtest/gtest.h>

#include <string>

#include "text/kodowanie.h"

namespace {

// "a" becomes "b" and "b" becomes "c": walking every row chains them, the
// first match does not. "sn" changes only as the whole text.
constexpr TZmiana kZmiany[] = {{"sn", "śn"_cp, true}, {"a", "b"}, {"b", "c"}};

TEST(Zmiany, EveryMatchingRowOrOnlyTheFirst) {
  const struct {
    const char* tekst;
    const char* kazda;
    const char* pierwsza;
    bool dopasowana;
  } kPrzypadki[] = {
      {"xa", "xc", "xb", true},           {"xb", "xc", "xc", true},    {"sn", "śn", "śn", true},
      {"wiosn", "wiosn", "wiosn", false}, {"xab", "xac", "xac", true}, {"", "", "", false},
  };
  for (const auto& p : kPrzypadki) {
    CStr kazda(Utf8NaCp1250(p.tekst));
    ZastosujKazda(kazda, kZmiany);
    EXPECT_EQ(Cp1250NaUtf8(kazda.view()), p.kazda) << p.tekst;
    CStr pierwsza(Utf8NaCp1250(p.tekst));
    EXPECT_EQ(ZastosujPierwsza(pierwsza, kZmiany), p.dopasowana) << p.tekst;
    EXPECT_EQ(Cp1250NaUtf8(pierwsza.view()), p.pierwsza) << p.tekst;
  }
}

TEST(Zmiany, AnEmptyEndingAppendsAndTheTextStopsAt32Bytes) {
  constexpr TZmiana kDopisz[] = {{"", "owi"}};
  CStr t(std::string(30, 'a'));
  EXPECT_TRUE(ZastosujPierwsza(t, kDopisz));
  EXPECT_EQ(t.view(), std::string(30, 'a') + "ow");
}

}  // namespace
