// SPDX-License-Identifier: GPL-3.0-or-later
// The main window OknoGlowne: the sheet Kartka, and on a panel at its left the
// buttons of four commands, the two choices of the stanza's form (rhymes and
// syllables) and the information box, and takes a dictionary file dropped on
// it. Each command is a QAction of the window (its button, its key, and for
// the report a double-click on the box trigger it) that calls one function of
// the program and puts its result into the widgets. Dialogs and message boxes
// are shown through two replaceable functions, so tests can answer them.
// GUI thread only; one window per run, working with the session it is given.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "composer/strofa.h"
#include "shell/interfejs.h"
#include "shell/sesja.h"

class QAction;
class QComboBox;
class QFileDialog;
class QFrame;
class QMessageBox;
class QPlainTextEdit;
class QPushButton;
class TKartka;

class TOknoGlowne : public QWidget, public TInterfejs {
  Q_OBJECT

 public:
  // The window of `sesja`, which must outlive it.
  explicit TOknoGlowne(TSesja& sesja, QWidget* rodzic = nullptr);
  ~TOknoGlowne() override;

  // The window's creation steps, run once before it is shown: the version
  // lines, the first dictionary and, with two or more `argumenty` (system
  // encoding), the batch, in `forma`, its poem in `kodowanie`. Messages and
  // file errors appear in message boxes.
  TWynikStartu FormCreate(const std::vector<std::string>& argumenty, const TForma& forma = {},
                          TKodowanieWiersza kodowanie = TKodowanieWiersza::Cp1250);

  // A message of the program's own (Windows-1250, lines split by CR LF).
  void PokazKomunikat(std::string_view tekst) override;
  // A file error that ended a command, with the system's text and the name.
  void PokazBlad(const TBladPliku& blad) override;
  // One line (Windows-1250) at the end of InfoBox.
  void DopiszInfo(std::string_view linia) override;

  // Shows OpenDialog1 or SaveDialog1 and returns the chosen file's full name,
  // or an empty string when the user cancels. By default runs the dialog.
  std::function<QString(QFileDialog&)> PokazDialog;
  // Shows a message box that the window has filled in. By default runs it.
  std::function<void(QMessageBox&)> PokazOkno;

 protected:
  void closeEvent(QCloseEvent* zdarzenie) override;
  void showEvent(QShowEvent* zdarzenie) override;
  void keyPressEvent(QKeyEvent* zdarzenie) override;
  // A dictionary file (.slk) dropped on the window loads as Słownik loads it.
  void dragEnterEvent(QDragEnterEvent* zdarzenie) override;
  void dropEvent(QDropEvent* zdarzenie) override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private slots:
  void PiszStrofe();
  void Wyczysc();
  void SlownikBtnClick();
  void Zapisz();
  void PokazRaport();  // the dictionary report, appended to the sheet

 private:
  // The constructor's steps, in their order.
  void UstawOkno();
  void UtworzPanel();
  void UtworzAkcje();
  void UtworzPrzyciski();  // one for each action but the report's
  void UtworzWybory();
  void UtworzInfoBox();
  void UtworzKartke();
  void UstawKolejnoscTab();
  void PolaczAkcje();
  void DopasujInfoBox();  // the font narrowed until each line fits on one line

  void FormClose();

  // The form that RymyBox and SylabyBox choose; free at their start values.
  TForma FormaStrofy() const;

  // SaveDialog1 and OpenDialog1, each made the first time it is shown.
  QFileDialog& DialogZapisu();
  QFileDialog& DialogOtwarcia();

  TSesja& Sesja;
  QAction* PiszAkcja;
  QAction* WyczyscAkcja;
  QAction* SlownikAkcja;
  QAction* ZapiszAkcja;
  QAction* RaportAkcja;
  QFrame* Panel1;
  QPushButton* PiszBtn;
  QPushButton* WyczyscBtn;
  QPushButton* SlownikBtn;
  QPushButton* ZapiszBtn;
  QComboBox* RymyBox;    // bez rymów, ABAB, AABB, ABBA
  QComboBox* SylabyBox;  // dowolnie, 4 to 16
  QPlainTextEdit* InfoBox;
  TKartka* Kartka;
  QString KatalogStartowyZapisu;  // SaveDialog1's folder, chosen at start
  QFileDialog* SaveDialog1 = nullptr;
  QFileDialog* OpenDialog1 = nullptr;
};
