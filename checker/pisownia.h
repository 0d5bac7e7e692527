// SPDX-License-Identifier: GPL-3.0-or-later
// The Polish spelling dictionary (hunspell's pl_PL) behind one handle: tells
// whether a word is Polish, for the words PoliMorf lacks. Words are
// Windows-1250; the handle converts them to the dictionary's own encoding.
// Not thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TSlownikPisowni {
 public:
  // The files that a folder must hold.
  static constexpr std::string_view PlikRegul = "pl_PL.aff";
  static constexpr std::string_view PlikSlow = "pl_PL.dic";
  // The largest file of either kind that is read (pl_PL.dic is 4.5 MB).
  static constexpr std::uint64_t NajwiekszyPlik = 64u << 20;

  // Opens the dictionary in `folder`. Returns nullptr with a Polish message
  // (Windows-1250) in `blad` when a file is missing, unreadable, not a
  // regular file, empty or too large, or when hunspell finds no Polish in it.
  static std::unique_ptr<TSlownikPisowni> Otworz(const std::string& folder, std::string& blad);
  ~TSlownikPisowni();
  TSlownikPisowni(const TSlownikPisowni&) = delete;
  TSlownikPisowni& operator=(const TSlownikPisowni&) = delete;

  // True when the single word `slowo` is spelt right. False for an empty
  // word and for one with a character the dictionary's encoding lacks.
  bool Znane(std::string_view slowo);

  // Makes `slowo` known for the rest of the handle's life (case variants
  // follow the dictionary's rules). A word that cannot be converted is dropped.
  void Dodaj(std::string_view slowo);

 private:
  struct TStan;
  explicit TSlownikPisowni(std::unique_ptr<TStan> stan);
  // `slowo` in the dictionary's encoding in bufor_; false when it has none.
  bool Przekoduj(std::string_view slowo);

  std::unique_ptr<TStan> stan_;
  std::string bufor_;
};

// True for a byte of a Windows-1250 letter, Polish or other Latin.
bool LiteraSlowa(unsigned char c);

// Calls `f` with every word of `tekst` (Windows-1250): the runs of letters;
// digits, blanks and punctuation separate words.
template <typename F>
void KazdeSlowo(std::string_view tekst, F&& f) {
  std::size_t i = 0;
  while (i < tekst.size()) {
    while (i < tekst.size() && !LiteraSlowa(static_cast<unsigned char>(tekst[i]))) ++i;
    const std::size_t poczatek = i;
    while (i < tekst.size() && LiteraSlowa(static_cast<unsigned char>(tekst[i]))) ++i;
    if (i > poczatek) f(tekst.substr(poczatek, i - poczatek));
  }
}

// The largest allow-list that is read.
inline constexpr std::uint64_t kNajwiekszaListaDozwolonych = 1u << 20;

// Reads the allow-list `plik` (UTF-8; "#" starts a comment; words are
// separated by blanks) and makes its words known. Returns false, adding
// nothing, when the file cannot be read, is no regular file or is larger
// than kNajwiekszaListaDozwolonych.
bool WczytajDozwolone(TSlownikPisowni& pisownia, const std::string& plik);

// The spelling dictionary and its allow-list, opened at the first need.
class TPisowniaNaZadanie {
 public:
  TPisowniaNaZadanie(std::string folder, std::string dozwolone)
      : folder_(std::move(folder)), dozwolone_(std::move(dozwolone)) {}
  ~TPisowniaNaZadanie();

  // The dictionary, opened with the allow-list at the first call; nullptr
  // when either fails, with the message (Windows-1250) in Blad(). Later calls
  // give the same without trying again.
  TSlownikPisowni* Otworz();
  const std::string& Blad() const { return blad_; }
  // True once Otworz has been called.
  bool Otwierany() const { return otwierany_; }

  // Lets the dictionary live to the end of the process without its
  // destructor, which costs more than the rest of a check: for a run about
  // to exit.
  void Porzuc();

 private:
  std::string folder_, dozwolone_, blad_;
  std::unique_ptr<TSlownikPisowni> slownik_;
  bool otwierany_ = false;
};
