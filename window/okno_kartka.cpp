// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/okno_kartka.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "window/okno_pasek.h"

namespace {

void Wysrodkuj(QTextDocument& dokument) {
  QTextOption opcje = dokument.defaultTextOption();
  opcje.setAlignment(Qt::AlignHCenter);
  opcje.setTextDirection(Qt::LeftToRight);
  dokument.setDefaultTextOption(opcje);
}

}  // namespace

TKartka::TKartka(QWidget* rodzic) : QPlainTextEdit(rodzic) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLayoutDirection(Qt::LeftToRight);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The bar spans the window's height: drawn band by band, as the
  // application's style draws it.
  auto* styl = new TStylPaska(QApplication::style()->name());
  styl->setParent(this);
  verticalScrollBar()->setStyle(styl);
  Wysrodkuj(*document());
}

void TKartka::DopiszLinie(const QString& linia) { DopiszLinie(QStringList{linia}); }

void TKartka::DopiszLinie(const QStringList& linie) {
  if (linie.isEmpty()) return;
  QTextCursor kursor(document());
  kursor.movePosition(QTextCursor::End);
  // The first line of an empty sheet goes into the document's first block.
  QString tekst = pusta_ ? QString() : QStringLiteral("\n");
  tekst += linie.join(u'\n');
  kursor.insertText(tekst);
  pusta_ = false;
  // The sheet scrolls to what was just written.
  setTextCursor(kursor);
  ensureCursorVisible();
}

void TKartka::Wyczysc() {
  clear();
  Wysrodkuj(*document());
  pusta_ = true;
}

qsizetype TKartka::IleLinii() const { return pusta_ ? 0 : document()->blockCount(); }

QStringList TKartka::Linie() const {
  QStringList linie;
  if (pusta_) return linie;
  linie.reserve(document()->blockCount());
  for (QTextBlock blok = document()->begin(); blok.isValid(); blok = blok.next())
    linie.append(blok.text());
  return linie;
}
