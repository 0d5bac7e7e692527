// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary loader: reads a sectioned Windows-1250 file line by line and
// appends every accepted entry to the lexicon's stores after resetting them.
// Keeps no state between loads; single-threaded like the stores it fills.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/klasy.h"
#include "loading/BladPliku.h"

// A part of an entry's class text that is no class (grammar/klasy.h).
struct TBladKlasWpisu {
  std::size_t Linia = 0;  // the entry's line, as NumerLinii counts
  uint8_t Sekcja = 0;     // 4 verbs, 5 nouns, 6 adjectives
  std::string Slowo;      // the entry's word (Windows-1250)
  TZnaleziskoKlas Znalezisko;
};

// What a load did beyond the entries it stored.
struct TWynikWczytania {
  uint64_t PominietePelne = 0;            // entries skipped because their store was full
  uint64_t UcieteLinie = 0;               // lines longer than kNajdluzszaLinia, cut there
  uint64_t ZnakiBezBajtu = 0;             // characters of a UTF-8 file that Windows-1250
                                          // lacks, each read as "?"
  std::vector<TBladKlasWpisu> BledyKlas;  // in file order; the entries keep
                                          // the classes their texts name
};

// The longest line the loader keeps, in bytes (carriage returns not counted).
// A longer line is cut there and the rest of it, up to its line feed, is
// skipped, so a file of any size is read in bounded memory. No real entry
// comes anywhere near it.
inline constexpr std::size_t kNajdluzszaLinia = 1 << 20;

// The dictionary file, as the loader reads it:
//   [Name]                a header: "[" first, then the name read as a word
//                         (NazwySekcji, any case); an unknown name opens no
//                         section, and lines outside a section are ignored
//   // text               a comment, only with "//" first on the line
//   word n1 n2 n3 n4      an entry: blanks (space, tab, ";"), a word (a run of
//                         letters or a quoted text), four numeric columns cut
//                         to 10 bytes; the section's handler takes it or not
//   word n1 n2 classes    after the columns a verb, noun or adjective may name
//                         its meaning classes (CzytajKlasy); other text there
//                         is a remark, ignored
// Empty lines are skipped; a line of blanks is an entry with an empty word.
// A file written in UTF-8 (KodowanieSlownika.h) has each line turned into
// Windows-1250 as it is read; every other file is read byte for byte.

// Resets the stores to their built-in words and loads the file `nazwa` (a
// path in the system's encoding). Throws TBladPliku when the file cannot be
// opened or is no regular file, pipe or folder, such as a device that never
// ends (the stores are then untouched), or when it cannot be read (the
// entries accepted before the error stay in the stores). The file is closed
// on every path.
TWynikWczytania WczytajSlownik(const std::string& nazwa);

// The same for a dictionary already in memory (tests, fuzzing); no file
// error can arise.
TWynikWczytania WczytajTekstSlownika(std::string_view tekst);

// Told of each entry that its handler stored: the section (1-6) and the
// number of the entry's line in the file (the first line is 1; each line feed
// ends a line, empty lines included).
using TZapisanyWpis = std::function<void(uint8_t sekcja, std::size_t linia)>;

// The loads above that also tell `zapisany` of every stored entry, in order.
TWynikWczytania WczytajSlownik(const std::string& nazwa, const TZapisanyWpis& zapisany);
TWynikWczytania WczytajTekstSlownika(std::string_view tekst, const TZapisanyWpis& zapisany);

// The section number 1-6 of a header name, compared without regard to case
// (both sides through WielkieLitery); 0 when it is none of the six.
uint8_t ZnajdzSekcje(std::string_view nazwa);

// A dictionary's text being cut into lines: a file read through a buffer, or
// text in memory. A line ends at a line feed; carriage returns are dropped
// wherever they stand; a byte 26 ends the text (what stands before it on its
// line is the last line); a last line without a line feed is a line. A line
// keeps at most kNajdluzszaLinia bytes.
class TPlikSlownika {
 public:
  // Opens the file `nazwa`. Throws TBladPliku when it cannot be opened, or
  // when it is a device or anything else that is no regular file, pipe or
  // folder.
  static TPlikSlownika Otworz(const std::string& nazwa);
  // Reads text in memory; `tekst` must outlive the reader.
  static TPlikSlownika ZTekstu(std::string_view tekst);

  ~TPlikSlownika();  // closes the file
  TPlikSlownika(const TPlikSlownika&) = delete;
  TPlikSlownika& operator=(const TPlikSlownika&) = delete;

  // The size of the text: of a regular file when it was opened, else 0.
  uint64_t Rozmiar() const { return rozmiar_; }
  // How many lines so far were longer than kNajdluzszaLinia.
  uint64_t UcieteLinie() const { return uciete_; }
  // True when the text is UTF-8; its lines, as CzytajLinie gives them, are
  // then UTF-8 too, and a byte-order mark at its start is already skipped.
  // Only a regular file is examined; a pipe counts as Windows-1250.
  bool Utf8() const { return utf8_; }

 private:
  TPlikSlownika(int deskryptor, std::string nazwa, std::unique_ptr<char[]> bufor, bool utf8,
                uint64_t rozmiar) noexcept;
  explicit TPlikSlownika(std::string_view tekst);
  friend bool CzytajLinie(TPlikSlownika& plik, std::string& linia);
  friend std::size_t NumerLinii(const TPlikSlownika& plik);
  bool Dolej();  // the next block of the file into reszta_; false at its end

  std::string nazwa_;
  int deskryptor_ = -1;            // -1 for text in memory
  std::unique_ptr<char[]> bufor_;  // one block of the file
  std::string_view reszta_;        // what is not yet cut into lines
  bool koniec_ = false;            // byte 26 met, or the whole text read
  uint64_t rozmiar_ = 0;
  bool pomijanie_ = false;  // the line is cut; its rest is skipped
  uint64_t uciete_ = 0;
  std::size_t konceLinii_ = 0;  // line feeds taken so far
  std::size_t numer_ = 0;       // the number of the line returned last
  bool utf8_ = false;
};

// Puts the next non-empty line into `linia` (its capacity is reused) and
// returns true; returns false at the end of the text. Throws TBladPliku when
// the file cannot be read.
bool CzytajLinie(TPlikSlownika& plik, std::string& linia);

// The number of the line that CzytajLinie returned last (from 1), counting
// the empty lines it skipped; 0 before the first line.
std::size_t NumerLinii(const TPlikSlownika& plik);
