#include "shell/polecenia.h"

#include <unistd.h>

#include <cstdlib>
#include <iterator>

#include "shell/interfejs.h"
#include "shell/konsola.h"
#include "shell/raport.h"
#include "shell/start.h"
#include "shell/teksty.h"
#include "shell/wybor_slownika.h"
#include "shell/zapis.h"
#include "text/kodowanie.h"

namespace {

bool Ustawiona(const char* zmienna) {
  const char* wartosc = std::getenv(zmienna);
  return wartosc != nullptr && *wartosc != '\0';
}

// Writes `tekst` to standard output in full. On failure tells so on standard
// error and returns false.
bool PiszNaWyjscie(std::string_view tekst) {
  const int blad = ZapiszCalosc(STDOUT_FILENO, tekst);
  if (blad != 0) {
    TKonsola().PokazBlad(TBladPliku(blad, std::string(kNazwaStandardowegoWyjscia)));
    return false;
  }
  return true;
}

// Windows-1250 lines to standard output as UTF-8, one line feed after each.
int WypiszLinie(const std::vector<std::string>& linie) {
  constexpr std::size_t kPorcja = 64 * 1024;
  std::string bufor;
  for (const std::string& linia : linie) {
    bufor += Cp1250NaUtf8(linia);
    bufor += '\n';
    if (bufor.size() >= kPorcja) {
      if (!PiszNaWyjscie(bufor)) return kKodBladPliku;
      bufor.clear();
    }
  }
  return PiszNaWyjscie(bufor) ? kKodGotowe : kKodBladPliku;
}

}  // namespace

bool EkranJest() {
  return Ustawiona("DISPLAY") || Ustawiona("WAYLAND_DISPLAY") || Ustawiona("QT_QPA_PLATFORM");
}

int OdmowaOpcji(std::string_view blad) {
  PiszNaBledy(std::string(blad) + std::string(kWiecejPomocy));
  return kKodOdmowa;
}

int BrakPamieci() {
  PiszNaBledy(kBrakPamieciNaKonsoli);
  return kKodBladPliku;
}

int WypiszPomoc() { return PiszNaWyjscie(kPomoc) ? kKodGotowe : kKodBladPliku; }

int WypiszWersje() {
  return WypiszLinie(std::vector<std::string>(std::begin(kWersje), std::end(kWersje)));
}

bool SlownikPolecenia(TInterfejs& ui, const std::vector<std::string>& argumenty) {
  if (argumenty.size() == 1 && !PlikIstnieje(argumenty[0])) {
    ui.PokazKomunikat(KomunikatBrakuSlownika(argumenty[0]));
    return false;
  }
  return PierwszySlownik(ui, argumenty);
}

int RaportNaKonsoli(const std::vector<std::string>& argumenty) {
  if (argumenty.size() > 1) {
    PiszNaBledy(kRaportZaDuzoSlownikow);
    return kKodOdmowa;
  }
  TKonsola ui;
  if (!SlownikPolecenia(ui, argumenty)) return kKodBladPliku;
  std::vector<std::string> linie;
  TestujGramatyke(linie);
  return WypiszLinie(linie);
}

int StartNaKonsoli(const std::vector<std::string>& argumenty, bool zOknem, const TForma& forma,
                   TKodowanieWiersza kodowanie) {
  TKonsola ui;
  switch (PrzebiegStartu(ui, argumenty, forma, kodowanie)) {
    case TWynikStartu::WsadGotowy:
      return kKodGotowe;
    case TWynikStartu::BladPliku:
      return kKodBladPliku;
    case TWynikStartu::WsadOdrzucony:
      return kKodOdmowa;
    case TWynikStartu::Interaktywnie:
      break;
  }
  PiszNaBledy(zOknem ? kBrakEkranu : kBrakOkna);
  return kKodOdmowa;
}
