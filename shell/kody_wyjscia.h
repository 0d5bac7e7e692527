// SPDX-License-Identifier: GPL-3.0-or-later
// The exit statuses of a run without a window: one table for the console's
// commands and the dictionary check.
#pragma once

// A batch written, a report or a text printed; a check that found every form
// and word known.
inline constexpr int kKodGotowe = 0;
// A file that could not be read or written, memory that did not suffice; a
// check that found something unknown.
inline constexpr int kKodBladPliku = 1;
// A batch whose form the dictionary cannot meet.
inline constexpr int kKodNiewykonalnaForma = 1;
// Wrong arguments, or an interactive form that cannot open the window.
inline constexpr int kKodOdmowa = 2;
