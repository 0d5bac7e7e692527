// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start as the program makes it, timed from outside (see
// bench/cli_bench.sh): the application, the main window opened as the program
// opens it (its dictionary, default.slk of the working folder or the one
// named, loads once the first frame is painted), shown offscreen, and the exit
// as soon as its first frame is painted.
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "shell/sesja.h"
#include "window/glowne.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Strofik"));
  TSesja sesja;
  TOknoGlowne okno(sesja);
  std::vector<std::string> argumenty;
  if (argc > 1) argumenty.emplace_back(argv[1]);
  okno.Otworz(argumenty);
  if (!QTest::qWaitForWindowExposed(&okno)) return 1;
  okno.repaint();
  return 0;
}
