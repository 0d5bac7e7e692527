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
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include "grammar/sekcje.h"
#include "grammar/slownik.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

constexpr std::size_t kRozmiarBloku = 64 * 1024;
// The shortest entry line: one byte and its line feed.
constexpr std::size_t kNajkrotszyWpis = 2;
// The reasons given for a dictionary that is a device or the like, and for
// one too long to hold in memory (UTF-8, as the system's reasons are).
constexpr const char* kNieZwyklyPlik = "to nie jest zwykły plik ani potok";
constexpr const char* kZaDlugi =
    "potok albo plik w UTF-16 lub UTF-32 dłuższy niż 256 MB; zapisz słownik do pliku w UTF-8";
static_assert(kNajwiecejWPamieci == std::size_t{256} << 20, "kZaDlugi names the limit");
constexpr const char* kBezPiszacego = "nikt nie pisze do tego potoku";

// The first LF, CR, Ctrl+Z or byte 0 in [p, koniec), or koniec; sixteen
// bytes at a time where the processor can compare them so.
const char* KoniecBiegu(const char* p, const char* const koniec) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i sub = _mm_set1_epi8(kKoniecTekstu);
  const __m128i nul = _mm_setzero_si128();
  while (koniec - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i trafione =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)),
                     _mm_or_si128(_mm_cmpeq_epi8(v, sub), _mm_cmpeq_epi8(v, nul)));
    if (const int maska = _mm_movemask_epi8(trafione); maska != 0) return p + __builtin_ctz(maska);
    p += 16;
  }
#endif
  while (p != koniec && *p != '\n' && *p != '\r' && *p != kKoniecTekstu && *p != '\0') ++p;
  return p;
}

// The first LF or CR in [p, koniec), or koniec.
const char* KoniecLubCr(const char* p, const char* const koniec) {
  const char* const lf =
      static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(koniec - p)));
  const char* const doLf = lf == nullptr ? koniec : lf;
  const char* const cr =
      static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(doLf - p)));
  return cr == nullptr ? doLf : cr;
}

// True when `tekst` starts with the mark of UTF-16 or UTF-32.
bool ZeZnakiemSzerokiego(std::string_view tekst) {
  const TKodowanieSlownika k = RozpoznajKodowanie(tekst.substr(0, 4)).Kodowanie();
  return k != TKodowanieSlownika::Cp1250 && k != TKodowanieSlownika::Utf8;
}

// An entry line cut into its word and its first columns, each column cut to
// its first 10 bytes.
struct TWpis {
  std::string_view Slowo;
  TKolumny Kolumny;
};

// Fills `wpis` from `linia` and returns the rest of the line after the
// columns. Columns are read left to right and reading one changes nothing
// but the cursor, so the columns no handler looks at are left as they were.
std::string_view RozbierzWpis(std::string_view linia, std::size_t ile, TWpis& wpis) {
  std::size_t pozycja = 1;
  PominOdstepy(linia, pozycja);
  wpis.Slowo = WytnijSlowo(linia, pozycja);
  ++pozycja;
  for (std::string_view& kolumna : std::span(wpis.Kolumny).first(ile)) {
    PominOdstepy(linia, pozycja);
    kolumna = WytnijLiczbe(linia, pozycja).substr(0, DlugoscKolumny);
    ++pozycja;
  }
  return linia.substr(std::min(pozycja - 1, linia.size()));
}

// The word of the entry stored last in the store of section `sekcja` (4-6).
std::string_view SlowoOstatniego(uint8_t sekcja) {
  switch (sekcja) {
    case 4: return Czasowniki.back().Slowo;
    case 5: return Rzeczowniki.back().Slowo;
    default: return Przymiotniki.back().Slowo;
  }
}

// Gives the entry just stored in the store of section `sekcja` the classes
// that `reszta` names, and keeps what in it is no class, with the entry's
// line and word.
void DopiszKlasy(uint8_t sekcja, std::string_view reszta, std::size_t linia,
                 TWynikWczytania& wynik) {
  std::vector<TZnaleziskoKlas> bledy;
  if (!NadajKlasy(sekcja, reszta, bledy)) return;
  for (TZnaleziskoKlas& blad : bledy)
    wynik.BledyKlas.push_back(
        {linia, sekcja, std::string(SlowoOstatniego(sekcja)), std::move(blad)});
}

// Why a handler refused the entry `linia`: its first column that is no whole
// number is missing (nothing but blanks from where it begins) or holds other
// text. Reads the line again, as RozbierzWpis does, so that the common path
// pays nothing for it.
TPowodPominiecia PowodOdmowy(std::string_view linia, std::size_t ile) {
  std::size_t pozycja = 1;
  PominOdstepy(linia, pozycja);
  WytnijSlowo(linia, pozycja);
  ++pozycja;
  for (std::size_t k = 0; k < ile; ++k) {
    PominOdstepy(linia, pozycja);
    const bool tekst = pozycja <= linia.size() &&
                       RodzajZnaku(static_cast<uint8_t>(linia[pozycja - 1])) != ZnakOdstep;
    uint8_t bajt = 0;
    if (!KolumnaNaBajt(WytnijLiczbe(linia, pozycja).substr(0, DlugoscKolumny), bajt))
      return tekst ? TPowodPominiecia::NieLiczba : TPowodPominiecia::BrakKolumny;
    ++pozycja;
  }
  return TPowodPominiecia::NieLiczba;
}

void Pomin(TWynikWczytania& wynik, std::size_t linia, TPowodPominiecia powod,
           std::string_view tekst) {
  ++wynik.Pominiete[static_cast<std::size_t>(powod)];
  if (wynik.Pominiecia.size() < kNajwiecejPominiec)
    wynik.Pominiecia.push_back(
        {linia, powod, std::string(tekst.substr(0, kDlugoscTekstuPominiecia))});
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
  wynik.Kodowanie = plik.Kodowanie();
  const bool utf8 = plik.Utf8();
  std::string cp1250;  // a UTF-8 line turned into Windows-1250
  std::string_view linia;
  TWpis wpis;          // reused: clearing it for every line costs more than the line
  uint8_t sekcja = 0;  // 0 outside any section
  while (CzytajLinie(plik, linia)) {
    TZamianaUtf8 zamiana;
    if (utf8) {
      cp1250.resize(linia.size());
      zamiana = Utf8NaCp1250W(linia, cp1250.data());
      linia = std::string_view(cp1250.data(), zamiana.Dlugosc);
      wynik.ZnakiBezBajtu += zamiana.BezBajtu;
      wynik.ZleBajty += zamiana.ZleBajty;
    }
    if (linia.front() == '[') {
      std::size_t pozycja = 2;
      sekcja = ZnajdzSekcje(WytnijSlowo(linia, pozycja));
      if (sekcja == 0) Pomin(wynik, NumerLinii(plik), TPowodPominiecia::NieznanyNaglowek, linia);
      continue;
    }
    if (sekcja == 0 || linia.starts_with("//")) continue;
    if (BajtZerowyWLinii(plik)) {
      Pomin(wynik, NumerLinii(plik), TPowodPominiecia::BajtZerowy, linia);
      continue;
    }
    if (zamiana.ZleBajty > 0 || zamiana.BezBajtu > 0) {
      Pomin(wynik, NumerLinii(plik),
            zamiana.ZleBajty > 0 ? TPowodPominiecia::ZlyBajt : TPowodPominiecia::ZnakBezBajtu,
            linia);
      continue;
    }
    uint8_t dokad = sekcja;  // the section whose store the entry joins
    std::size_t ile = 0;
    TDodanie dodanie;
    std::string_view reszta;  // what follows the columns, or an [Odmiany] entry's forms
    if (sekcja == SekcjaOdmian) {
      dodanie = DodajOdmiane(linia, dokad, reszta);
    } else {
      ile = KolumnySekcji[sekcja - 1];
      reszta = RozbierzWpis(linia, ile, wpis);
      dodanie = ObslugaSekcji[sekcja - 1](wpis.Slowo, wpis.Kolumny);
    }
    switch (dodanie) {
      case TDodanie::Dodane:
        ++wynik.Wpisy;
        if (!reszta.empty()) DopiszKlasy(dokad, reszta, NumerLinii(plik), wynik);
        if (zapisany) zapisany(dokad, NumerLinii(plik));
        break;
      case TDodanie::PelnyMagazyn: ++wynik.PominietePelne; break;
      case TDodanie::ZlaLiczba:
        Pomin(wynik, NumerLinii(plik),
              sekcja == SekcjaOdmian ? TPowodPominiecia::NieLiczba : PowodOdmowy(linia, ile),
              linia);
        break;
      case TDodanie::BrakFormy:
        Pomin(wynik, NumerLinii(plik), TPowodPominiecia::BrakFormy, linia);
        break;
    }
  }
  wynik.UcieteLinie = plik.UcieteLinie();
  return wynik;
}

}  // namespace

void TPlikSlownika::TDeskryptor::Zamknij() {
  if (Numer >= 0) ::close(Numer);
  Numer = -1;
}

TPlikSlownika::TPlikSlownika(int deskryptor, std::string nazwa, unsigned rodzaj, uint64_t rozmiar,
                             bool bezCzekania)
    : nazwa_(std::move(nazwa)),
      deskryptor_(deskryptor),
      bufor_(std::make_unique_for_overwrite<char[]>(kRozmiarBloku)),
      rozmiar_(rozmiar) {
  if (S_ISREG(rodzaj)) Rozpoznaj();
  if (S_ISFIFO(rodzaj)) CzytajCalosc(bezCzekania);
}

TPlikSlownika::TPlikSlownika(std::string_view tekst) : reszta_(tekst), rozmiar_(tekst.size()) {
  Rozpoznaj(RozpoznajKodowanie(tekst));
}

void TPlikSlownika::Rozpoznaj(const TRozpoznanieKodowania& rozpoznanie) {
  kodowanie_ = rozpoznanie.Kodowanie();
  koniecCr_ = rozpoznanie.KoniecLiniiCr();
  reszta_.remove_prefix(rozpoznanie.DlugoscBom());
  if (kodowanie_ == TKodowanieSlownika::Cp1250 || kodowanie_ == TKodowanieSlownika::Utf8) return;
  // UTF-16 and UTF-32 become UTF-8, whose line ends are learnt anew.
  wlasny_ = Utf16Utf32NaUtf8(reszta_, kodowanie_);
  reszta_ = wlasny_;
  rozmiar_ = wlasny_.size();
  koniecCr_ = RozpoznajKodowanie(wlasny_).KoniecLiniiCr();
}

void TPlikSlownika::CzytajCalosc(bool bezCzekania) {
  // A stretch between line ends longer than a line may be is cut as the line
  // reader would cut it, so that an endless line takes bounded memory; not
  // in UTF-16 or UTF-32 text, whose units a cut would split.
  std::string tekst;
  std::size_t bieg = 0;  // bytes since the last LF or CR
  for (bool pierwszy = true;; pierwszy = false) {
    ssize_t n;
    do {
      n = ::read(deskryptor_.Numer, bufor_.get(), kRozmiarBloku);
    } while (n < 0 && errno == EINTR);
    // A pipe read without waiting ends at once when nobody writes into it;
    // with a writer there, the reads wait for its text from now on.
    if (pierwszy && bezCzekania) {
      const int blad = errno;
      if (n == 0) throw TBladPliku(nazwa_, kBezPiszacego);
      const int flagi = ::fcntl(deskryptor_.Numer, F_GETFL);
      if (flagi < 0 || ::fcntl(deskryptor_.Numer, F_SETFL, flagi & ~O_NONBLOCK) != 0)
        throw TBladPliku(errno, nazwa_);
      if (n < 0 && blad == EAGAIN) continue;
      errno = blad;
    }
    if (n < 0) throw TBladPliku(errno, nazwa_);
    if (n == 0) break;
    const char* p = bufor_.get();
    const char* const koniec = p + n;
    while (p != koniec) {
      const char* const q = KoniecLubCr(p, koniec);
      const auto dlugosc = static_cast<std::size_t>(q - p);
      std::size_t bierz = dlugosc;
      if (bieg + dlugosc > kNajdluzszaLinia && !ZeZnakiemSzerokiego(tekst)) {
        bierz = kNajdluzszaLinia - std::min(bieg, kNajdluzszaLinia);
        if (bieg <= kNajdluzszaLinia) ++uciete_;
      }
      tekst.append(p, bierz);
      bieg += dlugosc;
      if (q == koniec) break;
      tekst += *q;
      bieg = 0;
      p = q + 1;
    }
    if (tekst.size() > kNajwiecejWPamieci) throw TBladPliku(nazwa_, kZaDlugi);
  }
  deskryptor_.Zamknij();
  wlasny_ = std::move(tekst);
  reszta_ = wlasny_;
  rozmiar_ = wlasny_.size();
  Rozpoznaj(RozpoznajKodowanie(wlasny_));
}

void TPlikSlownika::Rozpoznaj() {
  // Reads from the start without moving the file's offset, each block after
  // the bytes the last one left unused, until the answer is known.
  TRozpoznanieKodowania rozpoznanie;
  char* const bufor = bufor_.get();
  std::size_t zostalo = 0;
  off_t miejsce = 0;
  while (!rozpoznanie.Gotowe()) {
    const ssize_t n = ::pread(deskryptor_.Numer, bufor + zostalo, kRozmiarBloku - zostalo, miejsce);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw TBladPliku(errno, nazwa_);
    miejsce += n;
    const std::size_t dostepne = zostalo + static_cast<std::size_t>(n);
    const std::size_t uzyte = rozpoznanie.Dodaj(std::string_view(bufor, dostepne), n == 0);
    zostalo = dostepne - uzyte;
    std::memmove(bufor, bufor + uzyte, zostalo);
    if (n == 0) break;
  }
  kodowanie_ = rozpoznanie.Kodowanie();
  koniecCr_ = rozpoznanie.KoniecLiniiCr();
  if (kodowanie_ != TKodowanieSlownika::Cp1250 && kodowanie_ != TKodowanieSlownika::Utf8) {
    if (rozmiar_ > kNajwiecejWPamieci) throw TBladPliku(nazwa_, kZaDlugi);
    CzytajCalosc();
    return;
  }
  if (::lseek(deskryptor_.Numer, static_cast<off_t>(rozpoznanie.DlugoscBom()), SEEK_SET) < 0)
    throw TBladPliku(errno, nazwa_);
}

TPlikSlownika TPlikSlownika::Otworz(const std::string& nazwa, TPotokBezPiszacego potok) {
  std::string kopia = nazwa;  // before the open, so that no throw leaks the descriptor
  // O_NONBLOCK: opening a named pipe waits for no writer; only a pipe is
  // read that way (CzytajCalosc), and any other file ignores the flag.
  const bool bezCzekania = potok == TPotokBezPiszacego::Odmow;
  const int deskryptor =
      ::open(nazwa.c_str(), O_RDONLY | O_CLOEXEC | (bezCzekania ? O_NONBLOCK : 0));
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
  // Only a regular file's size says how much text is coming.
  const uint64_t rozmiar = S_ISREG(opis.st_mode) ? static_cast<uint64_t>(opis.st_size) : 0;
  return TPlikSlownika(deskryptor, std::move(kopia), opis.st_mode, rozmiar, bezCzekania);
}

TPlikSlownika TPlikSlownika::ZTekstu(std::string_view tekst) { return TPlikSlownika(tekst); }

bool TPlikSlownika::Dolej() {
  if (deskryptor_.Numer < 0) return false;
  ssize_t n;
  do {
    n = ::read(deskryptor_.Numer, bufor_.get(), kRozmiarBloku);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw TBladPliku(errno, nazwa_);
  reszta_ = std::string_view(bufor_.get(), static_cast<std::size_t>(n));
  return n > 0;
}

void TPlikSlownika::Skladaj(const char* od, const char* do_) {
  skladana_ = true;
  if (pomijanie_) return;
  const auto dlugosc = static_cast<std::size_t>(do_ - od);
  const std::size_t miejsce = kNajdluzszaLinia - linia_.size();
  linia_.append(od, std::min(dlugosc, miejsce));
  if (dlugosc > miejsce) {
    pomijanie_ = true;
    ++uciete_;
  }
}

bool CzytajLinie(TPlikSlownika& plik, std::string_view& linia) {
  // A line that lies whole in the block at hand is given as a view into it;
  // one that runs over blocks, or loses a carriage return, is put together.
  auto zacznij = [&plik] {
    plik.skladana_ = false;
    plik.pomijanie_ = false;
    plik.zerowy_ = false;
    plik.linia_.clear();
  };
  zacznij();
  for (;;) {
    if (plik.reszta_.empty() && (plik.koniec_ || !plik.Dolej())) {
      plik.koniec_ = true;
      plik.numer_ = plik.konceLinii_ + 1;
      linia = plik.linia_;
      return !linia.empty();  // a last line without a line end
    }
    const char* const poczatek = plik.reszta_.data();
    const char* const koniec = poczatek + plik.reszta_.size();
    const char* p = KoniecBiegu(poczatek, koniec);
    while (p != koniec && *p == '\0') {  // a byte 0 is noted, and the line goes on
      plik.zerowy_ = true;
      p = KoniecBiegu(p + 1, koniec);
    }
    if (p == koniec) {
      plik.Skladaj(poczatek, koniec);  // the line goes on in the next block
      plik.reszta_ = {};
      continue;
    }
    std::size_t znakiKonca = 1;
    if (*p == '\r' && !plik.koniecCr_) {
      if (p + 1 == koniec || p[1] != '\n') {
        plik.Skladaj(poczatek, p);  // a lone CR is dropped
        plik.reszta_.remove_prefix(static_cast<std::size_t>(p - poczatek) + 1);
        continue;
      }
      znakiKonca = 2;  // CR LF
    }
    if (plik.skladana_) {
      plik.Skladaj(poczatek, p);
      linia = plik.linia_;
    } else {
      const auto dlugosc = static_cast<std::size_t>(p - poczatek);
      if (dlugosc > kNajdluzszaLinia) ++plik.uciete_;
      linia = std::string_view(poczatek, std::min(dlugosc, kNajdluzszaLinia));
    }
    plik.reszta_.remove_prefix(static_cast<std::size_t>(p - poczatek) + znakiKonca);
    if (*p == kKoniecTekstu) {
      plik.reszta_ = {};
      plik.koniec_ = true;
      plik.numer_ = plik.konceLinii_ + 1;
      return !linia.empty();
    }
    plik.numer_ = ++plik.konceLinii_;
    if (!linia.empty()) return true;
    zacznij();  // an empty line is skipped
  }
}

uint8_t ZnajdzSekcje(std::string_view nazwa) {
  for (std::size_t k = 0; k < IleSekcji; ++k) {
    if (RowneBezWielkosci(NazwySekcji[k], nazwa)) return static_cast<uint8_t>(k + 1);
  }
  return RowneBezWielkosci(NazwaSekcjiOdmian, nazwa) ? SekcjaOdmian : 0;
}

std::size_t NumerLinii(const TPlikSlownika& plik) { return plik.numer_; }

bool BajtZerowyWLinii(const TPlikSlownika& plik) { return plik.zerowy_; }

TWynikWczytania WczytajSlownik(const std::string& nazwa) { return WczytajSlownik(nazwa, {}); }

TWynikWczytania WczytajSlownik(const std::string& nazwa, const TZapisanyWpis& zapisany,
                               TPotokBezPiszacego potok) {
  TPlikSlownika plik = TPlikSlownika::Otworz(nazwa, potok);
  return Wczytaj(plik, zapisany);
}

TWynikWczytania WczytajTekstSlownika(std::string_view tekst) {
  return WczytajTekstSlownika(tekst, {});
}

TWynikWczytania WczytajTekstSlownika(std::string_view tekst, const TZapisanyWpis& zapisany) {
  TPlikSlownika plik = TPlikSlownika::ZTekstu(tekst);
  return Wczytaj(plik, zapisany);
}
