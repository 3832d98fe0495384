// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt widgets behind a form: the top-level window and its client area.
#pragma once

#include <QWidget>

class TForm;

class TFormWindow : public QWidget {
 public:
  TFormWindow(TForm& Form, std::function<void()> LayOut);

 protected:
  void closeEvent(QCloseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  TForm& form_;
  std::function<void()> layOut_;
};

class TFormClient : public QWidget {
 public:
  TFormClient(TForm& Form, QWidget* Parent);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  TForm& form_;
};
