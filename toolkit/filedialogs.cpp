#include "toolkit/filedialogs.h"

#include <QFileDialog>

#include "toolkit/application.h"

bool TFileDialog::Execute() {
  QFileDialog Box(nullptr, QString::fromStdString(Title));
  Box.setAcceptMode(saving_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  Box.setFileMode(saving_ ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!Filter.empty()) Box.setNameFilter(QString::fromStdString(Filter));
  if (saving_ && !DefaultExt.empty()) Box.setDefaultSuffix(QString::fromStdString(DefaultExt));
  if (!FileName.empty()) Box.selectFile(QString::fromStdString(FileName));
  if (Application->RunModal(Box) != QDialog::Accepted || Box.selectedFiles().isEmpty())
    return false;
  FileName = Box.selectedFiles().front().toStdString();
  return true;
}
