// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the scalable icon as a square PNG of one size, at build time, for the desktops and
// software centres that look for pixel icons. Qt's own SVG image plugin does the drawing.
#include <QCoreApplication>
#include <QImageReader>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  QCoreApplication App(argc, argv);
  if (argc != 4) {
    std::fputs("usage: symbolbild ICON.svg SIZE OUT.png\n", stderr);
    return 2;
  }
  const int Groesse = std::stoi(argv[2]);
  QImageReader Leser(QString::fromLocal8Bit(argv[1]));
  Leser.setScaledSize(QSize(Groesse, Groesse));
  const QImage Bild = Leser.read();
  if (Bild.isNull() || !Bild.save(QString::fromLocal8Bit(argv[3]))) {
    std::fprintf(stderr, "symbolbild: %s\n", qPrintable(Leser.errorString()));
    return 1;
  }
  return 0;
}
