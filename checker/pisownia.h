// SPDX-License-Identifier: GPL-3.0-or-later
// The Polish spelling dictionary (hunspell's pl_PL) behind one handle: tells
// whether a word is Polish. Words are Windows-1250; the handle converts them
// to the dictionary's own encoding. Not thread-safe.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class TPisownia {
 public:
  // The files that a folder must hold.
  static constexpr std::string_view PlikRegul = "pl_PL.aff";
  static constexpr std::string_view PlikSlow = "pl_PL.dic";

  // Opens the dictionary in `folder`. Returns nullptr when either file is
  // missing or cannot be read.
  static std::unique_ptr<TPisownia> Otworz(const std::string& folder);
  ~TPisownia();
  TPisownia(const TPisownia&) = delete;
  TPisownia& operator=(const TPisownia&) = delete;

  // True when the single word `slowo` is spelt right. False for an empty
  // word and for one with a character the dictionary's encoding lacks.
  bool Znane(std::string_view slowo);

  // Makes `slowo` known for the rest of the handle's life (case variants
  // follow the dictionary's rules). A word that cannot be converted is dropped.
  void Dodaj(std::string_view slowo);

 private:
  struct TStan;
  explicit TPisownia(std::unique_ptr<TStan> stan);
  // `slowo` in the dictionary's encoding in bufor_; false when it has none.
  bool Przekoduj(std::string_view slowo);

  std::unique_ptr<TStan> stan_;
  std::string bufor_;
};

// True for a byte of a Windows-1250 letter, Polish or other Latin.
bool Litera(unsigned char c);

// Calls `f` with every word of `tekst` (Windows-1250): the runs of letters;
// digits, blanks and punctuation separate words.
template <typename F>
void KazdeSlowo(std::string_view tekst, F&& f) {
  std::size_t i = 0;
  while (i < tekst.size()) {
    while (i < tekst.size() && !Litera(static_cast<unsigned char>(tekst[i]))) ++i;
    const std::size_t poczatek = i;
    while (i < tekst.size() && Litera(static_cast<unsigned char>(tekst[i]))) ++i;
    if (i > poczatek) f(tekst.substr(poczatek, i - poczatek));
  }
}

// Reads the allow-list `plik` (UTF-8; "#" starts a comment; words are
// separated by blanks) and makes its words known. Returns false, adding
// nothing, when the file cannot be read.
bool WczytajDozwolone(TPisownia& pisownia, const std::string& plik);
