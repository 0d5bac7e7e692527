// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/wsad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cassert>
#include <cerrno>
#include <cstdlib>

#include "composer/forma_wiersza.h"
#include "composer/strofa.h"
#include "shell/katalogi_danych.h"
#include "shell/konsola.h"
#include "shell/postep.h"
#include "shell/przerwanie.h"
#include "shell/teksty.h"
#include "shell/tresc_wiersza.h"
#include "shell/wybor_slownika.h"
#include "shell/zapis.h"
#include "text/kodowanie.h"
#include "text/liczby.h"

namespace {

// Writes a batch of generated verse to a file, pipe, device or standard output, and replaces an
// existing file only once the whole text is written. UruchomWsad opens the output, checks the
// arguments, loads the dictionary if one was named, and lets PiszStrofy feed lines to
// TWyjscieWsadu. That class gathers bytes in bufor_ and sends them to deskryptor_, which Zacznij
// switches to a temporary file for a regular output while cel_ keeps the real one open. The calls
// must run Otworz, Polacz, Zacznij, the writes, Zamknij; a failure after a successful Otworz goes
// to Porzuc.
constexpr std::size_t kRozmiarBufora = 64 * 1024;
constexpr std::string_view kStandardoweWyjscie = "-";

[[noreturn]] void ZglosBlad(int blad, const std::string& nazwa) { throw TBladPliku(blad, nazwa); }

// The refusal's message: its first line, then one line for each failed check
// in the order dictionary, count, output file, and last the system's reason
// for an output that could not be opened. `zleWyjscie` is such an output
// (`bladWyjscia` its error number), `slownikWyjscia` a dictionary that the
// output is.
std::string Odmowa(const std::string* brakujacySlownik, bool zlaLiczba,
                   const std::string* zleWyjscie, int bladWyjscia,
                   const std::string* slownikWyjscia, const std::string& wyjscie) {
  // A null pointer means that the check passed and adds no line. Just the names are converted
  // here; the fixed texts are appended as they are, so they must already be in the message's
  // encoding.
  std::string tekst(kOdmowaNaglowek);
  tekst += kKoniecLinii;
  if (brakujacySlownik != nullptr) {
    tekst += Utf8NaCp1250(*brakujacySlownik);
    tekst += RodzajPliku(*brakujacySlownik) == TRodzajPliku::Folder ? kOdmowaSlownikFolder
                                                                    : kOdmowaSlownik;
    tekst += kKoniecLinii;
  }
  if (zlaLiczba) {
    tekst += kOdmowaLiczba;
    tekst += std::to_string(kNajwiecejStrof);
    tekst += kKoniecLinii;
  }
  if (zleWyjscie != nullptr) {
    tekst += Utf8NaCp1250(*zleWyjscie);
    tekst += kOdmowaWyjscie;
    tekst += kKoniecLinii;
  }
  if (slownikWyjscia != nullptr) {
    tekst += Utf8NaCp1250(wyjscie);
    tekst += kOdmowaWyjscieWSlownik;
    tekst += Utf8NaCp1250(*slownikWyjscia);
    tekst += kKoniecLinii;
  }
  if (zleWyjscie != nullptr) {  // the system's reason why the output could not be made
    tekst += Utf8NaCp1250(OpisBledu(TBladPliku(bladWyjscia, *zleWyjscie)));
    tekst += kKoniecLinii;
  }
  return tekst;
}

// PiszStrofy of a poem form.
void PiszWiersze(TWyjscieWsadu& wyjscie, TKompozytor& kompozytor, uint32_t wiersze,
                 const TForma& forma) {
  std::vector<std::string> linie;
  TPostep postep(wiersze);
  for (uint32_t i = 0; i < wiersze; ++i) {
    // The poem is complete in `linie` before any of it is output, so a miss leaves no part of that
    // poem in the buffer.
    if (!PiszCzesc(kompozytor, forma, linie)) throw TNiewykonalnaForma{i + 1};
    // The separator goes before each poem but the first, so none trails: two poems give poem,
    // empty line, "* * *", empty line, poem, empty line, signature.
    if (i > 0) {
      wyjscie.PiszLinie(kOddzielWierszy);
      wyjscie.PiszLinie("");
    }
    for (const std::string& linia : linie) wyjscie.PiszLinie(linia);
    wyjscie.PiszLinie("");
    postep.Zrobione(i + 1);
  }
  wyjscie.PiszPodpis();
}

}  // namespace

uint32_t LiczbaStrof(std::string_view tekst) {
  const std::optional<TLiczba> liczba = CzytajLiczbe(tekst);
  // The range is checked before the cast, so a huge value cannot wrap into an accepted count:
  // 1000001 gives 0. A written "0" also ends as 0, which callers treat as a refusal.
  if (!liczba || liczba->Ujemna || liczba->Wartosc > kNajwiecejStrof) return 0;
  return static_cast<uint32_t>(liczba->Wartosc);
}

// After Zacznij two descriptors are open, the temporary file and the output, and both are closed
// here. A file that Otworz created stays on disk; removing it is left to Porzuc.
TWyjscieWsadu::~TWyjscieWsadu() {
  if (deskryptor_ >= 0 && !standardowe_) ::close(deskryptor_);
  if (cel_ >= 0) ::close(cel_);
  if (!tymczasowa_.empty()) {
    NieUsuwajPrzyPrzerwaniu();
    ::unlink(tymczasowa_.c_str());
  }
}

bool TWyjscieWsadu::Otworz(const std::string& nazwa, TKodowanieWiersza kodowanie) {
  assert(deskryptor_ < 0);
  kodowanie_ = kodowanie;
  // Standard output overrides the requested encoding, and its device and inode are not recorded
  // here; TenSamCo asks for them itself.
  if (nazwa == kStandardoweWyjscie) {
    kodowanie_ = TKodowanieWiersza::Utf8;
    nazwa_ = kNazwaStandardowegoWyjscia;
    deskryptor_ = STDOUT_FILENO;
    standardowe_ = true;
    return true;
  }
  nazwa_ = nazwa;
  // O_NONBLOCK keeps the open of a pipe from waiting for a reader; writes
  // block again once it is cleared below.
  constexpr int kTryb = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  // There is no O_TRUNC, so the old contents survive a later refusal.
  deskryptor_ = ::open(nazwa.c_str(), kTryb);
  if (deskryptor_ < 0 && errno == ENOENT) {
    // O_EXCL tells a file made here from one that was there; a dangling
    // link makes it fail, and the file is then made at the link's end.
    deskryptor_ = ::open(nazwa.c_str(), kTryb | O_CREAT | O_EXCL, 0666);
    if (deskryptor_ < 0 && errno == EEXIST)
      deskryptor_ = ::open(nazwa.c_str(), kTryb | O_CREAT, 0666);
    utworzony_ = deskryptor_ >= 0;
  }
  struct stat opis {};
  if (deskryptor_ < 0) {
    // Opening a pipe without a reader this way fails with ENXIO, but so does opening a socket,
    // hence the S_ISFIFO test. The error number is saved because stat may overwrite the errno that
    // the caller reads.
    const int blad = errno;
    if (blad != ENXIO || ::stat(nazwa.c_str(), &opis) != 0 || !S_ISFIFO(opis.st_mode)) {
      errno = blad;
      return false;
    }
    czekaNaCzytelnika_ = true;
  } else {
    if (!UstawZapisBlokujacy(deskryptor_) || ::fstat(deskryptor_, &opis) != 0) {
      // close may change errno, so the first failure's number is kept across it.
      const int blad = errno;
      ::close(deskryptor_);
      deskryptor_ = -1;
      errno = blad;
      return false;
    }
  }
  urzadzenie_ = opis.st_dev;
  wezel_ = opis.st_ino;
  return true;
}

bool TWyjscieWsadu::TenSamCo(const std::string& inny) const {
  dev_t urzadzenie = urzadzenie_;
  ino_t wezel = wezel_;
  struct stat opis {};
  if (standardowe_) {
    if (::fstat(deskryptor_, &opis) != 0 || !S_ISREG(opis.st_mode)) return false;
    urzadzenie = opis.st_dev;
    wezel = opis.st_ino;
  } else if (utworzony_) {
    // A file made by Otworz held nothing before, so writing over it cannot destroy a dictionary.
    return false;
  }
  return ::stat(inny.c_str(), &opis) == 0 && opis.st_dev == urzadzenie && opis.st_ino == wezel;
}

void TWyjscieWsadu::Porzuc() {
  // The closes come last because fstat needs the output still open to compare it with what its
  // name now leads to. After Zacznij that open output is cel_, since deskryptor_ is then the
  // temporary file. Resetting the members leaves the destructor nothing to close or remove.
  NieUsuwajPrzyPrzerwaniu();
  if (!tymczasowa_.empty()) ::unlink(tymczasowa_.c_str());
  tymczasowa_.clear();
  // Only the file made here goes, even if the name was taken over meanwhile.
  const int otwarty = cel_ >= 0 ? cel_ : deskryptor_;
  const std::string& sciezka = cel_ >= 0 ? docelowa_ : nazwa_;
  struct stat opisOtwartego {
  }, opisPodNazwa{};
  if (utworzony_ && otwarty >= 0 && ::fstat(otwarty, &opisOtwartego) == 0 &&
      ::stat(sciezka.c_str(), &opisPodNazwa) == 0 && opisOtwartego.st_dev == opisPodNazwa.st_dev &&
      opisOtwartego.st_ino == opisPodNazwa.st_ino)
    ::unlink(sciezka.c_str());
  if (deskryptor_ >= 0 && !standardowe_) ::close(deskryptor_);
  if (cel_ >= 0) ::close(cel_);
  deskryptor_ = cel_ = -1;
  utworzony_ = false;
}

void TWyjscieWsadu::Polacz() {
  if (!czekaNaCzytelnika_) return;
  do {
    // Without O_NONBLOCK this open blocks until a reader comes; a signal that interrupts the wait
    // just starts it again.
    deskryptor_ = ::open(nazwa_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  } while (deskryptor_ < 0 && errno == EINTR);
  if (deskryptor_ < 0) ZglosBlad(errno, nazwa_);
  czekaNaCzytelnika_ = false;
}

void TWyjscieWsadu::Zacznij() {
  assert(deskryptor_ >= 0);
  if (standardowe_) return;
  struct stat opis {};
  if (::fstat(deskryptor_, &opis) != 0) ZglosBlad(errno, nazwa_);
  if (!S_ISREG(opis.st_mode)) return;
  // Resolving links makes the later rename replace the file itself and not a link that leads to
  // it.
  char* sciezka = ::realpath(nazwa_.c_str(), nullptr);
  if (sciezka == nullptr) ZglosBlad(errno, nazwa_);
  docelowa_ = sciezka;
  std::free(sciezka);
  const std::size_t ukosnik = docelowa_.rfind('/');
  // The path from realpath is absolute, so a slash is found. "/home/a/w.txt" gives
  // "/home/a/.w.txt.XXXXXX", whose last six characters mkostemp replaces in place. Staying in the
  // same folder matters because rename cannot cross file systems.
  tymczasowa_ = docelowa_.substr(0, ukosnik + 1) + "." + docelowa_.substr(ukosnik + 1) + ".XXXXXX";
  const int tymczasowy = ::mkostemp(tymczasowa_.data(), O_CLOEXEC);
  if (tymczasowy < 0) {
    const int blad = errno;
    // No temporary file exists at this point, so the name is cleared to keep Porzuc and the
    // destructor from unlinking it.
    tymczasowa_.clear();
    ZglosBlad(blad, nazwa_);
  }
  // The output's own path is handed over only if Otworz created it; an empty string stands for a
  // file that was there before and must survive an interrupt.
  UsunPrzyPrzerwaniu(tymczasowa_, utworzony_ ? docelowa_ : std::string());
  // From here on the writes go to the temporary file, and cel_ lets Porzuc identify the real
  // output.
  cel_ = deskryptor_;
  deskryptor_ = tymczasowy;
  // The new file keeps the old one's permissions (a created one has the
  // umask's already).
  if (::fchmod(deskryptor_, opis.st_mode & 07777) != 0) ZglosBlad(errno, nazwa_);
}

void TWyjscieWsadu::PiszLinie(std::string_view linia) {
  assert(deskryptor_ >= 0);
  DopiszLinieWiersza(bufor_, linia, kodowanie_);
  // The size is a threshold and not a limit: the line that crosses it is added whole first, then
  // everything is written out.
  if (bufor_.size() >= kRozmiarBufora) Wypisz();
}

void TWyjscieWsadu::PiszStrofe(std::span<const std::string> wersy) {
  assert(deskryptor_ >= 0);
  DopiszStrofe(bufor_, wersy, kodowanie_);
  if (bufor_.size() >= kRozmiarBufora) Wypisz();
}

void TWyjscieWsadu::PiszPodpis() {
  assert(deskryptor_ >= 0);
  // No size check is needed here, because Zamknij writes out whatever remains.
  DopiszPodpis(bufor_, kodowanie_);
}

void TWyjscieWsadu::Wypisz() {
  if (const int blad = ZapiszCalosc(deskryptor_, bufor_); blad != 0) ZglosBlad(blad, nazwa_);
  bufor_.clear();
}

void TWyjscieWsadu::Zamknij() {
  assert(deskryptor_ >= 0);
  Wypisz();
  if (standardowe_) return;
  const int deskryptor = deskryptor_;
  // The member is cleared before close, so that after a failed close Porzuc does not close the
  // same number again.
  deskryptor_ = -1;
  if (::close(deskryptor) != 0) ZglosBlad(errno, nazwa_);
  // An empty name means that the lines went straight into the output, so there is nothing to
  // rename.
  if (tymczasowa_.empty()) return;
  if (::rename(tymczasowa_.c_str(), docelowa_.c_str()) != 0) ZglosBlad(errno, nazwa_);
  // This waits for the rename: dropped earlier, an interrupt would leave the temporary file
  // behind. If the rename throws, tymczasowa_ is still set and Porzuc removes the file.
  NieUsuwajPrzyPrzerwaniu();
  tymczasowa_.clear();
  ::close(cel_);
  cel_ = -1;
}

void PiszStrofy(TWyjscieWsadu& wyjscie, TKompozytor& kompozytor, uint32_t strofy,
                const TForma& forma) {
  if (forma.Wiersz != TFormaWiersza::Brak) {
    PiszWiersze(wyjscie, kompozytor, strofy, forma);
    return;
  }
  std::array<std::string, 4> wersy;
  TPostep postep(strofy);
  for (uint32_t i = 0; i < strofy; ++i) {
    // The number thrown counts from 1, so a miss at i = 0 reports stanza 1. Earlier stanzas may
    // already have reached a pipe or device, which Porzuc cannot take back.
    if (!PiszStrofe(kompozytor, forma, wersy)) throw TNiewykonalnaForma{i + 1};
    wyjscie.PiszStrofe(wersy);
    postep.Zrobione(i + 1);
  }
  wyjscie.PiszPodpis();
}

TWynikStartu UruchomWsad(TSesja& sesja, TInterfejs& ui, const std::vector<std::string>& argumenty,
                         const TForma& forma, TKodowanieWiersza kodowanie) {
  assert(argumenty.size() >= 2);
  const bool zSlownikiem = argumenty.size() >= 3;
  // With two arguments this is really the count, so it may be used as a dictionary only under
  // zSlownikiem. Arguments after the third are ignored.
  const std::string& slownik = argumenty[0];
  const std::string& liczba = argumenty[zSlownikiem ? 1 : 0];
  const std::string& nazwaWyjscia = argumenty[zSlownikiem ? 2 : 1];

  // The output is created before anything is judged: an output named like
  // the dictionary makes the dictionary exist.
  TWyjscieWsadu wyjscie;
  const bool wyjscieJest = wyjscie.Otworz(nazwaWyjscia, kodowanie);
  // errno must be read at once, before the file checks below can change it.
  const int bladWyjscia = wyjscieJest ? 0 : errno;
  const bool slownikJest = !zSlownikiem || PlikIstnieje(slownik);
  const uint32_t strofy = LiczbaStrof(liczba);
  // The poem must not replace the dictionary it is written from: in the
  // two-argument form the one loaded at start-up, if any.
  const std::string& slownikWsadu = zSlownikiem ? slownik : sesja.NazwaSlownika();
  const bool wSlownik =
      wyjscieJest && slownikJest && !slownikWsadu.empty() && wyjscie.TenSamCo(slownikWsadu);
  if (!slownikJest || strofy == 0 || !wyjscieJest || wSlownik) {
    ui.PokazKomunikat(Odmowa(slownikJest ? nullptr : &slownik, strofy == 0,
                             wyjscieJest ? nullptr : &nazwaWyjscia, bladWyjscia,
                             wSlownik ? &slownikWsadu : nullptr, wyjscie.Nazwa()));
    if (wyjscieJest) wyjscie.Porzuc();
    return TWynikStartu::WsadOdrzucony;
  }

  if (zSlownikiem && !ZaladujIZglos(sesja, ui, slownik)) {
    wyjscie.Porzuc();
    return TWynikStartu::BladPliku;
  }
  // Checked before Polacz, so a form that cannot be met neither waits for a pipe's reader nor
  // makes a temporary file.
  if (const auto powod = NiewykonalnaForma(sesja.Kompozytor(), forma)) {
    wyjscie.Porzuc();
    ui.PokazKomunikat(Utf8NaCp1250(*powod));
    return TWynikStartu::FormaNiewykonalna;
  }
  try {
    // Polacz must come first, because Zacznij needs an open descriptor.
    wyjscie.Polacz();
    wyjscie.Zacznij();
    PiszStrofy(wyjscie, sesja.Kompozytor(), strofy, forma);
    wyjscie.Zamknij();
  } catch (const TBladPliku& blad) {
    wyjscie.Porzuc();
    ui.PokazBlad(blad);
    return TWynikStartu::BladPliku;
  } catch (const TNiewykonalnaForma& n) {
    wyjscie.Porzuc();
    const bool wiersz = forma.Wiersz != TFormaWiersza::Brak;
    // Unlike in Odmowa, the whole message is joined first and converted once. n.Strofa is a poem's
    // number when a poem form is set, which is why the wording differs.
    ui.PokazKomunikat(Utf8NaCp1250(
        std::string(wiersz ? kWierszPrzerwanyPrzed : kFormaPrzerwanaPrzed) + OpisFormy(forma) +
        std::string(wiersz ? kWierszPrzerwanySrodek : kFormaPrzerwanaSrodek) +
        std::to_string(n.Strofa) + std::string(wiersz ? kWierszPrzerwanyPo : kFormaPrzerwanaPo)));
    return TWynikStartu::FormaNiewykonalna;
  }
  return TWynikStartu::WsadGotowy;
}
