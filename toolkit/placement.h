// SPDX-License-Identifier: GPL-3.0-or-later
// Where a new top-level window opens: centred, frame included, on the free area of its screen.
#pragma once

#include <QMargins>

class QWidget;

// The frame the forms were designed with: 8 pixels of border round the window, and a caption
// of 23 pixels above.
inline constexpr QMargins ClassicFrame(8, 31, 8, 8);

// Moves a window that is not shown yet so that its frame is centred on the available area of
// the screen it opens on. A window larger than that area keeps the top-left corner of its
// frame, with the title bar and what lies below it, on the screen. While neither this window
// nor any other of the program has been framed yet, the classic frame is assumed.
void CentreOnScreen(QWidget& Window);
