// SPDX-License-Identifier: GPL-3.0-or-later
// The rhymed lines that waited for later lines and stanzas: lines drawn for
// a place they did not fit, kept (up to 512, the oldest dropped first) for a
// later place of the same form. One composer's part; all it holds belongs to
// one form and one dictionary. Single-threaded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "composer/forma.h"
#include "composer/rymy.h"

// A candidate line and what the form asks about it.
struct TKandydat {
  std::string Tekst;
  TRym Rym;                // empty without a scheme, and for a line off the syllable count
  std::size_t Sylaby = 0;  // counted only when the form has a range

  // Takes `tekst` and works out what `forma` asks about it. A line off the
  // syllable count gets no rhyme: it is further than any line that keeps it.
  void Ustaw(const std::string& tekst, const TForma& forma);
};

// A ring of slots, the oldest overwritten first. A line is "paired" when a
// line it rhymes with waited in the ring as it came (that partner may be
// gone since). Slots are numbered from 0 to kPojemnosc - 1; the functions
// that take a slot expect one below kPojemnosc.
class TZapasWersow {
 public:
  static constexpr std::size_t kPojemnosc = 512;

  // The form of the lines held: the free form in a new store.
  const TForma& Forma() const { return forma_; }

  // Keeps the lines when `forma` is theirs; otherwise drops every line and
  // holds lines of `forma` from now on.
  void UstawForme(const TForma& forma);

  // Puts `k` in the slot after the latest one, dropping the line there (the
  // oldest, once the ring is full), and pairs it with the first waiting line
  // that rhymes with it (Rymuja). REQUIRES: k.Rym is not empty.
  void Dodaj(const TKandydat& k);

  // The first slot whose line rhymes with `rym` (Rymuja) and whose rhyme
  // `dozwolony` accepts; -1 when there is none.
  template <typename TWarunek>
  int Rymujacy(const TRym& rym, TWarunek&& dozwolony) const {
    for (std::size_t s = 0; s < kPojemnosc; ++s) {
      if (skroty_[s] != rym.Skrot) continue;
      const TRym& inny = wersy_[s].Rym;
      if (Rymuja(rym, inny) && dozwolony(inny)) return static_cast<int>(s);
    }
    return -1;
  }

  // True when a line waits in slot `s`.
  bool Zajety(std::size_t s) const { return skroty_[s] != 0; }
  // The rhyme's Skrot of the line in slot `s`; 0 for a free slot.
  uint64_t Skrot(std::size_t s) const { return skroty_[s]; }
  bool Sparowany(std::size_t s) const { return sparowany_[s]; }
  // The line in slot `s`, valid until the slot is next changed.
  const TKandydat& Wers(std::size_t s) const { return wersy_[s]; }

  // Marks the line in slot `s` as having no partner.
  void Rozparuj(std::size_t s) { sparowany_[s] = false; }

  // Drops the line in slot `s`.
  void Zwolnij(std::size_t s) {
    skroty_[s] = 0;
    sparowany_[s] = false;
  }

  // The number of waiting lines.
  std::size_t Ile() const;

 private:
  std::array<TKandydat, kPojemnosc> wersy_;
  std::array<uint64_t, kPojemnosc> skroty_{};  // scanned on their own: the hot loop
  std::array<bool, kPojemnosc> sparowany_{};
  std::size_t nastepny_ = 0;
  TForma forma_;
};
