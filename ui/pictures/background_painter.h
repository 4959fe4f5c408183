#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

namespace lumenquote {

// Paints a window's background over `dirty`, the bounding rectangle of the
// area to repaint (client coordinates): `picture` tiled unscaled from the
// top-left corner of a client area of size `client`, each tile drawn only
// where it meets `dirty`; without a picture, `dirty` filled with `fallback`.
// An empty `dirty` paints nothing.
void PaintTiledBackground(QPainter& painter, const QImage* picture, QSize client, QRect dirty,
                          QColor fallback);

}  // namespace lumenquote
