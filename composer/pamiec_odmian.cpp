// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/pamiec_odmian.h"

#include "grammar/czasownik.h"
#include "grammar/przymiotnik.h"

namespace {

// Above this many entries the arrays outgrow the processor's cache and
// inflecting anew is faster than looking the form up.
constexpr uint16_t kNajwiecejPamietanych = 4096;

// The remembered forms of `wpis` at `indeks`, emptied when the entry is new
// or changed; nullptr when the store is too large to remember.
template <typename TOdmiany, typename TWpis>
TOdmiany* Odmiany(std::vector<TOdmiany>& pamiec, uint16_t indeks, uint16_t ile, const TWpis& wpis) {
  if (ile > kNajwiecejPamietanych) return nullptr;
  if (pamiec.size() < ile) pamiec.resize(ile);
  TOdmiany& f = pamiec[indeks];
  if (f.Pokolenie != PokolenieFormWypisanych || std::memcmp(&f.Wpis, &wpis, sizeof wpis) != 0) {
    f.Wpis = wpis;
    f.Gotowe = 0;
    f.Pokolenie = PokolenieFormWypisanych;
  }
  return &f;
}

}  // namespace

const CStr& TPamiecOdmian::RzeczownikOdNowa(uint16_t rzeczownik, uint8_t przypadek,
                                            TPozycja pozycja) {
  const TRzeczownik& r = Rzeczowniki[rzeczownik];
  // Personal pronouns take their form from the position in the sentence.
  TOdmianyRzeczownika* f = nullptr;
  if (rzeczownik >= WbudowaneRzeczowniki && r.Deklinacja != 1 && przypadek >= Mianownik &&
      przypadek <= Narzednik)
    f = Odmiany(rzeczowniki_, rzeczownik, IleRzeczownikow, r);
  if (f == nullptr) {
    OdmienRzeczownikWZdaniu(r, przypadek, pozycja, robocza_);
    return robocza_;
  }
  CStr& forma = f->Formy[przypadek - 1];
  OdmienRzeczownikWZdaniu(r, przypadek, pozycja, forma);
  f->Gotowe = static_cast<uint16_t>(f->Gotowe | 1u << (przypadek - 1));
  return forma;
}

const CStr& TPamiecOdmian::CzasownikOdNowa(uint16_t czasownik, uint8_t osoba) {
  const TCzasownik& c = Czasowniki[czasownik];
  TOdmianyCzasownika* f = nullptr;
  if (czasownik >= WbudowaneCzasowniki && osoba >= 1 && osoba <= 6)
    f = Odmiany(czasowniki_, czasownik, IleCzasownikow, c);
  if (f == nullptr) {
    OdmienCzasownik(c, osoba, robocza_);
    return robocza_;
  }
  CStr& forma = f->Formy[osoba - 1];
  OdmienCzasownik(c, osoba, forma);
  f->Gotowe = static_cast<uint16_t>(f->Gotowe | 1u << (osoba - 1));
  return forma;
}

const CStr& TPamiecOdmian::PrzymiotnikOdNowa(uint16_t przymiotnik, uint8_t liczba,
                                             uint8_t przypadek, uint8_t rodzaj, uint8_t zywotnosc,
                                             uint8_t miejsce) {
  const TPrzymiotnik& p = Przymiotniki[przymiotnik];
  TOdmianyPrzymiotnika* f = nullptr;
  if (przymiotnik >= WbudowanePrzymiotniki && miejsce != BrakMiejsca)
    f = Odmiany(przymiotniki_, przymiotnik, IlePrzymiotnikow, p);
  if (f == nullptr) {
    OdmienPrzymiotnik(p, liczba, przypadek, rodzaj, zywotnosc, robocza_);
    return robocza_;
  }
  CStr& forma = f->Formy[miejsce];
  OdmienPrzymiotnik(p, liczba, przypadek, rodzaj, zywotnosc, forma);
  f->Gotowe = static_cast<uint16_t>(f->Gotowe | 1u << miejsce);
  return forma;
}
