// SPDX-License-Identifier: GPL-3.0-or-later
// A timer of a form: while Enabled, OnTimer runs every Interval milliseconds from the
// message loop (the application's own or any pump that handles events).
#pragma once

#include <memory>

#include "toolkit/classes.h"
#include "toolkit/property.h"

class QTimer;

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  TProperty<bool> Enabled;
  TProperty<int> Interval;
  TNotifyEvent OnTimer;

 private:
  void Apply();

  std::unique_ptr<QTimer> timer_;
};
