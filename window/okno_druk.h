// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the sheet: its lines laid out anew on the printer's pages, centred
// as on the sheet, in the sheet's face at a size for paper. No state; GUI
// thread only.
#pragma once

class QPrinter;
class QTextDocument;

// Prints `kartka` (the sheet's document, which stays as it is) on
// `drukarka`, set up by the print dialog. False when the printer could not
// be started or failed.
bool DrukujKartke(const QTextDocument& kartka, QPrinter& drukarka);
