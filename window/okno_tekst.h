// SPDX-License-Identifier: GPL-3.0-or-later
// The window's edge between the program's Windows-1250 text and Qt's
// Unicode strings. Pure functions, no state; safe to call from anywhere.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

// Windows-1250 text as a QString; the code page's undefined bytes become U+FFFD.
QString ZCp1250(std::string_view tekst);

// Lines of Windows-1250 text as QStrings, in the same order.
QStringList ZCp1250(const std::vector<std::string>& linie);

// A QString as Windows-1250 bytes; a character the code page lacks becomes "?".
std::string NaCp1250(const QString& tekst);

// A message of the program's own for a message box: Windows-1250 text whose
// lines are separated (or ended) by CR LF, as one QString with "\n" between
// the lines and no line break at its end.
QString TekstKomunikatu(std::string_view tekst);
