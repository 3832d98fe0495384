#include "toolkit/dialogs.h"

#include <QMessageBox>

#include "toolkit/application.h"

void ShowMessage(const std::string& Text) {
  QString Lines = QString::fromStdString(Text);
  Lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Lines.replace(QChar('\r'), QChar('\n'));
  QMessageBox Box(QMessageBox::NoIcon, QString::fromStdString(Application->EffectiveTitle()), Lines,
                  QMessageBox::Ok);
  Box.setTextFormat(Qt::PlainText);
  Application->RunModal(Box);
}
