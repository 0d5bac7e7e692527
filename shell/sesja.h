// SPDX-License-Identifier: GPL-3.0-or-later
// A session: what one console run, one window or one page works with, the
// loaded dictionary's name and one composer. It is the one place that loads
// a dictionary, and every load gives its composer a fresh state, so that no
// line, form or half-line of the dictionary before can appear; the draws go
// on where they stood. The words themselves stay in the lexicon's stores.
// Single-threaded; one session at a time uses the stores.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "composer/kompozytor.h"
#include "loading/Wczytywanie.h"

class TSesja {
 public:
  // A session with the built-in words (whatever the stores hold now is left
  // as it is until the first load) and a composer seeded with `ziarno`.
  explicit TSesja(uint32_t ziarno = TMersenne32::kDomyslneZiarno);
  TSesja(const TSesja&) = delete;
  TSesja& operator=(const TSesja&) = delete;

  // Resets the stores to their built-in words, replaces the composer by a
  // fresh one whose draws continue the old one's, remembers `nazwa` and
  // loads the file. Throws TBladPliku from the loader (naming the file, with
  // the system's text) when it cannot be opened or read; the stores then hold
  // the entries read before the error, and the name and the composer are the
  // new ones all the same. `potok` says whether a named pipe that nobody
  // writes into is waited for (a console run) or refused at once (the window).
  TWynikWczytania Zaladuj(const std::string& nazwa,
                          TPotokBezPiszacego potok = TPotokBezPiszacego::Czekaj);

  TKompozytor& Kompozytor() { return *kompozytor_; }

  // The name given to the latest Zaladuj call, as given (a path in the
  // system's encoding); empty until the first call.
  const std::string& NazwaSlownika() const { return nazwa_; }

 private:
  std::string nazwa_;
  std::unique_ptr<TKompozytor> kompozytor_;  // on the heap: it is large for a stack
};
