// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading/BladPliku.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Both ways of raising a file error are shown the same way, and what() is
// that same text, so a handler that prints what() shows what the user sees.
TEST(BladPliku, EveryErrorIsShownAsNameColonReason) {
  const TBladPliku zLiczba(ENOENT, "brak.slk");
  const TBladPliku zeSlowami("/tmp/wiersz.txt", "Nie można zmienić nazwy pliku");
  const struct {
    const TBladPliku& Blad;
    std::errc Kod;
    std::string Opis;
  } kPrzypadki[] = {
      {zLiczba, std::errc::no_such_file_or_directory, "brak.slk: nie ma takiego pliku ani folderu"},
      {zeSlowami, std::errc::io_error, "/tmp/wiersz.txt: Nie można zmienić nazwy pliku"},
  };
  for (const auto& p : kPrzypadki) {
    EXPECT_EQ(OpisBledu(p.Blad), p.Opis);
    EXPECT_STREQ(p.Blad.what(), p.Opis.c_str());
    EXPECT_EQ(p.Blad.code(), p.Kod);
  }
}

// The common reasons are the program's own Polish words, each its own; any
// other keeps the system's text.
TEST(BladPliku, CommonReasonsArePolish) {
  const struct {
    int Blad;
    const char* Powod;
  } kPolskie[] = {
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
  for (const auto& p : kPolskie) EXPECT_EQ(TBladPliku(p.Blad, "f").Powod(), p.Powod) << p.Blad;
  EXPECT_EQ(TBladPliku(ENXIO, "f").Powod(), std::strerror(ENXIO));
}

}  // namespace
