// SPDX-License-Identifier: GPL-3.0-or-later
// Listed forms: the entries of the section [Odmiany] keep their forms in
// FormyWypisane, and the inflection functions take them from there. This
// unit owns where each form stands in a TFormyWypisane. Reads the store only.
#pragma once

#include <cstdint>

#include "grammar/slownik.h"

// How many forms each kind lists: a noun its cases 1-6, a verb its persons
// 1-6 (without the pronoun after it), an adjective its eleven distinct forms.
inline constexpr uint8_t WypisaneRzeczownika = 6;
inline constexpr uint8_t WypisaneCzasownika = 6;
inline constexpr uint8_t WypisanePrzymiotnika = 11;
static_assert(WypisanePrzymiotnika <= TFormyWypisane::Pojemnosc);

// The listed forms that an entry's Wypisane points to; nullptr for 0 and for
// a place the store does not hold.
const TFormyWypisane* FormyWpisu(uint16_t Wypisane);

// The place among an adjective's listed forms of the form that agrees with a
// noun (`Liczba` 3 singular or 6 plural, case 1-6, gender 1-3, `Zywotnosc` 1
// inanimate, else animate); BrakMiejsca when the arguments have no form. The places, in the
// order a line lists them:
//   0 jasny   m. lp. mianownik; biernik nieżywotny
//   1 jasnego m. i n. lp. dopełniacz; m. biernik żywotny
//   2 jasnemu m. i n. lp. celownik
//   3 jasnym  m. i n. lp. miejscownik i narzędnik; lm. celownik
//   4 jasne   n. lp. mianownik i biernik; lm. niemęskoosobowe mianownik i biernik
//   5 jasna   ż. lp. mianownik
//   6 jasnej  ż. lp. dopełniacz, celownik, miejscownik
//   7 jasną   ż. lp. biernik i narzędnik
//   8 jaśni   lm. męskoosobowe mianownik
//   9 jasnych lm. dopełniacz, miejscownik; męskoosobowe biernik
//  10 jasnymi lm. narzędnik
inline constexpr uint8_t BrakMiejsca = 255;
uint8_t MiejscePrzymiotnika(uint8_t Liczba, uint8_t Przypadek, uint8_t Rodzaj, uint8_t Zywotnosc);
