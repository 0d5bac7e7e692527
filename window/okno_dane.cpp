// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/okno_dane.h"

#include <QFile>
#include <QFileInfo>

#include "shell/katalogi_danych.h"

// Gives the data folder's byte-string name as a Qt path with links resolved.
QString FolderDanych() {
  const QFileInfo folder(QFile::decodeName(QByteArray::fromStdString(FolderDanychInstalacji())));
  // A missing path or a plain file gives an empty string.
  return folder.isDir() ? folder.canonicalFilePath() : QString();
}
