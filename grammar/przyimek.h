// The preposition that a verb puts before its object phrase. Pure: reads only
// its arguments; never fails, never allocates.
#pragma once

#include <cstdint>
#include <string_view>

#include "grammar/cstr.h"
#include "grammar/slownik.h"

// "na ", "o ", "od ", "ode ", "z ", "ze " or empty, by the units digit of the
// verb's PrzyimekZaimek, the object noun's index and the phrase as written:
// "ode"/"ze" for kJa and kNiepisaneJa, and "ze" (for PrzyimekZaimek exactly 4) before
// "s", "z" or "ś" and a consonant or any character that is not a letter.
CStr DobierzPrzyimek(const TCzasownik& Czasownik, uint16_t Rzeczownik, std::string_view fraza);
