// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's dialogs for choosing a file to open or to save to.
#pragma once

#include <memory>
#include <string>

#include "toolkit/classes.h"

class QFileDialog;

class TFileDialog : public TComponent {
 public:
  // Qt's filter form, e.g. "Texte (*.txt)"; several are separated by ";;".
  std::string Filter;
  // Added to a typed name that has no extension (save dialogs only).
  std::string DefaultExt;
  std::string Title;
  // The chosen file after Execute() answered true.
  std::string FileName;

  // Shows the dialog modally; true when the user chose a file.
  bool Execute();

 protected:
  TFileDialog(TComponent* AOwner, bool ForSaving);
  ~TFileDialog() override;

 private:
  bool saving_;
  // One platform dialog for every use, made on the first. A new one each time makes a new
  // window with its own file system model and input handling, and part of what those take
  // is never given back: each use kept some 20 KB.
  std::unique_ptr<QFileDialog> box_;
  std::string filter_;  // the filter the dialog shows
};

class TOpenDialog : public TFileDialog {
 public:
  explicit TOpenDialog(TComponent* AOwner) : TFileDialog(AOwner, false) {}
};

class TSaveDialog : public TFileDialog {
 public:
  explicit TSaveDialog(TComponent* AOwner) : TFileDialog(AOwner, true) {}
};
