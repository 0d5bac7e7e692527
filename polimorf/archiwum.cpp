// SPDX-License-Identifier: GPL-3.0-or-later
#include "polimorf/archiwum.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>

#include "text/powody.h"

namespace {

// Extracts one named member of a ZIP archive into a byte vector. WyjmijZArchiwum reads a whole
// regular file into memory and hands its bytes to WyjmijZBajtow, which also serves archives
// already in memory. There ZnajdzCzlonka walks the central directory and fills a TCzlonek, and
// Rozpakuj then unpacks it and checks its size and CRC. On failure the functions return false with
// a reason in `blad`, and the two entry points leave `dane` empty.
constexpr std::uint32_t kKoniecKatalogu = 0x06054b50;  // "PK\5\6"
constexpr std::uint32_t kWpisKatalogu = 0x02014b50;    // "PK\1\2"
constexpr std::uint32_t kNaglowekPliku = 0x04034b50;   // "PK\3\4"
constexpr std::size_t kDlugoscKonca = 22;
constexpr std::size_t kDlugoscWpisu = 46;
constexpr std::size_t kDlugoscNaglowka = 30;

// Little-endian, with no bounds check: the caller must know that i + 1 is inside `b`. The cast to
// uint8_t keeps bytes from 0x80 up from being sign-extended. Bytes 0x50 0x4B give 0x4B50.
std::uint32_t Czytaj16(std::string_view b, std::size_t i) {
  return std::uint32_t(std::uint8_t(b[i])) | std::uint32_t(std::uint8_t(b[i + 1])) << 8;
}
std::uint32_t Czytaj32(std::string_view b, std::size_t i) {
  return Czytaj16(b, i) | Czytaj16(b, i + 2) << 16;
}

// Always false, so that a caller can set the reason and fail in one return.
bool Uszkodzone(std::string& blad, std::string_view co) {
  blad = "archiwum uszkodzone: ";
  blad += co;
  return false;
}

// The member's data as it lies in the archive, with its method, sizes and CRC.
struct TCzlonek {
  // A view into the archive's bytes, which must outlive it.
  std::string_view Dane;
  std::uint32_t Metoda = 0, Rozmiar = 0, Crc = 0;
};

bool ZnajdzCzlonka(std::string_view a, std::string_view nazwa, TCzlonek& c, std::string& blad) {
  if (a.size() < kDlugoscKonca) return Uszkodzone(blad, "za krótkie");
  std::size_t koniec = a.size() - kDlugoscKonca;
  // The end record is followed by a comment of at most 0xFFFF bytes, so the search goes backwards
  // from the last possible place and no further than that. For 100000 bytes it runs from 99978
  // down to 34443.
  const std::size_t najdalej = a.size() > kDlugoscKonca + 0xFFFF ? koniec - 0xFFFF : 0;
  while (Czytaj32(a, koniec) != kKoniecKatalogu) {
    // Tested before the decrement, so `koniec` cannot wrap below 0.
    if (koniec == najdalej) return Uszkodzone(blad, "brak katalogu");
    --koniec;
  }
  const std::uint32_t wpisy = Czytaj16(a, koniec + 10);
  const std::uint32_t dlugosc = Czytaj32(a, koniec + 12);
  std::size_t i = Czytaj32(a, koniec + 16);
  // The order matters: `koniec - i` is unsigned and would wrap if `i` were larger.
  if (i > koniec || dlugosc > koniec - i) return Uszkodzone(blad, "katalog poza plikiem");
  const std::size_t kres = i + dlugosc;
  for (std::uint32_t n = 0; n < wpisy; ++n) {
    if (kres - i < kDlugoscWpisu || Czytaj32(a, i) != kWpisKatalogu)
      return Uszkodzone(blad, "wpis katalogu");
    const std::size_t dlugoscNazwy = Czytaj16(a, i + 28);
    const std::size_t reszta = dlugoscNazwy + Czytaj16(a, i + 30) + Czytaj16(a, i + 32);
    // Keeps `i` at or below `kres` after the step at the loop's end, so `kres - i` never wraps.
    if (kres - i - kDlugoscWpisu < reszta) return Uszkodzone(blad, "wpis katalogu");
    if (a.substr(i + kDlugoscWpisu, dlugoscNazwy) == nazwa) {
      if (Czytaj16(a, i + 8) & 1) return Uszkodzone(blad, "plik zaszyfrowany");
      c.Metoda = Czytaj16(a, i + 10);
      c.Crc = Czytaj32(a, i + 16);
      const std::uint32_t spakowany = Czytaj32(a, i + 20);
      c.Rozmiar = Czytaj32(a, i + 24);
      const std::size_t naglowek = Czytaj32(a, i + 42);
      if (naglowek > a.size() || a.size() - naglowek < kDlugoscNaglowka ||
          Czytaj32(a, naglowek) != kNaglowekPliku)
        return Uszkodzone(blad, "nagłówek pliku");
      // The name and extra lengths are read again from the local header, as its extra field may
      // differ in length from the directory's.
      const std::size_t poczatek =
          naglowek + kDlugoscNaglowka + Czytaj16(a, naglowek + 26) + Czytaj16(a, naglowek + 28);
      if (poczatek > a.size() || a.size() - poczatek < spakowany)
        return Uszkodzone(blad, "dane poza plikiem");
      c.Dane = a.substr(poczatek, spakowany);
      return true;
    }
    i += kDlugoscWpisu + reszta;
  }
  blad = "w archiwum brak pliku ";
  blad += nazwa;
  return false;
}

bool Rozpakuj(const TCzlonek& c, std::vector<std::uint8_t>& dane, std::string& blad) {
  // Checked before the resize, so a declared size cannot make it allocate more than the limit.
  if (c.Rozmiar > kNajwiekszyPlik) return Uszkodzone(blad, "plik za duży");
  dane.resize(c.Rozmiar);
  if (c.Metoda == 0) {
    if (c.Dane.size() != c.Rozmiar) return Uszkodzone(blad, "rozmiar pliku");
    std::memcpy(dane.data(), c.Dane.data(), c.Rozmiar);
  } else if (c.Metoda == 8) {
    z_stream strumien{};
    // Negative window bits select raw deflate, since ZIP members carry no zlib header.
    if (inflateInit2(&strumien, -MAX_WBITS) != Z_OK) return Uszkodzone(blad, "zlib");
    strumien.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(c.Dane.data()));
    strumien.avail_in = static_cast<uInt>(c.Dane.size());
    strumien.next_out = dane.data();
    strumien.avail_out = c.Rozmiar;
    const int wynik = inflate(&strumien, Z_FINISH);
    // Both tests are needed: a stream may end early with fewer bytes than declared, or not be
    // finished when the output is full.
    const bool caly = wynik == Z_STREAM_END && strumien.total_out == c.Rozmiar;
    inflateEnd(&strumien);
    if (!caly) return Uszkodzone(blad, "błąd rozpakowania");
  } else {
    return Uszkodzone(blad, "nieznana metoda kompresji");
  }
  if (crc32(0, dane.data(), c.Rozmiar) != c.Crc) return Uszkodzone(blad, "zła suma CRC");
  return true;
}

}  // namespace

bool WyjmijZBajtow(std::string_view archiwum, std::string_view nazwa,
                   std::vector<std::uint8_t>& dane, std::string& blad) {
  TCzlonek czlonek;
  const bool dobrze =
      ZnajdzCzlonka(archiwum, nazwa, czlonek, blad) && Rozpakuj(czlonek, dane, blad);
  // A failed unpacking may have left partial or unverified bytes here.
  if (!dobrze) dane.clear();
  return dobrze;
}

bool WyjmijZArchiwum(const std::string& archiwum, std::string_view nazwa,
                     std::vector<std::uint8_t>& dane, std::string& blad) {
  dane.clear();
  // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
  const int plik = ::open(archiwum.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (plik < 0) {
    blad = PowodBledu(errno);
    return false;
  }
  struct stat opis {};
  std::string bajty;
  bool dobrze = ::fstat(plik, &opis) == 0;
  if (!dobrze) {
    blad = PowodBledu(errno);
  } else if (!S_ISREG(opis.st_mode)) {
    blad = "to nie jest zwykły plik";
    dobrze = false;
  } else if (std::uint64_t(opis.st_size) > kNajwiekszeArchiwum) {
    blad = "plik za duży";
    dobrze = false;
  } else {
    bajty.resize(static_cast<std::size_t>(opis.st_size));
    std::size_t przeczytane = 0;
    while (dobrze && przeczytane < bajty.size()) {
      const ssize_t n = ::read(plik, bajty.data() + przeczytane, bajty.size() - przeczytane);
      if (n < 0 && errno == EINTR) continue;
      // A read of 0 means that the file shrank after fstat; without this the loop would never end.
      if (n <= 0) {
        blad = n < 0 ? PowodBledu(errno) : "plik skrócony w trakcie czytania";
        dobrze = false;
      } else {
        przeczytane += static_cast<std::size_t>(n);
      }
    }
  }
  ::close(plik);
  return dobrze && WyjmijZBajtow(bajty, nazwa, dane, blad);
}
