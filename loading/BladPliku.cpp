// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading/BladPliku.h"

#include <cerrno>

#include "text/powody.h"

TBladPliku::TBladPliku(int blad, const std::string& nazwa)
    : std::system_error(blad, std::generic_category()), nazwa_(nazwa), powod_(PowodBledu(blad)) {
  // Composed in the body, once nazwa_ and powod_ are set, since OpisBledu reads both; what() can
  // then return the stored text without allocating.
  opis_ = OpisBledu(*this);
}

TBladPliku::TBladPliku(const std::string& nazwa, const std::string& powod)
    : std::system_error(EIO, std::generic_category()), nazwa_(nazwa), powod_(powod) {
  opis_ = OpisBledu(*this);
}

std::string OpisBledu(const TBladPliku& blad) { return blad.Nazwa() + ": " + blad.Powod(); }
