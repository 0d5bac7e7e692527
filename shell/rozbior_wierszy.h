// SPDX-License-Identifier: GPL-3.0-or-later
// --scan on the console: each named file (or standard input for "-") read
// whole, as UTF-8 or Windows-1250, and its scan (scansion/) written to
// standard output as text or JSON. Single-threaded; no dictionary takes part.
#pragma once

#include <string>
#include <vector>

#include "shell/kody_wyjscia.h"

// Scans every file of `pliki` in turn. A file that cannot be read, or is
// longer than the scanner reads, is told on standard error as every file
// error is, and the others are still scanned; the signature line the batch
// writes under a poem is no verse and is left out. Returns kKodGotowe, or
// kKodBladPliku when a file or standard output failed; kKodOdmowa, with the
// message, for no file at all.
int RozbiorNaKonsoli(const std::vector<std::string>& pliki, bool json);
