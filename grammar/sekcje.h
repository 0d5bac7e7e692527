// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary's six sections, and the section [Odmiany] of entries that
// list their own forms: their names, and the handlers that append one entry
// to the matching store of the lexicon. Only the loader calls the handlers;
// they touch nothing but their own store, that of listed forms, and their
// counters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The four numeric columns of an entry line as text, each at most
// DlugoscKolumny bytes (a longer column is cut there); views into the line,
// valid while it is.
using TKolumny = std::array<std::string_view, 4>;
inline constexpr std::size_t DlugoscKolumny = 10;

// What a handler did with an entry.
enum class TDodanie : uint8_t {
  Dodane,        // appended to the store
  ZlaLiczba,     // a used column is no whole number: skipped, store unchanged
  PelnyMagazyn,  // the store already holds PojemnoscMagazynu entries: skipped
  BrakFormy,     // a listed entry of no known kind or with a form missing: skipped
};

// A section handler: appends the entry (word and columns) to its store.
using TObslugaSekcji = TDodanie (*)(std::string_view slowo, const TKolumny& kolumny);

inline constexpr std::size_t IleSekcji = 6;

// The sections' numbers, in the order of NazwySekcji.
inline constexpr uint8_t SekcjaRetoryczne = 1;
inline constexpr uint8_t SekcjaPrzyslowki = 2;
inline constexpr uint8_t SekcjaInne = 3;
inline constexpr uint8_t SekcjaCzasowniki = 4;
inline constexpr uint8_t SekcjaRzeczowniki = 5;
inline constexpr uint8_t SekcjaPrzymiotniki = 6;

// Section k (1 to 6) is named NazwySekcji[k - 1] and filled by
// ObslugaSekcji[k - 1]: Retoryczne, Przysłówki, Inne, Czasowniki,
// Rzeczowniki, Przymiotniki. Names are Windows-1250, as written in headers.
extern const std::array<std::string_view, IleSekcji> NazwySekcji;
extern const std::array<TObslugaSekcji, IleSekcji> ObslugaSekcji;

// How many leading columns the handler of section k looks at
// (KolumnySekcji[k - 1]): 0 for the lists, 3 verbs, 4 nouns, 1 adjectives.
// The loader need not read the others; they may hold anything.
extern const std::array<uint8_t, IleSekcji> KolumnySekcji;

// The list handlers store the word cut to 32 bytes; they accept every entry,
// an empty word included, and never look at the columns.
TDodanie DodajRetoryczne(std::string_view slowo, const TKolumny& kolumny);
TDodanie DodajPrzyslowek(std::string_view slowo, const TKolumny& kolumny);
TDodanie DodajInne(std::string_view slowo, const TKolumny& kolumny);

// The record handlers store the word cut to 32 bytes with the attribute bytes
// of the columns they use: verbs columns 1-3 (Rekcja, PrzyimekZaimek,
// Koniugacja), nouns 1-4 (Osoba, Rodzaj, Zywotnosc, Deklinacja), adjectives
// column 1 (Odmiana). Each used column must be a whole number within the
// signed 32-bit range; its low 8 bits are stored (-1 gives 255, 300 gives 44).
TDodanie DodajCzasownik(std::string_view slowo, const TKolumny& kolumny);
TDodanie DodajRzeczownik(std::string_view slowo, const TKolumny& kolumny);
TDodanie DodajPrzymiotnik(std::string_view slowo, const TKolumny& kolumny);

// The section of entries that list their own forms: its number, past the
// six, and its name as written in headers.
inline constexpr uint8_t SekcjaOdmian = IleSekcji + 1;
extern const std::string_view NazwaSekcjiOdmian;

// The handler of a line of [Odmiany]: blanks, the kind, its numeric columns
// and its forms (grammar/wypisane.h gives their order), each a word as the
// other sections read it (a run of letters or a quoted text):
//   rzeczownik OSOBA RODZAJ ZYWOTNOSC  six cases
//   czasownik REKCJA PRZYIMEK-ZAIMEK   six persons
//   przymiotnik ODMIANA                eleven forms
// The kind is compared without regard to case; the columns mean what they
// mean in the kind's own section, and the text after the forms is ignored.
// The entry joins its kind's store, its word the first form, its Deklinacja
// or Koniugacja 0, and its forms join FormyWypisane; `sekcja` becomes the
// kind's section (4-6). Fails, with both stores unchanged: ZlaLiczba for a
// column that is no whole number, BrakFormy for an unknown kind or a form
// missing, PelnyMagazyn when either store is full.
TDodanie DodajOdmiane(std::string_view linia, uint8_t& sekcja);

// The low 8 bits of `tekst` read as a whole number: an optional "-" and at
// least one digit, nothing else, within the signed 32-bit range. Returns
// false, leaving `bajt` unchanged, for any other text.
bool KolumnaNaBajt(std::string_view tekst, uint8_t& bajt);
