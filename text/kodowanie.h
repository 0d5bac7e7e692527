// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the program's Windows-1250 text and UTF-8, for the edges
// only: the window, the terminal, file names and the texts read or written
// in UTF-8 (dictionaries, poems); the one UTF-8 decoder and encoder. Pure
// functions, no state.
// The literal "..."_cp turns UTF-8 source text into Windows-1250 bytes at
// compile time, so the core can spell its Polish texts readably.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Unicode code point of each Windows-1250 byte from 128 to 255; 0xFFFD marks
// the five bytes that the code page leaves undefined (0x81 0x83 0x88 0x90 0x98).
inline constexpr std::array<char32_t, 128> kCp1250Gorne = {
    // clang-format off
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
    // clang-format on
};

// The Windows-1250 byte of every code point below U+0800 (-1 when the code
// page has none), made from kCp1250Gorne.
inline constexpr std::array<int16_t, 0x800> kBajtyCp1250 = [] {
  std::array<int16_t, 0x800> t{};
  for (std::size_t z = 0; z < t.size(); ++z) t[z] = z < 0x80 ? static_cast<int16_t>(z) : -1;
  for (std::size_t i = 0; i < kCp1250Gorne.size(); ++i)
    if (kCp1250Gorne[i] < 0x800) t[kCp1250Gorne[i]] = static_cast<int16_t>(0x80 + i);
  return t;
}();

// The Windows-1250 byte of a code point, or -1 when the code page has none.
constexpr int BajtCp1250(char32_t znak) {
  if (znak < kBajtyCp1250.size()) return kBajtyCp1250[znak];
  if (znak == 0xFFFD) return -1;
  for (std::size_t i = 0; i < kCp1250Gorne.size(); ++i)
    if (kCp1250Gorne[i] == znak) return static_cast<int>(0x80 + i);
  return -1;
}

// What a byte may start in UTF-8: Dalsze continuation bytes (0 for ASCII, -1
// for a byte that starts nothing) and the range of the first of them, which
// rules out overlong forms, surrogates and code points above U+10FFFF.
struct TPoczatekUtf8 {
  int8_t Dalsze = -1;
  uint8_t Dolna = 0x80, Gorna = 0xBF;
};

// kPoczatkiUtf8[b] for every byte b. Rows of the table below follow the
// Unicode standard's table of well-formed byte sequences: lead bytes from,
// to, continuation bytes, the first one's range.
inline constexpr std::array<TPoczatekUtf8, 256> kPoczatkiUtf8 = [] {
  struct TWiersz {
    uint8_t od, dO;
    int8_t dalsze;
    uint8_t dolna, gorna;
  };
  constexpr TWiersz kWiersze[] = {
      {0x00, 0x7F, 0, 0x80, 0xBF}, {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF},
      {0xE1, 0xEC, 2, 0x80, 0xBF}, {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF},
      {0xF0, 0xF0, 3, 0x90, 0xBF}, {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
  };
  std::array<TPoczatekUtf8, 256> t{};
  for (const TWiersz& w : kWiersze)
    for (int b = w.od; b <= w.dO; ++b) t[b] = {w.dalsze, w.dolna, w.gorna};
  return t;
}();

// Returned by DekodujUtf8 for a byte that is no part of a well-formed
// sequence; outside Unicode, so no character is mistaken for it.
inline constexpr char32_t kBladUtf8 = 0xFFFFFFFF;

// The one UTF-8 decoder: decodes the character of `s` at `i` and moves `i`
// past it. A byte that does not start a well-formed sequence there (a stray
// continuation byte, a lead byte of a sequence that is cut, overlong, a
// surrogate or above U+10FFFF, and every byte from F5 to FF) gives
// kBladUtf8 and moves `i` by that one byte, so each such byte is one fault.
// REQUIRES: i < s.size().
constexpr char32_t DekodujUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<uint8_t>(s[i]);
  const TPoczatekUtf8 p = kPoczatkiUtf8[b0];
  ++i;
  if (p.Dalsze == 0) return b0;
  if (p.Dalsze < 0 || s.size() - i < static_cast<std::size_t>(p.Dalsze)) return kBladUtf8;
  const auto b1 = static_cast<uint8_t>(s[i]);
  if (b1 < p.Dolna || b1 > p.Gorna) return kBladUtf8;
  char32_t znak = (b0 & (0x3F >> p.Dalsze)) << 6 | (b1 & 0x3F);
  for (int k = 1; k < p.Dalsze; ++k) {
    const auto b = static_cast<uint8_t>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) return kBladUtf8;
    znak = (znak << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(p.Dalsze);
  return znak;
}

// The one UTF-8 encoder: writes code point `znak` (at most U+10FFFF, no
// surrogate) into `bajty` and returns how many bytes it takes, 1 to 4.
constexpr std::size_t KodujUtf8(char32_t znak, char (&bajty)[4]) {
  const auto b = [](char32_t v) { return static_cast<char>(v); };
  if (znak < 0x80) {
    bajty[0] = b(znak);
    return 1;
  }
  if (znak < 0x800) {
    bajty[0] = b(0xC0 | (znak >> 6));
    bajty[1] = b(0x80 | (znak & 0x3F));
    return 2;
  }
  if (znak < 0x10000) {
    bajty[0] = b(0xE0 | (znak >> 12));
    bajty[1] = b(0x80 | ((znak >> 6) & 0x3F));
    bajty[2] = b(0x80 | (znak & 0x3F));
    return 3;
  }
  bajty[0] = b(0xF0 | (znak >> 18));
  bajty[1] = b(0x80 | ((znak >> 12) & 0x3F));
  bajty[2] = b(0x80 | ((znak >> 6) & 0x3F));
  bajty[3] = b(0x80 | (znak & 0x3F));
  return 4;
}

// DekodujUtf8 with U+FFFD in place of kBladUtf8.
constexpr char32_t CzytajUtf8(std::string_view s, std::size_t& i) {
  const char32_t znak = DekodujUtf8(s, i);
  return znak == kBladUtf8 ? 0xFFFD : znak;
}

// Windows-1250 text to UTF-8; the undefined bytes become U+FFFD.
std::string Cp1250NaUtf8(std::string_view tekst);

// The same appended to `wynik`, which keeps what it holds.
void DopiszJakoUtf8(std::string_view tekst, std::string& wynik);

// UTF-8 text to Windows-1250; a character with no Windows-1250 byte, and each
// byte that DekodujUtf8 refuses, becomes "?".
std::string Utf8NaCp1250(std::string_view tekst);

// What Utf8NaCp1250W wrote.
struct TZamianaUtf8 {
  std::size_t Dlugosc = 0;   // bytes written
  std::size_t BezBajtu = 0;  // characters that Windows-1250 lacks, each now "?"
  std::size_t ZleBajty = 0;  // bytes that DekodujUtf8 refused, each now "?"
};

// The same conversion into `cel`, which has room for tekst.size() bytes (the
// text never grows) and does not overlap `tekst`; bytes of `cel` past the
// returned length may change.
TZamianaUtf8 Utf8NaCp1250W(std::string_view tekst, char* cel);

namespace kodowanie_detail {
template <std::size_t N>
struct Literal1250 {
  char bajty[N]{};
  std::size_t dlugosc = 0;
  consteval Literal1250(const char (&utf8)[N]) {
    const std::string_view s(utf8, N - 1);
    for (std::size_t i = 0; i < s.size();) {
      const int b = BajtCp1250(CzytajUtf8(s, i));
      if (b < 0) throw "znak spoza Windows-1250";  // stops compilation
      bajty[dlugosc++] = static_cast<char>(b);
    }
  }
};
}  // namespace kodowanie_detail

// "się"_cp: the Windows-1250 bytes of a UTF-8 literal, made at compile time.
template <kodowanie_detail::Literal1250 S>
constexpr std::string_view operator""_cp() {
  return {S.bajty, S.dlugosc};
}
