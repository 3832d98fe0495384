// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <algorithm>

#include "toolkit/form.h"

namespace {
TApplication TheApplication;
}
TApplication* Application = &TheApplication;

std::string TApplication::EffectiveTitle() const {
  if (!Title.empty()) return Title;
  return QCoreApplication::applicationName().toStdString();
}

void TApplication::Run() {
  if (mainForm_ && !terminated_) mainForm_->Show();
  while (mainForm_ && !terminated_) HandleMessage();
  while (!created_.empty()) delete created_.back();
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::HandleMessage() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplication::Terminate() {
  terminated_ = true;
  // Newest box first: each one's loop runs inside the one opened before it.
  for (auto It = modalBoxes_.rbegin(); It != modalBoxes_.rend(); ++It) (*It)->reject();
  if (auto* Dispatcher = QAbstractEventDispatcher::instance()) Dispatcher->wakeUp();
}

int TApplication::RunModal(QDialog& Box) {
  if (terminated_) return QDialog::Rejected;
  modalBoxes_.push_back(&Box);
  const int Result = Box.exec();
  std::erase(modalBoxes_, &Box);
  return Result;
}

void TApplication::RegisterForm(TForm* Form) {
  if (!mainForm_) {
    mainForm_ = Form;
    terminated_ = false;
  }
}

void TApplication::UnregisterForm(TForm* Form) {
  if (mainForm_ == Form) mainForm_ = nullptr;
  std::erase(created_, Form);
}
