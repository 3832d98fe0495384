// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window with an optional menu bar, child controls and a canvas.
//
// Width and Height are the outer size as the original frame counts it: 8 pixels of border
// on each side, 23 of caption and 19 of menu bar. The Qt window gets a client area of
// exactly ClientWidth x ClientHeight pixels below its own menu bar.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/classes.h"
#include "toolkit/colors.h"
#include "toolkit/placement.h"
#include "toolkit/property.h"

class QWidget;
class TMainMenu;
class TFormWindow;
class TFormClient;

enum TPosition { poDesigned, poScreenCenter };
enum TCloseAction { caNone, caHide };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TComponent {
 public:
  static constexpr int FrameWidth = ClassicFrame.left() + ClassicFrame.right();
  static constexpr int FrameHeight = ClassicFrame.top() + ClassicFrame.bottom();
  static constexpr int MenuBarHeight = 19;

  explicit TForm(TComponent* AOwner = nullptr);
  ~TForm() override;

  TProperty<std::string> Caption;
  TProperty<int> Width;
  TProperty<int> Height;
  TProperty<TColor> Color;
  TProperty<bool> Visible;
  TProperty<TMainMenu*> Menu;
  TPosition Position = poScreenCenter;
  TCanvas Canvas;

  TNotifyEvent OnCreate;
  TCloseEvent OnClose;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;

  int ClientWidth() const;
  int ClientHeight() const;

  // Shows the form (centred the first time if Position asks for it) and brings it to front.
  void Show();
  void Hide() { Visible = false; }
  // Runs OnClose; unless it answers caNone the form hides, and closing the main form
  // terminates the application.
  void Close();
  // Paints the client area and every control on it before returning.
  void Repaint();

  // The Qt side, for the toolkit's controls and for tests.
  QWidget* Window() const;
  QWidget* ClientArea() const;

 protected:
  // Runs OnCreate. Every form class calls it as the last statement of its constructor, once
  // its components exist.
  void DoCreate();

 private:
  friend class TFormClient;
  void ApplySize();
  void ApplyVisible();
  void ApplyMenu(TMainMenu* Previous);
  void LayOut();
  void ClientResized(int ClientW, int ClientH);
  int MenuBarPixels(int WindowWidth) const;

  std::unique_ptr<TFormWindow> window_;
  TFormClient* client_ = nullptr;
  TMainMenu* shownMenu_ = nullptr;
  bool placed_ = false;
};
