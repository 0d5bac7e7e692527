// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/narzedzia.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "text/kodowanie.h"

namespace {

// The class of every byte. Bytes not named below stay ZnakInny: the controls
// other than tab, and ! # $ % & < = > ? @.
constexpr std::array<uint8_t, 256> kRodzajZnaku = [] {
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

// The nine Polish letters with their capitals, one row per letter:
// {small, capital} as Windows-1250 bytes.
struct TParaLiter {
  uint8_t mala;
  uint8_t wielka;
};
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
static_assert(kLiterySpolgloski.size() == 26 && kLiterySamogloski.size() == 9);
constexpr std::array<bool, 256> Spolgloski = ZbiorLiter(kLiterySpolgloski);
constexpr std::array<bool, 256> Samogloski = ZbiorLiter(kLiterySamogloski);

// The class of the byte at 1-based position `pozycja`; ZnakInny outside the line.
uint8_t KlasaNa(std::string_view linia, std::size_t pozycja) {
  if (pozycja == 0 || pozycja > linia.size()) return ZnakInny;
  return kRodzajZnaku[static_cast<uint8_t>(linia[pozycja - 1])];
}

constexpr bool JestZnakiemSlowa(uint8_t klasa) {
  return klasa == ZnakLitera || klasa == ZnakRozszerzony;
}

// The bytes that words are made of, by JestZnakiemSlowa.
constexpr std::array<bool, 256> kZnakSlowa = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = JestZnakiemSlowa(kRodzajZnaku[c]);
  return t;
}();

// The bytes at 1-based positions od to do_ - 1; empty past the end of the line.
std::string_view Wycinek(std::string_view linia, std::size_t od, std::size_t do_) {
  if (od > linia.size()) return {};
  return linia.substr(od - 1, do_ - od);
}

// The first position from `pozycja` (1 or more) on that holds no digit.
std::size_t KoniecCyfr(std::string_view linia, std::size_t pozycja) {
  while (pozycja <= linia.size() && static_cast<unsigned char>(linia[pozycja - 1] - '0') <= 9)
    ++pozycja;
  return pozycja;
}

}  // namespace

uint8_t RodzajZnaku(uint8_t c) { return kRodzajZnaku[c]; }

uint8_t Wielka(uint8_t c) { return kWielka[c]; }

uint8_t Mala(uint8_t c) { return kMala[c]; }

std::string WielkieLitery(std::string_view s) {
  std::string wynik(s);
  for (char& c : wynik) c = static_cast<char>(Wielka(static_cast<uint8_t>(c)));
  return wynik;
}

bool RowneBezWielkosci(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return Wielka(static_cast<uint8_t>(x)) == Wielka(static_cast<uint8_t>(y));
  });
}

uint8_t RodzajGloski(uint8_t c) {
  const uint8_t u = Wielka(c);
  if (!Spolgloski[u] && !Samogloski[u]) return 255;
  uint8_t wynik = 0;
  if (c == u) wynik += 2;
  if (Spolgloski[u]) wynik += 1;
  return wynik;
}

void PominOdstepy(std::string_view linia, std::size_t& pozycja) {
  assert(pozycja >= 1);
  // Stops on the last byte whatever its class; the length is tested first.
  while (pozycja < linia.size() &&
         kRodzajZnaku[static_cast<uint8_t>(linia[pozycja - 1])] == ZnakOdstep)
    ++pozycja;
}

std::string_view WytnijSlowo(std::string_view linia, std::size_t& pozycja) {
  assert(pozycja >= 1);
  if (KlasaNa(linia, pozycja) == ZnakCudzyslow) {
    std::size_t koniec = pozycja + 1;
    while (koniec <= linia.size() && KlasaNa(linia, koniec) != ZnakCudzyslow) ++koniec;
    const std::string_view slowo = Wycinek(linia, pozycja + 1, koniec);
    pozycja = koniec;  // the closing quote, or length + 1 when there is none
    return slowo;
  }
  // 0-based from here: the word is linia[od, do_).
  const std::size_t od = pozycja - 1;
  std::size_t do_ = od;
  while (do_ < linia.size() && kZnakSlowa[static_cast<uint8_t>(linia[do_])]) ++do_;
  pozycja = do_;
  return do_ > od ? linia.substr(od, do_ - od) : std::string_view();
}

void CzytajSlowo(std::string_view linia, std::size_t& pozycja, std::string& slowo) {
  slowo.assign(WytnijSlowo(linia, pozycja));
}

std::string_view WytnijLiczbe(std::string_view linia, std::size_t& pozycja) {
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

void CzytajLiczbe(std::string_view linia, std::size_t& pozycja, std::string& liczba) {
  liczba.assign(WytnijLiczbe(linia, pozycja));
  std::replace(liczba.begin(), liczba.end(), ',', '.');
}
