#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <optional>

#include "ui/pictures/picture.h"

namespace lumenquote {

// A window's background picture slot and its decoded form. The picture is
// decoded on the first paint and kept; a failed decoding is tried again on
// the next paint, and until it succeeds the fallback colour shows.
class WindowBackground {
 public:
  explicit WindowBackground(std::optional<Picture> picture) : picture_(picture) {}

  // Paints the background of a client area of size `client` over `dirty`.
  void Paint(QPainter& painter, QSize client, QRect dirty, QColor fallback);

  // The decoded picture, or nullptr before the first successful decoding.
  const QImage* decoded() const { return decoded_ ? &*decoded_ : nullptr; }

 private:
  std::optional<Picture> picture_;
  std::optional<QImage> decoded_;
};

}  // namespace lumenquote
