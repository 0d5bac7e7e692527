// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/frazy.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "grammar/czasownik.h"
#include "grammar/przyimek.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "prosody/klityki.h"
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

uint16_t LosowyRzeczownik(TKompozytor& k) {
  return static_cast<uint16_t>(k.LosowaPonizej(IleRzeczownikow));
}
uint16_t LosowyCzasownik(TKompozytor& k) {
  return static_cast<uint16_t>(k.LosowaPonizej(IleCzasownikow));
}
uint16_t LosowyPrzymiotnik(TKompozytor& k) {
  return static_cast<uint16_t>(k.LosowaPonizej(IlePrzymiotnikow));
}

// True when `fraza` (words each followed by a space) is one short pronoun
// that leans on the word before it (mi, ci, go, ją...).
bool KrotkiZaimek(std::string_view fraza) {
  return fraza.size() >= 2 && fraza.back() == ' ' && fraza.find(' ') == fraza.size() - 1 &&
         OparcieSlowa(fraza.substr(0, fraza.size() - 1)) == TOparcie::Enklityka;
}

// A random noun other than `unikaj`; a store of one noun gives that noun.
uint16_t RzeczownikInnyNiz(TKompozytor& k, uint16_t unikaj) {
  uint16_t n;
  do n = LosowyRzeczownik(k);
  while (n == unikaj && IleRzeczownikow > 1);
  return n;
}

// A random adjective that has a predicative form (any type but 11).
uint16_t PrzymiotnikOrzekajacy(TKompozytor& k) {
  uint16_t a;
  do a = LosowyPrzymiotnik(k);
  while (Przymiotniki[a].Odmiana == kZaimkowa);
  return a;
}

// Appends the genitive of the given noun, any noun, with no space after it.
void DopiszDopelniaczRzeczownika(TKompozytor& k, uint16_t rzeczownik, std::string& s) {
  CStr forma;
  k.Odmiany.FormaRzeczownika(rzeczownik, Dopelniacz, TPozycja::BezPrzyimka, forma);
  s += forma.view();
}

// A noun other than `unikaj` in case `przypadek`, with the pronoun forms of
// `pozycja` and the preposition that `czasownik` puts before it (none for
// nullptr). Returns the noun drawn.
int32_t PiszFrazeRzeczownikowa(TKompozytor& k, uint16_t unikaj, uint8_t przypadek,
                               const TCzasownik* czasownik, TPozycja pozycja, std::string& s) {
  const uint16_t n = RzeczownikInnyNiz(k, unikaj);
  CStr forma;
  k.Odmiany.FormaRzeczownika(n, przypadek, pozycja, forma);
  if (forma.empty()) return n;

  // The phrase is written in place; its preposition goes in front of it.
  const std::size_t poczatek = s.size();
  if (!k.Losuj(8)) PiszPrzydawke(k, n, przypadek, s);
  s += forma.view();
  s += ' ';
  if (czasownik == nullptr) return n;
  const CStr przyimek = DobierzPrzyimek(*czasownik, n, std::string_view(s).substr(poczatek));
  if (!przyimek.empty()) s.insert(poczatek, przyimek.view());
  return n;
}

// Appends `przyimek`, in its form for what follows, and a noun phrase in
// case `przypadek`. Returns the noun drawn.
int32_t DopiszFrazePoPrzyimku(TKompozytor& k, std::string_view przyimek, uint8_t przypadek,
                              std::string& adv) {
  const std::size_t poczatek = adv.size();
  const int32_t n = PiszFrazeRzeczownikowa(k, kOn, przypadek, nullptr, TPozycja::PoPrzyimku, adv);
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

TOkolicznik DopiszOkolicznik(TKompozytor& k, std::string& adv) {
  TOkolicznik wynik;
  if (k.Losuj(3)) return wynik;
  if (k.Losuj(3)) {
    const uint32_t r = k.LosowaPonizej(std::size(kPrzyimkiOkolicznika));
    const uint8_t przypadek = r < 6 ? Miejscownik : Narzednik;
    wynik.nikt = DopiszFrazePoPrzyimku(k, kPrzyimkiOkolicznika[r], przypadek, adv) == kNikt;
    if (r == kMiedzy) {
      // The second phrase stands after "a", still governed by "między".
      adv += "a ";
      if (PiszFrazeRzeczownikowa(k, kOn, przypadek, nullptr, TPozycja::PoPrzyimku, adv) == kNikt)
        wynik.nikt = true;
    }
    return wynik;
  }
  const uint16_t p = static_cast<uint16_t>(k.LosowaPonizej(IlePrzyslowkow));
  const CStr& slowo = Przyslowki[p];
  if (!slowo.empty()) {
    adv += slowo.view();
    adv += ' ';
  }
  wynik.przyslowek = p;
  return wynik;
}

}  // namespace

int32_t PiszOkolicznik(TKompozytor& k, std::string& adv) {
  return DopiszOkolicznik(k, adv).przyslowek;
}

int32_t PiszPodmiot(TKompozytor& k, std::string& s, uint8_t opcje) {
  uint16_t i;
  bool samPrzymiotnik;
  for (;;) {
    samPrzymiotnik = IlePrzymiotnikow > 0 && k.Losuj(15);
    if (samPrzymiotnik) {
      const uint32_t u = k.LosowaPonizej(5);
      i = u < 2 ? kOn : u == 2 ? kOna : kOni;
    } else {
      i = LosowyRzeczownik(k);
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
    k.Odmiany.FormaRzeczownika(i, Mianownik, TPozycja::BezPrzyimka, forma);
    s += forma.view();
    return i;
  }
  const uint16_t a = PrzymiotnikOrzekajacy(k);
  OdmienPrzymiotnik(Przymiotniki[a], rz.Osoba, Mianownik, rz.Rodzaj, 1, forma);
  s += forma.view();
  if (a == kPelny) {
    s += ' ';
    DopiszDopelniaczRzeczownika(k, LosowyRzeczownik(k), s);
  }
  return i;
}

void PiszPrzydawke(TKompozytor& k, uint16_t rzeczownik, uint8_t przypadek, std::string& s) {
  // Built-in nouns take no attributive adjective.
  if (rzeczownik < WbudowaneRzeczowniki && przypadek <= kOrzecznik) return;
  const bool orzekajacy = przypadek > kOrzecznik;
  if (orzekajacy) przypadek = static_cast<uint8_t>(przypadek - kOrzecznik);
  if (!orzekajacy && k.Losuj(4)) return;

  const uint16_t a = orzekajacy ? PrzymiotnikOrzekajacy(k) : LosowyPrzymiotnik(k);
  const TRzeczownik& rz = Rzeczowniki[rzeczownik];
  uint8_t osoba = rz.Osoba;
  uint8_t rodzaj = rz.Rodzaj;
  if (orzekajacy) {
    if (rodzaj == 0) rodzaj = k.Losuj(3) ? 3 : 1;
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
    DopiszDopelniaczRzeczownika(k, RzeczownikInnyNiz(k, rzeczownik), s);
    s += ' ';
  }
  if (k.Losuj(8)) {
    s += k.Losuj(3) ? "niczym " : "jak ";
    PiszPodmiot(k, s, TylkoZapisane);
    s += ' ';
  }
}

int32_t PiszDopelnienie(TKompozytor& k, uint16_t unikaj, uint16_t czasownik, bool zaprzeczone,
                        std::string& s) {
  const TCzasownik& cz = Czasowniki[czasownik];
  uint8_t przypadek = cz.Rekcja;
  if (zaprzeczone && przypadek == Biernik && cz.PrzyimekZaimek == 0) przypadek = Dopelniacz;
  const TPozycja pozycja = MaPrzyimek(cz) ? TPozycja::PoPrzyimku : TPozycja::BezPrzyimka;
  return PiszFrazeRzeczownikowa(k, unikaj, przypadek, &cz, pozycja, s);
}

int32_t PiszDopelnienieWPrzypadku(TKompozytor& k, uint16_t unikaj, uint8_t przypadek,
                                  std::string& s) {
  return PiszFrazeRzeczownikowa(k, unikaj, przypadek, nullptr, TPozycja::BezPrzyimka, s);
}

void PiszOrzeczenie(TKompozytor& k, uint16_t podmiot, std::string& linia,
                    std::string& dopelnienie) {
  dopelnienie.clear();
  const TRzeczownik& rz = Rzeczowniki[podmiot];

  // The adverbial is written first and moved behind the predicate at the end
  // when it is to follow it, so neither part needs a buffer of its own.
  const std::size_t poczatek = linia.size();
  const TOkolicznik okolicznik = DopiszOkolicznik(k, linia);
  const std::size_t orzeczenie = linia.size();

  const bool zaprzeczone = podmiot == kNikt || okolicznik.przyslowek == kNigdy || okolicznik.nikt;
  if (zaprzeczone) linia += "nie ";

  uint16_t v;
  CStr forma;
  do {
    v = LosowyCzasownik(k);
    k.Odmiany.FormaCzasownika(v, rz.Osoba, forma);
  } while (forma.empty());
  linia += forma.view();

  const int32_t o = PiszDopelnienie(k, podmiot, v, zaprzeczone, dopelnienie);
  if (o == kNikt && !zaprzeczone) linia.insert(orzeczenie, "nie ");

  const std::string_view pred = std::string_view(linia).substr(orzeczenie);
  if (pred.ends_with("ł"_cp)) {
    if (rz.Rodzaj == 2) linia += 'o';
    else if (rz.Rodzaj == 3) linia += 'a';
  } else if (pred.ends_with("ieli") && rz.Osoba == 6 && rz.Rodzaj != 1) {
    linia.replace(linia.size() - 4, 4, "iały"_cp);
  }
  // A short object pronoun stands by its verb: before the verb's "się" (kłania
  // ci się, podoba mi się) and before an adverbial that follows the verb
  // (chowa ją cicho). Moving it changes no length and no draw.
  const bool klityka = o < WbudowaneRzeczowniki && KrotkiZaimek(dopelnienie);
  if (klityka && linia.ends_with(" się"_cp)) {
    dopelnienie.pop_back();
    dopelnienie.insert(0, 1, ' ');
    linia.insert(linia.size() - 4, dopelnienie);
    dopelnienie.clear();
  }
  linia += ' ';

  if (v == kJestem) PiszPrzydawke(k, podmiot, kOrzecznik + Mianownik, linia);

  // Moved as a block: a copy behind the predicate, then the front cut away.
  if (!k.Losuj(3) && orzeczenie > poczatek) {
    if (klityka && !dopelnienie.empty()) {
      linia += dopelnienie;
      dopelnienie.clear();
    }
    linia.append(linia, poczatek, orzeczenie - poczatek);
    linia.erase(poczatek, orzeczenie - poczatek);
  }
}
