// SPDX-License-Identifier: GPL-3.0-or-later
// Small CFSA2 automata and zip archives written for the tests: a trie of the
// given sequences (no minimising), laid out node by node with the first
// child right after its parent (so the first arc uses the "next" bit), a
// few labels in the label table and the rest written out, addresses as
// four-byte v-coded integers.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pisarz {

struct TWezel {
  std::map<std::uint8_t, std::unique_ptr<TWezel>> Dzieci;
  std::map<std::uint8_t, bool> Koncowe;  // the arc with this label ends a sequence
};

inline void Dopisz32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(0x80 | (v & 0x7F)));
  b.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 7) & 0x7F)));
  b.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 14) & 0x7F)));
  b.push_back(static_cast<std::uint8_t>((v >> 21) & 0x7F));
}

// Labels with an index in the table; others are written after the flags.
constexpr std::string_view kEtykiety = ";ako";

inline void Zapisz(const TWezel& w, std::vector<std::uint8_t>& luki) {
  // Arcs first, with room for addresses patched after the children are laid out.
  std::vector<std::pair<std::size_t, const TWezel*>> latki;
  std::size_t i = 0;
  for (const auto& [etykieta, koncowy] : w.Koncowe) {
    const auto dziecko = w.Dzieci.find(etykieta);
    const bool ostatni = ++i == w.Koncowe.size();
    const bool nastepny = i == 1 && dziecko != w.Dzieci.end();
    const std::size_t indeks = kEtykiety.find(static_cast<char>(etykieta));
    std::uint8_t flagi = (ostatni ? 0x40 : 0) | (koncowy ? 0x20 : 0) | (nastepny ? 0x80 : 0);
    if (indeks != std::string_view::npos) flagi |= static_cast<std::uint8_t>(indeks + 1);
    luki.push_back(flagi);
    if (indeks == std::string_view::npos) luki.push_back(etykieta);
    if (nastepny) continue;
    latki.push_back({luki.size(), dziecko == w.Dzieci.end() ? nullptr : dziecko->second.get()});
    Dopisz32(luki, 0);
  }
  const auto pierwsze = w.Koncowe.begin();
  if (pierwsze != w.Koncowe.end() && w.Dzieci.count(pierwsze->first)) Zapisz(*w.Dzieci.at(pierwsze->first), luki);
  for (const auto& [miejsce, dziecko] : latki) {
    if (dziecko == nullptr) continue;
    std::vector<std::uint8_t> adres;
    Dopisz32(adres, static_cast<std::uint32_t>(luki.size()));
    std::copy(adres.begin(), adres.end(), luki.begin() + static_cast<std::ptrdiff_t>(miejsce));
    Zapisz(*dziecko, luki);
  }
}

// The bytes of a CFSA2 file holding `ciagi`.
inline std::vector<std::uint8_t> Automat(const std::vector<std::string>& ciagi) {
  TWezel korzen;
  for (const std::string& c : ciagi) {
    TWezel* w = &korzen;
    for (std::size_t i = 0; i < c.size(); ++i) {
      const auto b = static_cast<std::uint8_t>(c[i]);
      w->Koncowe[b] = w->Koncowe[b] || i + 1 == c.size();
      if (i + 1 == c.size()) break;
      auto& dziecko = w->Dzieci[b];
      if (!dziecko) dziecko = std::make_unique<TWezel>();
      w = dziecko.get();
    }
  }
  // The dummy start node: one arc labelled '^' to the root, right after it.
  std::vector<std::uint8_t> luki = {0x40, '^'};
  Dopisz32(luki, 6);
  Zapisz(korzen, luki);
  std::vector<std::uint8_t> plik = {
      '\\', 'f', 's', 'a', 0xC6, 0x00, 0x07, static_cast<std::uint8_t>(kEtykiety.size() + 1), 0};
  for (const char e : kEtykiety) plik.push_back(static_cast<std::uint8_t>(e));
  for (const std::uint8_t b : luki) plik.push_back(b);
  return plik;
}

// One stored sequence of the PREFIX encoder: `forma`, its `lemat` as the
// shortest edit (nothing cut from the front), and `znaczniki`.
inline std::string Wpis(std::string_view forma, std::string_view lemat, std::string_view znaczniki) {
  std::size_t wspolne = 0;
  while (wspolne < forma.size() && wspolne < lemat.size() && forma[wspolne] == lemat[wspolne]) ++wspolne;
  std::string w(forma);
  w += ';';
  w += 'A';
  w += static_cast<char>('A' + forma.size() - wspolne);
  w += lemat.substr(wspolne);
  w += ';';
  w += znaczniki;
  return w;
}

inline constexpr std::string_view kOpis =
    "# test\nfsa.dict.separator=;\nfsa.dict.encoding=UTF-8\nfsa.dict.encoder=PREFIX\n";

// A zip archive of the members (name, bytes), each deflated (raw) or stored.
struct TCzlonek {
  std::string Nazwa;
  std::vector<std::uint8_t> Dane;
  bool Spakuj = true;
};

inline void Dopisz16(std::string& b, std::uint32_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>((v >> 8) & 0xFF);
}
inline void Dopisz32Le(std::string& b, std::uint32_t v) {
  Dopisz16(b, v & 0xFFFF);
  Dopisz16(b, v >> 16);
}

inline std::string Archiwum(const std::vector<TCzlonek>& czlonki) {
  std::string plik, katalog;
  for (const TCzlonek& c : czlonki) {
    std::string dane;
    if (c.Spakuj) {
      z_stream s{};
      deflateInit2(&s, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
      dane.resize(deflateBound(&s, c.Dane.size()));
      s.next_in = const_cast<Bytef*>(c.Dane.data());
      s.avail_in = static_cast<uInt>(c.Dane.size());
      s.next_out = reinterpret_cast<Bytef*>(dane.data());
      s.avail_out = static_cast<uInt>(dane.size());
      deflate(&s, Z_FINISH);
      dane.resize(s.total_out);
      deflateEnd(&s);
    } else {
      dane.assign(c.Dane.begin(), c.Dane.end());
    }
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, c.Dane.data(), c.Dane.size()));
    const std::uint32_t miejsce = static_cast<std::uint32_t>(plik.size());
    const std::uint32_t metoda = c.Spakuj ? 8 : 0;
    Dopisz32Le(plik, 0x04034b50);
    for (std::uint32_t v : {20u, 0x800u, metoda, 0u, 0u}) Dopisz16(plik, v);
    Dopisz32Le(plik, crc);
    Dopisz32Le(plik, static_cast<std::uint32_t>(dane.size()));
    Dopisz32Le(plik, static_cast<std::uint32_t>(c.Dane.size()));
    Dopisz16(plik, static_cast<std::uint32_t>(c.Nazwa.size()));
    Dopisz16(plik, 0);
    plik += c.Nazwa;
    plik += dane;
    Dopisz32Le(katalog, 0x02014b50);
    for (std::uint32_t v : {20u, 20u, 0x800u, metoda, 0u, 0u}) Dopisz16(katalog, v);
    Dopisz32Le(katalog, crc);
    Dopisz32Le(katalog, static_cast<std::uint32_t>(dane.size()));
    Dopisz32Le(katalog, static_cast<std::uint32_t>(c.Dane.size()));
    for (std::uint32_t v : {static_cast<std::uint32_t>(c.Nazwa.size()), 0u, 0u, 0u, 0u}) Dopisz16(katalog, v);
    Dopisz32Le(katalog, 0);
    Dopisz32Le(katalog, miejsce);
    katalog += c.Nazwa;
  }
  const std::uint32_t poczatekKatalogu = static_cast<std::uint32_t>(plik.size());
  plik += katalog;
  Dopisz32Le(plik, 0x06054b50);
  Dopisz16(plik, 0);
  Dopisz16(plik, 0);
  Dopisz16(plik, static_cast<std::uint32_t>(czlonki.size()));
  Dopisz16(plik, static_cast<std::uint32_t>(czlonki.size()));
  Dopisz32Le(plik, static_cast<std::uint32_t>(katalog.size()));
  Dopisz32Le(plik, poczatekKatalogu);
  Dopisz16(plik, 0);
  return plik;
}

}  // namespace pisarz
