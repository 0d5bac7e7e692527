// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and opens the window's module. It is looked for at one place only,
// relative to the running program: beside it in the build tree, or in the
// library folder that the installation puts it in. Nothing from the
// environment can name another file to load, and when the program's own
// path is not known as an absolute one, no module is loaded at all.
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/okno.h"
#include "shell/katalogi_danych.h"
#include "shell/konsola.h"
#include "shell/teksty.h"
#include "window/okno_modul.h"
#include "window/plik_modulu.h"

namespace {

TWejscieModuluOkna gWejscie = nullptr;
bool gProbowano = false;

// The module's full name: beside the program when it is there (a build
// tree), else in the installed library folder; none when the program's
// folder is not known.
std::optional<std::string> SciezkaModulu() {
  std::optional<std::string> obok = WzgledemProgramu(STROFIK_MODUL_OKNA);
  std::error_code blad;
  if (!obok || std::filesystem::exists(*obok, blad)) return obok;
  return WzgledemProgramu(STROFIK_MODUL_WZGLEDNIE "/" STROFIK_MODUL_OKNA);
}

}  // namespace

bool OknoWKompilacji() { return true; }

bool ZaladujOkno() {
  if (gProbowano) return gWejscie != nullptr;
  gProbowano = true;
  const std::optional<std::string> znaleziona = SciezkaModulu();
  if (!znaleziona) {
    PiszNaBledy(kModulBezSciezkiProgramu);
    return false;
  }
  const std::string& sciezka = *znaleziona;
  if (const std::string wada = WadaModulu(sciezka); !wada.empty()) {
    PiszNaBledy(std::string(kBrakModuluOkna) + wada + "\n");
    return false;
  }
  void* modul = ::dlopen(sciezka.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (modul != nullptr)
    gWejscie = reinterpret_cast<TWejscieModuluOkna>(::dlsym(modul, kWejscieModuluOkna));
  if (gWejscie == nullptr) {
    const char* powod = ::dlerror();
    PiszNaBledy(std::string(kBrakModuluOkna) + (powod != nullptr ? powod : sciezka) + "\n");
  }
  return gWejscie != nullptr;
}

int UruchomOknoGlowne(TSesja& sesja, int argc, char** argv,
                      const std::vector<std::string>& argumenty, const TForma& forma,
                      TKodowanieWiersza kodowanie) {
  return gWejscie(sesja, argc, argv, argumenty, forma, kodowanie);
}
