// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/klasy.h"

#include <iterator>

#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

// The names of the classes in TKlasaZnaczenia order, and the same name without the
// Polish letters' marks where it has any.
struct TNazwa {
  std::string_view Nazwa;
  std::string_view BezZnakow;
};
constexpr TNazwa kNazwy[] = {
    {"osoba", ""},
    {"zwierzę"_cp, "zwierze"},
    {"roślina"_cp, "roslina"},
    {"rzecz", ""},
    {"pojazd", ""},
    {"miejsce", ""},
    {"niebo", ""},
    {"woda", ""},
    {"ziemia", ""},
    {"czas", ""},
    {"ciało"_cp, "cialo"},
    {"uczucie", ""},
    {"dźwięk"_cp, "dzwiek"},
    {"światło"_cp, "swiatlo"},
};
// A class's number is its row here, so a class added to the enum needs its name at the same
// position; this checks the count but not the order.
static_assert(std::size(kNazwy) == IleKlas);

constexpr std::string_view kSamodzielny = "samodzielny";
constexpr std::string_view kKazda = "*";

// The class named `nazwa`, or -1.
int Klasa(std::string_view nazwa) {
  for (std::size_t k = 0; k < std::size(kNazwy); ++k) {
    const TNazwa& n = kNazwy[k];
    // The guard on an empty BezZnakow keeps an empty `nazwa` from matching "osoba" and the other
    // rows without a second spelling.
    if (RowneBezWielkosci(nazwa, n.Nazwa) ||
        (!n.BezZnakow.empty() && RowneBezWielkosci(nazwa, n.BezZnakow)))
      return static_cast<int>(k);
  }
  return -1;
}

bool ZnakNazwy(char c) {
  const uint8_t r = RodzajZnaku(static_cast<uint8_t>(c));
  return r == ZnakLitera || r == ZnakRozszerzony;
}

// True when every byte of `tekst` may stand in a class text.
bool TekstKlas(std::string_view tekst) {
  for (const char c : tekst)
    if (!ZnakNazwy(c) && RodzajZnaku(static_cast<uint8_t>(c)) != ZnakOdstep && c != ',' &&
        c != ':' && c != '*')
      return false;
  return true;
}

}  // namespace

std::string_view NazwaKlasyZnaczenia(TKlasaZnaczenia k) {
  return kNazwy[static_cast<std::size_t>(k)].Nazwa;
}

bool CzytajKlasy(std::string_view tekst, TRodzajKlas rodzaj, TKlasyWpisu& klasy,
                 std::vector<TZnaleziskoKlas>& bledy) {
  // Cleared before any return, so a caller reusing `klasy` never sees the last entry's classes.
  klasy = {};
  // The whole text is judged before any name is read, so a remark adds nothing to `bledy`.
  if (!TekstKlas(tekst) || tekst.find_first_not_of(" \t;") == std::string_view::npos) return false;
  // It also records whether a verb's colon was met. For a verb, "osoba: rzecz, woda" gives Klasy
  // mask 1 (bit 0) and Dopelnienie mask 136 (bits 3 and 7).
  TKlasy* lista = &klasy.Klasy;  // the list being read
  std::size_t i = 0;
  while (i < tekst.size()) {
    const char c = tekst[i];
    if (c == ':') {
      // A refused colon leaves `lista` alone, so the names after it join the same list as those
      // before.
      if (rodzaj == TRodzajKlas::Czasownik && lista == &klasy.Klasy) lista = &klasy.Dopelnienie;
      else bledy.push_back({TBladKlas::Dwukropek, ":"});
      ++i;
      continue;
    }
    if (c == '*') {
      *lista = KazdaKlasa;
      ++i;
      continue;
    }
    if (!ZnakNazwy(c)) {  // a blank or a comma
      ++i;
      continue;
    }
    // The byte at `i` is already a name character, so the name has at least one byte and the loop
    // always advances.
    std::size_t koniec = i;
    while (koniec < tekst.size() && ZnakNazwy(tekst[koniec])) ++koniec;
    const std::string_view nazwa = tekst.substr(i, koniec - i);
    i = koniec;
    if (const int k = Klasa(nazwa); k >= 0) {
      *lista = *lista | TKlasy{static_cast<TKlasaZnaczenia>(k)};
    } else if (RowneBezWielkosci(nazwa, kSamodzielny)) {
      if (rodzaj == TRodzajKlas::Przymiotnik) klasy.Samodzielny = true;
      else bledy.push_back({TBladKlas::Samodzielny, std::string(nazwa)});
    } else {
      bledy.push_back({TBladKlas::NieznanaNazwa, std::string(nazwa)});
    }
  }
  // True even when `bledy` grew: the classes that were recognised are kept.
  return true;
}

std::string OpisKlas(TKlasy klasy) {
  if (klasy == KazdaKlasa) return std::string(kKazda);
  std::string opis;
  // Names come out in enum order, not as written: "woda, osoba" is given back as "osoba, woda". An
  // empty set gives an empty text.
  for (uint8_t k = 0; k < IleKlas; ++k) {
    if (!klasy.Ma(static_cast<TKlasaZnaczenia>(k))) continue;
    if (!opis.empty()) opis += ", ";
    opis += kNazwy[k].Nazwa;
  }
  return opis;
}
