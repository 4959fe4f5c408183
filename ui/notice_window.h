#pragma once

#include "ui/layout/window_layout.h"

namespace lumenquote {

// The notice window: 314 x 209, four lines of text and its button.
const WindowLayout& NoticeWindowLayout();

}  // namespace lumenquote
