// SPDX-License-Identifier: GPL-3.0-or-later
// Adjective declension: types 1 (hard), 2 (soft and velar), 11 (possessive)
// and 12 (indeclinable), or the entry's listed forms (grammar/wypisane.h).
// Pure; never fails, never allocates.
#pragma once

#include <cstdint>
#include <span>

#include "grammar/cstr.h"
#include "grammar/slownik.h"

// The adjective types, in order: 1, 2, 11 and 12.
std::span<const uint8_t> TypyPrzymiotnika();

// The row of agreement for a number (`Liczba` 3 singular, 6 plural) and a
// gender (1-3): 0 to 2 the singular masculine, neuter and feminine, 3 the
// masculine personal plural, 4 every other plural; -1 for other arguments.
// The ending tables and the places of listed forms both go by it.
int WierszZgody(uint8_t Liczba, uint8_t Rodzaj);

// The stored word less a final "y" or "i".
void TematPrzymiotnika(const CStr& Slowo, CStr& temat);

// The form agreeing with a noun, at most 32 bytes: `Liczba` 3 singular or 6
// plural, case 1-6, gender 1-3, `Zywotnosc` 0 animate. Empty when the
// arguments have no form or the type is unknown; type 12 always gives the
// stored word. An entry with listed forms gives them whatever its type.
// `forma` is always written and may be the entry's own word.
void OdmienPrzymiotnik(const TPrzymiotnik& Przymiotnik, uint8_t Liczba, uint8_t Przypadek,
                       uint8_t Rodzaj, uint8_t Zywotnosc, CStr& forma);
