// SPDX-License-Identifier: GPL-3.0-or-later
// The forms that the program can write of one noun, verb or adjective entry,
// each with the place it fills (a case, a person, an agreement), and the
// kinds' descriptions that the checker prints. Pure; never allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "grammar/cstr.h"
#include "grammar/slownik.h"

// The kinds of entry whose forms are built.
enum class TOdmienny : uint8_t { Rzeczownik, Czasownik, Przymiotnik };

// One form and the first place that gives it (an index into the kind's places).
struct TFormaWpisu {
  CStr Tekst;  // empty when the program has no form for the place
  uint8_t Miejsce = 0;
};

// The distinct forms of an entry, in the order of their first places.
struct TFormy {
  static constexpr std::size_t Pojemnosc = 72;  // adjectives: 2 numbers x 3 genders x 6 cases x 2
  std::array<TFormaWpisu, Pojemnosc> Formy;
  std::size_t Ile = 0;
  std::span<const TFormaWpisu> Wszystkie() const { return std::span(Formy).first(Ile); }
};

// The forms of an entry with its declension value (Deklinacja, Koniugacja or
// Odmiana) replaced by `wartosc`: nouns the six cases, verbs the six persons
// with their pronoun, adjectives every number, gender, case and animacy that
// agreement asks for.
void FormyRzeczownika(TRzeczownik rzeczownik, uint8_t wartosc, TFormy& formy);
void FormyCzasownika(TCzasownik czasownik, uint8_t wartosc, TFormy& formy);
void FormyPrzymiotnika(TPrzymiotnik przymiotnik, uint8_t wartosc, TFormy& formy);

// Whether declension value `wartosc` may be suggested for the entry: a noun
// gets only the patterns of its own number (Osoba 1-3 singular, 4-6 plural);
// every value suits verbs and adjectives.
bool DlaWpisu(const TRzeczownik& rzeczownik, uint8_t wartosc);
inline bool DlaWpisu(const TCzasownik&, uint8_t) { return true; }
inline bool DlaWpisu(const TPrzymiotnik&, uint8_t) { return true; }

// What the checker says of a kind (texts in Windows-1250).
struct TOpisOdmiennego {
  std::string_view Nazwa;             // "rzeczownik"
  std::string_view Cecha;             // "wzór": the declension value's name
  std::string_view Cechy;             // "wzory": its plural
  std::span<const uint8_t> Wartosci;  // the values that inflect, in order
  uint8_t Nieodmienna;                // a value that leaves the word as it is, 0 for none
};

const TOpisOdmiennego& Opis(TOdmienny rodzaj);

// Appends the name of place `miejsce` of a kind to `tekst` (Windows-1250):
// "miejscownik", "ty", "dopełniacz lp. ż.", "biernik lp. m. żyw.".
void DopiszMiejsce(TOdmienny rodzaj, uint8_t miejsce, std::string& tekst);
