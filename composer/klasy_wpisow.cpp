// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/klasy_wpisow.h"

TKlasy TKlasyWpisow::Klasy(TMagazyn m, uint16_t i) {
  switch (m) {
    case TMagazyn::Rzeczownik:
      return i < WbudowaneRzeczowniki ? KlasyZaimkow : Rzeczowniki[i].Klasy;
    case TMagazyn::Czasownik: return Czasowniki[i].Podmiot;
    case TMagazyn::Przymiotnik: return Przymiotniki[i].Klasy;
  }
  return {};
}

void TKlasyWpisow::Poznaj(TMagazyn m) {
  TKlasyMagazynu& k = klasy_[static_cast<std::size_t>(m)];
  const uint16_t ile = Ile(m);
  k.Wpisy.resize(ile);
  k.Obecne = {};
  k.BezKlas = false;
  for (uint16_t i = 0; i < ile; ++i) {
    const TKlasy klasy = Klasy(m, i);
    k.BezKlas = k.BezKlas || klasy.Puste();
    k.Obecne = k.Obecne | klasy;
    k.Wpisy[i] = klasy.Puste() ? KazdaKlasa : klasy;
  }
}
