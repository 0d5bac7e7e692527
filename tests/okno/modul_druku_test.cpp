// SPDX-License-Identifier: GPL-3.0-or-later
// The print module is opened only when it is a whole module that has the
// entry point; otherwise the reason is told, and a window without it says so
// when the user prints. No module lies beside this test.
#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "shell/sesja.h"
#include "window/glowne.h"
#include "window/okno_modul_druku.h"

class ModulDrukuTest : public QObject {
  Q_OBJECT

 private slots:
  void Otwarcie_data() {
    QTest::addColumn<QString>("plik");   // in a folder of the test's own
    QTest::addColumn<QString>("powod");  // empty: the module opens
    QTest::newRow("modul") << "modul"
                           << "";
    QTest::newRow("brak") << "brak"
                          << "nie ma takiego pliku ani folderu";
    QTest::newRow("uciety") << "uciety"
                            << "ucięty albo uszkodzony";
    QTest::newRow("potok") << "potok"
                           << "to nie jest zwykły plik";
    QTest::newRow("nie ELF") << "tekst"
                             << "ucięty albo uszkodzony";
  }

  void Otwarcie() {
    QFETCH(QString, plik);
    QFETCH(QString, powod);
    QTemporaryDir folder;
    const QString sciezka = folder.filePath(plik);
    QFile modul(QStringLiteral(STROFIK_MODUL_DRUKU));
    QVERIFY(modul.open(QIODevice::ReadOnly));
    if (plik == "modul") QVERIFY(modul.copy(sciezka));
    if (plik == "uciety") {
      QFile uciety(sciezka);
      QVERIFY(uciety.open(QIODevice::WriteOnly));
      uciety.write(modul.read(modul.size() / 2));
    }
    if (plik == "potok") QCOMPARE(::mkfifo(QFile::encodeName(sciezka).constData(), 0600), 0);
    if (plik == "tekst") {
      QFile tekst(sciezka);
      QVERIFY(tekst.open(QIODevice::WriteOnly));
      tekst.write("StrofikDrukuj\n");
    }
    std::string wada;
    const TWejscieModuluDruku wejscie = OtworzModulDruku(QFile::encodeName(sciezka).toStdString(), wada);
    QCOMPARE(wejscie != nullptr, powod.isEmpty());
    QVERIFY2(QString::fromStdString(wada).contains(powod), wada.c_str());
    if (!powod.isEmpty()) QVERIFY2(QString::fromStdString(wada).startsWith(sciezka), wada.c_str());
  }

  // The window looks for the module beside this program, where there is
  // none: printing tells it, and nothing else happens.
  void OknoBezModulu() {
    TSesja sesja(1);
    TOknoGlowne okno(sesja);
    QStringList teksty;
    okno.PokazOkno = [&teksty](QMessageBox& komunikat) { teksty.append(komunikat.text()); };
    okno.PokazDialogDruku = [](QPrintDialog&) -> bool { qFatal("a print dialog without the module"); };
    okno.findChild<QAction*>(QStringLiteral("DrukujAkcja"))->trigger();
    QCOMPARE(teksty.size(), 1);
    QVERIFY2(teksty[0].startsWith(QString::fromUtf8("Nie można wczytać modułu drukowania programu: ")),
             qPrintable(teksty[0]));
    QVERIFY2(teksty[0].contains(QString::fromUtf8(kPlikModuluDruku) + ": nie ma takiego pliku"), qPrintable(teksty[0]));
  }
};

QTEST_MAIN(ModulDrukuTest)
#include "modul_druku_test.moc"
