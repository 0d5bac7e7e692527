// SPDX-License-Identifier: GPL-3.0-or-later
// The two encodings a dictionary file may be written in. A file is UTF-8 when
// it starts with the byte-order mark, or when its bytes up to the first byte
// 26 (Ctrl+Z) are valid UTF-8 and hold at least one non-ASCII character;
// every other file is Windows-1250 and is read byte for byte. Real
// Windows-1250 Polish is almost never valid UTF-8: its letters stand alone,
// where UTF-8 needs lead and continuation bytes in pairs. Pure functions and a
// small value class; no shared state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The UTF-8 byte-order mark.
inline constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";

// Tells the encoding of a text given in pieces, such as the blocks of a file.
class TRozpoznanieKodowania {
 public:
  // Takes the next piece of the text.
  void Dodaj(std::string_view kawalek);
  // True once the rest of the text cannot change the answer (a byte-order
  // mark, a byte that breaks UTF-8, or a Ctrl+Z seen), so reading may stop.
  bool Gotowe() const { return bom_ || zly_ || koniec_; }
  // After the last piece (or once Gotowe): true for a UTF-8 text.
  bool Utf8() const { return bom_ || (!zly_ && brakuje_ == 0 && nieAscii_); }
  // True when the text starts with kBomUtf8, which is then no part of it.
  bool Bom() const { return bom_; }

 private:
  std::size_t poczatek_ = 0;  // bytes of the start compared with kBomUtf8 so far
  bool bomMozliwy_ = true;    // the start still matches kBomUtf8
  bool bom_ = false;
  bool zly_ = false;       // a byte broke UTF-8
  bool koniec_ = false;    // Ctrl+Z: nothing after it counts
  bool nieAscii_ = false;  // a byte above 127 stood in a whole sequence
  int brakuje_ = 0;        // continuation bytes still expected
  uint8_t dolna_ = 0x80;   // the range of the next continuation byte
  uint8_t gorna_ = 0xBF;
};

// The encoding of a whole text in memory: true for UTF-8.
TRozpoznanieKodowania RozpoznajKodowanie(std::string_view tekst);

// Turns the UTF-8 line `linia` into Windows-1250 in place (it never grows).
// A character that the code page lacks, and each byte of a broken sequence,
// becomes "?". Returns how many characters became "?".
std::size_t Utf8NaCp1250WMiejscu(std::string& linia);
