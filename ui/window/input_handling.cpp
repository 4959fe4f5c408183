#include "ui/window/input_handling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "ui/window/control_traits.h"
#include "ui/window/key_codes.h"
#include "ui/window/tab_order.h"
#include "ui/window/window.h"
#include "ui/window/window_drag.h"
#include "ui/window/window_registry.h"

namespace lumenquote {
namespace {

constexpr Qt::KeyboardModifiers kCtrlShiftAlt =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;

// A handler's reply: false swallows the message, nothing or true lets it on.
bool Swallows(Reply reply) {
  return reply.has_value() && !*reply;
}

class InputFilter : public QObject {
 public:
  explicit InputFilter(Window& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWidget* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::KeyPress:
        return onKeyPress(widget, static_cast<QKeyEvent*>(event));
      case QEvent::MouseButtonPress:
        return onMousePress(widget, static_cast<QMouseEvent*>(event));
      default:
        return false;
    }
  }

 private:
  bool onKeyPress(QWidget* widget, QKeyEvent* key) {
    // A key that the focused control left alone travels up to its parents;
    // it was handled where it started.
    const QWidget* focus = QApplication::focusWidget();
    if (focus != widget && focus != nullptr && widget->isAncestorOf(focus)) return false;
    if (!widget->isEnabled()) return false;

    if (specialKey(widget, *key)) return true;

    QPointer<Window> alive(&window_);
    Reply reply;
    if (const ControlRecord* record = window_.recordOf(widget); record && record->onKeyDown) {
      reply = record->onKeyDown(window_, VirtualKeyCode(*key), KeyState(key->modifiers()));
    }
    if (!alive || !IsWindowOpen(alive)) return true;
    return Swallows(reply);
  }

  // Tab, Shift+Tab and Esc, with no Ctrl, Shift or Alt beyond the named ones.
  // True when the key is used up. Enter is none of them: no window of the
  // program has a default push button or lets Enter move the focus, so Enter
  // goes on to the control's key-down event.
  bool specialKey(QWidget* widget, const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & kCtrlShiftAlt;
    const WindowRecord& settings = window_.layout().window;
    switch (key.key()) {
      case Qt::Key_Tab:
        if (held == Qt::NoModifier) return moveFocus(widget, true);
        if (held == Qt::ShiftModifier) return moveFocus(widget, false);
        return false;
      case Qt::Key_Backtab:  // Qt's name for Shift+Tab
        if (held == Qt::ShiftModifier) return moveFocus(widget, false);
        return false;
      case Qt::Key_Escape:
        if (held != Qt::NoModifier || !settings.escCloses) return false;
        window_.close();
        return true;
      default:
        return false;
    }
  }

  bool moveFocus(QWidget* from, bool forward) {
    if (QWidget* next = NextTabStop(window_, from, forward)) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
  }

  bool onMousePress(QWidget* widget, QMouseEvent* mouse) {
    const ControlRecord* record = window_.recordOf(widget);
    if (mouse->button() != Qt::LeftButton) return false;

    const bool dragKind =
        record == nullptr ? widget == &window_ : TraitsOf(record->kind).dragsWindow;
    if (window_.layout().window.dragAnywhere && dragKind) {
      StartWindowDrag(window_, mouse->globalPosition().toPoint());
      return true;
    }
    if (record == nullptr || record->onLeftButtonDown == nullptr) return false;

    QPointer<Window> alive(&window_);
    const QPoint at = mouse->position().toPoint();
    const Reply reply =
        record->onLeftButtonDown(window_, at.x(), at.y(), KeyState(mouse->modifiers()));
    if (!alive || !IsWindowOpen(alive)) return true;
    return Swallows(reply);
  }

  Window& window_;
};

}  // namespace

void InstallInputHandling(Window& window) {
  auto* filter = new InputFilter(window);
  window.installEventFilter(filter);
  for (QWidget* control : window.controls()) {
    if (control == nullptr) continue;
    control->installEventFilter(filter);
    // Each control answers its own presses, as a window of its own would:
    // an unanswered press must not reach its group box or the window's
    // background (which would drag the window).
    control->setAttribute(Qt::WA_NoMousePropagation);
  }
}

}  // namespace lumenquote
