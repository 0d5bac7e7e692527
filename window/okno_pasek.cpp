// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/okno_pasek.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionComplex>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// True when the painter moves its drawing by whole device pixels at most, so
// that a picture drawn on it lands on the pixels it was drawn for.
bool WCalychPikselach(const QPainter& malarz) {
  const QTransform& przejscie = malarz.deviceTransform();
  return przejscie.type() <= QTransform::TxTranslate &&
         przejscie.dx() == std::floor(przejscie.dx()) &&
         przejscie.dy() == std::floor(przejscie.dy());
}

// Puts `malarz` into the state in which `wzor` stands.
void PrzejmijStan(QPainter& malarz, const QPainter& wzor) {
  malarz.setRenderHints(wzor.renderHints());
  malarz.setPen(wzor.pen());
  malarz.setBrush(wzor.brush());
  malarz.setFont(wzor.font());
  malarz.setBackground(wzor.background());
  malarz.setBackgroundMode(wzor.backgroundMode());
  malarz.setLayoutDirection(wzor.layoutDirection());
}

}  // namespace

void TStylPaska::drawComplexControl(ComplexControl element, const QStyleOptionComplex* opcja,
                                    QPainter* malarz, const QWidget* kontrolka) const {
  if (element != CC_ScrollBar || opcja == nullptr || malarz == nullptr ||
      opcja->rect.height() <= kWysokoscPasma || !WCalychPikselach(*malarz)) {
    QProxyStyle::drawComplexControl(element, opcja, malarz, kontrolka);
    return;
  }
  const QRect pasek = opcja->rect;
  const qreal skala = malarz->device()->devicePixelRatio();
  for (int od = 0; od < pasek.height(); od += kWysokoscPasma) {
    const QRect pasmo(pasek.x(), pasek.y() + od, pasek.width(),
                      std::min(kWysokoscPasma, pasek.height() - od));
    QImage obraz(pasmo.size() * skala, QImage::Format_ARGB32_Premultiplied);
    obraz.setDevicePixelRatio(skala);
    obraz.fill(Qt::transparent);
    QPainter malarzPasma(&obraz);
    PrzejmijStan(malarzPasma, *malarz);
    malarzPasma.translate(-pasmo.topLeft());
    QProxyStyle::drawComplexControl(element, opcja, &malarzPasma, kontrolka);
    malarzPasma.end();
    malarz->drawImage(pasmo.topLeft(), obraz);
  }
}
