/*
 * Rewrites word endings from lists of rows; both walks test the text as it stands, so in
 * ZastosujKazda one rewrite can make a later row match, while ZastosujPierwsza stops at its first.
 */
#include "grammar/zmiany.h"

namespace {

bool Pasuje(const CStr& t, const Zmiana& z) {
  return z.caly ? t == z.koniec : t.ends_with(z.koniec);
}

void Zamien(CStr& t, const Zmiana& z) {
  t.drop_back(z.koniec.size());
  t.append(z.zamiana);
}

}  // namespace

void ZastosujKazda(CStr& tekst, std::span<const Zmiana> zmiany) {
  for (const auto& z : zmiany)
    if (Pasuje(tekst, z)) Zamien(tekst, z);
}

bool ZastosujPierwsza(CStr& tekst, std::span<const Zmiana> zmiany) {
  for (const auto& z : zmiany) {
    if (Pasuje(tekst, z)) {
      Zamien(tekst, z);
      return true;
    }
  }
  return false;
}
