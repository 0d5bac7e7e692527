// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start.h"

#include <string_view>

#include "shell/teksty.h"
#include "shell/wsad.h"
#include "shell/wybor_slownika.h"

// Runs the start-up steps in a fixed order; fewer than two arguments end it before the batch, once
// the dictionary is loaded.
bool PotrzebujeOkna(const std::vector<std::string>& argumenty) { return argumenty.size() < 2; }

TWynikStartu PrzebiegStartu(TSesja& sesja, TInterfejs& ui,
                            const std::vector<std::string>& argumenty, const TForma& forma,
                            TKodowanieWiersza kodowanie) {
  for (const std::string_view linia : kWersje) ui.DopiszInfo(linia);
  // Comes before the argument count is tested, so a file error ends an interactive start too.
  if (!PierwszySlownik(sesja, ui, argumenty)) return TWynikStartu::BladPliku;
  if (PotrzebujeOkna(argumenty)) return TWynikStartu::Interaktywnie;
  return UruchomWsad(sesja, ui, argumenty, forma, kodowanie);
}
