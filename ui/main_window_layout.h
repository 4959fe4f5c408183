#pragma once

#include "ui/layout/window_layout.h"

namespace lumenquote {

// The main window: 800 x 520, its 80 controls in layout order.
const WindowLayout& MainWindowLayout();

}  // namespace lumenquote
