// SPDX-License-Identifier: GPL-3.0-or-later
// A program that loses memory in one of its event handlers, as a fault of ours would. Under
// the leak check, with the project's suppressions, it must be reported.
#include <QApplication>

#include "toolkit/timer.h"

namespace {

// Out of line, so that the report names it.
[[gnu::noinline]] void VerliereSpeicher() {
  int* volatile Verloren = new int[256];
  Verloren[0] = 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  TTimer Timer(nullptr);
  Timer.Interval = 1;
  Timer.OnTimer = [](TObject*) {
    VerliereSpeicher();
    QCoreApplication::quit();
  };
  return App.exec();
}
