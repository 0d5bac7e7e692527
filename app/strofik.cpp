// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main routine: reads the options, opens the session with its seed and runs
// the start-up either in the main window (for a form that waits for the user,
// when a display is there and the window's module opens) or on the console,
// which needs no display at all: a batch, the report and the check always.
#include <new>
#include <string_view>
#include <vector>

#include "app/okno.h"
#include "checker/polecenie.h"
#include "composer/losowanie.h"
#include "grammar/slownik.h"
#include "shell/deskryptory.h"
#include "shell/opcje.h"
#include "shell/polecenia.h"
#include "shell/rozbior_wierszy.h"
#include "shell/sesja.h"
#include "shell/start.h"
#include "shell/teksty.h"

namespace {

int Przebieg(int argc, char** argv) {
  std::vector<std::string_view> argumenty;
  for (int i = 1; i < argc; ++i) argumenty.emplace_back(argv[i]);
  TOpcje opcje;
  if (const auto blad = CzytajOpcje(argumenty, opcje)) return OdmowaOpcji(*blad);
  if (opcje.Pomoc) return WypiszPomoc();
  if (opcje.Wersja) return WypiszWersje();
  if (opcje.Json && !opcje.Rozbior) return OdmowaOpcji(kJsonBezRozbioru);
  if (opcje.Rozbior) return RozbiorNaKonsoli(opcje.Argumenty, opcje.Json);

  TSesja sesja(opcje.Ziarno ? *opcje.Ziarno : ZiarnoZZegara());

  const TKodowanieWiersza kodowanie =
      opcje.Utf8 ? TKodowanieWiersza::Utf8 : TKodowanieWiersza::Cp1250;
  int kod;
  if (opcje.Dopisanie) {
    kod = DopiszNaKonsoli(opcje.Argumenty);
  } else if (opcje.Sprawdzenie) {
    kod = SprawdzNaKonsoli(opcje.Argumenty);
  } else if (opcje.Raport) {
    kod = RaportNaKonsoli(sesja, opcje.Argumenty);
  } else if (PotrzebujeOkna(opcje.Argumenty) && EkranJest() && ZaladujOkno()) {
    kod = UruchomOknoGlowne(sesja, argc, argv, opcje.Argumenty, opcje.Forma, kodowanie);
  } else {
    // A batch never opens the window's module; otherwise this tells why the
    // window is not there.
    const TBrakOkna brak = !OknoWKompilacji() ? TBrakOkna::WKompilacji
                           : !EkranJest()     ? TBrakOkna::Ekranu
                                              : TBrakOkna::Modulu;
    kod = StartNaKonsoli(sesja, opcje.Argumenty, brak, opcje.Forma, kodowanie);
  }
  ZwolnijSlownik();
  return kod;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything opens a file: a closed standard descriptor would make the
  // program's messages land in the first file opened.
  if (!ZapelnijStandardoweDeskryptory()) return kKodBladPliku;
  try {
    return Przebieg(argc, argv);
  } catch (const std::bad_alloc&) {
    return BrakPamieci();
  }
}
