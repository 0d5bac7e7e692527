// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and opens the window's module. It is looked for at one place only,
// relative to the running program: beside it in the build tree, or in the
// library folder that the installation puts it in. Nothing from the
// environment can name another file to load.
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/okno.h"
#include "shell/konsola.h"
#include "shell/teksty.h"
#include "window/okno_modul.h"

namespace {

TWejscieModuluOkna gWejscie = nullptr;
bool gProbowano = false;

// The module's path for a program at `program`: beside it when it is there
// (a build tree), else the installed library folder.
std::filesystem::path SciezkaModulu(const std::filesystem::path& program) {
  const std::filesystem::path folder = program.parent_path();
  std::filesystem::path obok = folder / STROFIK_MODUL_OKNA;
  std::error_code blad;
  if (std::filesystem::exists(obok, blad)) return obok;
  return (folder / STROFIK_MODUL_WZGLEDNIE / STROFIK_MODUL_OKNA).lexically_normal();
}

}  // namespace

bool OknoWKompilacji() { return true; }

bool ZaladujOkno() {
  if (gProbowano) return gWejscie != nullptr;
  gProbowano = true;
  std::error_code blad;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", blad);
  const std::string sciezka = SciezkaModulu(program).string();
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
