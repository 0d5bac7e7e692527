// SPDX-License-Identifier: GPL-3.0-or-later
// The standard descriptors at start-up. A program started with standard
// input, output or error closed would hand that number to the first file it
// opens, and its messages would then land in that file.
#pragma once

// Gives each of the descriptors 0, 1 and 2 that is closed /dev/null, so that
// every file opened later gets a number above 2. Call first thing in main,
// before anything opens a file. Returns false when /dev/null cannot be
// opened; the caller then cannot rely on the standard streams.
bool ZapelnijStandardoweDeskryptory();
