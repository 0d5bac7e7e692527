// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own Polish texts for its standard dialogs and buttons (the file
// dialogs, the message boxes), whatever the user's locale. GUI thread only.
#pragma once

class QCoreApplication;

// Loads Qt's Polish translations (qtbase_pl, from Qt's translations folder)
// into `aplikacja`, where they stay for its lifetime. Returns false, changing
// nothing, when they are not installed; the dialogs then speak English.
bool WczytajTlumaczeniaQt(QCoreApplication& aplikacja);
