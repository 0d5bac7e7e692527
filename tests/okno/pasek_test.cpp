// SPDX-License-Identifier: GPL-3.0-or-later
// The tall scroll bar's style draws the application's style's pixels in
// every state, and the window paints its frames without handing a fill to
// Qt's pool of threads.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>

#include "shell/sesja.h"
#include "window/glowne.h"
#include "window/okno_pasek.h"

namespace {

// A picture of `rozmiar` with stripes half see-through, so that a pixel the
// style leaves uncovered, or blends another way, shows.
QImage Tlo(const QSize& rozmiar) {
  QImage obraz(rozmiar, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::transparent);
  QPainter malarz(&obraz);
  for (int y = 0; y < obraz.height(); y += 4) malarz.fillRect(0, y, obraz.width(), 2, QColor(200, 30, 30, 120));
  return obraz;
}

// The threads of this process.
int Watki() { return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

}  // namespace

class PasekTest : public QObject {
  Q_OBJECT

 private slots:
  // The window's first frames start no thread: no fill of theirs goes to
  // Qt's pool. First, before anything else here has painted.
  void OknoBezWatkow() {
    TSesja sesja(1);
    TOknoGlowne okno(sesja);
    const int przed = Watki();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.repaint();
    QCOMPARE(Watki(), przed);
  }

  // Every part active, pressed or not, enabled or not, at the ends and in the
  // middle of a range, upright and lying, taller and lower than a band, and
  // on a painter that scales (drawn as the style draws it).
  void JakStylAplikacji() {
    TStylPaska styl(QApplication::style()->name());
    QScrollBar pasek;
    for (const Qt::Orientation kierunek : {Qt::Vertical, Qt::Horizontal})
      for (const int dlugosc : {40, 379})
        for (const int zakres : {0, 10, 1000})
          for (const int miejsce : {0, 5, 1000})
            for (const QStyle::SubControl czynny :
                 {QStyle::SC_None, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarSlider,
                  QStyle::SC_ScrollBarAddPage})
              for (const int stan : {0, 1, 2, 3})
                for (const qreal skala : {1.0, 2.0}) {
                  QStyleOptionSlider opcja;
                  opcja.initFrom(&pasek);
                  opcja.orientation = kierunek;
                  opcja.rect = kierunek == Qt::Vertical ? QRect(0, 0, 16, dlugosc) : QRect(0, 0, dlugosc, 16);
                  opcja.maximum = zakres;
                  opcja.pageStep = 20;
                  opcja.sliderPosition = opcja.sliderValue = std::min(miejsce, zakres);
                  opcja.subControls = QStyle::SC_All;
                  opcja.activeSubControls = czynny;
                  opcja.state |= QStyle::State_MouseOver;
                  if (kierunek == Qt::Horizontal) opcja.state |= QStyle::State_Horizontal;
                  if (stan & 1) opcja.state |= QStyle::State_Sunken;
                  if (stan & 2) {
                    opcja.state &= ~QStyle::State_Enabled;
                    opcja.palette.setCurrentColorGroup(QPalette::Disabled);
                  }
                  QImage wzor = Tlo(opcja.rect.size() * skala), obraz = wzor;
                  {
                    QPainter malarz(&wzor);
                    malarz.scale(skala, skala);
                    QApplication::style()->drawComplexControl(QStyle::CC_ScrollBar, &opcja, &malarz, &pasek);
                  }
                  {
                    QPainter malarz(&obraz);
                    malarz.scale(skala, skala);
                    styl.drawComplexControl(QStyle::CC_ScrollBar, &opcja, &malarz, &pasek);
                  }
                  QVERIFY2(obraz == wzor, qPrintable(QStringLiteral("kierunek %1, długość %2, zakres %3, "
                                                                    "miejsce %4, część %5, stan %6, skala %7")
                                                         .arg(kierunek)
                                                         .arg(dlugosc)
                                                         .arg(zakres)
                                                         .arg(miejsce)
                                                         .arg(czynny)
                                                         .arg(stan)
                                                         .arg(skala)));
                }
  }
};

QTEST_MAIN(PasekTest)
#include "pasek_test.moc"
