// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the sheet: the bytes of a saved poem and a save that replaces the
// chosen file only once the whole poem is on disk, or writes straight into a
// pipe or a device. No state; GUI thread or any other, as Qt's file classes
// allow.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "loading/BladPliku.h"
#include "shell/interfejs.h"

// The saved poem: every line of `linie`, an empty line and the signature
// kPodpis, as TrescWiersza builds them (Windows-1250 with CR LF, or UTF-8
// with LF).
QByteArray TrescZapisu(const QStringList& linie,
                       TKodowanieWiersza kodowanie = TKodowanieWiersza::Cp1250);

// The folder the save dialog opens in: the working folder when it can be
// written to; otherwise the user's documents folder, or the home folder when
// there is none (a menu entry may start the program in a read-only folder).
QString KatalogZapisu();

// Writes `tresc` to `nazwa`. A regular file, or a new name, gets a temporary
// file beside it that is renamed over it once everything is written and
// flushed; a file that stood at `nazwa` is left as it was when that fails,
// and no temporary file stays behind. Anything else (a named pipe, a device,
// a link to one) stays what it is and is written into directly; a pipe that
// nobody reads is refused rather than waited for. Throws TBladPliku, naming
// the file in the system's form, on every failure: the reason is the one the
// command line gives for the same failure (text/powody.h).
void ZapiszPlik(const QString& nazwa, const QByteArray& tresc);
