// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "toolkit/form.h"

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner),
      Caption("", [this] { action_->setText(QString::fromStdString(Caption)); }),
      Checked(false, [this] { ApplyChecked(); }),
      Enabled(true, [this] { action_->setEnabled(Enabled); }),
      ShortCut("",
               [this] {
                 action_->setShortcut(QKeySequence::fromString(QString::fromStdString(ShortCut)));
               }),
      action_(std::make_unique<QAction>()) {
  QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] {
    // Qt flips a checkable entry before it reports the click; the mark is the handler's.
    ApplyChecked();
    if (OnClick) OnClick(this);
  });
}

TMenuItem::~TMenuItem() {
  action_.reset();
  submenu_.reset();
}

void TMenuItem::ApplyChecked() {
  // Only a checked entry is checkable, so an unchecked one shows no empty box.
  action_->setCheckable(Checked);
  action_->setChecked(Checked);
}

void TMenuItem::Add(TMenuItem* Item) {
  if (!submenu_) {
    submenu_ = std::make_unique<QMenu>();
    action_->setMenu(submenu_.get());
  }
  submenu_->addAction(Item->Action());
}

void TMenuItem::Click() {
  action_->trigger();
}

TMainMenu::TMainMenu(TForm* AOwner) : TComponent(AOwner), bar_(std::make_unique<QMenuBar>()) {
  bar_->setNativeMenuBar(false);
}

TMainMenu::~TMainMenu() {
  if (auto* Form = dynamic_cast<TForm*>(Owner()); Form && Form->Menu() == this)
    Form->Menu = nullptr;
}

void TMainMenu::Add(TMenuItem* Item) {
  bar_->addAction(Item->Action());
}

void TMainMenu::Insert(TMenuItem* Before, TMenuItem* Item) {
  bar_->insertAction(Before->Action(), Item->Action());
}
