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

// What follows "form;" in one entry: the lemma is the form less `Przod`
// bytes at its front and `Tyl` at its end, followed by `Koncowka`.
struct TOgon {
  std::size_t Przod = 0, Tyl = 0;
  std::string_view Koncowka, Znaczniki;
};

// Reads `ogon` (two cut codes, the lemma's ending, the separator, the tags)
// of a form of `dlugosc` bytes; false when it is damaged.
bool RozbierzOgon(std::string_view ogon, std::size_t dlugosc, char separator, TOgon& o) {
  if (ogon.size() < 2) return false;
  o.Przod = Ciecie(ogon[0]);
  o.Tyl = Ciecie(ogon[1]);
  if (o.Przod == 255 || o.Tyl == 255) {
    o.Przod = dlugosc;
    o.Tyl = 0;
  }
  if (o.Przod + o.Tyl > dlugosc) return false;  // cuts longer than the form
  const std::size_t koniecLematu = std::min(ogon.find(separator, 2), ogon.size());
  o.Koncowka = ogon.substr(2, koniecLematu - 2);
  o.Znaczniki = koniecLematu < ogon.size() ? ogon.substr(koniecLematu + 1) : std::string_view();
  return true;
}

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
    TOgon o;
    if (!RozbierzOgon(ogony[i], forma.size(), separator_, o)) continue;
    const std::size_t od = wynik.lematy_.size();
    wynik.lematy_ += forma.substr(o.Przod, forma.size() - o.Przod - o.Tyl);
    wynik.lematy_ += o.Koncowka;
    wynik.analizy_.push_back(
        {std::string_view(wynik.lematy_).substr(od, wynik.lematy_.size() - od), o.Znaczniki});
  }
  return true;
}

bool TPoliMorf::FormyLematu(std::string_view lemat, std::string_view przedrostek,
                            std::vector<TFormaLematu>& wynik) const {
  wynik.clear();
  if (!otwarty_) return true;
  // Every stored sequence is bounded, so the walk is bounded by the whole
  // dictionary; the limit only guards against damaged bytes.
  constexpr std::size_t kNajwiecejKrokow = std::size_t{1} << 28;
  TDopelnienia ogony;
  if (!automat_.Dopelnienia(przedrostek, ogony, kNajwiecejKrokow)) return false;
  std::string forma, lematFormy;
  for (std::size_t i = 0; i < ogony.Ile(); ++i) {
    // The rest of the form, the separator, then the tail that Znajdz reads.
    const std::string_view ogon = ogony[i];
    const std::size_t koniecFormy = ogon.find(separator_);
    if (koniecFormy == std::string_view::npos) continue;
    forma.assign(przedrostek);
    forma += ogon.substr(0, koniecFormy);
    TOgon o;
    if (!RozbierzOgon(ogon.substr(koniecFormy + 1), forma.size(), separator_, o)) continue;
    lematFormy.assign(forma, o.Przod, forma.size() - o.Przod - o.Tyl);
    lematFormy += o.Koncowka;
    if (lematFormy != lemat) continue;
    wynik.push_back({forma, std::string(o.Znaczniki)});
  }
  return true;
}
