// SPDX-License-Identifier: GPL-3.0-or-later
// The thinking of "Meister" on a worker, the waiting in the window's own pumps.
#include "mainwindow/meister.h"

#include <atomic>
#include <thread>

#include "game/loeser_meister.h"

TMeister::TMeister(TComponent* Besitzer) : besitzer_(Besitzer) {}

TMeister::~TMeister() = default;

std::optional<TZug> TMeister::Denke(const TBrett& B, const std::function<void()>& Pumpe,
                                    const std::function<bool()>& Aufgeben,
                                    std::chrono::milliseconds Budget) {
  if (!loeser_) loeser_ = std::make_unique<TLoeser>();
  if (!wecker_) {
    wecker_ = new TTimer(besitzer_);
    wecker_->Name = "Ti_Meister";
    wecker_->Interval = MeisterBlick;
    // Its only job is to end the blocking wait of a pump.
    wecker_->OnTimer = [](TObject*) {};
  }
  std::atomic<bool> Abbruch{false};
  std::atomic<bool> Fertig{false};
  TZug Zug = KeinZug;
  const TBrett Stellung = B;
  std::thread Denker([&] {
    Zug = MeisterZug(*loeser_, Stellung, Budget, &Abbruch);
    Fertig.store(true, std::memory_order_release);
  });
  wecker_->Enabled = true;
  bool Aufgegeben = false;
  while (!Fertig.load(std::memory_order_acquire)) {
    Pumpe();
    if (Aufgeben()) {
      Aufgegeben = true;
      break;
    }
  }
  Abbruch = true;
  Denker.join();
  wecker_->Enabled = false;
  if (Aufgegeben || Zug == KeinZug) return {};
  return Zug;
}
