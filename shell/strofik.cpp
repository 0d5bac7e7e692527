// The program's main routine: reads the options, seeds the generator and runs
// the start-up either in the main window (when the build has one and a display
// is there) or on the console, which needs no display at all.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "composer/losowanie.h"
#include "grammar/slownik.h"
#include "shell/interfejs.h"
#include "shell/konsola.h"
#include "shell/okno.h"
#include "shell/raport.h"
#include "shell/start.h"
#include "shell/teksty.h"
#include "shell/wsad.h"
#include "shell/zapis.h"
#include "text/kodowanie.h"

namespace {

// Exit statuses of a run without a window.
constexpr int kKodGotowe = 0;      // a batch written, a report or a text printed
constexpr int kKodBladPliku = 1;   // a file could not be read or written
constexpr int kKodOdmowa = 2;      // wrong arguments, or the window cannot open

constexpr std::string_view kPomoc =
    "Użycie:\n"
    "  strofik [OPCJE]                                   okno ze słownikiem default.slk\n"
    "  strofik [OPCJE] SŁOWNIK                           okno z podanym słownikiem\n"
    "  strofik [OPCJE] LICZBA_STROF PLIK_WYJŚCIA         wiersz do pliku ze słownika default.slk\n"
    "  strofik [OPCJE] SŁOWNIK LICZBA_STROF PLIK_WYJŚCIA wiersz do pliku z podanego słownika\n"
    "\n"
    "Argumenty po trzecim są pomijane. LICZBA_STROF to liczba całkowita od 1 do 1000000.\n"
    "Plik wyjścia dostaje tekst w Windows-1250 z końcami wierszy CR LF, zakończony podpisem.\n"
    "PLIK_WYJŚCIA \"-\" to standardowe wyjście: wiersz idzie tam jako UTF-8 (końce CR LF\n"
    "zostają). Przy złych argumentach istniejący plik wyjścia zostaje nietknięty.\n"
    "\n"
    "Opcje (przed argumentami; \"--\" kończy opcje):\n"
    "  --seed N    ziarno losowania, liczba całkowita brana modulo 2^32 (bez tej opcji\n"
    "              ziarno daje zegar); to samo ziarno daje ten sam wiersz\n"
    "  --report    wypisuje raport o słowniku (default.slk albo podanym SŁOWNIKU) i kończy\n"
    "  --help      wypisuje ten opis\n"
    "  --version   wypisuje numery wersji\n"
    "\n"
    "Okno otwiera się, gdy jest ekran (ustawiona zmienna DISPLAY, WAYLAND_DISPLAY albo\n"
    "QT_QPA_PLATFORM). Bez ekranu komunikaty idą na standardowe wyjście błędów.\n"
    "\n"
    "Kody wyjścia bez okna: 0 - wiersz zapisany albo raport wypisany; 1 - błąd pliku\n"
    "(nie da się go odczytać albo zapisać); 2 - złe argumenty albo brak ekranu dla okna.\n";

constexpr std::string_view kBrakEkranu =
    "Okno programu potrzebuje ekranu, a nie ustawiono DISPLAY, WAYLAND_DISPLAY ani "
    "QT_QPA_PLATFORM.\nWiersz do pliku: strofik LICZBA_STROF PLIK_WYJŚCIA; więcej: strofik --help\n";
constexpr std::string_view kBrakOkna =
    "Ta wersja programu nie ma okna.\n"
    "Wiersz do pliku: strofik LICZBA_STROF PLIK_WYJŚCIA; więcej: strofik --help\n";

struct TOpcje {
  std::optional<uint32_t> Ziarno;
  bool Raport = false;
  bool Pomoc = false;
  bool Wersja = false;
  std::vector<std::string> Argumenty;  // the positional ones
};

// A seed: an optional sign and decimal digits, of any length, modulo 2^32.
std::optional<uint32_t> CzytajZiarno(std::string_view tekst) {
  bool ujemne = false;
  if (!tekst.empty() && (tekst.front() == '+' || tekst.front() == '-')) {
    ujemne = tekst.front() == '-';
    tekst.remove_prefix(1);
  }
  if (tekst.empty()) return std::nullopt;
  uint32_t wartosc = 0;  // unsigned arithmetic wraps modulo 2^32
  for (const char c : tekst) {
    if (c < '0' || c > '9') return std::nullopt;
    wartosc = wartosc * 10u + static_cast<uint32_t>(c - '0');
  }
  return ujemne ? 0u - wartosc : wartosc;
}

// Reads the options that stand before the positional arguments. Returns the
// error's text (UTF-8) when the command line is wrong.
std::optional<std::string> CzytajOpcje(int argc, char** argv, TOpcje& opcje) {
  int i = 1;
  for (; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (!arg.starts_with("--")) break;  // "-" and "-2" are positional
    if (arg == "--report") {
      opcje.Raport = true;
    } else if (arg == "--help") {
      opcje.Pomoc = true;
    } else if (arg == "--version") {
      opcje.Wersja = true;
    } else if (arg == "--seed" || arg.starts_with("--seed=")) {
      std::string_view wartosc;
      if (arg == "--seed") {
        if (i + 1 >= argc) return "Opcja --seed wymaga liczby.";
        wartosc = argv[++i];
      } else {
        wartosc = arg.substr(std::strlen("--seed="));
      }
      opcje.Ziarno = CzytajZiarno(wartosc);
      if (!opcje.Ziarno) return "Ziarno musi być liczbą całkowitą: " + std::string(wartosc);
    } else {
      return "Nieznana opcja: " + std::string(arg);
    }
  }
  for (; i < argc; ++i) opcje.Argumenty.emplace_back(argv[i]);
  return std::nullopt;
}

bool Ustawiona(const char* zmienna) {
  const char* wartosc = std::getenv(zmienna);
  return wartosc != nullptr && *wartosc != '\0';
}

bool EkranJest() {
  return Ustawiona("DISPLAY") || Ustawiona("WAYLAND_DISPLAY") || Ustawiona("QT_QPA_PLATFORM");
}

// Writes `tekst` to standard output in full. On failure tells so on standard
// error and returns false.
bool PiszNaWyjscie(std::string_view tekst) {
  const int blad = ZapiszCalosc(STDOUT_FILENO, tekst);
  if (blad != 0) {
    PiszNaBledy(std::string(kNazwaStandardowegoWyjscia) + ": " + std::strerror(blad) + "\n");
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

int Raport(const std::vector<std::string>& argumenty) {
  if (argumenty.size() > 1) {
    PiszNaBledy("Opcja --report przyjmuje najwyżej jeden plik słownika; więcej: strofik --help\n");
    return kKodOdmowa;
  }
  TKonsola ui;
  if (!PierwszySlownik(ui, argumenty)) return kKodBladPliku;
  std::vector<std::string> linie;
  TestujGramatyke(linie);
  return WypiszLinie(linie);
}

int NaKonsoli(const std::vector<std::string>& argumenty) {
  TKonsola ui;
  switch (PrzebiegStartu(ui, argumenty)) {
    case TWynikStartu::WsadGotowy:
      return kKodGotowe;
    case TWynikStartu::BladPliku:
      return kKodBladPliku;
    case TWynikStartu::WsadOdrzucony:
      return kKodOdmowa;
    case TWynikStartu::Interaktywnie:
      break;
  }
  PiszNaBledy(OknoDostepne() ? kBrakEkranu : kBrakOkna);
  return kKodOdmowa;
}

}  // namespace

int main(int argc, char** argv) {
  TOpcje opcje;
  if (const auto blad = CzytajOpcje(argc, argv, opcje)) {
    PiszNaBledy(*blad + "\nWięcej: strofik --help\n");
    return kKodOdmowa;
  }
  if (opcje.Pomoc) return PiszNaWyjscie(kPomoc) ? kKodGotowe : kKodBladPliku;
  if (opcje.Wersja) {
    return WypiszLinie(std::vector<std::string>(std::begin(kWersje), std::end(kWersje)));
  }

  if (opcje.Ziarno) {
    ZasiejLosowanie(*opcje.Ziarno);
  } else {
    ZasiejLosowanieZZegara();
  }

  int kod;
  if (opcje.Raport) {
    kod = Raport(opcje.Argumenty);
  } else if (OknoDostepne() && EkranJest()) {
    kod = UruchomOknoGlowne(argc, argv, opcje.Argumenty);
  } else {
    kod = NaKonsoli(opcje.Argumenty);
  }
  ZwolnijSlownik();
  return kod;
}
