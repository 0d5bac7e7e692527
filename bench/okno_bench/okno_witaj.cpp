// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the window's start (okno_start): a bare Qt Widgets window with
// one label, made, shown offscreen and painted once, with the same steps and
// the same exit as soon as its first frame is painted.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Witaj"));
  QWidget okno;
  auto* uklad = new QVBoxLayout(&okno);
  uklad->addWidget(new QLabel(QStringLiteral("Witaj, świecie"), &okno));
  okno.show();
  if (!QTest::qWaitForWindowExposed(&okno)) return 1;
  okno.repaint();
  return 0;
}
