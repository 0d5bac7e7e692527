// SPDX-License-Identifier: GPL-3.0-or-later
// The main window offscreen: the dictionary report of a full lexicon reaching
// the sheet, and one stanza written onto an empty sheet and onto a long one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>

#include "grammar/slownik.h"
#include "shell/sesja.h"
#include "text/kodowanie.h"
#include "window/glowne.h"
#include "window/okno_kartka.h"

namespace {

// Fills the noun and verb stores to the brim with ordinary words.
void PelnySlownik() {
  ZerujSlownik();
  WpiszWbudowane();
  TRzeczownik dom;
  dom.Osoba = 3;
  dom.Rodzaj = 1;
  dom.Zywotnosc = 1;
  dom.Deklinacja = 3;
  dom.Slowo.assign("dom");
  TCzasownik czytam;
  czytam.Slowo.assign("czytam");
  czytam.Rekcja = 4;
  czytam.Koniugacja = 4;
  Rzeczowniki.resize(PojemnoscMagazynu, dom);
  Czasowniki.resize(PojemnoscMagazynu, czytam);
  IleRzeczownikow = PojemnoscMagazynu;
  IleCzasownikow = PojemnoscMagazynu;
}

// The window from its construction to its first frame: made, shown, exposed
// and painted once, with the dictionary already loaded (as FormCreate leaves it).
void BM_StartDoPierwszejKlatki(benchmark::State& stan) {
  TSesja sesja;
  for (auto _ : stan) {
    TOknoGlowne okno(sesja);
    okno.show();
    if (!QTest::qWaitForWindowExposed(&okno)) stan.SkipWithError("the window was never exposed");
    okno.repaint();
  }
}
BENCHMARK(BM_StartDoPierwszejKlatki)->Unit(benchmark::kMillisecond)->Iterations(20);

// Double-clicks InfoBox and paints the sheet, so the time covers the report,
// its insertion and the layout of what becomes visible.
void BM_RaportPelnegoSlownika(benchmark::State& stan) {
  PelnySlownik();
  TSesja sesja;
  TOknoGlowne okno(sesja);
  okno.show();
  auto* info = okno.findChild<QPlainTextEdit*>(QStringLiteral("InfoBox"));
  auto* kartka = okno.findChild<TKartka*>(QStringLiteral("Kartka"));
  for (auto _ : stan) {
    stan.PauseTiming();
    kartka->Wyczysc();
    stan.ResumeTiming();
    QTest::mouseDClick(info->viewport(), Qt::LeftButton);
    kartka->viewport()->repaint();
  }
  stan.counters["linie"] = static_cast<double>(kartka->IleLinii());
  ZerujSlownik();
  WpiszWbudowane();
}
BENCHMARK(BM_RaportPelnegoSlownika)->Unit(benchmark::kMillisecond)->Iterations(5);

// One stanza on a sheet that already holds range(0) lines. A fixed number of
// iterations keeps the sheet's growth during the run (5,000 lines) the same
// for every start.
void BM_StrofaNaKartce(benchmark::State& stan) {
  TSesja sesja(1250);
  TOknoGlowne okno(sesja);
  okno.show();
  auto* kartka = okno.findChild<TKartka*>(QStringLiteral("Kartka"));
  auto* pisz = okno.findChild<QPushButton*>(QStringLiteral("PiszBtn"));
  const QString linia = QStringLiteral("Nad ciemną wodą szumi stary las, a wiatr gna chmury");
  kartka->DopiszLinie(QStringList(stan.range(0), linia));
  kartka->viewport()->repaint();
  for (auto _ : stan) {
    pisz->click();
    kartka->viewport()->repaint();
  }
  stan.counters["linie"] = static_cast<double>(kartka->IleLinii());
}
BENCHMARK(BM_StrofaNaKartce)
    ->Arg(0)
    ->Arg(25'000)
    ->Arg(100'000)
    ->Arg(400'000)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
