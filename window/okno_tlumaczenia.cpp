// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/okno_tlumaczenia.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool WczytajTlumaczeniaQt(QCoreApplication& aplikacja) {
  // The application owns the translator as its parent, since installing it does not transfer
  // ownership.
  auto* tlumaczenie = new QTranslator(&aplikacja);
  if (!tlumaczenie->load(QStringLiteral("qtbase_pl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // A failed load leaves no idle child behind.
    delete tlumaczenie;
    return false;
  }
  return QCoreApplication::installTranslator(tlumaczenie);
}
