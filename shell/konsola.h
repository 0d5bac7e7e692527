// SPDX-License-Identifier: GPL-3.0-or-later
// The user interface of a run without a window: the program's messages and
// file errors go to standard error as UTF-8 text. There is no information
// box, so its lines are dropped (--version prints them). Single-threaded.
#pragma once

#include <string>
#include <string_view>

#include "shell/interfejs.h"

class TKonsola : public TInterfejs {
 public:
  void PokazKomunikat(std::string_view tekst) override;
  void PokazBlad(const TBladPliku& blad) override;
  void DopiszInfo(std::string_view) override {}
};

// A Windows-1250 message made ready for the terminal: UTF-8, each CR LF
// turned into a line feed, and a line feed at the end when it has none.
std::string NaTerminal(std::string_view tekst);

// Writes `tekst` to standard output in full. A failure is told on standard
// error as a file error of standard output, and the result is then false.
bool PiszNaWyjscie(std::string_view tekst);

// Writes `tekst` (UTF-8) to standard error in full; a failure there is
// ignored, since nothing is left to report it on.
void PiszNaBledy(std::string_view tekst);
