// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/wybor_slownika.h"

#include <new>

#include "shell/katalogi_danych.h"
#include "shell/teksty.h"
#include "shell/uwagi_wczytania.h"
#include "text/kodowanie.h"

// Finds which dictionary a run should use, loads it through the session and turns the outcome into
// messages. PierwszySlownik takes the sole argument or asks DomyslnySlownik, then hands an
// existing file to ZaladujIZglos, which catches load errors and passes a finished load to
// ZglosWczytanie. The file kind from RodzajPliku steers these choices, and names passed over
// travel back through `pominiete`.
bool PlikIstnieje(const std::string& nazwa) {
  const TRodzajPliku rodzaj = RodzajPliku(nazwa);
  return rodzaj == TRodzajPliku::Zwykly || rodzaj == TRodzajPliku::Inny;
}

std::string KomunikatBrakuSlownika(const std::string& nazwa) {
  const bool folder = RodzajPliku(nazwa) == TRodzajPliku::Folder;
  std::string tekst(folder ? kSlownikFolderPrzed : kBrakSlownikaPrzed);
  tekst += Utf8NaCp1250(nazwa);
  tekst += folder ? kSlownikFolderPo : kBrakSlownikaPo;
  return tekst;
}

bool ZglosWczytanie(TInterfejs& ui, const std::string& nazwa, const TWynikWczytania& wynik) {
  std::string tekst;
  for (const std::string& uwaga : UwagiWczytania(nazwa, wynik)) {
    // The line end goes between notices, so the last has none after it.
    if (!tekst.empty()) tekst += kKoniecLinii;
    tekst += uwaga;
  }
  if (!tekst.empty()) ui.PokazKomunikat(tekst);
  // The notices are shown before this test, so a file with no entries can produce both a message
  // and an error.
  if (wynik.Wpisy > 0) return true;
  ui.PokazBlad(TBladPliku(nazwa, std::string(kPowodBezWpisow)));
  return false;
}

bool ZaladujIZglos(TSesja& sesja, TInterfejs& ui, const std::string& nazwa,
                   TPotokBezPiszacego potok) {
  TWynikWczytania wynik;
  try {
    wynik = sesja.Zaladuj(nazwa, potok);
  } catch (const TBladPliku& blad) {
    ui.PokazBlad(blad);
    return false;
  } catch (const std::bad_alloc&) {
    // What the load took before it failed is given back by the next reset.
    ui.PokazBlad(TBladPliku(nazwa, std::string(kPowodBrakPamieci)));
    return false;
  }
  return ZglosWczytanie(ui, nazwa, wynik);
}

std::string ZainstalowanySlownik(std::vector<std::string>* pominiete) {
  return ZnajdzDane(kDomyslnySlownik, pominiete);
}

std::string DomyslnySlownik(std::vector<std::string>* pominiete) {
  std::string nazwa(kDomyslnySlownik);
  const TRodzajPliku rodzaj = RodzajPliku(nazwa);
  if (rodzaj == TRodzajPliku::Zwykly) return nazwa;
  // The working folder's name is recorded before those from ZnajdzDane; a folder or a missing file
  // is not recorded.
  if (rodzaj == TRodzajPliku::Inny && pominiete != nullptr) pominiete->push_back(nazwa);
  std::string zainstalowany = ZainstalowanySlownik(pominiete);
  return zainstalowany.empty() ? nazwa : zainstalowany;
}

bool PierwszySlownik(TSesja& sesja, TInterfejs& ui, const std::vector<std::string>& argumenty) {
  std::vector<std::string> pominiete;
  const std::string nazwa = argumenty.size() == 1 ? argumenty[0] : DomyslnySlownik(&pominiete);
  for (const std::string& pominiety : pominiete) {
    std::string tekst(kPominietyDomyslnyPrzed);
    tekst += Utf8NaCp1250(pominiety);
    tekst += kPominietyDomyslnyPo;
    ui.PokazKomunikat(tekst);
  }
  // A default passed over ("default.slk" itself, with none installed to
  // stand in) is never opened.
  const bool pominiety = argumenty.size() != 1 && RodzajPliku(nazwa) == TRodzajPliku::Inny;
  if (pominiety || !PlikIstnieje(nazwa)) {
    ui.PokazKomunikat(KomunikatBrakuSlownika(nazwa));
    // A missing dictionary is not a failure: the result is true although nothing was loaded.
    return true;
  }
  return ZaladujIZglos(sesja, ui, nazwa);
}
