// SPDX-License-Identifier: GPL-3.0-or-later
// The content words of the latest lines, so that a dictionary with classes
// never brings a word back too soon: the words of the line drawn last and of
// the lines before it in the stanza being written and the three before that.
// A line's words stand once the next line begins, unless the line is
// dropped. One composer's part; it knows words by their text, not by their
// entries, so two entries of one word are one word. Single-threaded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The kinds of content word. Nouns and adjectives also meet by their root:
// two of them are one word when their first five bytes agree, or their first
// four when the shorter has at most five (namiętny and namiętność, złoty and
// złoto, but not dom and domek).
enum class TRodzajSlowa : uint8_t { Rzeczownik, Czasownik, Przymiotnik, Przyslowek };

class TPamiecSlow {
 public:
  // Up to this many words are remembered; past it the oldest are forgotten.
  static constexpr std::size_t kPojemnosc = 256;
  // The stanzas whose words stay: the one being written and three before it.
  static constexpr std::size_t kStrofy = 4;

  // True when `slowo` (Windows-1250) of kind `rodzaj` is one of the words
  // remembered or of the line being drawn.
  bool Uzyte(TRodzajSlowa rodzaj, std::string_view slowo) const;

  // Adds `slowo` to the line being drawn.
  void Dodaj(TRodzajSlowa rodzaj, std::string_view slowo);

  // A new line begins: the words of the one before stand.
  void NowyWers() { wers_ = koniec_; }
  // Forgets the words of the line drawn last, which is not kept.
  void OdrzucWers() { koniec_ = wers_; }
  // A new stanza begins after the line drawn last; the words of the stanza
  // three before the one ending are forgotten.
  void NowaStrofa();

 private:
  struct TSlowo {
    uint32_t Skrot;  // of the whole word
    uint8_t Rodzaj;
    uint8_t Dlugosc;
    char Poczatek[5];  // the first bytes, up to five
  };
  static TSlowo Opisz(TRodzajSlowa rodzaj, std::string_view slowo);

  std::array<TSlowo, kPojemnosc> slowa_{};  // a ring: word n in slot n % kPojemnosc
  uint64_t koniec_ = 0;                     // the words written so far
  uint64_t wers_ = 0;                       // where the line being drawn begins
  std::array<uint64_t, kStrofy> strofy_{};  // where the stanza being written, and each
                                            // of the three before it, begins
};
