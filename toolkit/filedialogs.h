// The platform's dialogs for choosing a file to open or to save to.
#pragma once

#include <string>

#include "toolkit/classes.h"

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
  TFileDialog(TComponent* AOwner, bool ForSaving) : TComponent(AOwner), saving_(ForSaving) {}

 private:
  bool saving_;
};

class TOpenDialog : public TFileDialog {
 public:
  explicit TOpenDialog(TComponent* AOwner) : TFileDialog(AOwner, false) {}
};

class TSaveDialog : public TFileDialog {
 public:
  explicit TSaveDialog(TComponent* AOwner) : TFileDialog(AOwner, true) {}
};
