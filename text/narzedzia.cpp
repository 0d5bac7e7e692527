// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/narzedzia.h"

#include <algorithm>
#include <array>

#include "text/kodowanie.h"

namespace {

// The nine Polish letters with their capitals, one row per letter:
// {small, capital} as Windows-1250 bytes.
struct TParaLiter {
  uint8_t mala;
  uint8_t wielka;
};
// Both case tables below are filled from these rows, so the two directions cannot disagree.
constexpr TParaLiter kPolskieLitery[] = {
    {0xB9, 0xA5},  // ą Ą
    {0xE6, 0xC6},  // ć Ć
    {0xEA, 0xCA},  // ę Ę
    {0xB3, 0xA3},  // ł Ł
    {0xF1, 0xD1},  // ń Ń
    {0xF3, 0xD3},  // ó Ó
    {0x9C, 0x8C},  // ś Ś
    {0x9F, 0x8F},  // ź Ź
    {0xBF, 0xAF},  // ż Ż
};
static_assert(std::size(kPolskieLitery) == 9);

// Starts as the identity, so a byte that is no small letter maps to itself; the letter rows then
// overwrite their own entries, as 0xB9 to 0xA5.
constexpr std::array<uint8_t, 256> kWielka = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = static_cast<uint8_t>(c);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<uint8_t>(c - 'a' + 'A');
  for (const TParaLiter& p : kPolskieLitery) t[p.mala] = p.wielka;
  return t;
}();

constexpr std::array<uint8_t, 256> kMala = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = static_cast<uint8_t>(c);
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<uint8_t>(c - 'A' + 'a');
  for (const TParaLiter& p : kPolskieLitery) t[p.wielka] = p.mala;
  return t;
}();

// Capital letters only; small ones are tested through Wielka.
constexpr std::array<bool, 256> ZbiorLiter(std::string_view litery) {
  std::array<bool, 256> t{};
  for (const char c : litery) t[static_cast<uint8_t>(c)] = true;
  return t;
}
constexpr std::string_view kLiterySpolgloski = "BCDFGHJKLMNPQRSTVWXZĆŁŃŚŹŻ"_cp;
constexpr std::string_view kLiterySamogloski = "AEIOUYĄĘÓ"_cp;
// One byte per letter: 20 plain and 6 Polish consonants, 6 plain and 3 Polish vowels. Without _cp
// the Polish letters would take two bytes each and fail here.
static_assert(kLiterySpolgloski.size() == 26 && kLiterySamogloski.size() == 9);
constexpr std::array<bool, 256> Spolgloski = ZbiorLiter(kLiterySpolgloski);
constexpr std::array<bool, 256> Samogloski = ZbiorLiter(kLiterySamogloski);

}  // namespace

uint8_t Wielka(uint8_t c) { return kWielka[c]; }

uint8_t Mala(uint8_t c) { return kMala[c]; }

std::string WielkieLitery(std::string_view s) {
  std::string wynik(s);
  for (char& c : wynik) c = static_cast<char>(Wielka(static_cast<uint8_t>(c)));
  return wynik;
}

bool RowneBezWielkosci(std::string_view a, std::string_view b) {
  // Given both ends, std::equal returns false for different lengths instead of reading past the
  // shorter text.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return Wielka(static_cast<uint8_t>(x)) == Wielka(static_cast<uint8_t>(y));
  });
}

uint8_t RodzajGloski(uint8_t c) {
  const uint8_t u = Wielka(c);
  // Must come before the capital test: a digit also equals its own Wielka and would pass for a
  // capital.
  if (!Spolgloski[u] && !Samogloski[u]) return 255;
  uint8_t wynik = 0;
  // Only letters get here, so a byte that Wielka leaves alone is a capital: "B" gives 2 + 1 = 3,
  // "b" gives 1.
  if (c == u) wynik += 2;
  if (Spolgloski[u]) wynik += 1;
  return wynik;
}
void CzytajSlowo(std::string_view linia, std::size_t& pozycja, std::string& slowo) {
  slowo.assign(WytnijSlowo(linia, pozycja));
}

// WytnijLiczbe takes at most one separator, so at most one comma is replaced, and only in the
// copy: "-3,5" read from position 1 gives "-3.5" and leaves the cursor at 4.
void CzytajLiczbe(std::string_view linia, std::size_t& pozycja, std::string& liczba) {
  liczba.assign(WytnijLiczbe(linia, pozycja));
  std::replace(liczba.begin(), liczba.end(), ',', '.');
}
