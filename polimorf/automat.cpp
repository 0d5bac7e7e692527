// SPDX-License-Identifier: GPL-3.0-or-later
#include "polimorf/automat.h"

#include <cstring>

namespace {

// Reads a byte automaton from a flat area of arcs and lists what can follow a prefix. Wczytaj
// checks the header, keeps the bytes and indexes the root's arcs by label; until it succeeds,
// Dopelnienia finds nothing. Dopelnienia follows the prefix node by node, then collects the tails
// below it. Both use the same small decoders, which refuse to read outside luki_, and target 0
// stands for no node.
constexpr std::uint8_t kMagia[] = {'\\', 'f', 's', 'a'};
constexpr std::uint8_t kWersjaCfsa2 = 0xC6;
constexpr std::uint16_t kFlagaLiczby = 0x0100;

// Bits of an arc's first byte.
constexpr std::uint8_t kBitNastepny = 0x80;  // the target follows the node's last arc
constexpr std::uint8_t kBitOstatni = 0x40;
constexpr std::uint8_t kBitKoncowy = 0x20;
constexpr std::uint8_t kMaskaEtykiety = 0x1F;

// Marks a node on the walk's stack whose arcs are used up. Wczytaj keeps the arc area shorter than
// this value, so no arc's address can equal it.
constexpr std::uint32_t kKoniecWezla = UINT32_MAX;

}  // namespace

bool TAutomat::Wczytaj(std::vector<std::uint8_t> dane, std::string& blad) {
  dane_.clear();
  luki_ = {};
  blad = "to nie jest automat CFSA2";
  if (dane.size() < 8 || std::memcmp(dane.data(), kMagia, 4) != 0 || dane[4] != kWersjaCfsa2)
    return false;
  const std::uint16_t flagi = static_cast<std::uint16_t>(dane[5] << 8 | dane[6]);
  const std::size_t ileEtykiet = dane[7];
  if (ileEtykiet > etykiety_.size() || dane.size() < 8 + ileEtykiet + 1) return false;
  etykiety_.fill(0);
  std::memcpy(etykiety_.data(), dane.data() + 8, ileEtykiet);
  liczby_ = (flagi & kFlagaLiczby) != 0;
  // Addresses must fit 32 bits, and so must the address + 1 kept in lukiKorzenia_.
  if (dane.size() - 8 - ileEtykiet >= UINT32_MAX) return false;
  dane_ = std::move(dane);
  luki_ = std::span<const std::uint8_t>(dane_).subspan(8 + ileEtykiet);
  // The dummy node at address 0 has one arc, to the root.
  std::uint32_t pierwszy = 0;
  TLuk luk;
  if (!PierwszyLuk(0, pierwszy) || !CzytajLuk(pierwszy, luk) || !Cel(luk, korzen_) ||
      korzen_ == 0) {
    dane_.clear();
    luki_ = {};
    return false;
  }
  lukiKorzenia_.fill(0);
  std::uint32_t adres = 0;
  TLuk l;
  if (PierwszyLuk(korzen_, adres))
    for (std::size_t krok = 0; krok < 256 && CzytajLuk(adres, l); ++krok) {
      // The + 1 leaves 0 free for a missing label: an arc at address 5 is kept as 6.
      if (lukiKorzenia_[l.Etykieta] == 0) lukiKorzenia_[l.Etykieta] = adres + 1;
      if (l.Ostatni) break;
      adres = l.Koniec;
    }
  blad.clear();
  return true;
}

// Seven bits a byte, lowest first, the top bit saying that more follow: AC 02 gives 0x2C + (2 <<
// 7) = 300. Moves `adres` past the number; fails at the area's end or when a fifth byte still asks
// for more.
bool TAutomat::CzytajLiczbe(std::uint32_t& adres, std::uint32_t& liczba) const {
  liczba = 0;
  for (unsigned przesuniecie = 0; przesuniecie < 32; przesuniecie += 7) {
    if (adres >= luki_.size()) return false;
    const std::uint8_t b = luki_[adres++];
    liczba |= std::uint32_t(b & 0x7F) << przesuniecie;
    if ((b & 0x80) == 0) return true;
  }
  return false;
}

bool TAutomat::CzytajLuk(std::uint32_t adres, TLuk& luk) const {
  if (adres >= luki_.size()) return false;
  const std::uint8_t flagi = luki_[adres++];
  luk.Ostatni = (flagi & kBitOstatni) != 0;
  luk.Koncowy = (flagi & kBitKoncowy) != 0;
  luk.Nastepny = (flagi & kBitNastepny) != 0;
  const std::uint8_t indeks = flagi & kMaskaEtykiety;
  // Index 0 means the label has a byte of its own. A first byte of 0x63 is a last, final arc with
  // the label etykiety_[3] and a stored target.
  if (indeks != 0) {
    luk.Etykieta = etykiety_[indeks];
  } else {
    if (adres >= luki_.size()) return false;
    luk.Etykieta = luki_[adres++];
  }
  luk.Cel = 0;
  if (!luk.Nastepny && !CzytajLiczbe(adres, luk.Cel)) return false;
  luk.Koniec = adres;
  return true;
}

bool TAutomat::Cel(const TLuk& luk, std::uint32_t& cel) const {
  if (!luk.Nastepny) {
    cel = luk.Cel;
    return cel < luki_.size();
  }
  // No address is stored here: the target starts where the node's last arc ends, so the remaining
  // siblings are read just to find that end.
  TLuk dalszy = luk;
  for (std::size_t krok = 0; !dalszy.Ostatni; ++krok)
    if (krok > 256 || !CzytajLuk(dalszy.Koniec, dalszy)) return false;
  cel = dalszy.Koniec;
  return cel < luki_.size();
}

bool TAutomat::PierwszyLuk(std::uint32_t wezel, std::uint32_t& luk) const {
  luk = wezel;
  std::uint32_t ile = 0;
  return !liczby_ || CzytajLiczbe(luk, ile);
}

bool TAutomat::Dopelnienia(std::string_view przedrostek, TDopelnienia& wynik,
                           std::size_t najwiecejKrokow) const {
  wynik.Bajty.clear();
  wynik.Konce.clear();
  if (luki_.empty()) return true;
  std::size_t kroki = 0;
  const auto zle = [&wynik] {
    wynik.Bajty.clear();
    wynik.Konce.clear();
    return false;
  };

  // Down the prefix, one byte at a time; the root's arc from its index.
  std::uint32_t wezel = korzen_;
  for (std::size_t i = 0; i < przedrostek.size(); ++i) {
    const auto szukany = static_cast<std::uint8_t>(przedrostek[i]);
    std::uint32_t adres = 0;
    TLuk luk;
    if (i == 0) {
      if (lukiKorzenia_[szukany] == 0) return true;
      if (!CzytajLuk(lukiKorzenia_[szukany] - 1, luk) || !Cel(luk, wezel)) return zle();
      if (wezel == 0) return true;
      continue;
    }
    if (!PierwszyLuk(wezel, adres)) return zle();
    for (;;) {
      if (++kroki > najwiecejKrokow || !CzytajLuk(adres, luk)) return zle();
      // Labels ascend within a node.
      if (luk.Etykieta >= szukany || luk.Ostatni) break;
      adres = luk.Koniec;
    }
    if (luk.Etykieta != szukany) return true;
    if (!Cel(luk, wezel)) return zle();
    if (wezel == 0) return true;
  }

  // Every path below, depth first: stos holds the next arc of each depth.
  std::vector<std::uint32_t>& stos = wynik.Stos;
  std::string& sciezka = wynik.Sciezka;
  stos.clear();
  std::uint32_t pierwszy = 0;
  if (!PierwszyLuk(wezel, pierwszy)) return zle();
  stos.push_back(pierwszy);
  while (!stos.empty()) {
    const std::uint32_t adres = stos.back();
    if (adres == kKoniecWezla) {
      stos.pop_back();
      continue;
    }
    TLuk luk;
    if (++kroki > najwiecejKrokow || !CzytajLuk(adres, luk)) return zle();
    // Moved on before the descent, so that the walk resumes at the sibling. A finished node stays
    // on the stack as a mark, because the stack's size gives the path's length below.
    stos.back() = luk.Ostatni ? kKoniecWezla : luk.Koniec;
    sciezka.resize(stos.size() - 1);
    sciezka.push_back(static_cast<char>(luk.Etykieta));
    if (luk.Koncowy) {
      // The tails ab and abc make Bajty "ababc" and Konce 2, 5. The walk still goes below a final
      // arc, since a longer tail may pass through it.
      wynik.Bajty += sciezka;
      wynik.Konce.push_back(static_cast<std::uint32_t>(wynik.Bajty.size()));
    }
    std::uint32_t cel = 0;
    if (!Cel(luk, cel)) return zle();
    if (cel == 0) continue;
    // Bounds the path at 16384 bytes even when damaged bytes link nodes in a circle.
    if (stos.size() >= kNajdluzszyOgon || !PierwszyLuk(cel, pierwszy)) return zle();
    stos.push_back(pierwszy);
  }
  return true;
}
