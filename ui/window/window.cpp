#include "ui/window/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QString>

#include "ui/pictures/picture.h"
#include "ui/window/control_traits.h"
#include "ui/window/tab_order.h"
#include "ui/window/window_registry.h"

namespace lumenquote {
namespace {

Qt::WindowFlags FlagsOf(const WindowRecord& record) {
  Qt::WindowFlags flags = Qt::Window;
  if (record.borderless) flags |= Qt::FramelessWindowHint;
  if (!record.inTaskbar) flags |= Qt::Tool;
  return flags;
}

QIcon IconOf(const WindowRecord& record) {
  if (record.icon && *record.icon != Picture::ProgramIcon) {
    if (std::optional<QImage> image = DecodePicture(PictureBytes(*record.icon))) {
      return QIcon(QPixmap::fromImage(*image));
    }
  }
  return ProgramIcon();
}

}  // namespace

Window::Window(const WindowLayout& layout, QWidget* owner)
    : QWidget(owner, FlagsOf(layout.window)),
      layout_(layout),
      controls_(layout.controls.size()),
      background_(layout.window.background) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The background is painted whole on every paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(layout.window.width, layout.window.height);
  setWindowTitle(QString::fromStdString(layout.window.title));
  setWindowIcon(IconOf(layout.window));
}

Window::~Window() {
  RemoveOpenWindow(*this);
}

QWidget* Window::control(std::string_view name) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (layout_.controls[i].name == name) return controls_[i];
  }
  return nullptr;
}

void Window::setFocusTo(std::string_view name) {
  QWidget* target = control(name);
  if (target == nullptr) return;
  lastFocus_ = target;
  target->setFocus(Qt::OtherFocusReason);
}

void Window::minimise() {
  showMinimized();
}

QWidget* Window::controlOf(const QWidget* widget) const {
  for (const QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
    if (recordIndex_.contains(w)) return const_cast<QWidget*>(w);
  }
  return nullptr;
}

const ControlRecord* Window::recordOf(const QWidget* widget) const {
  const QWidget* owner = controlOf(widget);
  if (owner == nullptr) return nullptr;
  return &layout_.controls[recordIndex_.at(owner)];
}

bool Window::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowDeactivate:
      if (QWidget* focused = controlOf(focusWidget())) lastFocus_ = focused;
      break;
    case QEvent::WindowActivate: {
      const bool handled = QWidget::event(event);
      restoreFocus();
      return handled;
    }
    default:
      break;
  }
  return QWidget::event(event);
}

bool Window::canTakeFocus(const QWidget* control) const {
  const ControlRecord* record = recordOf(control);
  return record != nullptr && TraitsOf(record->kind).takesTabFocus && control->isVisibleTo(this) &&
         control->isEnabled();
}

// Runs after Qt's own activation. A click that activated the window has
// already made the clicked control Qt's focus child, and that control keeps
// the focus. Otherwise the window passes its focus on to the control that had
// it when the window was last deactivated, if that can still take it; failing
// that, to its first Tab stop.
void Window::restoreFocus() {
  if (canTakeFocus(controlOf(focusWidget()))) return;
  QWidget* target = lastFocus_;
  if (!canTakeFocus(target)) target = NextTabStop(*this, nullptr, true);
  if (target != nullptr && target != QApplication::focusWidget()) {
    target->setFocus(Qt::ActiveWindowFocusReason);
  }
}

void Window::paintEvent(QPaintEvent* event) {
  const Rgb colour = layout_.window.backgroundColour;
  const QColor fallback = colour ? QColor::fromRgb(*colour) : palette().color(QPalette::Button);
  QPainter painter(this);
  background_.Paint(painter, size(), event->rect(), fallback);
}

void Window::closeEvent(QCloseEvent* event) {
  // Nothing binds the close query: a close is always allowed.
  event->accept();
  closePending_ = false;
  hide();
  RemoveOpenWindow(*this);
}

bool Window::focusNextPrevChild(bool next) {
  if (QWidget* stop = NextTabStop(*this, QApplication::focusWidget(), next)) {
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  return true;
}

}  // namespace lumenquote
