// SPDX-License-Identifier: GPL-3.0-or-later
// Stem helpers: cutting words at their end and forming noun stems. Pure
// functions; each writes a fresh result (at most 32 bytes) into its out
// parameter and leaves the input unchanged, also when both are one object.
#pragma once

#include <cstdint>

#include "grammar/cstr.h"

// `Slowo` less its last n bytes; empty when it has n bytes or fewer.
void BezKonca(const CStr& Slowo, uint8_t n, CStr& wynik);

// The last n bytes of `Slowo`; all of it when shorter; empty when n is 0.
void Koncowka(const CStr& Slowo, uint8_t n, CStr& wynik);

// The stem to which the noun patterns attach their endings.
void TematRzeczownika(const CStr& Slowo, CStr& temat);

// The text with every "ó" replaced by "o".
void ZamienOKreskowane(const CStr& tekst, CStr& wynik);
