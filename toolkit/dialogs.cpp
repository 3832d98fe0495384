// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/dialogs.h"

#include <QMessageBox>

#include "toolkit/application.h"
#include "toolkit/placement.h"

void ShowMessage(const std::string& Text) {
  QString Lines = QString::fromStdString(Text);
  Lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Lines.replace(QChar('\r'), QChar('\n'));
  QMessageBox Box(QMessageBox::NoIcon, QString::fromStdString(Application->EffectiveTitle()), Lines,
                  QMessageBox::Ok);
  Box.setTextFormat(Qt::PlainText);
  // Placed like the forms, by its frame; the box has its final size once laid out.
  Box.ensurePolished();
  Box.adjustSize();
  CentreOnScreen(Box);
  Application->RunModal(Box);
}
