// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/okno_druk.h"

#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

namespace {

constexpr int kPunktyDruku = 12;

}  // namespace

bool DrukujKartke(const QTextDocument& kartka, QPrinter& drukarka) {
  // A copy keeps its lines and their centring but none of the sheet's screen
  // layout, so it is laid out for the page.
  const std::unique_ptr<QTextDocument> kopia(kartka.clone());
  QFont czcionka = kartka.defaultFont();
  czcionka.setPointSize(kPunktyDruku);
  kopia->setDefaultFont(czcionka);
  drukarka.setDocName(QStringLiteral("Strofik"));
  kopia->print(&drukarka);
  return drukarka.printerState() != QPrinter::Error && drukarka.printerState() != QPrinter::Aborted;
}
