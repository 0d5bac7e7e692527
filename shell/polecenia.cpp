// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/polecenia.h"

#include <cstdlib>
#include <iterator>

#include "shell/interfejs.h"
#include "shell/konsola.h"
#include "shell/raport.h"
#include "shell/start.h"
#include "shell/teksty.h"
#include "shell/tresc_wiersza.h"
#include "shell/wybor_slownika.h"
#include "text/kodowanie.h"

namespace {

// A variable set to an empty string counts as not set.
bool Ustawiona(const char* zmienna) {
  const char* wartosc = std::getenv(zmienna);
  return wartosc != nullptr && *wartosc != '\0';
}

// Collects Windows-1250 lines for standard output as UTF-8, one line feed
// after each, and writes them in portions of 64 KiB. The first failed write
// is told on standard error; later lines are dropped.
class TWyjscieLinii {
 public:
  void Dopisz(std::string_view linia) {
    if (!dobrze_) return;
    DopiszLinieWiersza(bufor_, linia, TKodowanieWiersza::Utf8);
    // Tested after the append, so a portion holds whole lines only and may run past 65536 bytes by
    // part of its last line.
    if (bufor_.size() >= kPorcja) Wypisz();
  }
  // Writes what is left; the exit code of the whole output.
  int Zakoncz() {
    if (dobrze_) Wypisz();
    return dobrze_ ? kKodGotowe : kKodBladPliku;
  }

 private:
  static constexpr std::size_t kPorcja = 64 * 1024;
  void Wypisz() {
    // Once false this stays false: Dopisz and Zakoncz both look at dobrze_ before they call
    // Wypisz, so no later write can hide the failure.
    dobrze_ = PiszNaWyjscie(bufor_);
    bufor_.clear();
  }
  std::string bufor_;
  bool dobrze_ = true;
};

// Windows-1250 lines to standard output as UTF-8, one line feed after each.
int WypiszLinie(const std::vector<std::string>& linie) {
  TWyjscieLinii wyjscie;
  for (const std::string& linia : linie) wyjscie.Dopisz(linia);
  return wyjscie.Zakoncz();
}

}  // namespace

bool EkranJest() {
  // Looks at the environment only and opens no display, so a DISPLAY that leads nowhere still
  // gives true.
  return Ustawiona("DISPLAY") || Ustawiona("WAYLAND_DISPLAY") || Ustawiona("QT_QPA_PLATFORM");
}

int OdmowaOpcji(std::string_view blad) {
  PiszNaBledy(std::string(blad) + std::string(kWiecejPomocy));
  return kKodOdmowa;
}

// The message goes out as it stands; joining strings here, as OdmowaOpcji does, would ask for
// memory again.
int BrakPamieci() {
  PiszNaBledy(kBrakPamieciNaKonsoli);
  return kKodBladPliku;
}

// The help is written byte for byte, unlike the version lines, which pass through WypiszLinie and
// its conversion from Windows-1250.
int WypiszPomoc() { return PiszNaWyjscie(kPomoc) ? kKodGotowe : kKodBladPliku; }

int WypiszWersje() {
  return WypiszLinie(std::vector<std::string>(std::begin(kWersje), std::end(kWersje)));
}

bool SlownikPolecenia(TSesja& sesja, TInterfejs& ui, const std::vector<std::string>& argumenty) {
  // Checked before PierwszySlownik is called, so a wrong name leaves the session untouched.
  if (argumenty.size() == 1 && !PlikIstnieje(argumenty[0])) {
    ui.PokazKomunikat(KomunikatBrakuSlownika(argumenty[0]));
    return false;
  }
  return PierwszySlownik(sesja, ui, argumenty);
}

int RaportNaKonsoli(TSesja& sesja, const std::vector<std::string>& argumenty) {
  if (argumenty.size() > 1) {
    PiszNaBledy(kRaportZaDuzoSlownikow);
    return kKodOdmowa;
  }
  TKonsola ui;
  if (!SlownikPolecenia(sesja, ui, argumenty)) return kKodBladPliku;
  TWyjscieLinii wyjscie;
  // Dopisz copies each line into its buffer at once, as it must: the view it gets lives only until
  // the next line is made. After a failed write the report still runs to its end, with the lines
  // dropped, and the failure shows in the exit code.
  TestujGramatyke(sesja.NazwaSlownika(),
                  [&wyjscie](std::string_view linia) { wyjscie.Dopisz(linia); });
  return wyjscie.Zakoncz();
}

int StartNaKonsoli(TSesja& sesja, const std::vector<std::string>& argumenty, TBrakOkna brak,
                   const TForma& forma, TKodowanieWiersza kodowanie) {
  TKonsola ui;
  // Every result but Interaktywnie ends the command here. There is no default branch, so a
  // compiler that warns about switches can point out a result added later and not handled.
  switch (PrzebiegStartu(sesja, ui, argumenty, forma, kodowanie)) {
    case TWynikStartu::WsadGotowy: return kKodGotowe;
    case TWynikStartu::BladPliku: return kKodBladPliku;
    case TWynikStartu::WsadOdrzucony: return kKodOdmowa;
    case TWynikStartu::FormaNiewykonalna: return kKodNiewykonalnaForma;
    case TWynikStartu::Interaktywnie: break;
  }
  switch (brak) {
    case TBrakOkna::WKompilacji: PiszNaBledy(kBrakOkna); break;
    case TBrakOkna::Ekranu: PiszNaBledy(kBrakEkranu); break;
    case TBrakOkna::Modulu: PiszNaBledy(kBrakModulu); break;
  }
  return kKodOdmowa;
}
