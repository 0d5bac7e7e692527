// The dictionary loader: reads a sectioned Windows-1250 file line by line and
// appends every accepted entry to the lexicon's stores after resetting them.
// Keeps no state between loads; single-threaded like the stores it fills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "loading/BladPliku.h"

// What a load did beyond the entries it stored.
struct TWynikWczytania {
  uint64_t PominietePelne = 0;  // entries skipped because their store was full
};

// The dictionary file, as the loader reads it:
//   [Name]                a header: "[" first, then the name read as a word
//                         (NazwySekcji, any case); an unknown name opens no
//                         section, and lines outside a section are ignored
//   // text               a comment, only with "//" first on the line
//   word n1 n2 n3 n4      an entry: blanks (space, tab, ";"), a word (a run of
//                         letters or a quoted text), four numeric columns cut
//                         to 10 bytes; the section's handler takes it or not
// Empty lines are skipped; a line of blanks is an entry with an empty word.

// Resets the stores to their built-in words and loads the file `nazwa` (a
// path in the system's encoding). Throws TBladPliku when the file cannot be
// opened (the stores are then untouched) or read (the entries accepted before
// the error stay in the stores). The file is closed on every path.
TWynikWczytania WczytajSlownik(const std::string& nazwa);

// The same for a dictionary already in memory (tests, fuzzing); no file
// error can arise.
TWynikWczytania WczytajTekstSlownika(std::string_view tekst);

// The section number 1-6 of a header name, compared without regard to case
// (both sides through WielkieLitery); 0 when it is none of the six.
uint8_t ZnajdzSekcje(std::string_view nazwa);

// A dictionary's text being cut into lines: a file read through a buffer, or
// text in memory. A line ends at a line feed; carriage returns are dropped
// wherever they stand; a byte 26 ends the text (what stands before it on its
// line is the last line); a last line without a line feed is a line.
class TPlikSlownika {
 public:
  // Opens the file `nazwa`. Throws TBladPliku when it cannot be opened.
  static TPlikSlownika Otworz(const std::string& nazwa);
  // Reads text in memory; `tekst` must outlive the reader.
  static TPlikSlownika ZTekstu(std::string_view tekst);

  ~TPlikSlownika();  // closes the file
  TPlikSlownika(const TPlikSlownika&) = delete;
  TPlikSlownika& operator=(const TPlikSlownika&) = delete;

  // The size of the text: of a regular file when it was opened, else 0.
  uint64_t Rozmiar() const { return rozmiar_; }

 private:
  TPlikSlownika(int deskryptor, std::string nazwa, std::unique_ptr<char[]> bufor,
                uint64_t rozmiar) noexcept;
  explicit TPlikSlownika(std::string_view tekst);
  friend bool CzytajLinie(TPlikSlownika& plik, std::string& linia);
  bool Dolej();  // the next block of the file into reszta_; false at its end

  std::string nazwa_;
  int deskryptor_ = -1;            // -1 for text in memory
  std::unique_ptr<char[]> bufor_;  // one block of the file
  std::string_view reszta_;        // what is not yet cut into lines
  bool koniec_ = false;            // byte 26 met, or the whole text read
  uint64_t rozmiar_ = 0;
};

// Puts the next non-empty line into `linia` (its capacity is reused) and
// returns true; returns false at the end of the text. Throws TBladPliku when
// the file cannot be read.
bool CzytajLinie(TPlikSlownika& plik, std::string& linia);
