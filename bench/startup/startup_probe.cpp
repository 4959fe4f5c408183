// The program's own start-up, step for step as ui/main.cpp does it (the font
// configuration loaded beside the QApplication's construction, RunProgram
// with the main window), ended after the main window's first paint, for
// scripts/bench-startup.sh.
#include <QApplication>

#include "bench/startup/first_paint_clock.h"
#include "ui/main_window_layout.h"
#include "ui/window/program_fonts.h"
#include "ui/window/run_program.h"

int main(int, char* argv[]) {
  lumenquote::FontConfigurationLoader fontConfiguration;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  fontConfiguration.Finish();
  lumenquote::bench::FirstPaintClock clock;
  return lumenquote::RunProgram(app, lumenquote::MainWindowLayout());
}
