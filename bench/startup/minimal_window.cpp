// The yardstick for scripts/bench-startup.sh: the least a Qt Widgets program
// does to show an empty frameless 800x520 window, ended after its first paint.
#include <QApplication>
#include <QWidget>

#include "bench/startup/first_paint_clock.h"

int main(int, char* argv[]) {
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  lumenquote::bench::FirstPaintClock clock;
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(800, 520);
  window.show();
  return app.exec();
}
