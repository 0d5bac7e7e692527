// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/morfologia.h"

#include "text/kodowanie.h"
#include "text/narzedzia.h"

// Judges a set of forms by collecting candidates, each a lemma with one gender or degree bit, and
// counting the places each one fills. Ocen looks up each text through Znajdz, tests the readings
// with WypelniaMiejsce, ranks the candidates and names the full ones with NazwaRozroznika.
// ZnaneSlowo uses the same lookup for a single word in up to three spellings. Znajdz refills the
// shared buffers utf8_ and analizy_, so the analyses of one text must be used up before the next
// lookup.
std::string_view NazwaRozroznika(TRozroznienie rozroznienie, std::uint16_t rozroznik) {
  std::string_view nazwa;
  if (rozroznienie == TRozroznienie::Rodzaj) nazwa = NazwaWartosci(TPole::Rodzaj, rozroznik);
  if (rozroznienie == TRozroznienie::Stopien) nazwa = NazwaWartosci(TPole::Stopien, rozroznik);
  return nazwa.empty() ? "?" : nazwa;
}

bool WypelniaMiejsce(const TOdczyt& o, const TMiejsceFormy& m) {
  if ((m.Klasy >> static_cast<unsigned>(o.Klasa) & 1) == 0) return false;
  const auto zgodne = [&](TPole pole, std::uint16_t wymagane) {
    // A requirement of 0 asks nothing, but a reading whose field is 0 fails a place that does ask
    // for it.
    return wymagane == 0 || (o[pole] & wymagane) != 0;
  };
  return zgodne(TPole::Liczba, m.Liczba) && zgodne(TPole::Przypadek, m.Przypadek) &&
         zgodne(TPole::Osoba, m.Osoba) && zgodne(TPole::Forma, m.Forma) &&
         zgodne(TPole::Rodzaj, m.Rodzaje);
}

bool TMorfologia::Znajdz(std::string_view cp1250) {
  // The conversion appends, so the previous word must be cleared first.
  utf8_.clear();
  DopiszJakoUtf8(cp1250, utf8_);
  return slownik_.Znajdz(utf8_, analizy_) && !analizy_.empty();
}

TOcenaForm TMorfologia::Ocen(std::span<const TFormaWMiejscu> formy, TRozroznienie rozroznienie,
                             std::uint16_t preferowane, std::uint16_t dopuszczalne) {
  TOcenaForm ocena;
  kandydaci_.clear();
  // Empty and unknown forms count here too, so one of them is enough to keep Wszystkie() false.
  ocena.Miejsca = std::min(formy.size(), kNajwiecejMiejsc);
  std::bitset<kNajwiecejMiejsc> zrobione;
  for (std::size_t i = 0; i < ocena.Miejsca; ++i) {
    if (zrobione[i]) continue;
    // One lookup for every place that has the same text.
    if (formy[i].Tekst.empty() || !Znajdz(formy[i].Tekst.view())) continue;
    for (std::size_t j = i; j < ocena.Miejsca; ++j) {
      if (formy[j].Tekst != formy[i].Tekst) continue;
      zrobione[j] = true;
      const TMiejsceFormy& m = formy[j].Miejsce;
      for (const TAnaliza& a : analizy_.Wszystkie()) {
        KazdyOdczyt(a.Znaczniki, [&](const TOdczyt& o) {
          if ((m.Klasy >> static_cast<unsigned>(o.Klasa) & 1) == 0) return;
          // Set before the place is tested: a word of the right class in the wrong place is still
          // known.
          ocena.Znane = true;
          if (!WypelniaMiejsce(o, m)) return;
          std::uint16_t rozrozniki = 0;
          if (rozroznienie == TRozroznienie::Rodzaj)
            rozrozniki = o[TPole::Rodzaj] & (m.Rodzaje != 0 ? m.Rodzaje : 0xFFFF);
          if (rozroznienie == TRozroznienie::Stopien) rozrozniki = o[TPole::Stopien];
          if (rozrozniki == 0) rozrozniki = 1u << 15;  // a reading without the field
          // A reading with several genders backs one candidate for each bit. With M1 | M2 at one
          // place and only M2 at the next, the M2 candidate pulls ahead.
          for (unsigned bit = 0; bit < 16; ++bit) {
            const auto r = static_cast<std::uint16_t>(1u << bit);
            if ((rozrozniki & r) == 0) continue;
            TKandydat* k = nullptr;
            for (TKandydat& c : kandydaci_)
              if (c.Rozroznik == r && c.Lemat == a.Lemat) k = &c;
            if (k == nullptr) k = &kandydaci_.emplace_back(TKandydat{std::string(a.Lemat), r, {}});
            k->Potwierdzone[j] = true;
          }
        });
      }
    }
  }
  // Rank: places filled, then preferred, then allowed; the first met of equals.
  const auto ranga = [&](const TKandydat& k) {
    // One more place (4) outweighs both preferences together (2 + 1): 5 places with neither give
    // 20, 4 places with both give 19.
    return k.Potwierdzone.count() * 4 + ((k.Rozroznik & preferowane) != 0 ? 2 : 0) +
           ((k.Rozroznik & dopuszczalne) != 0 ? 1 : 0);
  };
  const TKandydat* najlepszy = nullptr;
  for (const TKandydat& k : kandydaci_)
    if (najlepszy == nullptr || ranga(k) > ranga(*najlepszy)) najlepszy = &k;
  if (najlepszy == nullptr) return ocena;
  ocena.Potwierdzone = najlepszy->Potwierdzone;
  ocena.Rozroznik = najlepszy->Rozroznik;
  ocena.Lemat = najlepszy->Lemat;
  ocena.Preferowany = (najlepszy->Rozroznik & preferowane) != 0;
  ocena.Dopuszczalny = (najlepszy->Rozroznik & dopuszczalne) != 0;
  // The rest explains a full match of a gender or degree that was not preferred.
  if (!ocena.Wszystkie() || ocena.Preferowany) return ocena;
  for (const TKandydat& k : kandydaci_) {
    if (k.Potwierdzone.count() != ocena.Miejsca) continue;
    if (!ocena.Pelne.empty()) ocena.Pelne += ", ";
    ocena.Pelne += k.Lemat;
    ocena.Pelne += " (";
    ocena.Pelne += NazwaRozroznika(rozroznienie, k.Rozroznik);
    ocena.Pelne += ')';
  }
  // A preferred candidate found here misses some place, or it would have outranked the best one.
  for (const TKandydat& k : kandydaci_) {
    if (!k.Potwierdzone[0] || (k.Rozroznik & preferowane) == 0) continue;
    ocena.InnyLemat = k.Lemat;
    ocena.InnyRozroznik = k.Rozroznik;
    ocena.InnePotwierdzone = k.Potwierdzone;
    break;
  }
  return ocena;
}

bool TMorfologia::ZnaneSlowo(std::string_view slowo) {
  if (slowo.empty()) return false;
  if (Znajdz(slowo)) return true;
  std::string male(slowo);
  for (char& c : male) c = static_cast<char>(Mala(static_cast<uint8_t>(c)));
  if (male != slowo && Znajdz(male)) return true;
  // `male` is already in small letters, so "WARSZAWA" is tried as "warszawa", then as "Warszawa".
  // The index is valid because an empty word has returned above.
  male[0] = static_cast<char>(Wielka(static_cast<uint8_t>(male[0])));
  return male != slowo && Znajdz(male);
}
