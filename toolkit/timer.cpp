// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

#include <QTimer>

TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner),
      Enabled(true, [this] { Apply(); }),
      Interval(1000, [this] { Apply(); }),
      timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
    if (OnTimer) OnTimer(this);
  });
  Apply();
}

TTimer::~TTimer() = default;

void TTimer::Apply() {
  // A new interval, like switching on, starts counting afresh.
  timer_->stop();
  if (Enabled && Interval > 0) timer_->start(Interval);
}
