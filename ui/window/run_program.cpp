#include "ui/window/run_program.h"

#include <QMessageBox>
#include <cfenv>

#include "ui/pictures/decoded_ahead.h"
#include "ui/pictures/picture.h"
#include "ui/window/program_fonts.h"
#include "ui/window/qt_translation.h"
#include "ui/window/window.h"
#include "ui/window/window_registry.h"

namespace lumenquote {
namespace {

void SetUpIdentity(QApplication& app) {
  app.setApplicationName(QStringLiteral("Lumenquote"));
  app.setOrganizationName(QStringLiteral("Varonske"));
  app.setApplicationVersion(QStringLiteral(LUMENQUOTE_VERSION));
  app.setWindowIcon(ProgramIcon());
}

// A window's large pictures: its background and its picture boxes' pictures.
std::vector<Picture> LargePictures(const WindowLayout& layout) {
  std::vector<Picture> pictures;
  if (layout.window.background) pictures.push_back(*layout.window.background);
  for (const ControlRecord& record : layout.controls) {
    if (record.kind == ControlKind::PictureBox && record.picture)
      pictures.push_back(*record.picture);
  }
  return pictures;
}

}  // namespace

void ShowStartupError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"),
                  QStringLiteral("运行时出错!\n\n错误信息：") + message + QStringLiteral("\n"),
                  QMessageBox::Ok);
  box.exec();
}

void SetUpProgram(QApplication& app) {
  // Round to nearest, every exception masked; nothing changes it later, and
  // the calculation relies on it (infinities and NaN instead of traps).
  std::fesetenv(FE_DFL_ENV);
  SetUpProgramFonts(app);
  SetUpIdentity(app);
  InstallQtChineseTranslation(app, QtTranslationsFolder());
  // The program ends when its last window goes (the registry of open
  // windows), not when Qt thinks the last window closed.
  app.setQuitOnLastWindowClosed(false);
}

int RunProgram(QApplication& app, const WindowLayout& startWindow) {
  // The start window's large pictures decode on threads of their own while
  // the program sets up and the window is built.
  DecodeAhead(LargePictures(startWindow));
  SetUpProgram(app);
  // The layouts are built in code, so there is no layout data that could
  // fail to be read at this point.
  if (!LoadWindow(startWindow)) {
    ShowStartupError(QStringLiteral("载入启动窗口失败"));
    return -1;
  }
  return RunMessageLoop();
}

}  // namespace lumenquote
