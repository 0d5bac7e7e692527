// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary loader: reads a sectioned Windows-1250 file line by line and
// appends every accepted entry to the lexicon's stores after resetting them.
// Keeps no state between loads; single-threaded like the stores it fills.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/klasy.h"
#include "loading/BladPliku.h"
#include "loading/KodowanieSlownika.h"

// Why the loader passed over a line.
enum class TPowodPominiecia : uint8_t {
  BrakKolumny,       // an entry without a number its section needs
  NieLiczba,         // an entry with other text where a number belongs
  BajtZerowy,        // an entry line holding a byte 0
  ZnakBezBajtu,      // an entry line with a character that Windows-1250 lacks
  ZlyBajt,           // an entry line with a byte that breaks UTF-8
  NieznanyNaglowek,  // a header that names no section: its lines are ignored
  BrakFormy,         // a line of [Odmiany] of no known kind or with a form missing
};
inline constexpr std::size_t kIlePowodow = 7;

// One line passed over: where, why, and the line's text (Windows-1250, at
// most kDlugoscTekstuPominiecia bytes of it; a header whole up to that).
struct TPominiecie {
  std::size_t Linia = 0;  // from 1, as NumerLinii counts
  TPowodPominiecia Powod = TPowodPominiecia::BrakKolumny;
  std::string Tekst;
};
inline constexpr std::size_t kDlugoscTekstuPominiecia = 80;
// The lines passed over that a result keeps one by one; all are counted.
inline constexpr std::size_t kNajwiecejPominiec = 1000;

// A part of an entry's class text that is no class (grammar/klasy.h).
struct TBladKlasWpisu {
  std::size_t Linia = 0;  // the entry's line, as NumerLinii counts
  uint8_t Sekcja = 0;     // 4 verbs, 5 nouns, 6 adjectives
  std::string Slowo;      // the entry's word (Windows-1250)
  TZnaleziskoKlas Znalezisko;
};

// What a load did beyond the entries it stored.
struct TWynikWczytania {
  uint64_t Wpisy = 0;           // entries stored, in all sections
  uint64_t PominietePelne = 0;  // entries skipped because their store was full
  uint64_t UcieteLinie = 0;     // lines longer than kNajdluzszaLinia, cut there
  uint64_t ZnakiBezBajtu = 0;   // characters of a UTF-8 file that Windows-1250
                                // lacks, each read as "?"
  uint64_t ZleBajty = 0;        // bytes of a UTF-8 file that break UTF-8, each
                                // read as "?"
  TKodowanieSlownika Kodowanie = TKodowanieSlownika::Cp1250;  // as found
  // The lines passed over, by reason (index: TPowodPominiecia), and the first
  // kNajwiecejPominiec of them in file order. Comments, empty lines, lines
  // outside a section and entries lost to a full store are not among them.
  std::array<uint64_t, kIlePowodow> Pominiete{};
  std::vector<TPominiecie> Pominiecia;
  std::vector<TBladKlasWpisu> BledyKlas;  // what the entries' class texts hold that is
                                          // no class, in file order; the entries keep
                                          // the classes their texts name
};

// The longest line the loader keeps, in bytes (carriage returns not counted).
// A longer line is cut there and the rest of it, up to its line feed, is
// skipped, so a file of any size is read in bounded memory. No real entry
// comes anywhere near it.
inline constexpr std::size_t kNajdluzszaLinia = 1 << 20;

// The most text the loader holds in memory at once: a pipe (its lines cut to
// kNajdluzszaLinia as they come), and a UTF-16 or UTF-32 file, are read whole,
// so that their encoding and line ends are learnt as a file's are; a longer
// one is refused. Far above any real dictionary.
inline constexpr std::size_t kNajwiecejWPamieci = std::size_t{256} << 20;

// The dictionary file, as the loader reads it:
//   [Name]                a header: "[" first, then the name read as a word
//                         (NazwySekcji, any case); an unknown name opens no
//                         section, and lines outside a section are ignored
//   // text               a comment, only with "//" first on the line
//   word n1 n2 n3 n4      an entry: blanks (space, tab, ";"), a word (a run of
//                         letters or a quoted text), four numeric columns cut
//                         to 10 bytes; the section's handler takes it or not
//   kind n... form...     an entry of [Odmiany], which lists its own forms
//                         (DodajOdmiane in grammar/sekcje.h)
//   ... classes           after the columns of a verb, noun or adjective, or
//                         after the forms of an [Odmiany] entry, its meaning
//                         classes (CzytajKlasy); other text there is a remark
// Empty lines are skipped; a line of blanks is an entry with an empty word.
// An entry line holding a byte 0, or (in a UTF-8 file) a character that
// became "?", is passed over. The encoding is learnt from the text before
// its first line (KodowanieSlownika.h): UTF-8 lines are turned into
// Windows-1250 as they are read, UTF-16 and UTF-32 text into UTF-8 first;
// Windows-1250 is read byte for byte.

// Resets the stores to their built-in words and loads the file `nazwa` (a
// path in the system's encoding). Throws TBladPliku when the file cannot be
// opened or is no regular file, pipe or folder, such as a device that never
// ends, or when a pipe or a UTF-16 or UTF-32 file is longer than
// kNajwiecejWPamieci (the stores are then untouched), or when it cannot be
// read (the entries accepted before the error stay in the stores). The file
// is closed on every path.
TWynikWczytania WczytajSlownik(const std::string& nazwa);

// The same for a dictionary already in memory (tests, fuzzing); no file
// error can arise.
TWynikWczytania WczytajTekstSlownika(std::string_view tekst);

// Told of each entry that its handler stored: the section (1-6) whose store
// it joined (an entry of [Odmiany] that of its kind) and the number of the
// entry's line in the file (the first line is 1; each line end
// ends a line, empty lines included).
using TZapisanyWpis = std::function<void(uint8_t sekcja, std::size_t linia)>;

// How a load meets a pipe that nobody writes into when it is opened (a
// named pipe left in a folder): it waits for a writer, as reading a pipe
// does, or refuses it at once with "nikt nie pisze do tego potoku".
enum class TPotokBezPiszacego : uint8_t { Czekaj, Odmow };

// The loads above that also tell `zapisany` of every stored entry, in order.
TWynikWczytania WczytajSlownik(const std::string& nazwa, const TZapisanyWpis& zapisany,
                               TPotokBezPiszacego potok = TPotokBezPiszacego::Czekaj);
TWynikWczytania WczytajTekstSlownika(std::string_view tekst, const TZapisanyWpis& zapisany);

// The section number 1-6 of a header name, or SekcjaOdmian for [Odmiany],
// compared without regard to case (RowneBezWielkosci); 0 when it is none of
// them.
uint8_t ZnajdzSekcje(std::string_view nazwa);

// A dictionary's text being cut into lines: a file read through a buffer, or
// text in memory. A line ends at a line feed, and carriage returns are
// dropped wherever they stand; in a text with carriage returns and no line
// feed at all, each carriage return ends a line instead. A byte 26 ends the
// text (what stands before it on its line is the last line); a last line
// without a line end is a line. A line keeps at most kNajdluzszaLinia bytes.
class TPlikSlownika {
 public:
  // Opens the file `nazwa` and learns its encoding. Throws TBladPliku when it
  // cannot be opened or read, when it is a device or anything else that is no
  // regular file, pipe or folder, or when what must be held in memory is too
  // long; with TPotokBezPiszacego::Odmow also when it is a pipe that nobody
  // writes into.
  static TPlikSlownika Otworz(const std::string& nazwa,
                              TPotokBezPiszacego potok = TPotokBezPiszacego::Czekaj);
  // Reads text in memory; `tekst` must outlive the reader.
  static TPlikSlownika ZTekstu(std::string_view tekst);

  ~TPlikSlownika() = default;  // closes the file
  TPlikSlownika(const TPlikSlownika&) = delete;
  TPlikSlownika& operator=(const TPlikSlownika&) = delete;

  // The size of the text: of a regular file when it was opened, or of the
  // text held in memory.
  uint64_t Rozmiar() const { return rozmiar_; }
  // How many lines so far were longer than kNajdluzszaLinia.
  uint64_t UcieteLinie() const { return uciete_; }
  // The encoding the text was found in.
  TKodowanieSlownika Kodowanie() const { return kodowanie_; }
  // True when the lines, as CzytajLinie gives them, are UTF-8 (the text was
  // UTF-8, UTF-16 or UTF-32); a byte-order mark is already skipped.
  bool Utf8() const { return kodowanie_ != TKodowanieSlownika::Cp1250; }

 private:
  // An open descriptor, closed when the reader ends, also when its
  // constructor throws.
  struct TDeskryptor {
    int Numer = -1;  // -1 when there is none
    explicit TDeskryptor(int numer) : Numer(numer) {}
    ~TDeskryptor() { Zamknij(); }
    TDeskryptor(const TDeskryptor&) = delete;
    TDeskryptor& operator=(const TDeskryptor&) = delete;
    void Zamknij();
  };

  // Takes over the open file `deskryptor` of kind `rodzaj` (st_mode) and
  // learns its encoding; a pipe opened without waiting is `bezCzekania`.
  TPlikSlownika(int deskryptor, std::string nazwa, unsigned rodzaj, uint64_t rozmiar,
                bool bezCzekania);
  explicit TPlikSlownika(std::string_view tekst);
  friend bool CzytajLinie(TPlikSlownika& plik, std::string_view& linia);
  friend std::size_t NumerLinii(const TPlikSlownika& plik);
  friend bool BajtZerowyWLinii(const TPlikSlownika& plik);
  void Rozpoznaj(const TRozpoznanieKodowania& rozpoznanie);
  void Rozpoznaj();  // learns the encoding of an open regular file
  // Reads a pipe, or the rest of a file, into wlasny_; `bezCzekania`: the
  // descriptor does not wait, and a first read that finds no writer refuses.
  void CzytajCalosc(bool bezCzekania = false);
  bool Dolej();  // the next block of the file into reszta_; false at its end
  // Adds [od, do_) of the current line to linia_, as far as the limit allows.
  void Skladaj(const char* od, const char* do_);

  std::string nazwa_;
  TDeskryptor deskryptor_{-1};     // none once the text is all in memory
  std::unique_ptr<char[]> bufor_;  // one block of the file
  std::string wlasny_;             // the text, when it is held in memory whole
  std::string_view reszta_;        // what is not yet cut into lines
  std::string linia_;              // a line put together, when it is no view
  bool skladana_ = false;          // the current line is being put together
  bool koniec_ = false;            // byte 26 met, or the whole text read
  bool koniecCr_ = false;          // carriage returns end the lines
  TKodowanieSlownika kodowanie_ = TKodowanieSlownika::Cp1250;
  uint64_t rozmiar_ = 0;
  bool pomijanie_ = false;  // the line is cut; its rest is skipped
  bool zerowy_ = false;     // the line holds a byte 0
  uint64_t uciete_ = 0;
  std::size_t konceLinii_ = 0;  // line ends taken so far
  std::size_t numer_ = 0;       // the number of the line returned last
};

// Puts the next non-empty line into `linia`, valid until the next call or
// the reader's end, and returns true; returns false at the end of the text.
// Throws TBladPliku when the file cannot be read.
bool CzytajLinie(TPlikSlownika& plik, std::string_view& linia);

// The number of the line that CzytajLinie returned last (from 1), counting
// the empty lines it skipped; 0 before the first line.
std::size_t NumerLinii(const TPlikSlownika& plik);

// True when the line that CzytajLinie returned last holds a byte 0 (also in
// a part of it cut off for its length).
bool BajtZerowyWLinii(const TPlikSlownika& plik);
