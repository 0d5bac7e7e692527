// SPDX-License-Identifier: GPL-3.0-or-later
// How a short word leans on its neighbours in verse. Enclitics (się and the
// short pronouns, the particle by) are unstressed and lean on the word before
// (śmieje się); the monosyllabic prepositions and "nie" lean on the word
// after (na stole) and take the stress before a monosyllable (nie ma, na
// wiek). Every other word stands alone. One table each; pure function.
#pragma once

#include <cstdint>
#include <string_view>

enum class TOparcie : uint8_t {
  Samodzielne,  // stands alone: a word of two or more syllables, or any other monosyllable
  Enklityka,    // leans on the word before
  Proklityka,   // leans on the word after
};

// How `slowo` (a run of letters, either case) leans.
TOparcie OparcieSlowa(std::string_view slowo);
