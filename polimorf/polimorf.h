// SPDX-License-Identifier: GPL-3.0-or-later
// PoliMorf, the morphological dictionary of Polish, as Debian's morfologik
// jar ships it: every (lemma, tags) of a word form, by exact byte lookup on
// UTF-8 (Kot is not kot). Immutable once open; each thread looks up with its
// own TAnalizy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "polimorf/automat.h"

// One analysis: a lemma and its tag string ("subst:sg:gen:m3+subst:pl:nom:m3").
struct TAnaliza {
  std::string_view Lemat;
  std::string_view Znaczniki;
};

// The analyses of one lookup, in the dictionary's order; the views stay
// valid until the next lookup into the same object.
class TAnalizy {
 public:
  const std::vector<TAnaliza>& Wszystkie() const { return analizy_; }
  bool empty() const { return analizy_.empty(); }
  std::size_t size() const { return analizy_.size(); }
  const TAnaliza& operator[](std::size_t i) const { return analizy_[i]; }

 private:
  friend class TPoliMorf;
  TDopelnienia ogony_;
  std::string klucz_;
  std::string lematy_;
  std::vector<TAnaliza> analizy_;
};

// One form of a lemma and its tag string, both UTF-8.
struct TFormaLematu {
  std::string Forma;
  std::string Znaczniki;
};

class TPoliMorf {
 public:
  // Where Debian's libmorfologik-stemming2-java puts the dictionary.
  static constexpr char kPlikDomyslny[] = "/usr/share/java/morfologik-polish.jar";
  // The two members of the jar that it reads.
  static constexpr std::string_view kAutomat = "morfologik/stemming/polish/polish.dict";
  static constexpr std::string_view kOpis = "morfologik/stemming/polish/polish.info";

  // Opens the jar `plik`. Returns false with a Polish message (UTF-8) in
  // `blad` when it cannot be read or holds no dictionary of the known kind;
  // the dictionary is then empty and knows no word.
  bool Otworz(const std::string& plik, std::string& blad);

  // The same from the two members' bytes: the automaton and the properties
  // text (separator, encoding, encoder).
  bool Wczytaj(std::vector<std::uint8_t> automat, std::string_view opis, std::string& blad);

  // Fills `wynik` with the analyses of `forma` (UTF-8); none for an unknown
  // form, an empty one or one holding the separator. Returns false, with
  // `wynik` empty, when the dictionary's bytes are damaged on the way.
  bool Znajdz(std::string_view forma, TAnalizy& wynik) const;

  // Fills `wynik` with every form of the lemma `lemat` that starts with
  // `przedrostek` (both UTF-8), with its tags, in the dictionary's order.
  // Walks every entry under the prefix, so a prefix of one letter takes a
  // tenth of a second. Returns false, with `wynik` empty, when the
  // dictionary's bytes are damaged on the way.
  bool FormyLematu(std::string_view lemat, std::string_view przedrostek,
                   std::vector<TFormaLematu>& wynik) const;

 private:
  TAutomat automat_;
  char separator_ = ';';
  bool otwarty_ = false;
};
