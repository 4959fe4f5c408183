/*
 * Fills the dirty part of a window, passing the tiling painter nullptr while there is no decoded
 * picture.
 */
#include "ui/pictures/window_background.h"

#include "ui/pictures/background_painter.h"

namespace lumenquote {

void WindowBackground::Paint(QPainter& painter, QSize client, QRect dirty, QColor fallback) {
  // An empty area does not trigger the decoding either.
  if (dirty.isEmpty()) return;
  if (!decoded_ && picture_) decoded_ = DecodeForScreen(picture_);
  PaintTiledBackground(painter, decoded(), client, dirty, fallback);
}

}  // namespace lumenquote
