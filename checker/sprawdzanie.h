// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the loaded dictionary against the spelling dictionary: every
// form the program can write of each entry read from the file, and the
// declension values under which a faulty entry's forms would all be Polish.
// Reads the stores; keeps no state.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "checker/pisownia.h"

// The file's line of each entry read from it: Linie[k - 1] for section k
// (NazwySekcji order), one number per entry past the built-in ones, in store order.
struct TLinieWpisow {
  std::array<std::vector<std::size_t>, 6> Linie;
};

// What a check found.
struct TWynikSprawdzenia {
  std::vector<std::string> Linie;    // UTF-8, in file order, the totals last
  std::size_t Wpisy = 0;             // entries checked
  std::size_t WpisyZNieznanymi = 0;  // noun, verb and adjective entries with an unknown form
  std::size_t NieznaneSlowa = 0;     // unknown words of the other entries
};

// Checks every entry in the stores past the built-in ones. Each line starts
// with `plik` (UTF-8), the entry's line number and ": ", then tells the entry:
//   rzeczownik "okno" (wzór 101): nieznane formy: oknia (dopełniacz), ...; pasują wzory: 102, ...
//   przysłówek "cichuteńkoo": nieznane słowo: cichuteńkoo
// A form is known when each of its words is; an empty form is never known.
// The values listed are those of the entry's kind (for a noun, of its
// number) under which every form is known, nearest to the entry's own first;
// a value that inflects nothing only when no other fits; "brak" when none.
TWynikSprawdzenia SprawdzWpisy(std::string_view plik, const TLinieWpisow& linie,
                               TPisownia& pisownia);
