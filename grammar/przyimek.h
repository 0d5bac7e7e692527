// SPDX-License-Identifier: GPL-3.0-or-later
// The prepositions: the table of every one a line may hold, the one that a
// verb puts before its object, and the long forms of the adverbial ones.
// Pure: reads only its arguments; never fails, never allocates.
#pragma once

#include <cstdint>
#include <string_view>

#include "grammar/cstr.h"
#include "grammar/slownik.h"
#include "text/kodowanie.h"

// A preposition, and the longer form that it takes before some words ("ode"
// for "od"), empty when it has none.
struct TPrzyimek {
  std::string_view Slowo;
  std::string_view Dluzsze;
};

// Every preposition that a verse line may hold, one row each, in small
// letters. The composer writes the first eight: rows 0-3 before the object of
// a verb (units digit 1-4 of PrzyimekZaimek), rows 4-7 before an adverbial
// phrase; the others stand only in dictionary texts. Whatever tells a
// preposition from other words (the careful split of a line) reads this table,
// both forms of each row, so a preposition added here is known everywhere.
// clang-format off
inline constexpr TPrzyimek kPrzyimki[] = {
    {"na", ""},  {"o", ""},   {"od", "ode"},       {"z", "ze"},        // before a verb's object
    {"w", "we"}, {"po", ""},  {"przed", "przede"}, {"między"_cp, ""},  // before an adverbial
    {"do", ""},  {"dla", ""}, {"bez", ""},         {"nad", ""},   {"pod", ""},  {"za", ""},
    {"u", ""},   {"przy", ""}, {"przez", ""},      {"ku", ""},
};
// clang-format on

// True when `slowo` is one of kPrzyimki in either form, written as there.
constexpr bool JestPrzyimkiem(std::string_view slowo) {
  for (const TPrzyimek& p : kPrzyimki)
    if (slowo == p.Slowo || (!p.Dluzsze.empty() && slowo == p.Dluzsze)) return true;
  return false;
}

// True when the verb puts a preposition before its object (units digit of
// PrzyimekZaimek 1 to 4: "na", "o", "od", "z").
bool MaPrzyimek(const TCzasownik& Czasownik);

// "na ", "o ", "od ", "ode ", "z ", "ze " or empty, by the units digit of the
// verb's PrzyimekZaimek, the object noun's index and the phrase as written:
// "ode"/"ze" for kJa and kNiepisaneJa, and "ze" (whatever the pronoun after the verb) before
// "s", "z", "ś", "ź" or "ż" and a consonant or any character that is not a letter
// ("sz" counts as one consonant: ze szkłem, z szumem), and before "łz" (ze łzą).
CStr DobierzPrzyimek(const TCzasownik& Czasownik, uint16_t Rzeczownik, std::string_view fraza);

// The adverbial preposition `przyimek` (no space) as it stands before the
// phrase `fraza`: "we" for "w" before "mnie" and before "w" or "f" and a
// consonant (we wrzosie, we flocie), "przede" for "przed" before "mną". Any
// other preposition or phrase gives `przyimek` itself. The result views
// `przyimek` or static text.
std::string_view PrzyimekPrzedFraza(std::string_view przyimek, std::string_view fraza);
