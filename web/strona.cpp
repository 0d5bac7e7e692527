// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/strona.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "composer/losowanie.h"
#include "composer/strofa.h"
#include "loading/BladPliku.h"
#include "shell/interfejs.h"
#include "shell/raport.h"
#include "shell/start.h"
#include "shell/teksty.h"
#include "shell/tresc_wiersza.h"
#include "shell/wybor_slownika.h"
#include "shell/zapis.h"
#include "text/kodowanie.h"
#include "web/wbudowany_slownik.h"

namespace {

// The folder of the page's file store where dictionaries stand while they load.
constexpr const char* kFolderSlownikow = "/slowniki";

std::vector<std::string> gKartka;     // the sheet's lines, Windows-1250
std::deque<std::string> gKomunikaty;  // messages not yet shown, UTF-8
std::string gWyjscie;                 // the text that the latest call returned
std::string gBufor;                   // a dictionary's bytes on their way in

// A Windows-1250 message as the page shows it: UTF-8, "\n" between lines
// and none at the end.
std::string TekstNaStrone(std::string_view tekst) {
  std::string wynik;
  for (const char c : Cp1250NaUtf8(tekst))
    if (c != '\r') wynik += c;
  while (!wynik.empty() && wynik.back() == '\n') wynik.pop_back();
  return wynik;
}

// The page as the start-up and the loads see it: messages wait for the
// page's script, the version lines are kept for StronaStart to return.
class TStrona : public TInterfejs {
 public:
  void PokazKomunikat(std::string_view tekst) override {
    gKomunikaty.push_back(TekstNaStrone(tekst));
  }
  void PokazBlad(const TBladPliku& blad) override { gKomunikaty.push_back(OpisBledu(blad)); }
  void DopiszInfo(std::string_view linia) override { Info.emplace_back(linia); }

  std::vector<std::string> Info;  // the version lines, Windows-1250
};

TStrona gStrona;

// Puts `linie` (Windows-1250) into gWyjscie as UTF-8, "\n" between them.
const char* Zwroc(const std::vector<std::string>& linie, std::size_t od = 0) {
  gWyjscie.clear();
  for (std::size_t i = od; i < linie.size(); ++i) {
    if (i > od) gWyjscie += '\n';
    DopiszJakoUtf8(linie[i], gWyjscie);
  }
  return gWyjscie.c_str();
}

const char* ZwrocTekst(std::string tekst) {
  gWyjscie = std::move(tekst);
  return gWyjscie.c_str();
}

// Writes `tekst` into the file `nazwa` of the page's file store, replacing it.
void ZapiszDoMagazynu(const std::string& nazwa, std::string_view tekst) {
  ::unlink(nazwa.c_str());
  const int plik = ::open(nazwa.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (plik < 0) return;  // the load that follows reports the missing file
  ZapiszCalosc(plik, tekst);
  ::close(plik);
}

// The form that the page's controls give; the scheme numbers follow TSchemat.
TForma Forma(int schemat, int sylabyOd, int sylabyDo) {
  static_assert(static_cast<int>(TSchemat::Brak) == 0 && static_cast<int>(TSchemat::ABAB) == 1 &&
                static_cast<int>(TSchemat::AABB) == 2 && static_cast<int>(TSchemat::ABBA) == 3);
  TForma forma;
  if (schemat >= 0 && schemat <= static_cast<int>(TSchemat::ABBA))
    forma.Schemat = static_cast<TSchemat>(schemat);
  if (sylabyOd >= 1 && sylabyOd <= sylabyDo && sylabyDo <= 30) {
    forma.SylabyOd = static_cast<uint8_t>(sylabyOd);
    forma.SylabyDo = static_cast<uint8_t>(sylabyDo);
  }
  return forma;
}

}  // namespace

extern "C" {

std::size_t StronaDlugosc() { return gWyjscie.size(); }

const char* StronaStart(uint32_t ziarno) {
  ZasiejLosowanie(ziarno);
  ::mkdir(kFolderSlownikow, 0755);
  ::chdir(kFolderSlownikow);
  const std::string domyslny(kDomyslnySlownik);
  ZapiszDoMagazynu(domyslny, WbudowanySlownik());
  PrzebiegStartu(gStrona, {});
  ::unlink(domyslny.c_str());
  return Zwroc(gStrona.Info);
}

const char* StronaPiszStrofe(int schemat, int sylabyOd, int sylabyDo) {
  std::array<std::string, 4> wersy;
  PiszStrofe(Forma(schemat, sylabyOd, sylabyDo), wersy);
  const std::size_t od = gKartka.size();
  gKartka.emplace_back();
  for (std::string& wers : wersy) gKartka.push_back(std::move(wers));
  return Zwroc(gKartka, od);
}

void StronaPomin(uint32_t strofy, int schemat, int sylabyOd, int sylabyDo) {
  const TForma forma = Forma(schemat, sylabyOd, sylabyDo);
  std::array<std::string, 4> wersy;
  for (uint32_t i = 0; i < strofy; ++i) PiszStrofe(forma, wersy);
}

void StronaWyczysc() { gKartka.clear(); }

const char* StronaRaport() {
  const std::size_t od = gKartka.size();
  TestujGramatyke(gKartka);
  return Zwroc(gKartka, od);
}

int StronaSlownik(const char* nazwa, const uint8_t* bajty, std::size_t dlugosc, int odczyt) {
  const std::string plik(nazwa);
  if (odczyt == kBrakPliku) {
    gStrona.PokazKomunikat(KomunikatBrakuSlownika(plik));
    return 0;
  }
  ZapiszDoMagazynu(plik, {reinterpret_cast<const char*>(bajty), dlugosc});
  if (odczyt == kOdmowaOdczytu) ::chmod(plik.c_str(), 0);
  ZaladujIZglos(gStrona, plik);
  ::unlink(plik.c_str());
  return 1;
}

const char* StronaZapis(int utf8) {
  // The sheet's empty line before its first stanza is left out, so that the
  // download holds exactly the batch's bytes for the same stanzas.
  auto linia = gKartka.begin();
  if (linia != gKartka.end() && linia->empty()) ++linia;
  std::vector<std::string> linie(linia, gKartka.end());
  linie.emplace_back();
  return ZwrocTekst(
      TrescWiersza(linie, utf8 != 0 ? TKodowanieWiersza::Utf8 : TKodowanieWiersza::Cp1250));
}

const char* StronaKomunikat() {
  if (gKomunikaty.empty()) return ZwrocTekst({});
  std::string tekst = std::move(gKomunikaty.front());
  gKomunikaty.pop_front();
  return ZwrocTekst(std::move(tekst));
}

uint8_t* StronaBufor(std::size_t dlugosc) {
  gBufor.assign(dlugosc, '\0');
  return reinterpret_cast<uint8_t*>(gBufor.data());
}
}
