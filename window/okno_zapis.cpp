// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/okno_zapis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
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

// Where the save renames its temporary file to: the file a link at the
// chosen name leads to (the link stays), or the name itself when nothing is
// there yet; and the permissions of the file that is there, if any.
struct TCelZapisu {
  std::string Sciezka;
  bool Nowy = true;
  mode_t Tryb = 0666;  // a new file's is narrowed by the umask
};

// The save's target for `nazwa`. A file that is there but may not be written
// is refused, as the command line refuses it.
TCelZapisu CelZapisu(const QString& nazwa) {
  TCelZapisu cel;
  cel.Sciezka = QFile::encodeName(nazwa).toStdString();
  struct stat opis {};
  if (::stat(cel.Sciezka.c_str(), &opis) != 0) {
    if (errno != ENOENT) throw TBladPliku(errno, NazwaSystemowa(nazwa));
    return cel;
  }
  if (::access(cel.Sciezka.c_str(), W_OK) != 0) throw TBladPliku(errno, NazwaSystemowa(nazwa));
  char* prawdziwa = ::realpath(cel.Sciezka.c_str(), nullptr);
  if (prawdziwa == nullptr) throw TBladPliku(errno, NazwaSystemowa(nazwa));
  cel.Sciezka = prawdziwa;
  std::free(prawdziwa);
  cel.Nowy = false;
  cel.Tryb = opis.st_mode & 07777;
  return cel;
}

// Creates a new temporary file beside `docelowa` (".<name>.<pid>-<n>"), with
// `tryb` narrowed by the umask; its name goes to `tymczasowa`.
int UtworzTymczasowy(const std::string& docelowa, mode_t tryb, std::string& tymczasowa) {
  const std::size_t ukosnik = docelowa.rfind('/');
  const std::size_t poczatek = ukosnik == std::string::npos ? 0 : ukosnik + 1;
  const std::string przedrostek = docelowa.substr(0, poczatek) + "." + docelowa.substr(poczatek) +
                                  "." + std::to_string(::getpid()) + "-";
  for (int proba = 0;; ++proba) {
    tymczasowa = przedrostek + std::to_string(proba);
    const int deskryptor =
        ::open(tymczasowa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, tryb);
    if (deskryptor >= 0 || errno != EEXIST || proba == 1000) return deskryptor;
  }
}

}  // namespace

void ZapiszPlik(const QString& nazwa, const QByteArray& tresc) {
  if (const int deskryptor = OtworzSpecjalny(nazwa); deskryptor >= 0) {
    ZapiszWprost(deskryptor, nazwa, tresc);
    return;
  }
  const TCelZapisu cel = CelZapisu(nazwa);
  std::string tymczasowa;
  const int deskryptor = UtworzTymczasowy(cel.Sciezka, cel.Tryb, tymczasowa);
  if (deskryptor < 0) throw TBladPliku(errno, NazwaSystemowa(nazwa));
  // The old file's permissions hold even where the umask is narrower.
  int blad = !cel.Nowy && ::fchmod(deskryptor, cel.Tryb) != 0 ? errno : 0;
  if (blad == 0)
    blad = ZapiszCalosc(
        deskryptor, std::string_view(tresc.constData(), static_cast<std::size_t>(tresc.size())));
  if (blad == 0 && ::fsync(deskryptor) != 0) blad = errno;
  if (::close(deskryptor) != 0 && blad == 0) blad = errno;
  if (blad == 0 && ::rename(tymczasowa.c_str(), cel.Sciezka.c_str()) != 0) blad = errno;
  if (blad != 0) {
    ::unlink(tymczasowa.c_str());
    throw TBladPliku(blad, NazwaSystemowa(nazwa));
  }
}
