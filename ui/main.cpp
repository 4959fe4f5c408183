#include <QApplication>

#include "ui/main_window_layout.h"
#include "ui/window/program_fonts.h"
#include "ui/window/run_program.h"

// The program takes no arguments: Qt gets only the program's name, so that
// nothing on the command line changes what it does.
int main(int, char* argv[]) {
  // The font configuration loads while Qt connects to the display.
  lumenquote::FontConfigurationLoader fontConfiguration;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  fontConfiguration.Finish();
  return lumenquote::RunProgram(app, lumenquote::MainWindowLayout());
}
