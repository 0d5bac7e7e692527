// SPDX-License-Identifier: GPL-3.0-or-later
// What a run ended by a signal (Ctrl+C, SIGTERM, SIGHUP, SIGQUIT) must not
// leave behind: while armed, the signal removes the named files, then ends
// the process as it would have. A signal that was ignored at start-up (nohup)
// stays ignored. Process-wide; one set of files at a time.
#pragma once

#include <string>

// Arms the removal of `tymczasowy` and, when not empty, `utworzony` (a file
// that the run created). Names longer than PATH_MAX are not armed.
void UsunPrzyPrzerwaniu(const std::string& tymczasowy, const std::string& utworzony);

// Disarms it: a signal from now on removes nothing.
void NieUsuwajPrzyPrzerwaniu();
