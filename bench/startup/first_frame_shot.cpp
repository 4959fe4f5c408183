// The main window's first frame as the display shows it, for comparing what
// a start-up change draws: `first_frame_shot FILE.png` starts the program as
// ui/main.cpp does, reads the window's pixels back from the display right
// after its first paint and saves them, with the text caret of the focused
// field painted over (it blinks, so a frame may or may not hold it).
// `first_frame_shot --compare A.png B.png` counts the pixels that differ and
// exits 0 only when there are none.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "ui/main_window_layout.h"
#include "ui/window/program_fonts.h"
#include "ui/window/run_program.h"

namespace {

// A colour that the program never draws, so that a mask is plain to see.
constexpr QRgb kMaskColour = 0xFFFF00FF;

class FirstFrameShot : public QObject {
 public:
  explicit FirstFrameShot(QString file) : file_(std::move(file)) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      seen_ = true;
      auto* window = static_cast<QWidget*>(watched);
      QTimer::singleShot(0, [this, window] { Save(window); });
    }
    return false;
  }

 private:
  void Save(QWidget* window) {
    QImage frame = window->screen()->grabWindow(window->winId()).toImage();
    if (QWidget* focused = QApplication::focusWidget()) {
      const QRect caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      if (caret.isValid()) {
        QPainter painter(&frame);
        const QPoint at = focused->mapTo(window, caret.topLeft());
        painter.fillRect(QRect(at, caret.size()).adjusted(-1, -1, 1, 1), QColor(kMaskColour));
      }
    }
    const bool saved = frame.save(file_, "PNG");
    if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(file_));
    QCoreApplication::exit(saved ? 0 : 1);
  }

  QString file_;
  bool seen_ = false;
};

int Compare(const char* first, const char* second) {
  const QImage a = QImage(QString::fromLocal8Bit(first)).convertToFormat(QImage::Format_RGB32);
  const QImage b = QImage(QString::fromLocal8Bit(second)).convertToFormat(QImage::Format_RGB32);
  if (a.isNull() || b.isNull() || a.size() != b.size()) {
    std::printf("the two pictures cannot be compared (missing, or of different sizes)\n");
    return 2;
  }
  long long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  std::printf("%lld of %lld pixels differ\n", differing,
              static_cast<long long>(a.width()) * a.height());
  return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 4 && QByteArrayView(argv[1]) == "--compare") return Compare(argv[2], argv[3]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png | --compare A.png B.png\n", argv[0]);
    return 2;
  }
  lumenquote::FontConfigurationLoader fontConfiguration;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  fontConfiguration.Finish();
  FirstFrameShot shot(QString::fromLocal8Bit(argv[1]));
  return lumenquote::RunProgram(app, lumenquote::MainWindowLayout());
}
