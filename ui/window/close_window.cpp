#include <QMetaObject>
#include <QPointer>

#include "ui/window/window.h"
#include "ui/window/window_layer.h"

namespace lumenquote {

void CloseWindow(Window& window) {
  WindowLayer::SetClosePending(window, true);
  // The close waits behind everything queued so far, so the handler that
  // asked (and the dispatch that called it) finish on a window that exists.
  // Carried out only if still pending: a load in between may have done it.
  QMetaObject::invokeMethod(
      &window,
      [target = QPointer<Window>(&window)] {
        if (target && target->closePending()) target->close();
      },
      Qt::QueuedConnection);
}

}  // namespace lumenquote
