// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/glowne.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "composer/strofa.h"
#include "grammar/slownik.h"
#include "shell/kartka.h"
#include "shell/raport.h"
#include "shell/start.h"
#include "shell/teksty.h"
#include "shell/wybor_slownika.h"
#include "text/kodowanie.h"
#include "window/okno_dane.h"
#include "window/okno_kartka.h"
#include "window/okno_tekst.h"
#include "window/okno_zapis.h"

namespace {

// One command of the window: the object names of its action and of its
// button, the caption with its accelerator, the hint, the picture, the key
// that triggers it besides the accelerator (portable text, empty: none), and
// the button's place (x, y) with a size of 81 x 25.
struct TPrzycisk {
  const char* akcja;
  const char* nazwa;
  const char* napis;       // UTF-8
  const char* podpowiedz;  // UTF-8
  const char* obrazek;
  const char* skrot;
  int x, y;
};

static constexpr std::array<TPrzycisk, 4> kPrzyciski = {{
    // clang-format off
    {"PiszAkcja", "PiszBtn", "&Pisz strofę", "Pisz strofę wiersza", ":/strofik/pisz.xpm", "", 5, 8},
    {"WyczyscAkcja", "WyczyscBtn", "&Wyczyść", "Wyczyść obszar pisania", ":/strofik/wyczysc.xpm", "", 5, 40},
    {"SlownikAkcja", "SlownikBtn", "&Słownik", "Załaduj plik słownika", ":/strofik/slownik.xpm", "Ctrl+O", 5, 72},
    {"ZapiszAkcja", "ZapiszBtn", "&Zapisz", "Zapisz wyświetlany wiersz", ":/strofik/zapisz.xpm", "Ctrl+S", 5, 104},
    // clang-format on
}};
constexpr QSize kRozmiarPrzycisku(81, 25);

// The commands without a button: the object name of the action, its caption
// (with the menu's accelerator), hint and key (portable text).
struct TPolecenie {
  const char* akcja;
  const char* napis;       // UTF-8
  const char* podpowiedz;  // UTF-8
  const char* skrot;
};
static constexpr std::array<TPolecenie, 2> kPoleceniaBezPrzycisku = {{
    {"DrukujAkcja", "&Drukuj…", "Drukuj wiersz z kartki", "Ctrl+P"},
    {"RaportAkcja", "&Informacje o słowniku", "Dopisz na kartce informacje o pliku słownika",
     "Alt+I"},
}};

// The four choices of the stanza's form under the buttons: the list's object
// name, its label's object name and caption with its accelerator, the hint
// of both, and the label's top; the list stands right under its label.
struct TWybor {
  const char* nazwa;
  const char* etykieta;
  const char* napis;       // UTF-8
  const char* podpowiedz;  // UTF-8
  int y;
};
static constexpr std::array<TWybor, 4> kWybory = {{
    {"RymyBox", "RymyLabel", "&Rymy", "Układ rymów strofy", 136},
    {"SylabyBox", "SylabyLabel", "S&ylaby", "Liczba sylab w każdym wersie strofy albo średniówka",
     175},
    {"MetrumBox", "MetrumLabel", "&Metrum", "Metrum wersów strofy", 214},
    {"FormaBox", "FormaLabel", "&Forma", "Cały wiersz w formie; Pisz strofę pisze następny wiersz",
     253},
}};
constexpr int kWysokoscEtykiety = 14;
constexpr QSize kRozmiarListy(81, 22);
constexpr int kPunktyCzcionkiListy = 7;  // "bez rymów" fits the list's width

// A choice list whose font is set once, before it is first shown. A list
// makes its drop-down list at once when its font changes, only to give it
// the font; made when it is first opened, the drop-down list takes the
// list's font itself.
class TLista : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // REQUIRES: the list was never shown nor asked for its size.
  void UstawCzcionke(const QFont& czcionka) {
    PierwszaCzcionka = true;
    setFont(czcionka);
    PierwszaCzcionka = false;
  }

 protected:
  void changeEvent(QEvent* zdarzenie) override {
    if (PierwszaCzcionka && zdarzenie->type() == QEvent::FontChange)
      QWidget::changeEvent(zdarzenie);
    else QComboBox::changeEvent(zdarzenie);
  }

 private:
  bool PierwszaCzcionka = false;
};

// The rhyme list's first entry; the composer's schemes follow it.
constexpr char kBezRymow[] = "bez rymów";  // UTF-8
// The first entries of the syllable and metre lists; the composer's values follow.
constexpr char kDowolnaLiczbaSylab[] = "dowolnie";
constexpr char kBezMetrum[] = "bez metrum";
// The form list's first entry, the stanzas of the other lists; the poem
// forms follow.
constexpr char kStrofy[] = "strofy";
constexpr QSize kRozmiarOkna(548, 379);
constexpr int kSzerokoscPanelu = 92;
constexpr int kWysokoscInfo = 78;
constexpr int kPunktyCzcionki = 8;
constexpr int kPikseleCzcionkiInfo = 9;
// The save dialog's filters, in the dialog's order (the first one chosen at
// first), each with the encoding it saves the poem in.
struct TFiltrZapisu {
  const char* napis;  // UTF-8
  TKodowanieWiersza kodowanie;
};
static constexpr std::array<TFiltrZapisu, 3> kFiltryZapisu = {{
    {"tekst UTF-8 (*.txt)", TKodowanieWiersza::Utf8},
    {"tekst Windows-1250 (*.txt)", TKodowanieWiersza::Cp1250},
    {"wszystkie pliki, tekst UTF-8 (*)", TKodowanieWiersza::Utf8},
}};

TKodowanieWiersza KodowanieFiltru(const QString& filtr) {
  for (const TFiltrZapisu& f : kFiltryZapisu)
    if (filtr == QString::fromUtf8(f.napis)) return f.kodowanie;
  return kFiltryZapisu[0].kodowanie;
}

// The question before stanzas never saved are dropped, and its answers.
constexpr char kPytanieOZamknieciu[] =
    "Strofy na kartce nie zostały zapisane. Czy zapisać je przed zamknięciem okna?";
constexpr char kPytanieOWyczyszczeniu[] =
    "Strofy na kartce nie zostały zapisane. Czy zapisać je przed wyczyszczeniem kartki?";
constexpr std::array<std::pair<QMessageBox::StandardButton, const char*>, 3> kOdpowiedzi = {{
    {QMessageBox::Save, "&Zapisz"},
    {QMessageBox::Discard, "&Odrzuć"},
    {QMessageBox::Cancel, "Anuluj"},
}};

constexpr std::string_view kNieudanyDruk = "Nie udało się wydrukować wiersza."_cp;
constexpr char kBrakModuluDruku[] = "Nie można wczytać modułu drukowania programu: ";  // UTF-8

// The parts of the title, between them an en dash.
constexpr char kOddzielTytulu[] = " \u2013 ";

// "MS Sans Serif" where the system has it, otherwise its own sans-serif face,
// named as the face it is: a font asked for by the system's alias ("Sans
// Serif") is made twice at every size, under the alias and as that face. The
// system's font is made at start all the same, for the application.
// Asked by name: listing every family would read each one's styles.
QFont CzcionkaOkna() {
  const QString nazwa = QStringLiteral("MS Sans Serif");
  QFont czcionka;
  if (QFontDatabase::hasFamily(nazwa)) {
    czcionka = QFont(nazwa);
  } else {
    czcionka = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    czcionka.setFamily(QFontInfo(czcionka).family());
  }
  czcionka.setStyleHint(QFont::SansSerif);
  czcionka.setPointSize(kPunktyCzcionki);
  return czcionka;
}

// A picture of the resources, read as the format that its suffix names. The
// reader is told not to guess: a reader that guesses asks every image plugin
// whether it reads the picture, loading each one.
QPixmap Obrazek(const char* nazwa) {
  const char* kropka = std::strrchr(nazwa, '.');
  QImageReader czytnik(QString::fromLatin1(nazwa), kropka != nullptr ? kropka + 1 : "");
  czytnik.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(czytnik.read());
}

QString DomyslnyDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

void DomyslneOkno(QMessageBox& okno) { okno.exec(); }

// The dictionary file that a drag brings: one local file named *.slk (in any
// case), else an empty string.
QString UpuszczonySlownik(const QMimeData* dane) {
  if (dane == nullptr || dane->urls().size() != 1) return {};
  const QUrl& adres = dane->urls().first();
  if (!adres.isLocalFile()) return {};
  const QString nazwa = adres.toLocalFile();
  return nazwa.endsWith(QStringLiteral(".slk"), Qt::CaseInsensitive) ? nazwa : QString();
}

// The file name of the dictionary `nazwa` (system encoding), as the title
// shows it.
QString NazwaSlownikaWTytule(const std::string& nazwa) {
  return QFileInfo(QFile::decodeName(QByteArray::fromStdString(nazwa))).fileName();
}

// Runs one command of the window. Memory that does not suffice ends it with
// a message, and the sheet keeps what it holds; nothing escapes into Qt.
template <typename F>
void Polecenie(TInterfejs& ui, F&& polecenie) {
  try {
    polecenie();
  } catch (const std::bad_alloc&) {
    try {
      ui.PokazKomunikat(kBrakPamieci);
    } catch (const std::bad_alloc&) {
      // Not even the message fits; the window goes on without it.
    }
  }
}

}  // namespace

// The pictures are built into a static library, whose resources the linker
// keeps only when something names them. Outside any namespace, as Qt asks.
static void WczytajObrazki() { Q_INIT_RESOURCE(zasoby); }

TOknoGlowne::TOknoGlowne(TSesja& sesja, QWidget* rodzic)
    : QWidget(rodzic), PokazDialog(DomyslnyDialog), PokazOkno(DomyslneOkno), Sesja(sesja) {
  WczytajObrazki();
  UstawOkno();
  UtworzPanel();
  UtworzAkcje();
  UtworzPrzyciski();
  UtworzWybory();
  UtworzInfoBox();
  UtworzKartke();
  KatalogStartowyZapisu = KatalogZapisu();
  UstawKolejnoscTab();
  PolaczAkcje();
}

void TOknoGlowne::UstawOkno() {
  setObjectName(QStringLiteral("OknoGlowne"));
  UstawTytul();
  setWindowIcon(QIcon(Obrazek(":/strofik/strofik.png")));
  resize(kRozmiarOkna);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFont(CzcionkaOkna());
}

void TOknoGlowne::UtworzPanel() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setFixedWidth(kSzerokoscPanelu);
}

void TOknoGlowne::UtworzAkcje() {
  std::array<QAction*, kPrzyciski.size()> akcje{};
  for (std::size_t i = 0; i < kPrzyciski.size(); ++i) {
    const TPrzycisk& opis = kPrzyciski[i];
    auto* akcja = new QAction(QIcon(Obrazek(opis.obrazek)), QString::fromUtf8(opis.napis), this);
    akcja->setObjectName(QString::fromLatin1(opis.akcja));
    akcja->setToolTip(QString::fromUtf8(opis.podpowiedz));
    akcja->setShortcut(QKeySequence(QString::fromLatin1(opis.skrot), QKeySequence::PortableText));
    addAction(akcja);  // its key works wherever the focus is in the window
    akcje[i] = akcja;
  }
  PiszAkcja = akcje[0];
  WyczyscAkcja = akcje[1];
  SlownikAkcja = akcje[2];
  ZapiszAkcja = akcje[3];
  QIcon slownik = SlownikAkcja->icon();
  slownik.addPixmap(Obrazek(":/strofik/slownik_wyl.xpm"), QIcon::Disabled);
  SlownikAkcja->setIcon(slownik);
  // Printing and the report have no button; a double-click on InfoBox also
  // triggers the report.
  std::array<QAction*, kPoleceniaBezPrzycisku.size()> bezPrzycisku{};
  for (std::size_t i = 0; i < kPoleceniaBezPrzycisku.size(); ++i) {
    const TPolecenie& opis = kPoleceniaBezPrzycisku[i];
    auto* akcja = new QAction(QString::fromUtf8(opis.napis), this);
    akcja->setObjectName(QString::fromLatin1(opis.akcja));
    akcja->setToolTip(QString::fromUtf8(opis.podpowiedz));
    akcja->setShortcut(QKeySequence(QString::fromLatin1(opis.skrot), QKeySequence::PortableText));
    addAction(akcja);
    bezPrzycisku[i] = akcja;
  }
  DrukujAkcja = bezPrzycisku[0];
  RaportAkcja = bezPrzycisku[1];
}

void TOknoGlowne::UtworzPrzyciski() {
  std::array<QPushButton*, kPrzyciski.size()> przyciski{};
  const std::array<QAction*, kPrzyciski.size()> akcje = {PiszAkcja, WyczyscAkcja, SlownikAkcja,
                                                         ZapiszAkcja};
  for (std::size_t i = 0; i < kPrzyciski.size(); ++i) {
    QAction* akcja = akcje[i];
    auto* przycisk = new QPushButton(akcja->icon(), akcja->text(), Panel1);
    przycisk->setObjectName(QString::fromLatin1(kPrzyciski[i].nazwa));
    przycisk->setToolTip(akcja->toolTip());
    przycisk->setGeometry(QRect(QPoint(kPrzyciski[i].x, kPrzyciski[i].y), kRozmiarPrzycisku));
    przycisk->setAutoDefault(true);  // Enter presses the focused button
    connect(przycisk, &QPushButton::clicked, akcja, &QAction::trigger);
    connect(akcja, &QAction::enabledChanged, przycisk, &QWidget::setEnabled);
    przyciski[i] = przycisk;
  }
  PiszBtn = przyciski[0];
  WyczyscBtn = przyciski[1];
  SlownikBtn = przyciski[2];
  ZapiszBtn = przyciski[3];
  PiszBtn->setDefault(true);
}

void TOknoGlowne::UtworzWybory() {
  std::array<QComboBox*, kWybory.size()> listy{};
  for (std::size_t i = 0; i < kWybory.size(); ++i) {
    const TWybor& opis = kWybory[i];
    auto* etykieta = new QLabel(QString::fromUtf8(opis.napis), Panel1);
    etykieta->setObjectName(QString::fromLatin1(opis.etykieta));
    etykieta->setToolTip(QString::fromUtf8(opis.podpowiedz));
    etykieta->setGeometry(
        QRect(QPoint(5, opis.y), QSize(kRozmiarListy.width(), kWysokoscEtykiety)));
    auto* lista = new TLista(Panel1);
    lista->setObjectName(QString::fromLatin1(opis.nazwa));
    lista->setToolTip(QString::fromUtf8(opis.podpowiedz));
    lista->setGeometry(QRect(QPoint(5, opis.y + kWysokoscEtykiety), kRozmiarListy));
    QFont mniejsza = font();
    mniejsza.setPointSize(kPunktyCzcionkiListy);
    lista->UstawCzcionke(mniejsza);
    etykieta->setBuddy(lista);
    listy[i] = lista;
  }
  RymyBox = listy[0];
  SylabyBox = listy[1];
  RymyBox->addItem(QString::fromUtf8(kBezRymow), int(TSchemat::Brak));
  for (const TOpisSchematu& s : Schematy())
    RymyBox->addItem(QString::fromLatin1(s.Nazwa.data(), qsizetype(s.Nazwa.size())),
                     int(s.Schemat));
  MetrumBox = listy[2];
  SylabyBox->addItem(QString::fromUtf8(kDowolnaLiczbaSylab), QString());
  for (const std::string& w : WartosciSylab())
    SylabyBox->addItem(QString::fromLatin1(w.data(), qsizetype(w.size())),
                       QString::fromLatin1(w.data(), qsizetype(w.size())));
  MetrumBox->addItem(QString::fromUtf8(kBezMetrum), int(TMetrum::Brak));
  for (const TOpisMetrum& m : Metra())
    MetrumBox->addItem(QString::fromLatin1(m.Nazwa.data(), qsizetype(m.Nazwa.size())),
                       int(m.Metrum));
  FormaBox = listy[3];
  FormaBox->addItem(QString::fromUtf8(kStrofy), int(TFormaWiersza::Brak));
  for (const TOpisFormyWiersza& f : FormyWierszy())
    FormaBox->addItem(QString::fromStdString(Cp1250NaUtf8(f.Wartosc)), int(f.Forma));
  // A poem form has its own rhymes.
  connect(FormaBox, &QComboBox::currentIndexChanged, this,
          [this](int i) { RymyBox->setEnabled(i == 0); });
}

TForma TOknoGlowne::FormaStrofy() const {
  TForma forma;
  forma.Wiersz = static_cast<TFormaWiersza>(FormaBox->currentData().toInt());
  if (forma.Wiersz == TFormaWiersza::Brak)
    forma.Schemat = static_cast<TSchemat>(RymyBox->currentData().toInt());
  const std::string sylaby = SylabyBox->currentData().toString().toStdString();
  if (!sylaby.empty()) CzytajSylaby(sylaby, forma);
  forma.Metrum = static_cast<TMetrum>(MetrumBox->currentData().toInt());
  return forma;
}

void TOknoGlowne::UtworzInfoBox() {
  InfoBox = new QPlainTextEdit(Panel1);
  InfoBox->setObjectName(QStringLiteral("InfoBox"));
  InfoBox->setReadOnly(true);
  InfoBox->setFocusPolicy(Qt::ClickFocus);
  InfoBox->setFixedHeight(kWysokoscInfo);
  InfoBox->setLineWrapMode(QPlainTextEdit::NoWrap);
  InfoBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  InfoBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  InfoBox->setToolTip(
      QStringLiteral("Kliknij dwukrotnie, aby wyświetlić informacje o pliku słownika (Alt+I)"));
  QPalette paleta = InfoBox->palette();
  paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
  InfoBox->setPalette(paleta);
  QFont maly = font();
  maly.setPixelSize(kPikseleCzcionkiInfo);
  InfoBox->setFont(maly);
  InfoBox->viewport()->installEventFilter(this);

  auto* ukladPanelu = new QVBoxLayout(Panel1);
  ukladPanelu->setContentsMargins(Panel1->frameWidth(), 0, Panel1->frameWidth(),
                                  Panel1->frameWidth());
  ukladPanelu->addStretch();
  ukladPanelu->addWidget(InfoBox);
}

void TOknoGlowne::UtworzKartke() {
  Kartka = new TKartka(this);
  Kartka->setObjectName(QStringLiteral("Kartka"));
  Kartka->setFocusPolicy(Qt::ClickFocus);

  auto* uklad = new QHBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  uklad->addWidget(Panel1);
  uklad->addWidget(Kartka);
}

// Each dialog is made the first time it is shown: building one costs about
// half of the window's start.
QFileDialog& TOknoGlowne::DialogZapisu() {
  if (SaveDialog1 != nullptr) return *SaveDialog1;
  SaveDialog1 = new QFileDialog(this);
  SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
  SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);  // it asks before replacing a file
  SaveDialog1->setDefaultSuffix(QStringLiteral("txt"));
  QStringList filtry;
  for (const TFiltrZapisu& f : kFiltryZapisu) filtry.append(QString::fromUtf8(f.napis));
  SaveDialog1->setNameFilters(filtry);
  SaveDialog1->setDirectory(KatalogStartowyZapisu);
  return *SaveDialog1;
}

QFileDialog& TOknoGlowne::DialogOtwarcia() {
  if (OpenDialog1 != nullptr) return *OpenDialog1;
  OpenDialog1 = new QFileDialog(this);
  OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
  OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
  OpenDialog1->setFileMode(QFileDialog::ExistingFile);
  OpenDialog1->setNameFilter(QStringLiteral("pliki słownika (*.slk)"));
  if (const QString dane = FolderDanych(); !dane.isEmpty())
    OpenDialog1->setSidebarUrls(OpenDialog1->sidebarUrls() << QUrl::fromLocalFile(dane));
  return *OpenDialog1;
}

void TOknoGlowne::UstawKolejnoscTab() {
  setTabOrder(PiszBtn, WyczyscBtn);
  setTabOrder(WyczyscBtn, ZapiszBtn);
  setTabOrder(ZapiszBtn, InfoBox);
  setTabOrder(InfoBox, SlownikBtn);
  setTabOrder(SlownikBtn, RymyBox);
  setTabOrder(RymyBox, SylabyBox);
  setTabOrder(SylabyBox, MetrumBox);
  setTabOrder(MetrumBox, FormaBox);
  setTabOrder(FormaBox, Kartka);
  PiszBtn->setFocus();
}

void TOknoGlowne::PolaczAkcje() {
  for (QPlainTextEdit* pole : {static_cast<QPlainTextEdit*>(Kartka), InfoBox}) {
    pole->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pole, &QWidget::customContextMenuRequested, this,
            [this, pole](const QPoint& miejsce) { PokazMenuPola(*pole, miejsce); });
  }
  connect(PiszAkcja, &QAction::triggered, this, &TOknoGlowne::PiszStrofe);
  connect(WyczyscAkcja, &QAction::triggered, this, &TOknoGlowne::Wyczysc);
  connect(SlownikAkcja, &QAction::triggered, this, &TOknoGlowne::SlownikBtnClick);
  connect(ZapiszAkcja, &QAction::triggered, this, &TOknoGlowne::Zapisz);
  connect(DrukujAkcja, &QAction::triggered, this, &TOknoGlowne::Drukuj);
  connect(RaportAkcja, &QAction::triggered, this, &TOknoGlowne::PokazRaport);
  setAcceptDrops(true);
}

TOknoGlowne::~TOknoGlowne() = default;

TWynikStartu TOknoGlowne::FormCreate(const std::vector<std::string>& argumenty, const TForma& forma,
                                     TKodowanieWiersza kodowanie) {
  const TWynikStartu wynik = PrzebiegStartu(Sesja, *this, argumenty, forma, kodowanie);
  NazwijPierwszySlownik(wynik != TWynikStartu::BladPliku);
  return wynik;
}

bool TOknoGlowne::Otworz(const std::vector<std::string>& argumenty, const TForma& forma,
                         TKodowanieWiersza kodowanie) {
  if (PotrzebujeOkna(argumenty)) {
    // PrzebiegStartu's steps but the batch, the dictionary's after the frame.
    for (const std::string_view linia : kWersje) DopiszInfo(linia);
    OdlozonyStart = argumenty;
  } else if (FormCreate(argumenty, forma, kodowanie) == TWynikStartu::WsadGotowy) {
    return false;
  }
  show();
  return true;
}

void TOknoGlowne::paintEvent(QPaintEvent* zdarzenie) {
  QWidget::paintEvent(zdarzenie);
  if (!OdlozonyStart || StartZaplanowany) return;
  // A queued call runs once the whole frame is painted and on the screen.
  StartZaplanowany = true;
  QMetaObject::invokeMethod(this, &TOknoGlowne::DokonczStart, Qt::QueuedConnection);
}

void TOknoGlowne::DokonczStart() {
  if (!OdlozonyStart) return;
  const std::vector<std::string> argumenty = std::move(*OdlozonyStart);
  OdlozonyStart.reset();
  Polecenie(*this, [this, &argumenty] {
    NazwijPierwszySlownik(PierwszySlownik(Sesja, *this, argumenty));
  });
}

void TOknoGlowne::NazwijPierwszySlownik(bool udany) {
  // A dictionary that was missing was never loaded and leaves no name.
  if (udany && !Sesja.NazwaSlownika().empty())
    SlownikWTytule = NazwaSlownikaWTytule(Sesja.NazwaSlownika());
  UstawTytul();
}

void TOknoGlowne::UstawTytul() {
  const QString oddziel = QString::fromUtf8(kOddzielTytulu);
  QString tytul = QStringLiteral("[*]");  // where the mark of unsaved stanzas stands
  if (!ZapisanyPlik.isEmpty()) tytul += QFileInfo(ZapisanyPlik).fileName() + oddziel;
  if (!SlownikWTytule.isEmpty()) tytul += SlownikWTytule + oddziel;
  setWindowTitle(tytul + ZCp1250(kTytul));
  setWindowModified(Niezapisane);
}

void TOknoGlowne::PokazKomunikat(std::string_view tekst) {
  QMessageBox okno(QMessageBox::Critical, ZCp1250(kTytul), TekstKomunikatu(tekst), QMessageBox::Ok,
                   this);
  PokazOkno(okno);
}

void TOknoGlowne::PokazBlad(const TBladPliku& blad) {
  QMessageBox okno(QMessageBox::Critical, ZCp1250(kTytul), QString::fromLocal8Bit(OpisBledu(blad)),
                   QMessageBox::Ok, this);
  PokazOkno(okno);
}

void TOknoGlowne::DopiszInfo(std::string_view linia) {
  InfoBox->appendPlainText(ZCp1250(linia));
  if (isVisible()) DopasujInfoBox();
}

void TOknoGlowne::showEvent(QShowEvent* zdarzenie) {
  QWidget::showEvent(zdarzenie);
  DopasujInfoBox();  // the box has its final width only now
}

void TOknoGlowne::DopasujInfoBox() {
  // 1: the cursor's column
  const int miejsce = InfoBox->viewport()->width() -
                      2 * static_cast<int>(std::ceil(InfoBox->document()->documentMargin())) - 1;
  const QStringList linie = InfoBox->toPlainText().split(QLatin1Char('\n'));
  // Each stretch is a font engine of its own, so as few are measured as can
  // be. The full width is measured in any stretch, which draws as the
  // unstretched font does and is the engine that the box was laid out in.
  QFont czcionka = InfoBox->font();
  auto najszersza = [&linie, &czcionka](int rozciagniecie) {
    czcionka.setStretch(rozciagniecie);
    const QFontMetrics miary(czcionka);
    int szerokosc = 0;
    for (const QString& linia : linie)
      szerokosc = std::max(szerokosc, miary.horizontalAdvance(linia));
    return szerokosc;
  };
  auto miesciSie = [&](int rozciagniecie) { return najszersza(rozciagniecie) <= miejsce; };
  constexpr int kNajwezsza = 50;
  int rozciagniecie = QFont::AnyStretch;
  if (const int pelna = najszersza(rozciagniecie); pelna > miejsce) {
    // Advances scale with the stretch, each glyph's to whole pixels: the
    // proportional stretch is close, and a step or two from it finds the
    // widest one that fits (or the narrowest allowed).
    rozciagniecie =
        std::clamp(QFont::Unstretched * miejsce / pelna, kNajwezsza, QFont::Unstretched - 1);
    if (miesciSie(rozciagniecie)) {
      while (rozciagniecie + 1 < QFont::Unstretched && miesciSie(rozciagniecie + 1))
        ++rozciagniecie;
    } else {
      while (rozciagniecie > kNajwezsza && !miesciSie(--rozciagniecie)) {
      }
    }
  }
  czcionka.setStretch(rozciagniecie);
  InfoBox->setFont(czcionka);
}

void TOknoGlowne::closeEvent(QCloseEvent* zdarzenie) {
  if (!MoznaPorzucic(kPytanieOZamknieciu)) {
    zdarzenie->ignore();
    return;
  }
  FormClose();
  zdarzenie->accept();
}

bool TOknoGlowne::MoznaPorzucic(const char* pytanie) {
  if (!Niezapisane) return true;
  QMessageBox okno(QMessageBox::Question, ZCp1250(kTytul), QString::fromUtf8(pytanie),
                   QMessageBox::NoButton, this);
  for (const auto& [przycisk, napis] : kOdpowiedzi)
    okno.addButton(przycisk)->setText(QString::fromUtf8(napis));
  okno.setDefaultButton(QMessageBox::Save);
  okno.setEscapeButton(QMessageBox::Cancel);
  PokazOkno(okno);
  switch (okno.standardButton(okno.clickedButton())) {
    case QMessageBox::Save: return ZapiszKartke();
    case QMessageBox::Discard: return true;
    default: return false;
  }
}

void TOknoGlowne::contextMenuEvent(QContextMenuEvent* zdarzenie) {
  if (MenuOkna == nullptr) {
    MenuOkna = new QMenu(this);
    MenuOkna->setObjectName(QStringLiteral("MenuOkna"));
    DodajPolecenia(*MenuOkna);
  }
  MenuOkna->popup(zdarzenie->globalPos());
  zdarzenie->accept();
}

void TOknoGlowne::PokazMenuPola(QPlainTextEdit& pole, const QPoint& miejsce) {
  // The box's own entries (copying, selecting) first, then the window's.
  QMenu* menu = pole.createStandardContextMenu(miejsce);
  menu->setObjectName(QStringLiteral("MenuPola"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  DodajPolecenia(*menu);
  menu->popup(pole.viewport()->mapToGlobal(miejsce));
}

void TOknoGlowne::DodajPolecenia(QMenu& menu) const {
  menu.addActions({PiszAkcja, WyczyscAkcja, SlownikAkcja, ZapiszAkcja, DrukujAkcja});
  menu.addSeparator();
  menu.addAction(RaportAkcja);
}

void TOknoGlowne::keyPressEvent(QKeyEvent* zdarzenie) {
  const bool enter = zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter;
  if (enter && (zdarzenie->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    PiszAkcja->trigger();
    zdarzenie->accept();
    return;
  }
  QWidget::keyPressEvent(zdarzenie);
}

void TOknoGlowne::dragEnterEvent(QDragEnterEvent* zdarzenie) {
  if (!UpuszczonySlownik(zdarzenie->mimeData()).isEmpty()) zdarzenie->acceptProposedAction();
}

void TOknoGlowne::dropEvent(QDropEvent* zdarzenie) {
  const QString nazwa = UpuszczonySlownik(zdarzenie->mimeData());
  if (nazwa.isEmpty()) return;
  zdarzenie->acceptProposedAction();
  WczytajSlownik(QFile::encodeName(nazwa).toStdString());
}

bool TOknoGlowne::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == InfoBox->viewport() && zdarzenie->type() == QEvent::MouseButtonDblClick) {
    RaportAkcja->trigger();
    return true;
  }
  return QWidget::eventFilter(obiekt, zdarzenie);
}

void TOknoGlowne::PiszStrofe() {
  DokonczStart();
  Polecenie(*this, [this] {
    const TForma forma = FormaStrofy();
    // Choices that contradict each other (trochee with 7+6) write nothing.
    if (const auto sprzecznosc = SprzecznoscFormy(forma)) {
      PokazKomunikat(Utf8NaCp1250(*sprzecznosc));
      return;
    }
    std::vector<std::string> linie;
    CzescNaKartke(Sesja.Kompozytor(), forma, Kartka->IleLinii() > 0, linie);
    Kartka->DopiszLinie(ZCp1250(linie));
    Niezapisane = true;
    setWindowModified(true);
  });
}

void TOknoGlowne::Wyczysc() {
  if (!MoznaPorzucic(kPytanieOWyczyszczeniu)) return;
  Kartka->Wyczysc();
  Niezapisane = false;
  ZapisanyPlik.clear();  // a new sheet, not the saved one
  UstawTytul();
}

void TOknoGlowne::SlownikBtnClick() {
  Polecenie(*this, [this] {
    const QString nazwa = PokazDialog(DialogOtwarcia());
    if (nazwa.isEmpty()) return;
    WczytajSlownik(QFile::encodeName(nazwa).toStdString());
  });
}

void TOknoGlowne::WczytajSlownik(const std::string& nazwa) {
  DokonczStart();  // the user's choice comes after the first dictionary
  Polecenie(*this, [this, &nazwa] {
    // A load that failed leaves the built-in words and what it read before;
    // a named pipe that nobody writes into is refused, never waited for.
    SlownikWTytule.clear();
    if (ZaladujIZglos(Sesja, *this, nazwa, TPotokBezPiszacego::Odmow))
      SlownikWTytule = NazwaSlownikaWTytule(nazwa);
    UstawTytul();
  });
}

void TOknoGlowne::Zapisz() { ZapiszKartke(); }

bool TOknoGlowne::ZapiszKartke() {
  bool zapisano = false;
  Polecenie(*this, [this, &zapisano] {
    const QString nazwa = PokazDialog(DialogZapisu());
    if (nazwa.isEmpty()) return;
    try {
      ZapiszPlik(nazwa,
                 TrescZapisu(Kartka->Linie(), KodowanieFiltru(SaveDialog1->selectedNameFilter())));
    } catch (const TBladPliku& blad) {
      PokazBlad(blad);
      return;
    }
    zapisano = true;
    Niezapisane = false;
    ZapisanyPlik = nazwa;
    UstawTytul();
  });
  return zapisano;
}

void TOknoGlowne::Drukuj() {
  Polecenie(*this, [this] {
    std::string powod;
    const TWejscieModuluDruku drukuj = ModulDruku(powod);
    if (drukuj == nullptr) {
      QMessageBox okno(QMessageBox::Critical, ZCp1250(kTytul),
                       QString::fromUtf8(kBrakModuluDruku) + QString::fromUtf8(powod),
                       QMessageBox::Ok, this);
      PokazOkno(okno);
      return;
    }
    if (drukuj(this, *Kartka->document(), PokazDialogDruku) == TWynikDruku::Nieudany)
      PokazKomunikat(kNieudanyDruk);
  });
}

void TOknoGlowne::PokazRaport() {
  DokonczStart();
  Polecenie(*this, [this] {
    std::vector<std::string> linie;
    TestujGramatyke(Sesja.NazwaSlownika(), linie);
    Kartka->DopiszLinie(ZCp1250(linie));
  });
}

void TOknoGlowne::FormClose() {
  OdlozonyStart.reset();  // a closed window loads nothing more
  ZwolnijSlownik();
}
