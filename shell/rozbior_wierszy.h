// SPDX-License-Identifier: GPL-3.0-or-later
// --scan on the console: each named file (or standard input for "-") read
// whole, as UTF-8 or Windows-1250, and its scan (scansion/) written to
// standard output as text or JSON. Single-threaded; no dictionary takes part.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "loading/BladPliku.h"
#include "shell/interfejs.h"
#include "shell/kody_wyjscia.h"

// A poem file's bytes as the scan reads them: decoded as
// scansion/tekst_wiersza.h tells, Windows-1250, without the signature line
// the batch writes under a poem. `ui` is told, with the file's name `nazwa`
// (Windows-1250), when characters that Windows-1250 lacks became "?".
std::string TekstDoRozbioru(std::string_view bajty, std::string_view nazwa, TInterfejs& ui);

// The error of a poem file `nazwa` longer than the scan reads.
TBladPliku BladDlugosciWiersza(const std::string& nazwa);

// Scans every file of `pliki` in turn. A file that cannot be read, or is
// longer than the scanner reads, is told on standard error as every file
// error is, and the others are still scanned; the signature line the batch
// writes under a poem is no verse and is left out. Returns kKodGotowe, or
// kKodBladPliku when a file or standard output failed; kKodOdmowa, with the
// message, for no file at all.
int RozbiorNaKonsoli(const std::vector<std::string>& pliki, bool json);
