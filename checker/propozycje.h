// SPDX-License-Identifier: GPL-3.0-or-later
// Entries written for the dictionary's author (--add): for a word, one
// ready .slk line for each reading that PoliMorf gives it, with the
// pattern, class or type under which PoliMorf confirms every form, its
// gender, person and animacy. Uses the lexicon's types only, not its stores.
#pragma once

#include <string>
#include <string_view>

#include "checker/morfologia.h"
#include "polimorf/polimorf.h"

// Appends the proposal for `slowo` (UTF-8) to `wyjscie` (UTF-8), each line
// ended by a line feed: for each reading a comment naming it, the section's
// header and the entry; a comment alone where no value gives every form
// (the forms are then to be listed by hand) or PoliMorf lacks the word.
// Several readings (drogi: a noun's plural, an adjective) get a comment
// first. A verb's government cannot be read from PoliMorf: its columns are
// 0 0 and a comment asks for them. Returns false when PoliMorf has no
// reading of the word as a noun, verb or adjective.
bool ProponujWpisy(std::string_view slowo, const TPoliMorf& poliMorf, TMorfologia& morfologia,
                   std::string& wyjscie);
