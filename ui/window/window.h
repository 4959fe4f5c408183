#pragma once

#include <QWidget>
#include <string_view>

#include "ui/window/window_layout.h"

namespace lumenquote {

// An open window of the program, built from its layout by LoadWindow.
// Frameless, fixed size, destroyed when it closes (its controls and decoded
// pictures go with it).
class Window : public QWidget {
  Q_OBJECT
 public:
  const WindowLayout& layout() const { return layout_; }

  // The control of this window with the given layout name, or nullptr.
  QWidget* control(std::string_view name) const;
  // The window layer's focus operation.
  void setFocusTo(std::string_view name);
  // Minimises the window (its position setting set to minimised).
  void minimise();

  bool closePending() const { return closePending_; }

 protected:
  explicit Window(const WindowLayout& layout);
  friend class WindowLayer;

  // (the rest is the window layer's own)
 private:
  const WindowLayout& layout_;
  bool closePending_ = false;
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
