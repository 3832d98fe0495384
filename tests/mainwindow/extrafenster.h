// SPDX-License-Identifier: GPL-3.0-or-later
// A main window with the menu "Extras", its board picture as comparable data, and the
// platform's modal boxes (file dialogs, messages) answered as a user would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <tuple>

#include "mainwindow/extras.h"
#include "tests/mainwindow/hauptfenster.h"

// One shape as the screen shows it.
using TFigurbild = std::tuple<std::string, int, int, int, int, TColor, TColor>;

inline std::vector<TFigurbild> Bild(const TForm1& F) {
  std::vector<TFigurbild> B;
  for (int i = 0; i < F.ComponentCount(); ++i)
    if (auto* S = dynamic_cast<TShape*>(F.Components(i)))
      B.emplace_back(S->Name, S->Left, S->Top, S->Width, S->Height, S->Brush.Color, S->Pen.Color);
  std::sort(B.begin(), B.end());
  return B;
}

// Answers the next modal box of type T (of those that Passt picks) once it shows, from
// inside its own event loop.
template <class T>
class TAntwort : public QObject {
 public:
  explicit TAntwort(
      std::function<void(T*)> Antwort, std::function<bool(T*)> Passt = [](T*) { return true; })
      : antwort_(std::move(Antwort)), passt_(std::move(Passt)) {
    qApp->installEventFilter(this);
  }
  ~TAntwort() override { qApp->removeEventFilter(this); }
  bool Gegeben() const { return gegeben_; }

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
    auto* Box = qobject_cast<T*>(Objekt);
    if (!gegeben_ && Box && Ereignis->type() == QEvent::Show && Box->isModal() && passt_(Box)) {
      gegeben_ = true;
      QTimer::singleShot(0, Box, [this, Box] { antwort_(Box); });
    }
    return false;
  }

 private:
  std::function<void(T*)> antwort_;
  std::function<bool(T*)> passt_;
  bool gegeben_ = false;
};

// A file dialog in which the user picks this file and confirms.
inline std::function<void(QFileDialog*)> WaehleDatei(std::string Pfad) {
  return [Pfad](QFileDialog* D) {
    D->selectFile(QString::fromStdString(Pfad));
    static_cast<QDialog*>(D)->accept();  // as the dialog's own button does
  };
}

// The question whether an existing file is to be replaced, as the save dialog asks it.
inline bool IstErsetzenFrage(QMessageBox* Box) {
  return Box->button(QMessageBox::Yes) != nullptr;
}

// A save dialog in which the user picks an existing file and confirms its replacement.
inline std::function<void(QFileDialog*)> ErsetzeDatei(std::string Pfad) {
  return [Pfad](QFileDialog* D) {
    TAntwort<QMessageBox> Ja([](QMessageBox* Box) { Box->button(QMessageBox::Yes)->click(); },
                             IstErsetzenFrage);
    WaehleDatei(Pfad)(D);
    EXPECT_TRUE(Ja.Gegeben()) << "the dialog asks before it replaces " << Pfad;
  };
}

// The text of the next message box that is not a question, which is then closed.
class TMeldung {
 public:
  TMeldung()
      : antwort_(
            [this](QMessageBox* Box) {
              text_ = Box->text().toStdString();
              Box->accept();
            },
            [](QMessageBox* Box) { return !IstErsetzenFrage(Box); }) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  TAntwort<QMessageBox> antwort_;
};

class Extrafenster : public Hauptfenster {
 protected:
  Extrafenster() : Extras(new TExtras(*Form)) { Extras->Tippzufall.Saeen(77); }

  // A key pressed and released in the main window, through the platform's shortcut handling.
  void Taste(Qt::Key Key, Qt::KeyboardModifiers Mod = Qt::NoModifier) {
    QTest::keyClick(Form->Window(), Key, Mod);
  }

  TExtras* Extras;
};
