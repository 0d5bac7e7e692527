// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/sekcje.h"

#include <cstdint>
#include <vector>

#include "grammar/slownik.h"
#include "text/kodowanie.h"

namespace {

// Rows in section order, 1 to 6. Sizes are deduced, so a missing row fails
// the checks below instead of leaving an empty name or a null handler.
constexpr std::string_view kNazwySekcji[] = {
    "Retoryczne", "Przysłówki"_cp, "Inne", "Czasowniki", "Rzeczowniki", "Przymiotniki",
};
static_assert(std::size(kNazwySekcji) == IleSekcji);

constexpr TObslugaSekcji kObslugaSekcji[] = {
    DodajRetoryczne, DodajPrzyslowek, DodajInne, DodajCzasownik, DodajRzeczownik, DodajPrzymiotnik,
};
static_assert(std::size(kObslugaSekcji) == IleSekcji);

constexpr uint8_t kKolumnySekcji[] = {0, 0, 0, 3, 4, 1};
static_assert(std::size(kKolumnySekcji) == IleSekcji);

// Appends `wpis` to `magazyn` and keeps `licznik` equal to its length. A full
// store is left as it is: its 16-bit counter cannot count one more.
template <typename T>
TDodanie Dopisz(std::vector<T>& magazyn, uint16_t& licznik, const T& wpis) {
  if (licznik >= PojemnoscMagazynu) return TDodanie::PelnyMagazyn;
  magazyn.push_back(wpis);  // first, so that a failed growth leaves the counter as it was
  ++licznik;
  return TDodanie::Dodane;
}

}  // namespace

const std::array<std::string_view, IleSekcji> NazwySekcji = std::to_array(kNazwySekcji);
const std::array<TObslugaSekcji, IleSekcji> ObslugaSekcji = std::to_array(kObslugaSekcji);
const std::array<uint8_t, IleSekcji> KolumnySekcji = std::to_array(kKolumnySekcji);

bool KolumnaNaBajt(std::string_view tekst, uint8_t& bajt) {
  constexpr int64_t kNajmniejsza = INT32_MIN;
  constexpr int64_t kNajwieksza = INT32_MAX;
  const bool ujemna = tekst.starts_with('-');
  if (ujemna) tekst.remove_prefix(1);
  if (tekst.empty()) return false;
  int64_t wartosc = 0;
  for (const char c : tekst) {
    if (c < '0' || c > '9') return false;
    wartosc = wartosc * 10 + (c - '0');
    if (wartosc > kNajwieksza + 1) return false;  // stops growth on long texts
  }
  if (ujemna) wartosc = -wartosc;
  if (wartosc < kNajmniejsza || wartosc > kNajwieksza) return false;
  bajt = static_cast<uint8_t>(wartosc);  // modular: the low 8 bits
  return true;
}

TDodanie DodajRetoryczne(std::string_view slowo, const TKolumny&) {
  return Dopisz(Retoryczne, IleRetorycznych, CStr(slowo));
}

TDodanie DodajPrzyslowek(std::string_view slowo, const TKolumny&) {
  return Dopisz(Przyslowki, IlePrzyslowkow, CStr(slowo));
}

TDodanie DodajInne(std::string_view slowo, const TKolumny&) {
  return Dopisz(Inne, IleInnych, CStr(slowo));
}

TDodanie DodajCzasownik(std::string_view slowo, const TKolumny& kolumny) {
  TCzasownik c;
  c.Slowo = slowo;
  if (!KolumnaNaBajt(kolumny[0], c.Rekcja) || !KolumnaNaBajt(kolumny[1], c.PrzyimekZaimek) ||
      !KolumnaNaBajt(kolumny[2], c.Koniugacja))
    return TDodanie::ZlaLiczba;
  return Dopisz(Czasowniki, IleCzasownikow, c);
}

TDodanie DodajRzeczownik(std::string_view slowo, const TKolumny& kolumny) {
  TRzeczownik r;
  r.Slowo = slowo;
  if (!KolumnaNaBajt(kolumny[0], r.Osoba) || !KolumnaNaBajt(kolumny[1], r.Rodzaj) ||
      !KolumnaNaBajt(kolumny[2], r.Zywotnosc) || !KolumnaNaBajt(kolumny[3], r.Deklinacja))
    return TDodanie::ZlaLiczba;
  return Dopisz(Rzeczowniki, IleRzeczownikow, r);
}

TDodanie DodajPrzymiotnik(std::string_view slowo, const TKolumny& kolumny) {
  TPrzymiotnik p;
  p.Slowo = slowo;
  if (!KolumnaNaBajt(kolumny[0], p.Odmiana)) return TDodanie::ZlaLiczba;
  return Dopisz(Przymiotniki, IlePrzymiotnikow, p);
}

bool NadajKlasy(uint8_t sekcja, std::string_view tekst, std::vector<TZnaleziskoKlas>& bledy) {
  TKlasyWpisu k;
  bool nazwane = false;
  switch (sekcja) {
    case 4:
      if (IleCzasownikow <= WbudowaneCzasowniki ||
          !CzytajKlasy(tekst, TRodzajKlas::Czasownik, k, bledy))
        return false;
      Czasowniki.back().Podmiot = k.Klasy;
      Czasowniki.back().Dopelnienie = k.Dopelnienie;
      nazwane = !k.Klasy.Puste() || !k.Dopelnienie.Puste();
      break;
    case 5:
      if (IleRzeczownikow <= WbudowaneRzeczowniki ||
          !CzytajKlasy(tekst, TRodzajKlas::Rzeczownik, k, bledy))
        return false;
      Rzeczowniki.back().Klasy = k.Klasy;
      nazwane = !k.Klasy.Puste();
      break;
    case 6:
      if (IlePrzymiotnikow <= WbudowanePrzymiotniki ||
          !CzytajKlasy(tekst, TRodzajKlas::Przymiotnik, k, bledy))
        return false;
      Przymiotniki.back().Klasy = k.Klasy;
      Przymiotniki.back().Samodzielny = k.Samodzielny;
      nazwane = !k.Klasy.Puste() || k.Samodzielny;
      break;
    default: return false;
  }
  if (nazwane) SlownikZKlasami = true;
  return true;
}
