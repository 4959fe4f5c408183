#include "ui/window/window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include "ui/window/window.h"

namespace lumenquote {
namespace {

// Sees every mouse event of the program from the press until the left button
// is released. It waits until the pointer has travelled far enough with the
// button held, then hands the move to the window manager or, where there is
// none that moves windows (a bare X server, the offscreen platform), moves
// the window by the pointer's travel since the press itself.
//
// Waiting matters under a window manager: its move runs until the button
// goes up, and one asked for after a quick click, whose release has already
// come, would leave the window stuck to the pointer with no button held.
class WindowDrag : public QObject {
 public:
  WindowDrag(Window& window, QPoint pressGlobal)
      : QObject(&window), window_(&window), startPos_(window.pos()), pressGlobal_(pressGlobal) {
    qApp->installEventFilter(this);
    active_ = this;
  }
  ~WindowDrag() override {
    if (active_ == this) active_ = nullptr;
  }

  static WindowDrag* active() { return active_; }

  void finish() {
    qApp->removeEventFilter(this);
    if (active_ == this) active_ = nullptr;
    deleteLater();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Each mouse event also passes the QWindow on its way to the widget;
    // act on the widget's copy only.
    if (!watched->isWidgetType()) return false;
    switch (event->type()) {
      case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton)) {
          finish();
          return false;
        }
        onMove(mouse->globalPosition().toPoint());
        return true;
      }
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return true;
        if (following_) follow(mouse->globalPosition().toPoint());
        finish();
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return true;  // other buttons while dragging do nothing
      default:
        return false;
    }
  }

 private:
  void onMove(QPoint global) {
    if (following_) {
      follow(global);
      return;
    }
    if ((global - pressGlobal_).manhattanLength() < QApplication::startDragDistance()) return;
    // The window catches up with the travel so far, so that a drag moves it
    // by the pointer's whole travel whoever moves it from here.
    follow(global);
    QWindow* handle = window_ ? window_->windowHandle() : nullptr;
    if (handle != nullptr && handle->startSystemMove()) {
      finish();  // the window manager has the pointer until the release
      return;
    }
    following_ = true;
  }

  void follow(QPoint global) {
    if (window_) window_->move(startPos_ + (global - pressGlobal_));
  }

  static inline WindowDrag* active_ = nullptr;
  QPointer<Window> window_;
  QPoint startPos_;
  QPoint pressGlobal_;
  bool following_ = false;
};

}  // namespace

void StartWindowDrag(Window& window, QPoint pressGlobal) {
  if (WindowDrag* previous = WindowDrag::active()) previous->finish();
  new WindowDrag(window, pressGlobal);
}

}  // namespace lumenquote
