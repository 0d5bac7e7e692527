// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/sekcje.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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
static_assert(kNazwySekcji[SekcjaRetoryczne - 1] == "Retoryczne" &&
              kNazwySekcji[SekcjaPrzyslowki - 1] == "Przysłówki"_cp &&
              kNazwySekcji[SekcjaInne - 1] == "Inne" &&
              kNazwySekcji[SekcjaCzasowniki - 1] == "Czasowniki" &&
              kNazwySekcji[SekcjaRzeczowniki - 1] == "Rzeczowniki" &&
              kNazwySekcji[SekcjaPrzymiotniki - 1] == "Przymiotniki");
static_assert(std::size(kKolumnySekcji) == IleSekcji);

// The same as s.assign(slowo), in a few wide moves instead of a call: every
// move stays within the first min(32, size) bytes of `slowo`.
void Wpisz(CStr& s, std::string_view slowo) {
  const std::size_t n = std::min(slowo.size(), CStr::Pojemnosc);
  const char* z = slowo.data();
  char* do_ = s.Znaki;
  if (n >= 16) {
    std::memcpy(do_, z, 16);
    std::memcpy(do_ + n - 16, z + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(do_, z, 8);
    std::memcpy(do_ + n - 8, z + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(do_, z, 4);
    std::memcpy(do_ + n - 4, z + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) do_[i] = z[i];
  }
  s.Dlugosc = static_cast<uint8_t>(n);
}

// Appends an entry to `magazyn`, filled in place by `wypelnij`, and keeps
// `licznik` equal to its length. A full store is left as it is: its 16-bit
// counter cannot count one more.
template <typename T, typename Wypelnij>
TDodanie Dopisz(std::vector<T>& magazyn, uint16_t& licznik, Wypelnij wypelnij) {
  if (licznik >= PojemnoscMagazynu) return TDodanie::PelnyMagazyn;
  wypelnij(magazyn.emplace_back());  // first, so that a failed growth leaves the counter as it was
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
    {"rzeczownik", SekcjaRzeczowniki, 3, WypisaneRzeczownika},     // Osoba, Rodzaj, Zywotnosc
    {"czasownik", SekcjaCzasowniki, 2, WypisaneCzasownika},        // Rekcja, PrzyimekZaimek
    {"przymiotnik", SekcjaPrzymiotniki, 1, WypisanePrzymiotnika},  // Odmiana
};

// A line of [Odmiany] cut into its parts.
struct TOdmiana {
  const TRodzajOdmiany* Rodzaj = nullptr;
  uint8_t Kolumny[3] = {};
  TFormyWypisane Formy;
};

// Reads `linia` into `odmiana`; the same failures as DodajOdmiane.
TDodanie RozbierzOdmiane(std::string_view linia, TOdmiana& odmiana) {
  std::size_t pozycja = 1;
  PominOdstepy(linia, pozycja);
  const std::string_view nazwa = WytnijSlowo(linia, pozycja);
  for (const TRodzajOdmiany& r : kRodzajeOdmian)
    if (RowneBezWielkosci(r.Nazwa, nazwa)) odmiana.Rodzaj = &r;
  if (odmiana.Rodzaj == nullptr) return TDodanie::BrakFormy;
  for (uint8_t k = 0; k < odmiana.Rodzaj->Kolumny; ++k) {
    ++pozycja;
    PominOdstepy(linia, pozycja);
    const std::string_view kolumna = WytnijLiczbe(linia, pozycja).substr(0, DlugoscKolumny);
    if (!KolumnaNaBajt(kolumna, odmiana.Kolumny[k])) return TDodanie::ZlaLiczba;
  }
  for (uint8_t k = 0; k < odmiana.Rodzaj->Formy; ++k) {
    ++pozycja;
    PominOdstepy(linia, pozycja);
    const std::string_view forma = WytnijSlowo(linia, pozycja);
    if (forma.empty()) return TDodanie::BrakFormy;
    Wpisz(odmiana.Formy.Formy[k], forma);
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
  if (tekst.size() == 1) {  // one digit, the usual column
    const auto cyfra = static_cast<unsigned char>(tekst[0] - '0');
    if (cyfra > 9) return false;
    bajt = cyfra;
    return true;
  }
  const bool ujemna = tekst.starts_with('-');
  if (ujemna) tekst.remove_prefix(1);
  if (tekst.empty()) return false;
  int64_t wartosc = 0;
  for (const char c : tekst) {
    const auto cyfra = static_cast<unsigned char>(c - '0');
    if (cyfra > 9) return false;
    wartosc = wartosc * 10 + cyfra;
    if (wartosc > kNajwieksza + 1) return false;  // stops growth on long texts
  }
  if (ujemna) wartosc = -wartosc;
  if (wartosc < kNajmniejsza || wartosc > kNajwieksza) return false;
  bajt = static_cast<uint8_t>(wartosc);  // modular: the low 8 bits
  return true;
}

TDodanie DodajRetoryczne(std::string_view slowo, const TKolumny&) {
  return Dopisz(Retoryczne, IleRetorycznych, [slowo](CStr& s) { Wpisz(s, slowo); });
}

TDodanie DodajPrzyslowek(std::string_view slowo, const TKolumny&) {
  return Dopisz(Przyslowki, IlePrzyslowkow, [slowo](CStr& s) { Wpisz(s, slowo); });
}

TDodanie DodajInne(std::string_view slowo, const TKolumny&) {
  return Dopisz(Inne, IleInnych, [slowo](CStr& s) { Wpisz(s, slowo); });
}

TDodanie DodajCzasownik(std::string_view slowo, const TKolumny& kolumny) {
  uint8_t rekcja = 0, przyimekZaimek = 0, koniugacja = 0;
  if (!KolumnaNaBajt(kolumny[0], rekcja) || !KolumnaNaBajt(kolumny[1], przyimekZaimek) ||
      !KolumnaNaBajt(kolumny[2], koniugacja))
    return TDodanie::ZlaLiczba;
  return Dopisz(Czasowniki, IleCzasownikow, [&](TCzasownik& c) {
    Wpisz(c.Slowo, slowo);
    c.Rekcja = rekcja;
    c.PrzyimekZaimek = przyimekZaimek;
    c.Koniugacja = koniugacja;
  });
}

TDodanie DodajRzeczownik(std::string_view slowo, const TKolumny& kolumny) {
  uint8_t osoba = 0, rodzaj = 0, zywotnosc = 0, deklinacja = 0;
  if (!KolumnaNaBajt(kolumny[0], osoba) || !KolumnaNaBajt(kolumny[1], rodzaj) ||
      !KolumnaNaBajt(kolumny[2], zywotnosc) || !KolumnaNaBajt(kolumny[3], deklinacja))
    return TDodanie::ZlaLiczba;
  return Dopisz(Rzeczowniki, IleRzeczownikow, [&](TRzeczownik& r) {
    r.Osoba = osoba;
    r.Rodzaj = rodzaj;
    r.Zywotnosc = zywotnosc;
    r.Deklinacja = deklinacja;
    Wpisz(r.Slowo, slowo);
  });
}

TDodanie DodajPrzymiotnik(std::string_view slowo, const TKolumny& kolumny) {
  uint8_t odmiana = 0;
  if (!KolumnaNaBajt(kolumny[0], odmiana)) return TDodanie::ZlaLiczba;
  return Dopisz(Przymiotniki, IlePrzymiotnikow, [&](TPrzymiotnik& p) {
    Wpisz(p.Slowo, slowo);
    p.Odmiana = odmiana;
  });
}

TDodanie DodajOdmiane(std::string_view linia, uint8_t& sekcja) {
  TOdmiana o;
  if (const TDodanie d = RozbierzOdmiane(linia, o); d != TDodanie::Dodane) return d;
  const uint8_t dokad = o.Rodzaj->Sekcja;
  const uint16_t ile = dokad == SekcjaCzasowniki    ? IleCzasownikow
                       : dokad == SekcjaRzeczowniki ? IleRzeczownikow
                                                    : IlePrzymiotnikow;
  if (ile >= PojemnoscMagazynu) return TDodanie::PelnyMagazyn;
  if (Dopisz(FormyWypisane, IleFormWypisanych, [&o](TFormyWypisane& f) { f = o.Formy; }) !=
      TDodanie::Dodane)
    return TDodanie::PelnyMagazyn;
  const uint16_t wypisane = IleFormWypisanych;  // 1 + the place just filled
  const CStr& slowo = o.Formy.Formy[0];
  const uint8_t* k = o.Kolumny;
  switch (dokad) {
    case SekcjaCzasowniki:
      Dopisz(Czasowniki, IleCzasownikow, [&](TCzasownik& c) {
        c = TCzasownik{slowo, k[0], k[1], 0, wypisane};
      });
      break;
    case SekcjaRzeczowniki:
      Dopisz(Rzeczowniki, IleRzeczownikow,
             [&](TRzeczownik& r) { r = TRzeczownik{k[0], k[1], k[2], 0, slowo, wypisane}; });
      break;
    default:
      Dopisz(Przymiotniki, IlePrzymiotnikow, [&](TPrzymiotnik& p) {
        p = TPrzymiotnik{slowo, k[0], wypisane};
      });
      break;
  }
  sekcja = dokad;
  return TDodanie::Dodane;
}
