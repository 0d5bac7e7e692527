/*
 * Builds the bytes of a saved poem and writes them through QSaveFile, so a file already under that
 * name stays as it was until commit() puts the finished one in its place. An empty QString means
 * success, any other is the error text.
 */
#include "shell/okno_zapis.h"

#include <QSaveFile>

#include "shell/okno_tekst.h"
#include "shell/teksty.h"

QByteArray TrescZapisu(const QStringList& linie) {
  QByteArray tresc;
  auto dopisz = [&tresc](std::string_view tekst) {
    tresc.append(tekst.data(), static_cast<qsizetype>(tekst.size()));
    tresc.append(kKoniecLinii.data(), static_cast<qsizetype>(kKoniecLinii.size()));
  };
  for (const QString& linia : linie) dopisz(NaCp1250(linia));
  dopisz({});
  dopisz(kPodpis);
  return tresc;
}

QString ZapiszPlik(const QString& nazwa, const QByteArray& tresc) {
  QSaveFile plik(nazwa);
  if (!plik.open(QIODevice::WriteOnly)) return plik.errorString();
  if (plik.write(tresc) != tresc.size()) {
    // Taken before cancelWriting(), so the text tells of the failed write itself.
    const QString blad = plik.errorString();
    plik.cancelWriting();
    return blad;
  }
  if (!plik.commit()) return plik.errorString();
  return {};
}
