// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user would: buttons, keys and double-clicks,
// with the dialogs and message boxes answered by the test.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "composer/forma_wiersza.h"
#include "composer/strofa.h"
#include "composer/wers.h"
#include "grammar/slownik.h"
#include "shell/interfejs.h"
#include "shell/raport.h"
#include "shell/sesja.h"
#include "shell/wybor_slownika.h"
#include "text/kodowanie.h"
#include "window/glowne.h"
#include "window/okno_kartka.h"
#include "window/okno_tlumaczenia.h"

// While not 0, every allocation through new of at least this many bytes
// fails, as it does when the memory runs out.
static std::size_t gBrakPamieciOd = 0;

void* operator new(std::size_t rozmiar) {
  if (gBrakPamieciOd != 0 && rozmiar >= gBrakPamieciOd) throw std::bad_alloc();
  if (void* p = std::malloc(rozmiar == 0 ? 1 : rozmiar)) return p;
  throw std::bad_alloc();
}
// The no-throw form too (std::stable_sort's buffer takes it), so that every
// allocation and its release meet in malloc and free.
void* operator new(std::size_t rozmiar, const std::nothrow_t&) noexcept {
  if (gBrakPamieciOd != 0 && rozmiar >= gBrakPamieciOd) return nullptr;
  return std::malloc(rozmiar == 0 ? 1 : rozmiar);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

constexpr uint32_t kZiarno = 1250;

struct TKomunikat {
  QString tytul;
  QString tekst;
  QMessageBox::Icon ikona;
  QMessageBox::StandardButtons przyciski;
  QStringList napisy;  // the buttons' captions, in the box's order
};

// A file's bytes, or "<brak>" when it cannot be read.
QByteArray Zawartosc(const QString& nazwa) {
  QFile plik(nazwa);
  if (!plik.open(QIODevice::ReadOnly)) return "<brak>";
  return plik.readAll();
}

void Zapisz(const QString& nazwa, const QByteArray& tresc) {
  QFile plik(nazwa);
  QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(plik.write(tresc), tresc.size());
}

QString Utf8(std::string_view cp1250) { return QString::fromStdString(Cp1250NaUtf8(cp1250)); }

// The lines that `strofy` stanzas give from the seed kZiarno, in Windows-1250,
// each preceded by its empty line as on the sheet.
std::vector<std::string> StrofyZZiarna(int strofy) {
  TKompozytor k(TLosowanie{kZiarno});
  std::vector<std::string> linie;
  for (int s = 0; s < strofy; ++s) {
    linie.emplace_back();
    for (const uint8_t flagi : {1, 1, 1, 0}) PiszWers(k, flagi, linie.emplace_back());
  }
  return linie;
}

QStringList NaQt(const std::vector<std::string>& linie) {
  QStringList wynik;
  for (const auto& linia : linie) wynik.append(Utf8(linia));
  return wynik;
}

QByteArray Plik(const std::vector<std::string>& linie) {
  QByteArray tresc;
  for (const auto& linia : linie) tresc += QByteArray::fromStdString(linia) + "\r\n";
  return tresc + "\r\nNapisane przez program Strofik wersja 1.25\r\n";
}

// The same poem as the UTF-8 filters save it.
QByteArray PlikUtf8(const std::vector<std::string>& linie) {
  QByteArray tresc = Utf8(Plik(linie).toStdString()).toUtf8();
  tresc.replace("\r\n", "\n");
  return tresc;
}

const QString kFiltrCp1250 = QStringLiteral("tekst Windows-1250 (*.txt)");

// The number of pages of a PDF file that Qt wrote, -1 when it has none.
int StronyPdf(const QString& nazwa) {
  const QRegularExpressionMatch liczba =
      QRegularExpression(QStringLiteral("/Count (\\d+)")).match(QString::fromLatin1(Zawartosc(nazwa)));
  return liczba.hasMatch() ? liczba.captured(1).toInt() : -1;
}

}  // namespace

class OknoTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void Przyciski_data();
  void Przyciski();
  void UkladOkna();
  void Dialogi();
  void ZapisWDokumentachGdyFolderBezZapisu();
  void StrofyNaKartce_data();
  void StrofyNaKartce();
  void WyczyscOprozniaKartke();
  void EnterPiszeStrofe_data();
  void EnterPiszeStrofe();
  void SkrotyPrzyciskow_data();
  void SkrotyPrzyciskow();
  void KolejnoscTabulatora();
  void WyboryFormy_data();
  void WyboryFormy();
  void SkrotyWyborow_data();
  void SkrotyWyborow();
  void StrofaWWybranejFormie_data();
  void StrofaWWybranejFormie();
  void WierszWFormie();
  void SprzecznaFormaJestPowiedziana_data();
  void SprzecznaFormaJestPowiedziana();
  void PrzyciskiMajaObrazki();
  void KartkaTylkoDoOdczytu();
  void RaportPodwojnymKliknieciem();
  void SlownikZDialogu();
  void AnulowanySlownikNicNieZmienia();
  void BladWczytaniaSlownika();
  void PotokBezPiszacegoNieZatrzymujeOkna();
  void BrakPamieci_data();
  void BrakPamieci();
  void ZapisBajtPoBajcie_data();
  void ZapisBajtPoBajcie();
  void AnulowanyZapis();
  void ZapisWUtf8_data();
  void ZapisWUtf8();
  void NieudanyZapis_data();
  void NieudanyZapis();
  void NieudanyZapisZostawiaStaryPlik();
  void ZapisDoPlikuSpecjalnego_data();
  void ZapisDoPlikuSpecjalnego();
  void KomunikatyStartu_data();
  void KomunikatyStartu();
  void WsadKonczyStart();
  void OtwarcieOdkladaSlownik_data();
  void OtwarcieOdkladaSlownik();
  void PolecenieDokonczaStart_data();
  void PolecenieDokonczaStart();
  void OtwarcieZWsadem_data();
  void OtwarcieZWsadem();
  void ZamkniecieZwalniaSlownik();
  void ZamknieteOknoNieLaduje();
  void DialogiQtPoPolsku();
  void UpuszczonySlownik_data();
  void UpuszczonySlownik();
  void SkrotyCtrl();
  void Akcje_data();
  void Akcje();
  void WersjeWJednejLinii();
  void ZapisPytaPrzedZastapieniem_data();
  void ZapisPytaPrzedZastapieniem();
  void NiezapisaneStrofy_data();
  void NiezapisaneStrofy();
  void TytulOkna();
  void Druk_data();
  void Druk();
  void MenuPolecen();

 private:
  // The control `nazwa` of the window, failing the test when it is missing.
  template <typename T>
  T* Kontrolka(const char* nazwa) {
    T* kontrolka = okno_->findChild<T*>(QString::fromLatin1(nazwa));
    if (kontrolka == nullptr) qFatal("brak kontrolki %s", nazwa);
    return kontrolka;
  }
  TKartka* Kartka() { return Kontrolka<TKartka>("Kartka"); }
  void Kliknij(const char* przycisk) { QTest::mouseClick(Kontrolka<QPushButton>(przycisk), Qt::LeftButton); }
  void PokazIAktywuj() {
    okno_->show();
    okno_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
  }
  QString Sciezka(const QString& nazwa) const { return katalog_->filePath(nazwa); }
  // Starts the session's draws again from kZiarno.
  void Zasiej() { sesja_->Kompozytor().Losowanie.Zasiej(kZiarno); }

  std::unique_ptr<QTemporaryDir> katalog_;
  std::unique_ptr<TSesja> sesja_;  // the window's, made anew for each test
  std::unique_ptr<TOknoGlowne> okno_;
  std::deque<QString> odpowiedzi_;  // the files the next dialogs return, "" cancels
  QString filtr_;                   // when set, the filter the dialogs choose
  QStringList dialogi_;             // object names of the dialogs shown
  std::vector<TKomunikat> komunikaty_;
  QMessageBox::StandardButton odpowiedzNaPytanie_;  // clicked in every message box that has it
  QString wydruk_;  // the PDF file that the print dialog prints to; empty: it is cancelled
};

void OknoTest::init() {
  ZerujSlownik();
  WpiszWbudowane();
  sesja_ = std::make_unique<TSesja>(kZiarno);
  katalog_ = std::make_unique<QTemporaryDir>();
  QVERIFY(katalog_->isValid());
  QVERIFY(QDir::setCurrent(katalog_->path()));
  // No installed dictionary reaches the tests: the data folders are empty.
  qputenv("XDG_DATA_HOME", QFile::encodeName(katalog_->filePath(QStringLiteral(".dane"))));
  qputenv("XDG_DATA_DIRS", QFile::encodeName(katalog_->filePath(QStringLiteral(".dane"))));
  odpowiedzi_.clear();
  filtr_.clear();
  dialogi_.clear();
  komunikaty_.clear();
  odpowiedzNaPytanie_ = QMessageBox::Discard;
  wydruk_.clear();
  okno_ = std::make_unique<TOknoGlowne>(*sesja_);
  okno_->PokazDialogDruku = [this](QPrintDialog& dialog) {
    dialogi_.append(dialog.objectName());
    if (wydruk_.isEmpty()) return false;
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(wydruk_);
    return true;
  };
  okno_->PokazDialog = [this](QFileDialog& dialog) {
    dialogi_.append(dialog.objectName());
    if (!filtr_.isEmpty()) dialog.selectNameFilter(filtr_);
    if (odpowiedzi_.empty()) qFatal("dialog bez odpowiedzi");
    const QString odpowiedz = odpowiedzi_.front();
    odpowiedzi_.pop_front();
    return odpowiedz;
  };
  okno_->PokazOkno = [this](QMessageBox& okno) {
    QStringList napisy;
    for (QAbstractButton* przycisk : okno.buttons()) napisy.append(przycisk->text());
    komunikaty_.push_back({okno.windowTitle(), okno.text(), okno.icon(), okno.standardButtons(), napisy});
    if (QAbstractButton* przycisk = okno.button(odpowiedzNaPytanie_)) przycisk->click();
  };
}

void OknoTest::cleanup() {
  okno_.reset();
  sesja_.reset();
  QDir::setCurrent(QDir::tempPath());
  katalog_.reset();
}

// The four buttons of the panel: caption with its accelerator, hint, place
// and size.
void OknoTest::Przyciski_data() {
  QTest::addColumn<QString>("napis");
  QTest::addColumn<QString>("podpowiedz");
  QTest::addColumn<QRect>("miejsce");
  QTest::addColumn<bool>("domyslny");
  QTest::newRow("PiszBtn") << QString::fromUtf8("&Pisz strofę") << QString::fromUtf8("Pisz strofę wiersza")
                           << QRect(5, 8, 81, 25) << true;
  QTest::newRow("WyczyscBtn") << QString::fromUtf8("&Wyczyść") << QString::fromUtf8("Wyczyść obszar pisania")
                              << QRect(5, 40, 81, 25) << false;
  QTest::newRow("SlownikBtn") << QString::fromUtf8("&Słownik") << QString::fromUtf8("Załaduj plik słownika")
                              << QRect(5, 72, 81, 25) << false;
  QTest::newRow("ZapiszBtn") << QString::fromUtf8("&Zapisz") << QString::fromUtf8("Zapisz wyświetlany wiersz")
                             << QRect(5, 104, 81, 25) << false;
}

void OknoTest::Przyciski() {
  QFETCH(QString, napis);
  QFETCH(QString, podpowiedz);
  QFETCH(QRect, miejsce);
  QFETCH(bool, domyslny);
  PokazIAktywuj();
  auto* przycisk = Kontrolka<QPushButton>(QTest::currentDataTag());
  QCOMPARE(przycisk->parentWidget(), Kontrolka<QWidget>("Panel1"));
  QCOMPARE(przycisk->text(), napis);
  QCOMPARE(przycisk->toolTip(), podpowiedz);
  QCOMPARE(przycisk->geometry(), miejsce);
  QCOMPARE(przycisk->isDefault(), domyslny);
  QVERIFY(przycisk->focusPolicy() & Qt::TabFocus);
}

// The form, the panel at its left with InfoBox at the panel's foot, and the
// sheet filling the rest; neither memo is a tab stop.
void OknoTest::UkladOkna() {
  PokazIAktywuj();
  QCOMPARE(okno_->objectName(), QString("OknoGlowne"));
  QCOMPARE(okno_->windowHandle()->title(), QString("Strofik"));
  QCOMPARE(okno_->size(), QSize(548, 379));

  auto* panel = Kontrolka<QWidget>("Panel1");
  QCOMPARE(panel->geometry(), QRect(0, 0, 92, 379));

  auto* info = Kontrolka<QPlainTextEdit>("InfoBox");
  QCOMPARE(info->parentWidget(), panel);
  QCOMPARE(info->height(), 78);
  // At the panel's foot, inside its bevel.
  QVERIFY2(info->geometry().bottom() < panel->height() && info->geometry().bottom() >= panel->height() - 8,
           qPrintable(QString::number(info->geometry().bottom())));
  QVERIFY(info->isReadOnly());
  QVERIFY(!(info->focusPolicy() & Qt::TabFocus));
  QCOMPARE(info->font().pixelSize(), 9);
  QCOMPARE(info->toolTip(),
           QString::fromUtf8("Kliknij dwukrotnie, aby wyświetlić informacje o pliku słownika (Alt+I)"));

  TKartka* kartka = Kartka();
  QCOMPARE(kartka->geometry(), QRect(92, 0, 548 - 92, 379));
  QVERIFY(kartka->isReadOnly());
  QVERIFY(!(kartka->focusPolicy() & Qt::TabFocus));
  QCOMPARE(kartka->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(kartka->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
  QCOMPARE(kartka->font().pointSize(), 8);
}

// The dialogs are made when first shown, once each; shown here and cancelled.
void OknoTest::Dialogi() {
  QVERIFY(okno_->findChildren<QFileDialog*>().isEmpty());
  odpowiedzi_ = {QString(), QString(), QString(), QString()};
  for (int raz = 0; raz < 2; ++raz) {
    Kliknij("ZapiszBtn");
    Kliknij("SlownikBtn");
  }
  QCOMPARE(dialogi_, (QStringList{"SaveDialog1", "OpenDialog1", "SaveDialog1", "OpenDialog1"}));
  QCOMPARE(okno_->findChildren<QFileDialog*>().size(), 2);
  auto* zapis = Kontrolka<QFileDialog>("SaveDialog1");
  QCOMPARE(zapis->acceptMode(), QFileDialog::AcceptSave);
  QCOMPARE(zapis->defaultSuffix(), QString("txt"));
  QCOMPARE(zapis->nameFilters(),
           (QStringList{"tekst UTF-8 (*.txt)", kFiltrCp1250, "wszystkie pliki, tekst UTF-8 (*)"}));
  QCOMPARE(zapis->selectedNameFilter(), QString("tekst UTF-8 (*.txt)"));
  QVERIFY(!zapis->testOption(QFileDialog::DontConfirmOverwrite));
  auto* otwarcie = Kontrolka<QFileDialog>("OpenDialog1");
  QCOMPARE(otwarcie->acceptMode(), QFileDialog::AcceptOpen);
  QCOMPARE(otwarcie->nameFilters(), QStringList{QString::fromUtf8("pliki słownika (*.slk)")});
}

// A working folder that cannot be written to (here one that was removed)
// sends the save dialog to the documents folder; a writable one keeps it.
// The folder is chosen at start, though the dialog is made when first shown.
void OknoTest::ZapisWDokumentachGdyFolderBezZapisu() {
  odpowiedzi_.push_back(QString());
  Kliknij("ZapiszBtn");
  QCOMPARE(Kontrolka<QFileDialog>("SaveDialog1")->directory().absolutePath(), QDir::currentPath());

  const QByteArray dom = qgetenv("HOME"), konfiguracja = qgetenv("XDG_CONFIG_HOME");
  const QString dokumenty = Sciezka(QStringLiteral("dom/Dokumenty"));
  QVERIFY(QDir().mkpath(dokumenty));
  QVERIFY(QDir().mkpath(Sciezka(QStringLiteral("konfiguracja"))));
  Zapisz(Sciezka(QStringLiteral("konfiguracja/user-dirs.dirs")), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
  qputenv("HOME", QFile::encodeName(Sciezka(QStringLiteral("dom"))));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(Sciezka(QStringLiteral("konfiguracja"))));
  QVERIFY(QDir().mkpath(Sciezka(QStringLiteral("usuniety"))));
  QVERIFY(QDir::setCurrent(Sciezka(QStringLiteral("usuniety"))));
  QVERIFY(QDir().rmdir(Sciezka(QStringLiteral("usuniety"))));
  const auto drugie = std::make_unique<TOknoGlowne>(*sesja_);
  qputenv("HOME", dom);
  if (konfiguracja.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", konfiguracja);
  }
  drugie->PokazDialog = [](QFileDialog&) { return QString(); };
  QTest::mouseClick(drugie->findChild<QPushButton*>(QStringLiteral("ZapiszBtn")), Qt::LeftButton);
  const QString katalog = drugie->findChild<QFileDialog*>(QStringLiteral("SaveDialog1"))->directory().absolutePath();
  QCOMPARE(katalog, dokumenty);
}

// Each command's lines go to the end of the sheet, and an empty sheet still
// gets the empty line before its first stanza.
void OknoTest::StrofyNaKartce_data() {
  QTest::addColumn<int>("strofy");
  QTest::addColumn<bool>("wyczyscNajpierw");
  QTest::newRow("jedna") << 1 << false;
  QTest::newRow("dwie") << 2 << false;
  QTest::newRow("po wyczyszczeniu") << 1 << true;
}

void OknoTest::StrofyNaKartce() {
  QFETCH(int, strofy);
  QFETCH(bool, wyczyscNajpierw);
  if (wyczyscNajpierw) {
    Kliknij("PiszBtn");
    Kliknij("WyczyscBtn");
  }
  Zasiej();
  for (int s = 0; s < strofy; ++s) Kliknij("PiszBtn");
  const QStringList linie = Kartka()->Linie();
  QCOMPARE(linie, NaQt(StrofyZZiarna(strofy)));
  QCOMPARE(linie.size(), 5 * strofy);
  for (int s = 0; s < strofy; ++s) {
    QVERIFY(linie[5 * s].isEmpty());
    for (int w = 1; w <= 4; ++w) QVERIFY2(!linie[5 * s + w].isEmpty(), qPrintable(linie.join('|')));
  }
}

void OknoTest::WyczyscOprozniaKartke() {
  Kliknij("PiszBtn");
  QTest::mouseDClick(Kontrolka<QPlainTextEdit>("InfoBox")->viewport(), Qt::LeftButton);
  Kliknij("WyczyscBtn");
  QCOMPARE(Kartka()->IleLinii(), 0);
  QCOMPARE(Kartka()->toPlainText(), QString());
  Kliknij("WyczyscBtn");
  QCOMPARE(Kartka()->IleLinii(), 0);
}

// Enter presses PiszBtn unless a button has the focus, which takes Enter for
// itself; the read-only boxes leave it to the window.
void OknoTest::EnterPiszeStrofe_data() {
  QTest::addColumn<QString>("fokus");
  QTest::addColumn<int>("klawisz");
  QTest::addColumn<int>("linie");
  QTest::newRow("PiszBtn") << "PiszBtn" << int(Qt::Key_Return) << 10;
  QTest::newRow("Enter z klawiatury numerycznej") << "PiszBtn" << int(Qt::Key_Enter) << 10;
  QTest::newRow("Kartka") << "Kartka" << int(Qt::Key_Return) << 10;
  QTest::newRow("InfoBox") << "InfoBox" << int(Qt::Key_Return) << 10;
  QTest::newRow("WyczyscBtn czysci") << "WyczyscBtn" << int(Qt::Key_Return) << 0;
}

void OknoTest::EnterPiszeStrofe() {
  QFETCH(QString, fokus);
  QFETCH(int, klawisz);
  QFETCH(int, linie);
  PokazIAktywuj();
  Kliknij("PiszBtn");
  QWidget* cel = okno_->findChild<QWidget*>(fokus);
  QVERIFY(cel != nullptr);
  cel->setFocus();
  QCOMPARE(QApplication::focusWidget(), cel);
  QTest::keyClick(cel, Qt::Key(klawisz));
  QCOMPARE(Kartka()->IleLinii(), linie);
}

// The captions' accelerators: Alt and the underlined letter.
void OknoTest::SkrotyPrzyciskow_data() {
  QTest::addColumn<int>("klawisz");
  QTest::addColumn<int>("linie");
  QTest::addColumn<QStringList>("dialogi");
  QTest::newRow("Alt+P pisze") << int(Qt::Key_P) << 10 << QStringList{};
  QTest::newRow("Alt+W czysci") << int(Qt::Key_W) << 0 << QStringList{};
  QTest::newRow("Alt+S otwiera slownik") << int(Qt::Key_S) << 5 << QStringList{"OpenDialog1"};
  QTest::newRow("Alt+Z zapisuje") << int(Qt::Key_Z) << 5 << QStringList{"SaveDialog1"};
}

void OknoTest::SkrotyPrzyciskow() {
  QFETCH(int, klawisz);
  QFETCH(int, linie);
  QFETCH(QStringList, dialogi);
  PokazIAktywuj();
  Kliknij("PiszBtn");
  odpowiedzi_.push_back(QString());
  QTest::keyClick(okno_.get(), Qt::Key(klawisz), Qt::AltModifier);
  // An accelerator presses its button with an animated click.
  QTRY_COMPARE(Kartka()->IleLinii(), linie);
  QTRY_COMPARE(dialogi_, dialogi);
}

// InfoBox and Kartka are no tab stops: Tab goes round the four buttons,
// then the four choices of the stanza's form.
void OknoTest::KolejnoscTabulatora() {
  PokazIAktywuj();
  QCOMPARE(QApplication::focusWidget(), Kontrolka<QPushButton>("PiszBtn"));
  QStringList kolejnosc;
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    kolejnosc.append(QApplication::focusWidget()->objectName());
  }
  QCOMPARE(kolejnosc, (QStringList{"WyczyscBtn", "ZapiszBtn", "SlownikBtn", "RymyBox", "SylabyBox", "MetrumBox",
                                   "FormaBox", "PiszBtn"}));
}

// The four choices of the stanza's form: on the panel between the buttons
// and InfoBox, each under its label, with hints, entries and start values.
void OknoTest::WyboryFormy_data() {
  QTest::addColumn<QString>("etykieta");
  QTest::addColumn<QString>("napis");
  QTest::addColumn<QString>("podpowiedz");
  QTest::addColumn<QStringList>("pozycje");
  QStringList sylaby{"dowolnie"};
  for (int n = 1; n <= 30; ++n) sylaby.append(QString::number(n));
  sylaby.append({"7+6", "5+6", "4+4", "6+6", "8+5"});
  // clang-format off
  QTest::newRow("RymyBox") << "RymyLabel" << "&Rymy" << QString::fromUtf8("Układ rymów strofy")
                           << QStringList{QString::fromUtf8("bez rymów"), "ABAB", "AABB", "ABBA"};
  QTest::newRow("SylabyBox") << "SylabyLabel" << "S&ylaby"
                             << QString::fromUtf8("Liczba sylab w każdym wersie strofy albo średniówka") << sylaby;
  QTest::newRow("MetrumBox") << "MetrumLabel" << "&Metrum" << QString::fromUtf8("Metrum wersów strofy")
                             << QStringList{"bez metrum", "trochej", "jamb", "amfibrach", "daktyl"};
  QTest::newRow("FormaBox") << "FormaLabel" << "&Forma"
                            << QString::fromUtf8("Cały wiersz w formie; Pisz strofę pisze następny wiersz")
                            << QStringList{"strofy",  "sonet", "oktawa", "saficka", "tercyna", "limeryk", "haiku",
                                           QString::fromUtf8("trzynastozgłoskowiec")};
  // clang-format on
}

void OknoTest::WyboryFormy() {
  QFETCH(QString, etykieta);
  QFETCH(QString, napis);
  QFETCH(QString, podpowiedz);
  QFETCH(QStringList, pozycje);
  PokazIAktywuj();
  auto* lista = Kontrolka<QComboBox>(QTest::currentDataTag());
  auto* podpis = Kontrolka<QLabel>(qPrintable(etykieta));
  auto* panel = Kontrolka<QWidget>("Panel1");
  QCOMPARE(lista->parentWidget(), panel);
  QCOMPARE(podpis->parentWidget(), panel);
  QCOMPARE(podpis->text(), napis);
  QCOMPARE(podpis->buddy(), lista);
  QCOMPARE(podpis->toolTip(), podpowiedz);
  QCOMPARE(lista->toolTip(), podpowiedz);
  QStringList wpisy;
  for (int i = 0; i < lista->count(); ++i) wpisy.append(lista->itemText(i));
  QCOMPARE(wpisy, pozycje);
  QCOMPARE(lista->currentIndex(), 0);
  QVERIFY(podpis->geometry().bottom() < lista->geometry().top());
  QVERIFY(podpis->geometry().top() > Kontrolka<QPushButton>("ZapiszBtn")->geometry().bottom());
  QVERIFY(lista->geometry().bottom() < Kontrolka<QPlainTextEdit>("InfoBox")->geometry().top());
  QVERIFY(lista->focusPolicy() & Qt::TabFocus);
  // The drop-down list, made when first opened, shows in the list's font.
  QCOMPARE(lista->font().pointSize(), 7);
  lista->showPopup();
  QTRY_VERIFY(lista->view()->isVisible());
  QCOMPARE(lista->view()->font(), lista->font());
  lista->hidePopup();
}

// Alt and the label's underlined letter puts the focus on its list.
void OknoTest::SkrotyWyborow_data() {
  QTest::addColumn<int>("klawisz");
  QTest::addColumn<QString>("lista");
  QTest::newRow("Alt+R") << int(Qt::Key_R) << "RymyBox";
  QTest::newRow("Alt+Y") << int(Qt::Key_Y) << "SylabyBox";
  QTest::newRow("Alt+M") << int(Qt::Key_M) << "MetrumBox";
  QTest::newRow("Alt+F") << int(Qt::Key_F) << "FormaBox";
}

void OknoTest::SkrotyWyborow() {
  QFETCH(int, klawisz);
  QFETCH(QString, lista);
  PokazIAktywuj();
  QTest::keyClick(okno_.get(), Qt::Key(klawisz), Qt::AltModifier);
  QTRY_COMPARE(QApplication::focusWidget()->objectName(), lista);
  QCOMPARE(Kartka()->IleLinii(), 0);
}

// PiszBtn writes the stanza in the form the three lists choose, as the
// composer writes it from the same seed.
void OknoTest::StrofaWWybranejFormie_data() {
  QTest::addColumn<int>("rymy");
  QTest::addColumn<QString>("sylaby");
  QTest::addColumn<int>("metrum");
  QTest::newRow("ABAB") << 1 << "" << 0;
  QTest::newRow("AABB, 8") << 2 << "8" << 0;
  QTest::newRow("ABBA, 13") << 3 << "13" << 0;
  QTest::newRow("16") << 0 << "16" << 0;
  QTest::newRow("ABAB, 7+6") << 1 << "7+6" << 0;
  QTest::newRow("AABB, trochee") << 2 << "" << 1;
}

void OknoTest::StrofaWWybranejFormie() {
  QFETCH(int, rymy);
  QFETCH(QString, sylaby);
  QFETCH(int, metrum);
  sesja_->Zaladuj(STROFIK_DANE_OKNA "/../../../default.slk");
  Kontrolka<QComboBox>("RymyBox")->setCurrentIndex(rymy);
  auto* listaSylab = Kontrolka<QComboBox>("SylabyBox");
  listaSylab->setCurrentIndex(sylaby.isEmpty() ? 0 : listaSylab->findText(sylaby));
  Kontrolka<QComboBox>("MetrumBox")->setCurrentIndex(metrum);
  TForma forma{static_cast<TSchemat>(rymy)};
  if (!sylaby.isEmpty()) QVERIFY(CzytajSylaby(sylaby.toStdString(), forma));
  forma.Metrum = static_cast<TMetrum>(metrum);
  Zasiej();
  Kliknij("PiszBtn");
  TKompozytor k(TLosowanie{kZiarno});
  std::array<std::string, 4> wersy;
  QVERIFY(PiszStrofe(k, forma, wersy));
  QCOMPARE(Kartka()->Linie(), NaQt({"", wersy[0], wersy[1], wersy[2], wersy[3]}));
}

// With a poem form chosen PiszBtn writes the next whole poem, as the
// composer writes it from the same seed: "* * *" parts it from what the
// sheet holds. The syllables list changes the form's lines, and the rhymes
// list, which a form leaves out, is disabled.
void OknoTest::WierszWFormie() {
  sesja_->Zaladuj(STROFIK_DANE_OKNA "/../../../default.slk");
  auto* rymy = Kontrolka<QComboBox>("RymyBox");
  auto* sylaby = Kontrolka<QComboBox>("SylabyBox");
  auto* formy = Kontrolka<QComboBox>("FormaBox");
  rymy->setCurrentIndex(1);
  formy->setCurrentIndex(formy->findText("sonet"));
  QVERIFY(!rymy->isEnabled());
  sylaby->setCurrentIndex(sylaby->findText("5+6"));
  TForma forma;
  forma.Wiersz = TFormaWiersza::Sonet;
  QVERIFY(CzytajSylaby("5+6", forma));
  Zasiej();
  Kliknij("PiszBtn");
  Kliknij("PiszBtn");
  TKompozytor k(TLosowanie{kZiarno});
  std::vector<std::string> pierwszy, drugi;
  QVERIFY(PiszCzesc(k, forma, pierwszy));
  QVERIFY(PiszCzesc(k, forma, drugi));
  std::vector<std::string> linie{""};
  linie.insert(linie.end(), pierwszy.begin(), pierwszy.end());
  linie.insert(linie.end(), {"", "* * *", ""});
  linie.insert(linie.end(), drugi.begin(), drugi.end());
  QCOMPARE(Kartka()->Linie(), NaQt(linie));
  QCOMPARE(pierwszy.size(), 14u + 3u);
  formy->setCurrentIndex(0);
  QVERIFY(rymy->isEnabled());
}

// Choices that contradict each other (trochee with 7+6, or with a sonnet's
// caesura) are told as the command line tells them, and nothing is written.
void OknoTest::SprzecznaFormaJestPowiedziana_data() {
  QTest::addColumn<QString>("sylaby");
  QTest::addColumn<QString>("forma");
  QTest::newRow("7+6") << "7+6"
                       << "strofy";
  QTest::newRow("sonet") << ""
                         << "sonet";
}

void OknoTest::SprzecznaFormaJestPowiedziana() {
  QFETCH(QString, sylaby);
  QFETCH(QString, forma);
  auto* listaSylab = Kontrolka<QComboBox>("SylabyBox");
  listaSylab->setCurrentIndex(sylaby.isEmpty() ? 0 : listaSylab->findText(sylaby));
  Kontrolka<QComboBox>("MetrumBox")->setCurrentIndex(1);
  Kontrolka<QComboBox>("FormaBox")->setCurrentIndex(Kontrolka<QComboBox>("FormaBox")->findText(forma));
  Kliknij("PiszBtn");
  QCOMPARE(Kartka()->IleLinii(), 0);
  QCOMPARE(komunikaty_.size(), 1u);
  QCOMPARE(komunikaty_[0].tekst,
           QString::fromUtf8("Metrum trochej nie pasuje do średniówki 7+6: akcent na sylabie 6 wypada poza "
                             "miejscami akcentów."));
}

// The pictures come from the program's resources, which a static build
// drops unless they are loaded explicitly.
void OknoTest::PrzyciskiMajaObrazki() {
  for (const char* nazwa : {"PiszBtn", "WyczyscBtn", "SlownikBtn", "ZapiszBtn"}) {
    const QIcon ikona = Kontrolka<QPushButton>(nazwa)->icon();
    QVERIFY2(!ikona.pixmap(16).isNull(), nazwa);
    QVERIFY2(!ikona.pixmap(16, QIcon::Disabled).isNull(), nazwa);
  }
  QVERIFY(!okno_->windowIcon().pixmap(32).isNull());
}

void OknoTest::KartkaTylkoDoOdczytu() {
  PokazIAktywuj();
  Kliknij("PiszBtn");
  const QStringList przed = Kartka()->Linie();
  Kartka()->setFocus();
  QTest::keyClicks(Kartka(), "abc");
  QTest::keyClick(Kartka(), Qt::Key_Backspace);
  QTest::keyClick(Kartka(), Qt::Key_Delete);
  QCOMPARE(Kartka()->Linie(), przed);
}

// Each double-click appends a whole report below what the sheet holds.
void OknoTest::RaportPodwojnymKliknieciem() {
  Kliknij("PiszBtn");
  const QStringList strofa = Kartka()->Linie();
  std::vector<std::string> raport;
  TestujGramatyke(sesja_->NazwaSlownika(), raport);
  QVERIFY(raport.size() > 20);
  QCOMPARE(Utf8(raport.front()), QString::fromUtf8("Plik słownika:  "));

  auto* info = Kontrolka<QPlainTextEdit>("InfoBox");
  QTest::mouseDClick(info->viewport(), Qt::LeftButton);
  QCOMPARE(Kartka()->Linie(), strofa + NaQt(raport));
  QTest::mouseDClick(info->viewport(), Qt::LeftButton);
  QCOMPARE(Kartka()->Linie(), strofa + NaQt(raport) + NaQt(raport));
}

// The open dialog's full name, Polish letters included, reaches the loader
// in the system's encoding; the sheet is not touched.
void OknoTest::SlownikZDialogu() {
  const QString nazwa = Sciezka(QString::fromUtf8("mój słownik.slk"));
  QVERIFY(QFile::copy(STROFIK_DANE_OKNA "/maly.slk", nazwa));
  Kliknij("PiszBtn");
  const QStringList przed = Kartka()->Linie();
  odpowiedzi_.push_back(nazwa);
  Kliknij("SlownikBtn");
  QCOMPARE(dialogi_, QStringList{"OpenDialog1"});
  QCOMPARE(QString::fromStdString(sesja_->NazwaSlownika()), nazwa);
  QCOMPARE(IleRzeczownikow, WbudowaneRzeczowniki + 2);
  QCOMPARE(IleCzasownikow, WbudowaneCzasowniki + 1);
  QCOMPARE(Kartka()->Linie(), przed);
  QVERIFY(komunikaty_.empty());
}

void OknoTest::AnulowanySlownikNicNieZmienia() {
  const std::string nazwa = STROFIK_DANE_OKNA "/maly.slk";
  sesja_->Zaladuj(nazwa);
  odpowiedzi_.push_back(QString());
  Kliknij("SlownikBtn");
  QCOMPARE(sesja_->NazwaSlownika(), nazwa);
  QCOMPARE(IleRzeczownikow, WbudowaneRzeczowniki + 2);
  QVERIFY(komunikaty_.empty());
}

// A dictionary that cannot be read is reported with its name and the
// system's text; the window goes on with the built-in words.
void OknoTest::BladWczytaniaSlownika() {
  const QString nazwa = Sciezka("zniknal.slk");
  odpowiedzi_.push_back(nazwa);
  Kliknij("SlownikBtn");
  QCOMPARE(komunikaty_.size(), std::size_t{1});
  QCOMPARE(komunikaty_[0].tytul, QString("Strofik"));
  QCOMPARE(komunikaty_[0].ikona, QMessageBox::Critical);
  QCOMPARE(komunikaty_[0].tekst, nazwa + ": nie ma takiego pliku ani folderu");
  QCOMPARE(QString::fromStdString(sesja_->NazwaSlownika()), nazwa);
  QCOMPARE(IleRzeczownikow, WbudowaneRzeczowniki);
  Kliknij("PiszBtn");
  QCOMPARE(Kartka()->IleLinii(), 5);
}

// A named pipe that nobody writes into, chosen as the dictionary, is refused
// at once: the window never waits for a writer.
void OknoTest::PotokBezPiszacegoNieZatrzymujeOkna() {
  const QString nazwa = Sciezka("potok.slk");
  QCOMPARE(::mkfifo(QFile::encodeName(nazwa).constData(), 0600), 0);
  odpowiedzi_.push_back(nazwa);
  Kliknij("SlownikBtn");
  QCOMPARE(komunikaty_.size(), std::size_t{1});
  QCOMPARE(komunikaty_[0].ikona, QMessageBox::Critical);
  QCOMPARE(komunikaty_[0].tekst, nazwa + QString::fromUtf8(": nikt nie pisze do tego potoku"));
  QCOMPARE(IleRzeczownikow, WbudowaneRzeczowniki);
}

// Commands that the memory does not suffice for: the dictionary's load and
// the report of a full store. A message tells so, the sheet stays as it was,
// and the window goes on.
void OknoTest::BrakPamieci_data() {
  QTest::addColumn<bool>("raport");
  QTest::addColumn<QString>("komunikat");  // after the dictionary's name when not the report
  QTest::newRow("slownik") << false << QString::fromUtf8(": za mało pamięci");
  QTest::newRow("raport") << true << QString::fromUtf8("Za mało pamięci; polecenie przerwano.");
}

void OknoTest::BrakPamieci() {
  QFETCH(bool, raport);
  QFETCH(QString, komunikat);
  QByteArray slownik = "[Rzeczowniki]\n";
  for (int i = 0; i < 65535; ++i) slownik += "dom 3 1 1 3\n";
  const QString nazwa = Sciezka("duzy.slk");
  Zapisz(nazwa, slownik);
  if (raport) sesja_->Zaladuj(QFile::encodeName(nazwa).toStdString());
  Kliknij("PiszBtn");
  const QStringList przed = Kartka()->Linie();
  if (!raport) odpowiedzi_.push_back(nazwa);
  // The store must grow for the load: an earlier, larger load may have left
  // it room for a full store.
  if (!raport) std::vector<TRzeczownik>(Rzeczowniki).swap(Rzeczowniki);
  gBrakPamieciOd = 1 << 20;  // the store, or the report's lines, grow past it
  if (raport) {
    QTest::mouseDClick(Kontrolka<QPlainTextEdit>("InfoBox")->viewport(), Qt::LeftButton);
  } else {
    Kliknij("SlownikBtn");
  }
  gBrakPamieciOd = 0;
  QCOMPARE(komunikaty_.size(), std::size_t{1});
  QCOMPARE(komunikaty_[0].tekst, raport ? komunikat : nazwa + komunikat);
  QCOMPARE(Kartka()->Linie(), przed);
  Kliknij("PiszBtn");
  QCOMPARE(Kartka()->IleLinii(), 10);
}

void OknoTest::ZapisBajtPoBajcie_data() {
  QTest::addColumn<int>("strofy");
  QTest::addColumn<bool>("raport");
  QTest::addColumn<QByteArray>("staryPlik");
  QTest::newRow("pusta kartka") << 0 << false << QByteArray();
  QTest::newRow("jedna strofa") << 1 << false << QByteArray();
  QTest::newRow("dwie strofy na starym pliku") << 2 << false << QByteArray(5000, 'x') + "\r\n";
  QTest::newRow("drugi zapis tego samego") << 1 << false << Plik(StrofyZZiarna(1));
  QTest::newRow("raport") << 0 << true << QByteArray();
}

// The file holds the sheet's lines, an empty line and the signature, in
// Windows-1250 with CR LF after each; an older file is replaced whole and
// keeps its permissions, a new one gets those the umask leaves.
void OknoTest::ZapisBajtPoBajcie() {
  QFETCH(int, strofy);
  QFETCH(bool, raport);
  QFETCH(QByteArray, staryPlik);
  const QString nazwa = Sciezka("wiersz.txt");
  const QByteArray sciezka = QFile::encodeName(nazwa);
  const mode_t maska = ::umask(022);
  ::umask(maska);
  mode_t tryb = 0666 & ~maska;
  if (!staryPlik.isEmpty()) {
    Zapisz(nazwa, staryPlik);
    tryb = 0640;
    QCOMPARE(::chmod(sciezka.constData(), tryb), 0);
  }
  filtr_ = kFiltrCp1250;
  Zasiej();
  for (int s = 0; s < strofy; ++s) Kliknij("PiszBtn");
  std::vector<std::string> linie = StrofyZZiarna(strofy);
  if (raport) {
    QTest::mouseDClick(Kontrolka<QPlainTextEdit>("InfoBox")->viewport(), Qt::LeftButton);
    TestujGramatyke(sesja_->NazwaSlownika(), linie);
  }
  odpowiedzi_.push_back(nazwa);
  Kliknij("ZapiszBtn");
  QCOMPARE(dialogi_, QStringList{"SaveDialog1"});
  QVERIFY(komunikaty_.empty());
  const QByteArray tresc = Zawartosc(nazwa);
  QCOMPARE(tresc, Plik(linie));
  if (strofy == 0 && !raport) QCOMPARE(tresc, QByteArray("\r\nNapisane przez program Strofik wersja 1.25\r\n"));
  if (raport) QVERIFY2(tresc.startsWith("Plik s\xB3ownika:  \r\n\r\n"), tresc.left(40).toHex().constData());
  QCOMPARE(tresc.count("Napisane przez program"), 1);
  QCOMPARE(QDir(katalog_->path()).entryList(QDir::Files), QStringList{"wiersz.txt"});
  struct stat opis {};
  QCOMPARE(::stat(sciezka.constData(), &opis), 0);
  QCOMPARE(opis.st_mode & 07777, tryb);
}

// The UTF-8 filters, the first one chosen unless the user picks another,
// save the same lines and signature in UTF-8 with LF.
void OknoTest::ZapisWUtf8_data() {
  QTest::addColumn<QString>("filtr");
  QTest::newRow("filtr na start") << QString();
  QTest::newRow("tekst UTF-8") << QStringLiteral("tekst UTF-8 (*.txt)");
  QTest::newRow("wszystkie pliki") << QStringLiteral("wszystkie pliki, tekst UTF-8 (*)");
}

void OknoTest::ZapisWUtf8() {
  QFETCH(QString, filtr);
  Kliknij("PiszBtn");
  Kliknij("PiszBtn");
  filtr_ = filtr;
  odpowiedzi_.push_back(Sciezka("wiersz.txt"));
  Kliknij("ZapiszBtn");
  QVERIFY(komunikaty_.empty());
  const QByteArray tresc = Zawartosc(Sciezka("wiersz.txt"));
  QCOMPARE(tresc, PlikUtf8(StrofyZZiarna(2)));
  QVERIFY(!tresc.contains('\r'));
  QVERIFY(tresc.endsWith("\n\nNapisane przez program Strofik wersja 1.25\n"));
}

void OknoTest::AnulowanyZapis() {
  Kliknij("PiszBtn");
  odpowiedzi_.push_back(QString());
  Kliknij("ZapiszBtn");
  QVERIFY(QDir(katalog_->path()).entryList(QDir::Files).isEmpty());
  QVERIFY(komunikaty_.empty());
  QCOMPARE(Kartka()->IleLinii(), 5);
}

// Targets that fail for root too (and one that fails for others only); the
// error names the file and gives the reason in the command line's words, and
// the window goes on.
void OknoTest::NieudanyZapis_data() {
  QTest::addColumn<QString>("wzgledna");
  QTest::addColumn<QString>("powod");
  // clang-format off
  QTest::newRow("brak folderu") << "brak/wiersz.txt" << QString::fromUtf8("nie ma takiego pliku ani folderu");
  QTest::newRow("folder jest plikiem") << "plik/wiersz.txt" << QString::fromUtf8("część ścieżki nie jest folderem");
  QTest::newRow("folder") << "folder" << QString::fromUtf8("to jest folder");
  QTest::newRow("folder bez zapisu") << "tylko-odczyt/wiersz.txt" << QString::fromUtf8("brak uprawnień");
  // clang-format on
}

void OknoTest::NieudanyZapis() {
  QFETCH(QString, wzgledna);
  QFETCH(QString, powod);
  Zapisz(Sciezka("plik"), "zwykly plik\n");
  QVERIFY(QDir(katalog_->path()).mkdir("folder"));
  QVERIFY(QDir(katalog_->path()).mkdir("tylko-odczyt"));
  QVERIFY(QFile::setPermissions(Sciezka("tylko-odczyt"), QFile::ReadOwner | QFile::ExeOwner));
  if (wzgledna.startsWith("tylko-odczyt") && ::access(QFile::encodeName(Sciezka("tylko-odczyt")), W_OK) == 0)
    QSKIP("root writes into any folder");
  Kliknij("PiszBtn");
  const QString nazwa = Sciezka(wzgledna);
  odpowiedzi_.push_back(nazwa);
  Kliknij("ZapiszBtn");
  QCOMPARE(komunikaty_.size(), std::size_t{1});
  QCOMPARE(komunikaty_[0].tytul, QString("Strofik"));
  QCOMPARE(komunikaty_[0].ikona, QMessageBox::Critical);
  QCOMPARE(komunikaty_[0].przyciski, QMessageBox::Ok);
  QCOMPARE(komunikaty_[0].tekst, nazwa + ": " + powod);
  QCOMPARE(Zawartosc(Sciezka("plik")), QByteArray("zwykly plik\n"));
  Kliknij("PiszBtn");
  QCOMPARE(Kartka()->IleLinii(), 10);
}

// A write that fails half-way (here: the file size limit, which binds root
// as well) leaves the earlier file exactly as it was and no temporary file.
void OknoTest::NieudanyZapisZostawiaStaryPlik() {
  const QString nazwa = Sciezka("wiersz.txt");
  const QByteArray stary = "stary wiersz\r\n";
  Zapisz(nazwa, stary);
  for (int s = 0; s < 4; ++s) Kliknij("PiszBtn");
  odpowiedzi_.push_back(nazwa);

  rlimit dawny{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &dawny), 0);
  rlimit maly = dawny;
  maly.rlim_cur = 64;
  const auto dawnySygnal = std::signal(SIGXFSZ, SIG_IGN);
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
  Kliknij("ZapiszBtn");
  setrlimit(RLIMIT_FSIZE, &dawny);
  std::signal(SIGXFSZ, dawnySygnal);

  QCOMPARE(komunikaty_.size(), std::size_t{1});
  QVERIFY2(komunikaty_[0].tekst.startsWith(nazwa + ": "), qPrintable(komunikaty_[0].tekst));
  QCOMPARE(Zawartosc(nazwa), stary);
  QCOMPARE(QDir(katalog_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"wiersz.txt"});
}

// What the save meets at the chosen name. Every target but a regular file
// keeps its kind: a pipe or a device is written into, never replaced.
enum class TCel { Potok, PotokBezCzytelnika, DowiazanieDoPotoku, PelneUrzadzenie, DowiazanieDoPliku };

void OknoTest::ZapisDoPlikuSpecjalnego_data() {
  QTest::addColumn<int>("cel");
  QTest::addColumn<QString>("powod");  // the message's reason; empty: no message
  QTest::newRow("potok") << int(TCel::Potok) << QString();
  QTest::newRow("dowiazanie do potoku") << int(TCel::DowiazanieDoPotoku) << QString();
  QTest::newRow("potok bez czytelnika") << int(TCel::PotokBezCzytelnika)
                                        << QString::fromUtf8("nikt nie czyta z tego potoku");
  QTest::newRow("pelne urzadzenie") << int(TCel::PelneUrzadzenie) << QString("brak miejsca na dysku");
  QTest::newRow("dowiazanie do pliku") << int(TCel::DowiazanieDoPliku) << QString();
}

void OknoTest::ZapisDoPlikuSpecjalnego() {
  QFETCH(int, cel);
  QFETCH(QString, powod);
  const auto rodzaj = static_cast<TCel>(cel);
  const QByteArray wlasciwy = QFile::encodeName(Sciezka("wlasciwy"));
  const QString nazwa = Sciezka("wybrany.txt");
  const QByteArray wybrany = QFile::encodeName(nazwa);
  switch (rodzaj) {
    case TCel::Potok:
    case TCel::PotokBezCzytelnika: QCOMPARE(::mkfifo(wybrany.constData(), 0600), 0); break;
    case TCel::DowiazanieDoPotoku:
      QCOMPARE(::mkfifo(wlasciwy.constData(), 0600), 0);
      QCOMPARE(::symlink("wlasciwy", wybrany.constData()), 0);
      break;
    case TCel::PelneUrzadzenie:  // a node of its own, with the numbers of /dev/full
      if (::mknod(wybrany.constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) QSKIP("no right to make a device node");
      break;
    case TCel::DowiazanieDoPliku:
      Zapisz(Sciezka("wlasciwy"), "stary wiersz\r\n");
      QCOMPARE(::symlink("wlasciwy", wybrany.constData()), 0);
      break;
  }
  struct stat przed {};
  QCOMPARE(::lstat(wybrany.constData(), &przed), 0);

  // The reader opens first, so the pipe has one; the poem fits in the pipe's
  // buffer, so the save never waits for it.
  const bool zCzytelnikiem = rodzaj == TCel::Potok || rodzaj == TCel::DowiazanieDoPotoku;
  const int czytelnik = zCzytelnikiem ? ::open(wybrany.constData(), O_RDONLY | O_NONBLOCK) : -1;
  QCOMPARE(czytelnik >= 0, zCzytelnikiem);
  filtr_ = kFiltrCp1250;
  Kliknij("PiszBtn");
  odpowiedzi_.push_back(nazwa);
  Kliknij("ZapiszBtn");
  if (zCzytelnikiem) {
    QByteArray odebrane;
    char blok[4096];
    for (ssize_t n; (n = ::read(czytelnik, blok, sizeof blok)) > 0;) odebrane.append(blok, n);
    ::close(czytelnik);
    QCOMPARE(odebrane, Plik(StrofyZZiarna(1)));
  }

  struct stat po {};
  QCOMPARE(::lstat(wybrany.constData(), &po), 0);
  QCOMPARE(po.st_mode & S_IFMT, przed.st_mode & S_IFMT);
  if (rodzaj == TCel::DowiazanieDoPliku) QCOMPARE(Zawartosc(Sciezka("wlasciwy")), Plik(StrofyZZiarna(1)));
  if (powod.isEmpty()) {
    QVERIFY(komunikaty_.empty());
  } else {
    QCOMPARE(komunikaty_.size(), std::size_t{1});
    QCOMPARE(komunikaty_[0].tekst, nazwa + ": " + powod);
  }
  QCOMPARE(Kartka()->IleLinii(), 5);
}

// FormCreate's messages: the missing dictionary, then a refused batch; the
// CR LF breaks of the program's texts show as line breaks.
void OknoTest::KomunikatyStartu_data() {
  QTest::addColumn<QStringList>("argumenty");
  QTest::addColumn<bool>("zDomyslnym");
  QTest::addColumn<int>("wynik");
  QTest::addColumn<QStringList>("teksty");
  QTest::addColumn<int>("rzeczownikiZeSlownika");
  const QString brakDomyslnego = QString::fromUtf8("Wczytywany plik słownika default.slk nie istnieje.");
  QTest::newRow("bez argumentow, bez default.slk")
      << QStringList{} << false << int(TWynikStartu::Interaktywnie) << QStringList{brakDomyslnego} << 0;
  QTest::newRow("bez argumentow, z default.slk")
      << QStringList{} << true << int(TWynikStartu::Interaktywnie) << QStringList{} << 2;
  QTest::newRow("brakujacy slownik z argumentu")
      << QStringList{"brak.slk"} << true << int(TWynikStartu::Interaktywnie)
      << QStringList{QString::fromUtf8("Wczytywany plik słownika brak.slk nie istnieje.")} << 0;
  QTest::newRow("odmowa wsadu") << QStringList{"brak.slk", "x", "w.txt"} << false << int(TWynikStartu::WsadOdrzucony)
                                << QStringList{brakDomyslnego,
                                               QString::fromUtf8(
                                                   "Program uruchomiono z nieprawidłowymi parametrami:\n"
                                                   "brak.slk - plik słownika nie istnieje\n"
                                                   "liczba strof musi być liczbą całkowitą od 1 do 1000000")}
                                << 0;
}

void OknoTest::KomunikatyStartu() {
  QFETCH(QStringList, argumenty);
  QFETCH(bool, zDomyslnym);
  QFETCH(int, wynik);
  QFETCH(QStringList, teksty);
  QFETCH(int, rzeczownikiZeSlownika);
  if (zDomyslnym) QVERIFY(QFile::copy(STROFIK_DANE_OKNA "/maly.slk", Sciezka("default.slk")));
  std::vector<std::string> argi;
  for (const QString& a : argumenty) argi.push_back(a.toStdString());
  QCOMPARE(int(okno_->FormCreate(argi)), wynik);

  QCOMPARE(Kontrolka<QPlainTextEdit>("InfoBox")->toPlainText(),
           QString("Strofik wersja 1.25\nGramatyka wersja 3.06\nBuild 24.06.2004"));
  QStringList pokazane;
  for (const TKomunikat& k : komunikaty_) {
    pokazane.append(k.tekst);
    QCOMPARE(k.tytul, QString("Strofik"));
    QCOMPARE(k.ikona, QMessageBox::Critical);
    QCOMPARE(k.przyciski, QMessageBox::Ok);
  }
  QCOMPARE(pokazane, teksty);
  QCOMPARE(int(IleRzeczownikow), int(WbudowaneRzeczowniki) + rzeczownikiZeSlownika);
}

void OknoTest::WsadKonczyStart() {
  QCOMPARE(okno_->FormCreate({"2", "wiersz.txt"}), TWynikStartu::WsadGotowy);
  QCOMPARE(Zawartosc(Sciezka("wiersz.txt")).count("\r\n"), 2 * 5 + 1);
  QCOMPARE(Kartka()->IleLinii(), 0);
}

// Otworz shows the window with its version lines at once and loads the first
// dictionary once the first frame is painted; then the title names it, or a
// message tells that it is missing, once.
void OknoTest::OtwarcieOdkladaSlownik_data() {
  QTest::addColumn<bool>("zDomyslnym");
  QTest::addColumn<QString>("tytul");
  QTest::addColumn<QStringList>("teksty");
  QTest::addColumn<int>("rzeczownikiZeSlownika");
  QTest::newRow("z default.slk") << true << QString::fromUtf8("default.slk – Strofik") << QStringList{} << 2;
  QTest::newRow("bez default.slk") << false << QString("Strofik")
                                   << QStringList{QString::fromUtf8(
                                          "Wczytywany plik słownika default.slk nie istnieje.")}
                                   << 0;
}

void OknoTest::OtwarcieOdkladaSlownik() {
  QFETCH(bool, zDomyslnym);
  QFETCH(QString, tytul);
  QFETCH(QStringList, teksty);
  QFETCH(int, rzeczownikiZeSlownika);
  if (zDomyslnym) QVERIFY(QFile::copy(STROFIK_DANE_OKNA "/maly.slk", Sciezka("default.slk")));
  auto pokazane = [this] {
    QStringList wynik;
    for (const TKomunikat& k : komunikaty_) wynik.append(k.tekst);
    return wynik;
  };
  QVERIFY(okno_->Otworz({}));
  QVERIFY(okno_->isVisible());
  QCOMPARE(Kontrolka<QPlainTextEdit>("InfoBox")->toPlainText(),
           QString("Strofik wersja 1.25\nGramatyka wersja 3.06\nBuild 24.06.2004"));
  QCOMPARE(IleRzeczownikow, WbudowaneRzeczowniki);
  QVERIFY(komunikaty_.empty());
  QCOMPARE(okno_->windowHandle()->title(), QString("Strofik"));

  QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
  QTRY_COMPARE(int(IleRzeczownikow), int(WbudowaneRzeczowniki) + rzeczownikiZeSlownika);
  QTRY_COMPARE(pokazane(), teksty);
  QCOMPARE(okno_->windowHandle()->title(), tytul);
  okno_->repaint();
  QTest::qWait(10);
  QCOMPARE(pokazane(), teksty);
}

// A command that comes before the first frame loads the first dictionary
// before it runs, and the start loads none after it: the stanza and the
// report are the first dictionary's, and a dictionary the user chose stays.
void OknoTest::PolecenieDokonczaStart_data() {
  QTest::addColumn<QString>("akcja");
  QTest::addColumn<QString>("tytul");
  QTest::newRow("Pisz") << "PiszAkcja" << QString::fromUtf8("*default.slk – Strofik");
  QTest::newRow("Raport") << "RaportAkcja" << QString::fromUtf8("default.slk – Strofik");
  QTest::newRow("Slownik") << "SlownikAkcja" << QString::fromUtf8("inny.slk – Strofik");
}

void OknoTest::PolecenieDokonczaStart() {
  QFETCH(QString, akcja);
  QFETCH(QString, tytul);
  QVERIFY(QFile::copy(STROFIK_DANE_OKNA "/maly.slk", Sciezka("default.slk")));
  QVERIFY(QFile::copy(STROFIK_DANE_OKNA "/maly.slk", Sciezka("inny.slk")));
  odpowiedzi_ = {Sciezka("inny.slk")};
  QVERIFY(okno_->Otworz({}));
  Kontrolka<QAction>(qPrintable(akcja))->trigger();
  QCOMPARE(IleRzeczownikow, WbudowaneRzeczowniki + 2);
  QStringList oczekiwane;
  if (akcja == "PiszAkcja") oczekiwane = NaQt(StrofyZZiarna(1));
  if (akcja == "RaportAkcja") {
    std::vector<std::string> raport;
    TestujGramatyke("default.slk", raport);
    oczekiwane = NaQt(raport);
  }
  QCOMPARE(Kartka()->Linie(), oczekiwane);

  QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
  QTest::qWait(10);
  QCOMPARE(okno_->windowHandle()->title(), tytul);
  QCOMPARE(QFileInfo(QString::fromStdString(sesja_->NazwaSlownika())).fileName() + QString::fromUtf8(" – Strofik"),
           QString(tytul).remove('*'));
  QVERIFY(komunikaty_.empty());
}

// A batch through Otworz runs as FormCreate runs it: a batch written shows no
// window, a refused one shows the window after its messages.
void OknoTest::OtwarcieZWsadem_data() {
  QTest::addColumn<QStringList>("argumenty");
  QTest::addColumn<bool>("okno");
  QTest::addColumn<int>("komunikaty");
  QTest::newRow("wsad") << QStringList{"2", "wiersz.txt"} << false << 1;
  QTest::newRow("odmowa wsadu") << QStringList{"brak.slk", "x", "w.txt"} << true << 2;
}

void OknoTest::OtwarcieZWsadem() {
  QFETCH(QStringList, argumenty);
  QFETCH(bool, okno);
  QFETCH(int, komunikaty);
  std::vector<std::string> argi;
  for (const QString& a : argumenty) argi.push_back(a.toStdString());
  QCOMPARE(okno_->Otworz(argi), okno);
  QCOMPARE(okno_->isVisible(), okno);
  QCOMPARE(int(komunikaty_.size()), komunikaty);  // the missing default.slk first
  if (!okno) QCOMPARE(Zawartosc(Sciezka("wiersz.txt")).count("\r\n"), 2 * 5 + 1);
}

void OknoTest::ZamkniecieZwalniaSlownik() {
  PokazIAktywuj();
  QVERIFY(okno_->close());
  QVERIFY(Rzeczowniki.empty());
  QVERIFY(Czasowniki.empty());
}

// A window closed after its first paint, before the first dictionary was
// loaded, loads none.
void OknoTest::ZamknieteOknoNieLaduje() {
  QVERIFY(QFile::copy(STROFIK_DANE_OKNA "/maly.slk", Sciezka("default.slk")));
  QVERIFY(okno_->Otworz({}));
  QPixmap obraz(okno_->size());
  okno_->render(&obraz);  // paints it, which puts the load off until the events run
  QVERIFY(okno_->close());
  QTest::qWait(10);
  QVERIFY(Rzeczowniki.empty());
  QVERIFY(komunikaty_.empty());
}

// Qt's standard dialogs speak Polish whatever the locale: a message box's
// button and a file dialog's label.
void OknoTest::DialogiQtPoPolsku() {
  const QLocale jezyk;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QVERIFY(WczytajTlumaczeniaQt(*QCoreApplication::instance()));
  QMessageBox pytanie(QMessageBox::Question, QStringLiteral("Strofik"), QStringLiteral("?"),
                      QMessageBox::Ok | QMessageBox::Cancel);
  const QString anuluj = pytanie.button(QMessageBox::Cancel)->text();
  // The window made after the translations are in, as the program makes it.
  okno_ = std::make_unique<TOknoGlowne>(*sesja_);
  okno_->PokazDialog = [](QFileDialog&) { return QString(); };
  Kliknij("SlownikBtn");  // the dialog is made when first shown
  auto* szukaj = Kontrolka<QFileDialog>("OpenDialog1")->findChild<QLabel*>(QStringLiteral("lookInLabel"));
  QLocale::setDefault(jezyk);
  QCOMPARE(anuluj, QStringLiteral("Anuluj"));
  QVERIFY(szukaj != nullptr);
  QCOMPARE(szukaj->text(), QStringLiteral("Szukaj w:"));
}

// A dropped dictionary file loads as Słownik loads it; anything else is refused.
void OknoTest::UpuszczonySlownik_data() {
  QTest::addColumn<QString>("plik");
  QTest::addColumn<int>("pliki");
  QTest::addColumn<bool>("wczytany");
  QTest::newRow("słownik") << QString::fromUtf8("mój.slk") << 1 << true;
  QTest::newRow("wielkie litery") << QStringLiteral("MALY.SLK") << 1 << true;
  QTest::newRow("tekst") << QStringLiteral("maly.txt") << 1 << false;
  QTest::newRow("dwa pliki") << QStringLiteral("maly.slk") << 2 << false;
}

void OknoTest::UpuszczonySlownik() {
  QFETCH(QString, plik);
  QFETCH(int, pliki);
  QFETCH(bool, wczytany);
  const QString nazwa = Sciezka(plik);
  QVERIFY(QFile::copy(STROFIK_DANE_OKNA "/maly.slk", nazwa));
  QMimeData dane;
  dane.setUrls(QList<QUrl>(pliki, QUrl::fromLocalFile(nazwa)));
  PokazIAktywuj();
  const QPoint srodek = okno_->rect().center();
  QDragEnterEvent wejscie(srodek, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(okno_.get(), &wejscie);
  QCOMPARE(wejscie.isAccepted(), wczytany);
  QDropEvent upuszczenie(QPointF(srodek), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(okno_.get(), &upuszczenie);
  QCOMPARE(sesja_->NazwaSlownika(), wczytany ? QFile::encodeName(nazwa).toStdString() : std::string());
  QCOMPARE(int(IleRzeczownikow), int(WbudowaneRzeczowniki) + (wczytany ? 2 : 0));
  QVERIFY(komunikaty_.empty());
  QVERIFY(dialogi_.isEmpty());
}

// Ctrl+O opens the dictionary dialog and Ctrl+S the save dialog.
void OknoTest::SkrotyCtrl() {
  PokazIAktywuj();
  odpowiedzi_ = {QString(), QString()};
  QTest::keyClick(okno_.get(), Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(okno_.get(), Qt::Key_S, Qt::ControlModifier);
  QTRY_COMPARE(dialogi_, (QStringList{"OpenDialog1", "SaveDialog1"}));
}

// Every command is an action of the window with its key; its button
// triggers it, and a disabled action disables its button. The commands
// without a button are triggered by their keys.
void OknoTest::Akcje_data() {
  QTest::addColumn<QString>("przycisk");
  QTest::addColumn<QKeySequence>("skrot");
  QTest::newRow("PiszAkcja") << "PiszBtn" << QKeySequence();
  QTest::newRow("WyczyscAkcja") << "WyczyscBtn" << QKeySequence();
  QTest::newRow("SlownikAkcja") << "SlownikBtn" << QKeySequence(Qt::CTRL | Qt::Key_O);
  QTest::newRow("ZapiszAkcja") << "ZapiszBtn" << QKeySequence(Qt::CTRL | Qt::Key_S);
  QTest::newRow("DrukujAkcja") << "" << QKeySequence(Qt::CTRL | Qt::Key_P);
  QTest::newRow("RaportAkcja") << "" << QKeySequence(Qt::ALT | Qt::Key_I);
}

void OknoTest::Akcje() {
  QFETCH(QString, przycisk);
  QFETCH(QKeySequence, skrot);
  PokazIAktywuj();
  auto* akcja = Kontrolka<QAction>(QTest::currentDataTag());
  QVERIFY(okno_->actions().contains(akcja));
  QCOMPARE(akcja->shortcut(), skrot);
  QSignalSpy wyzwolenia(akcja, &QAction::triggered);
  odpowiedzi_ = {QString()};
  if (przycisk.isEmpty()) {
    QTest::keySequence(okno_.get(), skrot);
    QCOMPARE(wyzwolenia.count(), 1);
    return;
  }
  auto* btn = okno_->findChild<QPushButton*>(przycisk);
  QVERIFY(btn != nullptr);
  QCOMPARE(btn->text(), akcja->text());
  QCOMPARE(btn->toolTip(), akcja->toolTip());
  QTest::mouseClick(btn, Qt::LeftButton);
  QCOMPARE(wyzwolenia.count(), 1);
  akcja->setEnabled(false);
  QVERIFY(!btn->isEnabled());
  akcja->setEnabled(true);
  QVERIFY(btn->isEnabled());
}

// Each version line stands on one line of InfoBox, whole, in the widest
// stretch of the font that lets every line fit.
void OknoTest::WersjeWJednejLinii() {
  QCOMPARE(int(okno_->FormCreate({})), int(TWynikStartu::Interaktywnie));
  PokazIAktywuj();
  auto* info = Kontrolka<QPlainTextEdit>("InfoBox");
  const QFontMetrics miary(info->font());
  const int miejsce = info->viewport()->width() - 2 * int(info->document()->documentMargin());
  int linie = 0;
  for (QTextBlock blok = info->document()->begin(); blok.isValid(); blok = blok.next(), ++linie) {
    QVERIFY(blok.layout() != nullptr);
    QCOMPARE(blok.layout()->lineCount(), 1);
    QVERIFY2(miary.horizontalAdvance(blok.text()) <= miejsce, qPrintable(blok.text()));
  }
  QCOMPARE(linie, 3);

  QFont szerszy = info->font();
  QVERIFY(szerszy.stretch() < QFont::Unstretched);  // the lines need narrowing at this size
  szerszy.setStretch(szerszy.stretch() + 1);
  const QFontMetrics szersze(szerszy);
  const int kolumnaKursora = info->viewport()->width() - 2 * int(std::ceil(info->document()->documentMargin())) - 1;
  bool zaSzeroka = false;
  for (QTextBlock blok = info->document()->begin(); blok.isValid(); blok = blok.next())
    zaSzeroka = zaSzeroka || szersze.horizontalAdvance(blok.text()) > kolumnaKursora;
  QVERIFY2(zaSzeroka, qPrintable(QString::number(szerszy.stretch())));
}

// The save dialog itself asks before it replaces a file; only a yes saves.
void OknoTest::ZapisPytaPrzedZastapieniem_data() {
  QTest::addColumn<bool>("istnieje");
  QTest::addColumn<int>("odpowiedz");
  QTest::addColumn<bool>("zapisany");
  QTest::newRow("nowy plik") << false << int(QMessageBox::No) << true;
  QTest::newRow("zastap") << true << int(QMessageBox::Yes) << true;
  QTest::newRow("nie zastepuj") << true << int(QMessageBox::No) << false;
}

void OknoTest::ZapisPytaPrzedZastapieniem() {
  QFETCH(bool, istnieje);
  QFETCH(int, odpowiedz);
  QFETCH(bool, zapisany);
  const QString nazwa = Sciezka("wiersz.txt");
  const QByteArray stary = "stary wiersz\r\n";
  if (istnieje) Zapisz(nazwa, stary);
  QStringList pytania;
  // The user types the name and presses Save; a question, when the dialog
  // asks one, opens inside accept() and is answered from a timer.
  okno_->PokazDialog = [&](QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QTimer::singleShot(0, &dialog, [&] {
      QTimer odpowiadajacy;
      odpowiadajacy.setSingleShot(true);
      QObject::connect(&odpowiadajacy, &QTimer::timeout, [&] {
        auto* pytanie = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (pytanie == nullptr) return;
        pytania.append(pytanie->text());
        pytanie->button(QMessageBox::StandardButton(odpowiedz))->click();
      });
      odpowiadajacy.start(0);
      dialog.selectFile(nazwa);
      QMetaObject::invokeMethod(&dialog, "accept");  // what its Save button does
      if (dialog.isVisible()) dialog.reject();       // not replaced: the user gives up
    });
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  Kliknij("PiszBtn");
  Kliknij("ZapiszBtn");
  QCOMPARE(pytania.size(), istnieje ? 1 : 0);
  if (istnieje) QVERIFY2(pytania[0].contains(QStringLiteral("wiersz.txt")), qPrintable(pytania[0]));
  QCOMPARE(Zawartosc(nazwa), zapisany ? PlikUtf8(StrofyZZiarna(1)) : stary);
  QVERIFY(komunikaty_.empty());
}

// Closing the window or clearing the sheet with stanzas never saved asks
// first: Zapisz saves (a cancelled save keeps everything), Odrzuć drops
// them, Anuluj keeps them. Nothing unsaved, nothing asked.
void OknoTest::NiezapisaneStrofy_data() {
  QTest::addColumn<bool>("zamknij");           // else Wyczyść
  QTest::addColumn<bool>("zapisaneNajpierw");  // one stanza saved before
  QTest::addColumn<int>("dopisane");           // stanzas written after that
  QTest::addColumn<int>("odpowiedz");
  QTest::addColumn<QString>("plik");  // the save dialog's answer, "" cancels
  QTest::addColumn<bool>("pytanie");
  QTest::addColumn<bool>("porzucone");  // the window closed, the sheet cleared
  // clang-format off
  for (const bool zamknij : {true, false}) {
    const QString p = zamknij ? "zamknij, " : "wyczysc, ";
    QTest::newRow(qPrintable(p + "pusta kartka")) << zamknij << false << 0 << int(QMessageBox::Cancel) << "" << false << true;
    QTest::newRow(qPrintable(p + "po zapisie")) << zamknij << true << 0 << int(QMessageBox::Cancel) << "" << false << true;
    QTest::newRow(qPrintable(p + "zapisz")) << zamknij << false << 2 << int(QMessageBox::Save) << "wiersz.txt" << true << true;
    QTest::newRow(qPrintable(p + "zapis anulowany")) << zamknij << false << 1 << int(QMessageBox::Save) << "" << true << false;
    QTest::newRow(qPrintable(p + "odrzuc")) << zamknij << false << 1 << int(QMessageBox::Discard) << "" << true << true;
    QTest::newRow(qPrintable(p + "anuluj")) << zamknij << false << 1 << int(QMessageBox::Cancel) << "" << true << false;
    QTest::newRow(qPrintable(p + "strofa po zapisie")) << zamknij << true << 1 << int(QMessageBox::Cancel) << "" << true << false;
  }
  // clang-format on
}

void OknoTest::NiezapisaneStrofy() {
  QFETCH(bool, zamknij);
  QFETCH(bool, zapisaneNajpierw);
  QFETCH(int, dopisane);
  QFETCH(int, odpowiedz);
  QFETCH(QString, plik);
  QFETCH(bool, pytanie);
  QFETCH(bool, porzucone);
  const int strofy = (zapisaneNajpierw ? 1 : 0) + dopisane;
  // Made before a close releases the dictionary.
  const QByteArray pierwsza = PlikUtf8(StrofyZZiarna(1)), wszystkie = PlikUtf8(StrofyZZiarna(strofy));
  PokazIAktywuj();
  if (zapisaneNajpierw) {
    Kliknij("PiszBtn");
    odpowiedzi_.push_back(Sciezka("wczesniej.txt"));
    Kliknij("ZapiszBtn");
  }
  for (int s = 0; s < dopisane; ++s) Kliknij("PiszBtn");
  odpowiedzNaPytanie_ = QMessageBox::StandardButton(odpowiedz);
  if (pytanie && odpowiedz == QMessageBox::Save) odpowiedzi_.push_back(plik.isEmpty() ? plik : Sciezka(plik));
  if (zamknij) {
    QCOMPARE(okno_->close(), porzucone);
    QCOMPARE(okno_->isVisible(), !porzucone);
  } else {
    Kliknij("WyczyscBtn");
    QCOMPARE(Kartka()->IleLinii(), porzucone ? 0 : 5 * strofy);
  }
  QVERIFY(odpowiedzi_.empty());
  QCOMPARE(komunikaty_.size(), std::size_t(pytanie ? 1 : 0));
  if (pytanie) {
    const TKomunikat& k = komunikaty_[0];
    QCOMPARE(k.tytul, QString("Strofik"));
    QCOMPARE(k.ikona, QMessageBox::Question);
    QCOMPARE(k.tekst, QString::fromUtf8(zamknij ? "Strofy na kartce nie zostały zapisane. Czy zapisać je przed "
                                                  "zamknięciem okna?"
                                                : "Strofy na kartce nie zostały zapisane. Czy zapisać je przed "
                                                  "wyczyszczeniem kartki?"));
    QCOMPARE(k.przyciski, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QStringList napisy = k.napisy;
    napisy.sort();
    QCOMPARE(napisy, (QStringList{"&Odrzuć", "&Zapisz", "Anuluj"}));
  }
  if (!plik.isEmpty()) QCOMPARE(Zawartosc(Sciezka(plik)), wszystkie);
  // What was saved is never touched again.
  if (zapisaneNajpierw) QCOMPARE(Zawartosc(Sciezka("wczesniej.txt")), pierwsza);
}

// The title names the file the sheet was saved to and the dictionary in
// use, and marks stanzas written since the last save.
void OknoTest::TytulOkna() {
  QVERIFY(QFile::copy(STROFIK_DANE_OKNA "/maly.slk", Sciezka("default.slk")));
  QCOMPARE(int(okno_->FormCreate({})), int(TWynikStartu::Interaktywnie));
  PokazIAktywuj();
  auto tytul = [this] { return okno_->windowHandle()->title(); };
  QCOMPARE(tytul(), QString::fromUtf8("default.slk – Strofik"));
  Kliknij("PiszBtn");
  QCOMPARE(tytul(), QString::fromUtf8("*default.slk – Strofik"));
  odpowiedzi_ = {Sciezka("wiersz.txt")};
  Kliknij("ZapiszBtn");
  QCOMPARE(tytul(), QString::fromUtf8("wiersz.txt – default.slk – Strofik"));
  odpowiedzi_ = {QString::fromUtf8(STROFIK_DANE_OKNA "/maly.slk")};
  Kliknij("SlownikBtn");
  QCOMPARE(tytul(), QString::fromUtf8("wiersz.txt – maly.slk – Strofik"));
  Kliknij("PiszBtn");
  QCOMPARE(tytul(), QString::fromUtf8("*wiersz.txt – maly.slk – Strofik"));
  // A dictionary that fails to load leaves the built-in words: no name.
  odpowiedzi_ = {Sciezka("zniknal.slk")};
  Kliknij("SlownikBtn");
  QCOMPARE(komunikaty_.size(), std::size_t{1});
  QCOMPARE(tytul(), QString::fromUtf8("*wiersz.txt – Strofik"));
  // A cleared sheet is a new one, saved nowhere.
  Kliknij("WyczyscBtn");
  QCOMPARE(tytul(), QString("Strofik"));
}

// Printing lays the sheet's lines out on as many pages as they need, at a
// size for paper, and leaves the sheet as it was; a printer that fails is
// told, a cancelled dialog prints nothing.
void OknoTest::Druk_data() {
  QTest::addColumn<int>("strofy");
  QTest::addColumn<QString>("wydruk");  // "" cancels the dialog
  QTest::addColumn<int>("strony");      // -1: no file; 2: at least two
  QTest::addColumn<bool>("blad");
  QTest::newRow("jedna strofa") << 1 << "druk.pdf" << 1 << false;
  QTest::newRow("sto strof") << 100 << "druk.pdf" << 2 << false;
  QTest::newRow("anulowany") << 1 << "" << -1 << false;
  QTest::newRow("drukarka zawodzi") << 1 << "brak/druk.pdf" << -1 << true;
}

void OknoTest::Druk() {
  QFETCH(int, strofy);
  QFETCH(QString, wydruk);
  QFETCH(int, strony);
  QFETCH(bool, blad);
  for (int s = 0; s < strofy; ++s) Kliknij("PiszBtn");
  const QStringList przed = Kartka()->Linie();
  wydruk_ = wydruk.isEmpty() ? wydruk : Sciezka(wydruk);
  Kontrolka<QAction>("DrukujAkcja")->trigger();
  QCOMPARE(dialogi_, QStringList{"PrintDialog1"});
  if (strony == 1) QCOMPARE(StronyPdf(wydruk_), 1);
  if (strony == 2) QVERIFY2(StronyPdf(wydruk_) >= 2, qPrintable(QString::number(StronyPdf(wydruk_))));
  if (strony < 0) QVERIFY(!QFile::exists(Sciezka("druk.pdf")));
  QCOMPARE(komunikaty_.size(), std::size_t(blad ? 1 : 0));
  if (blad) QCOMPARE(komunikaty_[0].tekst, QString::fromUtf8("Nie udało się wydrukować wiersza."));
  QCOMPARE(Kartka()->Linie(), przed);
  QCOMPARE(Kartka()->font().pointSize(), 8);
}

// Every command is in the context menu: the window's (the keyboard's menu
// key on a button) and the sheet's, after its own entries; the menu's
// accelerator runs the report.
void OknoTest::MenuPolecen() {
  PokazIAktywuj();
  const QStringList polecenia{QString::fromUtf8("&Pisz strofę"),
                              QString::fromUtf8("&Wyczyść"),
                              QString::fromUtf8("&Słownik"),
                              QString::fromUtf8("&Zapisz"),
                              QString::fromUtf8("&Drukuj…"),
                              QString(),
                              QString::fromUtf8("&Informacje o słowniku")};
  auto napisy = [](const QMenu* menu) {
    QStringList wynik;
    for (const QAction* akcja : menu->actions()) wynik.append(akcja->text());
    return wynik;
  };
  auto* pisz = Kontrolka<QPushButton>("PiszBtn");
  QContextMenuEvent klawisz(QContextMenuEvent::Keyboard, pisz->rect().center(),
                            pisz->mapToGlobal(pisz->rect().center()));
  QApplication::sendEvent(pisz, &klawisz);
  auto* menu = Kontrolka<QMenu>("MenuOkna");
  QTRY_VERIFY(menu->isVisible());
  QCOMPARE(napisy(menu), polecenia);
  QTest::keyClick(menu, Qt::Key_I);
  QTRY_VERIFY(!menu->isVisible());
  std::vector<std::string> raport;
  TestujGramatyke(sesja_->NazwaSlownika(), raport);
  QCOMPARE(Kartka()->Linie(), NaQt(raport));

  QWidget* kartka = Kartka()->viewport();
  QContextMenuEvent mysz(QContextMenuEvent::Mouse, QPoint(10, 10), kartka->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(kartka, &mysz);
  QMenu* menuKartki = nullptr;
  QTRY_VERIFY((menuKartki = okno_->findChild<QMenu*>(QStringLiteral("MenuPola"))) != nullptr &&
              menuKartki->isVisible());
  const QStringList wpisy = napisy(menuKartki);
  QVERIFY2(wpisy.size() > polecenia.size() + 1, qPrintable(wpisy.join('|')));
  QCOMPARE(wpisy.mid(wpisy.size() - polecenia.size()), polecenia);
  menuKartki->close();
}

QTEST_MAIN(OknoTest)
#include "okno_test.moc"
