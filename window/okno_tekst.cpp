// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/okno_tekst.h"

#include "text/kodowanie.h"

// Both directions of conversion pass through UTF-8, the encoding of Qt's std::string conversions.
QString ZCp1250(std::string_view tekst) { return QString::fromStdString(Cp1250NaUtf8(tekst)); }

QStringList ZCp1250(const std::vector<std::string>& linie) {
  QStringList wynik;
  wynik.reserve(static_cast<qsizetype>(linie.size()));
  for (const auto& linia : linie) wynik.append(ZCp1250(linia));
  return wynik;
}

std::string NaCp1250(const QString& tekst) { return Utf8NaCp1250(tekst.toStdString()); }

QString TekstKomunikatu(std::string_view tekst) {
  QString wynik = ZCp1250(tekst);
  // The pairs go first, so that the trimming below meets plain line feeds: "a\r\nb\r\n" becomes
  // "a\nb\n", then "a\nb".
  wynik.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  while (wynik.endsWith(u'\n')) wynik.chop(1);
  return wynik;
}
