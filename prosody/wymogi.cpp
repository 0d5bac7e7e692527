// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/wymogi.h"

namespace {

// The most syllables a line may have; 0 for any number.
uint32_t Najwiecej(const TWymogiWersu& w) {
  // A caesura overrides the range: with 7+6 both limits are 13, whatever SylabyOd and SylabyDo
  // hold.
  return w.Srednowka.Jest() ? w.Srednowka.Sylaby() : w.SylabyDo;
}
uint32_t Najmniej(const TWymogiWersu& w) {
  return w.Srednowka.Jest() ? w.Srednowka.Sylaby() : w.SylabyOd;
}

}  // namespace

bool Spelnia(const TSkansja& wers, const TWymogiWersu& wymogi) {
  const uint32_t najwiecej = Najwiecej(wymogi);
  if (najwiecej > 0 && wers.Sylaby > najwiecej) return false;
  if (wymogi.Metrum != TMetrum::Brak && !ZgodnyZMetrum(wers, wymogi.Metrum)) return false;
  if (!ZgodnyZeSrednowka(wers, wymogi.Srednowka)) return false;
  if (!wers.Zamkniety) return true;
  // From here on only closed lines are judged, because a later word could still add syllables or
  // change the ending.
  if (wers.Sylaby < Najmniej(wymogi)) return false;
  return wymogi.Zakonczenie == TZakonczenie::Brak || ZakonczenieWersu(wers) == wymogi.Zakonczenie;
}

bool Zmiesci(const TSkansja& wers, TMiaraSlowa slowo, const TWymogiWersu& wymogi) {
  // The word is tried on a copy, so `wers` stays open and unchanged whatever the answer.
  TSkansja proba = wers;
  DodajSlowo(proba, slowo);
  if (!Spelnia(proba, wymogi)) return false;
  const uint32_t najwiecej = Najwiecej(wymogi);
  // Spelnia has already refused more than the maximum, so a line that gets past this test is
  // exactly full. Closing the copy settles any waiting stress, and the second Spelnia judges metre
  // and ending with it.
  if (najwiecej == 0 || proba.Sylaby < najwiecej) return true;
  ZamknijWers(proba);
  return Spelnia(proba, wymogi);
}
