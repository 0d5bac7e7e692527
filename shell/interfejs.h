// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up and the batch need from a user interface. The console
// (no display) and the main window implement it; neither holds any logic of
// the program itself. All texts are Windows-1250.
#pragma once

#include <string>
#include <string_view>

#include "loading/BladPliku.h"

class TInterfejs {
 public:
  virtual ~TInterfejs() = default;
  // A message of the program's own: caption "Strofik", error icon, OK button.
  // Lines of a longer message are separated by CR LF.
  virtual void PokazKomunikat(std::string_view tekst) = 0;
  // An error that ended a command: a file that could not be read or written,
  // shown as OpisBledu gives it (system encoding, UTF-8, not Windows-1250).
  virtual void PokazBlad(const TBladPliku& blad) = 0;
  // Appends one line to the information box (the version lines).
  virtual void DopiszInfo(std::string_view linia) = 0;
};

// How a poem is written: Windows-1250 with CR LF after each line (the
// program's own form), or UTF-8 with LF (--utf8, and always on standard
// output). The bytes are built by shell/tresc_wiersza.h.
enum class TKodowanieWiersza { Cp1250, Utf8 };

// How the start-up ended.
enum class TWynikStartu {
  Interaktywnie,      // no batch asked for: the window waits for the user
  WsadGotowy,         // a batch was written: the program quits
  WsadOdrzucony,      // wrong batch arguments, refused with a message
  BladPliku,          // a file error ended the start-up, shown through PokazBlad
  FormaNiewykonalna,  // the dictionary cannot meet the batch's form, told with a message
};
