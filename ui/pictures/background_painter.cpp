#include "ui/pictures/background_painter.h"

namespace lumenquote {

void PaintTiledBackground(QPainter& painter, const QImage* picture, QSize client, QRect dirty,
                          QColor fallback) {
  if (dirty.isEmpty()) return;
  if (picture == nullptr || picture->isNull()) {
    painter.fillRect(dirty, fallback);
    return;
  }
  const int w = picture->width();
  const int h = picture->height();
  for (int y = 0; y < client.height(); y += h) {
    for (int x = 0; x < client.width(); x += w) {
      const QRect shown = QRect(x, y, w, h) & dirty;
      if (shown.isEmpty()) continue;
      // Only the part of the tile inside `dirty`, pixels copied as they are.
      painter.drawImage(shown, *picture, shown.translated(-x, -y));
    }
  }
}

}  // namespace lumenquote
