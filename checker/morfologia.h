// SPDX-License-Identifier: GPL-3.0-or-later
// An entry's forms judged by PoliMorf: each form must be PoliMorf's form of
// one lemma in exactly the place the program gives it (a noun's case and
// number, a verb's person and number, an adjective's case, number and
// gender). Texts are Windows-1250; the judge turns them into UTF-8 for its
// lookups. Holds the open dictionary and scratch space; not thread-safe.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/cstr.h"
#include "polimorf/polimorf.h"
#include "polimorf/znaczniki.h"

// The place a form fills, as PoliMorf's fields. A reading fills it when its
// part of speech is among `Klasy` and each field below that is not 0 shares
// a bit with the reading's field.
struct TMiejsceFormy {
  std::uint32_t Klasy = 0;  // bits 1 << TKlasa
  std::uint16_t Liczba = 0, Przypadek = 0, Osoba = 0, Forma = 0, Rodzaje = 0;
};

// True when reading `o` fills place `m`.
bool WypelniaMiejsce(const TOdczyt& o, const TMiejsceFormy& m);

// What splits the readings of one lemma into the candidates judged apart:
// nouns keep one gender through their forms, adjectives one degree.
enum class TRozroznienie : std::uint8_t { Brak, Rodzaj, Stopien };

// One form of an entry and its place.
struct TFormaWMiejscu {
  CStr Tekst;
  TMiejsceFormy Miejsce;
};

inline constexpr std::size_t kNajwiecejMiejsc = 64;

// The verdict on an entry's forms.
struct TOcenaForm {
  bool Znane = false;                          // some form has a reading of the kind at all
  std::bitset<kNajwiecejMiejsc> Potwierdzone;  // places the best candidate fills
  std::size_t Miejsca = 0;                     // places judged
  std::uint16_t Rozroznik = 0;                 // the best candidate's gender or degree bit
  bool Preferowany = false;   // the best candidate's rozroznik is among the preferred
  bool Dopuszczalny = false;  // ... among the allowed
  // When the best candidate fills every place but is not preferred, the
  // first preferred one that fills the first place: the first form may mean
  // a lemma whose forms the others are not (ścieżki: ścieżek m3, ścieżka f).
  std::string InnyLemat;  // UTF-8; empty for none
  std::uint16_t InnyRozroznik = 0;
  std::bitset<kNajwiecejMiejsc> InnePotwierdzone;
  std::string Lemat;  // the best candidate's lemma, UTF-8
  std::string Pelne;  // "foki (p3), foka (f)": every candidate that fills all places, UTF-8
  bool Wszystkie() const { return Potwierdzone.count() == Miejsca && Miejsca > 0; }
};

// PoliMorf's name of a gender or degree bit ("m3", "com"); "?" for another.
std::string_view NazwaRozroznika(TRozroznienie rozroznienie, std::uint16_t rozroznik);

class TMorfologia {
 public:
  // Takes an open dictionary.
  explicit TMorfologia(const TPoliMorf& slownik) : slownik_(slownik) {}

  // Judges `formy` (at most kNajwiecejMiejsc) as forms of one lemma: the
  // candidate (lemma, and gender or degree as `rozroznienie` says) that
  // fills the most places wins; of equal ones, the first whose rozroznik
  // shares a bit with `preferowane`, then with `dopuszczalne`, then the
  // first met.
  TOcenaForm Ocen(std::span<const TFormaWMiejscu> formy, TRozroznienie rozroznienie,
                  std::uint16_t preferowane, std::uint16_t dopuszczalne);

  // True when PoliMorf knows the single word `slowo` (Windows-1250) as it
  // stands, in small letters, or with a capital first.
  bool ZnaneSlowo(std::string_view slowo);
  // True when PoliMorf knows `slowo` exactly as it stands.
  bool ZnaneJakNapisane(std::string_view slowo) { return !slowo.empty() && Znajdz(slowo); }

 private:
  struct TKandydat {
    std::string Lemat;
    std::uint16_t Rozroznik;
    std::bitset<kNajwiecejMiejsc> Potwierdzone;
  };
  bool Znajdz(std::string_view cp1250);  // into analizy_

  const TPoliMorf& slownik_;
  TAnalizy analizy_;
  std::string utf8_;
  std::vector<TKandydat> kandydaci_;
};
