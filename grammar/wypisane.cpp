// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/wypisane.h"

#include "grammar/przymiotnik.h"

namespace {

// The masculine accusative singular: place 0 for an inanimate noun
// (Zywotnosc 1), else 1.
constexpr uint8_t kWedlugZywotnosci = 254;

// Rows: WierszZgody. Columns: cases 1 to 6.
constexpr uint8_t kMiejsca[5][6] = {
    {0, 1, 2, kWedlugZywotnosci, 3, 3},
    {4, 1, 2, 4, 3, 3},
    {5, 6, 6, 7, 6, 7},
    {8, 9, 3, 9, 9, 10},
    {4, 9, 3, 4, 9, 10},
};

}  // namespace

const TFormyWypisane* FormyWpisu(uint16_t Wypisane) {
  if (Wypisane == 0 || Wypisane > FormyWypisane.size()) return nullptr;
  return &FormyWypisane[Wypisane - 1u];
}

uint8_t MiejscePrzymiotnika(uint8_t Liczba, uint8_t Przypadek, uint8_t Rodzaj, uint8_t Zywotnosc) {
  const int wiersz = WierszZgody(Liczba, Rodzaj);
  if (wiersz < 0 || Przypadek < 1 || Przypadek > 6) return BrakMiejsca;
  const uint8_t miejsce = kMiejsca[wiersz][Przypadek - 1];
  if (miejsce == kWedlugZywotnosci) return Zywotnosc == 1 ? 0 : 1;
  return miejsce;
}
