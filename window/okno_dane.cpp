// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/okno_dane.h"

#include <QDir>
#include <QFileInfo>

QString FolderDanych(const QString& folderProgramu) {
  // STROFIK_DANE_WZGLEDNIE: the data folder relative to the program's folder,
  // from the install layout (GNUInstallDirs).
  const QFileInfo folder(QDir(folderProgramu).filePath(QStringLiteral(STROFIK_DANE_WZGLEDNIE)));
  return folder.isDir() ? folder.canonicalFilePath() : QString();
}
