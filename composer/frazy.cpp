// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/frazy.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "composer/dobor.h"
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

using K = TKlasaZnaczenia;

// The classes of the nouns that an adverbial preposition takes in a
// dictionary with classes: "na" a surface or a ride (na łące, na fali, na
// koniu), "w" and "po" what one is in or goes through (w ciszy, po deszczu),
// "przed" and "między" anything.
constexpr TKlasy kNa{K::Zwierze, K::Roslina, K::Rzecz,  K::Pojazd, K::Miejsce,
                     K::Niebo,   K::Woda,    K::Ziemia, K::Cialo};
constexpr TKlasy kW{K::Roslina, K::Rzecz, K::Pojazd, K::Miejsce, K::Niebo,  K::Woda,
                    K::Ziemia,  K::Czas,  K::Cialo,  K::Uczucie, K::Dzwiek, K::Swiatlo};

// Prepositions of an adverbial phrase by the draw r (0-8), and the classes
// of their nouns; r below 6 takes the locative, the rest the instrumental.
// Row 8 joins two phrases with "a ", the second sharing a class with the
// first. Each must be a row of kPrzyimki, which the careful split reads.
struct TPrzyimekOkolicznika {
  std::string_view Przyimek;
  TKlasy Klasy;
};
constexpr TPrzyimekOkolicznika kPrzyimkiOkolicznika[] = {
    {"na", kNa},
    {"na", kNa},
    {"w", kW},
    {"w", kW},
    {"po", kW},
    {"po", kW},
    {"przed", KazdaKlasa},
    {"przed", KazdaKlasa},
    {"między"_cp, KazdaKlasa},
};
constexpr uint32_t kMiedzy = 8;
static_assert(std::all_of(std::begin(kPrzyimkiOkolicznika), std::end(kPrzyimkiOkolicznika),
                          [](const TPrzyimekOkolicznika& p) {
                            return JestPrzyimkiem(p.Przyimek);
                          }));

uint16_t LosowyRzeczownik(TKompozytor& k) {
  return static_cast<uint16_t>(k.LosowaPonizej(IleRzeczownikow));
}
uint16_t LosowyCzasownik(TKompozytor& k) {
  return static_cast<uint16_t>(k.LosowaPonizej(IleCzasownikow));
}
uint16_t LosowyPrzymiotnik(TKompozytor& k) {
  return static_cast<uint16_t>(k.LosowaPonizej(IlePrzymiotnikow));
}

// The text of `s` from place `od` (at most its size) on.
std::string_view Od(const std::string& s, std::size_t od) { return {s.data() + od, s.size() - od}; }

// True when `fraza` (words each followed by a space) is one short pronoun
// that leans on the word before it (mi, ci, go, ją...).
bool KrotkiZaimek(std::string_view fraza) {
  return fraza.size() >= 2 && fraza.back() == ' ' && fraza.find(' ') == fraza.size() - 1 &&
         OparcieSlowa(fraza.substr(0, fraza.size() - 1)) == TOparcie::Enklityka;
}

// True when the object phrase `fraza` of verb `czasownik` (its noun
// `dopelnienie`) may not open a sentence: a short pronoun, or a noun whose
// accusative reads as its nominative, which a reader takes for the subject.
bool DopelnienieNiePierwsze(TKompozytor& k, uint16_t czasownik, bool zaprzeczone,
                            int32_t dopelnienie, std::string_view fraza) {
  if (fraza.empty()) return false;
  if (dopelnienie < WbudowaneRzeczowniki) return KrotkiZaimek(fraza);
  const TCzasownik& cz = Czasowniki[czasownik];
  if (cz.Rekcja != Biernik || MaPrzyimek(cz) || (zaprzeczone && cz.PrzyimekZaimek == 0))
    return false;
  const auto n = static_cast<uint16_t>(dopelnienie);
  // A copy: the second form may take the first one's place in the memory.
  const CStr mianownik = k.Odmiany.Rzeczownik(n, Mianownik, TPozycja::BezPrzyimka);
  return mianownik.view() == k.Odmiany.Rzeczownik(n, Biernik, TPozycja::BezPrzyimka).view();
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

// In a dictionary with classes: an adjective that fits noun classes
// `klasy`, with a predicative form when `orzekajacy`, standing alone for a
// person when `samodzielny`, and not among the latest words.
uint16_t PrzymiotnikDo(TKompozytor& k, TKlasy klasy, bool orzekajacy, bool samodzielny) {
  const auto& pasujace = k.Klasy.Pasujace(TKlasyWpisow::TMagazyn::Przymiotnik, klasy);
  const uint16_t a = DobierzZ(k, pasujace, IlePrzymiotnikow, [&](uint16_t i, bool dokladnie) {
    const bool pasuje = k.Klasy.Pasuje(TKlasyWpisow::TMagazyn::Przymiotnik, i, klasy);
    if (!pasuje && !dokladnie) return TOcena::Dopuszczony;
    const TPrzymiotnik& p = Przymiotniki[i];
    if (orzekajacy && p.Odmiana == kZaimkowa) return TOcena::Wykluczony;
    if (!pasuje || (samodzielny && !Samodzielny(p))) return TOcena::Dopuszczony;
    if (k.Slowa.Uzyte(TRodzajSlowa::Przymiotnik, i)) return TOcena::Powtorzony;
    return TOcena::Pasujacy;
  });
  k.Slowa.Dodaj(TRodzajSlowa::Przymiotnik, a);
  return a;
}

// The classes of the noun that an adjective of classes `przymiotnik` likens
// its noun (of classes `rzeczownik`) to: a noun of the same kind that the
// adjective fits too (mała jak brzoza jabłoń), else of the same kind.
TKlasy KlasyPorownania(TKlasy przymiotnik, TKlasy rzeczownik) {
  const TKlasy obie = przymiotnik & rzeczownik;
  return obie.Puste() ? rzeczownik : obie;
}

// Appends the genitive of the given noun, any noun, with no space after it.
void DopiszDopelniaczRzeczownika(TKompozytor& k, uint16_t rzeczownik, std::string& s) {
  s += k.Odmiany.Rzeczownik(rzeczownik, Dopelniacz, TPozycja::BezPrzyimka).view();
}

// The genitive after "pełn": any noun (other than `unikaj` unless that is
// kZaden), or in a dictionary with classes one of kKlasyPelnego. No space
// after it.
void DopiszDopelniaczPelnego(TKompozytor& k, uint16_t unikaj, std::string& s) {
  if (!SlownikZKlasami) {
    const uint16_t n = unikaj == kZaden ? LosowyRzeczownik(k) : RzeczownikInnyNiz(k, unikaj);
    DopiszDopelniaczRzeczownika(k, n, s);
    return;
  }
  CStr forma;
  RzeczownikDo(k, unikaj, kKlasyPelnego, Dopelniacz, TPozycja::BezPrzyimka, forma);
  s += forma.view();
}

// A noun other than `unikaj` in case `przypadek`, with the pronoun forms of
// `pozycja` and the preposition that `czasownik` puts before it (none for
// nullptr); in a dictionary with classes, one of classes that fit `klasy`.
// Returns the noun drawn.
int32_t PiszFrazeRzeczownikowa(TKompozytor& k, uint16_t unikaj, uint8_t przypadek,
                               const TCzasownik* czasownik, TPozycja pozycja, TKlasy klasy,
                               std::string& s) {
  CStr forma;
  uint16_t n;
  // A verb with no object (case 0) draws its one noun all the same.
  if (SlownikZKlasami && przypadek >= Mianownik && przypadek <= Narzednik) {
    n = RzeczownikDo(k, unikaj, klasy, przypadek, pozycja, forma);
  } else {
    n = RzeczownikInnyNiz(k, unikaj);
    k.Odmiany.FormaRzeczownika(n, przypadek, pozycja, forma);
  }
  if (forma.empty()) return n;

  // The phrase is written in place; its preposition goes in front of it.
  const std::size_t poczatek = s.size();
  // With classes a comparison stays out of an object or an adverbial.
  if (!k.Losuj(8)) PiszPrzydawke(k, n, przypadek, s, !SlownikZKlasami);
  DopiszSlowo(s, forma);
  if (czasownik == nullptr) return n;
  const CStr przyimek = DobierzPrzyimek(*czasownik, n, Od(s, poczatek));
  if (!przyimek.empty()) s.insert(poczatek, przyimek.view());
  return n;
}

// Appends `przyimek`, in its form for what follows, and a noun phrase in
// case `przypadek` (of classes `klasy`). Returns the noun drawn.
int32_t DopiszFrazePoPrzyimku(TKompozytor& k, std::string_view przyimek, uint8_t przypadek,
                              TKlasy klasy, std::string& adv) {
  const std::size_t poczatek = adv.size();
  const int32_t n =
      PiszFrazeRzeczownikowa(k, kOn, przypadek, nullptr, TPozycja::PoPrzyimku, klasy, adv);
  CStr przed = PrzyimekPrzedFraza(przyimek, Od(adv, poczatek));
  przed.push_back(' ');
  adv.insert(poczatek, przed.view());
  return n;
}

// The adverb of an adverbial; in a dictionary with classes, not one among
// the latest words.
uint16_t Przyslowek(TKompozytor& k) {
  if (!SlownikZKlasami) return static_cast<uint16_t>(k.LosowaPonizej(IlePrzyslowkow));
  const uint16_t p = Dobierz(k, IlePrzyslowkow, [&](uint16_t i, bool) {
    return k.Slowa.Uzyte(TRodzajSlowa::Przyslowek, i) ? TOcena::Powtorzony : TOcena::Pasujacy;
  });
  k.Slowa.Dodaj(TRodzajSlowa::Przyslowek, p);
  return p;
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
    const TPrzyimekOkolicznika& p = kPrzyimkiOkolicznika[r];
    const int32_t n = DopiszFrazePoPrzyimku(k, p.Przyimek, przypadek, p.Klasy, adv);
    wynik.nikt = n == kNikt;
    if (r == kMiedzy) {
      // The second phrase stands after "a", still governed by "między".
      adv += "a ";
      const TKlasy pierwszy = KlasyRzeczownika(static_cast<uint16_t>(n));
      if (PiszFrazeRzeczownikowa(k, kOn, przypadek, nullptr, TPozycja::PoPrzyimku,
                                 pierwszy.Puste() ? p.Klasy : pierwszy, adv) == kNikt)
        wynik.nikt = true;
    }
    return wynik;
  }
  const uint16_t p = Przyslowek(k);
  const CStr& slowo = Przyslowki[p];
  if (!slowo.empty()) {
    DopiszSlowo(adv, slowo);
  }
  wynik.przyslowek = p;
  return wynik;
}

// A noun for the subject; in a dictionary with classes, not one among the
// latest words, and within `opcje` (PiszPodmiot's) when any noun is.
uint16_t RzeczownikPodmiotu(TKompozytor& k, uint8_t opcje) {
  if (!SlownikZKlasami) return LosowyRzeczownik(k);
  const bool slownikowy = (opcje & TylkoSlownikowe) && IleRzeczownikow > WbudowaneRzeczowniki;
  const uint16_t i = Dobierz(k, IleRzeczownikow, [&](uint16_t n, bool) {
    if ((slownikowy && n < WbudowaneRzeczowniki) ||
        ((opcje & TylkoZapisane) && Rzeczowniki[n].Slowo.empty()))
      return TOcena::Wykluczony;
    if (k.Slowa.Uzyte(TRodzajSlowa::Rzeczownik, n)) return TOcena::Powtorzony;
    return TOcena::Pasujacy;
  });
  k.Slowa.Dodaj(TRodzajSlowa::Rzeczownik, i);
  return i;
}

}  // namespace

int32_t PiszOkolicznik(TKompozytor& k, std::string& adv) {
  return DopiszOkolicznik(k, adv).przyslowek;
}

int32_t PiszPodmiot(TKompozytor& k, std::string& s, uint8_t opcje) {
  uint16_t i;
  bool samPrzymiotnik;
  for (;;) {
    samPrzymiotnik = IlePrzymiotnikow > 0 && k.Losuj(15) && !(opcje & BezPrzymiotnika);
    if (samPrzymiotnik) {
      const uint32_t u = k.LosowaPonizej(5);
      i = u < 2 ? kOn : u == 2 ? kOna : kOni;
    } else {
      i = RzeczownikPodmiotu(k, opcje);
    }
    if ((opcje & TylkoSlownikowe) && i < WbudowaneRzeczowniki &&
        IleRzeczownikow > WbudowaneRzeczowniki)
      continue;
    if ((opcje & TylkoZapisane) && Rzeczowniki[i].Slowo.empty()) continue;
    break;
  }

  if (!samPrzymiotnik) {
    s += k.Odmiany.Rzeczownik(i, Mianownik, TPozycja::BezPrzyimka).view();
    return i;
  }
  const TRzeczownik& rz = Rzeczowniki[i];
  // Standing alone, the adjective means a person.
  const uint16_t a =
      SlownikZKlasami ? PrzymiotnikDo(k, KlasyZaimkow, true, true) : PrzymiotnikOrzekajacy(k);
  s += k.Odmiany.Przymiotnik(a, rz.Osoba, Mianownik, rz.Rodzaj, 1).view();
  if (a == kPelny) {
    s += ' ';
    DopiszDopelniaczPelnego(k, kZaden, s);
  }
  return i;
}

void PiszPrzydawke(TKompozytor& k, uint16_t rzeczownik, uint8_t przypadek, std::string& s,
                   bool zPorownaniem) {
  // Built-in nouns take no attributive adjective.
  if (rzeczownik < WbudowaneRzeczowniki && przypadek <= kOrzecznik) return;
  const bool orzekajacy = przypadek > kOrzecznik;
  if (orzekajacy) przypadek = static_cast<uint8_t>(przypadek - kOrzecznik);
  if (!orzekajacy && k.Losuj(4)) return;

  const uint16_t a = SlownikZKlasami
                         ? PrzymiotnikDo(k, KlasyRzeczownika(rzeczownik), orzekajacy, false)
                     : orzekajacy ? PrzymiotnikOrzekajacy(k)
                                  : LosowyPrzymiotnik(k);
  const TRzeczownik& rz = Rzeczowniki[rzeczownik];
  uint8_t osoba = rz.Osoba;
  uint8_t rodzaj = rz.Rodzaj;
  if (orzekajacy) {
    if (rodzaj == 0) rodzaj = k.Losuj(3) ? 3 : 1;
    if (osoba == 1 || osoba == 2) osoba = 3;
    if (osoba == 4 || osoba == 5) osoba = 6;
  }
  const CStr& forma = k.Odmiany.Przymiotnik(a, osoba, przypadek, rodzaj, rz.Zywotnosc);
  if (!forma.empty()) {
    DopiszSlowo(s, forma);
  }
  if (a == kPelny) {
    DopiszDopelniaczPelnego(k, rzeczownik, s);
    s += ' ';
  }
  // With classes a possessive (nasza) compares nothing.
  if (k.Losuj(8) && (!SlownikZKlasami || (zPorownaniem && Przymiotniki[a].Odmiana != kZaimkowa))) {
    s += k.Losuj(3) ? "niczym " : "jak ";
    PiszPorownanie(k, KlasyPorownania(Przymiotniki[a].Klasy, KlasyRzeczownika(rzeczownik)), s);
    s += ' ';
  }
}

int32_t PiszPorownanie(TKompozytor& k, TKlasy klasy, std::string& s) {
  if (!SlownikZKlasami) return PiszPodmiot(k, s, TylkoZapisane);
  const auto& pasujace = k.Klasy.Pasujace(TKlasyWpisow::TMagazyn::Rzeczownik, klasy);
  const uint16_t i = DobierzZ(k, pasujace, IleRzeczownikow, [&](uint16_t n, bool) {
    if (Rzeczowniki[n].Slowo.empty()) return TOcena::Wykluczony;
    if (!k.Klasy.Pasuje(TKlasyWpisow::TMagazyn::Rzeczownik, n, klasy)) return TOcena::Dopuszczony;
    if (k.Slowa.Uzyte(TRodzajSlowa::Rzeczownik, n)) return TOcena::Powtorzony;
    return TOcena::Pasujacy;
  });
  k.Slowa.Dodaj(TRodzajSlowa::Rzeczownik, i);
  CStr forma;
  k.Odmiany.FormaRzeczownika(i, Mianownik, TPozycja::BezPrzyimka, forma);
  s += forma.view();
  return i;
}

int32_t PiszDopelnienie(TKompozytor& k, uint16_t unikaj, uint16_t czasownik, bool zaprzeczone,
                        std::string& s) {
  const TCzasownik& cz = Czasowniki[czasownik];
  uint8_t przypadek = cz.Rekcja;
  if (zaprzeczone && przypadek == Biernik && cz.PrzyimekZaimek == 0) przypadek = Dopelniacz;
  const TPozycja pozycja = MaPrzyimek(cz) ? TPozycja::PoPrzyimku : TPozycja::BezPrzyimka;
  return PiszFrazeRzeczownikowa(k, unikaj, przypadek, &cz, pozycja, cz.Dopelnienie, s);
}

int32_t PiszDopelnienieWPrzypadku(TKompozytor& k, uint16_t unikaj, uint8_t przypadek,
                                  std::string& s) {
  return PiszFrazeRzeczownikowa(k, unikaj, przypadek, nullptr, TPozycja::BezPrzyimka, {}, s);
}

void PiszOrzeczenie(TKompozytor& k, uint16_t podmiot, std::string& linia, std::string& dopelnienie,
                    bool* nieNaPoczatek) {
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
  if (SlownikZKlasami) {
    CStr forma;
    v = CzasownikDla(k, podmiot, rz.Osoba, forma);
    linia += forma.view();
  } else {
    const CStr* forma;
    do {
      v = LosowyCzasownik(k);
      forma = &k.Odmiany.Czasownik(v, rz.Osoba);
    } while (forma->empty());
    linia += forma->view();
  }

  const int32_t o = PiszDopelnienie(k, podmiot, v, zaprzeczone, dopelnienie);
  if (o == kNikt && !zaprzeczone) linia.insert(orzeczenie, "nie ");
  if (nieNaPoczatek != nullptr)
    *nieNaPoczatek = DopelnienieNiePierwsze(k, v, zaprzeczone, o, dopelnienie);

  const std::string_view pred = Od(linia, orzeczenie);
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
    // A phrase after a predicate that is whole may begin the next line.
    if (SlownikZKlasami && dopelnienie.empty() && okolicznik.przyslowek < 0)
      linia.back() = kMiejscePodzialu;
    linia.append(linia, poczatek, orzeczenie - poczatek);
    linia.erase(poczatek, orzeczenie - poczatek);
  }
}
