// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the main window after two stanzas into a picture:
// strofik_zrzut FILE.png [dictionary]. Used by scripts/screenshot; message
// boxes go to standard error instead of waiting for a click.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "shell/sesja.h"
#include "window/glowne.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "użycie: strofik_zrzut PLIK.png [słownik]\n");
    return 2;
  }
  QApplication aplikacja(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Strofik"));
  TSesja sesja(2004);
  TOknoGlowne okno(sesja);
  okno.PokazOkno = [](QMessageBox& komunikat) {
    std::fprintf(stderr, "%s\n", qPrintable(komunikat.text()));
    // The stanzas of the picture are dropped unsaved when the tool quits.
    if (QAbstractButton* odrzuc = komunikat.button(QMessageBox::Discard)) odrzuc->click();
  };
  std::vector<std::string> argumenty;
  if (argc > 2) argumenty.emplace_back(argv[2]);
  okno.Otworz(argumenty);
  int wynik = 1;
  QTimer::singleShot(500, &okno, [&] {
    auto* pisz = okno.findChild<QPushButton*>(QStringLiteral("PiszBtn"));
    pisz->click();
    pisz->click();
    QTimer::singleShot(300, &okno, [&] {
      wynik = okno.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
      QApplication::quit();
    });
  });
  QApplication::exec();
  return wynik;
}
