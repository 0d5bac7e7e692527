// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/okno_modul_druku.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <optional>

#include "shell/katalogi_danych.h"
#include "window/plik_modulu.h"

namespace {

constexpr char kBezSciezki[] = "nie wiadomo, gdzie leży kod okna";

// The folder of the file that holds this code: of the window's module as it
// was opened, or of the running program; none when that is not known as an
// absolute name.
std::optional<std::string> FolderTegoKodu() {
  struct TSzukane {
    uintptr_t adres;
    bool znaleziony = false;
    std::string plik;  // empty: the running program, which has no name here
  } szukane{reinterpret_cast<uintptr_t>(&FolderTegoKodu), false, {}};
  ::dl_iterate_phdr(
      [](dl_phdr_info* obiekt, size_t, void* dane) {
        auto& s = *static_cast<TSzukane*>(dane);
        for (ElfW(Half) i = 0; i < obiekt->dlpi_phnum; ++i) {
          const ElfW(Phdr)& czesc = obiekt->dlpi_phdr[i];
          const uintptr_t od = obiekt->dlpi_addr + czesc.p_vaddr;
          if (czesc.p_type != PT_LOAD || s.adres < od || s.adres - od >= czesc.p_memsz) continue;
          s.znaleziony = true;
          if (obiekt->dlpi_name != nullptr) s.plik = obiekt->dlpi_name;
          return 1;
        }
        return 0;
      },
      &szukane);
  if (!szukane.znaleziony) return std::nullopt;
  if (szukane.plik.empty()) return FolderProgramu();
  if (szukane.plik.front() != '/') return std::nullopt;
  return szukane.plik.substr(0, szukane.plik.rfind('/'));
}

}  // namespace

TWejscieModuluDruku OtworzModulDruku(const std::string& sciezka, std::string& powod) {
  if (powod = WadaModulu(sciezka); !powod.empty()) return nullptr;
  void* modul = ::dlopen(sciezka.c_str(), RTLD_NOW | RTLD_LOCAL);
  auto wejscie = modul != nullptr
                     ? reinterpret_cast<TWejscieModuluDruku>(::dlsym(modul, kWejscieModuluDruku))
                     : nullptr;
  if (wejscie == nullptr) {
    const char* blad = ::dlerror();
    powod = blad != nullptr ? blad : sciezka;
    if (modul != nullptr) ::dlclose(modul);
  }
  return wejscie;
}

TWejscieModuluDruku ModulDruku(std::string& powod) {
  static TWejscieModuluDruku wejscie = nullptr;
  if (wejscie != nullptr) return wejscie;
  const std::optional<std::string> folder = FolderTegoKodu();
  if (!folder) {
    powod = kBezSciezki;
    return nullptr;
  }
  wejscie = OtworzModulDruku(*folder + "/" + kPlikModuluDruku, powod);
  return wejscie;
}
