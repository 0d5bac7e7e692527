// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/metrum.h"

#include <iterator>

#include "prosody/litery.h"

namespace {

// One row for each metre of TMetrum after Brak, in its order: the stress
// positions are the syllables i (from 0) with i % Okres == Przesuniecie.
struct TRegulaMetrum {
  std::string_view Angielska, Polska;
  uint8_t Okres, Przesuniecie, Dlugosc;
};
constexpr TRegulaMetrum kMetra[] = {
    {"trochee", "trochej", 2, 0, 8},
    {"iamb", "jamb", 2, 1, 9},
    {"amphibrach", "amfibrach", 3, 1, 9},
    {"dactyl", "daktyl", 3, 0, 8},
};
// Daktyl is the last metre, so its value equals the number of rows; a metre added after it needs
// this line changed too.
static_assert(std::size(kMetra) == static_cast<std::size_t>(TMetrum::Daktyl));

// The stress positions of each metre of TMetrum, in its order, as masks.
struct TMaskiMetrow {
  uint64_t Maska[std::size(kMetra) + 1];
  constexpr TMaskiMetrow() : Maska() {
    // All bits are set, so no stress can fall outside Brak's mask.
    Maska[0] = ~uint64_t{0};
    // Amfibrach has Okres 3 and Przesuniecie 1, so bits 1, 4, 7 and so on are set; m + 1 leaves
    // slot 0 to Brak.
    for (std::size_t m = 0; m < std::size(kMetra); ++m)
      for (uint32_t i = 0; i < TSkansja::Znaczone; ++i)
        if (i % kMetra[m].Okres == kMetra[m].Przesuniecie) Maska[m + 1] |= uint64_t{1} << i;
  }
};
constexpr TMaskiMetrow kMaskiMetrow;

// Brak has no row, so the other metres' rows lie one below their values and callers must handle
// null.
const TRegulaMetrum* Opis(TMetrum metrum) {
  return metrum == TMetrum::Brak ? nullptr : &kMetra[static_cast<std::size_t>(metrum) - 1];
}

}  // namespace

bool CzytajMetrum(std::string_view nazwa, TMetrum& metrum) {
  for (std::size_t i = 0; i < std::size(kMetra); ++i)
    if (RowneMalymi(nazwa, kMetra[i].Angielska) || RowneMalymi(nazwa, kMetra[i].Polska)) {
      metrum = static_cast<TMetrum>(i + 1);
      return true;
    }
  return false;
}

std::string_view NazwaMetrum(TMetrum metrum) {
  const TRegulaMetrum* opis = Opis(metrum);
  return opis ? opis->Polska : std::string_view();
}

uint8_t DlugoscMetrum(TMetrum metrum) {
  const TRegulaMetrum* opis = Opis(metrum);
  return opis ? opis->Dlugosc : 0;
}

bool MiejsceAkcentu(TMetrum metrum, uint32_t i) {
  const TRegulaMetrum* opis = Opis(metrum);
  // The remainder is computed here, not read from the mask, so syllables past the mask's last bit
  // work too.
  return !opis || i % opis->Okres == opis->Przesuniecie;
}

uint64_t MaskaMetrum(TMetrum metrum) {
  return kMaskiMetrow.Maska[static_cast<std::size_t>(metrum)];
}

bool ZgodnyZMetrum(const TSkansja& wers, TMetrum metrum) {
  if (wers.Sylaby > TSkansja::Znaczone) return false;
  // An open line without a stress still passes, as one may come later.
  if (wers.Zamkniety && wers.OstatniAkcent < 0) return false;
  // A stress bit outside the mask fails the line: a stress on syllable 2 against Jamb's 1, 3, 5
  // leaves bit 2.
  return (wers.Akcenty & ~MaskaMetrum(metrum)) == 0;
}
