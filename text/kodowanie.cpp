// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/kodowanie.h"

#include <bit>
#include <cstring>

namespace {

// The UTF-8 bytes of every Windows-1250 byte from 128 to 255, made from
// kCp1250Gorne: two or three bytes each.
struct TUtf8 {
  uint8_t Dlugosc;
  char Bajty[4];
};

constexpr std::array<TUtf8, 128> kUtf8Gorne = [] {
  std::array<TUtf8, 128> t{};
  for (std::size_t i = 0; i < t.size(); ++i)
    t[i].Dlugosc = static_cast<uint8_t>(KodujUtf8(kCp1250Gorne[i], t[i].Bajty));
  return t;
}();

// The Windows-1250 byte, or -1, of every two-byte sequence with lead byte
// kPierwszyDwubajtowy + k and continuation byte 0x80 + c, at k * 64 + c: the
// answers of DekodujUtf8 and BajtCp1250, made once, for the common case.
constexpr uint8_t kPierwszyDwubajtowy = 0xC2;
constexpr std::array<int16_t, 30 * 64> kDwubajtowe = [] {
  std::array<int16_t, 30 * 64> t{};
  for (std::size_t k = 0; k < 30; ++k) {
    for (std::size_t c = 0; c < 64; ++c) {
      const char para[] = {static_cast<char>(kPierwszyDwubajtowy + k), static_cast<char>(0x80 + c)};
      std::size_t i = 0;
      const char32_t znak = DekodujUtf8(std::string_view(para, 2), i);
      t[k * 64 + c] = static_cast<int16_t>(znak == kBladUtf8 || i != 2 ? -1 : BajtCp1250(znak));
    }
  }
  return t;
}();

}  // namespace

std::string Cp1250NaUtf8(std::string_view tekst) {
  std::string wynik;
  DopiszJakoUtf8(tekst, wynik);
  return wynik;
}

void DopiszJakoUtf8(std::string_view tekst, std::string& wynik) {
  // Runs of ASCII go in at once; every other byte takes its row of the table.
  wynik.reserve(wynik.size() + tekst.size() + tekst.size() / 4);
  std::size_t i = 0;
  while (i < tekst.size()) {
    std::size_t j = i;
    while (j < tekst.size() && static_cast<unsigned char>(tekst[j]) < 0x80) ++j;
    wynik.append(tekst.data() + i, j - i);
    if (j == tekst.size()) break;
    const TUtf8& u = kUtf8Gorne[static_cast<unsigned char>(tekst[j]) - 0x80];
    wynik.append(u.Bajty, u.Dlugosc);
    i = j + 1;
  }
}

std::string Utf8NaCp1250(std::string_view tekst) {
  std::string wynik(tekst.size(), '\0');
  wynik.resize(Utf8NaCp1250W(tekst, wynik.data()).Dlugosc);
  return wynik;
}

TZamianaUtf8 Utf8NaCp1250W(std::string_view tekst, char* cel) {
  TZamianaUtf8 zamiana;
  std::size_t& d = zamiana.Dlugosc;
  const std::size_t n = tekst.size();
  std::size_t i = 0;
  while (i < n) {
    // ASCII eight bytes at a time: all eight are copied, and as many as
    // come before the first byte above 127 count.
    if (std::endian::native == std::endian::little && n - i >= sizeof(uint64_t)) {
      uint64_t osiem = 0;
      std::memcpy(&osiem, tekst.data() + i, sizeof osiem);
      std::memcpy(cel + d, &osiem, sizeof osiem);
      const uint64_t gorne = osiem & 0x8080808080808080;
      const std::size_t ascii = gorne == 0 ? sizeof osiem : __builtin_ctzll(gorne) / 8;
      i += ascii;
      d += ascii;
      if (ascii == sizeof osiem) continue;
    }
    const auto b = static_cast<uint8_t>(tekst[i]);
    if (b < 0x80) {
      cel[d++] = static_cast<char>(b);
      ++i;
      continue;
    }
    // Two bytes that the code page has: the table's answer.
    if (b >= kPierwszyDwubajtowy && b < kPierwszyDwubajtowy + 30 && n - i >= 2) {
      const auto b1 = static_cast<uint8_t>(tekst[i + 1]);
      const int bajt =
          (b1 & 0xC0) == 0x80 ? kDwubajtowe[(b - kPierwszyDwubajtowy) << 6 | (b1 & 0x3F)] : -1;
      if (bajt >= 0) {
        cel[d++] = static_cast<char>(bajt);
        i += 2;
        continue;
      }
    }
    const char32_t znak = DekodujUtf8(tekst, i);
    const int bajt = znak == kBladUtf8 ? -1 : BajtCp1250(znak);
    if (bajt < 0) ++(znak == kBladUtf8 ? zamiana.ZleBajty : zamiana.BezBajtu);
    cel[d++] = bajt < 0 ? '?' : static_cast<char>(bajt);
  }
  return zamiana;
}
