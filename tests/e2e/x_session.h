// A private X server (Xvfb) and a client connection to it, for driving the real program
// from outside: find its windows, look at their pixels, click and close them.
#pragma once

#include <sys/types.h>

#include <QImage>
#include <chrono>
#include <optional>
#include <string>

// X11 stays out of this header: its macros clash with Qt's names.
struct _XDisplay;

struct FensterLage {
  unsigned long Fenster = 0;  // the X window
  int Links = 0;              // absolute screen position of the window's top-left pixel
  int Oben = 0;
  int Breite = 0;
  int Hoehe = 0;
};

class XSitzung {
 public:
  XSitzung();  // starts Xvfb on a free display and connects to it
  ~XSitzung();
  XSitzung(const XSitzung&) = delete;
  XSitzung& operator=(const XSitzung&) = delete;

  const std::string& Anzeige() const { return anzeige_; }

  // Waits for a mapped top-level window with this exact title.
  std::optional<FensterLage> WarteAufFenster(const std::string& titel,
                                             std::chrono::milliseconds frist);
  // Waits for the next popup window (a menu) mapped since the last click.
  std::optional<FensterLage> WarteAufMenue(std::chrono::milliseconds frist);
  // Grabs the window's picture until `fertig` accepts it, waking up on every change
  // the server reports for the window; returns the last picture.
  template <class Pruefung>
  QImage WarteAufBild(const FensterLage& lage, Pruefung fertig, std::chrono::milliseconds frist);
  QImage Bild(const FensterLage& lage);

  void Klicke(int x, int y);                       // absolute screen pixel, left button
  void SchliesseFenster(const FensterLage& lage);  // as the close button of a window manager

 private:
  bool WarteAufEreignis(std::chrono::steady_clock::time_point bis);
  void BeobachteAenderungen(unsigned long fenster);
  FensterLage Lage(unsigned long fenster);

  pid_t server_ = -1;
  std::string anzeige_;
  _XDisplay* dpy_ = nullptr;
  int damageEreignis_ = 0;
};

template <class Pruefung>
QImage XSitzung::WarteAufBild(const FensterLage& lage, Pruefung fertig,
                              std::chrono::milliseconds frist) {
  BeobachteAenderungen(lage.Fenster);
  const auto bis = std::chrono::steady_clock::now() + frist;
  QImage bild = Bild(lage);
  while (!fertig(bild) && WarteAufEreignis(bis)) bild = Bild(lage);
  return bild;
}
