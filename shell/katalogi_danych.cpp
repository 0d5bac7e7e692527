// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/katalogi_danych.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Finds data files by trying folders in a fixed order, with the places taken from the environment
// and from the program's own path. ZnajdzDane asks beside the program first, then in the XDG
// folders, then in the installation's folder, and the first regular file wins. The program's path
// is read through a replaceable function pointer, and every lookup relative to the program goes
// through FolderProgramu, which refuses a path that is not absolute.
std::string_view Zmienna(const char* nazwa) {
  const char* wartosc = std::getenv(nazwa);
  return wartosc == nullptr ? std::string_view() : std::string_view(wartosc);
}

void DodajBezwzgledny(std::vector<std::string>& katalogi, std::string_view katalog) {
  if (katalog.starts_with('/')) katalogi.emplace_back(katalog);
}

std::string SciezkaZProc() {
  std::error_code blad;
  // The overload with an error code returns an empty path on failure instead of throwing, and
  // FolderProgramu turns that into no folder.
  return std::filesystem::read_symlink("/proc/self/exe", blad).string();
}

// True when `nazwa` is a regular file; a name that is something else but a
// folder goes into `pominiete` when given.
bool JestPlikiem(const std::string& nazwa, std::vector<std::string>* pominiete) {
  const TRodzajPliku rodzaj = RodzajPliku(nazwa);
  if (rodzaj == TRodzajPliku::Inny && pominiete != nullptr) pominiete->push_back(nazwa);
  return rodzaj == TRodzajPliku::Zwykly;
}

std::string WFolderze(std::string folder, std::string_view plik) {
  if (!folder.ends_with('/')) folder += '/';
  folder += plik;
  return folder;
}

}  // namespace

TSciezkaProgramu gSciezkaProgramu = SciezkaZProc;

std::vector<std::string> KatalogiDanych() {
  std::vector<std::string> katalogi;
  // An unset, empty or relative value fails this one test, so all three fall back to `HOME`.
  if (const std::string_view dom = Zmienna("XDG_DATA_HOME"); dom.starts_with('/')) {
    katalogi.emplace_back(dom);
  } else if (const std::string_view home = Zmienna("HOME"); !home.empty()) {
    DodajBezwzgledny(katalogi, std::string(home) + "/.local/share");
  }
  std::string_view systemowe = Zmienna("XDG_DATA_DIRS");
  if (systemowe.empty()) systemowe = "/usr/local/share:/usr/share";
  // Splits at the colons and lets DodajBezwzgledny drop empty and relative parts: "/a::b:/c" gives
  // "/a" and "/c". The last part has no colon, so `substr` takes the whole rest before the loop
  // ends.
  while (!systemowe.empty()) {
    const std::size_t dwukropek = systemowe.find(':');
    DodajBezwzgledny(katalogi, systemowe.substr(0, dwukropek));
    if (dwukropek == std::string_view::npos) break;
    systemowe.remove_prefix(dwukropek + 1);
  }
  return katalogi;
}

std::optional<std::string> FolderProgramu() {
  const std::filesystem::path program(gSciezkaProgramu());
  if (!program.is_absolute() || !program.has_parent_path()) return std::nullopt;
  return program.parent_path().string();
}

std::optional<std::string> WzgledemProgramu(std::string_view wzgledna) {
  const std::optional<std::string> folder = FolderProgramu();
  if (!folder) return std::nullopt;
  return (std::filesystem::path(*folder) / wzgledna).lexically_normal().string();
}

std::string FolderDanychInstalacji() {
  // STROFIK_DANE_WZGLEDNIE and STROFIK_DANE_INSTALACJI: the data folder
  // relative to the installed program's folder, and its absolute place, from
  // the install layout (shell/CMakeLists.txt).
  return WzgledemProgramu(STROFIK_DANE_WZGLEDNIE).value_or(STROFIK_DANE_INSTALACJI);
}

TRodzajPliku RodzajPliku(const std::string& nazwa) {
  struct stat opis {};
  // Any failure of `stat` counts as nothing there, including a link whose target is missing.
  if (::stat(nazwa.c_str(), &opis) != 0) return TRodzajPliku::Brak;
  if (S_ISDIR(opis.st_mode)) return TRodzajPliku::Folder;
  return S_ISREG(opis.st_mode) ? TRodzajPliku::Zwykly : TRodzajPliku::Inny;
}

std::string ZnajdzDane(std::string_view plik, std::vector<std::string>* pominiete) {
  // With the program's folder unknown this step is skipped, and the search goes on with the data
  // folders.
  if (std::optional<std::string> obok = WzgledemProgramu(plik);
      obok && JestPlikiem(*obok, pominiete))
    return *std::move(obok);
  for (const std::string& katalog : KatalogiDanych()) {
    std::string nazwa = WFolderze(WFolderze(katalog, "strofik"), plik);
    if (JestPlikiem(nazwa, pominiete)) return nazwa;
  }
  // Last resort, so a copy in the user's or system's data folders takes precedence over the
  // installed one.
  std::string nazwa = WFolderze(FolderDanychInstalacji(), plik);
  return JestPlikiem(nazwa, pominiete) ? nazwa : std::string();
}
