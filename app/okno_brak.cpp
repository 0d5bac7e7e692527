// SPDX-License-Identifier: GPL-3.0-or-later
// The build without the main window: the main routine then always takes the
// console, so UruchomOknoGlowne is never reached.
#include "app/okno.h"

bool OknoWKompilacji() { return false; }

bool ZaladujOkno() { return false; }

int UruchomOknoGlowne(TSesja&, int, char**, const std::vector<std::string>&, const TForma&,
                      TKodowanieWiersza) {
  return 1;
}
