// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

#include <gtest/gtest.h>

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace {

// Pumps messages by hand while one of two timers is enabled and checks that only that one ticks.
// Each loop runs until the enabled timer has ticked five times, which gives the disabled one the
// chance to show itself by a stray tick.
TEST(Timer, TicksComeFromThePumpOnlyWhileEnabled) {
  TForm Form;
  auto* Clock = new TTimer(&Form);
  auto* Off = new TTimer(&Form);
  Clock->Interval = 1;
  Off->Interval = 1;
  Off->Enabled = false;
  std::vector<TObject*> Ticks;
  int OffTicks = 0;
  Clock->OnTimer = [&](TObject* Sender) { Ticks.push_back(Sender); };
  Off->OnTimer = [&](TObject*) { ++OffTicks; };

  while (Ticks.size() < 5) Application->HandleMessage();
  EXPECT_EQ(Ticks, std::vector<TObject*>(5, Clock));
  EXPECT_EQ(OffTicks, 0);

  // Swap the roles: the switched-off timer falls silent, the other one starts.
  Clock->Enabled = false;
  Off->Enabled = true;
  while (OffTicks < 5) Application->HandleMessage();
  EXPECT_EQ(Ticks.size(), 5u);
}

}  // namespace
