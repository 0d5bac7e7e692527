// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/kartka.h"

#include <iterator>

#include "composer/forma_wiersza.h"
#include "shell/teksty.h"

// Has PiszCzesc write the verse first, then lays out the sheet's lines: an empty one, the
// separator for a later poem, and the verses, which are kept even when the result is false.
bool CzescNaKartke(TKompozytor& k, const TForma& forma, bool poKartce,
                   std::vector<std::string>& linie) {
  std::vector<std::string> wersy;
  const bool jest = PiszCzesc(k, forma, wersy);
  linie.assign(1, std::string());
  if (poKartce && forma.Wiersz != TFormaWiersza::Brak) {
    linie.emplace_back(kOddzielWierszy);
    linie.emplace_back();
  }
  linie.insert(linie.end(), std::make_move_iterator(wersy.begin()),
               std::make_move_iterator(wersy.end()));
  return jest;
}
