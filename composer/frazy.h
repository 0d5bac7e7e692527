// SPDX-License-Identifier: GPL-3.0-or-later
// Phrase builders: each draws words from the stores, inflects them so that
// they agree, and appends one part of a sentence to a string (Windows-1250).
// Every word written ends with one space, except PiszPodmiot's phrase; with
// a dictionary that names classes, the space after a predicate that is whole
// before an adverbial is kMiejscePodzialu instead. They never fail and only
// read the lexicon. Every draw comes from the composer
// given, in a fixed order, so a seed fixes the output. Single-threaded; they
// expect the stores to hold at least their built-in entries, which end every
// loop of draws.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "composer/kompozytor.h"
#include "grammar/cstr.h"

// With classes: a space between two whole phrases (a subject and its
// predicate, a verb and an adverbial after it), where a split line may be
// parted; PiszWers writes it as a space. A line feed, which no dictionary
// text can hold.
inline constexpr char kMiejscePodzialu = '\n';

// Appends `slowo` and one space, in one step.
inline void DopiszSlowo(std::string& s, const CStr& slowo) {
  char bufor[CStr::Pojemnosc + 1];
  std::memcpy(bufor, slowo.Znaki, CStr::Pojemnosc);
  bufor[slowo.Dlugosc] = ' ';
  s.append(bufor, slowo.Dlugosc + 1u);
}

// Options of PiszPodmiot.
inline constexpr uint8_t TylkoSlownikowe = 1;  // a dictionary noun when there is one
inline constexpr uint8_t TylkoZapisane = 2;    // a noun with a written word
inline constexpr uint8_t BezPrzymiotnika = 4;  // never an adjective alone (its draw still made)

// Appends an adverb or a prepositional phrase to `adv` (callers pass it
// empty; it is left as it is when none is chosen): "we" and "przede" stand
// where the phrase asks for them. Returns the adverb's index, or -1 for a
// prepositional phrase or none.
int32_t PiszOkolicznik(TKompozytor& k, std::string& adv);

// Appends a nominative noun phrase (no trailing space): a noun, or now and
// then an adjective alone standing for "on", "ona" or "oni" ("pełn" followed
// by a genitive). Returns the index of the noun the phrase stands for, which
// may be an unwritten subject (nothing appended) unless TylkoZapisane is set.
int32_t PiszPodmiot(TKompozytor& k, std::string& s, uint8_t opcje);

// Appends an adjective phrase for noun `rzeczownik` in case `przypadek`
// (1-6), or predicative in case przypadek - 100 when above 100: the form and a
// space, a genitive after "pełn", sometimes a nominative comparison ("jak X ").
// Built-in nouns get no attributive adjective and draw nothing. With a
// dictionary that names classes the comparison likens the noun to one of its
// kind, and is left out (its draw still made) without `zPorownaniem`.
void PiszPrzydawke(TKompozytor& k, uint16_t rzeczownik, uint8_t przypadek, std::string& s,
                   bool zPorownaniem = true);

// Appends the second side of a comparison, after "jak " or "niczym ": the
// phrase of PiszPodmiot with TylkoZapisane; with a dictionary that names
// classes, a noun of classes that fit `klasy` (what the comparison likens),
// never an adjective alone. Returns the noun's index.
int32_t PiszPorownanie(TKompozytor& k, TKlasy klasy, std::string& s);

// Appends the object phrase that verb `czasownik` governs, drawn from every
// noun but `unikaj` (a store of one noun gives that noun): preposition,
// adjective phrase, noun, space; nothing when the noun has no form in the
// verb's case. A negated verb with Rekcja 4 and PrzyimekZaimek 0 takes the
// genitive. A third-person pronoun takes its n-form only when the verb has a
// preposition (na nią, but ją). Returns the index of the noun drawn, written
// or not.
int32_t PiszDopelnienie(TKompozytor& k, uint16_t unikaj, uint16_t czasownik, bool zaprzeczone,
                        std::string& s);

// The same phrase with no verb: a noun phrase in case `przypadek` (1-6, or 0
// for none), with no preposition and the pronouns' bare forms (nie ma jego),
// drawn as PiszDopelnienie draws it for a verb of that Rekcja.
int32_t PiszDopelnienieWPrzypadku(TKompozytor& k, uint16_t unikaj, uint8_t przypadek,
                                  std::string& s);

// Appends the predicate of noun `podmiot` to `linia` (negation, verb agreeing
// with the subject, predicative adjective after "jestem", the adverbial before
// or after them) and sets `dopelnienie` to its object phrase. "nikt" as the
// subject, the object or in the adverbial, and the adverb "nigdy", bring one
// "nie " before the verb. With `nieNaPoczatek`, sets it to whether the
// object phrase may not open the sentence: its noun reads the same in the
// accusative as in the nominative (so that it reads as the subject), or it
// is a short pronoun that leans on the word before it.
void PiszOrzeczenie(TKompozytor& k, uint16_t podmiot, std::string& linia, std::string& dopelnienie,
                    bool* nieNaPoczatek = nullptr);
