// The prepositions before noun phrases: the one that a verb puts before its
// object, and the long forms of the adverbial ones. Pure: reads only its
// arguments; never fails, never allocates.
#pragma once

#include <cstdint>
#include <string_view>

#include "grammar/cstr.h"
#include "grammar/slownik.h"

// True when the verb puts a preposition before its object (units digit of
// PrzyimekZaimek 1 to 4: "na", "o", "od", "z").
bool MaPrzyimek(const TCzasownik& Czasownik);

// "na ", "o ", "od ", "ode ", "z ", "ze " or empty, by the units digit of the
// verb's PrzyimekZaimek, the object noun's index and the phrase as written:
// "ode"/"ze" for kJa and kNiepisaneJa, and "ze" (for PrzyimekZaimek exactly 4) before
// "s", "z", "ś", "ź" or "ż" and a consonant or any character that is not a letter.
CStr DobierzPrzyimek(const TCzasownik& Czasownik, uint16_t Rzeczownik, std::string_view fraza);

// The adverbial preposition `przyimek` (no space) as it stands before the
// phrase `fraza`: "we" for "w" before "mnie" and before "w" or "f" and a
// consonant (we wrzosie, we flocie), "przede" for "przed" before "mną". Any
// other preposition or phrase gives `przyimek` itself. The result views
// `przyimek` or static text.
std::string_view PrzyimekPrzedFraza(std::string_view przyimek, std::string_view fraza);
