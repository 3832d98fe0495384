// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/listbox.h"

#include <QListWidget>

TListBox::TListBox(TForm* AOwner)
    : TControl(AOwner, new QListWidget, 121, 97), Items({}, [this] {
        auto* Liste = static_cast<QListWidget*>(Widget());
        Liste->clear();
        for (const std::string& Zeile : Items()) Liste->addItem(QString::fromStdString(Zeile));
        Liste->scrollToBottom();
      }) {}
