// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/powody.h"

#include <cerrno>
#include <system_error>

namespace {

struct TPowod {
  int Blad;
  const char* Tekst;
};
// One row for each errno value; a code added twice would keep only its first text, since the
// lookup stops at the first match.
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

}  // namespace

std::string PowodBledu(int blad) {
  for (const TPowod& p : kPowody)
    if (p.Blad == blad) return p.Tekst;
  // Numbers without a row, such as EPERM, end here; the generic category reads them as POSIX errno
  // values, so 0 also gets a text.
  return std::generic_category().message(blad);
}
