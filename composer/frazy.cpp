// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/frazy.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "composer/losowanie.h"
#include "composer/pamiec_odmian.h"
#include "grammar/czasownik.h"
#include "grammar/przyimek.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "text/kodowanie.h"

namespace {

constexpr uint8_t kZaimkowa = 11;    // adjective type with no predicative use
constexpr uint8_t kOrzecznik = 100;  // added to a case for predicative use

// Prepositions of an adverbial phrase by the draw r (0-8); r below 6 takes
// the locative, the rest the instrumental. Row 8 joins two phrases with "a ".
// Each must be a row of kPrzyimki, which the careful split reads.
constexpr std::string_view kPrzyimkiOkolicznika[] = {
    "na", "na", "w", "w", "po", "po", "przed", "przed", "między"_cp,
};
constexpr uint32_t kMiedzy = 8;
static_assert(std::all_of(std::begin(kPrzyimkiOkolicznika), std::end(kPrzyimkiOkolicznika),
                          JestPrzyimkiem));

uint16_t LosowyRzeczownik() { return static_cast<uint16_t>(LosowaPonizej(IleRzeczownikow)); }
uint16_t LosowyCzasownik() { return static_cast<uint16_t>(LosowaPonizej(IleCzasownikow)); }
uint16_t LosowyPrzymiotnik() { return static_cast<uint16_t>(LosowaPonizej(IlePrzymiotnikow)); }

// A random noun other than `unikaj`; a store of one noun gives that noun.
uint16_t RzeczownikInnyNiz(uint16_t unikaj) {
  uint16_t n;
  do n = LosowyRzeczownik();
  while (n == unikaj && IleRzeczownikow > 1);
  return n;
}

// A random adjective that has a predicative form (any type but 11).
uint16_t PrzymiotnikOrzekajacy() {
  uint16_t a;
  do a = LosowyPrzymiotnik();
  while (Przymiotniki[a].Odmiana == kZaimkowa);
  return a;
}

// Appends the genitive of the given noun, any noun, with no space after it.
void DopiszDopelniaczRzeczownika(uint16_t rzeczownik, std::string& s) {
  CStr forma;
  FormaRzeczownika(rzeczownik, Dopelniacz, TPozycja::BezPrzyimka, forma);
  s += forma.view();
}

// PiszDopelnienie with the pronoun forms of `pozycja`.
int32_t PiszFrazeRzeczownikowa(uint16_t unikaj, uint16_t czasownik, bool zaprzeczone,
                               TPozycja pozycja, std::string& s) {
  const uint16_t n = RzeczownikInnyNiz(unikaj);
  const TCzasownik& cz = Czasowniki[czasownik];
  uint8_t przypadek = cz.Rekcja;
  if (zaprzeczone && przypadek == Biernik && cz.PrzyimekZaimek == 0) przypadek = Dopelniacz;

  CStr forma;
  FormaRzeczownika(n, przypadek, pozycja, forma);
  if (forma.empty()) return n;

  // The phrase is written in place; its preposition goes in front of it.
  const std::size_t poczatek = s.size();
  if (!Losuj(8)) PiszPrzydawke(n, przypadek, s);
  s += forma.view();
  s += ' ';
  const CStr przyimek = DobierzPrzyimek(cz, n, std::string_view(s).substr(poczatek));
  if (!przyimek.empty()) s.insert(poczatek, przyimek.view());
  return n;
}

// Appends `przyimek`, in its form for what follows, and a noun phrase in the
// case that verb 0 carries. Returns the noun drawn.
int32_t DopiszFrazePoPrzyimku(std::string_view przyimek, std::string& adv) {
  const std::size_t poczatek = adv.size();
  const int32_t n = PiszFrazeRzeczownikowa(kOn, kRoboczy, false, TPozycja::PoPrzyimku, adv);
  adv.insert(poczatek, 1, ' ');
  adv.insert(poczatek, PrzyimekPrzedFraza(przyimek, std::string_view(adv).substr(poczatek + 1)));
  return n;
}

// What PiszOkolicznik wrote: the adverb's index (or -1), and whether a
// prepositional phrase holds "nikt", which negates the predicate.
struct TOkolicznik {
  int32_t przyslowek = -1;
  bool nikt = false;
};

TOkolicznik DopiszOkolicznik(std::string& adv) {
  TOkolicznik wynik;
  if (Losuj(3)) return wynik;
  if (Losuj(3)) {
    const uint32_t r = LosowaPonizej(std::size(kPrzyimkiOkolicznika));
    Czasowniki[kRoboczy].Rekcja = r < 6 ? Miejscownik : Narzednik;
    wynik.nikt = DopiszFrazePoPrzyimku(kPrzyimkiOkolicznika[r], adv) == kNikt;
    if (r == kMiedzy) {
      // The second phrase stands after "a", still governed by "między".
      adv += "a ";
      if (PiszFrazeRzeczownikowa(kOn, kRoboczy, false, TPozycja::PoPrzyimku, adv) == kNikt)
        wynik.nikt = true;
    }
    return wynik;
  }
  const uint16_t k = static_cast<uint16_t>(LosowaPonizej(IlePrzyslowkow));
  const CStr& slowo = Przyslowki[k];
  if (!slowo.empty()) {
    adv += slowo.view();
    adv += ' ';
  }
  wynik.przyslowek = k;
  return wynik;
}

}  // namespace

int32_t PiszOkolicznik(std::string& adv) { return DopiszOkolicznik(adv).przyslowek; }

int32_t PiszPodmiot(std::string& s, uint8_t opcje) {
  uint16_t i;
  bool samPrzymiotnik;
  for (;;) {
    samPrzymiotnik = IlePrzymiotnikow > 0 && Losuj(15);
    if (samPrzymiotnik) {
      const uint32_t u = LosowaPonizej(5);
      i = u < 2 ? kOn : u == 2 ? kOna : kOni;
    } else {
      i = LosowyRzeczownik();
    }
    if ((opcje & TylkoSlownikowe) && i < WbudowaneRzeczowniki &&
        IleRzeczownikow > WbudowaneRzeczowniki)
      continue;
    if ((opcje & TylkoZapisane) && Rzeczowniki[i].Slowo.empty()) continue;
    break;
  }

  const TRzeczownik& rz = Rzeczowniki[i];
  CStr forma;
  if (!samPrzymiotnik) {
    FormaRzeczownika(i, Mianownik, TPozycja::BezPrzyimka, forma);
    s += forma.view();
    return i;
  }
  const uint16_t a = PrzymiotnikOrzekajacy();
  OdmienPrzymiotnik(Przymiotniki[a], rz.Osoba, Mianownik, rz.Rodzaj, 1, forma);
  s += forma.view();
  if (a == kPelny) {
    s += ' ';
    DopiszDopelniaczRzeczownika(LosowyRzeczownik(), s);
  }
  return i;
}

void PiszPrzydawke(uint16_t rzeczownik, uint8_t przypadek, std::string& s) {
  // Built-in nouns take no attributive adjective.
  if (rzeczownik < WbudowaneRzeczowniki && przypadek <= kOrzecznik) return;
  const bool orzekajacy = przypadek > kOrzecznik;
  if (orzekajacy) przypadek = static_cast<uint8_t>(przypadek - kOrzecznik);
  if (!orzekajacy && Losuj(4)) return;

  const uint16_t a = orzekajacy ? PrzymiotnikOrzekajacy() : LosowyPrzymiotnik();
  const TRzeczownik& rz = Rzeczowniki[rzeczownik];
  uint8_t osoba = rz.Osoba;
  uint8_t rodzaj = rz.Rodzaj;
  if (orzekajacy) {
    if (rodzaj == 0) rodzaj = Losuj(3) ? 3 : 1;
    if (osoba == 1 || osoba == 2) osoba = 3;
    if (osoba == 4 || osoba == 5) osoba = 6;
  }
  CStr forma;
  OdmienPrzymiotnik(Przymiotniki[a], osoba, przypadek, rodzaj, rz.Zywotnosc, forma);
  if (!forma.empty()) {
    s += forma.view();
    s += ' ';
  }
  if (a == kPelny) {
    DopiszDopelniaczRzeczownika(RzeczownikInnyNiz(rzeczownik), s);
    s += ' ';
  }
  if (Losuj(8)) {
    s += Losuj(3) ? "niczym " : "jak ";
    PiszPodmiot(s, TylkoZapisane);
    s += ' ';
  }
}

int32_t PiszDopelnienie(uint16_t unikaj, uint16_t czasownik, bool zaprzeczone, std::string& s) {
  const TPozycja pozycja =
      MaPrzyimek(Czasowniki[czasownik]) ? TPozycja::PoPrzyimku : TPozycja::BezPrzyimka;
  return PiszFrazeRzeczownikowa(unikaj, czasownik, zaprzeczone, pozycja, s);
}

void PiszOrzeczenie(uint16_t podmiot, std::string& linia, std::string& dopelnienie) {
  dopelnienie.clear();
  const TRzeczownik& rz = Rzeczowniki[podmiot];

  // The adverbial is written first and moved behind the predicate at the end
  // when it is to follow it, so neither part needs a buffer of its own.
  const std::size_t poczatek = linia.size();
  const TOkolicznik okolicznik = DopiszOkolicznik(linia);
  const std::size_t orzeczenie = linia.size();

  const bool zaprzeczone = podmiot == kNikt || okolicznik.przyslowek == kNigdy || okolicznik.nikt;
  if (zaprzeczone) linia += "nie ";

  uint16_t v;
  CStr forma;
  do {
    v = LosowyCzasownik();
    FormaCzasownika(v, rz.Osoba, forma);
  } while (forma.empty());
  linia += forma.view();

  const int32_t o = PiszDopelnienie(podmiot, v, zaprzeczone, dopelnienie);
  if (o == kNikt && !zaprzeczone) linia.insert(orzeczenie, "nie ");

  const std::string_view pred = std::string_view(linia).substr(orzeczenie);
  if (pred.ends_with("ł"_cp)) {
    if (rz.Rodzaj == 2) linia += 'o';
    else if (rz.Rodzaj == 3) linia += 'a';
  } else if (pred.ends_with("ieli") && rz.Osoba == 6 && rz.Rodzaj != 1) {
    linia.replace(linia.size() - 4, 4, "iały"_cp);
  }
  linia += ' ';

  if (v == kJestem) PiszPrzydawke(podmiot, kOrzecznik + Mianownik, linia);

  // Moved as a block: a copy behind the predicate, then the front cut away.
  if (!Losuj(3) && orzeczenie > poczatek) {
    linia.append(linia, poczatek, orzeczenie - poczatek);
    linia.erase(poczatek, orzeczenie - poczatek);
  }
}
