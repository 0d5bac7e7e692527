// SPDX-License-Identifier: GPL-3.0-or-later
// Counted and rhymed verse lines, built toward what the line is asked to be
// rather than drawn and tested. A line is one sentence of the composer's
// patterns (subject, predicate and object in their orders, "nie ma", "to",
// "jak"), filled from its end to its start: each slot draws among the
// measured forms (formy_wersu.h) that end where the slot ends, keep their
// stresses on the metre, stay off the caesura, and leave a start that the
// slots before them can still reach from the line's first syllable. The
// grammar follows from the parameters drawn first (the subject's person and
// gender, the verb's government) and from the words to the right (an
// adjective agrees with the noun after it). Every draw is the composer's,
// one for each random number below n, so a seed fixes the line.
// Single-threaded; reads the lexicon.
#pragma once

#include <cstdint>
#include <string>

#include "composer/forma.h"
#include "composer/formy_wersu.h"
#include "composer/kompozytor.h"

// The form a line ends with: its index and its place there.
struct TKoniecWersu {
  const TIndeksForm* Indeks = nullptr;
  uint32_t Pozycja = 0;

  bool Jest() const { return Indeks != nullptr; }
  const TFormaWersu& Forma() const { return Indeks->Formy()[Pozycja]; }
  // The rhyme the form gives the line, which is the line's own when the
  // line meets its order's ending.
  const TKlauzula& Klauzula() const { return Indeks->Klauzula(Pozycja); }
};

// What one line is asked to be.
struct TZamowienieWersu {
  uint32_t Sylaby = 0;  // the line's syllables; 0 for any number
  TMiejscaWersu Miejsca;
  TWymogiWersu Wymogi;                            // checked on the finished line
  TZakonczenie Zakonczenie = TZakonczenie::Brak;  // the ending its last form gives
  TKoniecWersu Koniec;                            // when set, the line ends with this form
  // With classes: the first tries keep off the latest words (k.Slowa).
  bool BezPowtorzen = true;
};

// The order for a line of `sylaby` syllables (0 any) of `miara`, or of a
// stanza of `forma`.
TZamowienieWersu ZamowienieWersu(const TMiaraWersu& miara, uint32_t sylaby);
TZamowienieWersu ZamowienieWersu(const TForma& forma, uint32_t sylaby);

// True when `f` may end a line of `zamowienie`: its ending, and its stresses
// in the places it would take.
bool MozeKonczyc(const TFormaWersu& f, const TZamowienieWersu& zamowienie);

// With a dictionary that names classes: true when the word of form `koniec`
// is among the latest words (k.Slowa), which a rhyme partner should not be.
bool KoniecPowtorzony(const TKompozytor& k, const TKoniecWersu& koniec);

// Builds a line of `zamowienie` into `linia` (Windows-1250, capitalised, now
// and then with "!" or "..."), trying up to `proby` sets of parameters.
// Returns the form it ends with; none (and `linia` unspecified) when no try
// gave a line that meets the order.
TKoniecWersu BudujWers(TKompozytor& k, const TZamowienieWersu& zamowienie, int proby,
                       std::string& linia);
