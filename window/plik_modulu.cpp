// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/plik_modulu.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "loading/BladPliku.h"
#include "shell/teksty.h"

namespace {

// True when [od, od + ile * rozmiar) lies within a file of `dlugosc` bytes.
bool WPliku(uint64_t od, uint64_t ile, uint64_t rozmiar, uint64_t dlugosc) {
  // Dividing the room left avoids an overflow in ile * rozmiar, and testing `od` first keeps the
  // subtraction from wrapping. With 100 bytes, od 40 and rozmiar 56, 60 / 56 is 1: one entry fits,
  // two do not.
  if (od > dlugosc || (rozmiar != 0 && ile > (dlugosc - od) / rozmiar)) return false;
  return true;
}

// Reads exactly `ile` bytes at `od`.
bool Czytaj(int deskryptor, void* dokad, std::size_t ile, uint64_t od) {
  auto* bajty = static_cast<char*>(dokad);
  while (ile > 0) {
    const ssize_t przeczytane = ::pread(deskryptor, bajty, ile, static_cast<off_t>(od));
    if (przeczytane < 0 && errno == EINTR) continue;
    // Zero means that the file ended before `ile` bytes were read, which counts as a failure like
    // an error does.
    if (przeczytane <= 0) return false;
    bajty += przeczytane;
    ile -= static_cast<std::size_t>(przeczytane);
    od += static_cast<uint64_t>(przeczytane);
  }
  return true;
}

// True when the ELF headers of the open file of `dlugosc` bytes name no
// part beyond its end.
bool CalyElf(int deskryptor, uint64_t dlugosc) {
  ElfW(Ehdr) naglowek{};
  if (dlugosc < sizeof naglowek || !Czytaj(deskryptor, &naglowek, sizeof naglowek, 0)) return false;
  // The program headers are read below as an array of this program's own ElfW(Phdr), so the class
  // and the entry size must match it.
  if (std::memcmp(naglowek.e_ident, ELFMAG, SELFMAG) != 0 ||
      naglowek.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
      naglowek.e_phentsize != sizeof(ElfW(Phdr)) || naglowek.e_phnum == 0)
    return false;
  if (!WPliku(naglowek.e_phoff, naglowek.e_phnum, sizeof(ElfW(Phdr)), dlugosc)) return false;
  if (naglowek.e_shnum != 0 &&
      !WPliku(naglowek.e_shoff, naglowek.e_shnum, naglowek.e_shentsize, dlugosc))
    return false;
  // The table is known to lie within the file by now, so its count can size the buffer.
  std::vector<ElfW(Phdr)> segmenty(naglowek.e_phnum);
  if (!Czytaj(deskryptor, segmenty.data(), segmenty.size() * sizeof(ElfW(Phdr)), naglowek.e_phoff))
    return false;
  // A segment without bytes in the file, such as zero-filled memory, is skipped whatever its
  // offset; any other is checked as one entry of p_filesz bytes.
  for (const ElfW(Phdr) & segment : segmenty)
    if (segment.p_filesz != 0 && !WPliku(segment.p_offset, 1, segment.p_filesz, dlugosc))
      return false;
  return true;
}

// Goes through TBladPliku so that these reasons are worded in the same form as the errno failures.
std::string Wada(const std::string& sciezka, std::string_view powod) {
  return OpisBledu(TBladPliku(sciezka, std::string(powod)));
}

}  // namespace

std::string WadaModulu(const std::string& sciezka) {
  // O_NONBLOCK: opening a named pipe for reading returns at once.
  const int deskryptor = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (deskryptor < 0) return OpisBledu(TBladPliku(errno, sciezka));
  struct stat opis {};
  std::string wada;
  // Type and size come from the open descriptor, so they describe the very file whose headers are
  // read.
  if (::fstat(deskryptor, &opis) != 0) {
    wada = OpisBledu(TBladPliku(errno, sciezka));
  } else if (!S_ISREG(opis.st_mode)) {
    wada = Wada(sciezka, kModulNieJestPlikiem);
  } else if (!CalyElf(deskryptor, static_cast<uint64_t>(opis.st_size))) {
    wada = Wada(sciezka, kModulUszkodzony);
  }
  ::close(deskryptor);
  return wada;
}
