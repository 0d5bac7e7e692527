// SPDX-License-Identifier: GPL-3.0-or-later
// The window's module entry point: the application, the main window and its
// message loop. Everything else the window calls (the core and the console
// side of the shell) is the program's own, exported by the executable.
#include <QApplication>

#include "window/glowne.h"
#include "window/okno_modul.h"
#include "window/okno_tlumaczenia.h"

extern "C" __attribute__((visibility("default"))) int StrofikUruchomOkno(
    TSesja& sesja, int argc, char** argv, const std::vector<std::string>& argumenty,
    const TForma& forma, TKodowanieWiersza kodowanie) {
  QApplication aplikacja(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Strofik"));
  QApplication::setDesktopFileName(QStringLiteral("pl.strofik.Strofik"));  // the menu entry's name
  WczytajTlumaczeniaQt(aplikacja);
  TOknoGlowne okno(sesja);
  if (!okno.Otworz(argumenty, forma, kodowanie)) return 0;
  return QApplication::exec();
}
static_assert(std::is_same_v<decltype(&StrofikUruchomOkno), TWejscieModuluOkna>);
