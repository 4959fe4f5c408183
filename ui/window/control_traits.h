#pragma once

#include "ui/layout/window_layout.h"

namespace lumenquote {

// What the window layer's input handling needs to know of each control kind.
struct ControlTraits {
  ControlKind kind;
  bool dragsWindow;    // a left press on it moves the window (when drag anywhere is on)
  bool takesTabFocus;  // may be a stop of the Tab order
};

const ControlTraits& TraitsOf(ControlKind kind);

}  // namespace lumenquote
