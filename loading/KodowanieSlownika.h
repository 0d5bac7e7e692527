// SPDX-License-Identifier: GPL-3.0-or-later
// The encodings a dictionary file may be written in, and how they are told
// apart. A byte-order mark always decides: UTF-8, UTF-16 or UTF-32, either
// byte order. Without one, the text is UTF-8 when it holds more well-formed
// non-ASCII characters than bytes that break UTF-8 (so a few stray bytes do
// not turn a UTF-8 file into another encoding), and Windows-1250 otherwise,
// read byte for byte. The text counts up to its first byte 26 (Ctrl+Z), or
// up to where one kind leads the other by kPrzewagaKodowania, which settles
// it. Real Windows-1250 Polish is almost never valid UTF-8: its letters stand
// alone, where UTF-8 needs lead and continuation bytes in pairs. The same
// pass tells which line ends the text uses. Pure functions and a small value
// class; no shared state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The lead of well-formed characters over broken bytes, or the other way
// round, that settles the encoding of a text without a byte-order mark.
inline constexpr uint64_t kPrzewagaKodowania = 1000;

// Byte 26 (Ctrl+Z) ends a dictionary's text: nothing after it counts.
inline constexpr char kKoniecTekstu = 26;

// The UTF-8 byte-order mark.
inline constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";

enum class TKodowanieSlownika : uint8_t {
  Cp1250,   // Windows-1250 (also every ASCII text)
  Utf8,     // with or without a byte-order mark
  Utf16Le,  // the four below only with their byte-order mark
  Utf16Be,
  Utf32Le,
  Utf32Be,
};

// Tells the encoding and the line ends of a text given in pieces, such as the
// blocks of a file.
class TRozpoznanieKodowania {
 public:
  // Takes the next piece of the text and returns how many of its bytes were
  // used. A piece may end in the middle of a character, or within the first
  // four bytes of the text, which may hold a byte-order mark: those bytes are
  // left unused, and the caller gives them again at the front of the next
  // piece. After the last piece (`ostatni`) every byte is used.
  std::size_t Dodaj(std::string_view kawalek, bool ostatni);
  // True once the rest of the text cannot change any answer below (a UTF-16
  // or UTF-32 mark; the encoding settled and a line feed seen; a Ctrl+Z), so
  // reading may stop.
  bool Gotowe() const;

  // After the last piece (or once Gotowe):
  TKodowanieSlownika Kodowanie() const;
  bool Utf8() const { return Kodowanie() == TKodowanieSlownika::Utf8; }
  // The length of the byte-order mark at the start, which is no part of the
  // text; 0 when there is none.
  std::size_t DlugoscBom() const { return bom_; }
  // True when the text holds a carriage return but no line feed: its lines
  // then end at each carriage return. Says nothing of UTF-16 or UTF-32 text.
  bool KoniecLiniiCr() const { return cr_ && !lf_; }

 private:
  std::size_t Skanuj(std::string_view tekst, bool ostatni);

  bool poczatek_ = true;  // the start is not yet examined for a mark
  std::size_t bom_ = 0;
  TKodowanieSlownika kodowanieBom_ = TKodowanieSlownika::Cp1250;
  bool koniec_ = false;    // Ctrl+Z: nothing after it counts
  bool lf_ = false;        // a line feed seen
  bool cr_ = false;        // a carriage return seen
  bool ustalone_ = false;  // one count leads by kPrzewagaKodowania
  uint64_t poprawne_ = 0;  // well-formed non-ASCII characters
  uint64_t zleBajty_ = 0;  // bytes that DekodujUtf8 refuses
};

// The encoding and line ends of a whole text in memory.
TRozpoznanieKodowania RozpoznajKodowanie(std::string_view tekst);

// UTF-16 or UTF-32 text (without its mark) in the byte order of `kodowanie`,
// as UTF-8. A unit that is no character (a lone surrogate, a value above
// U+10FFFF, bytes left over at the end) becomes byte FF, which no UTF-8 text
// holds, so that reading the result counts it as a broken byte.
// REQUIRES: kodowanie is one of Utf16Le, Utf16Be, Utf32Le, Utf32Be.
std::string Utf16Utf32NaUtf8(std::string_view tekst, TKodowanieSlownika kodowanie);
