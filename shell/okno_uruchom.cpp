// The windowed side of the program: the application, the main window and
// its message loop.
#include <QApplication>

#include "shell/glowne.h"
#include "shell/okno.h"

bool OknoDostepne() { return true; }

int UruchomOknoGlowne(int argc, char** argv, const std::vector<std::string>& argumenty,
                      TKodowanieWiersza kodowanie) {
  QApplication aplikacja(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Strofik"));
  TOknoGlowne okno;
  if (okno.FormCreate(argumenty, kodowanie) == TWynikStartu::WsadGotowy) return 0;
  okno.show();
  return QApplication::exec();
}
