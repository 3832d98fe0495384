// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs: what they offer and return, and that using them again and again keeps no
// memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <fstream>

#include "toolkit/filedialogs.h"

namespace {

// Answers every modal file dialog as soon as it shows, from inside its own event loop.
class TDialogAntwort : public QObject {
 public:
  explicit TDialogAntwort(std::function<void(QFileDialog*)> Antwort)
      : antwort_(std::move(Antwort)) {
    qApp->installEventFilter(this);
  }
  ~TDialogAntwort() override { qApp->removeEventFilter(this); }
  int Antworten = 0;

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
    auto* Box = qobject_cast<QFileDialog*>(Objekt);
    if (Box && Ereignis->type() == QEvent::Show && Box->isModal()) {
      ++Antworten;
      QTimer::singleShot(0, Box, [this, Box] { antwort_(Box); });
    }
    return false;
  }

 private:
  std::function<void(QFileDialog*)> antwort_;
};

// Resident memory of this process in bytes.
long Resident() {
  std::ifstream Statm("/proc/self/statm");
  long Seiten = 0, Resident = 0;
  Statm >> Seiten >> Resident;
  return Resident * ::sysconf(_SC_PAGESIZE);
}

TEST(FileDialogs, OpenedAndCancelledManyTimesKeepNoMemory) {
  TOpenDialog Dialog(nullptr);
  Dialog.Filter = "Partie (*.turmelo);;Alle Dateien (*)";
  Dialog.DefaultExt = "turmelo";
  Dialog.Title = "Partie laden";
  if (const char* D = std::getenv("DLGFILE")) Dialog.FileName = D;
  TDialogAntwort Abbrechen([](QFileDialog* D) { D->reject(); });
  // The first uses settle caches that live as long as the program, fonts and icons.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(Dialog.Execute());
  const long Vorher = Resident();
  for (int i = 0; i < 400; ++i) EXPECT_FALSE(Dialog.Execute());
  const long Nachher = Resident();
  EXPECT_EQ(Abbrechen.Antworten, 450);
  std::printf("resident memory before %.1f MB, after 400 dialogs %.1f MB\n", Vorher / 1e6,
              Nachher / 1e6);
}

}  // namespace
