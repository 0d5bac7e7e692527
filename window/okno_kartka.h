// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet: a read-only text area that holds the poem as a list of lines,
// every line centred. It tells an empty sheet (no lines) from a sheet that
// holds one empty line, which a text document alone cannot. Appending costs
// the same however many lines the sheet already holds. GUI thread only.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class TKartka : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TKartka(QWidget* rodzic = nullptr);

  // Appends one line (it holds no line break) at the end of the sheet.
  void DopiszLinie(const QString& linia);
  // Appends all `linie` at the end in one insertion, in their order.
  void DopiszLinie(const QStringList& linie);
  // Removes every line.
  void Wyczysc();

  // The number of lines, 0 for an empty sheet.
  qsizetype IleLinii() const;
  // Every line in order; an empty list for an empty sheet.
  QStringList Linie() const;

 private:
  bool pusta_ = true;  // no line yet: the document's one empty block is no line
};
