// SPDX-License-Identifier: GPL-3.0-or-later
// The main window OknoGlowne: the sheet Kartka, and on a panel at its left the
// buttons of four commands, the four choices of the stanza's form (rhymes,
// syllables, metre and a whole poem's form) and the information box, and takes a dictionary file
// dropped on it. Each command is a QAction of the window (its button, its key, its entry
// in the context menus, and for the report a double-click on the box trigger
// it) that calls one function of the program and puts its result into the
// widgets. The title names the saved file and the dictionary; stanzas never
// saved are not lost without a question, on closing nor on clearing. Dialogs
// and message boxes are shown through replaceable functions, so tests can
// answer them: a question is answered by the button that the message box
// holds as clicked when the function returns (none: cancelled). GUI thread
// only; one window per run, working with the session it is given.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "composer/strofa.h"
#include "shell/interfejs.h"
#include "shell/sesja.h"
#include "window/okno_modul_druku.h"

class QAction;
class QComboBox;
class QFileDialog;
class QFrame;
class QMenu;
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
  // What the program runs in place of FormCreate and show. For a form that
  // waits for the user: the version lines, the window shown, and the first
  // dictionary loaded once the first frame is painted (or sooner, when a
  // command needs it first). A batch runs as FormCreate runs it, and the
  // window shows only when the batch was refused. Returns false when a batch
  // was written and the program quits.
  bool Otworz(const std::vector<std::string>& argumenty, const TForma& forma = {},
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
  // Shows the print dialog; true when the user chose to print. Empty, as it
  // is at first: the dialog runs.
  TPokazDialogDruku PokazDialogDruku;

 protected:
  // Asks first when the sheet holds stanzas never saved.
  void closeEvent(QCloseEvent* zdarzenie) override;
  void showEvent(QShowEvent* zdarzenie) override;
  // The first paint posts the rest of Otworz's start (DokonczStart), which
  // then runs once the whole frame is on the screen.
  void paintEvent(QPaintEvent* zdarzenie) override;
  void contextMenuEvent(QContextMenuEvent* zdarzenie) override;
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
  void Drukuj();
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

  // The first dictionary that Otworz put off, loaded and named in the title;
  // nothing when none waits.
  void DokonczStart();
  // The title after the first dictionary's load, which `udany` tells.
  void NazwijPierwszySlownik(bool udany);

  // Saves the sheet through the save dialog; false when cancelled or failed
  // (a failure already shown).
  bool ZapiszKartke();
  // True when the sheet may be dropped: no stanza unsaved, or the user saved
  // them or chose to drop them when asked with `pytanie` (UTF-8).
  bool MoznaPorzucic(const char* pytanie);
  // Loads the dictionary `nazwa` (system encoding) and tells its outcome.
  void WczytajSlownik(const std::string& nazwa);
  // The title: the saved file, the dictionary in use and the program's name.
  void UstawTytul();
  // Every command, for a context menu.
  void DodajPolecenia(QMenu& menu) const;
  // The context menu of the sheet or of InfoBox, at `miejsce` in its viewport.
  void PokazMenuPola(QPlainTextEdit& pole, const QPoint& miejsce);

  // The form that RymyBox, SylabyBox, MetrumBox and FormaBox choose (a poem
  // form leaves the rhymes out); free at their start values.
  TForma FormaStrofy() const;

  // SaveDialog1 and OpenDialog1, each made the first time it is shown.
  QFileDialog& DialogZapisu();
  QFileDialog& DialogOtwarcia();

  TSesja& Sesja;
  QAction* PiszAkcja;
  QAction* WyczyscAkcja;
  QAction* SlownikAkcja;
  QAction* ZapiszAkcja;
  QAction* DrukujAkcja;
  QAction* RaportAkcja;
  QFrame* Panel1;
  QPushButton* PiszBtn;
  QPushButton* WyczyscBtn;
  QPushButton* SlownikBtn;
  QPushButton* ZapiszBtn;
  QComboBox* RymyBox;    // bez rymów, ABAB, AABB, ABBA
  QComboBox* SylabyBox;  // dowolnie, WartosciSylab()
  QComboBox* MetrumBox;  // bez metrum, Metra()
  QComboBox* FormaBox;   // strofy, FormyWierszy(); a poem form disables RymyBox
  QPlainTextEdit* InfoBox;
  TKartka* Kartka;
  QString KatalogStartowyZapisu;  // SaveDialog1's folder, chosen at start
  QFileDialog* SaveDialog1 = nullptr;
  QFileDialog* OpenDialog1 = nullptr;
  QMenu* MenuOkna = nullptr;  // the window's context menu, made when first shown
  QString ZapisanyPlik;       // where the sheet was last saved; empty: never, or cleared since
  QString SlownikWTytule;     // the file name of the dictionary in use; empty: built-in words
  bool Niezapisane = false;   // stanzas written since the last save or clear
  // The arguments whose first dictionary waits for the first frame; none:
  // no load waits.
  std::optional<std::vector<std::string>> OdlozonyStart;
  bool StartZaplanowany = false;  // DokonczStart is posted
};
