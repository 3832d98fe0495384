// A main window with the menu "Extras", its board picture as comparable data, and the
// platform's modal boxes (file dialogs, messages) answered as a user would.
#pragma once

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

// Answers the next modal box of type T once it shows, from inside its own event loop.
template <class T>
class TAntwort : public QObject {
 public:
  explicit TAntwort(std::function<void(T*)> Antwort) : antwort_(std::move(Antwort)) {
    qApp->installEventFilter(this);
  }
  ~TAntwort() override { qApp->removeEventFilter(this); }
  bool Gegeben() const { return gegeben_; }

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
    auto* Box = qobject_cast<T*>(Objekt);
    if (!gegeben_ && Box && Ereignis->type() == QEvent::Show && Box->isModal()) {
      gegeben_ = true;
      QTimer::singleShot(0, Box, [this, Box] { antwort_(Box); });
    }
    return false;
  }

 private:
  std::function<void(T*)> antwort_;
  bool gegeben_ = false;
};

// A file dialog in which the user picks this file and confirms.
inline std::function<void(QFileDialog*)> WaehleDatei(std::string Pfad) {
  return [Pfad](QFileDialog* D) {
    D->selectFile(QString::fromStdString(Pfad));
    static_cast<QDialog*>(D)->accept();  // as the dialog's own button does
  };
}

class Extrafenster : public Hauptfenster {
 protected:
  Extrafenster() : Extras(new TExtras(*Form)) { Extras->Tippzufall.Saeen(77); }

  // A key pressed and released in the main window, through the platform's shortcut handling.
  void Taste(Qt::Key Key, Qt::KeyboardModifiers Mod = Qt::NoModifier) {
    QTest::keyClick(Form->Window(), Key, Mod);
  }

  TExtras* Extras;
};
