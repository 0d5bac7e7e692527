// SPDX-License-Identifier: GPL-3.0-or-later
// Where a verse line may be split so that no word is parted from the word it
// leans on. Windows-1250 text; pure function, no state.
#pragma once

#include <cstddef>
#include <string_view>

// True when the space at `spacja` in `linia` may end the first half of a
// split line: the word before it is no preposition (a row of kPrzyimki in
// grammar/przyimek.h, in either form), "nie", "jak", "niczym", "a" or "to",
// and the word after it is not "się", "sobie" or "mi" (closing marks aside).
// Case does not count.
// REQUIRES: linia[spacja] == ' '.
bool MoznaDzielicPrzy(std::string_view linia, std::size_t spacja);
