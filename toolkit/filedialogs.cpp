// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/filedialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

#include "toolkit/application.h"

TFileDialog::TFileDialog(TComponent* AOwner, bool ForSaving)
    : TComponent(AOwner), saving_(ForSaving) {}

TFileDialog::~TFileDialog() = default;

bool TFileDialog::Execute() {
  if (!box_) {
    box_ = std::make_unique<QFileDialog>();
    box_->setAcceptMode(saving_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box_->setFileMode(saving_ ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  }
  QFileDialog& Box = *box_;
  // Set again only what changed: each setting rebuilds parts of the dialog, and some of
  // what that takes stays.
  const QString Titel = QString::fromStdString(Title);
  if (Box.windowTitle() != Titel) Box.setWindowTitle(Titel);
  if (Filter != filter_ || Box.nameFilters().isEmpty()) {
    Box.setNameFilter(QString::fromStdString(Filter.empty() ? "*" : Filter));
    filter_ = Filter;
  }
  // A name typed for opening is taken as it is.
  const QString Endung = saving_ ? QString::fromStdString(DefaultExt) : QString();
  if (Box.defaultSuffix() != Endung) Box.setDefaultSuffix(Endung);
  Box.selectFile(QString::fromStdString(FileName));
  const int Antwort = Application->RunModal(Box);
  // The list of names that matched what was typed would outlive the dialog and take the
  // next click for itself.
  for (QCompleter* Ergaenzung : Box.findChildren<QCompleter*>())
    if (Ergaenzung->popup()) Ergaenzung->popup()->hide();
  if (Antwort != QDialog::Accepted || Box.selectedFiles().isEmpty()) return false;
  FileName = Box.selectedFiles().front().toStdString();
  return true;
}
