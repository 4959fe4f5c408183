#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <memory>
#include <unordered_map>

#include "ui/controls/control_factory.h"
#include "ui/pictures/picture_button.h"
#include "ui/window/input_handling.h"
#include "ui/window/window.h"
#include "ui/window/window_layer.h"
#include "ui/window/window_registry.h"

namespace lumenquote {
namespace {

// Dispatches what is waiting. A request to end the program is no message:
// QCoreApplication::exit marks the running loops, so it stays until the
// loop looks at it.
void DispatchWaiting() {
  QCoreApplication::processEvents();
}

// Carries out the queued close of a close-pending window now; otherwise
// brings the open window forward. True when the load is done.
bool BringForward(Window& open) {
  if (open.closePending()) {
    open.close();
    return false;
  }
  if (open.isMinimized()) {
    open.showNormal();
  }
  open.raise();
  open.activateWindow();
  return true;
}

// Centred on the whole primary screen (taskbar included); the halves are
// truncated toward zero, so on a smaller screen the corner is negative.
QPoint CentredTopLeft(QSize window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->geometry() : QRect();
  return area.topLeft() +
         QPoint((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
}

// Each record's container, by index; false when a container is not a group
// box of the window or the containers go round in a circle.
bool ResolveContainers(const WindowLayout& layout, std::vector<std::optional<std::size_t>>& out) {
  std::unordered_map<std::string, std::size_t> groupBoxes;
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    if (layout.controls[i].kind == ControlKind::GroupBox) groupBoxes[layout.controls[i].name] = i;
  }
  out.assign(layout.controls.size(), std::nullopt);
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    const std::string& container = layout.controls[i].container;
    if (container.empty()) continue;
    const auto found = groupBoxes.find(container);
    if (found == groupBoxes.end() || found->second == i) return false;
    out[i] = found->second;
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::optional<std::size_t> up = out[i];
    for (std::size_t depth = 0; up; ++depth, up = out[*up]) {
      if (depth >= out.size()) return false;
    }
  }
  return true;
}

void ConnectClicks(Window& window, const ControlRecord& record, QWidget* widget) {
  if (record.onClicked == nullptr) return;
  const ClickedHandler handler = record.onClicked;
  auto raise = [&window, handler] { handler(window); };
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QObject::connect(button, &QAbstractButton::clicked, &window, raise);
  } else if (auto* pictureButton = qobject_cast<PictureButton*>(widget)) {
    QObject::connect(pictureButton, &PictureButton::clicked, &window, raise);
  }
}

// Creates the controls, last record first, each hidden and at first a child
// of the window; then moves each into its container, in layout order.
bool CreateControls(Window& window, const std::vector<std::optional<std::size_t>>& containers) {
  const std::vector<ControlRecord>& records = window.layout().controls;
  for (std::size_t i = records.size(); i-- > 0;) {
    QWidget* widget = CreateControl(records[i], &window);
    if (widget == nullptr) return false;
    widget->setVisible(false);
    widget->setEnabled(!records[i].disabled);
    WindowLayer::SetControl(window, i, widget);
    ConnectClicks(window, records[i], widget);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (containers[i]) window.controls()[i]->setParent(window.controls()[*containers[i]]);
  }
  return true;
}

// Within each container the first record lies on top, each later one
// directly below the previous record of the same container.
void StackControls(Window& window, const std::vector<std::optional<std::size_t>>& containers) {
  std::unordered_map<std::size_t, QWidget*> previousIn;  // container index (or none) -> widget
  constexpr std::size_t kWindow = static_cast<std::size_t>(-1);
  for (std::size_t i = 0; i < containers.size(); ++i) {
    QWidget* widget = window.controls()[i];
    QWidget*& previous = previousIn[containers[i].value_or(kWindow)];
    if (previous == nullptr) {
      widget->raise();
    } else {
      widget->stackUnder(previous);
    }
    previous = widget;
  }
}

// Shown in creation order, last record first.
void ShowVisibleControls(Window& window) {
  const std::vector<ControlRecord>& records = window.layout().controls;
  for (std::size_t i = records.size(); i-- > 0;) {
    if (records[i].visible) window.controls()[i]->setVisible(true);
  }
}

// Shows the window normal and active, then keeps the focus that the
// created handler chose.
void ShowAndActivate(Window& window) {
  window.showNormal();  // a window just shown lies in front already
  window.activateWindow();
  if (QWidget* chosen = WindowLayer::LastFocus(window)) {
    if (window.focusWidget() != chosen) chosen->setFocus(Qt::OtherFocusReason);
  }
}

void RunModal(Window& window) {
  QEventLoop loop;
  QObject::connect(&window, &Window::closed, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

bool LoadWindow(const WindowLayout& layout, Window* parent, bool modal) {
  if (Window* open = OpenWindow(layout)) {
    if (BringForward(*open)) return true;
  }
  if (modal) parent = nullptr;
  if (parent != nullptr && !IsWindowOpen(parent)) return false;

  DispatchWaiting();

  std::vector<std::optional<std::size_t>> containers;
  if (!ResolveContainers(layout, containers)) return false;
  // Owned by `built` until it is known complete; then the window owns itself
  // (destroyed when it closes).
  std::unique_ptr<Window> built(WindowLayer::Create(layout, parent));
  Window& window = *built;
  AddOpenWindow(window);
  window.move(CentredTopLeft(window.size()));
  if (!CreateControls(window, containers)) return false;
  StackControls(window, containers);
  InstallInputHandling(window);
  ShowVisibleControls(window);
  built.release();

  DispatchWaiting();

  QPointer<Window> alive(&window);
  if (layout.window.onCreated != nullptr) layout.window.onCreated(window);
  if (!alive || !IsWindowOpen(alive)) return true;

  if (modal) window.setWindowModality(Qt::ApplicationModal);
  if (layout.window.visible) ShowAndActivate(window);
  if (modal && layout.window.visible) RunModal(window);
  return true;
}

}  // namespace lumenquote
