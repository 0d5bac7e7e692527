// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a written poem, for every writer of one: the batch, the
// window's save and the page's download. A line in Windows-1250 ends with
// CR LF, a line in UTF-8 with LF; a poem ends with the signature line. Pure
// functions, no state.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/interfejs.h"

// Appends `linia` (Windows-1250, no line end) to `bajty` in `kodowanie`,
// followed by that encoding's line end.
void DopiszLinieWiersza(std::string& bajty, std::string_view linia, TKodowanieWiersza kodowanie);

// Appends every line of `linie` as DopiszLinieWiersza does, then an empty
// line: a stanza and the blank line after it, grown in one step.
void DopiszStrofe(std::string& bajty, std::span<const std::string> linie,
                  TKodowanieWiersza kodowanie);

// Appends the signature line (kPodpis) as DopiszLinieWiersza does.
void DopiszPodpis(std::string& bajty, TKodowanieWiersza kodowanie);

// A whole poem: every line of `linie` (Windows-1250), then the signature.
std::string TrescWiersza(std::span<const std::string> linie, TKodowanieWiersza kodowanie);
