#pragma once

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/layout/window_layout.h"
#include "ui/pictures/window_background.h"

namespace lumenquote {

// An open window of the program, built from its layout by LoadWindow.
// Frameless, fixed size, destroyed when it closes (its controls and decoded
// pictures go with it).
class Window : public QWidget {
  Q_OBJECT
 public:
  ~Window() override;

  const WindowLayout& layout() const { return layout_; }

  // The control of this window with the given layout name, or nullptr.
  QWidget* control(std::string_view name) const;
  // The window layer's focus operation.
  void setFocusTo(std::string_view name);
  // Minimises the window (its position setting set to minimised).
  void minimise();

  bool closePending() const { return closePending_; }

  // The control that `widget` is or lies in (nullptr for the window itself
  // and for widgets of other windows), and that control's record.
  QWidget* controlOf(const QWidget* widget) const;
  const ControlRecord* recordOf(const QWidget* widget) const;
  // The control widgets, in layout order (a slot is empty until created).
  const std::vector<QPointer<QWidget>>& controls() const { return controls_; }

 signals:
  // The window has left the program's open windows (closed or destroyed).
  void closed();

 protected:
  explicit Window(const WindowLayout& layout, QWidget* owner = nullptr);
  friend class WindowLayer;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Qt asks here when the focus must move on (a focused control hidden or
  // disabled, or a Tab that reached a control): the layer's Tab order answers.
  bool focusNextPrevChild(bool next) override;

  // (the rest is the window layer's own)
 private:
  // A visible, enabled control of this window, of a kind that takes the focus.
  bool canTakeFocus(const QWidget* control) const;
  void restoreFocus();

  const WindowLayout& layout_;
  bool closePending_ = false;
  std::vector<QPointer<QWidget>> controls_;  // layout order
  std::unordered_map<const QWidget*, std::size_t> recordIndex_;
  // The control that had the focus when the window was last deactivated (or
  // that the created handler chose).
  QPointer<QWidget> lastFocus_;
  // Decoded on the first paint, kept until destroyed; retried while decoding fails.
  WindowBackground background_;
};

// Builds the window from its layout and shows it, or brings it forward when a
// window of this layout is already open. True when the window is open
// afterwards. `layout` must outlive the window.
bool LoadWindow(const WindowLayout& layout, Window* parent = nullptr, bool modal = false);

// Queued close: marks the window close-pending and posts the close; the
// window is destroyed when the event loop reaches it, if still pending.
void CloseWindow(Window& window);

// The open window built from `layout`, or nullptr.
Window* OpenWindow(const WindowLayout& layout);

}  // namespace lumenquote
