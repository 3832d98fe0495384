// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include <QLabel>

TLabel::TLabel(TForm* AOwner)
    : TControl(AOwner, new QLabel, 65, 17),
      Caption("",
              [this] { static_cast<QLabel*>(Widget())->setText(QString::fromStdString(Caption)); }),
      Color(clBtnFace, [this] {
        auto* L = static_cast<QLabel*>(Widget());
        L->setAutoFillBackground(Color != clBtnFace);
        QPalette P = L->palette();
        P.setColor(QPalette::Window, ColorToQColor(Color));
        L->setPalette(P);
      }) {
  auto* L = static_cast<QLabel*>(Widget());
  L->setAlignment(Qt::AlignCenter);
  L->setWordWrap(true);
}
