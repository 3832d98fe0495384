// SPDX-License-Identifier: GPL-3.0-or-later
// A file dialog opened and cancelled again and again during a game keeps no memory.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "tests/mainwindow/extrafenster.h"
#include "tests/sanitizer.h"

namespace {

// Cancels every modal file dialog as soon as it shows, from inside its own event loop.
class TAbbrechen : public QObject {
 public:
  TAbbrechen() { qApp->installEventFilter(this); }
  ~TAbbrechen() override { qApp->removeEventFilter(this); }
  int Abgebrochen = 0;

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
    auto* Box = qobject_cast<QFileDialog*>(Objekt);
    if (Box && Ereignis->type() == QEvent::Show && Box->isModal())
      QTimer::singleShot(0, Box, [this, Box] {
        ++Abgebrochen;
        Box->reject();
      });
    return false;
  }
};

// Resident memory of this process in bytes.
long Resident() {
  std::ifstream Statm("/proc/self/statm");
  long Seiten = 0, Resident = 0;
  Statm >> Seiten >> Resident;
  return Resident * ::sysconf(_SC_PAGESIZE);
}

using FileDialogMemory = Extrafenster;

TEST_F(FileDialogMemory, FourHundredDialogsDuringAGameKeepLessThanTwoMegabytes) {
  if (UnterAdressSanitizer)
    GTEST_SKIP() << "the sanitizer holds freed memory back, so resident memory says nothing";
  // The first uses fill caches that live as long as the program: fonts, icons, the folder.
  constexpr int Anlauf = 50, Messung = 400;
  long Vorher = 0, Nachher = 0;
  TAbbrechen Abbrechen;
  Form->MI_sp_sp->Click();
  // Each "Partie laden …" is chosen from the pump of the game that waits for blue, as a
  // user's choice would be.
  // One dialog at a time: the next is chosen only when the last one has closed.
  const auto Bereit = [&] {
    return Skript.WartetAufMensch() && !QApplication::activeModalWidget();
  };
  for (int i = 0; i < Anlauf + Messung; ++i)
    Skript.Wenn(Bereit, [&, i] {
      if (i == Anlauf) Vorher = Resident();
      Extras->MI_Laden->Click();
    });
  Skript.BeiMensch([&] {
    Nachher = Resident();
    Form->Beenden1->Click();
  });
  Skript.Start();
  Form->Starten1->Click();
  ASSERT_TRUE(Skript.Fertig());
  EXPECT_EQ(Abbrechen.Abgebrochen, Anlauf + Messung);
  std::printf("resident memory %.1f MB before, %.1f MB after %d file dialogs\n", Vorher / 1e6,
              Nachher / 1e6, Messung);
  EXPECT_LT(Nachher - Vorher, 2'000'000);
}

}  // namespace
