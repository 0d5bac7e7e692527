// Saving the sheet: the bytes of a saved poem and a save that replaces the
// chosen file only once the whole poem is on disk. No state; GUI thread or
// any other, as Qt's file classes allow.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "loading/BladPliku.h"
#include "shell/interfejs.h"

// The saved poem: every line of `linie`, an empty line and the signature
// kPodpis, in Windows-1250 with CR LF after each of them, or in UTF-8 with LF.
QByteArray TrescZapisu(const QStringList& linie, TKodowanieWiersza kodowanie = TKodowanieWiersza::Cp1250);

// The folder the save dialog opens in: the working folder when it can be
// written to; otherwise the user's documents folder, or the home folder when
// there is none (a menu entry may start the program in a read-only folder).
QString KatalogZapisu();

// Writes `tresc` into a temporary file beside `nazwa` and renames it over
// `nazwa` once everything is written and flushed. Throws TBladPliku, naming
// the file in the system's form, when that fails; a file that stood at
// `nazwa` is then left as it was, and no temporary file stays behind.
void ZapiszPlik(const QString& nazwa, const QByteArray& tresc);
