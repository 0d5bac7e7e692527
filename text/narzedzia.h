// SPDX-License-Identifier: GPL-3.0-or-later
// Text tools: character classes, Polish capitals and small letters, the
// vowel/consonant test and the three readers that cut a dictionary line into
// a word and numbers. All text is Windows-1250 bytes; no locale takes part.
// Pure functions, no state; safe to call from anywhere.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Classes returned by RodzajZnaku.
inline constexpr uint8_t ZnakInny = 0;         // controls, ! # $ % & < = > ? @
inline constexpr uint8_t ZnakLitera = 1;       // A-Z a-z \ _ `
inline constexpr uint8_t ZnakCyfra = 2;        // 0-9
inline constexpr uint8_t ZnakRozszerzony = 3;  // every byte from '{' (123) to 255
inline constexpr uint8_t ZnakOdstep = 4;       // space, tab, ;
inline constexpr uint8_t ZnakOperator = 5;     // * + - / : ^
inline constexpr uint8_t ZnakNawias = 6;       // ( ) [ ]
inline constexpr uint8_t ZnakKropka = 7;       // , .
inline constexpr uint8_t ZnakCudzyslow = 8;    // " '

// What the inline functions below are made of; no part of the interface.
namespace narzedzia_detail {

// The class of every byte. Bytes not named below stay ZnakInny: the controls
// other than tab, and ! # $ % & < = > ? @.
inline constexpr std::array<uint8_t, 256> kRodzajZnaku = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = ZnakLitera;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = ZnakLitera;
  for (const char c : std::string_view("\\_`")) t[static_cast<uint8_t>(c)] = ZnakLitera;
  for (int c = '0'; c <= '9'; ++c) t[c] = ZnakCyfra;
  for (int c = '{'; c <= 255; ++c) t[c] = ZnakRozszerzony;
  for (const char c : std::string_view(" \t;")) t[static_cast<uint8_t>(c)] = ZnakOdstep;
  for (const char c : std::string_view("*+-/:^")) t[static_cast<uint8_t>(c)] = ZnakOperator;
  for (const char c : std::string_view("()[]")) t[static_cast<uint8_t>(c)] = ZnakNawias;
  for (const char c : std::string_view(",.")) t[static_cast<uint8_t>(c)] = ZnakKropka;
  for (const char c : std::string_view("\"'")) t[static_cast<uint8_t>(c)] = ZnakCudzyslow;
  return t;
}();
static_assert(kRodzajZnaku.size() == 256);
static_assert(kRodzajZnaku['['] == ZnakNawias && kRodzajZnaku['^'] == ZnakOperator);
static_assert(kRodzajZnaku['@'] == ZnakInny && kRodzajZnaku[255] == ZnakRozszerzony);
// DoCudzyslowu looks for the two quotes by name.
static_assert([] {
  int cudzyslowy = 0;
  for (const uint8_t k : kRodzajZnaku) cudzyslowy += k == ZnakCudzyslow;
  return cudzyslowy == 2 && kRodzajZnaku['\''] == ZnakCudzyslow &&
         kRodzajZnaku['"'] == ZnakCudzyslow;
}());

// The class of the byte at 1-based position `pozycja`; ZnakInny outside the line.
inline uint8_t KlasaNa(std::string_view linia, std::size_t pozycja) {
  if (pozycja == 0 || pozycja > linia.size()) return ZnakInny;
  return kRodzajZnaku[static_cast<uint8_t>(linia[pozycja - 1])];
}

constexpr bool JestZnakiemSlowa(uint8_t klasa) {
  return klasa == ZnakLitera || klasa == ZnakRozszerzony;
}

// The bytes that words are made of, by JestZnakiemSlowa.
inline constexpr std::array<bool, 256> kZnakSlowa = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = JestZnakiemSlowa(kRodzajZnaku[c]);
  return t;
}();

// The bytes at 1-based positions od to do_ - 1; empty past the end of the line.
inline std::string_view Wycinek(std::string_view linia, std::size_t od, std::size_t do_) {
  if (od > linia.size()) return {};
  return {linia.data() + (od - 1), std::min(do_ - od, linia.size() - (od - 1))};
}

// The first position from `pozycja` (1 or more) on that holds no digit.
inline std::size_t KoniecCyfr(std::string_view linia, std::size_t pozycja) {
  while (pozycja <= linia.size() && static_cast<unsigned char>(linia[pozycja - 1] - '0') <= 9)
    ++pozycja;
  return pozycja;
}

// The number of bytes of `s` before its first quote of either kind (its
// length when it has none); eight bytes at a time while they hold none.
inline std::size_t DoCudzyslowu(std::string_view s) {
  constexpr uint64_t kJedynki = 0x0101010101010101, kGorne = 0x8080808080808080;
  std::size_t i = 0;
  for (uint64_t v = 0; s.size() - i >= sizeof v; i += sizeof v) {
    std::memcpy(&v, s.data() + i, sizeof v);
    const uint64_t a = v ^ (kJedynki * '\''), b = v ^ (kJedynki * '"');
    if ((((a - kJedynki) & ~a) | ((b - kJedynki) & ~b)) & kGorne) break;  // a byte is a quote
  }
  while (i < s.size() && s[i] != '\'' && s[i] != '"') ++i;
  return i;
}

// The number of word bytes (kZnakSlowa) at the start of `s`.
inline std::size_t DlugoscSlowa(std::string_view s) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const auto* const koniec = p + s.size();
  while (koniec - p >= 4 && kZnakSlowa[p[0]] && kZnakSlowa[p[1]] && kZnakSlowa[p[2]] &&
         kZnakSlowa[p[3]])
    p += 4;
  while (p != koniec && kZnakSlowa[*p]) ++p;
  return static_cast<std::size_t>(p - reinterpret_cast<const uint8_t*>(s.data()));
}

}  // namespace narzedzia_detail

// The class (ZnakInny .. ZnakCudzyslow) of byte c. Every byte has exactly one.
inline uint8_t RodzajZnaku(uint8_t c) { return narzedzia_detail::kRodzajZnaku[c]; }

// The capital of c: a-z and the nine Polish small letters map to their
// capitals; every other byte (other accented letters included) is returned
// unchanged.
uint8_t Wielka(uint8_t c);

// The small letter of c: the counterpart of Wielka. A-Z and the nine Polish
// capitals map to their small letters; every other byte is returned unchanged.
uint8_t Mala(uint8_t c);

// `s` with every byte passed through Wielka; same length.
std::string WielkieLitery(std::string_view s);

// True when `a` and `b` have the same length and the same bytes once passed
// through Wielka: the one comparison of words without regard to case.
bool RowneBezWielkosci(std::string_view a, std::string_view b);

// 0 small vowel, 1 small consonant, 2 capital vowel, 3 capital consonant,
// 255 not a letter. Bit 0 means consonant, bit 1 capital. Y is a vowel; the
// letters are the Polish alphabet with Q, V and X.
uint8_t RodzajGloski(uint8_t c);

// The line readers share a 1-based cursor `pozycja`. On return it stands on
// the last byte consumed, or one before the start when nothing was consumed;
// the caller adds 1 before the next read. A position past the end of the
// line reads as ZnakInny, so nothing is consumed there. Lines of any length
// are handled; the readers never change the line.
// REQUIRES: pozycja >= 1 on entry.

// Moves `pozycja` over blanks (ZnakOdstep), never past the last byte: it
// stops on the first byte that is no blank, or on the last byte of the line.
inline void PominOdstepy(std::string_view linia, std::size_t& pozycja) {
  using namespace narzedzia_detail;
  assert(pozycja >= 1);
  // Stops on the last byte whatever its class; the length is tested first.
  while (pozycja < linia.size() &&
         kRodzajZnaku[static_cast<uint8_t>(linia[pozycja - 1])] == ZnakOdstep)
    ++pozycja;
}

// The word that CzytajSlowo reads, as a view into `linia`; the cursor moves
// the same way.
inline std::string_view WytnijSlowo(std::string_view linia, std::size_t& pozycja) {
  using namespace narzedzia_detail;
  assert(pozycja >= 1);
  if (KlasaNa(linia, pozycja) == ZnakCudzyslow) {
    const std::size_t koniec = pozycja + 1 + DoCudzyslowu(linia.substr(pozycja));
    const std::string_view slowo = Wycinek(linia, pozycja + 1, koniec);
    pozycja = koniec;  // the closing quote, or length + 1 when there is none
    return slowo;
  }
  // 0-based from here: the word is linia[od, do_).
  const std::size_t od = pozycja - 1;
  if (od >= linia.size()) {
    pozycja = od;
    return {};
  }
  const std::string_view slowo(linia.data() + od,
                               DlugoscSlowa({linia.data() + od, linia.size() - od}));
  pozycja = od + slowo.size();
  return slowo.empty() ? std::string_view() : slowo;
}

// The number that CzytajLiczbe reads, as a view into `linia` with its
// separator as written ("," or "."); the cursor moves the same way.
inline std::string_view WytnijLiczbe(std::string_view linia, std::size_t& pozycja) {
  using namespace narzedzia_detail;
  assert(pozycja >= 1);
  const std::size_t start = pozycja;
  if (pozycja <= linia.size() && linia[pozycja - 1] == '-') ++pozycja;
  pozycja = KoniecCyfr(linia, pozycja);
  if (pozycja < linia.size() && KlasaNa(linia, pozycja) == ZnakKropka)
    pozycja = KoniecCyfr(linia, pozycja + 1);
  const std::string_view liczba = Wycinek(linia, start, pozycja);
  --pozycja;
  return liczba;
}

// Reads a word into `slowo`. A quote at the position opens a text that runs
// to the next quote of either kind (the position ends on it) or, unclosed, to
// the end of the line (the position ends at length + 1). Otherwise the word
// is the run of word characters (ZnakLitera, ZnakRozszerzony) starting here;
// empty when there is none.
void CzytajSlowo(std::string_view linia, std::size_t& pozycja, std::string& slowo);

// Reads a number as text into `liczba`: an optional "-", digits, and a
// separator ("," or ".", written as ".") with more digits. A separator last
// in the line is not taken. Empty when nothing of a number stands here.
void CzytajLiczbe(std::string_view linia, std::size_t& pozycja, std::string& liczba);
