#pragma once

#include <QWidget>
#include <cstddef>

#include "ui/window/window.h"

namespace lumenquote {

// The window layer's own access to a Window, for the files that build,
// close and drive windows. Not for the program's handlers.
class WindowLayer {
 public:
  static Window* Create(const WindowLayout& layout, Window* owner) {
    return new Window(layout, owner);
  }
  static void SetControl(Window& window, std::size_t index, QWidget* widget) {
    window.controls_[index] = widget;
    window.recordIndex_[widget] = index;
  }
  static void SetClosePending(Window& window, bool pending) { window.closePending_ = pending; }
  static QWidget* LastFocus(const Window& window) { return window.lastFocus_; }
};

}  // namespace lumenquote
