// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/pamiec_slow.h"

#include <algorithm>

namespace {

// Nouns and adjectives share roots; every other kind stands alone.
uint8_t Grupa(TRodzajSlowa rodzaj) {
  return rodzaj == TRodzajSlowa::Przymiotnik ? static_cast<uint8_t>(TRodzajSlowa::Rzeczownik)
                                             : static_cast<uint8_t>(rodzaj);
}

}  // namespace

TPamiecSlow::TSlowo TPamiecSlow::Opisz(TRodzajSlowa rodzaj, std::string_view slowo) {
  TSlowo s{};
  uint32_t skrot = 2166136261u;  // FNV-1a
  for (const char c : slowo) skrot = (skrot ^ static_cast<uint8_t>(c)) * 16777619u;
  s.Skrot = skrot;
  s.Rodzaj = Grupa(rodzaj);
  s.Dlugosc = static_cast<uint8_t>(std::min<std::size_t>(slowo.size(), 255));
  std::copy_n(slowo.data(), std::min<std::size_t>(slowo.size(), sizeof s.Poczatek), s.Poczatek);
  return s;
}

bool TPamiecSlow::Uzyte(TRodzajSlowa rodzaj, std::string_view slowo) const {
  const TSlowo s = Opisz(rodzaj, slowo);
  const bool rdzenie = s.Rodzaj == static_cast<uint8_t>(TRodzajSlowa::Rzeczownik);
  const uint64_t poczatek =
      std::max(strofy_[kStrofy - 1], koniec_ - std::min<uint64_t>(koniec_, kPojemnosc));
  for (uint64_t n = poczatek; n < koniec_; ++n) {
    const TSlowo& u = slowa_[n % kPojemnosc];
    if (u.Rodzaj != s.Rodzaj) continue;
    if (u.Skrot == s.Skrot && u.Dlugosc == s.Dlugosc) return true;
    if (!rdzenie) continue;
    const std::size_t krotsze = std::min(u.Dlugosc, s.Dlugosc);
    const std::size_t potrzeba = krotsze <= 5 ? 4 : 5;
    if (krotsze < potrzeba) continue;
    if (std::equal(s.Poczatek, s.Poczatek + potrzeba, u.Poczatek)) return true;
  }
  return false;
}

void TPamiecSlow::Dodaj(TRodzajSlowa rodzaj, std::string_view slowo) {
  slowa_[koniec_ % kPojemnosc] = Opisz(rodzaj, slowo);
  ++koniec_;
}

void TPamiecSlow::NowaStrofa() {
  wers_ = koniec_;
  std::copy_backward(strofy_.begin(), strofy_.end() - 1, strofy_.end());
  strofy_[0] = koniec_;
}
