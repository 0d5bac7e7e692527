// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/pisownia.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>
#include <hunspell.hxx>

#include <cerrno>

#include "loading/KodowanieSlownika.h"
#include "text/kodowanie.h"
#include "text/powody.h"

struct TSlownikPisowni::TStan {
  Hunspell hunspell;
  iconv_t konwersja;

  TStan(const std::string& reguly, const std::string& slowa)
      : hunspell(reguly.c_str(), slowa.c_str()),
        konwersja(iconv_open(hunspell.get_dict_encoding().c_str(), "CP1250")) {}
  ~TStan() {
    if (konwersja != reinterpret_cast<iconv_t>(-1)) iconv_close(konwersja);
  }
  TStan(const TStan&) = delete;
  TStan& operator=(const TStan&) = delete;
};

namespace {

// Words every Polish spelling dictionary knows; a folder whose files give
// none of them is of no use.
constexpr std::string_view kPewneSlowa[] = {"nie", "dom", "jest"};

// Reads the whole regular file `plik` of at most `najwiecej` bytes into
// `tekst`. False when it cannot be read, is larger or is no regular file (a
// FIFO or a device is refused without being read).
bool CzytajZwyklyPlik(const std::string& plik, std::uint64_t najwiecej, std::string& tekst) {
  const int d = ::open(plik.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (d < 0) return false;
  struct stat opis {};
  bool dobrze =
      ::fstat(d, &opis) == 0 && S_ISREG(opis.st_mode) && std::uint64_t(opis.st_size) <= najwiecej;
  tekst.clear();
  char bufor[1 << 16];
  while (dobrze) {
    const ssize_t n = ::read(d, bufor, sizeof bufor);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) break;
    dobrze = n > 0 && tekst.size() + std::size_t(n) <= najwiecej;
    if (dobrze) tekst.append(bufor, std::size_t(n));
  }
  ::close(d);
  return dobrze;
}

// A file hunspell may be given: a regular file, not empty, not too large.
bool PlikDoUzycia(const std::string& plik, std::string& blad) {
  struct stat opis {};
  if (::stat(plik.c_str(), &opis) != 0) {
    blad = Utf8NaCp1250(PowodBledu(errno));
  } else if (!S_ISREG(opis.st_mode)) {
    blad = "to nie jest zwykły plik"_cp;
  } else if (opis.st_size == 0) {
    blad = "plik pusty";
  } else if (std::uint64_t(opis.st_size) > TSlownikPisowni::NajwiekszyPlik) {
    blad = "plik za duży"_cp;
  } else if (::access(plik.c_str(), R_OK) != 0) {
    blad = Utf8NaCp1250(PowodBledu(errno));
  } else {
    return true;
  }
  blad = Utf8NaCp1250(plik) + ": " + blad;
  return false;
}

// A word list opens with the number of its words, which hunspell sizes its
// table by: it must be a number no larger than the file.
bool LiczbaSlowDoUzycia(const std::string& plik, std::string& blad) {
  std::string poczatek;
  const int d = ::open(plik.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat opis {};
  if (d >= 0 && ::fstat(d, &opis) == 0 && S_ISREG(opis.st_mode)) {
    poczatek.resize(32);
    const ssize_t n = ::read(d, poczatek.data(), poczatek.size());
    poczatek.resize(n > 0 ? std::size_t(n) : 0);
  }
  if (d >= 0) ::close(d);
  if (poczatek.starts_with(kBomUtf8)) poczatek.erase(0, kBomUtf8.size());
  std::uint64_t liczba = 0;
  std::size_t i = 0;
  while (i < poczatek.size() && i < 12 && poczatek[i] >= '0' && poczatek[i] <= '9')
    liczba = liczba * 10 + std::uint64_t(poczatek[i++] - '0');
  if (i > 0 && i < 12 && liczba <= std::uint64_t(opis.st_size)) return true;
  blad = Utf8NaCp1250(plik);
  blad += ": brak liczby słów w pierwszym wierszu"_cp;
  return false;
}

}  // namespace

bool LiteraSlowa(unsigned char c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // The Latin letters of Unicode's first blocks; × and ÷ stand among them.
  const char32_t znak = kCp1250Gorne[c - 0x80];
  return znak >= 0xC0 && znak <= 0x24F && znak != 0xD7 && znak != 0xF7;
}

std::unique_ptr<TSlownikPisowni> TSlownikPisowni::Otworz(const std::string& folder,
                                                         std::string& blad) {
  const std::string reguly = folder + "/" + std::string(PlikRegul);
  const std::string slowa = folder + "/" + std::string(PlikSlow);
  struct stat opis {};
  if (::stat(reguly.c_str(), &opis) != 0 && ::stat(slowa.c_str(), &opis) != 0) {
    blad = "Brak słownika pisowni w "_cp;
    blad += Utf8NaCp1250(folder);
    blad += " (";
    blad += PlikRegul;
    blad += ", ";
    blad += PlikSlow;
    blad += "). Zainstaluj pakiet hunspell-pl."_cp;
    return nullptr;
  }
  std::string powod;
  if (!PlikDoUzycia(reguly, powod) || !PlikDoUzycia(slowa, powod) ||
      !LiczbaSlowDoUzycia(slowa, powod)) {
    blad = std::string("Słownik pisowni uszkodzony: "_cp) + powod;
    return nullptr;
  }
  auto stan = std::make_unique<TStan>(reguly, slowa);
  std::unique_ptr<TSlownikPisowni> slownik(new TSlownikPisowni(std::move(stan)));
  bool polski = slownik->stan_->konwersja != reinterpret_cast<iconv_t>(-1);
  for (const std::string_view slowo : kPewneSlowa) polski = polski && slownik->Znane(slowo);
  if (!polski) {
    blad = std::string("Słownik pisowni uszkodzony: "_cp) + Utf8NaCp1250(folder);
    blad += ": hunspell nie zna w nim polskich słów"_cp;
    return nullptr;
  }
  return slownik;
}

TSlownikPisowni::TSlownikPisowni(std::unique_ptr<TStan> stan) : stan_(std::move(stan)) {}

TSlownikPisowni::~TSlownikPisowni() = default;

bool TSlownikPisowni::Przekoduj(std::string_view slowo) {
  // A Windows-1250 byte takes at most four bytes in any encoding hunspell reads.
  bufor_.resize(slowo.size() * 4);
  char* wejscie = const_cast<char*>(slowo.data());
  std::size_t zostalo = slowo.size();
  char* wyjscie = bufor_.data();
  std::size_t miejsce = bufor_.size();
  iconv(stan_->konwersja, nullptr, nullptr, nullptr, nullptr);
  if (iconv(stan_->konwersja, &wejscie, &zostalo, &wyjscie, &miejsce) ==
      static_cast<std::size_t>(-1))
    return false;
  bufor_.resize(bufor_.size() - miejsce);
  return true;
}

bool TSlownikPisowni::Znane(std::string_view slowo) {
  if (slowo.empty() || !Przekoduj(slowo)) return false;
  return stan_->hunspell.spell(bufor_);
}

void TSlownikPisowni::Dodaj(std::string_view slowo) {
  if (!slowo.empty() && Przekoduj(slowo)) stan_->hunspell.add(bufor_);
}

bool WczytajDozwolone(TSlownikPisowni& pisownia, const std::string& plik) {
  std::string tekst;
  if (!CzytajZwyklyPlik(plik, kNajwiekszaListaDozwolonych, tekst)) return false;
  std::string_view reszta = tekst;
  while (!reszta.empty()) {
    const std::size_t koniec = reszta.find('\n');
    std::string_view linia = reszta.substr(0, koniec);
    reszta.remove_prefix(koniec == std::string_view::npos ? reszta.size() : koniec + 1);
    linia = linia.substr(0, linia.find('#'));
    const std::string slowa = Utf8NaCp1250(linia);
    KazdeSlowo(slowa, [&pisownia](std::string_view slowo) { pisownia.Dodaj(slowo); });
  }
  return true;
}

TPisowniaNaZadanie::~TPisowniaNaZadanie() = default;

TSlownikPisowni* TPisowniaNaZadanie::Otworz() {
  if (otwierany_) return slownik_.get();
  otwierany_ = true;
  slownik_ = TSlownikPisowni::Otworz(folder_, blad_);
  if (slownik_ && !WczytajDozwolone(*slownik_, dozwolone_)) {
    blad_ = std::string("Nie można odczytać listy słów dozwolonych "_cp) +
            Utf8NaCp1250(dozwolone_) + ".";
    slownik_.reset();
  }
  return slownik_.get();
}

// The dictionary Porzuc let go of, kept reachable from a global so that a
// leak checker does not count it; one a process.
TSlownikPisowni* gPorzuconySlownikPisowni = nullptr;

void TPisowniaNaZadanie::Porzuc() { gPorzuconySlownikPisowni = slownik_.release(); }
