#include "ui/window/window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include "ui/window/window.h"

namespace lumenquote {
namespace {

// Sees every mouse event of the program while the left button is held and
// moves the window by the pointer's travel since the press. Under an X server
// or the offscreen platform without a window manager that moves windows,
// this is how a borderless window is dragged.
class PointerFollower : public QObject {
 public:
  PointerFollower(Window& window, QPoint pressGlobal)
      : QObject(&window), window_(&window), startPos_(window.pos()), pressGlobal_(pressGlobal) {
    qApp->installEventFilter(this);
    active_ = this;
  }
  ~PointerFollower() override {
    if (active_ == this) active_ = nullptr;
  }

  static PointerFollower* active() { return active_; }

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
        follow(mouse->globalPosition().toPoint());
        return true;
      }
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return true;
        follow(mouse->globalPosition().toPoint());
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
  void follow(QPoint global) {
    if (window_) window_->move(startPos_ + (global - pressGlobal_));
  }

  static inline PointerFollower* active_ = nullptr;
  QPointer<Window> window_;
  QPoint startPos_;
  QPoint pressGlobal_;
};

}  // namespace

void StartWindowDrag(Window& window, QPoint pressGlobal) {
  if (PointerFollower* previous = PointerFollower::active()) previous->finish();
  QWindow* handle = window.windowHandle();
  if (handle != nullptr && handle->startSystemMove()) return;
  new PointerFollower(window, pressGlobal);
}

}  // namespace lumenquote
