// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: it knows the forms, runs the message loop until the main form
// closes, and lets a busy caller (such as a game loop) handle pending events.
#pragma once

#include <string>
#include <vector>

class QDialog;
class TForm;

class TApplication {
 public:
  // Empty means the executable's name, the platform's default title.
  std::string Title;

  // Creates a form that the application destroys when Run() ends. The first form ever
  // created (in any way) is the main form.
  template <class TFormClass>
  void CreateForm(TFormClass*& Reference) {
    Reference = new TFormClass(nullptr);
    created_.push_back(Reference);
  }

  TForm* MainForm() const { return mainForm_; }
  std::string EffectiveTitle() const;

  // Shows the main form and handles events until Terminate(); then destroys the forms made
  // by CreateForm.
  void Run();
  // Handles every event that is pending now and returns at once.
  void ProcessMessages();
  // Waits until at least one event arrives, handles what is pending, and returns.
  void HandleMessage();
  // Ends the message loop and every modal box that is open.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Runs a modal box that Terminate() closes; returns the box's result.
  int RunModal(QDialog& Box);

  // Bookkeeping of TForm. A new main form after the old one is gone starts a fresh run.
  void RegisterForm(TForm* Form);
  void UnregisterForm(TForm* Form);

 private:
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::vector<TForm*> created_;
  std::vector<QDialog*> modalBoxes_;
};

extern TApplication* Application;
