// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/opcje.h"

#include "shell/teksty.h"
#include "text/liczby.h"

namespace {

// Applies one option to `opcje`: `wartosc` is its value (empty for an option
// without one). Returns the fault's text when the value is wrong.
using TUstaw = std::optional<std::string> (*)(TOpcje& opcje, std::string_view wartosc);

// One option: its name with the leading "--" (or "-" for a short form), what it does, and for an
// option that takes a value, the fault when the value is missing (empty: no value).
struct TOpcja {
  std::string_view Nazwa;
  TUstaw Ustaw;
  std::string_view BrakWartosci;
};

template <bool TOpcje::*Flaga>
std::optional<std::string> Wlacz(TOpcje& opcje, std::string_view) {
  opcje.*Flaga = true;
  return std::nullopt;
}

std::optional<std::string> UstawZiarno(TOpcje& opcje, std::string_view wartosc) {
  opcje.Ziarno = CzytajZiarno(wartosc);
  if (!opcje.Ziarno) return std::string(kZleZiarno) + std::string(wartosc);
  return std::nullopt;
}

// An empty value ("--rhyme=") counts as a missing one.
std::optional<std::string> UstawRymy(TOpcje& opcje, std::string_view wartosc) {
  if (wartosc.empty()) return std::string(kRymyBezWartosci);
  if (!CzytajSchemat(wartosc, opcje.Forma.Schemat))
    return std::string(kZleRymy) + std::string(wartosc);
  return std::nullopt;
}

std::optional<std::string> UstawSylaby(TOpcje& opcje, std::string_view wartosc) {
  if (wartosc.empty()) return std::string(kSylabyBezWartosci);
  if (!CzytajSylaby(wartosc, opcje.Forma)) return std::string(kZleSylaby) + std::string(wartosc);
  return std::nullopt;
}

std::optional<std::string> UstawMetrum(TOpcje& opcje, std::string_view wartosc) {
  if (wartosc.empty()) return std::string(kMetrumBezWartosci);
  if (!CzytajMetrum(wartosc, opcje.Forma.Metrum))
    return std::string(kZleMetrum) + std::string(wartosc);
  return std::nullopt;
}

constexpr TOpcja kOpcje[] = {
    // clang-format off
    {"--seed", UstawZiarno, kZiarnoBezWartosci},
    {"--rhyme", UstawRymy, kRymyBezWartosci},
    {"--syllables", UstawSylaby, kSylabyBezWartosci},
    {"--metre", UstawMetrum, kMetrumBezWartosci},
    {"--report", Wlacz<&TOpcje::Raport>, {}},
    {"--check", Wlacz<&TOpcje::Sprawdzenie>, {}},
    {"--add", Wlacz<&TOpcje::Dopisanie>, {}},
    {"--help", Wlacz<&TOpcje::Pomoc>, {}},
    {"-h", Wlacz<&TOpcje::Pomoc>, {}},
    {"--version", Wlacz<&TOpcje::Wersja>, {}},
    {"-V", Wlacz<&TOpcje::Wersja>, {}},
    {"--utf8", Wlacz<&TOpcje::Utf8>, {}},
    {"--scan", Wlacz<&TOpcje::Rozbior>, {}},
    {"--json", Wlacz<&TOpcje::Json>, {}},
    // clang-format on
};

constexpr bool ZWartoscia(const TOpcja& opcja) { return !opcja.BrakWartosci.empty(); }

// The row that `arg` names, and the value written into it after "=", if any.
const TOpcja* Znajdz(std::string_view arg, std::optional<std::string_view>& wartosc) {
  for (const TOpcja& opcja : kOpcje) {
    if (arg == opcja.Nazwa) return &opcja;
    if (ZWartoscia(opcja) && arg.starts_with(opcja.Nazwa) && arg[opcja.Nazwa.size()] == '=') {
      wartosc = arg.substr(opcja.Nazwa.size() + 1);
      return &opcja;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<uint32_t> CzytajZiarno(std::string_view tekst) {
  const std::optional<TLiczba> liczba = CzytajLiczbe(tekst);
  if (!liczba) return std::nullopt;
  return liczba->Ujemna ? 0u - liczba->Modulo32 : liczba->Modulo32;
}

std::optional<std::string> CzytajOpcje(std::span<const std::string_view> argumenty, TOpcje& opcje) {
  std::size_t i = 0;
  for (; i < argumenty.size(); ++i) {
    const std::string_view arg = argumenty[i];
    if (arg == "--") {
      ++i;
      break;
    }
    std::optional<std::string_view> wartosc;
    const TOpcja* opcja = Znajdz(arg, wartosc);
    if (!arg.starts_with("--") && opcja == nullptr) break;  // "-h" and "-V" are options
    if (opcja == nullptr) return std::string(kNieznanaOpcja) + std::string(arg);
    if (ZWartoscia(*opcja) && !wartosc) {
      if (i + 1 >= argumenty.size()) return std::string(opcja->BrakWartosci);
      wartosc = argumenty[++i];
    }
    if (auto blad = opcja->Ustaw(opcje, wartosc.value_or(std::string_view()))) return blad;
  }
  for (; i < argumenty.size(); ++i) opcje.Argumenty.emplace_back(argumenty[i]);
  return SprzecznoscFormy(opcje.Forma);
}
