// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of a long batch, for a user watching the terminal: once the
// batch has run for a second, one line "Strofy: 120000 z 1000000 (12%),
// 98000/s, zostało 0:09" redrawn in place at most four times a second, and
// cleared when the batch ends. Nothing at all when the descriptor is not a
// terminal (a file, a pipe) or the batch ends within the second.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <string>

class TPostep {
 public:
  // Seconds on a steady clock; tests give their own.
  using TZegar = double (*)();
  static double ZegarMonotoniczny();

  // A batch of `wszystkie` stanzas that starts now; the line goes to
  // `deskryptor`.
  explicit TPostep(uint32_t wszystkie, int deskryptor = STDERR_FILENO,
                   TZegar zegar = ZegarMonotoniczny);
  ~TPostep();  // clears the line, if one was drawn
  TPostep(const TPostep&) = delete;
  TPostep& operator=(const TPostep&) = delete;

  // After each stanza, with the count done so far; looks at the clock only
  // every 64 stanzas.
  void Zrobione(uint32_t zrobione) {
    if (terminal_ && zrobione % 64 == 0) Sprawdz(zrobione);
  }

  // The line for `zrobione` stanzas after `sekundy` seconds (no line end).
  static std::string Linia(uint32_t zrobione, uint32_t wszystkie, double sekundy);

 private:
  void Sprawdz(uint32_t zrobione);

  uint32_t wszystkie_;
  int deskryptor_;
  TZegar zegar_;
  bool terminal_;
  double poczatek_ = 0;
  double ostatnia_ = -1;  // when the line was last drawn; < 0: never
};
