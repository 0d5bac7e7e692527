// SPDX-License-Identifier: GPL-3.0-or-later
// The print module (strofik-druk.so): the window prints through it, so that
// Qt's print library is loaded only when the user first prints, not with the
// window. Its one entry point, looked up by name, binds the window and the
// module together; the window opens the module beside the file that holds
// the window's own code (OtworzModulDruku). GUI thread only.
#pragma once

#include <QtGlobal>
#include <functional>
#include <string>

class QPrintDialog;
class QTextDocument;
class QWidget;

// The name under which the module exports its entry point.
inline constexpr char kWejscieModuluDruku[] = "StrofikDrukuj";
// The module's file name, beside the window's.
inline constexpr char kPlikModuluDruku[] = "strofik-druk.so";

// How a print ended.
enum class TWynikDruku { Anulowany, Wydrukowany, Nieudany };

// Shows the print dialog that the module has made; true when the user chose
// to print. Empty: the dialog runs.
using TPokazDialogDruku = std::function<bool(QPrintDialog&)>;

// Prints the sheet's document `kartka` after the print dialog (PrintDialog1,
// a child of `rodzic`, shown through `pokaz`) on the printer chosen there.
using TWejscieModuluDruku = TWynikDruku (*)(QWidget* rodzic, const QTextDocument& kartka,
                                            const TPokazDialogDruku& pokaz);

// The entry point of the module at `sciezka`, an absolute name: opened once
// it is a regular file whose ELF headers name no part past its end, and
// kept open. Null when it cannot be, with the reason in `powod` (UTF-8,
// "<name>: <reason>").
TWejscieModuluDruku OtworzModulDruku(const std::string& sciezka, std::string& powod);

// The entry point of kPlikModuluDruku beside the window's own code (the
// window's module, or the program that links the window's code), opened on
// the first call that finds it; null with the reason in `powod` otherwise,
// and the next call tries again.
TWejscieModuluDruku ModulDruku(std::string& powod);
