// SPDX-License-Identifier: GPL-3.0-or-later
// The print module's entry point: the printer, its dialog and the print of
// the sheet. The module holds all that the window needs of Qt's print
// library.
#include <QPrintDialog>
#include <QPrinter>

#include "window/okno_druk.h"
#include "window/okno_modul_druku.h"

extern "C" __attribute__((visibility("default"))) TWynikDruku StrofikDrukuj(
    QWidget* rodzic, const QTextDocument& kartka, const TPokazDialogDruku& pokaz) {
  QPrinter drukarka;
  QPrintDialog dialog(&drukarka, rodzic);
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  const bool drukowac = pokaz ? pokaz(dialog) : dialog.exec() == QDialog::Accepted;
  if (!drukowac) return TWynikDruku::Anulowany;
  return DrukujKartke(kartka, drukarka) ? TWynikDruku::Wydrukowany : TWynikDruku::Nieudany;
}
static_assert(std::is_same_v<decltype(&StrofikDrukuj), TWejscieModuluDruku>);
