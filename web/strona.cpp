// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/strona.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "composer/strofa.h"
#include "loading/BladPliku.h"
#include "scansion/json.h"
#include "scansion/rozbior.h"
#include "scansion/tekst_wiersza.h"
#include "shell/interfejs.h"
#include "shell/opcje.h"
#include "shell/raport.h"
#include "shell/rozbior_wierszy.h"
#include "shell/sesja.h"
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
TSesja gSesja;  // the page's dictionary and composer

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

TForma gForma;  // the form of the stanzas that the page writes and skips

// True while the generator has made fewer than `granica` draws.
bool PrzedGranica(double granica) {
  return static_cast<double>(gSesja.Kompozytor().Losowanie.Wylosowane()) < granica;
}

// Reads the command-line options `argumenty` alone into `opcje`; the refusal
// text when one is wrong or an argument is not an option.
std::optional<std::string> CzytajSameOpcje(const std::vector<std::string>& argumenty,
                                           TOpcje& opcje) {
  const std::vector<std::string_view> widoki(argumenty.begin(), argumenty.end());
  if (auto blad = CzytajOpcje(widoki, opcje)) return blad;
  if (!opcje.Argumenty.empty()) return std::string(kNieznanaOpcja) + opcje.Argumenty.front();
  return std::nullopt;
}

std::string NapisSchematu(const TOpcje& opcje) {
  for (const TOpisSchematu& opis : Schematy())
    if (opis.Schemat == opcje.Forma.Schemat) return std::string(opis.Nazwa);
  return {};
}

std::string NapisSylab(const TOpcje& opcje) {
  const TForma& f = opcje.Forma;
  if (f.Srednowka.Jest())
    return std::to_string(f.Srednowka.Przed) + '+' + std::to_string(f.Srednowka.Po);
  std::string napis = std::to_string(f.SylabyOd);
  if (f.SylabyDo != f.SylabyOd) napis += '-' + std::to_string(f.SylabyDo);
  return napis;
}

std::string NapisZiarna(const TOpcje& opcje) { return std::to_string(opcje.Ziarno.value_or(0)); }

std::vector<std::string> NazwySchematow() {
  std::vector<std::string> nazwy;
  for (const TOpisSchematu& opis : Schematy()) nazwy.emplace_back(opis.Nazwa);
  return nazwy;
}

std::string NapisMetrum(const TOpcje& opcje) {
  return std::string(NazwaMetrum(opcje.Forma.Metrum));
}

std::vector<std::string> NazwyMetrow() {
  std::vector<std::string> nazwy;
  for (const TOpisMetrum& opis : Metra()) nazwy.emplace_back(opis.Nazwa);
  return nazwy;
}

// The options whose values the page reads: how an accepted value is written
// into a link, and the values listed for the page's choice (none: typed).
struct TOpcjaStrony {
  std::string_view Nazwa;
  std::string (*Napis)(const TOpcje&);
  std::vector<std::string> (*Wartosci)();
};
constexpr TOpcjaStrony kOpcjeStrony[] = {
    {"--seed", NapisZiarna, nullptr},
    {"--rhyme", NapisSchematu, NazwySchematow},
    {"--syllables", NapisSylab, WartosciSylab},
    {"--metre", NapisMetrum, NazwyMetrow},
};

const TOpcjaStrony* OpcjaStrony(std::string_view nazwa) {
  for (const TOpcjaStrony& opcja : kOpcjeStrony)
    if (opcja.Nazwa == nazwa) return &opcja;
  return nullptr;
}

}  // namespace

extern "C" {

std::size_t StronaDlugosc() { return gWyjscie.size(); }

const char* StronaTekst() { return gWyjscie.c_str(); }

const char* StronaStart(uint32_t ziarno) {
  gSesja.Kompozytor().Losowanie.Zasiej(ziarno);
  ::mkdir(kFolderSlownikow, 0755);
  ::chdir(kFolderSlownikow);
  const std::string domyslny(kDomyslnySlownik);
  ZapiszDoMagazynu(domyslny, WbudowanySlownik());
  PrzebiegStartu(gSesja, gStrona, {});
  ::unlink(domyslny.c_str());
  return Zwroc(gStrona.Info);
}

const char* StronaWartosci(const char* opcja) {
  const TOpcjaStrony* strony = OpcjaStrony(opcja);
  if (strony == nullptr || strony->Wartosci == nullptr) return ZwrocTekst({});
  return Zwroc(strony->Wartosci());  // ASCII, the same in UTF-8
}

int StronaOpcja(const char* opcja, const char* wartosc) {
  TOpcje opcje;
  const std::string argument = std::string(opcja) + '=' + wartosc;
  if (auto blad = CzytajSameOpcje({argument}, opcje)) {
    ZwrocTekst(std::move(*blad));
    return 0;
  }
  const TOpcjaStrony* strony = OpcjaStrony(opcja);
  if (strony == nullptr) {
    ZwrocTekst(std::string(kNieznanaOpcja) + opcja);
    return 0;
  }
  ZwrocTekst(strony->Napis(opcje));
  return 1;
}

int StronaForma(const char* opcje) {
  std::vector<std::string> argumenty;
  for (std::string_view reszta = opcje; !reszta.empty();) {
    const std::size_t koniec = std::min(reszta.find('\n'), reszta.size());
    argumenty.emplace_back(reszta.substr(0, koniec));
    reszta.remove_prefix(std::min(koniec + 1, reszta.size()));
  }
  TOpcje odczytane;
  if (auto blad = CzytajSameOpcje(argumenty, odczytane)) {
    ZwrocTekst(std::move(*blad));
    return 0;
  }
  gForma = odczytane.Forma;
  return 1;
}

uint32_t StronaPiszStrofy(uint32_t strofy, double granica) {
  std::array<std::string, 4> wersy;
  const std::size_t od = gKartka.size();
  uint32_t napisane = 0;
  for (; napisane < strofy && PrzedGranica(granica); ++napisane) {
    PiszStrofe(gSesja.Kompozytor(), gForma, wersy);
    gKartka.emplace_back();
    for (std::string& wers : wersy) gKartka.push_back(std::move(wers));
  }
  Zwroc(gKartka, od);
  return napisane;
}

uint32_t StronaPomin(uint32_t strofy, double granica) {
  std::array<std::string, 4> wersy;
  uint32_t pominiete = 0;
  for (; pominiete < strofy && PrzedGranica(granica); ++pominiete)
    PiszStrofe(gSesja.Kompozytor(), gForma, wersy);
  return pominiete;
}

double StronaLosowania() { return static_cast<double>(gSesja.Kompozytor().Losowanie.Wylosowane()); }

void StronaWyczysc() { gKartka.clear(); }

const char* StronaRaport() {
  const std::size_t od = gKartka.size();
  TestujGramatyke(gSesja.NazwaSlownika(), gKartka);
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
  ZaladujIZglos(gSesja, gStrona, plik);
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

const char* StronaKartka() { return Zwroc(gKartka); }

int StronaRozbior(const char* nazwa, const uint8_t* bajty, std::size_t dlugosc, int odczyt) {
  ZwrocTekst({});
  if (odczyt != kOdczytany) {
    gStrona.PokazBlad(TBladPliku(odczyt == kBrakPliku ? ENOENT : EACCES, nazwa));
    return 0;
  }
  if (dlugosc > kNajdluzszyTekst) {
    gStrona.PokazBlad(BladDlugosciWiersza(nazwa));
    return 0;
  }
  const std::string_view tekst(reinterpret_cast<const char*>(bajty), dlugosc);
  ZwrocTekst(JsonRozbioru(RozbierzTekst(TekstDoRozbioru(tekst, Utf8NaCp1250(nazwa), gStrona))));
  return 1;
}

const char* StronaTekstWiersza(const uint8_t* bajty, std::size_t dlugosc) {
  const std::string_view tekst(reinterpret_cast<const char*>(bajty), dlugosc);
  return ZwrocTekst(Cp1250NaUtf8(TekstWiersza(tekst).Tekst));
}

uint8_t* StronaBufor(std::size_t dlugosc) {
  gBufor.assign(dlugosc, '\0');
  return reinterpret_cast<uint8_t*>(gBufor.data());
}
}
