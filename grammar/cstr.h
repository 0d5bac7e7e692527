// SPDX-License-Identifier: GPL-3.0-or-later
// CStr: a text of at most 32 Windows-1250 bytes held inline with its length.
// Every operation that would grow it past 32 bytes keeps the first 32, so no
// CStr is ever longer. Plain value type; never allocates.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

struct CStr {
  static constexpr std::size_t Pojemnosc = 32;

  uint8_t Dlugosc = 0;         // 0 to 32
  char Znaki[Pojemnosc] = {};  // the bytes; only the first Dlugosc count

  constexpr CStr() = default;
  constexpr CStr(std::string_view s) { assign(s); }  // NOLINT: implicit on purpose
  // A plain literal must be ASCII: Polish text is spelt "..."_cp.
  template <std::size_t N>
  consteval CStr(const char (&s)[N]) {  // NOLINT: implicit on purpose
    for (std::size_t i = 0; i + 1 < N; ++i)
      if (static_cast<unsigned char>(s[i]) >= 0x80) throw "non-ASCII literal: use \"...\"_cp";
    assign(std::string_view(s, N - 1));
  }

  // Replaces the text with the first 32 bytes of `s`.
  constexpr void assign(std::string_view s) {
    Dlugosc = static_cast<uint8_t>(std::min(s.size(), Pojemnosc));
    std::copy_n(s.data(), Dlugosc, Znaki);
  }
  // Appends as much of `s` as fits within 32 bytes.
  constexpr void append(std::string_view s) {
    const std::size_t n = std::min(s.size(), Pojemnosc - Dlugosc);
    std::copy_n(s.data(), n, Znaki + Dlugosc);
    Dlugosc = static_cast<uint8_t>(Dlugosc + n);
  }
  constexpr void push_back(char c) {
    if (Dlugosc < Pojemnosc) Znaki[Dlugosc++] = c;
  }
  // Removes the last n bytes (all of them when there are fewer).
  constexpr void drop_back(std::size_t n) {
    Dlugosc = static_cast<uint8_t>(Dlugosc - std::min<std::size_t>(n, Dlugosc));
  }
  constexpr void clear() { Dlugosc = 0; }

  constexpr std::size_t size() const { return Dlugosc; }
  constexpr bool empty() const { return Dlugosc == 0; }
  constexpr std::string_view view() const { return {Znaki, Dlugosc}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT
  constexpr char operator[](std::size_t i) const { return Znaki[i]; }
  constexpr char back() const { return Znaki[Dlugosc - 1]; }
  constexpr bool ends_with(std::string_view s) const { return view().ends_with(s); }
  constexpr bool starts_with(std::string_view s) const { return view().starts_with(s); }

  friend constexpr bool operator==(const CStr& a, const CStr& b) { return a.view() == b.view(); }
  friend constexpr bool operator==(const CStr& a, std::string_view b) { return a.view() == b; }
  template <std::size_t N>
  friend constexpr bool operator==(const CStr& a, const char (&b)[N]) {
    return a.view() == std::string_view(b, N - 1);
  }
};
