// SPDX-License-Identifier: GPL-3.0-or-later
// Translation of Qt's mouse and keyboard state into the toolkit's event arguments.
#pragma once

#include <QMouseEvent>

#include "toolkit/classes.h"

// Sends a Qt mouse event on to a TMouseEvent or TMouseMoveEvent, in the receiving widget's
// own pixel coordinates.
void DeliverMouseDown(const TMouseEvent& Handler, TObject* Sender, const QMouseEvent& Event);
void DeliverMouseMove(const TMouseMoveEvent& Handler, TObject* Sender, const QMouseEvent& Event);
