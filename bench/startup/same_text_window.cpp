// The fair yardstick for scripts/bench-startup.sh: a frameless 800x520
// window that shows only the texts of the main window's first frame, each as
// a plain QLabel at its control's place and in its control's font, with the
// program's own font set-up; ended after its first paint. It is built from
// the main window's layout table, so it follows every change of a caption,
// a place or a font there.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <string>
#include <unordered_map>

#include "bench/startup/first_paint_clock.h"
#include "ui/controls/fonts.h"
#include "ui/main_window_layout.h"
#include "ui/window/program_fonts.h"

namespace {

using lumenquote::ControlKind;
using lumenquote::ControlRecord;

// The text a control shows at start: its caption, or a list's first item
// (the closed box shows the selected one).
std::string ShownText(const ControlRecord& record) {
  if (record.kind == ControlKind::DropDownList)
    return record.items.empty() ? std::string() : record.items.front();
  return record.caption;
}

// Group boxes are the only containers; everything else sits on the window.
QPoint ContainerOrigin(const std::unordered_map<std::string, QPoint>& groups,
                       const std::string& container) {
  const auto found = groups.find(container);
  return found == groups.end() ? QPoint() : found->second;
}

}  // namespace

int main(int, char* argv[]) {
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  lumenquote::bench::FirstPaintClock clock;
  lumenquote::SetUpProgramFonts(app);

  const lumenquote::WindowLayout& layout = lumenquote::MainWindowLayout();
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(layout.window.width, layout.window.height);
  std::unordered_map<std::string, QPoint> groups;
  for (const ControlRecord& record : layout.controls) {
    if (record.kind == ControlKind::GroupBox) groups[record.name] = QPoint(record.x, record.y);
  }
  for (const ControlRecord& record : layout.controls) {
    const std::string text = ShownText(record);
    if (text.empty()) continue;
    auto* label = new QLabel(QString::fromStdString(text), &window);
    label->setFont(lumenquote::ControlFont(record.font));
    const QPoint origin = ContainerOrigin(groups, record.container);
    label->setGeometry(origin.x() + record.x, origin.y() + record.y, record.width, record.height);
  }
  window.show();
  return app.exec();
}
