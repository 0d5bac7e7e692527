// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/wers.h"

#include <array>
#include <string_view>
#include <utility>

#include "composer/dobor.h"
#include "composer/frazy.h"
#include "composer/podzial.h"
#include "grammar/czasownik.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "text/narzedzia.h"

namespace {

// Patterns by the upper end of their range of r (1-100), in the order that
// the ranges take.
enum class TWzor : uint8_t { A, B, C, D, F, G, H, I, J, E };
struct TZakres {
  uint8_t DoR;  // last r of the range
  TWzor Wzor;
};
constexpr TZakres kWzory[] = {
    {19, TWzor::A}, {49, TWzor::B}, {63, TWzor::C}, {72, TWzor::D}, {82, TWzor::F},
    {90, TWzor::G}, {94, TWzor::H}, {96, TWzor::I}, {98, TWzor::J}, {100, TWzor::E},
};

// The odds 1/n of splitting a line longer than 35 characters, by the upper
// end of its length; from 80 characters on the split is certain.
struct TPodzial {
  std::size_t DoDlugosci;  // last length of the range
  uint8_t N;
};
constexpr TPodzial kPodzialy[] = {{39, 4}, {59, 3}, {79, 2}};
constexpr std::size_t kNajdluzszyCaly = 35;

// The pattern of every r from 0 to 100, made from the ranges above.
constexpr std::array<TWzor, 101> kWzorDla = [] {
  std::array<TWzor, 101> t{};
  std::size_t z = 0;
  for (uint32_t r = 0; r <= 100; ++r) {
    while (r > kWzory[z].DoR) ++z;
    t[r] = kWzory[z].Wzor;
  }
  return t;
}();

TWzor WzorDla(uint32_t r) { return kWzorDla[r]; }

std::size_t Odleglosc(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

uint8_t SzansaPodzialu(std::size_t dlugosc) {
  for (const TPodzial& p : kPodzialy)
    if (dlugosc <= p.DoDlugosci) return p.N;
  return 1;
}

bool MaDopelniacz(uint16_t podmiot) {
  const uint8_t osoba = Rzeczowniki[podmiot].Osoba;
  return osoba == 3 || osoba == 6;
}

// A dictionary noun in the genitive after the subject, unless the dictionary
// has fewer than two nouns (then the first draw stands); with classes, one
// of `klasy`, those that the subject takes in the genitive.
void DopiszDopelniaczSlownikowyProczPodmiotu(TKompozytor& k, uint16_t podmiot, TKlasy klasy,
                                             std::string& linia) {
  CStr klasowa;
  const CStr* forma = &klasowa;
  if (SlownikZKlasami) {
    RzeczownikDo(k, podmiot, klasy, Dopelniacz, TPozycja::BezPrzyimka, klasowa, true);
  } else {
    uint16_t j;
    do {
      j = static_cast<uint16_t>(k.LosowaPonizej(IleRzeczownikow));
      forma = &k.Odmiany.Rzeczownik(j, Dopelniacz, TPozycja::BezPrzyimka);
    } while ((j < WbudowaneRzeczowniki || j == podmiot) &&
             IleRzeczownikow > WbudowaneRzeczowniki + 1);
  }
  if (!forma->empty()) {
    DopiszSlowo(linia, *forma);
  }
}

// Writes each place of a split in `fraza` as a plain space; without classes
// there are none.
void BezPodzialu(std::string& fraza) {
  if (!SlownikZKlasami) return;
  for (char& c : fraza)
    if (c == kMiejscePodzialu) c = ' ';
}

void DopiszPodmiot(const std::string& podmiot, std::string& linia) {
  linia += podmiot;
  linia += ' ';
}

// With classes: the space that ends `linia` is a place where the line may be
// split, both halves being whole phrases.
void ZaznaczPodzial(std::string& linia) {
  if (SlownikZKlasami && !linia.empty() && linia.back() == ' ') linia.back() = kMiejscePodzialu;
}

// Writes the sentence of pattern `wzor` into the line L, which is empty.
void Zbuduj(TKompozytor& k, TWzor wzor, std::string& L) {
  std::string& S = k.Podmiot;
  std::string& T = k.Druga;
  uint16_t i;
  switch (wzor) {
    case TWzor::A:
      i = static_cast<uint16_t>(PiszPodmiot(k, S, 0));
      if (!S.empty()) {
        PiszPrzydawke(k, i, Mianownik, L);
        DopiszPodmiot(S, L);
        ZaznaczPodzial(L);
      }
      PiszOrzeczenie(k, i, L, S);
      L += S;
      break;
    case TWzor::B:
      // Nothing stands before the subject: it goes straight into the empty line.
      i = static_cast<uint16_t>(PiszPodmiot(k, L, 0));
      if (!L.empty()) {
        L += ' ';
        ZaznaczPodzial(L);
      }
      PiszOrzeczenie(k, i, L, S);
      L += S;
      break;
    case TWzor::C:
    case TWzor::G:
      i = static_cast<uint16_t>(PiszPodmiot(k, S, TylkoSlownikowe));
      if (!S.empty()) {
        if (wzor == TWzor::G) PiszPrzydawke(k, i, Mianownik, L);
        DopiszPodmiot(S, L);
        if (MaDopelniacz(i)) {
          // With classes only a subject that some genitive fits takes one.
          const TKlasy klasy = SlownikZKlasami ? KlasyDopelniacza(KlasyRzeczownika(i)) : KazdaKlasa;
          if (!klasy.Puste()) DopiszDopelniaczSlownikowyProczPodmiotu(k, i, klasy, L);
        }
        ZaznaczPodzial(L);
      }
      PiszOrzeczenie(k, i, L, S);
      L += S;
      break;
    case TWzor::D:
    case TWzor::F: {
      // The object first; with classes, when it could not stand first (it
      // would read as the subject), the subject, the predicate and the
      // object, in the order a reader takes for granted.
      bool dopelnienieNaKoniec = false;
      i = static_cast<uint16_t>(PiszPodmiot(k, S, 0));
      PiszOrzeczenie(k, i, T, L, SlownikZKlasami ? &dopelnienieNaKoniec : nullptr);
      if (dopelnienieNaKoniec) {
        std::swap(L, k.Dopelnienie);
        L.clear();
      }
      if (wzor == TWzor::D && !dopelnienieNaKoniec) {
        BezPodzialu(T);  // the subject that follows ends the sentence
        L += T;
      }
      if (!S.empty()) {
        PiszPrzydawke(k, i, Mianownik, L);
        DopiszPodmiot(S, L);
      }
      if (wzor == TWzor::F || dopelnienieNaKoniec) L += T;
      if (dopelnienieNaKoniec) L += k.Dopelnienie;
      break;
    }
    case TWzor::H: {
      // With classes the comparison always has its first side, a noun; its
      // second shares a class with it and compares nothing more, and the
      // first side's predicate follows.
      TKlasy pierwsza;
      uint16_t pierwszy = kOn;
      if (k.Losuj(3) || SlownikZKlasami) {
        pierwszy = static_cast<uint16_t>(
            PiszPodmiot(k, L, SlownikZKlasami ? TylkoZapisane | BezPrzymiotnika : TylkoZapisane));
        pierwsza = KlasyRzeczownika(pierwszy);
        L += ' ';
      }
      L += k.Losuj(3) ? "niczym " : "jak ";
      i = static_cast<uint16_t>(PiszPorownanie(k, pierwsza, S));
      PiszPrzydawke(k, i, Mianownik, L, false);
      L += S;
      if (SlownikZKlasami) {
        L += ' ';
        PiszOrzeczenie(k, pierwszy, L, T);
        L += T;
      }
      break;
    }
    case TWzor::I:
      L += "to ";
      // With classes what is named is a noun.
      PiszPodmiot(k, L, SlownikZKlasami ? TylkoZapisane | BezPrzymiotnika : TylkoZapisane);
      break;
    case TWzor::J:
      L += "nie ma ";
      PiszDopelnienieWPrzypadku(k, kOna, Dopelniacz, L);  // never "ona" after "nie ma "
      break;
    case TWzor::E: {
      if (SlownikZKlasami) {
        // With classes the verb has its object; "nikt" there brings "nie".
        CStr forma;
        const uint16_t v = CzasownikDla(k, kJa, 1, forma);
        DopiszSlowo(L, forma);
        if (PiszDopelnienie(k, kJa, v, false, L) == kNikt) L.insert(0, "nie ");
      } else {
        const CStr* forma;
        do forma = &k.Odmiany.Czasownik(static_cast<uint16_t>(k.LosowaPonizej(IleCzasownikow)), 1);
        while (forma->empty());
        L += forma->view();
      }
      break;
    }
  }
}

// Puts `poczatek` and a space before the line.
void WstawPoczatek(std::string_view poczatek, std::string& L) {
  L.insert(0, 1, ' ');
  L.insert(0, poczatek);
}

// Puts an opening before the line: a rhetorical question (k 15) or another
// word (k 14). The phrase is drawn even from an empty store, and even when
// `bezPoczatku` (a comparison with no verb, which takes no opening).
void DodajPoczatek(TKompozytor& k, std::string& L, bool bezPoczatku) {
  const uint32_t r = k.LosowaPonizej(15) + 1;
  if (r == 15) {
    const uint32_t c = k.LosowaPonizej(IleRetorycznych);
    if (IleRetorycznych > 0 && !bezPoczatku) {
      WstawPoczatek(Retoryczne[c], L);
      L += '?';
    }
  } else if (r == 14) {
    const uint32_t c = k.LosowaPonizej(IleInnych);
    if (IleInnych > 0 && !bezPoczatku) WstawPoczatek(Inne[c], L);
  }
}

void DodajZakonczenie(TKompozytor& k, std::string& L) {
  if (!L.empty() && L.back() == '?') return;
  const uint32_t m = k.LosowaPonizej(20) + 1;
  if (m == 1) L += '!';
  else if (m == 2) L += "...";
}

void Kapitalizuj(std::string& s) {
  if (!s.empty()) s[0] = static_cast<char>(Wielka(static_cast<uint8_t>(s[0])));
}

// Splits L at the first space from its middle on (with `starannie`, the first
// such space where MoznaDzielicPrzy allows it); the part after the space goes
// to Przeniesienie. A line with no such space stays whole.
void Podziel(TKompozytor& k, std::string& L, bool starannie) {
  if (!k.Losuj(SzansaPodzialu(L.size()))) return;
  std::size_t p = L.size() / 2 - 2;  // the 0-based place of the middle
  while (p < L.size() && (L[p] != ' ' || (starannie && !MoznaDzielicPrzy(L, p)))) ++p;
  if (p + 1 >= L.size()) return;
  k.Przeniesienie.assign(L, p + 1);
  Kapitalizuj(k.Przeniesienie);
  L.resize(p);
}

// With classes: splits L, by the same draw, at the place nearest its middle
// that k.Uklad (when it is as long as L) marks with kMiejscePodzialu, past
// its first word and before its last; a line with no such place stays
// whole.
void PodzielMiedzyFrazami(TKompozytor& k, std::string& L) {
  if (!k.Losuj(SzansaPodzialu(L.size())) || k.Uklad.size() != L.size()) return;
  const std::size_t srodek = L.size() / 2;
  std::size_t p = std::string::npos;
  // Neither half is one word alone (a lone subject, a lone verb).
  const std::size_t od = L.find(' '), przed = L.rfind(' ');
  if (od == std::string::npos) return;
  for (std::size_t i = k.Uklad.find(kMiejscePodzialu, od + 1); i < przed;
       i = k.Uklad.find(kMiejscePodzialu, i + 1))
    if (p == std::string::npos || Odleglosc(i, srodek) < Odleglosc(p, srodek)) p = i;
  if (p == std::string::npos || p + 1 >= L.size() || L[p] != ' ') return;
  k.Przeniesienie.assign(L, p + 1);
  Kapitalizuj(k.Przeniesienie);
  L.resize(p);
}

// Writes each kMiejscePodzialu of `linia` as a space, keeping the line as
// built in k.Uklad when it has one, may be split (bit 0 of `flagi`) and is
// long enough.
void ZdejmijMiejscaPodzialu(TKompozytor& k, uint8_t flagi, std::string& linia) {
  std::size_t p = linia.find(kMiejscePodzialu);
  if (p == std::string::npos || !(flagi & 1) || linia.size() <= kNajdluzszyCaly) k.Uklad.clear();
  else k.Uklad = linia;
  for (; p != std::string::npos; p = linia.find(kMiejscePodzialu, p + 1)) linia[p] = ' ';
}

}  // namespace

void PiszWers(TKompozytor& k, uint8_t flagi, std::string& linia) {
  if (!k.Przeniesienie.empty()) {
    linia.swap(k.Przeniesienie);
    k.Przeniesienie.clear();
    return;
  }
  linia.clear();
  k.Podmiot.clear();
  k.Druga.clear();
  if (SlownikZKlasami) k.Slowa.NowyWers();

  const TWzor wzor = WzorDla(k.LosowaPonizej(100) + 1);
  Zbuduj(k, wzor, linia);

  if (!linia.empty() && (linia.back() == ' ' || linia.back() == kMiejscePodzialu)) linia.pop_back();
  DodajPoczatek(k, linia, SlownikZKlasami && wzor == TWzor::H);
  DodajZakonczenie(k, linia);
  // Spaces before the line (an empty opening's, a place of a split) go.
  std::size_t odstepy = 0;
  while (odstepy < linia.size() && (linia[odstepy] == ' ' || linia[odstepy] == kMiejscePodzialu))
    ++odstepy;
  if (odstepy > 0) linia.erase(0, odstepy);
  Kapitalizuj(linia);
  if (SlownikZKlasami) ZdejmijMiejscaPodzialu(k, flagi, linia);
  PodzielWers(k, flagi, linia);
}

void PodzielWers(TKompozytor& k, uint8_t flagi, std::string& linia) {
  if (!(flagi & 1) || linia.size() <= kNajdluzszyCaly) return;
  if (SlownikZKlasami) PodzielMiedzyFrazami(k, linia);
  else Podziel(k, linia, flagi & DzielStarannie);
}
