// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/strofa.h"

#include "composer/wers.h"

namespace {

// Trial poems written before a batch: every one of them must meet the order.
constexpr int kProbneWiersze = 16;

}  // namespace

bool PiszStrofe(TKompozytor& k, const TForma& forma, std::array<std::string, 4>& wersy) {
  if (forma.Dowolna()) {
    // Bit 0 lets PiszWers split a long line and leave its second half in k.Przeniesienie for the
    // next call; the fourth line gets 0, so this stanza leaves no half for the next one.
    for (int i = 0; i < kWersyStrofy; ++i) PiszWers(k, i + 1 < kWersyStrofy ? 1 : 0, wersy[i]);
    return true;
  }
  return PiszWiersz(k, ZamowienieStrofy(forma), wersy);
}

std::optional<std::string> NiewykonalnyWiersz(TKompozytor& k, const TZamowienieWiersza& zamowienie,
                                              std::string_view co, const std::string& opis) {
  if (auto blad = BladZamowienia(zamowienie)) return blad;
  // Copies, not references: the trials below move both on.
  const TLosowanie losowanie = k.Losowanie;
  const TPamiecRymow rymy = k.Rymy;
  std::array<std::string, kNajwiecejWersowWiersza> wersy;
  int chybione = 0;
  // All the trials run even after a miss, since the count words the answer: 16 misses say it
  // flatly, 3 add "pewnie" and "3 z 16".
  for (int i = 0; i < kProbneWiersze; ++i) chybione += !PiszWiersz(k, zamowienie, wersy);
  k.Losowanie = losowanie;
  k.Rymy = rymy;
  if (chybione == 0) return std::nullopt;
  std::string powod = "Ze słów tego słownika nie da się ";
  if (chybione < kProbneWiersze) powod += "pewnie ";
  powod += "ułożyć " + std::string(co) + " w tej formie (" + opis + ")";
  if (chybione < kProbneWiersze)
    powod += ": " + std::to_string(chybione) + " z " + std::to_string(kProbneWiersze) +
             " próbnych nie spełniło formy";
  return powod + ".";
}

std::optional<std::string> NiewykonalnaForma(TKompozytor& k, const TForma& forma) {
  if (auto sprzecznosc = SprzecznoscFormy(forma)) return sprzecznosc;
  // PiszStrofe never fails a free form, so there is nothing to try.
  if (forma.Dowolna()) return std::nullopt;
  return NiewykonalnyWiersz(k, ZamowienieStrofy(forma), "strofy", OpisFormy(forma));
}
