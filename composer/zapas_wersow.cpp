// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/zapas_wersow.h"

#include <algorithm>

// Measures candidate lines against a form and keeps rhymed ones in a ring, where a zero in skroty_
// marks a free slot.
void TKandydat::Ustaw(const std::string& tekst, const TForma& forma) {
  Tekst = tekst;
  Sylaby = forma.SylabyDo != 0 ? LiczSylaby(tekst) : 0;
  Rym = TRym();
  if (forma.Schemat != TSchemat::Brak && OdlegloscSylab(forma, Sylaby) == 0) Rym = RymWersu(tekst);
}

void TZapasWersow::UstawForme(const TForma& forma) {
  if (forma == forma_) return;
  // Zeroed hashes alone free the slots; the old lines stay in wersy_ until overwritten.
  skroty_.fill(0);
  sparowany_.fill(false);
  nastepny_ = 0;
  forma_ = forma;
}

void TZapasWersow::Dodaj(const TKandydat& k) {
  const std::size_t s = nastepny_;
  nastepny_ = (s + 1) % kPojemnosc;
  Zwolnij(s);  // so that the search below passes the slot by
  wersy_[s] = k;
  const int partner = Rymujacy(k.Rym, [](const TRym&) { return true; });
  skroty_[s] = k.Rym.Skrot;
  // Both slots are marked, so a line that came without a partner counts as paired from now on.
  if (partner >= 0) sparowany_[s] = sparowany_[static_cast<std::size_t>(partner)] = true;
}

std::size_t TZapasWersow::Ile() const {
  return static_cast<std::size_t>(
      std::count_if(skroty_.begin(), skroty_.end(), [](uint64_t s) { return s != 0; }));
}
