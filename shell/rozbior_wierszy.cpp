// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/rozbior_wierszy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "scansion/json.h"
#include "scansion/opis.h"
#include "scansion/rozbior.h"
#include "scansion/tekst_wiersza.h"
#include "shell/konsola.h"
#include "shell/polecenia.h"
#include "shell/teksty.h"
#include "text/kodowanie.h"

namespace {

// The bytes of descriptor `d`, at most kNajdluzszyTekst; throws TBladPliku
// named `nazwa` when reading fails or the file is longer.
std::string CzytajCalosc(int d, const std::string& nazwa) {
  std::string bajty;
  char bufor[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(d, bufor, sizeof bufor);
    // A signal interrupted the read before any byte came; it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw TBladPliku(errno, nazwa);
    if (n == 0) return bajty;
    // Checked before the append, so `bajty` never grows past the limit and even an endless pipe is
    // stopped. A text of exactly kNajdluzszyTekst bytes is accepted.
    if (bajty.size() + static_cast<std::size_t>(n) > kNajdluzszyTekst)
      throw BladDlugosciWiersza(nazwa);
    bajty.append(bufor, static_cast<std::size_t>(n));
  }
}

std::string CzytajPlik(const std::string& plik) {
  // Standard input is not opened here, so it is not closed either; errors name it by
  // kNazwaStandardowegoWejscia.
  if (plik == "-") return CzytajCalosc(STDIN_FILENO, std::string(kNazwaStandardowegoWejscia));
  const int d = ::open(plik.c_str(), O_RDONLY | O_CLOEXEC);
  if (d < 0) throw TBladPliku(errno, plik);
  // CzytajCalosc may throw, so the descriptor is closed on both ways out.
  try {
    std::string bajty = CzytajCalosc(d, plik);
    ::close(d);
    return bajty;
  } catch (...) {
    ::close(d);
    throw;
  }
}

// Cuts the batch's signature off the end of `tekst`: its last line, when it
// is the signature, and the empty lines before it.
void BezPodpisu(std::string& tekst) {
  std::size_t koniec = tekst.find_last_not_of("\r\n");
  // The text is empty or has nothing but line ends.
  if (koniec == std::string::npos) return;
  const std::size_t poczatek = tekst.find_last_of("\r\n", koniec);
  // In "ab\r\ncdef\r\n" `koniec` is 7 and `poczatek` 3, so the last line starts at 4 and its four
  // bytes are compared. A text of one line starts at 0. The whole line must equal kPodpis; a verse
  // that only contains it does not match.
  const std::size_t od = poczatek == std::string::npos ? 0 : poczatek + 1;
  if (std::string_view(tekst).substr(od, koniec + 1 - od) == kPodpis) tekst.resize(od);
}

}  // namespace

TBladPliku BladDlugosciWiersza(const std::string& nazwa) {
  // The shift turns bytes into whole mebibytes: 3145728 would read 3.
  return TBladPliku(nazwa, std::string(kWierszZaDlugiPrzed) +
                               std::to_string(kNajdluzszyTekst >> 20) +
                               std::string(kWierszZaDlugiPo));
}

std::string TekstDoRozbioru(std::string_view bajty, std::string_view nazwa, TInterfejs& ui) {
  TTekstWiersza tekst = TekstWiersza(bajty);
  if (tekst.BezBajtu > 0)
    ui.PokazKomunikat(std::string(kBezBajtuWierszaPrzed) + std::string(nazwa) +
                      std::string(kBezBajtuSrodek) + std::to_string(tekst.BezBajtu) +
                      std::string(kBezBajtuPo));
  BezPodpisu(tekst.Tekst);
  // The move is written out because a member of a local is not moved by itself on return; without
  // it the text would be copied.
  return std::move(tekst.Tekst);
}

int RozbiorNaKonsoli(const std::vector<std::string>& pliki, bool json) {
  if (pliki.empty()) return OdmowaOpcji(kRozbiorBezPliku);
  TKonsola ui;
  // Set by a file that fails and not reset by later ones that succeed.
  int kod = kKodGotowe;
  bool wypisany = false;  // a file's scan is on standard output
  for (const std::string& plik : pliki) {
    std::string bajty;
    try {
      bajty = CzytajPlik(plik);
    } catch (const TBladPliku& blad) {
      ui.PokazBlad(blad);
      kod = kKodBladPliku;
      continue;
    }
    // The description is put together in Windows-1250 and converted to UTF-8 as a whole, so the
    // name must be in Windows-1250 too. JsonRozbioru gets the name unconverted, and its result is
    // written as it is.
    const std::string nazwa = Utf8NaCp1250(plik);
    const TRozbior rozbior = RozbierzTekst(TekstDoRozbioru(bajty, nazwa, ui));
    std::string wyjscie;
    if (json) {
      wyjscie = JsonRozbioru(rozbior, plik);
    } else {
      std::string opis;
      // Headings appear only with several files. The empty line before one depends on `wypisany`,
      // not on the file's place in the list, so a first file that failed leaves no gap at the top.
      if (pliki.size() > 1)
        opis = (wypisany ? "\n" : "") + std::string(kNaglowekPliku) + nazwa + "\n\n";
      opis += rozbior.Wiersze.empty() ? std::string(kBrakWersow) + "\n" : OpisRozbioru(rozbior);
      wyjscie = Cp1250NaUtf8(opis);
    }
    // Unlike a file that cannot be read, a failed output ends the run at once, since the remaining
    // scans would have nowhere to go.
    if (!PiszNaWyjscie(wyjscie)) return kKodBladPliku;
    wypisany = true;
  }
  return kod;
}
