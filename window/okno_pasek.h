// SPDX-License-Identifier: GPL-3.0-or-later
// The style of a tall scroll bar: the application's style, its scroll bars
// drawn band by band. Qt's raster engine hands every fill that spans many
// rows out to its pool of threads, which for a bar a few pixels wide costs
// far more to start and to wait for than the fill itself. Each band is drawn
// into a picture of its own, too low for that, and then onto the bar: the
// pixels are the application's style's own. GUI thread only.
#pragma once

#include <QProxyStyle>

class TStylPaska : public QProxyStyle {
 public:
  // Rows in a band: fewer than the 96 from which the raster engine splits a
  // fill among threads.
  static constexpr int kWysokoscPasma = 95;

  // Draws as the style of `klucz` draws (QStyleFactory's key), an instance
  // of its own.
  using QProxyStyle::QProxyStyle;

  // A scroll bar taller than a band, on a painter that does not scale or
  // turn, band by band; anything else as the application's style draws it.
  void drawComplexControl(ComplexControl element, const QStyleOptionComplex* opcja,
                          QPainter* malarz, const QWidget* kontrolka = nullptr) const override;
};
