// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/pamiec_odmian.h"

#include <cstring>
#include <vector>

#include "grammar/czasownik.h"
#include "grammar/slownik.h"

namespace {

// Above this many entries the arrays outgrow the processor's cache and
// inflecting anew is faster than looking the form up.
constexpr uint16_t kNajwiecejPamietanych = 4096;

// The six forms of one entry, valid while `wpis` equals the entry byte for
// byte; bit k of `gotowe` marks form k as made.
template <typename TWpis>
struct TFormy {
  TWpis wpis;
  uint8_t gotowe = 0;
  CStr formy[6];
};

std::vector<TFormy<TRzeczownik>> gRzeczowniki;
std::vector<TFormy<TCzasownik>> gCzasowniki;

// The remembered forms of `wpis` at `indeks`, emptied when the entry is new
// or changed; nullptr when the store is too large to remember.
template <typename TWpis>
TFormy<TWpis>* Formy(std::vector<TFormy<TWpis>>& pamiec, uint16_t indeks, uint16_t ile,
                     const TWpis& wpis) {
  if (ile > kNajwiecejPamietanych) return nullptr;
  if (pamiec.size() < ile) pamiec.resize(ile);
  TFormy<TWpis>& f = pamiec[indeks];
  if (std::memcmp(&f.wpis, &wpis, sizeof wpis) != 0) {
    f.wpis = wpis;
    f.gotowe = 0;
  }
  return &f;
}

}  // namespace

void FormaRzeczownika(uint16_t rzeczownik, uint8_t przypadek, TPozycja pozycja, CStr& forma) {
  const TRzeczownik& r = Rzeczowniki[rzeczownik];
  // Personal pronouns take their form from the position in the sentence.
  TFormy<TRzeczownik>* f = nullptr;
  if (rzeczownik >= WbudowaneRzeczowniki && r.Deklinacja != 1 && przypadek >= Mianownik &&
      przypadek <= Narzednik)
    f = Formy(gRzeczowniki, rzeczownik, IleRzeczownikow, r);
  if (f == nullptr) {
    OdmienRzeczownikWZdaniu(r, przypadek, pozycja, forma);
    return;
  }
  const uint8_t bit = static_cast<uint8_t>(1u << (przypadek - 1));
  if ((f->gotowe & bit) == 0) {
    OdmienRzeczownikWZdaniu(r, przypadek, pozycja, f->formy[przypadek - 1]);
    f->gotowe |= bit;
  }
  forma = f->formy[przypadek - 1];
}

void FormaCzasownika(uint16_t czasownik, uint8_t osoba, CStr& forma) {
  const TCzasownik& c = Czasowniki[czasownik];
  TFormy<TCzasownik>* f = nullptr;
  if (czasownik >= WbudowaneCzasowniki && osoba >= 1 && osoba <= 6)
    f = Formy(gCzasowniki, czasownik, IleCzasownikow, c);
  if (f == nullptr) {
    OdmienCzasownik(c, osoba, forma);
    return;
  }
  const uint8_t bit = static_cast<uint8_t>(1u << (osoba - 1));
  if ((f->gotowe & bit) == 0) {
    OdmienCzasownik(c, osoba, f->formy[osoba - 1]);
    f->gotowe |= bit;
  }
  forma = f->formy[osoba - 1];
}
