// SPDX-License-Identifier: GPL-3.0-or-later
// Noun declension: personal and indefinite pronouns from tables, an entry
// that lists its forms from them (grammar/wypisane.h), every other noun by
// one of twenty patterns. Pure; never fails, never allocates.
#pragma once

#include <cstdint>
#include <span>

#include "grammar/cstr.h"
#include "grammar/slownik.h"

// Case numbers.
inline constexpr uint8_t Mianownik = 1;
inline constexpr uint8_t Dopelniacz = 2;
inline constexpr uint8_t Celownik = 3;
inline constexpr uint8_t Biernik = 4;
inline constexpr uint8_t Miejscownik = 5;
inline constexpr uint8_t Narzednik = 6;

// The form of `Rzeczownik` in case `Przypadek` (1-6), at most 32 bytes; case 1
// is the stored word whenever the entry has forms. An entry with listed forms
// gives them whatever its Deklinacja. `forma` is always written
// (it may be the entry's own word); it is empty when the entry has no form in
// that case (unknown pattern, case outside 1-6, pronoun row without forms).
void OdmienRzeczownik(const TRzeczownik& Rzeczownik, uint8_t Przypadek, CStr& forma);

// Where a noun form stands in a sentence.
enum class TPozycja : uint8_t { BezPrzyimka, PoPrzyimku };

// The form as it stands in a sentence: that of OdmienRzeczownik, except that
// the third-person pronouns (Deklinacja 1, Osoba 3 or 6) take in cases 2-4
// their bare forms (jego, jemu, ją, ich, je) without a preposition and their
// n-forms (niego, niemu, nią, nich, nie) after one.
void OdmienRzeczownikWZdaniu(const TRzeczownik& Rzeczownik, uint8_t Przypadek, TPozycja Pozycja,
                             CStr& forma);

// The Deklinacja values of the noun patterns, in the order of their table.
std::span<const uint8_t> WzoryRzeczownika();

// True for a pattern that declines a plural noun (its word a plural nominative).
bool WzorLiczbyMnogiej(uint8_t deklinacja);
