#include "ui/window/window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include "ui/window/window.h"

namespace lumenquote {
namespace {

// Sees every mouse event of the program from the press until the left button
// is released. Nothing moves until the pointer has gone the drag distance
// with the button held. Then the window follows the pointer, by its travel
// since the press, and as soon as the window system has placed the window
// there, the move is handed to the window manager where there is one (a
// bare X server and the offscreen platform have none that moves windows).
//
// Under a window manager the order matters. Its move runs until the button
// goes up, and one asked for before a release that it does not get (a quick
// click, whose release comes before the manager takes the pointer) leaves
// the window stuck to the pointer with no button held. And the manager moves
// the window from where it has it at the request, by the pointer's travel
// from the request on: asked for before the window has caught up, it would
// drop the travel so far.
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
      case QEvent::Move:
        // The window system's word that the window is where it was moved.
        if (watched == window_ && handOverPending_ && event->spontaneous()) handOver();
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return true;  // other buttons while dragging do nothing
      default:
        return false;
    }
  }

 private:
  void onMove(QPoint global) {
    if (!following_) {
      if ((global - pressGlobal_).manhattanLength() < QApplication::startDragDistance()) return;
      following_ = true;
      handOverPending_ = true;
    }
    follow(global);
  }

  void handOver() {
    handOverPending_ = false;
    QWindow* handle = window_ ? window_->windowHandle() : nullptr;
    if (handle != nullptr && handle->startSystemMove()) finish();
  }

  void follow(QPoint global) {
    if (window_) window_->move(startPos_ + (global - pressGlobal_));
  }

  static inline WindowDrag* active_ = nullptr;
  QPointer<Window> window_;
  QPoint startPos_;
  QPoint pressGlobal_;
  bool following_ = false;
  bool handOverPending_ = false;
};

}  // namespace

void StartWindowDrag(Window& window, QPoint pressGlobal) {
  if (WindowDrag* previous = WindowDrag::active()) previous->finish();
  new WindowDrag(window, pressGlobal);
}

}  // namespace lumenquote
