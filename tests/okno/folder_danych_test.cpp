// SPDX-License-Identifier: GPL-3.0-or-later
// The installed data folder that the dictionary dialog offers, found from the
// program's folder as an installation lays them out.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "window/okno_dane.h"

class FolderDanychTest : public QObject {
  Q_OBJECT

 private slots:
  void Instalacja() {
    QTemporaryDir prefiks;
    QVERIFY(QDir(prefiks.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(prefiks.path()).mkpath(QStringLiteral("share/strofik")));
    QCOMPARE(FolderDanych(prefiks.filePath(QStringLiteral("bin"))),
             QDir(prefiks.filePath(QStringLiteral("share/strofik"))).canonicalPath());
  }

  // A build tree, and a plain file where the folder would be: no folder.
  void BrakFolderu() {
    QTemporaryDir prefiks;
    QVERIFY(QDir(prefiks.path()).mkpath(QStringLiteral("bin")));
    QCOMPARE(FolderDanych(prefiks.filePath(QStringLiteral("bin"))), QString());
    QVERIFY(QDir(prefiks.path()).mkpath(QStringLiteral("share")));
    QFile plik(prefiks.filePath(QStringLiteral("share/strofik")));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.close();
    QCOMPARE(FolderDanych(prefiks.filePath(QStringLiteral("bin"))), QString());
  }
};

QTEST_GUILESS_MAIN(FolderDanychTest)
#include "folder_danych_test.moc"
