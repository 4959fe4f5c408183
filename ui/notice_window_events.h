#pragma once

#include <cstdint>

#include "ui/layout/window_layout.h"

namespace lumenquote {

// A left press on the footer text 软件信息定制 of the main window: opens the
// notice window, not modal and with no owner, or brings the open one forward.
// The position and keys of the press play no part; the press goes on.
Reply OnInfoLabelMouseDown(Window& window, std::int32_t x, std::int32_t y, std::int32_t keyState);

// The notice window's 确 定: a queued close of the notice window.
void OnInfoOkClicked(Window& window);

}  // namespace lumenquote
