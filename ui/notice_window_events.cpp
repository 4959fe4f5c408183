#include "ui/notice_window_events.h"

#include "ui/notice_window.h"
#include "ui/window/window.h"

namespace lumenquote {

Reply OnInfoLabelMouseDown(Window&, std::int32_t, std::int32_t, std::int32_t) {
  // Whether the window could be built changes nothing here: a later press
  // tries again.
  LoadWindow(NoticeWindowLayout(), nullptr, false);
  return {};
}

void OnInfoOkClicked(Window& window) {
  CloseWindow(window);
}

}  // namespace lumenquote
