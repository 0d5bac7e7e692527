// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/tematy.h"

#include <algorithm>
#include <string_view>

#include "text/kodowanie.h"

// Each helper builds its result in a local CStr and copies it out last, so
// the out parameter may be the input itself.

void BezKonca(const CStr& Slowo, uint8_t n, CStr& wynik) {
  CStr t = Slowo;
  t.drop_back(n);
  wynik = t;
}

void Koncowka(const CStr& Slowo, uint8_t n, CStr& wynik) {
  const std::string_view s = Slowo.view();
  CStr t(s.substr(s.size() - std::min<std::size_t>(n, s.size())));
  wynik = t;
}

void TematRzeczownika(const CStr& Slowo, CStr& temat) {
  const CStr& W = Slowo;
  CStr S;
  auto bez_konca_plus = [&W](uint8_t n, std::string_view dopisek) {
    CStr t;
    BezKonca(W, n, t);
    t.append(dopisek);
    return t;
  };

  if (W.ends_with("niec")) {
    temat = bez_konca_plus(4, "ńc"_cp);
    return;
  }
  S = W;
  // The "e" of a final "ek" is fleeting unless an "i" stands before it.
  if (W.ends_with("ek") && !(W.size() >= 3 && W[W.size() - 3] == 'i')) S = bez_konca_plus(2, "k");
  if (W.ends_with("ies")) {
    temat = bez_konca_plus(3, "s");
    return;
  }
  if (W.ends_with("rzeł"_cp)) S = bez_konca_plus(4, "rł"_cp);
  if (W.ends_with("e") || W.ends_with("a")) S = bez_konca_plus(1, "");

  // The character of W at the position of S's last character: the final
  // vowel goes, a final soft consonant loses its mark.
  if (!S.empty()) {
    const char C = W[S.size() - 1];
    if (C == 'o' || C == 'i' || C == 'y') S = bez_konca_plus(1, "");
    else if (C == "ć"_cp[0]) S = bez_konca_plus(1, "c");
    else if (C == "ś"_cp[0]) S = bez_konca_plus(1, "s");
    else if (C == "ń"_cp[0]) S = bez_konca_plus(1, "n");
  }
  temat = S;
}

void ZamienOKreskowane(const CStr& tekst, CStr& wynik) {
  CStr t = tekst;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t.Znaki[i] == "ó"_cp[0]) t.Znaki[i] = 'o';
  wynik = t;
}
