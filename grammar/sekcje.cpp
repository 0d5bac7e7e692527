// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/sekcje.h"

#include <cstdint>
#include <vector>

#include "grammar/slownik.h"
#include "grammar/wypisane.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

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
// The sections that entries of [Odmiany] join.
constexpr uint8_t kCzasowniki = 4, kRzeczowniki = 5, kPrzymiotniki = 6;
static_assert(kNazwySekcji[kCzasowniki - 1] == "Czasowniki" &&
              kNazwySekcji[kRzeczowniki - 1] == "Rzeczowniki" &&
              kNazwySekcji[kPrzymiotniki - 1] == "Przymiotniki");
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

// The kinds of a line of [Odmiany].
struct TRodzajOdmiany {
  std::string_view Nazwa;  // the word the line starts with
  uint8_t Sekcja;          // the section whose store the entry joins
  uint8_t Kolumny;         // numeric columns before the forms
  uint8_t Formy;           // forms after them
};

constexpr TRodzajOdmiany kRodzajeOdmian[] = {
    {"rzeczownik", kRzeczowniki, 3, WypisaneRzeczownika},     // Osoba, Rodzaj, Zywotnosc
    {"czasownik", kCzasowniki, 2, WypisaneCzasownika},        // Rekcja, PrzyimekZaimek
    {"przymiotnik", kPrzymiotniki, 1, WypisanePrzymiotnika},  // Odmiana
};

// A line of [Odmiany] cut into its parts.
struct TOdmiana {
  const TRodzajOdmiany* Rodzaj = nullptr;
  uint8_t Kolumny[3] = {};
  TFormyWypisane Formy;
};

// Reads `linia` into `odmiana`; the same failures as DodajOdmiane.
TDodanie RozbierzOdmiane(std::string_view linia, TOdmiana& odmiana) {
  std::string tekst;
  std::size_t pozycja = 1;
  PominOdstepy(linia, pozycja);
  CzytajSlowo(linia, pozycja, tekst);
  for (const TRodzajOdmiany& r : kRodzajeOdmian)
    if (RowneBezWielkosci(r.Nazwa, tekst)) odmiana.Rodzaj = &r;
  if (odmiana.Rodzaj == nullptr) return TDodanie::BrakFormy;
  for (uint8_t k = 0; k < odmiana.Rodzaj->Kolumny; ++k) {
    ++pozycja;
    PominOdstepy(linia, pozycja);
    CzytajLiczbe(linia, pozycja, tekst);
    if (tekst.size() > DlugoscKolumny) tekst.resize(DlugoscKolumny);
    if (!KolumnaNaBajt(tekst, odmiana.Kolumny[k])) return TDodanie::ZlaLiczba;
  }
  for (uint8_t k = 0; k < odmiana.Rodzaj->Formy; ++k) {
    ++pozycja;
    PominOdstepy(linia, pozycja);
    CzytajSlowo(linia, pozycja, tekst);
    if (tekst.empty()) return TDodanie::BrakFormy;
    odmiana.Formy.Formy[k] = std::string_view(tekst);
  }
  return TDodanie::Dodane;
}

}  // namespace

const std::string_view NazwaSekcjiOdmian = "Odmiany";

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

TDodanie DodajOdmiane(std::string_view linia, uint8_t& sekcja) {
  TOdmiana o;
  if (const TDodanie d = RozbierzOdmiane(linia, o); d != TDodanie::Dodane) return d;
  const uint8_t dokad = o.Rodzaj->Sekcja;
  const uint16_t ile = dokad == kCzasowniki    ? IleCzasownikow
                       : dokad == kRzeczowniki ? IleRzeczownikow
                                               : IlePrzymiotnikow;
  if (ile >= PojemnoscMagazynu) return TDodanie::PelnyMagazyn;
  if (Dopisz(FormyWypisane, IleFormWypisanych, o.Formy) != TDodanie::Dodane)
    return TDodanie::PelnyMagazyn;
  const uint16_t wypisane = IleFormWypisanych;  // 1 + the place just filled
  const CStr& slowo = o.Formy.Formy[0];
  const uint8_t* k = o.Kolumny;
  switch (dokad) {
    case kCzasowniki:
      Dopisz(Czasowniki, IleCzasownikow, TCzasownik{slowo, k[0], k[1], 0, wypisane});
      break;
    case kRzeczowniki:
      Dopisz(Rzeczowniki, IleRzeczownikow, TRzeczownik{k[0], k[1], k[2], 0, slowo, wypisane});
      break;
    default: Dopisz(Przymiotniki, IlePrzymiotnikow, TPrzymiotnik{slowo, k[0], wypisane}); break;
  }
  sekcja = dokad;
  return TDodanie::Dodane;
}
