// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/okno_zapis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "shell/teksty.h"
#include "shell/tresc_wiersza.h"
#include "shell/zapis.h"
#include "window/okno_tekst.h"

QByteArray TrescZapisu(const QStringList& linie, TKodowanieWiersza kodowanie) {
  // The sheet's lines go out as the code page has them, so a character that
  // Windows-1250 lacks is "?" in both encodings.
  std::vector<std::string> bajty;
  bajty.reserve(static_cast<std::size_t>(linie.size()) + 1);
  for (const QString& linia : linie) bajty.push_back(NaCp1250(linia));
  bajty.emplace_back();
  return QByteArray::fromStdString(TrescWiersza(bajty, kodowanie));
}

QString KatalogZapisu() {
  // A removed working folder has no name, and access() alone would pass it.
  const QString roboczy = QDir::currentPath();
  if (!roboczy.isEmpty() && ::access(QFile::encodeName(roboczy).constData(), W_OK) == 0)
    return roboczy;
  const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!dokumenty.isEmpty() && QDir(dokumenty).exists()) return dokumenty;
  return QDir::homePath();
}

namespace {

std::string NazwaSystemowa(const QString& nazwa) {
  return QFile::encodeName(QDir::toNativeSeparators(nazwa)).toStdString();
}

[[noreturn]] void ZglosBlad(const QString& nazwa, const QString& powod) {
  throw TBladPliku(NazwaSystemowa(nazwa), powod.toStdString());
}

// A descriptor open for writing when `nazwa` is something other than a
// regular file, else -1 (a regular file, or no file at all).
int OtworzSpecjalny(const QString& nazwa) {
  const QByteArray sciezka = QFile::encodeName(nazwa);
  struct stat opis {};
  if (::stat(sciezka.constData(), &opis) != 0 || S_ISREG(opis.st_mode)) return -1;
  // O_NONBLOCK: a pipe without a reader fails at once instead of freezing
  // the window; writes block again once it is cleared.
  const int deskryptor = ::open(sciezka.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (deskryptor < 0 && errno == ENXIO && S_ISFIFO(opis.st_mode))
    ZglosBlad(nazwa, QString::fromUtf8(kPotokBezCzytelnika.data(), kPotokBezCzytelnika.size()));
  if (deskryptor < 0) throw TBladPliku(errno, NazwaSystemowa(nazwa));
  if (!UstawZapisBlokujacy(deskryptor) || ::fstat(deskryptor, &opis) != 0) {
    const int blad = errno;
    ::close(deskryptor);
    throw TBladPliku(blad, NazwaSystemowa(nazwa));
  }
  if (S_ISREG(opis.st_mode)) {  // replaced by a regular file meanwhile
    ::close(deskryptor);
    return -1;
  }
  return deskryptor;
}

void ZapiszWprost(int deskryptor, const QString& nazwa, const QByteArray& tresc) {
  int blad = ZapiszCalosc(
      deskryptor, std::string_view(tresc.constData(), static_cast<std::size_t>(tresc.size())));
  if (::close(deskryptor) != 0 && blad == 0) blad = errno;
  if (blad != 0) throw TBladPliku(blad, NazwaSystemowa(nazwa));
}

}  // namespace

void ZapiszPlik(const QString& nazwa, const QByteArray& tresc) {
  if (const int deskryptor = OtworzSpecjalny(nazwa); deskryptor >= 0) {
    ZapiszWprost(deskryptor, nazwa, tresc);
    return;
  }
  QSaveFile plik(nazwa);
  if (!plik.open(QIODevice::WriteOnly)) ZglosBlad(nazwa, plik.errorString());
  // The bytes go through the descriptor, not QSaveFile::write: Qt reports a
  // write that stops part-way (a full disk, the file size limit) as done, and
  // commit() would then put a cut poem in place of the old file.
  const int blad = ZapiszCalosc(
      plik.handle(), std::string_view(tresc.constData(), static_cast<std::size_t>(tresc.size())));
  if (blad != 0) {
    plik.cancelWriting();
    throw TBladPliku(blad, NazwaSystemowa(nazwa));
  }
  if (!plik.commit()) ZglosBlad(nazwa, plik.errorString());
}
