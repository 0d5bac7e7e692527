// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading/BladPliku.h"

#include <cerrno>

namespace {

// The common reasons in the program's own words (UTF-8); the system's text
// stands for every other one.
struct TPowod {
  int Blad;
  const char* Tekst;
};
constexpr TPowod kPowody[] = {
    {ENOENT, "nie ma takiego pliku ani folderu"},
    {EACCES, "brak uprawnień"},
    {EISDIR, "to jest folder"},
    {ENOSPC, "brak miejsca na dysku"},
    {EROFS, "system plików jest tylko do odczytu"},
    {EDQUOT, "przekroczono przydział miejsca na dysku"},
    {EFBIG, "plik jest za duży"},
    {EIO, "błąd wejścia-wyjścia"},
    {ENOTDIR, "część ścieżki nie jest folderem"},
    {ELOOP, "za dużo dowiązań symbolicznych w ścieżce"},
    {ENAMETOOLONG, "za długa nazwa pliku"},
    {EMFILE, "za dużo otwartych plików"},
};

std::string PowodBledu(const std::error_code& kod) {
  for (const TPowod& p : kPowody)
    if (p.Blad == kod.value()) return p.Tekst;
  return kod.message();
}

}  // namespace

TBladPliku::TBladPliku(int blad, const std::string& nazwa)
    : std::system_error(blad, std::generic_category()), nazwa_(nazwa), powod_(PowodBledu(code())) {
  opis_ = OpisBledu(*this);
}

TBladPliku::TBladPliku(const std::string& nazwa, const std::string& powod)
    : std::system_error(EIO, std::generic_category()), nazwa_(nazwa), powod_(powod) {
  opis_ = OpisBledu(*this);
}

std::string OpisBledu(const TBladPliku& blad) { return blad.Nazwa() + ": " + blad.Powod(); }
