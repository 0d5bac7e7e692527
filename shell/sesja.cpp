// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sesja.h"

#include "grammar/slownik.h"

TSesja::TSesja(uint32_t ziarno) : kompozytor_(std::make_unique<TKompozytor>(TLosowanie(ziarno))) {}

TWynikWczytania TSesja::Zaladuj(const std::string& nazwa, TPotokBezPiszacego potok) {
  // What may fail for memory comes first, so that such a failure changes nothing.
  auto swiezy = std::make_unique<TKompozytor>(kompozytor_->Losowanie);
  nazwa_ = nazwa;
  ZerujSlownik();
  kompozytor_ = std::move(swiezy);
  return WczytajSlownik(nazwa, {}, potok);
}
