// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/wers.h"

#include <array>
#include <string_view>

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
// has fewer than two nouns (then the first draw stands).
void DopiszDopelniaczSlownikowyProczPodmiotu(TKompozytor& k, uint16_t podmiot, std::string& linia) {
  CStr klasowa;
  const CStr* forma = &klasowa;
  if (SlownikZKlasami) {
    // Of a kind that the subject takes in the genitive.
    RzeczownikDo(k, podmiot, KlasyDopelniacza(KlasyRzeczownika(podmiot)), Dopelniacz,
                 TPozycja::BezPrzyimka, klasowa, true);
  } else {
    uint16_t j;
    do {
      j = static_cast<uint16_t>(k.LosowaPonizej(IleRzeczownikow));
      forma = &k.Odmiany.Rzeczownik(j, Dopelniacz, TPozycja::BezPrzyimka);
    } while ((j < WbudowaneRzeczowniki || j == podmiot) &&
             IleRzeczownikow > WbudowaneRzeczowniki + 1);
  }
  if (!forma->empty()) {
    linia += forma->view();
    linia += ' ';
  }
}

void DopiszPodmiot(const std::string& podmiot, std::string& linia) {
  linia += podmiot;
  linia += ' ';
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
      }
      PiszOrzeczenie(k, i, L, S);
      L += S;
      break;
    case TWzor::B:
      // Nothing stands before the subject: it goes straight into the empty line.
      i = static_cast<uint16_t>(PiszPodmiot(k, L, 0));
      if (!L.empty()) L += ' ';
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
          if (SlownikZKlasami) L.back() = kSpacjaFrazy;  // the subject's genitive follows
          DopiszDopelniaczSlownikowyProczPodmiotu(k, i, L);
        }
      }
      PiszOrzeczenie(k, i, L, S);
      L += S;
      break;
    case TWzor::D:
      i = static_cast<uint16_t>(PiszPodmiot(k, S, 0));
      PiszOrzeczenie(k, i, T, L);
      L += T;
      if (!S.empty()) {
        PiszPrzydawke(k, i, Mianownik, L);
        DopiszPodmiot(S, L);
      }
      break;
    case TWzor::F:
      i = static_cast<uint16_t>(PiszPodmiot(k, S, 0));
      PiszOrzeczenie(k, i, T, L);
      if (!S.empty()) {
        PiszPrzydawke(k, i, Mianownik, L);
        DopiszPodmiot(S, L);
      }
      L += T;
      break;
    case TWzor::H: {
      // With classes the comparison always has its first side, and its
      // second shares a class with it.
      TKlasy pierwsza;
      if (k.Losuj(3) || SlownikZKlasami) {
        pierwsza = KlasyRzeczownika(static_cast<uint16_t>(PiszPodmiot(k, L, TylkoZapisane)));
        L += ' ';
      }
      L += k.Losuj(3) ? "niczym " : "jak ";
      i = static_cast<uint16_t>(PiszPorownanie(k, pierwsza, S));
      PiszPrzydawke(k, i, Mianownik, L);
      L += S;
      break;
    }
    case TWzor::I:
      L += "to ";
      PiszPodmiot(k, L, TylkoZapisane);
      break;
    case TWzor::J:
      L += "nie ma ";
      PiszDopelnienieWPrzypadku(k, kOna, Dopelniacz, L);  // never "ona" after "nie ma "
      break;
    case TWzor::E: {
      if (SlownikZKlasami) {
        CStr forma;
        CzasownikDla(k, kJa, 1, forma);
        L += forma.view();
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

// Puts `poczatek` and a space before the line; with classes the spaces in
// it and after it are within a phrase, since an opening leans on the line.
void WstawPoczatek(std::string_view poczatek, std::string& L) {
  L.insert(0, 1, ' ');
  L.insert(0, poczatek);
  if (SlownikZKlasami)
    for (std::size_t i = 0; i <= poczatek.size(); ++i)
      if (L[i] == ' ') L[i] = kSpacjaFrazy;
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
// such space where MoznaDzielicPrzy allows it, and none that k.Uklad, when it
// is as long as L, marks as within a phrase); the part after the space goes
// to Przeniesienie. A line with no such space stays whole.
void Podziel(TKompozytor& k, std::string& L, bool starannie) {
  if (!k.Losuj(SzansaPodzialu(L.size()))) return;
  const bool uklad = k.Uklad.size() == L.size();
  std::size_t p = L.size() / 2 - 2;  // the 0-based place of the middle
  while (p < L.size() && (L[p] != ' ' || (uklad && k.Uklad[p] == kSpacjaFrazy) ||
                          (starannie && !MoznaDzielicPrzy(L, p))))
    ++p;
  if (p + 1 >= L.size()) return;
  k.Przeniesienie.assign(L, p + 1);
  Kapitalizuj(k.Przeniesienie);
  L.resize(p);
}

// Writes each kSpacjaFrazy of `linia` as a space, keeping the line as built
// in k.Uklad when it has any and is long enough to be split.
void ZdejmijSpacjeFrazy(TKompozytor& k, std::string& linia) {
  std::size_t p = linia.find(kSpacjaFrazy);
  if (p == std::string::npos || linia.size() <= kNajdluzszyCaly) k.Uklad.clear();
  else k.Uklad = linia;
  for (; p != std::string::npos; p = linia.find(kSpacjaFrazy, p + 1)) linia[p] = ' ';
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

  if (!linia.empty() && (linia.back() == ' ' || linia.back() == kSpacjaFrazy)) linia.pop_back();
  DodajPoczatek(k, linia, SlownikZKlasami && wzor == TWzor::H);
  DodajZakonczenie(k, linia);
  // Spaces before the line, within a phrase too (an empty opening's), go.
  std::size_t odstepy = 0;
  while (odstepy < linia.size() && (linia[odstepy] == ' ' || linia[odstepy] == kSpacjaFrazy))
    ++odstepy;
  if (odstepy > 0) linia.erase(0, odstepy);
  Kapitalizuj(linia);
  if (SlownikZKlasami) ZdejmijSpacjeFrazy(k, linia);
  PodzielWers(k, flagi, linia);
}

void PodzielWers(TKompozytor& k, uint8_t flagi, std::string& linia) {
  if ((flagi & 1) && linia.size() > kNajdluzszyCaly)
    Podziel(k, linia, (flagi & DzielStarannie) || SlownikZKlasami);
}
