// SPDX-License-Identifier: GPL-3.0-or-later
// Verb conjugation: present tense in persons 1-6 by class 1-8, or from the
// entry's listed forms (grammar/wypisane.h), with the clitic pronoun of the
// tens digit. Pure; never fails, never allocates.
#pragma once

#include <cstdint>
#include <span>

#include "grammar/cstr.h"
#include "grammar/slownik.h"

// The conjugation classes, in order: 1 to 8.
std::span<const uint8_t> KlasyCzasownika();

// The stem of a stored verb: less a final "ię" or "ę", or the "m" of "am".
void TematCzasownika(const CStr& Slowo, CStr& temat);

// The form for person `Osoba` (1-6) followed by the entry's pronoun (" się",
// " sobie" or " mi" by the tens digit of PrzyimekZaimek), at most 32 bytes.
// Another person value gives the bare stem. An entry with listed forms
// gives them in persons 1-6, whatever its Koniugacja. Empty for an entry
// with an empty word, and when nothing is left: a word "ę" or "ię" with no
// ending and no pronoun. `forma` is always written and may be the entry's own word.
void OdmienCzasownik(const TCzasownik& Czasownik, uint8_t Osoba, CStr& forma);
