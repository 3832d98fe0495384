// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>

#include "toolkit/form_widgets.h"
#include "toolkit/menus.h"
#include "toolkit/placement.h"
#include "toolkit/qtinput.h"

TFormWindow::TFormWindow(TForm& Form, std::function<void()> LayOut)
    : form_(Form), layOut_(std::move(LayOut)) {}

void TFormWindow::closeEvent(QCloseEvent* Event) {
  // The form decides: it hides itself or stays.
  Event->ignore();
  form_.Close();
}

void TFormWindow::resizeEvent(QResizeEvent*) {
  layOut_();
}

TFormClient::TFormClient(TForm& Form, QWidget* Parent) : QWidget(Parent), form_(Form) {
  setMouseTracking(true);
}

void TFormClient::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  Painter.fillRect(rect(), ColorToQColor(form_.Color));
  if (const QImage* Picture = form_.Canvas.Picture()) Painter.drawImage(0, 0, *Picture);
}

void TFormClient::mousePressEvent(QMouseEvent* Event) {
  DeliverMouseDown(form_.OnMouseDown, &form_, *Event);
}

void TFormClient::mouseMoveEvent(QMouseEvent* Event) {
  DeliverMouseMove(form_.OnMouseMove, &form_, *Event);
}

void TFormClient::resizeEvent(QResizeEvent*) {
  form_.ClientResized(width(), height());
}

TForm::TForm(TComponent* AOwner)
    : TComponent(AOwner),
      Caption("", [this] { window_->setWindowTitle(QString::fromStdString(Caption)); }),
      Width(400, [this] { ApplySize(); }),
      Height(300, [this] { ApplySize(); }),
      Color(clBtnFace, [this] { client_->update(); }),
      Visible(false, [this] { ApplyVisible(); }),
      Menu(nullptr, [this] { ApplyMenu(shownMenu_); }),
      Canvas(
          [this] {
            return TRect{0, 0, ClientWidth(), ClientHeight()};
          },
          [this] { return static_cast<TColor>(Color); }),
      window_(std::make_unique<TFormWindow>(*this, [this] { LayOut(); })) {
  client_ = new TFormClient(*this, window_.get());
  ApplySize();
  Application->RegisterForm(this);
}

TForm::~TForm() {
  Application->UnregisterForm(this);
  // The controls live inside the window, so they go first.
  DestroyComponents();
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

int TForm::ClientWidth() const {
  return Width - FrameWidth;
}

int TForm::ClientHeight() const {
  return Height - FrameHeight - (Menu() ? MenuBarHeight : 0);
}

QWidget* TForm::Window() const {
  return window_.get();
}
QWidget* TForm::ClientArea() const {
  return client_;
}

int TForm::MenuBarPixels(int WindowWidth) const {
  if (!Menu()) return 0;
  const QMenuBar* Bar = Menu()->Bar();
  const int ForWidth = Bar->heightForWidth(WindowWidth);
  return ForWidth > 0 ? ForWidth : Bar->sizeHint().height();
}

void TForm::ApplySize() {
  const int W = std::max(ClientWidth(), 1);
  const int H = std::max(ClientHeight(), 1);
  window_->resize(W, H + MenuBarPixels(W));
  LayOut();
}

void TForm::LayOut() {
  const int W = window_->width();
  const int Bar = MenuBarPixels(W);
  if (Menu()) Menu()->Bar()->setGeometry(0, 0, W, Bar);
  client_->setGeometry(0, Bar, W, std::max(window_->height() - Bar, 0));
}

void TForm::ClientResized(int ClientW, int ClientH) {
  // The user dragged the frame: the outer size follows the client area.
  Width.Store(ClientW + FrameWidth);
  Height.Store(ClientH + FrameHeight + (Menu() ? MenuBarHeight : 0));
}

void TForm::ApplyMenu(TMainMenu* Previous) {
  if (Previous) {
    Previous->Bar()->hide();
    Previous->Bar()->setParent(nullptr);
  }
  shownMenu_ = Menu;
  if (shownMenu_) {
    shownMenu_->Bar()->setParent(window_.get());
    shownMenu_->Bar()->show();
  }
  ApplySize();
}

void TForm::ApplyVisible() {
  if (!Visible) {
    window_->hide();
    return;
  }
  if (!placed_ && Position == poScreenCenter) CentreOnScreen(*window_);
  placed_ = true;
  window_->show();
}

void TForm::Show() {
  Visible = true;
  // Raising alone would leave a minimised window minimised.
  window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window_->raise();
  window_->activateWindow();
}

void TForm::Close() {
  TCloseAction Action = caHide;
  if (OnClose) OnClose(this, Action);
  if (Action == caNone) return;
  Hide();
  if (Application->MainForm() == this) Application->Terminate();
}

void TForm::Repaint() {
  client_->repaint();
}
