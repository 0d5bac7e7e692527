// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/slowo.h"

#include <algorithm>

#include "prosody/akcent.h"
#include "prosody/sylaby.h"

TMiaraSlowa MierzSlowo(std::string_view slowo) {
  TMiaraSlowa m;
  const std::size_t sylaby = std::min<std::size_t>(SylabySlowa(slowo), 255);
  m.Sylaby = static_cast<uint8_t>(sylaby);
  // AkcentOdKonca counts from the end: three syllables with the stress second from the end give 3
  // - 2 = 1, the middle one.
  if (sylaby >= 2) m.Akcent = static_cast<uint8_t>(sylaby - AkcentOdKonca(slowo, sylaby));
  else m.Oparcie = OparcieSlowa(slowo);
  return m;
}
