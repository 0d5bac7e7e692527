// SPDX-License-Identifier: GPL-3.0-or-later
// The forms that the program can write of one noun, verb or adjective entry,
// each with the place it fills (a case, a person, an agreement) both as the
// checker names it and as PoliMorf tags it, and the kinds' descriptions that
// the checker prints. Pure; never allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "checker/morfologia.h"
#include "grammar/cstr.h"
#include "grammar/slownik.h"

// The kinds of entry whose forms are built.
enum class TOdmienny : uint8_t { Rzeczownik, Czasownik, Przymiotnik };

// One form and the place that gives it (an index into the kind's places).
struct TFormaWpisu {
  CStr Tekst;  // empty when the program has no form for the place
  uint8_t Miejsce = 0;
};

// The forms of an entry in the order of their places: every place, or with
// `rozne`, each text only at its first place.
struct TFormyWpisu {
  // Adjectives: 2 numbers x 3 genders x 6 cases x 2 animacies.
  static constexpr std::size_t Pojemnosc = 72;
  std::array<TFormaWpisu, Pojemnosc> Formy;
  std::array<TMiejsceFormy, Pojemnosc> WPoliMorfie;  // PoliMorf's description of each
  std::size_t Ile = 0;
  std::span<const TFormaWpisu> Wszystkie() const { return std::span(Formy).first(Ile); }
};

// The forms of an entry with its declension value (Deklinacja, Koniugacja or
// Odmiana) replaced by `wartosc`: nouns the six cases, verbs the six persons
// with their pronoun, adjectives every number, gender, case and animacy that
// agreement asks for (an animacy only where it changes the form: the
// masculine accusative singular).
void FormyRzeczownika(TRzeczownik rzeczownik, uint8_t wartosc, bool rozne, TFormyWpisu& formy);
void FormyCzasownika(TCzasownik czasownik, uint8_t wartosc, bool rozne, TFormyWpisu& formy);
void FormyPrzymiotnika(TPrzymiotnik przymiotnik, uint8_t wartosc, bool rozne, TFormyWpisu& formy);

// Any of the three, for an entry kind `TWpis`.
template <typename TWpis>
using TBudowaForm = void (*)(TWpis wpis, uint8_t wartosc, bool rozne, TFormyWpisu& formy);

// The forms as PoliMorf judges them: each with its place, a verb's form
// without the pronoun after it. At most kNajwiecejMiejsc.
std::size_t FormyDoOceny(const TFormyWpisu& formy,
                         std::array<TFormaWMiejscu, kNajwiecejMiejsc>& wynik);

// Whether declension value `wartosc` may be suggested for the entry: a noun
// gets only the patterns of its own number (Osoba 1-3 singular, 4-6 plural);
// every value suits verbs and adjectives.
bool DlaWpisu(const TRzeczownik& rzeczownik, uint8_t wartosc);
inline bool DlaWpisu(const TCzasownik&, uint8_t) { return true; }
inline bool DlaWpisu(const TPrzymiotnik&, uint8_t) { return true; }

// PoliMorf's genders that a noun entry's Rodzaj allows in its number: in
// the singular 1 masculine, 2 neuter, 3 feminine; in the plural 1 masculine
// personal, 2 and 3 any other; 0 any.
std::uint16_t RodzajeWpisu(const TRzeczownik& rzeczownik);

// Those that it means, as the dictionaries use it: a masculine singular
// of Zywotnosc 0 animate, of 1 inanimate; in the plural 2 masculine or
// neuter, 3 feminine, a plural-only noun neither.
std::uint16_t RodzajeZamierzone(const TRzeczownik& rzeczownik);

// What the checker says of a kind (texts in Windows-1250).
struct TOpisOdmiennego {
  std::string_view Nazwa;             // "rzeczownik"
  std::string_view Cecha;             // "wzór": the declension value's name
  std::string_view Cechy;             // "wzory": its plural
  std::span<const uint8_t> Wartosci;  // the values that inflect, in order
  uint8_t Nieodmienna;                // a value that leaves the word as it is, 0 for none
  TRozroznienie Rozroznienie;         // what parts its lemmas' readings: gender, degree or none
};

const TOpisOdmiennego& Opis(TOdmienny rodzaj);

// The place among an entry's listed forms (grammar/wypisane.h) that gives
// the form at place `miejsce` of a kind; BrakMiejsca for none.
uint8_t MiejsceWypisanej(TOdmienny rodzaj, uint8_t miejsce);

// Appends the name of place `miejsce` of a kind to `tekst` (Windows-1250):
// "miejscownik", "ty", "dopełniacz lp. ż.", "biernik lp. m. żyw.".
void DopiszMiejsce(TOdmienny rodzaj, uint8_t miejsce, std::string& tekst);
