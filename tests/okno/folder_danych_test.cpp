// SPDX-License-Identifier: GPL-3.0-or-later
// The installed data folder that the dictionary dialog offers, found from the
// program's folder as an installation lays them out.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "shell/katalogi_danych.h"
#include "window/okno_dane.h"

namespace {

// The program's path in place of /proc/self/exe.
std::string gProgram;
std::string Program() { return gProgram; }

}  // namespace

class FolderDanychTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { gSciezkaProgramu = Program; }

  void Instalacja() {
    QTemporaryDir prefiks;
    QVERIFY(QDir(prefiks.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(prefiks.path()).mkpath(QStringLiteral("share/strofik")));
    gProgram = QFile::encodeName(prefiks.filePath(QStringLiteral("bin/strofik"))).toStdString();
    QCOMPARE(FolderDanych(), QDir(prefiks.filePath(QStringLiteral("share/strofik"))).canonicalPath());
  }

  // A build tree, and a plain file where the folder would be: no folder.
  void BrakFolderu() {
    QTemporaryDir prefiks;
    QVERIFY(QDir(prefiks.path()).mkpath(QStringLiteral("bin")));
    gProgram = QFile::encodeName(prefiks.filePath(QStringLiteral("bin/strofik"))).toStdString();
    QCOMPARE(FolderDanych(), QString());
    QVERIFY(QDir(prefiks.path()).mkpath(QStringLiteral("share")));
    QFile plik(prefiks.filePath(QStringLiteral("share/strofik")));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.close();
    QCOMPARE(FolderDanych(), QString());
  }

  // A program whose own path is unknown never offers a folder relative to
  // the working folder.
  void BezSciezkiProgramu() {
    QTemporaryDir roboczy;
    QVERIFY(QDir(roboczy.path()).mkpath(QStringLiteral("share/strofik")));
    QVERIFY(QDir::setCurrent(roboczy.path()));
    gProgram = "bin/strofik";
    const QString folder = FolderDanych();
    QVERIFY2(!folder.startsWith(roboczy.path()), qPrintable(folder));
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
  }
};

QTEST_GUILESS_MAIN(FolderDanychTest)
#include "folder_danych_test.moc"
