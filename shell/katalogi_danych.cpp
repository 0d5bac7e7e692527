// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/katalogi_danych.h"

#include <cstdlib>

namespace {

std::string_view Zmienna(const char* nazwa) {
  const char* wartosc = std::getenv(nazwa);
  return wartosc == nullptr ? std::string_view() : std::string_view(wartosc);
}

void DodajBezwzgledny(std::vector<std::string>& katalogi, std::string_view katalog) {
  if (katalog.starts_with('/')) katalogi.emplace_back(katalog);
}

}  // namespace

std::vector<std::string> KatalogiDanych() {
  std::vector<std::string> katalogi;
  if (const std::string_view dom = Zmienna("XDG_DATA_HOME"); dom.starts_with('/')) {
    katalogi.emplace_back(dom);
  } else if (const std::string_view home = Zmienna("HOME"); !home.empty()) {
    DodajBezwzgledny(katalogi, std::string(home) + "/.local/share");
  }
  std::string_view systemowe = Zmienna("XDG_DATA_DIRS");
  if (systemowe.empty()) systemowe = "/usr/local/share:/usr/share";
  while (!systemowe.empty()) {
    const std::size_t dwukropek = systemowe.find(':');
    DodajBezwzgledny(katalogi, systemowe.substr(0, dwukropek));
    if (dwukropek == std::string_view::npos) break;
    systemowe.remove_prefix(dwukropek + 1);
  }
  return katalogi;
}
