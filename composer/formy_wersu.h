// SPDX-License-Identifier: GPL-3.0-or-later
// The measured forms that counted and rhymed lines are built from, one
// composer's part. Each index holds the forms of one slot of a sentence (the
// nominatives of nouns of one person and gender, the verbs of one person,
// government and preposition, the adjectives of one case and gender...),
// each form measured once as it is made (syllables, stresses, the ending and
// rhyme it gives a line it closes, read when first asked for), grouped by
// measure so that a builder draws among the forms that fit a place without
// testing each; the forms that may close a line are ordered by rhyme key for
// finding rhymes. Indexes are made on first use and kept
// while the lexicon stays as it was; a changed lexicon drops them all.
// Single-threaded; the lexicon is only read.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "grammar/cstr.h"
#include "prosody/klauzula.h"
#include "prosody/ocena_rymu.h"
#include "prosody/skansja.h"
#include "prosody/slowo.h"

// A form as a piece of a line: its text and measure.
struct TFormaWersu {
  static constexpr uint8_t kSlowa = 6;  // words whose measures a form keeps

  CStr Tekst;                                // Windows-1250, words separated by single spaces
  uint16_t Wpis = 0;                         // the entry of its store it was made from
  uint8_t Slow = 0;                          // its words; more than kSlowa: measure Tekst again
  TMiaraSlowa Slowa[kSlowa] = {};            // the measures of its words (MierzSlowo)
  uint8_t Sylaby = 0;                        // at most 32: a form is at most 32 bytes
  bool Jednosylabowy = false;                // its first word has one syllable or none
  TZakonczenie Koniec = TZakonczenie::Brak;  // the ending it gives a line it closes
  uint32_t Akcenty = 0;         // bit i: syllable i is stressed wherever the form stands
  uint32_t AkcentyNaKoncu = 0;  // the same when the form closes the line
  uint16_t Forma = 0;           // its grammatical form (TPostacSlowa), in the index's codes
};

// Measures `tekst` (at most 32 bytes) as a piece of a line.
TFormaWersu ZmierzForme(std::string_view tekst, uint16_t wpis);

// Adds the words of `f` to `wers` (DodajSlowo), as DodajTekst of its text does.
void DodajForme(TSkansja& wers, const TFormaWersu& f);

// What an index holds: the kind of word, then up to four numbers (0 for any).
// Rodzaj and Zywotnosc are given plus one, so that 0 stays "any".
enum class TRodzajFormy : uint8_t {
  Rzeczownik,   // dictionary nouns: case, Osoba, Rodzaj, Zywotnosc
  Czasownik,    // dictionary verbs: person, the subject's Rodzaj, Rekcja, preposition (1-4, 0 none)
  Przymiotnik,  // adjectives but "pełn": the noun's Osoba (3, 6), case, Rodzaj, Zywotnosc
  Przyslowek,   // adverbs but "nigdy"
  Otwarcie,     // the other words (Inne) that may open a line
  Stale,        // fixed words: A picks the row of the table in formy_wersu.cpp
};
struct TKluczIndeksu {
  TRodzajFormy Rodzaj = TRodzajFormy::Rzeczownik;
  uint8_t A = 0, B = 0, C = 0, D = 0;
  bool operator==(const TKluczIndeksu&) const = default;
};

// Where a line is measured for the reach of its pieces: the metre's stress
// positions, the caesura's place (0 none) and the line's syllables.
struct TMiejscaWersu {
  uint64_t Metrum = ~uint64_t{0};
  uint8_t Srednowka = 0;
  bool operator==(const TMiejscaWersu&) const = default;
};

// One index. Forms are ordered by measure; a bucket is a run of forms of one
// measure, so that every form of it fits the same places.
class TIndeksForm {
 public:
  struct TKubel {
    uint32_t Od = 0, Ile = 0;           // the run of Formy
    const TFormaWersu* Wzor = nullptr;  // its first form, whose measure they all share
  };

  TIndeksForm(TKluczIndeksu klucz, std::vector<TFormaWersu> formy);

  const TKluczIndeksu& Klucz() const { return klucz_; }
  std::span<const TFormaWersu> Formy() const { return formy_; }
  std::span<const TKubel> Kubly() const { return kubly_; }
  // The part of speech and form of `f`, one of Formy, for the rhyme rules.
  TPostacSlowa Postac(const TFormaWersu& f) const {
    return {static_cast<uint8_t>(static_cast<uint8_t>(klucz_.Rodzaj) + 1), f.Forma};
  }
  bool Puste() const { return formy_.empty(); }

  // The rhyme that form `pozycja` of Formy gives a line it closes
  // (KlauzulaWersu of its text); read for every form of the index on the
  // first call. Valid while the index lives.
  const TKlauzula& Klauzula(uint32_t pozycja) const;

  // For each start syllable s (0-63), the end syllables a form of this index
  // may reach from s inside a line of `miejsca` (not closing it), as a mask;
  // with `wielosylabowe`, forms whose first word is a monosyllable are left
  // out. Made once for each `miejsca`; valid while the index lives.
  const std::array<uint64_t, 64>& Zasieg(const TMiejscaWersu& miejsca, bool wielosylabowe) const;

 private:
  TKluczIndeksu klucz_;
  std::vector<TFormaWersu> formy_;
  std::vector<TKubel> kubly_;
  mutable std::vector<TKlauzula> klauzule_;
  struct TZasieg {
    TMiejscaWersu Miejsca;
    bool Wielosylabowe;
    std::array<uint64_t, 64> Maski;
  };
  mutable std::vector<TZasieg> zasiegi_;
};

// True when a form of measure `f` may stand from syllable `od` to od +
// f.Sylaby inside a line of `miejsca` (`konczy` false) or close it (true):
// its stresses on the metre's positions, never across the caesura, the
// stress before the caesura when it ends there.
bool PasujeWMiejscu(const TFormaWersu& f, uint32_t od, const TMiejscaWersu& miejsca, bool konczy);

// A form that may close a line, by its rhyme key: where it is.
struct TRymowaForma {
  uint64_t Klucz = 0;
  const TIndeksForm* Indeks = nullptr;
  uint32_t Pozycja = 0;  // in Indeks->Formy()

  const TFormaWersu& Forma() const { return Indeks->Formy()[Pozycja]; }
  const TKlauzula& Klauzula() const { return Indeks->Klauzula(Pozycja); }
};

// Every index of one composer.
class TFormyWersu {
 public:
  // The index of `klucz`, made now if need be (empty when no form has it).
  // Valid until the lexicon changes (Odswiez).
  const TIndeksForm& Indeks(const TKluczIndeksu& klucz);

  // Drops every index when the lexicon is not the one they were made from.
  void Odswiez();

  // Every form that may close a line (nouns in each case, verbs in each
  // person, government and preposition, adverbs) with the rhyme key
  // `klucz`; made on first use.
  std::span<const TRymowaForma> Rymy(uint64_t klucz);

  // The dictionary verbs (their places in the store) of each Rekcja (0-6).
  std::span<const uint16_t> CzasownikiORekcji(uint8_t rekcja);

 private:
  struct TOdcisk {
    const void* Rzeczowniki = nullptr;
    const void* Czasowniki = nullptr;
    const void* Przymiotniki = nullptr;
    uint16_t Ile[6] = {};
    bool operator==(const TOdcisk&) const = default;
  };
  static TOdcisk Odcisk();

  TOdcisk odcisk_;
  std::vector<std::unique_ptr<TIndeksForm>> indeksy_;
  // The latest indexes asked for, by a hash of their key, in front of the
  // search through all of them.
  struct TOstatni {
    uint64_t Klucz = 0;
    const TIndeksForm* Indeks = nullptr;
  };
  std::array<TOstatni, 256> ostatnie_{};
  std::vector<TRymowaForma> rymy_;  // ordered by rhyme key
  // The latest rhyme keys asked for, by a hash of the key, with their forms.
  struct TOstatnieRymy {
    uint64_t Klucz = 0;
    std::span<const TRymowaForma> Formy;
  };
  std::array<TOstatnieRymy, 256> ostatnieRymy_{};
  bool rymyGotowe_ = false;
  std::array<std::vector<uint16_t>, 7> rekcje_;
  bool rekcjeGotowe_ = false;
};

// The fixed words of TRodzajFormy::Stale, by A.
inline constexpr uint8_t kStaleNieMa = 0;  // "nie ma"
inline constexpr uint8_t kStaleTo = 1;     // "to"
inline constexpr uint8_t kStaleJak = 2;    // "jak", "niczym"
inline constexpr uint8_t kStalePrzyimek =
    3;  // 3 + k: the preposition of an object, k 1-4, both forms
