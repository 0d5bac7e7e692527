// SPDX-License-Identifier: GPL-3.0-or-later
// A piece of verse as the window's and the page's sheet shows it, the same
// for both. Single-threaded, as the composer is.
#pragma once

#include <string>
#include <vector>

#include "composer/forma.h"
#include "composer/kompozytor.h"

// Writes one piece of `forma` (PiszCzesc) into `linie` (emptied first;
// Windows-1250) as a sheet shows it: an empty line, then a stanza's four
// lines or a whole poem of a poem form with an empty line between its
// stanzas. A poem written after lines the sheet already holds (`poKartce`)
// has "* * *" and an empty line before it, as a batch parts its poems.
// Returns PiszCzesc's result: false when some line missed the form.
bool CzescNaKartke(TKompozytor& k, const TForma& forma, bool poKartce,
                   std::vector<std::string>& linie);
