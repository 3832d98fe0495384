// SPDX-License-Identifier: GPL-3.0-or-later
// A form's menu bar and its entries. Entries are components of their form; an entry that
// is given entries of its own becomes a submenu, and an entry without any placed straight
// on the bar fires OnClick when the bar is clicked there.
#pragma once

#include <memory>
#include <string>

#include "toolkit/classes.h"
#include "toolkit/property.h"

class QAction;
class QMenu;
class QMenuBar;
class TForm;

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  TProperty<std::string> Caption;
  // Shown as a check mark; clicking the entry never changes it by itself.
  TProperty<bool> Checked;
  // A disabled entry is greyed and neither a click nor its shortcut chooses it.
  TProperty<bool> Enabled;
  // A key that chooses the entry while its form is active, shown beside the caption in the
  // platform's text form ("Ctrl+Z"); empty for none.
  TProperty<std::string> ShortCut;
  TNotifyEvent OnClick;

  void Add(TMenuItem* Item);
  // Chooses the entry as the user would.
  void Click();

  QAction* Action() const { return action_.get(); }
  QMenu* Submenu() const { return submenu_.get(); }

 private:
  void ApplyChecked();

  std::unique_ptr<QAction> action_;
  std::unique_ptr<QMenu> submenu_;
};

class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TForm* AOwner);
  ~TMainMenu() override;

  void Add(TMenuItem* Item);
  // Places Item on the bar just before Before.
  void Insert(TMenuItem* Before, TMenuItem* Item);

  QMenuBar* Bar() const { return bar_.get(); }

 private:
  std::unique_ptr<QMenuBar> bar_;
};
