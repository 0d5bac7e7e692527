// SPDX-License-Identifier: GPL-3.0-or-later
// The lexicon: the noun, verb and adjective records, the six global word
// stores with their 16-bit counters, and the store of listed forms that
// entries of the section [Odmiany] point into. Built-in entries stand at the
// front of four stores for the whole run; dictionary entries follow in file
// order. Single-threaded: plain globals with no lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "grammar/cstr.h"
#include "grammar/klasy.h"

struct TRzeczownik {
  uint8_t Osoba = 0;       // person as a subject: 1-3 singular, 4-6 plural
  uint8_t Rodzaj = 0;      // gender: 0 none, 1 masculine, 2 neuter, 3 feminine
  uint8_t Zywotnosc = 0;   // 0 animate, 1 inanimate
  uint8_t Deklinacja = 0;  // 1 personal pronoun, 2 ktoś/nikt, else a noun pattern
  CStr Slowo;              // nominative (plural nominative for plural nouns)
  uint16_t Wypisane = 0;   // 0, or 1 + the place of its forms in FormyWypisane
  TKlasy Klasy{};          // what it is; empty when the dictionary does not say
};

struct TCzasownik {
  CStr Slowo;                  // first person singular as the dictionary gives it
  uint8_t Rekcja = 0;          // case of the object, 0 for none
  uint8_t PrzyimekZaimek = 0;  // units: preposition; tens: pronoun after the verb
  uint8_t Koniugacja = 0;      // conjugation class 1-8
  uint16_t Wypisane = 0;       // 0, or 1 + the place of its forms in FormyWypisane
  TKlasy Podmiot{};            // what may be its subject; empty: anything
  TKlasy Dopelnienie{};        // what may be its object; empty: anything
};

struct TPrzymiotnik {
  CStr Slowo;                // masculine nominative singular, or its stem
  uint8_t Odmiana = 0;       // declension type 1, 2, 11 or 12
  uint16_t Wypisane = 0;     // 0, or 1 + the place of its forms in FormyWypisane
  TKlasy Klasy{};            // the nouns it may describe; empty: any noun
  bool Samodzielny = false;  // may stand alone as the subject, for a person
};

// The forms an entry lists itself, in the order grammar/wypisane.h gives:
// a noun's six cases, a verb's six persons, an adjective's eleven distinct
// forms. Places its kind does not use stay empty.
struct TFormyWypisane {
  static constexpr std::size_t Pojemnosc = 11;
  CStr Formy[Pojemnosc];
};

// The stores. Each counter equals its store's length between calls, so a
// store holds at most PojemnoscMagazynu entries, built-in ones included.
extern std::vector<TRzeczownik> Rzeczowniki;
extern std::vector<TCzasownik> Czasowniki;
extern std::vector<TPrzymiotnik> Przymiotniki;
extern std::vector<CStr> Przyslowki;
extern std::vector<CStr> Retoryczne;
extern std::vector<CStr> Inne;
extern std::vector<TFormyWypisane> FormyWypisane;

extern uint16_t IleRzeczownikow;
extern uint16_t IleCzasownikow;
extern uint16_t IlePrzymiotnikow;
extern uint16_t IlePrzyslowkow;
extern uint16_t IleRetorycznych;
extern uint16_t IleInnych;
extern uint16_t IleFormWypisanych;

// Grows each time the store of listed forms is emptied (ZerujSlownik,
// ZwolnijSlownik). Between two changes of it the forms at each place of the
// store stay what they are, so a copy of a listed entry's forms is valid
// while this number and the entry stand.
extern uint32_t PokolenieFormWypisanych;

// True when some dictionary entry in the stores names its classes: the
// composer then draws by them. ZerujSlownik clears it; the section handlers
// set it.
extern bool SlownikZKlasami;

inline constexpr uint16_t PojemnoscMagazynu = 65535;

// The built-in nouns are persons, written or not.
inline constexpr TKlasy KlasyZaimkow{TKlasaZnaczenia::Osoba};

// Numbers of built-in entries at the front of each store.
inline constexpr uint16_t WbudowaneRzeczowniki = 11;
inline constexpr uint16_t WbudowaneCzasowniki = 2;
inline constexpr uint16_t WbudowanePrzymiotniki = 1;
inline constexpr uint16_t WbudowanePrzyslowki = 1;
inline constexpr uint16_t WbudowaneRetoryczne = 0;
inline constexpr uint16_t WbudowaneInne = 0;

// Places of the built-in entries in their stores. Code names a built-in entry
// only through these; slownik.cpp checks each against the row it names.
inline constexpr uint16_t kJa = 0;
inline constexpr uint16_t kMy = 1;
inline constexpr uint16_t kWy = 2;
inline constexpr uint16_t kKtos = 3;
inline constexpr uint16_t kNikt = 4;
inline constexpr uint16_t kOn = 5;
inline constexpr uint16_t kOna = 6;
inline constexpr uint16_t kNiepisaneMy = 7;  // "my" shown only by the verb
inline constexpr uint16_t kNiepisaneJa = 8;  // "ja" shown only by the verb
inline constexpr uint16_t kOni = 9;
inline constexpr uint16_t kNiepisaneTy = 10;  // "ty" shown only by the verb
inline constexpr uint16_t kRoboczy = 0;       // verb whose Rekcja carries a bare case
inline constexpr uint16_t kJestem = 1;
inline constexpr uint16_t kPelny = 0;  // adjective "pełn", followed by a genitive
inline constexpr uint16_t kNigdy = 0;  // adverb "nigdy"

// Cuts every store back to its built-in entries (growing an empty store with
// zeroed entries), clears SlownikZKlasami and empties the store of listed
// forms. Does not rewrite the built-in entries.
void ZerujSlownik();

// Writes the built-in entries into their places; expects ZerujSlownik first.
void WpiszWbudowane();

// Empties all six stores and that of listed forms and gives their memory
// back; counters stay.
void ZwolnijSlownik();
