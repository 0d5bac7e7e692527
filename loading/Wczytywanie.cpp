// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading/Wczytywanie.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "grammar/sekcje.h"
#include "grammar/slownik.h"
#include "loading/KodowanieSlownika.h"
#include "text/narzedzia.h"

namespace {

constexpr std::size_t kRozmiarBloku = 64 * 1024;
// The shortest entry line: one byte and its line feed.
constexpr std::size_t kNajkrotszyWpis = 2;
constexpr std::size_t kDlugoscKolumny = 10;
constexpr char kKoniecPliku = 26;  // Ctrl+Z
// The reason given for a dictionary that is a device or the like (UTF-8, as
// the system's reasons are).
constexpr const char* kNieZwyklyPlik = "to nie jest zwykły plik ani potok";

// The bytes at which a run of a line's text stops: LF, CR and Ctrl+Z.
constexpr std::array<bool, 256> kKoniecTekstu = [] {
  std::array<bool, 256> t{};
  for (const char c : {'\n', '\r', kKoniecPliku}) t[static_cast<unsigned char>(c)] = true;
  return t;
}();

// The first byte of [p, koniec) in kKoniecTekstu, or koniec; sixteen bytes
// at a time where the processor can compare them so.
const char* KoniecBiegu(const char* p, const char* const koniec) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i sub = _mm_set1_epi8(kKoniecPliku);
  while (koniec - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i trafione = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, sub));
    if (const int maska = _mm_movemask_epi8(trafione); maska != 0) return p + __builtin_ctz(maska);
    p += 16;
  }
#endif
  while (p != koniec && !kKoniecTekstu[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// The strings reused from one line to the next, so that entries cost no
// allocation once they have grown to the longest line.
struct TRobocze {
  std::string linia;
  std::string slowo;
  TKolumny kolumny;
};

// Cuts an entry line into its word and its first `ile` columns, each column
// cut to its first 10 bytes, and returns the rest of the line after them.
// Columns are read left to right and reading one changes nothing but the
// cursor, so the columns no handler looks at may be left unread.
std::string_view RozbierzWpis(TRobocze& r, std::size_t ile) {
  std::size_t pozycja = 1;
  PominOdstepy(r.linia, pozycja);
  CzytajSlowo(r.linia, pozycja, r.slowo);
  ++pozycja;
  for (std::string& kolumna : std::span(r.kolumny).first(ile)) {
    PominOdstepy(r.linia, pozycja);
    CzytajLiczbe(r.linia, pozycja, kolumna);
    if (kolumna.size() > kDlugoscKolumny) kolumna.resize(kDlugoscKolumny);
    ++pozycja;
  }
  return std::string_view(r.linia).substr(std::min(pozycja - 1, r.linia.size()));
}

// Gives the entry just stored the classes that `reszta` names, and keeps
// what in it is no class, with the entry's line and word.
void DopiszKlasy(uint8_t sekcja, const TRobocze& r, std::string_view reszta, std::size_t linia,
                 TWynikWczytania& wynik) {
  std::vector<TZnaleziskoKlas> bledy;
  if (!NadajKlasy(sekcja, reszta, bledy)) return;
  for (TZnaleziskoKlas& blad : bledy)
    wynik.BledyKlas.push_back({linia, sekcja, r.slowo, std::move(blad)});
}

// Room in every store for as many entries as `rozmiar` bytes can hold, at
// most a full store, so that no store grows by copying itself while loading.
// Memory reserved and not filled is never touched, so it costs no resident
// memory.
void ZarezerwujMagazyny(uint64_t rozmiar) {
  const auto wpisy =
      static_cast<std::size_t>(std::min<uint64_t>(PojemnoscMagazynu, rozmiar / kNajkrotszyWpis));
  Rzeczowniki.reserve(wpisy);
  Czasowniki.reserve(wpisy);
  Przymiotniki.reserve(wpisy);
  Przyslowki.reserve(wpisy);
  Retoryczne.reserve(wpisy);
  Inne.reserve(wpisy);
}

TWynikWczytania Wczytaj(TPlikSlownika& plik, const TZapisanyWpis& zapisany) {
  ZerujSlownik();
  ZarezerwujMagazyny(plik.Rozmiar());
  TWynikWczytania wynik;
  TRobocze r;
  uint8_t sekcja = 0;  // 0 outside any section
  while (CzytajLinie(plik, r.linia)) {
    if (plik.Utf8()) wynik.ZnakiBezBajtu += Utf8NaCp1250WMiejscu(r.linia);
    if (r.linia.front() == '[') {
      std::size_t pozycja = 2;
      CzytajSlowo(r.linia, pozycja, r.slowo);
      sekcja = ZnajdzSekcje(r.slowo);
      continue;
    }
    if (sekcja == 0 || r.linia.starts_with("//")) continue;
    const std::string_view reszta = RozbierzWpis(r, KolumnySekcji[sekcja - 1]);
    const TDodanie dodanie = ObslugaSekcji[sekcja - 1](r.slowo, r.kolumny);
    if (dodanie == TDodanie::PelnyMagazyn) ++wynik.PominietePelne;
    if (dodanie != TDodanie::Dodane) continue;
    if (!reszta.empty()) DopiszKlasy(sekcja, r, reszta, NumerLinii(plik), wynik);
    if (zapisany) zapisany(sekcja, NumerLinii(plik));
  }
  wynik.UcieteLinie = plik.UcieteLinie();
  return wynik;
}

// Reads a regular file through `bufor` from its start, without moving its
// offset, until its encoding is known, and sets `utf8`; a file in UTF-8 with a
// byte-order mark is left positioned after the mark. Returns 0, or the
// system's error number when reading fails.
int RozpoznajPlik(int deskryptor, char* bufor, bool& utf8) {
  utf8 = false;
  TRozpoznanieKodowania rozpoznanie;
  off_t miejsce = 0;
  while (!rozpoznanie.Gotowe()) {
    const ssize_t n = ::pread(deskryptor, bufor, kRozmiarBloku, miejsce);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    rozpoznanie.Dodaj(std::string_view(bufor, static_cast<std::size_t>(n)));
    miejsce += n;
  }
  if (rozpoznanie.Bom() && ::lseek(deskryptor, static_cast<off_t>(kBomUtf8.size()), SEEK_SET) < 0)
    return errno;
  utf8 = rozpoznanie.Utf8();
  return 0;
}

}  // namespace

TPlikSlownika::TPlikSlownika(int deskryptor, std::string nazwa, std::unique_ptr<char[]> bufor,
                             bool utf8, uint64_t rozmiar) noexcept
    : nazwa_(std::move(nazwa)),
      deskryptor_(deskryptor),
      bufor_(std::move(bufor)),
      rozmiar_(rozmiar),
      utf8_(utf8) {}

TPlikSlownika::TPlikSlownika(std::string_view tekst) : reszta_(tekst), rozmiar_(tekst.size()) {
  const TRozpoznanieKodowania rozpoznanie = RozpoznajKodowanie(tekst);
  utf8_ = rozpoznanie.Utf8();
  if (rozpoznanie.Bom()) reszta_.remove_prefix(kBomUtf8.size());
}

TPlikSlownika TPlikSlownika::Otworz(const std::string& nazwa) {
  // Everything that may throw comes before the open, so the descriptor never leaks.
  std::string kopia = nazwa;
  auto bufor = std::make_unique_for_overwrite<char[]>(kRozmiarBloku);
  const int deskryptor = ::open(nazwa.c_str(), O_RDONLY | O_CLOEXEC);
  if (deskryptor < 0) throw TBladPliku(errno, nazwa);
  // A device such as /dev/zero would be read for ever. A folder passes: its
  // first read fails with the system's reason.
  struct stat opis {};
  const bool opisany = ::fstat(deskryptor, &opis) == 0;
  const int blad = errno;
  if (!opisany || (!S_ISREG(opis.st_mode) && !S_ISFIFO(opis.st_mode) && !S_ISDIR(opis.st_mode))) {
    ::close(deskryptor);
    if (!opisany) throw TBladPliku(blad, nazwa);
    throw TBladPliku(nazwa, kNieZwyklyPlik);
  }
  bool utf8 = false;
  if (S_ISREG(opis.st_mode)) {
    if (const int bladOdczytu = RozpoznajPlik(deskryptor, bufor.get(), utf8); bladOdczytu != 0) {
      ::close(deskryptor);
      throw TBladPliku(bladOdczytu, nazwa);
    }
  }
  // Only a regular file's size says how much text is coming.
  const uint64_t rozmiar = S_ISREG(opis.st_mode) ? static_cast<uint64_t>(opis.st_size) : 0;
  return TPlikSlownika(deskryptor, std::move(kopia), std::move(bufor), utf8, rozmiar);
}

TPlikSlownika TPlikSlownika::ZTekstu(std::string_view tekst) { return TPlikSlownika(tekst); }

TPlikSlownika::~TPlikSlownika() {
  if (deskryptor_ >= 0) ::close(deskryptor_);
}

bool TPlikSlownika::Dolej() {
  if (deskryptor_ < 0) return false;
  ssize_t n;
  do {
    n = ::read(deskryptor_, bufor_.get(), kRozmiarBloku);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw TBladPliku(errno, nazwa_);
  reszta_ = std::string_view(bufor_.get(), static_cast<std::size_t>(n));
  return n > 0;
}

bool CzytajLinie(TPlikSlownika& plik, std::string& linia) {
  linia.clear();
  for (;;) {
    if (plik.reszta_.empty() && (plik.koniec_ || !plik.Dolej())) {
      plik.koniec_ = true;
      plik.numer_ = plik.konceLinii_ + 1;
      return !linia.empty();  // a last line without a line feed
    }
    // Takes the bytes up to the next LF, CR or Ctrl+Z into the line, as far
    // as kNajdluzszaLinia allows.
    const char* const poczatek = plik.reszta_.data();
    const char* const koniec = poczatek + plik.reszta_.size();
    const char* const p = KoniecBiegu(poczatek, koniec);
    if (!plik.pomijanie_) {
      const std::size_t dlugosc = static_cast<std::size_t>(p - poczatek);
      const std::size_t miejsce = kNajdluzszaLinia - linia.size();
      linia.append(poczatek, std::min(dlugosc, miejsce));
      if (dlugosc > miejsce) {
        plik.pomijanie_ = true;
        ++plik.uciete_;
      }
    }
    if (p == koniec) {
      plik.reszta_ = {};  // the line goes on in the next block
      continue;
    }
    plik.reszta_.remove_prefix(static_cast<std::size_t>(p - poczatek) + 1);
    if (*p == '\r') {
      if (!plik.reszta_.starts_with('\n')) continue;  // dropped
      plik.reszta_.remove_prefix(1);                  // CR LF: dropped, and the line ends
    }
    plik.pomijanie_ = false;  // the line ends here
    if (*p == kKoniecPliku) {
      plik.reszta_ = {};
      plik.koniec_ = true;
      plik.numer_ = plik.konceLinii_ + 1;
      return !linia.empty();
    }
    plik.numer_ = ++plik.konceLinii_;
    if (!linia.empty()) return true;  // an empty line is skipped
  }
}

uint8_t ZnajdzSekcje(std::string_view nazwa) {
  for (std::size_t k = 0; k < IleSekcji; ++k) {
    if (RowneBezWielkosci(NazwySekcji[k], nazwa)) return static_cast<uint8_t>(k + 1);
  }
  return 0;
}

std::size_t NumerLinii(const TPlikSlownika& plik) { return plik.numer_; }

TWynikWczytania WczytajSlownik(const std::string& nazwa) { return WczytajSlownik(nazwa, {}); }

TWynikWczytania WczytajSlownik(const std::string& nazwa, const TZapisanyWpis& zapisany) {
  TPlikSlownika plik = TPlikSlownika::Otworz(nazwa);
  return Wczytaj(plik, zapisany);
}

TWynikWczytania WczytajTekstSlownika(std::string_view tekst) {
  return WczytajTekstSlownika(tekst, {});
}

TWynikWczytania WczytajTekstSlownika(std::string_view tekst, const TZapisanyWpis& zapisany) {
  TPlikSlownika plik = TPlikSlownika::ZTekstu(tekst);
  return Wczytaj(plik, zapisany);
}
