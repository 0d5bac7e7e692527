// SPDX-License-Identifier: GPL-3.0-or-later
#include "polimorf/polimorf.h"

#include <algorithm>

#include "polimorf/archiwum.h"

namespace {

// The value of `klucz` in a Java properties text, or empty.
std::string_view Wlasciwosc(std::string_view tekst, std::string_view klucz) {
  while (!tekst.empty()) {
    const std::size_t koniec = tekst.find('\n');
    std::string_view linia = tekst.substr(0, koniec);
    tekst.remove_prefix(koniec == std::string_view::npos ? tekst.size() : koniec + 1);
    while (!linia.empty() && (linia.back() == '\r' || linia.back() == ' ')) linia.remove_suffix(1);
    while (!linia.empty() && linia.front() == ' ') linia.remove_prefix(1);
    if (linia.starts_with(klucz) && linia.size() > klucz.size() &&
        (linia[klucz.size()] == '=' || linia[klucz.size()] == ':'))
      return linia.substr(klucz.size() + 1);
  }
  return {};
}

// The number of bytes that a code byte of the PREFIX encoder cuts.
std::size_t Ciecie(char kod) { return static_cast<std::uint8_t>(kod - 'A'); }

}  // namespace

bool TPoliMorf::Otworz(const std::string& plik, std::string& blad) {
  otwarty_ = false;
  std::vector<std::uint8_t> automat, opis;
  if (!WyjmijZArchiwum(plik, kOpis, opis, blad) || !WyjmijZArchiwum(plik, kAutomat, automat, blad))
    return false;
  return Wczytaj(std::move(automat),
                 std::string_view(reinterpret_cast<const char*>(opis.data()), opis.size()), blad);
}

bool TPoliMorf::Wczytaj(std::vector<std::uint8_t> automat, std::string_view opis,
                        std::string& blad) {
  otwarty_ = false;
  const std::string_view separator = Wlasciwosc(opis, "fsa.dict.separator");
  const std::string_view kodowanie = Wlasciwosc(opis, "fsa.dict.encoding");
  const std::string_view koder = Wlasciwosc(opis, "fsa.dict.encoder");
  if (separator.size() != 1 || kodowanie != "UTF-8" || (koder != "PREFIX" && koder != "prefix")) {
    blad = "nieobsługiwany rodzaj słownika (potrzebny: separator jednobajtowy, UTF-8, PREFIX)";
    return false;
  }
  if (!automat_.Wczytaj(std::move(automat), blad)) return false;
  separator_ = separator[0];
  otwarty_ = true;
  return true;
}

bool TPoliMorf::Znajdz(std::string_view forma, TAnalizy& wynik) const {
  wynik.analizy_.clear();
  wynik.lematy_.clear();
  if (!otwarty_ || forma.empty() || forma.find(separator_) != std::string_view::npos) return true;
  wynik.klucz_.assign(forma);
  wynik.klucz_.push_back(separator_);
  const TDopelnienia& ogony = wynik.ogony_;
  if (!automat_.Dopelnienia(wynik.klucz_, wynik.ogony_)) return false;

  // Room for every lemma at once, so that the views below stay valid.
  wynik.lematy_.reserve(ogony.Bajty.size() + ogony.Ile() * forma.size());
  for (std::size_t i = 0; i < ogony.Ile(); ++i) {
    // Two cut codes, the lemma's ending, the separator, the tags.
    const std::string_view ogon = ogony[i];
    if (ogon.size() < 2) continue;
    std::size_t przod = Ciecie(ogon[0]);
    std::size_t tyl = Ciecie(ogon[1]);
    if (przod == 255 || tyl == 255) {
      przod = forma.size();
      tyl = 0;
    }
    if (przod + tyl > forma.size()) continue;  // damaged: cuts longer than the form
    const std::size_t koniecLematu = std::min(ogon.find(separator_, 2), ogon.size());
    const std::size_t od = wynik.lematy_.size();
    wynik.lematy_ += forma.substr(przod, forma.size() - przod - tyl);
    wynik.lematy_ += ogon.substr(2, koniecLematu - 2);
    const std::string_view znaczniki =
        koniecLematu < ogon.size() ? ogon.substr(koniecLematu + 1) : std::string_view();
    wynik.analizy_.push_back(
        {std::string_view(wynik.lematy_).substr(od, wynik.lematy_.size() - od), znaczniki});
  }
  return true;
}
