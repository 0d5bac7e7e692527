// SPDX-License-Identifier: GPL-3.0-or-later
// The content words of the latest lines, so that a dictionary with classes
// never brings a word back too soon: the words of the line drawn last and of
// the lines before it in the stanza being written and the three before that.
// A line's words stand once the next line begins, unless the line is
// dropped. One composer's part. It knows words of every kind by their roots
// (RdzenSlowa), so that namiętny and namiętność, mieniący and mienię się,
// cichy and cicho are one word, and so are two entries of one word; a text
// of several words by the whole text. It reads the lexicon to learn them in
// NowyWers when the stores have changed size. Built-in entries are never
// remembered.
// Single-threaded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "grammar/slownik.h"

// The kinds of content word.
enum class TRodzajSlowa : uint8_t { Rzeczownik, Czasownik, Przymiotnik, Przyslowek };

// The root by which two words are one: the first five bytes
// of a word of six or more, the first four of one of four or five, else the
// whole word (namiętny and namiętność, złoty and złoto, but not dom and
// domek, nor smutny and smutek).
std::string_view RdzenSlowa(std::string_view slowo);

class TPamiecSlow {
 public:
  // The stanzas whose words stay: the one being written and three before it.
  static constexpr uint32_t kStrofy = 4;

  // A new line begins: the words of the one before stand. Learns the
  // stores' words first when their sizes are not those it knows.
  void NowyWers() {
    wers_ = 0;
    if (!Zna()) Poznaj();
  }

  // True when entry `indeks` of its store is one of the words remembered or
  // of the line being drawn; an entry it has not learnt is never used.
  [[gnu::always_inline]] bool Uzyte(TRodzajSlowa rodzaj, uint16_t indeks) const {
    const std::vector<uint32_t>& slowa = slowa_[static_cast<std::size_t>(rodzaj)];
    if (indeks >= slowa.size()) return false;
    const uint32_t s = slowa[indeks];
    return s != 0 && strofy_[s] + (kStrofy - 1) >= strofa_;
  }

  // Adds entry `indeks` of its store to the line being drawn, unless it is
  // built in or not learnt.
  [[gnu::always_inline]] void Dodaj(TRodzajSlowa rodzaj, uint16_t indeks) {
    const std::vector<uint32_t>& slowa = slowa_[static_cast<std::size_t>(rodzaj)];
    if (indeks >= slowa.size() || slowa[indeks] == 0) return;
    const uint32_t s = slowa[indeks];
    if (wers_ < wersu_.size()) wersu_[wers_++] = {s, strofy_[s]};
    strofy_[s] = strofa_;
  }

  // Forgets the words of the line drawn last, which is not kept.
  void OdrzucWers() {
    while (wers_ > 0) {
      --wers_;
      strofy_[wersu_[wers_].first] = wersu_[wers_].second;
    }
  }

  // A new stanza begins after the line drawn last; the words of the stanza
  // three before the one ending are forgotten.
  void NowaStrofa() {
    wers_ = 0;
    ++strofa_;
  }

 private:
  // True when the stores have the sizes it learnt.
  bool Zna() const {
    return slowa_[0].size() == IleRzeczownikow && slowa_[1].size() == IleCzasownikow &&
           slowa_[2].size() == IlePrzymiotnikow && slowa_[3].size() == IlePrzyslowkow;
  }
  void Poznaj();  // learns the words of the stores as they are

  // By kind, entry -> word; word 0 is none (a built-in entry).
  std::array<std::vector<uint32_t>, 4> slowa_;
  // Word -> the stanza it stood in last; 0 never (and for word 0).
  std::vector<uint32_t> strofy_ = {0};
  uint32_t strofa_ = kStrofy;  // the stanza being written
  // The line's words and their stanzas before, to be put back when it is
  // dropped; a word past the last slot stays when its line is dropped.
  std::array<std::pair<uint32_t, uint32_t>, 32> wersu_{};
  std::size_t wers_ = 0;
};
