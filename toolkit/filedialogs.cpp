#include "toolkit/filedialogs.h"

#include <QFileDialog>

#include "toolkit/application.h"

TFileDialog::TFileDialog(TComponent* AOwner, bool ForSaving)
    : TComponent(AOwner), saving_(ForSaving) {}

TFileDialog::~TFileDialog() = default;

bool TFileDialog::Execute() {
  if (!box_) box_ = std::make_unique<QFileDialog>();
  QFileDialog& Box = *box_;
  Box.setWindowTitle(QString::fromStdString(Title));
  Box.setAcceptMode(saving_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  Box.setFileMode(saving_ ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  Box.setNameFilter(QString::fromStdString(Filter.empty() ? "*" : Filter));
  // A name typed for opening is taken as it is.
  Box.setDefaultSuffix(saving_ ? QString::fromStdString(DefaultExt) : QString());
  Box.selectFile(QString::fromStdString(FileName));
  if (Application->RunModal(Box) != QDialog::Accepted || Box.selectedFiles().isEmpty())
    return false;
  FileName = Box.selectedFiles().front().toStdString();
  return true;
}
