// The program's own start-up, step for step as ui/main.cpp does it (the font
// warm-up, the QApplication, RunProgram with the main window), ended after
// the main window's first paint, for scripts/bench-startup.sh.
#include <QApplication>

#include "bench/startup/first_paint_clock.h"
#include "ui/main_window_layout.h"
#include "ui/window/font_warm_up.h"
#include "ui/window/run_program.h"

int main(int, char* argv[]) {
  lumenquote::FontWarmUp fonts;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  fonts.Finish();
  lumenquote::bench::FirstPaintClock clock;
  return lumenquote::RunProgram(app, lumenquote::MainWindowLayout());
}
